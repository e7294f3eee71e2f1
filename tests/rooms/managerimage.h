// Small room images for the manager's tests: a few rooms (roommax narrowed),
// their records packed in room order with pointers in the writers' form, maps
// and entity lists placed where each test wants them, and the pattern of the
// test image everywhere else.
#pragma once

#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/image.h"

namespace qvtest {

// A pointer word in the writers' form.
inline int wordat(long offset) { return int((offset & 0x3FFF) | 0x4000); }

inline std::string bytesof(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v & 0xFF);
    return s;
}

// A record: flags 0x70 (an entity list, no encounter bytes: 11 bytes) or
// 0xF0 (no entity list: 8 bytes), or any other flags with the length they give.
inline std::string roomrec(int mapword, int entword = -1, int flags = -1) {
    if (flags < 0) flags = entword < 0 ? 0xF0 : 0x70;
    int len = 8 + ((flags & 0x40) ? 0 : 1) + ((flags & 0x20) ? 0 : 1) + ((flags & 0x10) ? 0 : 1) +
              ((flags & 0x80) ? 0 : 3);
    std::string r(size_t(len), '\0');
    r[0] = 0x12;
    r[1] = 0x00;
    r[2] = 0x03;
    r[3] = 0x04;
    r[4] = char(mapword & 0xFF);
    r[5] = char((mapword >> 8) & 0xFF);
    r[6] = char(flags);
    r[7] = 0x2A;
    if (!(flags & 0x80)) {
        r[8] = 0x05;
        r[9] = char(entword & 0xFF);
        r[10] = char((entword >> 8) & 0xFF);
    }
    for (size_t k = (flags & 0x80) ? 8 : 11; k < r.size(); ++k) r[k] = char(0x30 + k);
    return r;
}

struct ManagerImage {
    TestImage img;
    explicit ManagerImage(size_t size = 0x20000) : img(size) {}
    void at(long offset, const std::string& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) img.put(offset + long(i), static_cast<unsigned char>(bytes[i]));
    }
    // The records of rooms 0..n-1 packed from roomstart, their pointers at roomaddr.
    void rooms(const std::vector<std::string>& recs) { img.putpacked(qv::g.roomaddr, qv::g.roomstart, recs); }
    // Blocks one after another from start; gives the offset after them.
    long chain(long start, const std::vector<std::string>& blocks) {
        for (const std::string& b : blocks) {
            at(start, b);
            start += long(b.size());
        }
        return start;
    }
};

// The format the tests narrow: a few rooms, a short map space.
inline void smallformat(int roommax, long mapend) {
    qv::g.roommax = roommax;
    qv::g.roomnames.assign(size_t(roommax) + 1, std::string());
    qv::g.mapend = int(mapend);
}

// The blocks of the manager tests' two small images: maps m0 and m1, entity
// lists l0 and l1, and the empty list.
namespace managerblocks {
inline const std::string m0 = bytesof({0x00, 0x04, 0x10, 0xFF});
inline const std::string m1 = bytesof({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF});
inline const std::string l0 = bytesof({0x02, 0x00, 0x0F, 0x03, 0x04, 0x00, 0x10, 0x00, 0x81});
inline const std::string l1 = bytesof({0x01, 0x80, 0x05, 0x06, 0x81});
inline const std::string lfill = bytesof({0x00, 0x81});
}  // namespace managerblocks

// The map image: m0, two 0xFF fillers and m1 packed as a chain in a 16-byte
// space, whose tail begins with a block instruction that runs past mapend (the
// chain stops there). Rooms 0, 2 use m0 and 1, 3 m1. Gives the room records.
inline std::vector<std::string> laymapimage(ManagerImage& m) {
    using namespace managerblocks;
    smallformat(3, 0xC00F);
    m.chain(qv::g.mapstart, {m0, "\xFF", "\xFF", m1, "\x40"});
    std::vector<std::string> recs = {roomrec(wordat(0xC000)), roomrec(wordat(0xC006)), roomrec(wordat(0xC000)),
                                     roomrec(wordat(0xC006))};
    m.rooms(recs);
    return recs;
}

// The entity-list image: L0 and an empty list fill region A (11 bytes); L1 and
// an empty list begin region B (21 bytes), whose tail is a list that runs past
// npc2end. Rooms 0 and 3 use L0, room 1 L1, room 2 none; all use m0. Gives the
// room records.
inline std::vector<std::string> layentimage(ManagerImage& m) {
    using namespace managerblocks;
    using qv::g;
    smallformat(3, 0xC00F);
    g.npc1end = g.npc1start + 10;
    g.npc2end = g.npc2start + 20;
    m.chain(g.mapstart, {m0});
    m.chain(g.npc1start, {l0, lfill});
    m.chain(g.npc2start, {l1, lfill, std::string(1, 0x05) + std::string(14, '\0')});
    std::vector<std::string> recs = {roomrec(wordat(0xC000), wordat(g.npc1start)),
                                     roomrec(wordat(0xC000), wordat(g.npc2start)), roomrec(wordat(0xC000)),
                                     roomrec(wordat(0xC000), wordat(g.npc1start), 0x00)};
    m.rooms(recs);
    return recs;
}

}  // namespace qvtest
