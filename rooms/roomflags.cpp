/*
 * Runs a loop over a local copy of the flags byte: the copy is drawn, a click or key is turned
 * into a row number, and that row's action changes the copy before the next drawing. The caller's
 * byte is written only where the user saves, so cancel, escape and quitting leave it as it was.
 * The text, the hand and the click test all depend on the rows being 16 pixels apart.
 */
#include "rooms/roomflags.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"

namespace qv {

namespace {

constexpr int flagrows = 6;
constexpr int flowrow = 4, unusedrow = 5;

int rowy(int row) { return 104 + 16 * row; }

void drawflags(int f) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 64, 231, 207, g.panelcolour);
    fillbox(c, 72, 80, 135, 95, g.buttoncolour);
    fillbox(c, 152, 80, 215, 95, g.buttoncolour);
    drawtext(c, "  Save  ", 72, 84, g.buttontextcolour);
    drawtext(c, " Cancel ", 152, 84, g.buttontextcolour);
    static const char* const labels[4] = {"NPCs", "Encs1", "Encs2", "Encs3"};
    for (int r = 0; r < 4; ++r) {
        drawtext(c, labels[r], 72, rowy(r), g.paneltextcolour);
        // Rows 0 to 3 show bits 7 to 4, and a clear bit is drawn as on: f 0x90 shows rows 0 and 3
        // off, rows 1 and 2 on.
        drawtoggle(c, 128, rowy(r), ((f >> (7 - r)) & 1) == 0);
    }
    drawtext(c, "Flow", 72, rowy(flowrow), g.paneltextcolour);
    fillbox(c, 120, 166, 199, 177, g.fieldcolour);
    drawtext(c, flowname(f & 3), 128, 168, g.fieldtextcolour);
    drawtext(c, "Not  ", 72, 180, g.paneltextcolour);
    drawtext(c, " used", 72, 188, g.paneltextcolour);
    fillbox(c, 120, 182, 143, 193, g.fieldcolour);
    drawtext(c, hexdigits((f >> 2) & 3, 1), 128, 184, g.fieldtextcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:exit", 0);
}

void actonrow(int row, int& f) {
    if (row < flowrow) {
        f ^= 1 << (7 - row);
    } else if (row == flowrow) {
        int flow = f & 3;
        // The mask keeps bits 2 to 7; a flow outside 0..3 is dropped because it would spill into
        // them.
        if (pickoption(flow, 10) == 0 && flow >= 0 && flow <= 3) f = (f & 0xFC) | flow;
    } else {
        int v = (f >> 2) & 3;
        // Only bits 2 and 3 are replaced: f 0x51 with v 2 becomes 0x59.
        if (askvalue(v, 0, 1, 2, 120, 143, 182, 193, 8, 2) == 0 && v >= 0 && v <= 3) f = (f & 0xF3) | v << 2;
    }
}

}  // namespace

int editroomflags(int& flags) {
    int f = flags & 0xFF;
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawflags(f);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 112, rowy(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int act = -1;
        if (g.clickgrid) {
            if (clickin(72, 80, 135, 95)) {
                flags = f;
                return 0;
            }
            if (clickin(152, 80, 215, 95)) return 1;
            if (g.clickx >= 120 && g.clickx < 199 && g.clicky >= 100) {
                // A band starts four pixels above its text: y 100-115 is row 0, y 180-195 row 5,
                // and from y 196 the quotient is 6 or more and is dropped.
                const int r = (g.clicky - 100) / 16;
                if (r < flagrows) act = r;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_RETURN: flags = f; return 0;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < flagrows - 1) ++row;
                break;
            case 'Z': act = row; break;
            default: break;
            }
        }
        if (act >= 0) {
            actonrow(act, f);
            redraw = true;
        }
    }
}

}  // namespace qv
