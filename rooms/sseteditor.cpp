#include "rooms/sseteditor.h"

namespace qv {

int editsset(int, int&, int, int, std::vector<std::string>&, int&, const std::string&, int) { return 1; }

}  // namespace qv
