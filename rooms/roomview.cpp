/*
 * Shows a room's map in a scrolling window and lets the user look around, change settings or
 * choose a cell. viewroom sets up a RoomView, whose RoomPicture decodes the map once and keeps the
 * whole room painted on a canvas of its own. loadtiles fills the shared strip, drawcells paints
 * cells and NPCs from it, and drawwindow copies the part around the cursor to canvasgrid, so a
 * later step needs the earlier ones done. The loop turns a click or key into an Act, and the act
 * decides how much of this chain runs again.
 */
#include "rooms/roomview.h"

#include <algorithm>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/tiles.h"
#include "platform/platform.h"
#include "rooms/entities.h"
#include "rooms/gsets.h"
#include "rooms/names.h"
#include "rooms/roomcanvas.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/schemekey.h"
#include "rooms/schemes.h"
#include "rooms/structtiles.h"

namespace qv {

using namespace roomviewbox;

// ------------------------------------------------------------ the pictures

namespace {
// A cell label: its letter and the value in two hex digits.
std::string celllabel(char letter, int value) {
    std::string s(1, letter);
    s += hexdigits(value, 2);
    return s;
}
}  // namespace

RoomPicture::RoomPicture(const std::string& map) {
    MapGrid owner{};
    std::vector<std::string> instrs;
    // The owner grid and the instruction list are by-products dropped here; cells_ is what the
    // drawing works from.
    decodemap(map, cells_, owner, instrs, -1);
    makeroomcanvas(canvas_);
}

RoomPicture::~RoomPicture() {
    freeroomcanvas(canvas_);
}

void RoomPicture::loadtiles(int gset, int sset, int scheme) {
    std::string gbytes, sbytes;
    readgset(gset, gbytes);
    DecodedTileset tiles;
    decodegset(gbytes, tiles);
    readsset(sset, sbytes);
    // The classes come before the strip, which is coloured by them, and drawwindow uses them again
    // for the mini map. The strip is a shared grid, so drawcells must run while it still holds
    // this picture's tiles. fillroomcanvas then covers the old cells, which is one more reason to
    // call drawcells afterwards.
    classes_ = tileclasses(scheme, sbytes);
    drawmetatilestrip(g.stripgrid, tiles, classes_);
    fillroomcanvas(canvas_, scheme, tiles);
}

void RoomPicture::drawcells(const std::string& npcdata, int npcset, bool npcs, int scheme) {
    for (int y = 0; y < maprows; ++y)
        for (int x = 0; x < mapcols; ++x) {
            int px = 0, py = 0;
            mapcellxy(y, x, px, py);
            // The mask keeps the number within the 32 metatiles of the strip.
            copymetatile(canvas_, g.stripgrid, cells_[size_t(y)][size_t(x)] & 31, px, py);
        }
    // The cells just painted cover what an earlier call drew inside the grid, so switching the
    // NPCs off needs nothing more than stopping here.
    if (npcdata.empty() || !npcs) return;
    ColourMap colours(4);
    schemepalette(scheme == g.schemeclassic ? g.palclassic : g.palwhite, colours);
    // Picture colour 0 lets the map show through, and colours 1, 2 and 3 take palette entries 0, 1
    // and 3; entry 2 is left out.
    ColourMap sprite = {g.transparentcolour, colours[0], colours[1], colours[3]};
    std::vector<std::vector<int>> found;
    parsenpcs(npcdata, npcset, found);
    for (const std::vector<int>& n : found) {
        int px = 0, py = 0;
        // An entry holds the column first and the row second, while mapcellxy takes the row first.
        mapcellxy(n[1], n[0], px, py);
        platform::drawBox(canvas_, px, py, px + 15, py + 15, palettecolour(g.npcframecolour));
        // Pictures lie 64 bytes apart, four to a step of n[2]: n[2] = 2 and n[3] = 1 give 64 * 9 =
        // 576 past g.spicpos.
        drawromblock(canvas_, g.spicpos + 64 * (4 * n[2] + n[3]), px, py, sprite);
    }
}

// Scrolling calls this without drawstatic, so the old labels, strips and arrows are painted over
// before new ones are drawn.
void RoomPicture::drawwindow(int grid, int x, int y, bool mini) const {
    fillbox(grid, 160, 20, 183, 27, g.panelcolour);
    fillbox(grid, 200, 20, 223, 27, g.panelcolour);
    fillbox(grid, 160, 28, 183, 35, g.panelcolour);
    // The strips that cannot scroll show the panel beneath them.
    fillbox(grid, 56, 52, 63, 195, g.panelcolour);
    fillbox(grid, 224, 52, 231, 195, g.panelcolour);
    fillbox(grid, 64, 44, 223, 51, g.panelcolour);
    fillbox(grid, 64, 196, 223, 203, g.panelcolour);
    fillbox(grid, viewx, viewy, viewx + vieww - 1, viewy + viewh - 1, g.spritebgcolour);
    if (mini) {
        // Two pixels a cell: cell (5, 3) fills (90, 66)-(91, 67). The class picks the colour
        // within the metatile's palette row, and the labels stay blank in this mode.
        for (int cy = 0; cy < maprows; ++cy)
            for (int cx = 0; cx < mapcols; ++cx) {
                int t = cells_[size_t(cy)][size_t(cx)] & 31;
                int colour = g.schemepalettes[size_t(classes_.row[t])][size_t(classes_.cls[t])];
                fillbox(grid, 80 + 2 * cx, 60 + 2 * cy, 81 + 2 * cx, 61 + 2 * cy, colour);
            }
        return;
    }
    int px = 0, py = 0;
    mapcellxy(y, x, px, py);
    // Cell (x, y) has to land under the fixed cursor, 72 pixels right and 64 down from the
    // window's corner, so the copy starts that far before the cell. At the map's edges it reaches
    // past the cells that drawcells paints.
    platform::copyRect(grid, viewx, viewy, canvas_, px - (cursorx - viewx), py - (cursory - viewy),
                       px - (cursorx - viewx) + vieww - 1, py - (cursory - viewy) + viewh - 1);
    // A strip appears just when the cell can still move that way; viewroom tests the same limits
    // before it moves.
    if (x > 0) {
        fillbox(grid, 56, 52, 63, 195, g.scrollcolour);
        drawglyph(grid, g.leftglyph, 56, 120, g.scrollarrowcolour);
    }
    if (x < mapcols - 1) {
        fillbox(grid, 224, 52, 231, 195, g.scrollcolour);
        drawglyph(grid, g.rightglyph, 224, 120, g.scrollarrowcolour);
    }
    if (y > 0) drawscrollbar(grid, 64, 44, 223, 51, g.upglyph, 140);
    if (y < maprows - 1) drawscrollbar(grid, 64, 196, 223, 203, g.downglyph, 140);
    drawtext(grid, celllabel('X', x), 160, 20, g.paneltextcolour);
    drawtext(grid, celllabel('Y', y), 200, 20, g.paneltextcolour);
    drawtext(grid, celllabel('T', cells_[size_t(y)][size_t(x)] & 31), 160, 28, g.paneltextcolour);
}

// ------------------------------------------------------------ the screen

namespace {

// The state of one view. x, y and scheme refer to the caller's variables, so changes reach the
// caller at once, whichever return ends the loop. The picture lives in here too, so its canvas is
// freed when viewroom returns.
struct RoomView {
    int roomid, gset, sset, npcset, roomchange, mode;
    std::string npcdata;
    int& x;
    int& y;
    int& scheme;
    RoomPicture picture;
    bool mapfocus = true, mini = false, npcs = true;
    int hrow = 0, hcol = 0;   // the hand among the settings

