// placeholder until the screen lands
#include "misc/walkanim.h"

namespace qv {

int editwalkanim() { return 1; }

}  // namespace qv
