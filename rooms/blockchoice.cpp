#include "rooms/blockchoice.h"

#include "frame/dialogs.h"
#include "frame/values.h"
#include "rooms/datausers.h"

namespace qv {

bool openblockchoice(int roomid, const std::vector<std::string>& rooms, int kind, std::vector<int>& words,
                     std::vector<std::vector<int>>& users) {
    if (roomid < 0 || roomid > g.roommax) {
        showok("   Invalid    ", "   room ID    ", 92, 92, 0);
        return false;
    }
    showworking();
    if (kind == mapblocks)
        mapusers(words, rooms, 0);
    else
        entlistusers(words, rooms, 0);
    users.clear();
    for (int w : words) users.push_back(blockusers(rooms, kind, w));
    return true;
}

}  // namespace qv
