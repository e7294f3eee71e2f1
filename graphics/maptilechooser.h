// The map-tile chooser: the 8x8 map tiles at maptilepos (tile n at
// maptilepos + 16n, 64 tiles a group), singly or in runs of 4, 8 or 16.
#pragma once

#include <vector>

namespace qv {

// mode 0: tiles 0..511 in runs of 1, 4, 8 or 16 (leave button "Exit").
// mode 1: tile bytes 0..255 of a graphical tileset in runs of 1 or 4; byte b
// stands for tile groups[b >> 6] x 64 + (b & 0x3F) (leave button "Cancel").
// A run is offered only when all its tiles exist. 0 chosen (tile is the
// first tile of the run, count its length), 1 left (both unchanged).
int pickmaptile(int& tile, int& count, int mode, const std::vector<int>& groups);

// The map tile drawn for tile byte b of mode 1 (b itself when groups has no
// entry b >> 6), and the tile number of mode 0.
int maptilenumber(int b, int mode, const std::vector<int>& groups);

}  // namespace qv
