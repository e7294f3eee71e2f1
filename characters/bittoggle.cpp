/*
 * Lets the user flip single bits of a value in a modal dialog. The bits are changed in a copy,
 * which reaches the caller's variable only on Save. Clicks and keys both end in either an action
 * or a bit number to flip, handled in one place at the end of the loop; the panel is redrawn only
 * after a flip.
 */
#include "characters/bittoggle.h"

#include <string>

#include "characters/names.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {
std::string bitname(int kind, int bit) {
    switch (kind) {
    case 1: return elementname(bit);
    case 2: return statusname(bit);
    // crtypename takes a set of types, not a bit number, so bit 2 is asked for as 4.
    case 3: return crtypename(1 << bit);
    default: return "";
    }
}

void drawtoggles(int bits, int kind, int id, int idkind) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 40, 60, 247, 211, g.panelcolour);
    int shade0 = gameshade(0);
    if (idkind == 1) {
        fillbox(c, 56, 74, 135, 93, shade0);
        drawcharactername(c, id, 64, 84, 0);
    } else {
        fillbox(c, 56, 74, 127, 93, shade0);
        drawabilityname(c, id, 64, 84, 0, 0);
    }
    fillbox(c, 56, 108, 135, 123, g.buttoncolour);
    drawtext(c, "   Save   ", 56, 112, g.buttontextcolour);
    fillbox(c, 152, 108, 231, 123, g.buttoncolour);
    drawtext(c, "  Cancel  ", 152, 112, g.buttontextcolour);
    int count = kind == 3 ? 4 : 8;
    for (int b = 0; b < count; ++b) {
        // Boxes run down in columns of four: bit 6 is column 1, row 2, at x 152 and y 172. The
        // click and key handling must use the same order.
        int x = 56 + 96 * (b / 4), y = 140 + 16 * (b % 4);
        drawtoggle(c, x, y, (bits >> b) & 1);
        drawtext(c, bitname(kind, b), x + 16, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:toggle  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}
}  // namespace

int togglebits(int& bits, int kind, int id, int idkind) {
    enum { none, save, cancel };
    const int count = kind == 3 ? 4 : 8;
    int copy = bits;
    bool onbuttons = false;  // the hand on Save / Cancel instead of a box
    int col = 0, row = 0;
    predrawfont();
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawtoggles(copy, kind, id, idkind);
            redraw = false;
        }
        canvastodisplay();
        if (onbuttons)
            drawhand(g.displaygrid, 48 + 96 * col, 112);
        else
            drawhand(g.displaygrid, 40 + 96 * col, 140 + 16 * row);
        presentscreen();
        waitinput();

        int action = none, flip = -1;
        if (g.quitflag) {
            action = cancel;
        } else if (g.clickgrid) {
            // A click chooses without moving the hand.
            if (clickin(56, 108, 135, 123)) action = save;
            else if (clickin(152, 108, 231, 123)) action = cancel;
            else if (clickin(52, 136, 243, 199)) flip = 4 * ((g.clickx - 52) / 96) + (g.clicky - 136) / 16;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (onbuttons) break;
                // Going up from the top box reaches the buttons and keeps the column, so column 1
                // lands on Cancel.
                if (row > 0)
                    --row;
                else
                    onbuttons = true;
                break;
            case VK_DOWN:
                if (onbuttons) {
                    onbuttons = false;
                    row = 0;
                    // With four bits there is one column of boxes, so a hand coming from Cancel
                    // must return to column 0.
                    if (kind == 3) col = 0;
                } else if (row < 3) {
                    ++row;
                }
                break;
            case VK_LEFT: col = 0; break;
            case VK_RIGHT:
                if (onbuttons || kind != 3) col = 1;
                break;
            case 'Z':
                if (onbuttons) action = col == 0 ? save : cancel;
                else flip = 4 * col + row;
                break;
            case VK_RETURN: action = save; break;
            case VK_ESCAPE: action = cancel; break;
            default: break;
            }
        }
        if (action == save) {
            bits = copy;
            return 0;
        }
        if (action == cancel) return 1;
        // A click at x 150, y 170 gives 4 * 1 + 2 = bit 6. With four bits that area is empty, and
        // this test drops the click; bits from count up pass through unchanged.
        if (flip >= 0 && flip < count) {
            copy ^= 1 << flip;
            redraw = true;
        }
    }
}

}  // namespace qv
