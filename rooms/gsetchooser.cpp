/*
 * Shows the graphical tilesets two to a page and runs the loop that moves a hand over them. The
 * page is drawn on the canvas at the start, after a scroll and after an edit; each pass copies the
 * canvas to the display and puts the hand on that copy, so moving the hand needs no redraw.
 * Choosing a set either ends the loop with its number or, in edit mode, opens the group editor and
 * then returns to the loop. Each redraw reads the sets from the image again, so a set just saved
 * shows its new tiles.
 */
#include "rooms/gsetchooser.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/gseteditor.h"
#include "rooms/gsets.h"
#include "rooms/roomcanvas.h"

namespace qv {

namespace {

constexpr int shownsets = 2;

// Built on each use: the colours are program-wide values a settings file can change.
ListLayout gsetlayout() {
    ListLayout l;
    l.rows = shownsets;
    l.rowy = 84;
    // A picture is four metatiles of 16 pixels high, 64 in all, so a step of 72 leaves 8 pixels
    // between the two sets.
    l.rowstep = 72;
    l.handx = 40;
    l.column = {48, 80, 79, 223};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    l.rowarea = {48, 80, 239, 80 + 72 * shownsets - 1};
    return l;
}

// Set n's 32 metatiles, read from the image now, into the strip, then
// metatile 8j + k onto the canvas at (112 + 16k, y + 16j).
void drawgsetpicture(int n, int y) {
    std::string set;
    readgset(n, set);
    DecodedTileset tiles;
    decodegset(set, tiles);
    ColourMap pal = g.gamecolours;
    for (int m = 0; m < metatilecount; ++m) drawmetatile(g.stripgrid, tiles, m, canvascell * m, 0, pal);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 8; ++k) copymetatile(g.canvasgrid, g.stripgrid, 8 * j + k, 112 + 16 * k, y + 16 * j);
}

void drawgsetchooser(const ListPosition& pos, bool edit) {
    int c = g.canvasgrid;
    const ListLayout l = gsetlayout();
    clearcanvas();
    fillbox(c, 32, 32, 255, 239, g.panelcolour);
    fillbox(c, 48, 48, 127, 63, g.buttoncolour);
    drawtext(c, edit ? "   Exit   " : "  Cancel  ", 48, 52, g.buttontextcolour);
    drawlistcolumn(c, l, pos, gsetcount);
    for (int i = 0; i < shownsets; ++i) {
        int n = pos.top + i;
        if (n >= gsetcount) break;
        int y = listrowy(l, i);
        drawtext(c, hexdigits(n, 2), 56, y, g.listtextcolour);
        drawline(c, 80, y + 3, 111, y + 3, g.dividercolour);
        drawgsetpicture(n, y);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, edit ? " esc:exit" : " esc:cancel", 0);
}

}  // namespace

// Draws one page of the chooser (both sets from the image) on the canvas.
void drawgsetpage(int top, int editmode) {
    ListPosition pos;
    pos.top = top;
    drawgsetchooser(pos, editmode != 0);
}

int pickgset(int& gset, int editmode) {
    const bool edit = editmode != 0;
    const ListLayout l = gsetlayout();
    ListPosition pos;
    // The top is forced even so that a page holds an even set and its successor: set 0x0B opens
    // with top 0x0A and the hand on row 1. Bits above the low four are dropped.
    pos.top = gset & 0x0E;
    pos.hand = gset & 1;
    bool redraw = true;
    for (;;) {
        if (redraw) drawgsetchooser(pos, edit);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, pos);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        // Stays -1 unless this pass picks a set; the range test below then sends the loop round
        // again.
        int n = -1;
        if (g.clickgrid && clickin(48, 48, 127, 63)) return 1;
        ListInput in = listinput(l, pos, gsetcount);
        if (in.event == ListEvent::scrolled) redraw = true;
        if (in.event == ListEvent::row) n = in.entry(pos);
        if (in.event == ListEvent::none && !g.clickgrid) {
            int k = keycode();
            if (k == VK_ESCAPE) return 1;
            if (k == 'Z' || k == VK_RETURN) n = pos.entry();
        }
        if (n < 0 || n >= gsetcount) continue;
        // In edit mode gset is never written, and the only way out is with 1.
        if (!edit) {
            gset = n;
            return 0;
        }
        editgsetgroups(n);
        if (g.quitflag) return 1;
        redraw = true;
    }
}

}  // namespace qv
