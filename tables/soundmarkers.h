// The music and sound-effect pointer tables and the markers they put on the
// bytes of their data regions. Mode 0 is the music table (three pointers a,
// b, c per id), mode 1 the sound-effect table (two pointers a, b per id).
// Every pointer is a banked pointer, low byte first, resolved against the
// start of its region. Nothing here draws.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

struct SoundTable {
    int addr = 0;        // the pointer table
    int start = 0;       // the data region, start..end, whose bank the pointers reach
    int end = 0;
    int first = 0;       // ids first..last
    int last = -1;
    int pointers = 0;    // pointers per id (3 or 2); an entry holds twice as many bytes
    std::string kind;    // "music" or "sound"
};

// The table of a mode under the format values in effect: 0 music, any other
// mode sound effects.
SoundTable soundtable(int mode);
int soundids(const SoundTable& t);   // last - first + 1, 0 for none

// One pointer of the table: id and letter j (0 a, 1 b, 2 c).
struct SoundMarker {
    int id = 0;
    int j = 0;
    bool operator==(const SoundMarker&) const = default;
};

// Where the pointer (id, j) is stored.
int soundpointerplace(const SoundTable& t, SoundMarker m);

// The offsets the pointers resolve to, indexed by id - first, then j.
using SoundPointers = std::vector<std::array<int, 3>>;
// Reads every pointer of the table once.
SoundPointers readsoundpointers(const SoundTable& t);
int soundpointer(const SoundTable& t, const SoundPointers& ptrs, SoundMarker m);

// The markers at position p: id ascending, then j.
std::vector<SoundMarker> soundmarkersat(const SoundTable& t, const SoundPointers& ptrs, int p);
// The markers on each of count positions from top on, in one pass.
std::vector<std::vector<SoundMarker>> soundmarkerpage(const SoundTable& t, const SoundPointers& ptrs, int top,
                                                      int count);

// The 8-character label: the kind name, the id right-justified in two
// places and the letter, such as "music 5c".
std::string soundlabel(const SoundTable& t, SoundMarker m);

// Whether p lies in the data region.
bool insoundregion(const SoundTable& t, int p);
// Whether a pointer written for p resolves to p again: p lies in the 16 KB
// bank of the region's start.
bool insoundbank(const SoundTable& t, int p);

// The two stored bytes of a pointer to p: low, then ((p >> 8) & 0x3F) | 0x40.
std::array<int, 2> soundpointerbytes(int p);

// Puts the marker down on p: its two pointer bytes are written and the
// in-memory pointer follows. A position outside the region or outside the
// bank of its start is refused: nothing is written and the result is false.
bool putsoundmarker(const SoundTable& t, SoundPointers& ptrs, SoundMarker m, int p);

}  // namespace qv
