// The group editor of one graphical tileset: its four tile-group numbers and
// the four tile bytes of each of its 32 metatiles, held in memory and written
// back in place on Save.
#pragma once

namespace qv {

// gset: 0..15. 0 saved (the 130 bytes written where the set's pointer
// points), 1 cancelled (nothing written).
int editgsetgroups(int gset);

}  // namespace qv
