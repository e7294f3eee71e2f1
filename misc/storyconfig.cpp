// The Story config screen: its items on the shared paged list, with the tile
// item choosing a structural tile in the hero statue's room.
#include "misc/storyconfig.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "misc/codescreen.h"
#include "rooms/roomrecords.h"
#include "rooms/sseteditor.h"

namespace qv {

namespace {
enum : int { statueroom = 2 };
}

int storyconfig() {
    CodeItems items = storyitems();
    RomBytes bytes;
    std::vector<std::string> rooms;
    loadrooms(rooms);
    CodeScreen s;
    s.items = &items;
    s.valuex = 184;
    s.secondfield = true;
    s.choosetile = [&](int& tile) {
        Detected room = detectitem(items, statueroom, bytes);
        int roomid = room.recognised ? room.v : 0;
        std::string rec = roomid < int(rooms.size()) ? rooms[size_t(roomid)] : std::string();
        RoomFields f;
        decoderoom(rec, f);
        int scheme = g.schemeclassic;
        int chosen = 0;
        if (editsset(f.sset, chosen, roomid, ssetpick, rooms, scheme, std::string(), -1) != 0) return false;
        tile = chosen;
        return true;
    };
    return runcodescreen(s, bytes);
}

}  // namespace qv
