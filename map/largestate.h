// The state of one call of the large map window, shared by its frame and
// loop, its browsing and component wizard, and its configuration screen,
// overlays and tile details. The window owns it from opening to closing.
//
// The map and its tilesets sit in the map editor's own state record (m), so
// the strips, the tidy and the list operations of the map editor serve here
// too: m.map is the map being edited, replaced by every accepted change;
// m.edited is the window's "changed" flag; m.highlight is the window's
// 512 x 16 highlight strip; m.split, m.tilegrid and m.ownergrid are the map
// as last rendered. m.canvas is not used (the map image below takes its place).
#pragma once

#include <string>

#include "map/mapstate.h"
#include "rooms/roomrecords.h"

namespace qv {

// The modes of the left panel.
enum LargeMode : int {
    largebrowse = 1,    // move the cursor over the map
    largeoptions = 2,   // the tile options of the chosen cell
    largeadding = 3,    // the add-component wizard
    largepickpos = 4,   // choose the new component's first cell
    largepicktype = 5,  // choose single, block or serial
    largepickmain = 6,  // choose the main metatile
    largepicksize = 7,  // choose the far corner
    largepicksub = 8,   // choose the block's draw mode
    largepickalt = 9,   // choose the block's alternative metatile
};

struct LargeWindowState {
    MapEditorState m;

    // The view: the map column and row in its top-left cell (left 0..39,
    // top 0..38) and the cursor's cell inside it (0..23 each).
    int left = 0, top = 0;
    int cursorcol = 0, cursorrow = 0;
    // The cell chosen for the tile options.
    int selx = 0, sely = 0;

    int mode = largebrowse;
    int hand = 0;
    // The wizard: its step 0..5 and the new component as bytes.
    int step = 0;
    std::string comp = std::string(3, '\0');

    // The room view data decoded from the room record when the window opens
    // (the configuration screen may replace it): Exit0, flags, the entity
    // list, the NPC picture set and the entity-list pointer are in room.
    RoomFields room;

    // Overlay switches (off at every opening, not handed back).
    int screenedge = 0, npcframes = 0, entrances = 0;

    // The 1008 x 992 map image (63 x 62 cells of 16 x 16 pixels).
    int mapimage = 0;
    // The scale switch is drawn (largesize differs from largeunit).
    bool scaleglyph = true;

    // Pending requests, consumed at the top of each pass in this order.
    bool rebuild = true, render = false, redraw = false;

    // The cursor's map cell.
    int cursorx() const { return left + cursorcol; }
    int cursory() const { return top + cursorrow; }
};

}  // namespace qv
