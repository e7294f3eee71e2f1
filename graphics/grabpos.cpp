/*
 * Lets the user place a box over a centred copy of a source picture, by arrow keys or by clicking
 * the tile for its top-left corner. The limits are worked out once in tiles, and a move is taken
 * only if it stays within them. The box is drawn on the display after each canvas copy, so the
 * picture under it stays intact.
 */
#include "graphics/grabpos.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

namespace {
// Half of 8 * fcols left of the centre: 20 columns start at x 64 and end at 223.
int imagex(int fcols) { return 144 - 4 * fcols; }
int imagey(int frows) { return 120 - 4 * frows; }
}  // namespace

GrabLimits grablimits(int frows, int fcols, int rows, int cols) {
    int ix = imagex(fcols), iy = imagey(frows);
    // With 20 source columns and a box of 4, ix is 64, so xlo is -2 and xhi is 22 - 4 = 18. At 18
    // the box covers x 208 to 239, the area's last column.
    return {(48 - ix) / 8, (240 - ix) / 8 - cols, (56 - iy) / 8, (184 - iy) / 8 - rows};
}

int pickgrabpos(int& gx, int& gy, int x0, int y0, int frows, int fcols, int rows, int cols) {
    int ix = imagex(fcols), iy = imagey(frows);
    clearcanvas();
    fillbox(g.canvasgrid, 32, 40, 255, 231, g.panelcolour);
    fillbox(g.canvasgrid, 72, 200, 135, 215, g.buttoncolour);
    drawtext(g.canvasgrid, "   OK   ", 72, 204, g.buttontextcolour);
    fillbox(g.canvasgrid, 152, 200, 215, 215, g.buttoncolour);
    drawtext(g.canvasgrid, " Cancel ", 152, 204, g.buttontextcolour);
    fillbox(g.canvasgrid, 48, 56, 239, 183, g.spritebgcolour);
    // The source must be taken from the display grid here, before the loop's first canvastodisplay
    // draws over it. An empty source leaves just the background.
    if (frows > 0 && fcols > 0)
        platform::copyRect(g.canvasgrid, ix, iy, g.displaygrid, x0, y0, x0 + 8 * fcols - 1, y0 + 8 * frows - 1);
    drawhelpline(g.canvasgrid, " arrows:position  LMB:position", 1);
    drawhelpline(g.canvasgrid, " enter:OK  esc:cancel", 0);

    GrabLimits lim = grablimits(frows, fcols, rows, cols);
    auto within = [&](int x, int y) { return x >= lim.xlo && x <= lim.xhi && y >= lim.ylo && y <= lim.yhi; };
    int bx = 0, by = 0;
    for (;;) {
        canvastodisplay();
        platform::drawBox(g.displaygrid, ix + 8 * bx, iy + 8 * by, ix + 8 * bx + 8 * cols - 1, iy + 8 * by + 8 * rows - 1,
                          palettecolour(g.cursorcolour));
        presentscreen();
        waitinput(1);
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (x >= 72 && x < 136 && y >= 200 && y < 216) break;
            if (x >= 152 && x < 216 && y >= 200 && y < 216) return 1;
            if (x >= 48 && x <= 239 && y >= 56 && y <= 183) {
                int tx = (x - ix) / 8, ty = (y - iy) / 8;
                // A target outside the limits is dropped, not moved to the nearest allowed tile.
                if (within(tx, ty)) bx = tx, by = ty;
            }
            continue;
        }
        int k = keycode();
        int dx = k == VK_LEFT ? -1 : k == VK_RIGHT ? 1 : 0, dy = k == VK_UP ? -1 : k == VK_DOWN ? 1 : 0;
        if (dx != 0 || dy != 0) {
            if (within(bx + dx, by + dy)) bx += dx, by += dy;
        } else if (k == VK_RETURN || k == 'Z') {
            break;
        } else if (k == VK_ESCAPE) {
            return 1;
        }
    }
    gx = bx;
    gy = by;
    return 0;
}

}  // namespace qv
