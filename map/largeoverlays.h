// What the large map window draws over the map besides the map itself: the
// NPC frames and the entrances (onto the map image at each render), the
// game screen's edge (onto the display image each pass) and the legend of the
// colouring schemes (with the left panel of browsing, position and size).
#pragma once

#include "map/largestate.h"

namespace qv {

// The NPC frames and entrances that are on, onto s.mapimage.
void drawlargeoverlays(const LargeWindowState& s);
// The screen-edge frame around the cursor when on, onto largedisplaygrid.
void drawscreenedge(const LargeWindowState& s);
// The legend of the schemes encs., currents and access onto grid (nothing for
// classic and white); 16 pixels lower in the size selection.
void drawlargelegend(const LargeWindowState& s, int grid);

}  // namespace qv