    RoomView(int room, const std::string& map, const std::string& npcs_, int gs, int ss, int ns, int change, int m,
             int& cx, int& cy, int& sch)
        : roomid(room), gset(gs), sset(ss), npcset(ns), roomchange(change), mode(m), npcdata(npcs_), x(cx), y(cy),
          scheme(sch), picture(map) {}
};

// Clears canvasgrid and so wipes the map window as well; drawwindow has to follow.
void drawstatic(const RoomView& v) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 12, 239, 259, g.panelcolour);
    fillbox(c, 64, 20, 143, 35, g.buttoncolour);
    drawtext(c, v.mode == viewchoose ? "  Cancel  " : "   Exit   ", 64, 24, g.buttontextcolour);
    drawtext(c, "NPCs", 64, 212, g.paneltextcolour);
    fillbox(c, 104, 210, 135, 221, g.fieldcolour);
    drawtext(c, v.npcs ? "  Y " : "  N ", 104, 212, g.fieldtextcolour);
    drawtext(c, "Room", 152, 212, g.paneltextcolour);
    fillbox(c, 192, 210, 223, 221, v.roomchange ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, hexdigits(v.roomid, 2), 200, 212, g.fieldtextcolour);
    drawtext(c, "Mode", 64, 228, g.paneltextcolour);
    fillbox(c, 104, 226, 167, 237, g.fieldcolour);
    drawtext(c, v.mini ? "mini" : "scroll", 112, 228, g.fieldtextcolour);
    drawtext(c, "Col.", 64, 244, g.paneltextcolour);
    fillbox(c, 104, 242, 183, 253, g.fieldcolour);
    drawtext(c, schemename(v.scheme), 112, 244, g.fieldtextcolour);
}

