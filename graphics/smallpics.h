// Small pictures (32x32 sprite sheets of four 16x16 frames): drawing one
// frame, the small-picture chooser and the chooser of one part of a picture.
#pragma once

namespace qv {

// Draws frame `frame` of small picture pic with its top-left at (x, y) in
// spritecolours (shade 0 not drawn). walk 0: frame 0..3 is a quarter of the
// picture; walk 1: frame is a WalkTiles entry 0..15.
void drawspic(int grid, int pic, int frame, int x, int y, int walk);

// The small-picture chooser: range 0 offers ids 0..15 (one id a row), any
// other range ids 0..31 (two ids a row). 0 chosen (pic set), 1 cancelled.
int pickspic(int& pic, int range);

// The chooser of one part of small picture pic. mode 1 opens with the extra
// columns shown, mode 0 with them hidden. 0 chosen, 1 cancelled (code and
// walkflag unchanged). The part codes:
//   0..3   walkflag 0  frame 0..3 of the picture
//   0..15  walkflag 1  WalkTiles entry (0-7 walking, 8-15 riding)
//   16..31 walkflag 1  the single tile code - 16 (castle order)
//   32     walkflag 1  the whole 32x32 picture
int picksmallframe(int& code, int pic, int mode, int& walkflag);

}  // namespace qv
