#include "rooms/exits.h"

#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/roomrecords.h"
#include "rooms/structtiles.h"

namespace qv {

int readexit(int n, std::string& exit) {
    exit.assign(exitlength, '\0');
    if (n > g.exitmax) return 1;
    readromstring(g.exitspos + exitlength * n, exit);
    return 0;
}

unsigned localexits(const std::string& sset) {
    unsigned set = 0;
    for (int t = 0; t < ssettiles; ++t) {
        StructuralTile tile = structtile(sset, t);
        if (tile.a == localexittile) set |= 1u << (tile.b & 15);
    }
    return set;
}

std::vector<RoomExits> scanlocalexits(const std::vector<std::string>& rooms, const std::vector<int>& which) {
    std::vector<RoomExits> found;
    // One opening of the working copy for the whole scan; the bytes of a
    // tileset past the end of the image read 0, as readsset gives them.
    RomReader file;
    std::string sset(ssetlength, '\0');
    for (int room : which) {
        if (room < 0 || size_t(room) >= rooms.size()) continue;
        const std::string& rec = rooms[size_t(room)];
        if (rec.size() < 4) continue;
        long at = long(g.ssetstart) + long(ssetlength) * roombyte(rec, roomssetat);
        for (int i = 0; i < ssetlength; ++i) {
            int b = file.ok() ? file.peek(at + i) : -1;
            sset[size_t(i)] = char(b < 0 ? 0 : b);
        }
        found.push_back({room, roomword(rec, roomexit0at), localexits(sset)});
    }
    return found;
}

std::string exitroomrecord(const std::vector<std::string>& rooms, int room) {
    if (room < 0 || room > g.roommax || size_t(room) >= rooms.size()) return std::string();
    return rooms[size_t(room)];
}

namespace {

// "R", the room in 2 hex digits, " Local", then the local number as tail
// gives it. Built by appending, one piece after another.
std::string locallabel(int room, const std::string& tail) {
    std::string s("R");
    s += hexdigits(room, 2);
    s += " Local";
    s += tail;
    return s;
}

}  // namespace

ExitLabel exitlabel(int n, const ExitLabelContext& c) {
    ExitLabel l;
    if (c.mode == 1 && c.exit0 >= 0 && n == c.exit0) {
        l.text = locallabel(c.roomid, " 0");
        l.highlighted = true;
        return l;
    }
    // Of the rooms naming n as a local exit the highest room wins, and within
    // it the highest k.
    const RoomExits* best = nullptr;
    int bestk = -1;
    for (const RoomExits& r : c.scanned) {
        int k = n - r.exit0;
        if (!r.has(k)) continue;
        if (!best || r.room > best->room || (r.room == best->room && k > bestk)) {
            best = &r;
            bestk = k;
        }
    }
    if (best) {
        l.text = locallabel(best->room, std::string(" ") += hexdigits(bestk, 1));
        return l;
    }
    if (c.mode == 0 && n >= 0 && n <= 0x16) {
        l.text = n == 0 ? std::string("T1/new game") : std::string("Teleport ") += std::to_string(n + 1);
        return l;
    }
    if ((c.mode == 0 || c.mode == 4) && n >= 0x50 && n <= 0x5F) {
        l.text = std::string("Vehicle ") += hexdigits(n - 0x50, 1);
        return l;
    }
    if (c.mode == 3 && c.exit0 >= 0) {
        int d = n - c.exit0;
        if (d >= 0 && d <= 255) {
            l.text = locallabel(c.roomid, d <= 15 ? std::string(" ") += hexdigits(d, 1) : hexdigits(d, 2));
            return l;
        }
    }
    return l;
}

}  // namespace qv
