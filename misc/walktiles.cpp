/*
 * Pure arithmetic on the walk table: where a record lies, which byte a column edits, and how a
 * tile byte turns into a preview or a picker position and back. Nothing here reads the ROM or
 * keeps state, and walkhasflags decides between the two record layouts for the other functions.
 */
#include "misc/walktiles.h"

namespace qv {

// Eight records of 4 bytes make 32, eight of 5 make 40, hence the steps. The mask keeps the index
// inside the array.
int walkpagestart(int page) {
    static const int starts[walkpagecount] = {0, 32, 64, 104};
    return starts[page & 3];
}

int walkrecordsize(int page) { return walkhasflags(page) ? 5 : 4; }

bool walkhasflags(int page) { return (page & 3) >= 2; }

// Row 7 of page 3 starts at 104 + 7 * 5 = 139 and ends with byte 143, the table's last.
long walkrecordoffset(long base, int page, int row) {
    return base + walkpagestart(page) + long(row) * walkrecordsize(page);
}

int walktilebyte(int page, int column) { return walkhasflags(page) ? column : column - 1; }

int walkpreviewindex(int page, int tilebyte) { return walkhasflags(page) ? tilebyte & 0xFF : tilebyte & 0x1F; }

namespace {
// A short or empty record reads as 0, which means not mirrored.
int recordbyte(const std::string& record, int i) {
    return i >= 0 && size_t(i) < record.size() ? static_cast<unsigned char>(record[size_t(i)]) : 0;
}
}  // namespace

bool walkmirrored(int page, const std::string& record, int column) {
    int b = recordbyte(record, walkhasflags(page) ? 0 : walktilebyte(page, column));
    return (b & 0x20) != 0;
}

int walkmirrormode(int page, const std::string& record) {
    if (!walkhasflags(page)) return -1;
    return (recordbyte(record, 0) & 0x20) ? 1 : 0;
}

int walkrevtoggle(int flags) { return (flags & 0x20) ? 0x00 : 0x20; }

// A picture is 16 tiles of 16 bytes, so t = 16 is the first tile of the next picture.
long walktileoffset(long spicstart, int pic, int t) { return spicstart + 256L * pic + 16L * t; }

// ADD A,n adds in the 8-bit register, so 0xFF wraps to picture 0 as in the game.
int walkvehiclepic(int first, int second) { return first == 0xC6 ? (second + 1) & 0xFF : 0; }

WalkPick walkpickstart(int tilebyte) { return {(tilebyte >> 2) & 3, tilebyte & 3, (tilebyte >> 5) & 1}; }

// Bits 4, 6 and 7 are not kept: 0x53 opens at row 0, column 3, and choosing that tile gives 0x03.
int walkpickresult(const WalkPick& p) { return (p.row << 2) | p.column | (p.half ? 0x20 : 0); }

}  // namespace qv
