// The one routine that draws a Game Boy tile straight from the working copy.
#pragma once

#include "frame/values.h"

namespace qv {

// Reads the 16 bytes at offset (row r: byte 2r low plane, 2r + 1 high plane)
// and draws them with the top-left at (x, y) through pal. pal is first
// resized to exactly four entries: entries kept, missing ones added as 0,
// entries beyond the fourth dropped. A shade whose entry is transparentcolour
// is left unpainted. The working copy is read on every call.
void drawromtile(int grid, int offset, int x, int y, ColourMap& pal);

}  // namespace qv
