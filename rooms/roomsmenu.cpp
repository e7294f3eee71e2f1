/*
 * Runs a menu of eight stacked buttons and an exit, drawn by one callback and acted on by another,
 * both handed to runbuttonmenu. The item number ties the pieces together, as it fixes a button's
 * box, its labels and the case taken in openitem. The structural tileset and exits lists work on
 * room records, which are loaded just before they open.
 */
#include "rooms/roomsmenu.h"

#include <string>
#include <vector>

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/datalists.h"
#include "rooms/exitlist.h"
#include "rooms/gsetchooser.h"
#include "rooms/npcpicchooser.h"
#include "rooms/npcpiceditor.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/ssetlist.h"
#include "tables/encountermenu.h"
#include "text/gametext.h"

namespace qv {

namespace {

struct MenuLabel {
    const char* text;
    int x, y;
};

// Each item's box is (96, 60 + 24i)-(191, 75 + 24i); two-line items have two labels.
const MenuLabel labels[] = {
    {" Room data  ", 100, 64}, {" Graphical  ", 100, 84}, {"  tilesets  ", 96, 92}, {" Structural ", 96, 108},
    {"  tilesets  ", 96, 116}, {"    Maps    ", 96, 136}, {" Exits list ", 96, 160}, {"  NPC pics  ", 96, 184},
    {"  NPC data  ", 96, 208}, {" Encounters ", 96, 232},
};

// The order is the order on screen, and items, being last, is the count given to menu. Labels and
// cases must agree with it: exitslist is 4, so its box starts at y 60 + 96 = 156 and its label at
// 160.
enum Item { roomdata, graphical, structural, maps, exitslist, npcpics, npcdata, encounters, items };

const ButtonMenu menu{96, 191, 60, items, 88, true, true};

void drawroomsmenu() {
    drawbuttonmenu(menu, "    Exit    ", 96, " esc:exit");
    for (const MenuLabel& l : labels) drawtext(g.canvasgrid, l.text, l.x, l.y, g.buttontextcolour);
}

// The chooser opens at the last set chosen; each choice opens the slot editor
// on it, then the chooser again, until the chooser is left.
void npcpicsets() {
    int set = 0;
    // The quit flag is tested first, so closing the window in the editor does not bring the
    // chooser up again.
    while (!g.quitflag && picknpcpic(set, 1) == 0) {
        int slot = 0, frame = 0;
        editnpcpics(set, 1, slot, frame);
    }
}

void openitem(int item) {
    switch (item) {
    case roomdata: {
        int room = 0;
        roomlist(room, 1);
        break;
    }
    case graphical: {
        int set = 0;
        pickgset(set, 1);
        break;
    }
    case structural: {
        std::vector<std::string> rooms;
        // Loaded at each opening, so changes written to the working copy through another item show
        // up here.
        loadrooms(rooms);
        int sset = 0, scheme = g.schemeclassic;
        ssetlist(sset, 1, 0, rooms, scheme, -1);
        break;
    }
    case maps: editdatalists(0); break;
    case exitslist: {
        std::vector<std::string> rooms;
        loadrooms(rooms);
        int exit = 0;
        exitlist(exit, 0, 0, rooms);
        break;
    }
    case npcpics: npcpicsets(); break;
    case npcdata: editdatalists(1); break;
    case encounters: encountermenu(); break;
    default: break;
    }
}

}  // namespace

void roomsmenu() {
    if (!g.glyphcachevalid) predrawfont();
    runbuttonmenu(menu, drawroomsmenu, openitem);
}

}  // namespace qv
