// The WalkTiles record layout: four pages of eight walking frames (S1, S2,
// N1, N2, W1, W2, E1, E2). Pages 0 and 1 (PC walking, PC vehicle) hold four
// tile bytes a frame; pages 2 and 3 (NPC normal, NPC frozen) a flags byte
// first, whose bit 5 mirrors the whole frame. Pages are counted from 0 here;
// the screen shows them as 1..4.
#pragma once

#include <string>

namespace qv {

constexpr int walkpagecount = 4;
constexpr int walkrowcount = 8;
constexpr int walktablesize = 144;

// The first byte of a page, counted from the table's start: 0, 32, 64, 104.
int walkpagestart(int page);
// The bytes of one record of a page: 4 or 5.
int walkrecordsize(int page);
// Whether the page's records begin with a flags byte (pages 2 and 3).
bool walkhasflags(int page);
// The file offset of record row of a page of the table at base.
long walkrecordoffset(long base, int page, int row);
// The byte of a record that tile column 1..4 (TL, TR, BL, BR) edits.
int walktilebyte(int page, int column);
// The tile index a tile byte previews: byte & 0x1F on pages 0 and 1 (bit 4
// reaches into the next picture), the whole byte on pages 2 and 3.
int walkpreviewindex(int page, int tilebyte);
// Whether tile column 1..4 of a record is drawn mirrored: bit 5 of its own
// byte on pages 0 and 1, bit 5 of the flags byte on pages 2 and 3.
bool walkmirrored(int page, const std::string& record, int column);
// The picker's mirror mode for a record: -1 (both blocks) on pages 0 and 1;
// on pages 2 and 3, 1 when the flags byte mirrors the frame, else 0.
int walkmirrormode(int page, const std::string& record);
// The Rev toggle: 0x20 when bit 5 is clear, else 0x00 (no other bit kept).
int walkrevtoggle(int flags);
// The file offset of tile index t of small picture pic.
long walktileoffset(long spicstart, int pic, int t);
// The vehicle preview picture from the two bytes at the vehicle-picture
// site: the second + 1 after the instruction ADD A,n (0xC6), else 0. The sum
// is taken in 8 bits, as the game's register holds it (0xFF gives 0).
int walkvehiclepic(int first, int second);

// The tile picker's cursor: row and column 0..3 in a block, half 0 (plain,
// left) or 1 (mirrored, right).
struct WalkPick {
    int row = 0, column = 0, half = 0;
    bool operator==(const WalkPick&) const = default;
};
// Where the picker opens for a tile byte.
WalkPick walkpickstart(int tilebyte);
// The tile byte a choice gives: (row << 2) | column, plus 0x20 for the right half.
int walkpickresult(const WalkPick& p);

}  // namespace qv
