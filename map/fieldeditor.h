// The instruction field editor: one map instruction edited field by field
// (type, main metatile, location, size, draw mode, alternative) while the map
// around it is drawn as the game would draw it. It works on a working copy of
// the whole map and never writes to the image.
#pragma once

#include <string>

#include "map/mapstate.h"

namespace qv {

// s: the map editor's state; its tilesets, strips, room canvas, grids and
// split list are used and left as the last render made them (the strip is
// drawn again after each tileset chooser). workmap: on entry the whole map
// with instr at index ecid of its split list (a copy of the editor's map for
// Edit; for Insert and Add the map with the new instruction in place); on
// return the working map as last rebuilt. Like the other editors: 0 saved
// (the caller adopts workmap and marks the map edited), 1 cancelled (Esc,
// Cancel or a closed window; the caller drops workmap).
int subremap(MapEditorState& s, std::string& workmap, const std::string& instr, int ecid);

}  // namespace qv
