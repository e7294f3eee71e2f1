// placeholder until the screen lands
#include "textedit/namegrid.h"

namespace qv {

int editnamegrid() { return 0; }

}  // namespace qv
