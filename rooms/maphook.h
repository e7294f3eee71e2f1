// The one place through which the maps manager reaches the map instruction
// editor, which lives in a library of its own above this one: a hook that the
// program wires in. An empty hook opens nothing and reports cancelled, so the
// map stays as it was.
#pragma once

#include <functional>
#include <string>

namespace qv {

// map (by reference), origlen, total, space, roomid -> 0 saved (map holds the
// edited map), 1 cancelled.
using MapEditorHook = std::function<int(std::string&, long, long, long, int)>;
MapEditorHook& mapeditorhook();

// Runs the hook; 1 while it is not wired.
int openmapeditor(std::string& map, long origlen, long total, long space, int roomid);

}  // namespace qv
