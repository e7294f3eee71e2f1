// The pixel editor: edits a copy of a picture array (Tile2bpp tiles in row
// order of tiles) and hands it back only when saved. The caller reads the
// picture from the working copy and writes it back itself.
#pragma once

#include <vector>

namespace qv {

// mode: what is edited (the callers' numbers):
//   0 no caller, 1 crystal, 2 large picture, 3 one-bit text tile, 4 two-bit
//   text tile, 5 one map tile, 6 four map tiles, 7 eight map tiles, 8 sixteen
//   map tiles, 9 small-picture frame, 10 small-picture tile, 11 whole small
//   picture, 12 title tile, 13 one attack tile, 14 four attack tiles.
// The picture modes (2, 7, 8, 11) lay out cols x rows tiles and place the
// picture top tile rows down in the preview and the zoom view; the others
// have a fixed layout of 1 x 1 or 2 x 2 tiles.
// 0 saved (picture holds the edited copy), 1 cancelled (picture unchanged).
int editgraph(std::vector<int>& picture, int mode, int rows, int cols, int top);

}  // namespace qv
