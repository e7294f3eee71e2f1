// The working of the large map window: the tileset pictures, the render of
// the whole map into the map image (with the silent tidy), the left panel of
// each mode with the miniature, the marks of each pass, and the keys and
// clicks of browsing, the tile options and the add-component wizard.
#pragma once

#include "map/largestate.h"

namespace qv {

// Rebuild: stripgrid and the highlight strip from the tilesets in use, with
// each metatile's palette row and class; asks a render.
void rebuildlargetiles(LargeWindowState& s);
// Render: the silent tidy (auto tidy on, not while adding), the map (with the
// new component while adding) drawn into the map image, and the overlays
// that are on; asks a redraw.
void renderlarge(LargeWindowState& s);
// The static picture of the mode on largecanvasgrid, after the frame: the
// left panel, the miniature and the help line's text.
void drawlargepanel(LargeWindowState& s);
// The marks of each pass on largedisplaygrid, after the screen edge: the view
// box on the miniature, and the cursor, hand and values of the mode.
void drawlargemarks(LargeWindowState& s);

// What one input gave.
enum class LargeAction { none, acted, save, cancel };
// Takes the input waitinput brought (a click, else a key) and carries out its
// action on the state; save and cancel are left to the window's loop. The
// configuration screen and the tile details run from here.
LargeAction largeinput(LargeWindowState& s);

}  // namespace qv
