// The large map window's configuration screen: the room whose record and
// tilesets draw the map, the colouring scheme, the three overlays, auto tidy
// and clearing the whole map. It works on copies and writes them back into
// the window's state only on "  Save config  ".
#pragma once

#include "map/largestate.h"

namespace qv {

// Runs the screen in the left panel. Afterwards the window always rebuilds
// its tileset pictures and renders (the screen sets both requests).
void largeconfig(LargeWindowState& s);

}  // namespace qv
