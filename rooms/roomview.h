// The room view: a room's map drawn as the game draws it, with its NPCs, in
// a window of the game's screen size that scrolls over the whole room. The
// user can look around, switch the NPCs and a mini picture of the whole map,
// recolour the map by scheme, swap in another room's tilesets and, when the
// caller asks for it, pick a map cell. The map is decoded once at entry; the
// view never writes to the image.
#pragma once

#include <string>

#include "rooms/mapinstr.h"
#include "rooms/schemes.h"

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

// The pictures behind the view, apart from its loop: the room canvas with the
// whole map and its NPCs, the strip of the 32 metatiles it is drawn from, and
// the window onto the canvas. It owns the canvas while it lives.
class RoomPicture {
public:
    explicit RoomPicture(const std::string& map);   // decodes the map (all of it)
    ~RoomPicture();
    RoomPicture(const RoomPicture&) = delete;
    RoomPicture& operator=(const RoomPicture&) = delete;

    // The tilesets into the strip, each metatile in its palette row under
    // scheme, and the canvas filled with metatile 30.
    void loadtiles(int gset, int sset, int scheme);
    // Every map cell from the strip onto the canvas, then, when npcs is set
    // and npcdata holds entities, their frames and pictures.
    void drawcells(const std::string& npcdata, int npcset, bool npcs, int scheme);
    // The view window on grid: with mini the whole map in 2 x 2 boxes, else
    // the canvas around cell (x, y) with the strips that can scroll and the
    // cell's labels. x, y must lie in the grid.
    void drawwindow(int grid, int x, int y, bool mini) const;

    const MapGrid& cells() const { return cells_; }
    int canvas() const { return canvas_; }
    const MetatileClasses& classes() const { return classes_; }

private:
    MapGrid cells_{};
    int canvas_ = 0;
    MetatileClasses classes_{};
};

// The room view's screen layout.
namespace roomviewbox {
constexpr int viewx = 64, viewy = 52, vieww = 160, viewh = 144;   // the window onto the canvas
constexpr int cursorx = 136, cursory = 116;                        // the cursor cell in it
}  // namespace roomviewbox

}  // namespace qv
