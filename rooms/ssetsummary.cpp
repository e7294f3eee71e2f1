/*
 * Turns raw tile bytes and room records into the short texts and room numbers the tileset screens
 * show. It draws nothing and changes none of its arguments; ssetusers builds the table whose
 * entries userscolumn and noteroom then read.
 */
#include "rooms/ssetsummary.h"

#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "rooms/roomrecords.h"
#include "text/responses.h"

namespace qv {

// A set bit closes the tile to one way of travel. 14 is binary 1110, so only bit 0 is open: foot.
// The mask lets callers pass the whole second byte.
std::string accessword(int access) {
    switch (access & 15) {
    case 15: return "block";
    case 14: return "foot";
    case 13: return "island";
    case 11: return "glider";
    case 7: return "bike";
    default: return "open";
    }
}

TileSummary tilesummary(int a, int b) {
    a &= 0xFF;
    b &= 0xFF;
    const int trigger = a >> 4;
    // Bytes 03 and 4E give the name of subtype 3, then "enc1/foot": 4E >> 6 is 1 and its low four
    // bits are 14.
    if (trigger == 0) return {structtypename(a & 15) + "/", "enc" + std::to_string(b >> 6) + "/" + accessword(b)};
    if (trigger == 1) return {"???    /", "???"};
    return {"special/", responsename(a, b)};
}

SetUsers ssetusers(const std::vector<std::string>& rooms) {
    SetUsers users(size_t(g.ssetmax < 0 ? 0 : g.ssetmax + 1));
    for (size_t r = 0; r < rooms.size() && int(r) <= g.roommax; ++r) {
        const std::string& rec = rooms[r];
        if (rec.size() < 4) continue;
        const size_t s = static_cast<unsigned char>(rec[roomssetat]);
        // Rooms naming a set above ssetmax are dropped.
        if (s < users.size()) users[s].push_back(int(r));
    }
    return users;
}

std::string userscolumn(const std::vector<int>& users) {
    if (users.empty()) return "none";
    std::string text;
    for (size_t k = 0; k < users.size() && k < 7; ++k) text += hexdigits(users[k], 2) + " ";
    return text;
}

int noteroom(const std::vector<int>& users) {
    if (users.empty()) return -1;
    const int room = users.front();
    return room >= 0 && size_t(room) < g.roomnames.size() ? room : -1;
}

std::string notename(int room) {
    return roomname(room).substr(0, 20);
}

int firstuser(const std::vector<std::string>& rooms, int sset) {
    for (size_t r = 0; r < rooms.size(); ++r)
        if (rooms[r].size() >= 4 && static_cast<unsigned char>(rooms[r][roomssetat]) == sset) return int(r);
    return 0;
}

}  // namespace qv
