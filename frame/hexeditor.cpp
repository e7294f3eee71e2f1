/*
 * Shows the working copy as a page of offsets and byte values and changes single bytes in it. The
 * loop keeps the offset of the first row and the hand's row; their sum is the byte acted on. It
 * draws the page when the bytes or the first offset change, waits for one input, turns it into an
 * action and a target row, and carries that out after checking the offset against the file size.
 * The hit tests and the page drawing take their layout from the shared values, so screens reusing
 * them agree on positions.
 */
#include "frame/hexeditor.h"

#include <cstdio>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/popup.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {
int rowtexty(int row) { return g.hexlisttop + g.hextextdy + g.hexrowheight * row; }
}  // namespace

int hexbuttonat(int x, int y) {
    // The step test guards the division below.
    if (y < g.hexbuttony || y >= g.hexbuttony + g.hexbuttonheight || x < g.hexbuttonx || g.hexbuttonstep <= 0)
        return -1;
    int b = (x - g.hexbuttonx) / g.hexbuttonstep;
    // Supposing buttons at x 16, 96 wide and 104 apart, x 115 has offset 99: past the width, so it
    // is in the gap and gives 2, as does anything beyond the second button.
    if ((x - g.hexbuttonx) % g.hexbuttonstep >= g.hexbuttonwidth || b > 1) return 2;
    return b;
}

int hexscrollat(int y) {
    // Only y is tested; the caller must check that x lies in the value column.
    if (y >= g.hexscrollupy && y < g.hexscrollupy + g.hexscrollheight) return -1;
    if (y >= g.hexscrolldowny && y < g.hexscrolldowny + g.hexscrollheight) return 1;
    return 0;
}

int hexrowat(int y) {
    if (y < g.hexlisttop || y > g.hexlistbottom || g.hexrowheight <= 0) return -1;
    int from = g.hexlisttop + g.hextextdy - 8;
    // Needed because a small negative difference would divide to 0 and pass for the first row.
    if (y < from) return -1;
    int i = (y - from) / g.hexrowheight;
    return i < g.hexrows ? i : -1;
}

void drawhexlist(int offset, const std::vector<int>& bytes, int) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 255, g.panelcolour);
    for (int b = 0; b < 2; ++b) {
        int x = g.hexbuttonx + b * g.hexbuttonstep;
        fillbox(c, x, g.hexbuttony, x + g.hexbuttonwidth - 1, g.hexbuttony + g.hexbuttonheight - 1, g.buttoncolour);
        drawtext(c, b == 0 ? "    Exit    " : "    Jump    ", x, g.hexbuttony + 4, g.buttontextcolour);
    }
    fillbox(c, 16, g.hexlisttop, 71, g.hexlistbottom, g.indexcolour);
    fillbox(c, g.hexvaluex1, g.hexlisttop, g.hexvaluex2, g.hexlistbottom, g.fieldcolour);
    for (int i = 0; i < g.hexrows; ++i) {
        // Rows past the end of the file stay blank, as on a page that starts near the end.
        if (offset + i > g.filesize - 1) break;
        drawtext(c, hexdigits(offset + i, 5), 24, rowtexty(i), g.indextextcolour);
        // A short array leaves offsets without values. The mask keeps the number within two
        // digits.
        if (i < int(bytes.size())) drawtext(c, hexdigits(bytes[size_t(i)] & 0xFF, 2), g.hexvaluex1 + 8, rowtexty(i), g.fieldtextcolour);
    }
}

int askhexaddress(int& address, int helplines) {
    return askvalue(address, 0, 5, helplines, g.hexjumpx1, g.hexjumpx2, g.hexjumpy1, g.hexjumpy2, 0, 0);
}

int hexmenu(int x, int y, int helplines) {
    // Rows 0-2 choose edit, copy next, copy previous (2..4); Cancel, Esc and a close give 1.
    int row = popupmenu(x, y, 88, {" Edit", " Copy Next", " Copy Prev", " Cancel"}, helplines);
    // Copy Next is row 1 and gives 3. A negative row means the popup closed without a choice.
    return (row < 0 || row == 3) ? 1 : row + 2;
}

