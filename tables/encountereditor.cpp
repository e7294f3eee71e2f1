#include "tables/encountereditor.h"

namespace qv {

int editencounter(int id) { return 1; }

}  // namespace qv