// Serves changes to the NPCs or the mode, and restores the screen after a notice or the legend.
// The strip must already hold the right tiles.
void redrawmap(RoomView& v) {
    showworking();
    v.picture.drawcells(v.npcdata, v.npcset, v.npcs, v.scheme);
    drawstatic(v);
    v.picture.drawwindow(g.canvasgrid, v.x, v.y, v.mini);
}

// Serves a change of tilesets or scheme. loadtiles leaves the canvas without its cells, so the
// full redraw must follow.
void reload(RoomView& v) {
    showworking();
    v.picture.loadtiles(v.gset, v.sset, v.scheme);
    redrawmap(v);
}

void drawpass(const RoomView& v) {
    // The cursor, the hand and the help lines go on the display grid over a fresh copy of
    // canvasgrid, so they leave no trace when they move or change.
    canvastodisplay();
    int d = g.displaygrid;
    if (!v.mini && v.mapfocus)
        platform::drawBox(d, cursorx, cursory, cursorx + 15, cursory + 15, palettecolour(g.mapcursorcolour));
    else
        drawhand(d, 96 + 88 * v.hcol, 212 + 16 * v.hrow);
    std::string line1 = v.mapfocus ? " arrows:scroll" : " arrows:move  Z:select";
    if (v.mapfocus && (v.mode == viewchoose || v.mode == viewposition)) line1 += "  Z:select";
    line1 += "  LMB:select";
    std::string line2 = v.mode == viewchoose ? " esc:cancel" : " esc:exit";
    line2 += v.mapfocus ? "  tab:config" : "  tab:scroll";
    line2 += "  X:key";
    drawhelpline(d, line1, 1);
    drawhelpline(d, line2, 0);
    presentscreen();
}

// floor(a / b) for b > 0.
int floordiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// What an input asks for. Mouse and keyboard both end in one of these, so a setting behaves the
// same either way.
enum class Act { none, leave, view, choose, npcs, swap, mode, scheme, legend };

// Takes the tilesets and NPCs of a room picked from the list, while the map stays the one given to
// viewroom. A nonzero result from the list changes nothing.
void swaproom(RoomView& v) {
    int room = v.roomid;
    if (roomlist(room, 0) != 0) return;
    v.roomid = room;
    std::string rec;
    {
        // The reader lives only for this block, so it is gone before decoderoom opens the working
        // copy itself.
        RomReader file;
        readroom(file, room, rec);
    }
    RoomFields f;
    // The result is not tested: a record below 8 bytes leaves f zero and empty, which shows
    // tilesets 0 and no NPCs.
    decoderoom(rec, f);
    v.gset = f.gset;
    v.sset = f.sset;
    v.npcdata = f.npcdata;
    v.npcset = f.npcset;
}

}  // namespace

