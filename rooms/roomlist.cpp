#include "rooms/roomlist.h"

namespace qv {

int roomlist(int&, int) { return 1; }

}  // namespace qv
