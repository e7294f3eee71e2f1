// The attack positions: 71 positions n = 0..70 of two bytes at atkxypos + 2n,
// Y first, then X. A scene places its tiles at positions in one of three
// modes, each a way to turn the two bytes into a point of the 160 x 64
// battle area ((0, 0) its top-left):
//
//   mode       bytes read   screen point
//   0 Rel.     signed       (64 + X, 24 + Y)
//   1 Rnd.     signed       (56 + X, 8 + Y), 32 added to x when bit 0 of the
//                           quadrant (0..3) is set and to y when bit 1 is
//   2 Abs.     0..255       (X, Y)
//   others     signed       (X, Y)
//
// Signed: a byte of 0x80 or more stands for byte - 256.
#pragma once

#include "graphics/sequences.h"

namespace qv {

enum : int { posrel = 0, posrnd = 1, posabs = 2 };
constexpr int lastatkpos = 70;

struct AttackPosition {
    int y = 0, x = 0;
};

// "Rel.", "Rnd.", "Abs."; "" for any other mode.
const char* atkmodename(int mode);
// The value a position byte stands for in a mode.
int atkposvalue(int b, int mode);

// X and Y of position n from the working copy (no range test on n).
void getatkxy(int n, int& X, int& Y);

// The screen point of position bytes (X, Y) in a mode and quadrant.
void atkposxy(int X, int Y, int mode, int quadrant, int& sx, int& sy);
// The position bytes whose quadrant-0 point is (sx, sy): in every mode but
// Abs. the differences are taken as bytes (-1 becomes 0xFF). X and Y are set
// only when both lie in 0..255, else both stay as they were.
void atkxyfromscreen(int sx, int sy, int mode, int& X, int& Y);

// 1 when sequence seq places a tile at position pos: some byte of it typed
// as a position number equals pos; 0 otherwise, and for a seq outside
// either table.
int atkposused(const SeqTable& bytes, const SeqTable& types, int seq, int pos);

}  // namespace qv
