/*
 * Lets the user pick one of eight load values, shown beside the moves they select, and hands the
 * choice back through n. The picture is drawn once, and the loop then copies it to the display,
 * adds the hand and waits for a key or click. Only a chosen row changes n. The caller's canvas is
 * overwritten and must be redrawn afterwards.
 */
#include "misc/flarechooser.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "misc/creatorsites.h"
#include "text/gametext.h"

namespace qv {

namespace {

int rowy(int row) { return 96 + 16 * row; }

void drawflarechooser(const std::vector<int>& moves) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 76, 40, 211, 231, g.panelcolour);
    fillbox(c, 104, 56, 183, 71, g.buttoncolour);
    drawtext(c, "  Cancel  ", 104, 60, g.buttontextcolour);
    fillbox(c, 92, 88, 123, 217, g.indexcolour);
    fillbox(c, 124, 88, 195, 217, gameshade(0));
    for (int j = 0; j < flareslots; ++j) {
        drawtext(c, hexdigits(flarebase + j, 2), 100, rowy(j), g.indextextcolour);
        // A shorter move list leaves the lower rows with a number only. flareslot gives -1 for
        // such a choice.
        if (j < int(moves.size())) drawabilityname(c, moves[size_t(j)], 132, rowy(j), 0, 0);
    }
}

}  // namespace

int pickflare(int& n, const std::vector<int>& moves) {
    int slot = n - flarebase;
    // Only the cursor is moved into range; n keeps its old value until a row is chosen.
    if (slot < 0 || slot >= flareslots) slot = 0;
    drawflarechooser(moves);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 84, rowy(slot));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        // Stays -1 for cursor moves and for clicks that hit no row, and the loop goes on.
        int chosen = -1;
        if (g.clickgrid) {
            if (clickin(104, 56, 193, 71)) return 1;
            // The column reaches two pixels past the last row: those choose nothing.
            if (clickin(92, 88, 195, 217) && (g.clicky - 88) / 16 < flareslots) chosen = (g.clicky - 88) / 16;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_UP:
                if (slot > 0) --slot;
                break;
            case VK_DOWN:
                if (slot < flareslots - 1) ++slot;
                break;
            case 'Z':
            case VK_RETURN: chosen = slot; break;
            default: break;
            }
        }
        if (chosen >= 0) {
            // A click at y 120 gives (120 - 88) / 16 = 2, so n becomes 0x10.
            n = flarebase + chosen;
            return 0;
        }
    }
}

}  // namespace qv
