/*
 * Turns the stored two-byte pointers into file offsets, finds which of them land on a given byte,
 * and writes one back when its marker moves. soundtable supplies the layout the other functions
 * work from, and readsoundpointers fills the in-memory table that the searches use. putsoundmarker
 * changes the stored bytes and that table together, so the two stay in step.
 */
#include "tables/soundmarkers.h"

#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

SoundTable soundtable(int mode) {
    SoundTable t;
    if (mode == 0) {
        t = {g.musicaddr, g.musicstart, g.musicend, g.musicfirst, g.musiclast, 3, "music"};
    } else {
        t = {g.sfxaddr, g.sfxstart, g.sfxend, g.sfxfirst, g.sfxlast, 2, "sound"};
    }
    return t;
}

int soundids(const SoundTable& t) { return t.last >= t.first ? t.last - t.first + 1 : 0; }

// An entry takes 2 * pointers bytes. For music, pointer b of the third id is at addr + 2 * 6 + 2,
// or addr + 14.
int soundpointerplace(const SoundTable& t, SoundMarker m) {
    return t.addr + (m.id - t.first) * 2 * t.pointers + 2 * m.j;
}

SoundPointers readsoundpointers(const SoundTable& t) {
    // Three places per id serve both tables. With two pointers the third stays 0, and the loops
    // stop at t.pointers so that it is never taken for a marker.
    SoundPointers ptrs(size_t(soundids(t)), {0, 0, 0});
    if (ptrs.empty()) return ptrs;
    // One read of the whole table rather than a file opening per byte.
    std::vector<int> bytes(ptrs.size() * size_t(2 * t.pointers));
    readrombytes(t.addr, bytes);
    for (size_t i = 0; i < ptrs.size(); ++i)
        for (int j = 0; j < t.pointers; ++j) {
            size_t at = i * size_t(2 * t.pointers) + size_t(2 * j);
            ptrs[i][size_t(j)] = bankaddr(t.start, bytes[at + 1], bytes[at]);
        }
    return ptrs;
}

int soundpointer(const SoundTable& t, const SoundPointers& ptrs, SoundMarker m) {
    return ptrs[size_t(m.id - t.first)][size_t(m.j)];
}

std::vector<SoundMarker> soundmarkersat(const SoundTable& t, const SoundPointers& ptrs, int p) {
    return soundmarkerpage(t, ptrs, p, 1)[0];
}

std::vector<std::vector<SoundMarker>> soundmarkerpage(const SoundTable& t, const SoundPointers& ptrs, int top,
                                                      int count) {
    std::vector<std::vector<SoundMarker>> page(size_t(count > 0 ? count : 0));
    for (size_t i = 0; i < ptrs.size(); ++i)
        for (int j = 0; j < t.pointers; ++j) {
            int r = ptrs[i][size_t(j)] - top;
            if (r >= 0 && r < count) page[size_t(r)].push_back({t.first + int(i), j});
        }
    return page;
}

std::string soundlabel(const SoundTable& t, SoundMarker m) {
    return t.kind + rightjustified(m.id, 2) + char('a' + m.j);
}

bool insoundregion(const SoundTable& t, int p) { return p >= t.start && p <= t.end; }

bool insoundbank(const SoundTable& t, int p) {
    std::array<int, 2> b = soundpointerbytes(p);
    return bankaddr(t.start, b[1], b[0]) == p;
}

// For p 0x1A345 the low byte is 0x45 and the high byte (0xA3 & 0x3F) | 0x40 = 0x63, giving 0x6345.
// The high byte always lies in 0x40..0x7F and the bank number is lost, hence the check in
// insoundbank.
std::array<int, 2> soundpointerbytes(int p) { return {p & 0xFF, ((p >> 8) & 0x3F) | 0x40}; }

bool putsoundmarker(const SoundTable& t, SoundPointers& ptrs, SoundMarker m, int p) {
    // These tests also guard the indexing of ptrs below, and all refusals come before the first
    // write.
    if (m.id < t.first || m.id > t.last || m.j < 0 || m.j >= t.pointers) return false;
    if (!insoundregion(t, p) || !insoundbank(t, p)) return false;
    int place = soundpointerplace(t, m);
    std::array<int, 2> b = soundpointerbytes(p);
    writerombyte(place, b[0]);
    writerombyte(place + 1, b[1]);
    ptrs[size_t(m.id - t.first)][size_t(m.j)] = p;
    return true;
}

}  // namespace qv
