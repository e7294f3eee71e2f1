/*
 * Lets the user pick one ROM address inside a fixed range from a scrolling list of bytes. The
 * position is held as the address of the top row plus the hand's row below it, and their sum is
 * the address picked or previewed. Each pass of the loop draws, waits for one input, and turns a
 * click or key into a move, a jump, a preview or an answer.
 */
#include "rooms/addrview.h"

#include <algorithm>
#include <vector>

#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/hexrows.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {

// The view opens and jumps at the multiple of 8 at or below an offset, with
// the hand on the offset's own byte.
void placeview(long offset, long& top, int& cursor) {
    // Offset 0x1235 gives top 0x1230 and cursor 5.
    top = offset & ~7L;
    cursor = int(offset & 7);
}

void drawbyteview(long top, long first, long last) {
    int c = g.canvasgrid;
    // A negative row count would turn into a huge size_t, so it is held at zero.
    std::vector<int> bytes(size_t(std::max(g.hexrows, 0)));
    readrombytes(int(top), bytes);
    drawhexlist(int(top), bytes, 0);
    if (top > first)
        drawscrollbar(c, g.hexvaluex1, g.hexscrollupy, g.hexvaluex2, g.hexscrollupy + g.hexscrollheight - 1,
                      g.upglyph, g.hexvaluex1 + 12);
    // The down box shows only while a row lies below the list: with 16 rows and last 0x110, top
    // 0x100 still scrolls and 0x101 does not.
    if (top + g.hexrows <= last)
        drawscrollbar(c, g.hexvaluex1, g.hexscrolldowny, g.hexvaluex2, g.hexscrolldowny + g.hexscrollheight - 1,
                      g.downglyph, g.hexvaluex1 + 12);
    fillbox(c, 0, 264, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  LMB:select", 0, 264, g.helplinetextcolour);
    drawtext(c, " esc:cancel  tab:jump", 0, 272, g.helplinetextcolour);
    drawtext(c, " Z:select  X:preview", 0, 280, g.helplinetextcolour);
}

}  // namespace

// Returns 0 with the chosen address in offset, or 1 on cancel or quit with offset untouched. Both
// first and last can be chosen.
int pickaddrinspace(int& offset, long first, long last, const std::function<void(long)>& preview) {
    auto inspace = [&](long a) { return a >= first && a <= last; };
    long top = 0, jump = 0;
    int cursor = 0;
    placeview(offset, top, cursor);
    if (top < first) {
        top = first;
        cursor = 0;
    }
    // An address entered inside the space is kept for the next jump and
    // shown; any other is ignored.
    auto dojump = [&] {
        int a = int(jump);
        if (askhexaddress(a, 3) == 0 && inspace(a)) {
            jump = a;
            placeview(a, top, cursor);
        }
    };
    bool redraw = true;
    for (;;) {
        if (redraw) drawbyteview(top, first, last);
        redraw = true;
        // The hand is drawn on the display grid only, so copying the canvas again wipes the old
        // hand; a move within the list can therefore skip the redraw.
        canvastodisplay();
        drawhand(g.displaygrid, g.hexvaluex1 - 8, hexrowtexty(cursor));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        int choose = -1, show = -1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (int b = hexbuttonat(x, y); b == 0) {
                return 1;
            } else if (b == 1) {
                dojump();
            } else if (x >= g.hexvaluex1 && x <= g.hexvaluex2) {
                if (hexscrollat(y) < 0) {
                    if (top > first) --top;
                } else if (hexscrollat(y) > 0) {
                    if (top + g.hexrows <= last) ++top;
                } else if (y >= g.hexlisttop && y <= g.hexlistbottom) {
                    choose = hexclickrow(y);
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_TAB: dojump(); break;
            case VK_UP:
                if (cursor > 0) {
                    --cursor;
                    redraw = false;
                } else if (top > first) {
                    --top;
                }
                break;
            case VK_DOWN:
                if (cursor < g.hexrows - 1) {
                    ++cursor;
                    redraw = false;
                } else if (top + g.hexrows <= last) {
                    ++top;
                }
                break;
            case 'Z': choose = cursor; break;
            case 'X': show = cursor; break;
            default: redraw = false; break;
            }
        }

        // Rows past last can be on screen; choosing one does nothing and the loop goes on.
        if (choose >= 0 && inspace(top + choose)) {
            offset = int(top + choose);
            return 0;
        }
        if (show >= 0 && inspace(top + show)) preview(top + show);
        // Catches a quit raised during the jump prompt or the preview before anything is drawn
        // again.
        if (g.quitflag) return 1;
    }
}

}  // namespace qv
