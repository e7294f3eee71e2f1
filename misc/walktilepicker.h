// The tile picker of the walk animation editor: the 16 tiles of one small
// picture as a plain block and, in mode -1, a mirrored block beside it.
#pragma once

namespace qv {

// The tile of picture pic for tile byte `tilebyte`, with mode -1 (both
// blocks offered), 0 (plain tiles only) or 1 (the tiles shown mirrored, the
// record's flags mirror them). Gives back the new tile byte: (row << 2) |
// column, plus 0x20 for the mirrored block; the byte unchanged when left by
// Esc, Cancel or the window closing. Draws over the canvas.
int pickwalktile(int tilebyte, int mode, int pic);

// Draws tile index t of picture pic with its top-left at (x, y) in
// spritecolours (shade 0 not drawn), mirrored left to right when asked.
void drawwalktile(int grid, int pic, int t, int x, int y, bool mirrored);

}  // namespace qv
