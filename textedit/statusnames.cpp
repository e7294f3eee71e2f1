// placeholder until the screen lands
#include "textedit/statusnames.h"

namespace qv {

void editstatusnames() {}

}  // namespace qv
