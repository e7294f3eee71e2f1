/*
 * Lets the user pick a character code from a grid of tiles by keys or mouse. drawpickrune paints
 * the canvas once; the loop in pickrune then shows it, draws the hand on the display and waits, so
 * a moved hand needs no repainted tiles. cellx and celly place both tiles and hand, and the click
 * arithmetic must stay their inverse.
 */
#include "graphics/runechooser.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {
int cellx(int c) { return 20 + 16 * c; }
int celly(int r) { return 72 + 16 * (r - 6); }

void drawpickrune(int usecache, int textkind) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 8, 32, 279, 239, g.panelcolour);
    fillbox(grid, 16, 48, 95, 63, g.buttoncolour);
    drawtext(grid, "   Exit   ", 16, 52, g.buttontextcolour);
    for (int r = 6; r <= 15; ++r) {
        // Speech and the other text kinds have no tiles of their own below 0x80.
        if (r < 8 && textkind != 0) continue;
        for (int c = 0; c < 16; ++c) copymode(grid, r << 4 | c, cellx(c), celly(r), usecache);
    }
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, " esc:cancel", 0);
}
}  // namespace

int pickrune(int& code, int usecache, int textkind) {
    int r = code >> 4, c = code & 15;
    // A code below 0x60 starts in row 8 but keeps its column: 0x25 puts the hand on 0x85.
    if (r < 6 || r > 15) r = 8;
    drawpickrune(usecache, textkind);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 4 + 16 * c, celly(r));
        presentscreen();
        waitinput();

        int chosen = -1;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(16, 48, 95, 63)) return 1;
            if (x >= 20 && y >= 72) {
                // A click at (215, 130) gives cr = 6 + 58 / 16 = 9 and cc = 195 / 16 = 12, so code
                // 0x9C. The bounds tested above matter because a small negative offset would also
                // divide to 0.
                int cr = 6 + (y - 72) / 16, cc = (x - 20) / 16;
                if (cr <= 15 && cc <= 15) {
                    r = cr;
                    c = cc;
                    chosen = r << 4 | c;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (r > 6) --r;
                break;
            case VK_DOWN:
                if (r < 15) ++r;
                break;
            case VK_LEFT:
                if (c > 0) --c;
                break;
            case VK_RIGHT:
                if (c < 15) ++c;
                break;
            case 'Z':
            case VK_RETURN: chosen = r << 4 | c; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (chosen < 0) continue;
        if (chosen < 0x80 && textkind == 1 && askyesno("  Undefined   ", "  tile - OK?  ", 92, 88, 2) != 0) {
            // Quitting during the question has to leave here as a cancel, before another wait for
            // input.
            if (g.quitflag) return 1;
            continue;
        }
        code = chosen;
        return 0;
    }
}

}  // namespace qv
