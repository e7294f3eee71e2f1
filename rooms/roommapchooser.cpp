#include "rooms/roommapchooser.h"

namespace qv {

// Not built yet: nothing is chosen.
int pickroommap(int&, int, const std::vector<std::string>&, int) { return 1; }

int pickmapaddr(int&, const std::string&, int, int) { return 1; }

}  // namespace qv
