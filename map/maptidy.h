// The redundant-step tidy: while "Auto tidy" is on, every render of the map
// editor first deletes each instruction that no longer shows in the finished
// map (every cell it drew was drawn over by a later one, or it drew none).
// The map is decoded once per pass; each deletion empties its element of the
// split list, so that later deletions of the same pass keep it out. END is
// never examined.
#pragma once

#include <string>
#include <vector>

#include "map/mapstate.h"
#include "rooms/mapinstr.h"

namespace qv {

// One pass on bytes alone: decodes map into the grids and split (emptied
// first), then deletes in ascending order every instruction before END that
// owns no cell. Gives how many were deleted.
int tidysteps(std::string& map, std::vector<std::string>& split, MapGrid& tiles, MapGrid& owner);

// The tidy on the editor's state: the "Working" notice, one pass, edited set
// when something was deleted, and then the notice "  Redundant   " /
// "steps deleted ". Gives how many were deleted.
int tidymap(MapEditorState& s);

}  // namespace qv
