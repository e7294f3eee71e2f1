// placeholder until the screen lands
#include "misc/menucursor.h"

namespace qv {

int editmenucursor() { return 1; }

}  // namespace qv
