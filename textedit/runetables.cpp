// placeholder until the screen lands
#include "textedit/runetables.h"

namespace qv {

int editrunetables(int) { return 1; }

}  // namespace qv
