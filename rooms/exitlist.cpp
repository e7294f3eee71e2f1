/*
 * Answers every call with 1 and leaves the exit number unchanged.
 */
#include "rooms/exitlist.h"

namespace qv {

int exitlist(int&, int, int, const std::vector<std::string>&) { return 1; }

}  // namespace qv
