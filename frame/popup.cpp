/*
 * Runs the menu as a closed loop: each pass paints the canvas, the box and its rows afresh,
 * presents them, waits for input, then returns a row or moves the hand. The window's closing is
 * tested before clicks, and clicks before keys.
 */
#include "frame/popup.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

int popupmenu(int x, int y, int width, const std::vector<std::string>& rows, int helplines) {
    int n = int(rows.size());
    if (n == 0) return -1;
    int bottom = y + 8 * n - 1, right = x + width - 1;
    int row = 0;
    bool shown = false;  // the hand appears with the first key
    for (;;) {
        canvastodisplay();
        blankhelplines(helplines);
        fillbox(g.displaygrid, x, y, right, bottom, g.popupcolour);
        for (int i = 0; i < n; ++i) drawtext(g.displaygrid, rows[size_t(i)], x, y + 8 * i, g.popuptextcolour);
        if (shown) drawhand(g.displaygrid, x - 8, y + 8 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            // With y at 40, a click at 57 gives 17 / 8, row 2.
            if (clickin(x, y, right, bottom)) return (g.clicky - y) / 8;
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE) return -1;
        if (!shown) {
            shown = true;
            continue;
        }
        switch (k) {
        case 'Z':
        case VK_RETURN: return row;
        // Adding n - 1 keeps the left side of % from going negative: with four rows, up from row 0
        // gives 3.
        case VK_UP: row = (row + n - 1) % n; break;
        case VK_DOWN: row = (row + 1) % n; break;
        default: break;
        }
    }
}

}  // namespace qv
