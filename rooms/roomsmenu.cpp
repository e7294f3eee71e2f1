#include "rooms/roomsmenu.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "rooms/datalists.h"
#include "rooms/npcpicchooser.h"
#include "rooms/npcpiceditor.h"
#include "rooms/roomlist.h"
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

enum Item { roomdata, graphical, structural, maps, exitslist, npcpics, npcdata, encounters, items };

void drawroomsmenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 80, 12, 207, 259, g.panelcolour);
    fillbox(c, 96, 28, 191, 43, g.buttoncolour);
    drawtext(c, "    Exit    ", 96, 32, g.buttontextcolour);
    for (int i = 0; i < items; ++i) fillbox(c, 96, 60 + 24 * i, 191, 75 + 24 * i, g.buttoncolour);
    for (const MenuLabel& l : labels) drawtext(c, l.text, l.x, l.y, g.buttontextcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// The chooser opens at the last set chosen; each choice opens the slot editor
// on it, then the chooser again, until the chooser is left.
void npcpicsets() {
    int set = 0;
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
    case maps: editdatalists(0); break;
    case npcpics: npcpicsets(); break;
    case npcdata: editdatalists(1); break;
    case encounters: encountermenu(); break;
    // The tileset screens and the exits list come later; their items do nothing yet.
    default: break;
    }
}

}  // namespace

void roomsmenu() {
    if (!g.glyphcachevalid) predrawfont();
    int sel = 0;
    for (;;) {
        drawroomsmenu();
        canvastodisplay();
        drawhand(g.displaygrid, 88, 64 + 24 * sel);
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        int open = -1;
        if (g.clickgrid) {
            if (clickin(96, 28, 191, 43)) return;
            if (clickin(96, 60, 191, 251)) open = (g.clicky - 60) / 24;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (sel > 0) --sel;
                break;
            case VK_DOWN:
                if (sel < items - 1) ++sel;
                break;
            case 'Z':
            case VK_RETURN: open = sel; break;
            case VK_ESCAPE: return;
            default: break;
            }
        }
        if (open >= 0) {
            openitem(open);
            if (g.quitflag) return;
        }
    }
}

}  // namespace qv
