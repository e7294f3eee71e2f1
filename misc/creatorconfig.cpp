// placeholder until the screen lands
#include "misc/creatorconfig.h"

namespace qv {

int creatorconfig() { return 1; }

}  // namespace qv
