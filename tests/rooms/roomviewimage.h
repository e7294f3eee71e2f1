// A small room image for the room view, room list and Rooms menu tests:
// roommax narrowed to 3, the records packed in room order from roomstart
// with pointers in the writers' form, two maps, one entity list, two
// graphical tilesets, a structural tileset, NPC picture set 0 and blank
// small pictures; every other byte holds the test image's pattern.
//
// Map tile t is a plain tile in shade t & 3, and metatile m of graphical set
// 0 is made of tile m (of set 1: tile m + 1), so a cell's colour tells its
// metatile's shade. Structural tile m has encounter zone m & 3.
#pragma once

#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/image.h"

namespace qvtest {

inline std::string bytestring(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v & 0xFF);
    return s;
}

// A pointer word in the writers' form.
inline int viewpointerword(long offset) { return int((offset & 0x3FFF) | 0x4000); }

struct RoomViewImage {
    TestImage img;
    std::vector<std::string> records;

    static constexpr long map0 = 0xC000;   // block and serial, then END
    static constexpr long map1 = 0xC010;   // one single at Y 2, X 3
    static constexpr long ents = 0xA2F0;   // a normal NPC at (3, 1) and a clone at (5, 7)

    // A record: exit0 0x0012, the tilesets, the map, flags, music 0x2A; with
    // an entity list NPC set 0 and the list; then the encounter bytes.
    static std::string record(int gset, long map, int flags) {
        std::string r = bytestring({0x12, 0x00, gset, 0, viewpointerword(map) & 0xFF, viewpointerword(map) >> 8, flags, 0x2A});
        if (!(flags & 0x80)) r += bytestring({0, viewpointerword(ents) & 0xFF, viewpointerword(ents) >> 8});
        for (int k = 0; k < 3; ++k)
            if (!(flags & (0x40 >> k))) r += char(0x60 + k);
        return r;
    }

    void at(long offset, const std::string& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) img.put(offset + long(i), static_cast<unsigned char>(bytes[i]));
    }

    // Sets roommax to 3 (and the room names to match) before laying out.
    RoomViewImage() {
        qv::g.roommax = 3;
        qv::g.roomnames.assign(4, std::string());
        records = {record(0, map0, 0x70), record(1, map1, 0xF0), record(0, map1, 0x00), record(1, map0, 0x80)};
        img.putpacked(qv::g.roomaddr, qv::g.roomstart, records);
        at(map0, bytestring({0x40, 0x00, 0x11, 0x15, 0x0A, 0x9F, 0x14, 0x20, 0x43, 0xFF}));
        at(map1, bytestring({0x05, 0x08, 0x30, 0xFF}));
        at(ents, bytestring({0x02, 0x00, 0x0F, 3, 1, 0x00, 0x10, 0x00, 0x80, 5, 7, 0x81}));
        for (int t = 0; t < 64; ++t)
            for (int r = 0; r < 8; ++r) {
                img.put(qv::g.maptilepos + 16 * t + 2 * r, (t & 1) ? 0xFF : 0);
                img.put(qv::g.maptilepos + 16 * t + 2 * r + 1, (t & 2) ? 0xFF : 0);
            }
        for (int n = 0; n < 2; ++n) {
            long set = qv::g.gsetstart + 130 * n;
            img.put(qv::g.gsetaddr + 2 * n, int(set & 0xFF));
            img.put(qv::g.gsetaddr + 2 * n + 1, int(((set >> 8) & 0x3F) | 0x40));
            img.put(set, 0);
            img.put(set + 1, 0);
            for (int m = 0; m < 32; ++m)
                for (int k = 0; k < 4; ++k) img.put(set + 2 + 4 * m + k, (m + n) & 63);
        }
        for (int m = 0; m < 32; ++m) {
            img.put(qv::g.ssetstart + 2 * m, 0);
            img.put(qv::g.ssetstart + 2 * m + 1, (m & 3) << 6);
        }
        at(qv::g.npcpics, bytestring({1, 2, 3, 4, 5, 6}));
        for (long i = 0; i < 32 * 256; ++i) img.put(qv::g.spicpos + i, 0);
    }
};

}  // namespace qvtest
