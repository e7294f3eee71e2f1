// The map instruction editor: one room map, a list of drawing instructions,
// edited in a list on the left with the map drawn as the game draws it on the
// right (a window of the game screen's size around a map cursor, or a mini
// picture of the whole map). The editor never writes to the working copy;
// the caller adopts the map only when it reports saved.
#pragma once

#include <string>

#include "map/mapstate.h"

namespace qv {

// map: the instruction list as bytes; origlen, total, space: the map's length
// when the caller opened it, the length of all maps then and the designated
// space; roomid: the room whose tilesets draw it. 0 saved (map holds the
// edited map, ending with exactly one END), 1 cancelled (map unchanged). A
// room id outside 0..roommax prints a console warning and gives 1 at once.
int editmap(std::string& map, long origlen, long total, long space, int roomid);

// The editor's passes on its state, apart from the input loop.
// Rebuild: tilesets read, both strips drawn, the canvas filled; asks a render.
void rebuildmapeditor(MapEditorState& s);
// Render: the tidy when auto tidy is on, the map split and drawn onto the
// room canvas (up to the shown step while the show flag is on); asks a redraw.
void rendermapeditor(MapEditorState& s);

}  // namespace qv
