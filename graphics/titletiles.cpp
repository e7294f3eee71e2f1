/*
 * Draws title codes, names title tiles by letter and lets the user pick a tile from an 8 x 8
 * board. All tile graphics come from the working copy at titlepos, 16 bytes a tile.
 */
#include "graphics/titletiles.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

void drawtitlechar(int, int code, int x, int y) {
    int grid = g.canvasgrid;
    if (code < 0 || code > 0xFF) return;
    // Text tiles sit half the code range away: code 0x41 draws tile 0xC1, and code 0xF3 below
    // draws 0x73.
    if (code < 0x80)
        copymode(grid, code + 0x80, x, y, 0);
    else if (code < 0xC0)
        drawromtile(grid, g.titlepos + 16 * (code - 0x80), x, y, g.gamecolours);
    else if (code >= 0xF0)
        copymode(grid, code - 0x80, x, y, 0);
}

char titleletter(int t) {
    // Exactly 64 characters, one a tile: 0 is A, 26 is a, 52 is 1 and 63 is #.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789-*#";
    return t >= 0 && t < 64 ? letters[t] : '?';
}

int picktitletile(int& tile) {
    int r = (tile / 8) % 8, c = tile % 8;
    // The remainder of a negative number is negative in C++, so 8 is added: tile -1 starts at
    // column 7.
    if (r < 0) r += 8;
    if (c < 0) c += 8;
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 68, 44, 219, 227, g.panelcolour);
    fillbox(grid, 84, 60, 163, 75, g.buttoncolour);
    drawtext(grid, "  Cancel  ", 84, 64, g.buttontextcolour);
    for (int t = 0; t < 64; ++t) drawromtile(grid, g.titlepos + 16 * t, 84 + 16 * (t % 8), 92 + 16 * (t / 8), g.gamecolours);
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, " esc:cancel", 0);
    for (;;) {
        // The board is drawn once; copying the canvas again wipes the old hand.
        canvastodisplay();
        drawhand(g.displaygrid, 68 + 16 * c, 92 + 16 * r);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            // Squares of 16 pixels start 4 before the first tile, so each tile sits in the middle
            // of its square.
            int x = g.clickx - 80, y = g.clicky - 88;
            if (clickin(84, 60, 163, 74)) return 1;
            if (x >= 0 && y >= 0 && x / 16 <= 7 && y / 16 <= 7) {
                tile = 8 * (y / 16) + x / 16;
                return 0;
            }
            continue;
        }
        switch (keycode()) {
        case VK_UP:
            if (r > 0) --r;
            break;
        case VK_DOWN:
            if (r < 7) ++r;
            break;
        case VK_LEFT:
            if (c > 0) --c;
            break;
        case VK_RIGHT:
            if (c < 7) ++c;
            break;
        case 'Z':
        case VK_RETURN: tile = 8 * r + c; return 0;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

}  // namespace qv