int viewroom(int roomid, const std::string& map, const std::string& npcdata, int gset, int sset, int npcset,
             int roomchange, int mode, int& x, int& y, int& scheme) {
    // Exit bytes and a map's last instruction can name cells off the grid.
    x = std::clamp(x, 0, mapcols - 1);
    y = std::clamp(y, 0, maprows - 1);
    RoomView v(roomid, map, npcdata, gset, sset, npcset, roomchange, mode, x, y, scheme);
    reload(v);
    for (;;) {
        drawpass(v);
        waitinput();
        if (g.quitflag) return 1;

        Act act = Act::none;
        // Starts as the cursor cell, so Z or Return chooses that one; a click in the window
        // replaces it.
        int cx = v.x, cy = v.y;   // the cell to choose
        if (g.clickgrid) {
            int px = g.clickx, py = g.clicky;
            if (clickin(64, 20, 143, 35)) {
                act = Act::leave;
            } else if (clickin(56, 52, 63, 195)) {
                if (v.x > 0) --v.x;
                act = Act::view;
            } else if (clickin(224, 52, 231, 195)) {
                if (v.x < mapcols - 1) ++v.x;
                act = Act::view;
            } else if (clickin(64, 44, 223, 51)) {
                if (v.y > 0) --v.y;
                act = Act::view;
            } else if (clickin(64, 196, 223, 203)) {
                if (v.y < maprows - 1) ++v.y;
                act = Act::view;
            } else if (clickin(viewx, viewy, viewx + vieww - 1, viewy + viewh - 1)) {
                if (!v.mini) {
                    // Rounding down matters left of and above the cursor: a click at x 130 is -6
                    // from it and gives -1, the next cell to the left, where plain division would
                    // give 0.
                    cx = v.x + floordiv(px - cursorx, 16);
                    cy = v.y + floordiv(py - cursory, 16);
                    act = Act::choose;
                }
            } else if (clickin(104, 210, 135, 221)) {
                act = Act::npcs;
            } else if (clickin(192, 210, 223, 221)) {
                act = Act::swap;
            } else if (clickin(104, 226, 167, 237)) {
                act = Act::mode;
            } else if (clickin(104, 242, 183, 253)) {
                act = Act::scheme;
            }
        } else {
            int k = keycode();
            if (k == VK_ESCAPE) {
                act = Act::leave;
            } else if (k == VK_TAB) {
                // Mini mode has no cursor to steer, so the focus stays with the settings there.
                if (!v.mini) v.mapfocus = !v.mapfocus;
            } else if (k == 'X') {
                act = Act::legend;
            } else if (v.mapfocus) {
                switch (k) {
                case VK_LEFT:
                    if (v.x > 0) --v.x;
                    act = Act::view;
                    break;
                case VK_RIGHT:
                    if (v.x < mapcols - 1) ++v.x;
                    act = Act::view;
                    break;
                case VK_UP:
                    if (v.y > 0) --v.y;
                    act = Act::view;
                    break;
                case VK_DOWN:
                    if (v.y < maprows - 1) ++v.y;
                    act = Act::view;
                    break;
                case 'Z':
                case VK_RETURN: act = Act::choose; break;
                default: break;
                }
            } else {
                switch (k) {
                case VK_UP:
                    // Row 0 has two fields, NPCs and Room; rows 1 and 2 have one. Moving up or
                    // down needs column 0 and moving sideways needs row 0, so the hand cannot
                    // reach an empty place.
                    if (v.hcol == 0 && v.hrow > 0) --v.hrow;
                    break;
                case VK_DOWN:
                    if (v.hcol == 0 && v.hrow < 2) ++v.hrow;
                    break;
                case VK_LEFT:
                    if (v.hrow == 0) v.hcol = 0;
                    break;
                case VK_RIGHT:
                    if (v.hrow == 0) v.hcol = 1;
                    break;
                case 'Z':
                case VK_RETURN:
                    act = v.hrow == 1 ? Act::mode : v.hrow == 2 ? Act::scheme : v.hcol == 0 ? Act::npcs : Act::swap;
                    break;
                default: break;
                }
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::leave: return 1;
        // The canvas already holds the whole room, so scrolling just copies another part of it.
        case Act::view: v.picture.drawwindow(g.canvasgrid, v.x, v.y, v.mini); break;
        case Act::choose:
            if (v.mode != viewchoose) break;
            // A click can name a cell beyond the map's edge: from cell (0, 0), one at x 64 gives
            // floordiv(-72, 16) = -5. The cursor cell then stays as it was.
            if (cx >= 0 && cx < mapcols && cy >= 0 && cy < maprows) {
                v.x = cx;
                v.y = cy;
                return 0;
            }
            showok(" Invalid map  ", "   location   ", 92, 88, 2);
            if (g.quitflag) return 1;
            redrawmap(v);
            break;
        case Act::npcs:
            v.npcs = !v.npcs;
            redrawmap(v);
            break;
        case Act::swap:
            if (!v.roomchange) break;
            swaproom(v);
            if (g.quitflag) return 1;
            // Runs after a cancelled list too, because the screen has to be restored either way.
            reload(v);
            break;
        case Act::mode:
            v.mini = !v.mini;
            // Leaving mini mode does not give the focus back to the map; Tab does.
            if (v.mini) v.mapfocus = false;
            redrawmap(v);
            break;
        case Act::scheme:
            // Writes through v.scheme into the caller's variable. The strip's colours depend on
            // the scheme, hence the full reload.
            pickoption(v.scheme, 5);
            if (g.quitflag) return 1;
            reload(v);
            break;
        case Act::legend:
            schemekey(v.scheme, 16, 212, 2);
            if (g.quitflag) return 1;
            redrawmap(v);
            break;
        }
    }
}

}  // namespace qv
