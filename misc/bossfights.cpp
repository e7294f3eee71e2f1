// placeholder until the screen lands
#include "misc/bossfights.h"

namespace qv {

int bossfights() { return 1; }

}  // namespace qv
