#include "rooms/roomview.h"

namespace qv {

int viewroom(int, const std::string&, const std::string&, int, int, int, int, int, int&, int&, int&) { return 1; }

}  // namespace qv
