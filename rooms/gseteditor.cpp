#include "rooms/gseteditor.h"

namespace qv {

int editgsetgroups(int) { return 1; }

}  // namespace qv
