// The game code that picks the kind of a fight from the large picture of the
// enemy: LDH A,(n), then seven times CP p / JR Z,d, and the three pieces the
// jumps lead to: XOR A (fight type 0), LD A,n (type 2) and LD A,n (type 1).
// The loaded value picks one of the three music bytes at fightmusic.
//
// k is the offset of the first CP; the code is the 39 bytes from k - 2. It is
// recognised through the code-site bounds rule: a k of 0, or a run that would
// begin before offset 0 or end past the image, is not recognised and is never
// read.
#pragma once

#include <array>
#include <string>

#include "misc/codesites.h"

namespace qv {

constexpr int bosscodelength = 39;
constexpr int bosscodedistance = -2;   // where the code begins, from k
constexpr int bosscomparisons = 7;
constexpr int nofighttype = -1;

// The 39 bytes with the compared opcodes.
const Pattern& bosscodepattern();

// The fight type a comparison leads to: its jump target is 6 + 4i + d among
// the bytes read (d taken as 0..255); 30 is type 0, 33 type 2, 37 type 1,
// any other target nofighttype.
int bossfighttype(int comparison, int displacement);

// What the code at k holds, worked out once.
struct BossCode {
    bool recognised = false;
    std::array<int, bosscomparisons> types{};   // the fight type of each comparison
};
// Reads the code at k and checks the compared bytes; a code not recognised
// gives recognised false with every type nofighttype.
BossCode readbosscode(const CodeBytes& b, long k);

// The file offsets the screen edits.
constexpr long bosspicture(long k, int comparison) { return k + 4L * comparison + 1; }
constexpr long bosstype1value(long k) { return k + 0x24; }
constexpr long bosstype2value(long k) { return k + 0x20; }

}  // namespace qv