void hexeditor() {
    // last holds the jump address between jumps and is handed to the entry box again each time.
    int top = 0, row = 0, last = 0;
    bool redraw = true;
    // A negative row count would turn into a huge size, so it becomes 0.
    std::vector<int> page(size_t(g.hexrows > 0 ? g.hexrows : 0));
    enum { None, Leave, Jump, Edit, CopyNext, CopyPrev, ScrollUp, ScrollDown };
    for (;;) {
        if (redraw) {
            // Read afresh on each redraw, so a byte just written shows up. Moving the hand skips
            // this and copies the canvas.
            readrombytes(top, page);
            drawhexlist(top, page, 0);
            int c = g.canvasgrid;
            if (top > 0) {
                drawscrollbar(c, g.hexvaluex1, g.hexscrollupy, g.hexvaluex2,
                              g.hexscrollupy + g.hexscrollheight - 1, g.upglyph, g.hexvaluex1 + 12);
            }
            // Tests whether the offset just below the page exists. With 16 rows and a file of
            // 0x8000 bytes, top 0x7FF0 gives 0x8000, past 0x7FFF, so no bar is drawn.
            if (top + g.hexrows <= g.filesize - 1) {
                drawscrollbar(c, g.hexvaluex1, g.hexscrolldowny, g.hexvaluex2,
                              g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, g.hexvaluex1 + 12);
            }
            drawhelpline(c, " arrows:move  esc:exit  tab:jump", 2);
            drawhelpline(c, " Z:edit  LMB:select", 1);
            drawhelpline(c, " X:copy next  C:copy prev", 0);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, g.hexvaluex1 - 8, rowtexty(row));
        presentscreen();
        waitinput();

        // target starts as the hand's row; a click on another row replaces it for this action
        // without moving the hand.
        int action = None, target = row;
        if (g.quitflag) {
            action = Leave;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            // A 2, on the button row but off both buttons, also enters this branch and does
            // nothing.
            if (int b = hexbuttonat(x, y); b >= 0) {
                if (b == 0) action = Leave;
                if (b == 1) action = Jump;
            } else if (x >= g.hexvaluex1 && x <= g.hexvaluex2) {
                if (hexscrollat(y) < 0) {
                    action = ScrollUp;
                } else if (hexscrollat(y) > 0) {
                    action = ScrollDown;
                } else if (y >= g.hexlisttop && y <= g.hexlistbottom) {
                    // The click bands start 4 pixels above the text, not 8 as in hexrowat.
                    int from = g.hexlisttop + g.hextextdy - 4;
                    if (y >= from) {
                        int r = (y - from) / g.hexrowheight;
                        if (r < g.hexrows) {
                            int choice = hexmenu(g.hexvaluex2 + 1, rowtexty(r), 3);
                            target = r;
                            if (choice == 2) action = Edit;
                            if (choice == 3) action = CopyNext;
                            if (choice == 4) action = CopyPrev;
                        }
                    }
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else action = ScrollUp;
                break;
            case VK_DOWN:
                if (row < g.hexrows - 1) ++row;
                else action = ScrollDown;
                break;
            case 'Z':
            case VK_RETURN: action = Edit; break;
            case VK_ESCAPE: action = Leave; break;
            case VK_TAB: action = Jump; break;
            case 'X': action = CopyNext; break;
            case 'C': action = CopyPrev; break;
            default: break;
            }
        }

        int t = top + target;
        switch (action) {
        case Leave: return;
        case Jump:
            // The typed address is unchecked until here. A jump near the end can put top past the
            // last full page and leave rows without a byte, which is why each case below tests t
            // again.
            if (askhexaddress(last, 3) == 0 && last >= 0 && last <= g.filesize - 1) {
                top = last;
                row = 0;
                redraw = true;
            }
            break;
        case Edit:
            if (t >= 0 && t <= g.filesize - 1) {
                // The entry starts from 0, not from the present byte, and opens beside the row.
                int y = rowtexty(target), v = 0;
                if (askvalue(v, 0, 2, 3, g.hexvaluex2 + 8, g.hexvaluex2 + 40, y - 3, y + 10, 8, 3) == 0) {
                    writerombyte(t, v);
                    redraw = true;
                }
            }
            break;
        case CopyNext:
            // Both the byte and its neighbour must exist, so the last byte of the file has nothing
            // to copy. With 3E at t and 00 at t + 1, t becomes 00.
            if (t >= 0 && t + 1 <= g.filesize - 1) {
                writerombyte(t, rombyte(t + 1));
                redraw = true;
            }
            break;
        case CopyPrev:
            // The first byte has no previous one. The hand stays put, so C and Down in turn spread
            // one value over a run of bytes.
            if (t - 1 >= 0 && t <= g.filesize - 1) {
                writerombyte(t, rombyte(t - 1));
                redraw = true;
            }
            break;
        case ScrollUp:
            if (top > 0) {
                --top;
                redraw = true;
            }
            break;
        case ScrollDown:
            // The same test as for the lower bar. row is unchanged, so the hand then points one
            // offset further on.
            if (top + g.hexrows <= g.filesize - 1) {
                ++top;
                redraw = true;
            }
            break;
        default: break;
        }
    }
}

}  // namespace qv
