// The room view: a room's map drawn as the game draws it, with its NPCs, in
// a window of the game's screen size that scrolls over the whole room. The
// user can look around, switch the NPCs and a mini picture of the whole map,
// recolour the map by scheme, swap in another room's tilesets and, when the
// caller asks for it, pick a map cell. The map is decoded once at entry; the
// view never writes to the image.
#pragma once

#include <string>

namespace qv {

// What the view is opened for.
enum : int {
    viewonly = 0,      // look only ("   Exit   ")
    viewchoose = 1,    // choose a cell ("  Cancel  ")
    viewposition = 2,  // show a position
};

// map: the instruction list to draw; npcdata: the entity list shown over it
// (empty: no NPCs); gset, sset: the graphical and structural tilesets; npcset:
// the NPC picture set of the overlay; roomchange non-zero allows swapping in
// another room's tilesets and NPCs through the Room field. x, y: the cell at
// the cursor on entry (a cell outside the grid is brought into it); on return
// the cursor cell. scheme: the colour scheme to start with; on return the one
// last chosen, whatever the result. 0 a cell was chosen (mode 1), 1 left.
int viewroom(int roomid, const std::string& map, const std::string& npcdata, int gset, int sset, int npcset,
             int roomchange, int mode, int& x, int& y, int& scheme);

}  // namespace qv
