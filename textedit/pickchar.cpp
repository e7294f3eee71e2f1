/*
 * Runs a modal choice of one byte in two modes, grid and typing, with Tab switching between them
 * when g.typenames is set. The grid is drawn on the canvas once; each pass copies it to the
 * display and adds the help lines and the hand there. code is set only just before returning 0, so
 * a cancel leaves the caller's value alone.
 */
#include "textedit/pickchar.h"

#include <algorithm>
#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {

// The grid of all 256 bytes, each glyph in the lower left quarter of its
// 16 x 16 cell so a mark above it or a second tile beside it stays inside.
void drawcharpicker(int textkind) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 4, 279, 267, g.panelcolour);
    fillbox(c, 16, 8, 271, 263, g.gridcolour);
    // The lines inside the grid run along the right and top edge of each cell, so the left side at
    // 15 and the bottom at 264 need lines of their own.
    drawline(c, 15, 8, 15, 263, g.gridlinecolour);
    for (int i = 0; i < 16; ++i) {
        drawline(c, 31 + 16 * i, 8, 31 + 16 * i, 263, g.gridlinecolour);
        drawline(c, 16, 8 + 16 * i, 271, 8 + 16 * i, g.gridlinecolour);
    }
    drawline(c, 16, 264, 271, 264, g.gridlinecolour);
    // The low four bits give the column and the high four the row: 0x4A goes to column 10, row 4,
    // drawn at x 176, y 80.
    for (int code = 0; code < 256; ++code)
        drawgamechar(c, code, 16 + 16 * (code & 15), 16 + 16 * (code >> 4), 1, textkind);
}

void drawpickerpass(bool typing, int row, int column) {
    const int d = g.displaygrid;
    canvastodisplay();
    fillbox(d, 0, 272, 287, 287, g.helplinecolour);
    drawtext(d, typing ? " keys:type  LMB:select" : " arrows:move  Z:select  LMB:select", 0, 272,
             g.helplinetextcolour);
    std::string second = " esc:cancel";
    if (typing)
        second += "  tab:grid";
    else if (g.typenames != 0)
        second += "  tab:type";
    drawtext(d, second, 0, 280, g.helplinetextcolour);
    // Typing hides the hand, but row and column are kept, so Tab brings it back to the same cell.
    if (!typing) drawhand(d, 16 * column, 16 + 16 * row);
}

}  // namespace

int pickchar(int& code, int textkind) {
    // The hand starts on the current code. The masks keep it on the grid for values above 255 too:
    // 0x1A5 starts at row 10, column 5.
    int row = (code >> 4) & 15, column = code & 15;
    bool typing = g.typenames != 0 && g.typefirst != 0;
    drawcharpicker(textkind);
    for (;;) {
        drawpickerpass(typing, row, column);
        presentscreen();
        waitinput(1);
        if (g.quitflag) return 1;
        if (g.clickgrid != 0) {
            if (clickin(16, 8, 271, 263)) {
                // A click at x 50, y 45 gives row 2 and column 2, code 0x22. The box tested above
                // limits both to 0..15. Clicks choose in typing mode as well.
                code = ((g.clicky - 8) / 16) * 16 + (g.clickx - 16) / 16;
                return 0;
            }
            continue;
        }
        const int key = keycode();
        if (key == VK_ESCAPE) return 1;
        // While typing, only Esc and Tab keep a meaning of their own; Z, Return and the arrows go
        // through the key table like other keys.
        if (typing) {
            if (key == VK_TAB) {
                typing = false;
                continue;
            }
            // An unmapped key gives nothing: inserting 0x00 would end the text.
            int typed = 0;
            if (typedgamecode(typedchar(), typed) == 0) {
                code = typed;
                return 0;
            }
            continue;
        }
        switch (key) {
        case VK_TAB:
            if (g.typenames != 0) typing = true;
            break;
        // The hand stops at the edges of the grid and does not wrap round.
        case VK_UP: row = std::max(row - 1, 0); break;
        case VK_DOWN: row = std::min(row + 1, 15); break;
        case VK_LEFT: column = std::max(column - 1, 0); break;
        case VK_RIGHT: column = std::min(column + 1, 15); break;
        case 'Z':
        case VK_RETURN: code = row * 16 + column; return 0;
        default: break;
        }
    }
}

}  // namespace qv
