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

}  // namespace qvtest
