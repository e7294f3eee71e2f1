#include "textedit/elementcontext.h"

#include <algorithm>

#include "rooms/exits.h"
#include "textedit/elementfields.h"

namespace qv {

namespace {

// The room byte of exit id (room 0 for an id above exitmax).
int exitroom(int id) {
    std::string exit;
    readexit(id, exit);
    return exit.empty() ? 0 : (unsigned char)exit[0];
}

}  // namespace

ElementContext elementcontext(const std::string& text, const std::vector<EventElement>& elements, int index,
                              int roomid, const std::vector<std::string>& rooms) {
    ElementContext c;
    c.room = roomid;
    const int end = std::min<int>(index, int(elements.size()));
    for (int i = 0; i < end; ++i) {
        const EventElement& e = elements[size_t(i)];
        const int a = elementoperand(text, e.start, 1);
        const int b = elementoperand(text, e.start, 2);
        switch (e.type) {
        case 6:   // warp to exit location
            c.room = exitroom((a - 5) * 256 + b);
            c.uncertain = 0;
            break;
        case 7:   // warp to last entrance
            c.room = -1;
            break;
        case 10:  // cite another text
            c.uncertain = 1;
            break;
        case 14:  // warp to local exit
            if (c.room >= 0 && size_t(c.room) < rooms.size() && rooms[size_t(c.room)].size() >= 2) {
                const std::string& rec = rooms[size_t(c.room)];
                const int exit0 = (unsigned char)rec[0] | ((unsigned char)rec[1] << 8);
                c.room = exitroom(exit0 + b);
            }
            break;
        case 41:  // set flag to new value
            c.flags[size_t(b >> 4)] = char(b & 15);
            break;
        case 42:  // increment flag
            c.flags[size_t(b >> 4)] = char(((unsigned char)c.flags[size_t(b >> 4)] + (b & 15)) & 0xFF);
            break;
        default:
            break;
        }
    }
    return c;
}

}  // namespace qv
