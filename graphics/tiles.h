// The Game Boy tile formats of the picture store and the routines that move
// tiles between the working copy and the editors.
//
//   Tile2bpp   16 bytes, row r = byte 2r (low plane) and 2r + 1 (high plane),
//              pixel column x = bit 7 - x, shade = low + 2 x high (0..3).
//   Glyph1bpp  8 bytes, one a row; as a Tile2bpp both planes equal the row.
//   Block16    four Tile2bpp (64 bytes): top-left, top-right, bottom-left,
//              bottom-right.
//   Castle order: a 32x32 picture of 16 tiles stored as four Block16
//              (quadrants top-left, top-right, bottom-left, bottom-right).
//   SmallPicture: 256 bytes at spicpos + 256 x id in castle order; frame f
//              (0..3) is tiles 4f..4f + 3.
//   WalkTiles: 16 entries of 4 bytes at walktiles (when walktilesgiven);
//              each byte: bits 3-0 tile of the small picture, bit 5 mirrored.
#pragma once

#include <vector>

#include "frame/values.h"

namespace qv {

// The row-order index of castle tile t (0..15) and back: bits 1 and 2 of t
// exchanged, so the one mapping serves both directions.
int castleindex(int t);
// Bit k of the result is bit 7 - k of b (mirrors one plane byte of a row).
int bitreverse(int b);

// The tile source of text code `code`, read into tile (up to its first 16
// elements; a glyph is expanded so that tile[2r] = tile[2r + 1] = row r).
// 0: addr is the tile's offset in the working copy (a glyph is written back
// as 8 bytes, a tile as 16). 1: the code has no tile source (below crysvbase,
// above 255, or a glyph or border code below normalbase or borderbase):
// addr is -1 and tile holds zeros; callers show the checker glyph and write
// nothing. An array whose highest index is not 15 is reported on the console
// and used at its given size.
int getrunefcb(int code, int& addr, std::vector<int>& tile);

// Row order to castle order and back, in place, for 256-element arrays.
// 0 done; 1 refused (any other size: a console warning, pic unchanged).
int castle(std::vector<int>& pic);
int decastle(std::vector<int>& pic);

// One 16x16 frame of small picture pic as its four tiles (64 elements, TL,
// TR, BL, BR). write 0 reads them from the working copy, write 1 writes them
// there, other values do neither. walk 1 takes the frame from the WalkTiles
// entry `frame` (mirrored quarters bit-reversed on the way), any other value
// the quarter frame 0..3. 0 done; 1 refused: a bad array size, or a write
// whose tiles do not all lie inside the working copy (nothing is written).
int spanglebytes(int pic, int frame, std::vector<int>& tiles, int write, int walk);

// Draws the Block16 at offset of the working copy with its top-left at (x, y);
// pal is first resized to exactly four entries.
void drawromblock(int grid, int offset, int x, int y, ColourMap& pal);

}  // namespace qv
