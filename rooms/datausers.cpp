/*
 * Finds the blocks that exist and the rooms that point to them, from two sources: the pointer
 * words in the room records and a walk through the packed blocks in the image. roomwords gives the
 * first list, mapchain and entlistchain the second, and containinglist picks one of them for
 * mapusers and entlistusers. Both sources must use the same form of word to be comparable, which
 * chainword provides for positions in the image.
 */
#include "rooms/datausers.h"

#include <algorithm>

#include "frame/romhandle.h"
#include "frame/values.h"
#include "rooms/entities.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"

namespace qv {

namespace {

// The search needs sorted input and the chain words come in address order, hence the sorted copy.
// An empty part is held by any list, even an empty one.
bool holdsall(const std::vector<int>& part, const std::vector<int>& whole) {
    std::vector<int> sorted = whole;
    std::sort(sorted.begin(), sorted.end());
    return std::all_of(part.begin(), part.end(),
                       [&](int v) { return std::binary_search(sorted.begin(), sorted.end(), v); });
}

// Keeps the low 14 bits of the position and sets the 0x40 bit of the high byte: 0xC123 gives
// 0x4123. Positions 0x4000 apart therefore give the same word.
int chainword(long pos) { return int((pos & 0x3FFF) | 0x4000); }

// One chain of entity lists from start while the position lies in start..end.
// It stops at a list that runs past end + 1, at one that the reader stopped
// before its END, and at the end of the image (a list read there holds no
// bytes, so the walk would not move on).
void entlistchainof(RomReader& file, long start, long end, std::vector<int>& words) {
    std::string list;
    long pos = start;
    while (pos <= end && pos < file.size()) {
        if (readnpcdata(file, pos, list) != 0 || list.empty() || !blockended(list, entlistblocks)) return;
        pos += long(list.size());
        // end is the last byte that belongs to the space, so a list that fills it leaves pos at
        // exactly end + 1 and is still taken.
        if (pos > end + 1) return;
        words.push_back(chainword(pos - long(list.size())));
    }
}

}  // namespace

bool blockended(const std::string& contents, int kind) {
    // An entity list starts with its Max byte, which must be skipped or it would be read as a
    // record.
    size_t p = kind == mapblocks ? 0 : 1;
    while (p < contents.size()) {
        int b0 = static_cast<unsigned char>(contents[p]);
        bool end = kind == mapblocks ? mapinstrtype(b0) == mapendtype : b0 == entityendbyte;
        size_t len = size_t(kind == mapblocks ? mapinstrlength(b0) : entitylength(b0));
        // END must also be the very last byte: anything after it makes the answer false, as does a
        // last record that runs past the contents.
        if (end) return p + 1 == contents.size();
        p += len;
    }
    return false;
}

bool blockword(const std::string& rec, int kind, int& word) {
    const bool map = kind == mapblocks;
    // word is left untouched when the answer is false, so a caller must test the result before
    // using it.
    if (!(map ? roomholdsmapword(rec) : roomholdsentword(rec))) return false;
    word = roomword(rec, map ? roommapptrat : roomentptrat);
    return true;
}

void setblockword(std::string& rec, int kind, int word) {
    // Bits 7-6 of the high byte are replaced, whatever came in: both 0x0123 and 0xC123 are stored
    // as 0x4123.
    setroomword(rec, kind == mapblocks ? roommapptrat : roomentptrat, (word & 0xFF) | ((((word >> 8) & 0x3F) | 0x40) << 8));
}

std::vector<int> blockusers(const std::vector<std::string>& rooms, int kind, int word) {
    std::vector<int> users;
    // g.roommax is itself a valid room, and the second test guards against fewer records than
    // that.
    for (int r = 0; r <= g.roommax && size_t(r) < rooms.size(); ++r) {
        int w = 0;
        if (blockword(rooms[size_t(r)], kind, w) && w == word) users.push_back(r);
    }
    return users;
}

std::vector<int> roomwords(const std::vector<std::string>& rooms, int kind) {
    std::vector<int> words;
    for (int r = 0; r <= g.roommax && size_t(r) < rooms.size(); ++r) {
        int w = 0;
        if (blockword(rooms[size_t(r)], kind, w)) words.push_back(w);
    }
    // unique drops only equal neighbours, so the words must be sorted first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Say a is {4000, 4100} in hex. If b is {4000, 4080, 4100}, b is taken and brings in the block no
// room uses. If b is just {4000}, containing decides between them. If b is {4000, 4200}, neither
// holds the other and a is taken.
int containinglist(std::vector<int>& result, int containing, const std::vector<int>& a, const std::vector<int>& b) {
    if (holdsall(a, b))
        result = b;
    else if (holdsall(b, a))
        result = containing != 0 ? a : b;
    else
        result = a;
    return 0;
}

std::vector<int> mapchain() {
    std::vector<int> words;
    RomReader file;
    if (!file.ok()) return words;
    std::string map;
    long pos = g.mapstart;
    while (pos <= g.mapend) {
        if (readmapdata(file, pos, map) != mapreadend) break;
        long next = pos + long(map.size());
        if (next > long(g.mapend) + 1) break;
        words.push_back(chainword(pos));
        pos = next;
    }
    return words;
}

std::vector<int> entlistchain() {
    std::vector<int> words;
    RomReader file;
    if (!file.ok()) return words;
    // The regions are walked separately, so a chain that breaks off in the first does not keep the
    // second from being read.
    entlistchainof(file, g.npc1start, g.npc1end, words);
    entlistchainof(file, g.npc2start, g.npc2end, words);
    return words;
}

void mapusers(std::vector<int>& ptrs, const std::vector<std::string>& rooms, int containing) {
    containinglist(ptrs, containing, roomwords(rooms, mapblocks), mapchain());
}

void entlistusers(std::vector<int>& ptrs, const std::vector<std::string>& rooms, int containing) {
    containinglist(ptrs, containing, roomwords(rooms, entlistblocks), entlistchain());
}

}  // namespace qv
