#include "rooms/roomsmenu.h"

namespace qv {

void roomsmenu() {}

}  // namespace qv
