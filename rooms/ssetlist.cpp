#include "rooms/ssetlist.h"

namespace qv {

int ssetlist(int&, int, int, std::vector<std::string>&, int&, int) { return 1; }

}  // namespace qv
