// The settings of the fight against the creator: three operands in the
// game's code (the encounter compared with, the rounds without damage before
// the flare, the flare's slot in the move list) and the data table of eight
// HP thresholds. Each code site is recognised by its opcodes before it is
// shown and checked again before a write; a key of 0 or a site reaching
// outside the image is never read or written. Everything works on CodeBytes.
#pragma once

#include <array>
#include <vector>

#include "misc/codesites.h"

namespace qv {

// A code site's operand: whether its opcodes stand there, and the operand (0 when not).
struct SiteValue {
    bool recognised = false;
    int value = 0;
};

// F0 BD FE v 20 nn from key - 2 (LDH A,(FFBD); CP v; JR NZ): v the EncounterId.
SiteValue readcreatorenc(const CodeBytes& b, long key);
// 7E FE v 38 nn from key - 1 (LD A,(HL); CP v; JR C): the rounds before the flare.
SiteValue readflarerounds(const CodeBytes& b, long key);
// 3E n at key (LD A,n): n - flarebase is the flare's slot.
SiteValue readflareaddr(const CodeBytes& b, long key);

// Each write checks the site lies inside, reads the opcode in front of the
// operand again (FE, FE, 3E at the key) and writes the operand at key + 1;
// false, with nothing written, when the opcode differs or the value is out
// of range (an id or rounds above 255, an n outside flarebase..flarebase + 7).
bool writecreatorenc(CodeBytes& b, long key, int encid);
bool writeflarerounds(CodeBytes& b, long key, int rounds);
bool writeflareaddr(CodeBytes& b, long key, int n);

constexpr int flarebase = 0x0E;
constexpr int flareslots = 8;
// The flare's slot n - flarebase when it is 0..7 and below the move count; else -1.
int flareslot(const SiteValue& flare, int movecount);

// The eight thresholds, threshold i a 16-bit little-endian value at key + 2i.
constexpr int thresholdcount = 8;
constexpr long thresholdbytes = 2 * thresholdcount;
// Whether the table lies wholly inside the image.
bool thresholdsinside(const CodeBytes& b, long key);
// The thresholds; all 0 when the table does not lie inside.
std::array<int, thresholdcount> readthresholds(const CodeBytes& b, long key);
// Writes threshold i (0..7) as its low byte, then its high byte; false, with
// nothing written, for a value outside 0..65535 or a table not inside.
bool writethreshold(CodeBytes& b, long key, int i, int value);

// Where a character's move list lies: the banked pointer in record bytes 7
// (low) and 8 (high) with the bank of movesstart, and 1 + bits 5-3 of byte 0 ids.
struct MoveListPlace {
    int offset = 0;
    int count = 0;
};
MoveListPlace movelistplace(const std::vector<int>& record, int movesstart);

}  // namespace qv
