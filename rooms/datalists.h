// The maps and entity-lists manager: every map (mode 0) or every entity list
// (any other mode) held in memory as a block, with Add, Delete (rooms moved to
// a default block), Transfer between the two entity-list regions and Save,
// which packs all blocks into their spaces and re-points the room records.
#pragma once

#include "frame/listscreen.h"
#include "rooms/datablocks.h"

namespace qv {

// 0 saved, 1 cancelled.
int editdatalists(int mode);

// One whole redraw of the screen: the static picture on the canvas, then the
// display with the help lines and the hand.
void drawdatalists(const DataLists& d, const ListPosition& p);

}  // namespace qv
