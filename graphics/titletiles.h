// Title codes and title tiles. A title map cell holds one title code:
//   0x00-0x7F  text tile code + 0x80
//   0x80-0xBF  title tile code - 0x80 (Tile2bpp at titlepos + 16 x tile)
//   0xC0-0xEF  nothing
//   0xF0-0xFF  text tile code - 0x80 (tiles 0x70-0x7F)
#pragma once

namespace qv {

// Draws a title code with its top-left at (x, y), always on the canvas grid
// (the grid argument has no effect).
void drawtitlechar(int grid, int code, int x, int y);

// The letter the editor shows for title tile t (0..63).
char titleletter(int t);

// The chooser of one of the 64 title tiles; the incoming tile places the
// cursor. 0 chosen (tile set), 1 cancelled (tile unchanged).
int picktitletile(int& tile);

}  // namespace qv
