/*
 * Runs a small modal list on the display grid. Each pass copies the canvas over, draws the box on
 * top and waits for one input. top is the first name shown and selection the hand's row from 0 to
 * 3, so the name under the hand is their sum.
 */
#include "textedit/markerpopup.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

namespace {

constexpr int shownnames = 4;

void drawpopup(const std::vector<std::string>& names, int y, int top, int selection) {
    const int d = g.displaygrid, last = int(names.size()) - 1;
    canvastodisplay();
    blankhelplines(3);
    fillbox(d, 96, y, 183, y + 95, g.popupcolour);
    fillbox(d, 104, y + 16, 175, y + 79, g.fieldcolour);
    for (int k = 0; k < shownnames && top + k <= last; ++k)
        drawtext(d, names[size_t(top + k)], 104, y + 24 + 16 * k, g.fieldtextcolour);
    if (top > 0) drawscrollbar(d, 104, y + 8, 175, y + 15, g.upglyph, 136);
    if (top + shownnames <= last) drawscrollbar(d, 104, y + 80, 175, y + 87, g.downglyph, 136);
    drawhand(d, 88, y + 24 + 16 * selection);
}

}  // namespace

// A row at 100 gives 92; one at 240 would give 232 and is held at 192, where the box ends at 287.
int markerpopuptop(int texty) { return std::min(texty - 8, 192); }

int pickmarkername(const std::vector<std::string>& names, int y) {
    const int last = int(names.size()) - 1;
    int top = 0, selection = 0;
    for (;;) {
        drawpopup(names, y, top, selection);
        presentscreen();
        waitinput(1);
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            const int cx = g.clickx, cy = g.clicky;
            if (cx < 104 || cx >= 176) continue;
            if (cy >= y + 8 && cy <= y + 15) {
                // The strips move the list by one name while the hand keeps its row, so the hand
                // then points at another name.
                if (top > 0) --top;
            } else if (cy >= y + 80 && cy <= y + 87) {
                if (top + shownnames <= last) ++top;
            } else if (cy >= y + 16 && cy <= y + 79) {
                // A click at y + 40 gives (40 - 16) / 16 = 1, the second row. Rows without a name
                // are ignored.
                const int i = top + (cy - y - 16) / 16;
                if (i <= last) return i;
            }
            continue;
        }
        switch (keycode()) {
        case VK_UP:
            if (selection > 0) --selection;
            else if (top > 0) --top;
            break;
        case VK_DOWN:
            // Down to the fourth row even where no name stands, then on
            // through the list while names remain below.
            if (selection < shownnames - 1) ++selection;
            else if (top + shownnames <= last) ++top;
            break;
        case 'Z':
        case VK_RETURN:
            // The hand may stand on an empty row, where selecting does nothing and the list stays
            // open.
            if (top + selection <= last) return top + selection;
            break;
        case VK_ESCAPE: return -1;
        default: break;
        }
    }
}

}  // namespace qv
