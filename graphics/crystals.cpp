/*
 * Shows the crystals in a row and loops until one is picked or the chooser is left. The panel is
 * drawn once on the canvas; each pass copies it to the display and puts the hand on top, so old
 * hands leave no trace.
 */
#include "graphics/crystals.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "graphics/tiles.h"

namespace qv {

namespace {
void drawpickcrystal() {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 84, 96, 203, 175, g.panelcolour);
    fillbox(grid, 108, 112, 179, 127, g.buttoncolour);
    drawtext(grid, "Exit", 128, 116, g.buttontextcolour);
    for (int k = 0; k < 4; ++k) drawromblock(grid, g.crystalpos + 64 * k, 100 + 24 * k, 144, g.gamecolours);
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, " esc:exit", 0);
}
}  // namespace

int pickcrystal(int& n) {
    int sel = n < 0 || n > 3 ? 0 : n;
    drawpickcrystal();
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 84 + 24 * sel, 144);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(108, 112, 179, 127)) return 1;
            // Crystals are 16 pixels wide and 24 apart: x 130 gives crystal 1 with remainder 6,
            // while x 118 has remainder 18 and falls in the gap.
            if (y >= 144 && y <= 159 && x >= 100 && (x - 100) / 24 <= 3 && (x - 100) % 24 < 16) {
                n = (x - 100) / 24;
                return 0;
            }
            continue;
        }
        switch (keycode()) {
        // Adding 3 modulo 4 steps left and wraps from 0 to 3 without a negative remainder.
        case VK_LEFT: sel = (sel + 3) % 4; break;
        case VK_RIGHT: sel = (sel + 1) % 4; break;
        case 'Z':
        case VK_RETURN: n = sel; return 0;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

}  // namespace qv
