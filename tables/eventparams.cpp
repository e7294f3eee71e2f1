/*
 * Runs two small modal screens that pick a value for the caller: a list in which one special code
 * is chosen, and a set of toggles for the party members. Both work on local state and assign the
 * caller's variable only on the way out with 0, so a cancel or a quit leaves it alone. The list
 * screen takes its geometry from one ListLayout, which the drawing, the hand and the click tests
 * share. The toggle screen has its own loop with fixed coordinates.
 */
#include "tables/eventparams.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/fieldrow.h"
#include "text/responses.h"

namespace qv {

namespace {

constexpr int specialcount = 7;
constexpr int membercount = 4;

// The first row has its text at y 100 and the seventh at 196. The places match the list box filled
// in drawspecials, so change the two together.
ListLayout speciallayout() {
    ListLayout l;
    l.rows = specialcount;
    l.rowy = 100;
    l.rowstep = 16;
    l.handx = 60;
    l.column = {68, 92, 99, 211};
    l.columncolour = g.indexcolour;
    l.up = l.down = {0, 0, -1, -1};   // a page that never scrolls
    // A row answers clicks from 4 pixels above its text.
    l.rowarea = {68, 96, 219, 96 + 16 * specialcount - 1};
    return l;
}

void drawspecials(const ListLayout& l, const ListPosition& p) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 52, 44, 235, 227, g.panelcolour);
    fillbox(c, 96, 60, 191, 75, g.buttoncolour);
    drawtext(c, "   Cancel   ", 96, 64, g.buttontextcolour);
    fillbox(c, 100, 92, 219, 211, g.listcolour);
    drawlistcolumn(c, l, p, specialcount);
    for (int i = 0; i < specialcount; ++i) {
        int y = listrowy(l, i);
        drawtext(c, hexdigits(i, 2), 76, y, g.indextextcolour);
        drawtext(c, specialname(i), 108, y, g.listtextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

void drawtargets(int mask) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 80, 60, 207, 211, g.panelcolour);
    fillbox(c, 104, 76, 183, 91, g.buttoncolour);
    drawtext(c, "   Save   ", 104, 80, g.buttontextcolour);
    fillbox(c, 104, 100, 183, 115, g.buttoncolour);
    drawtext(c, "  Cancel  ", 104, 104, g.buttontextcolour);
    drawtext(c, "Targets:", 96, 124, g.paneltextcolour);
    for (int k = 0; k < membercount; ++k) {
        int y = 140 + 16 * k;
        // Bit k stands for member k: a mask of 5 shows A and C as on.
        drawtoggle(c, 96, y, ((mask >> k) & 1) != 0);
        std::string letter(1, char('A' + k));
        drawtext(c, k == 0 ? letter + " (leader)" : letter, 112, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:toggle  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

}  // namespace

int pickspecial(int& code) {
    const ListLayout l = speciallayout();
    ListPosition p;
    // A code outside 0..6 starts the hand on row 0; the caller's value changes only when a row is
    // chosen.
    p.hand = code >= 0 && code < specialcount ? code : 0;
    // Drawn just once: the list never scrolls and the hand goes on the display grid, so the canvas
    // stays valid for the whole loop.
    drawspecials(l, p);
    for (;;) {
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid != 0 && g.clickx >= 96 && g.clickx < 192 && g.clicky >= 60 && g.clicky < 76) return 1;
        ListInput in = listinput(l, p, specialcount);
        if (in.event == ListEvent::row) {
            code = in.row;
            return 0;
        }
        // Whatever listinput reports besides a chosen row ends the pass, and so does a click that
        // hit nothing. Only a key it did not use gets to the switch.
        if (in.event != ListEvent::none || g.clickgrid != 0) continue;
        switch (keycode()) {
        case 'Z':
        case VK_RETURN: code = p.hand; return 0;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

int edittargets(int& mask) {
    // Toggles go into value, and mask is assigned only on the two save paths.
    int value = mask, hand = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawtargets(value);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 80, 140 + 16 * hand);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int toggle = -1;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 104 && x < 184 && y >= 76 && y < 92) {
                mask = value;
                return 0;
            }
            if (x >= 104 && x < 184 && y >= 100 && y < 116) return 1;
            // The bands start 4 pixels above the text and cover y 136..199: y 170 gives (170 -
            // 136) / 16 = 2, member C.
            if (x >= 96 && x < 207 && y >= 136 && y < 136 + 16 * membercount) toggle = (y - 136) / 16;
        } else {
            switch (keycode()) {
            case 'Z': toggle = hand; break;
            case VK_RETURN: mask = value; return 0;
            case VK_ESCAPE: return 1;
            default: stephand(keycode(), hand, membercount); break;
            }
        }
        if (toggle >= 0) {
            // toggle is 0..3 here, so the higher bits pass through: 0xF5 with member B toggled
            // becomes 0xF7.
            value ^= 1 << toggle;
            redraw = true;
        }
    }
}

}  // namespace qv
