// placeholder until the screen lands
#include "textedit/textmarkers.h"

namespace qv {

int edittextmarkers(int, int, int) { return 0; }

}  // namespace qv
