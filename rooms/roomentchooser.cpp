#include "rooms/roomentchooser.h"

namespace qv {

int pickroomentlist(int& entptr, int roomid, const std::vector<std::string>& rooms) {
    (void)entptr; (void)roomid; (void)rooms;
    return 1;
}

int pickentlistaddr(int& offset, int roomid, const std::vector<std::string>& rooms) {
    (void)offset; (void)roomid; (void)rooms;
    return 1;
}

}  // namespace qv
