// The attack tiles of the battle animations: 64 Tile2bpp tiles at
// attackpos + 16t, and the AttackTileCell, the byte by which a sequence
// places one of them:
//
//   bits 5-0  the tile t (0..63)
//   bit 6     mirrored left to right
//   bit 7     mirrored top to bottom (both bits: turned by 180 degrees)
#pragma once

#include <array>

namespace qv {

using AttackTileCell = int;

// The offset of attack tile t's first byte.
int atktileoffset(int t);

// The low and high plane rows of a tile's 16 bytes as cell draws them: with
// bit 7 source row r becomes row 7 - r, with bit 6 bit i of each row becomes
// bit 7 - i. Only bits 7 and 6 of the flags count.
void atktilerows(const std::array<int, 16>& bytes, AttackTileCell cell, int lo[8], int hi[8]);

// Reads the tile of cell & 0x3F from the working copy and draws it with its
// top-left at (x, y) in spritecolours (shade 0 not drawn).
void drawatktile(int grid, AttackTileCell cell, int x, int y);

// The attack tile chooser, starting with tile in its top row. 0 chosen: tile
// is the tile t and count 1 (the tile alone) or 4 (the block t..t + 3);
// 1 cancelled, both unchanged.
int pickatktile(int& tile, int& count);

}  // namespace qv
