#include "tables/encountermenu.h"

namespace qv {

void encountermenu() {}

}  // namespace qv
