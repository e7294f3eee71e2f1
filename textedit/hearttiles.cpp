// placeholder until the screen lands
#include "textedit/hearttiles.h"

namespace qv {

void editheartiles() {}

}  // namespace qv
