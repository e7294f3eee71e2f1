// The text markers: where every text pointer of the image points. Menu,
// speech and fight texts are reached through their banked pointer tables;
// the three item texts through the 16-bit operands of "ld de" instructions
// inside the game's code, which hold a plain Game Boy address. The tables are
// read from the image once and then follow every marker that is moved.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qv {

enum : int { menumarker = 0, speechmarker = 1, fightmarker = 2, itemmarker = 3 };

struct Marker {
    int kind = 0;
    int id = 0;   // the text id; for an item 0, 1, 2 (A, B, C)
    bool operator==(const Marker&) const = default;
};

// count bytes of the image from offset on, 0 for those outside it.
using MarkerReader = std::function<std::vector<int>(long offset, int count)>;

// Per kind, index id: the offset the marker's pointer gives, or -1 for an id
// that is not used (below the kind's first id, a pointer outside the image, an
// item whose key is 0, or every item while the operands are not valid).
struct MarkerTables {
    std::array<std::vector<int>, 4> offsets;
    bool itemsvalid = false;   // every item key that is set has its opcode 0x11
    long size = 0;             // the image's length
};

// Where the pointer of a marker lies (the first of its two bytes), -1 for an
// item whose key is 0.
long markerpointer(const Marker& m);
// The offsets the pointer tables are read as: the kind's start key (items
// the chest area's start).
int markerbase(int kind);
// Reads every pointer of the three text tables and the item operands, and
// checks the opcode in front of each item operand whose key is set.
MarkerTables readmarkertables(const MarkerReader& read, long imagesize);
// The same over the working copy.
MarkerTables loadmarkertables();

// The markers whose entry is offset: menu, speech, fight ids ascending, then
// items A, B, C.
std::vector<Marker> markersat(const MarkerTables& t, int offset);
// "menu 05", "speech010", "fight 4F", "item A".
std::string markername(const Marker& m);

// The area a marker of a kind may be placed in, both ends inclusive.
struct MarkerArea {
    int start = 0, end = -1;
};
MarkerArea markerarea(int kind);

// The two bytes a marker's pointer gets for offset: a banked pointer (bits
// 13-8 with 0x40) for the text tables, the plain 16-bit value for items.
struct PointerWrite {
    long position = -1;
    int low = 0, high = 0;
};
PointerWrite pointerwrite(const Marker& m, int offset);
// Whether the pointer written for offset reads back as offset: a banked
// pointer reaches only the bank of its table's start, and an item's plain
// pointer only the Game Boy addresses below 0x8000 of its area's bank.
bool pointerreaches(const Marker& m, int offset);

// What placing a marker at offset does.
enum : int {
    placewritten = 0,   // the pointer may be written
    placeignored = 1,   // an item while the operands are not valid (or one not read): nothing, the move goes on
    placeoutside = 2,   // outside the area, or out of the pointer's reach: the notice, the move goes on
};
int placecheck(const MarkerTables& t, const Marker& m, int offset);
// A byte written to the image: the working copy on the screen, an array in tests.
using MarkerWriter = std::function<void(long offset, int value)>;
// Writes the pointer (low byte, then high byte) and stores the offset in the
// marker's entry; the caller has checked the place.
void placemarker(MarkerTables& t, const MarkerWriter& write, const Marker& m, int offset);

}  // namespace qv
