#include "rooms/gsetchooser.h"

namespace qv {

int pickgset(int&, int) { return 1; }

}  // namespace qv
