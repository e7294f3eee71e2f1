// The map editor's configuration screen: the "Auto tidy" switch, the room
// whose tilesets draw the map (or a graphical and a structural tileset chosen
// by hand), the colouring scheme and the map view's mode, and clearing the
// whole map. Every change applies to the editor's state at once; leaving is
// the only way out. Changing the room changes only which tilesets draw the
// map: the map being edited stays, and nothing is written.
#pragma once

#include "map/mapstate.h"

namespace qv {

// How the screen was left.
enum : int {
    mapconfigleft = 0,   // Exit, Esc, a cleared map or the window closed
    mapconfigzoom = 1,   // Tab: the zoom editor was asked for
};

// The screen on the editor's state; the editor rebuilds afterwards.
int editmapconfig(MapEditorState& s);

// The text of row 0..5's value as the screen shows it.
std::string mapconfigvalue(const MapEditorState& s, int row);

}  // namespace qv
