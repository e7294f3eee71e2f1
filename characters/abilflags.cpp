/*
 * Lets the user flip single bits of three ability bytes as boxes in two columns, then save or
 * cancel. The loop works on local copies, redraws the canvas when a bit has changed, lays the hand
 * over the display grid and waits for a key or click. Drawing and toggling share one mapping from
 * box position to byte and mask, so a box shows the same bit that choosing it flips.
 */
#include "characters/abilflags.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {
// Rows 0 to 7 match bits 0 to 7 of the column's byte; the ninth row holds the one bit taken from
// byte 7, in the right column.
constexpr int flagrows = 9;

// Two lines of 11 characters each, entry 9 column + row.
const char* const flaglabels[2 * flagrows][2] = {
    {"Usable in  ", "     combat"}, {"Usable in  ", "      field"}, {"Head slot  ", "  equipment"},
    {"Body slot  ", "  equipment"}, {"Hands slot ", "  equipment"}, {"Feet slot  ", "  equipment"},
    {"Resists    ", "    element"}, {"Is weak vs ", "    element"}, {"           ", "           "},
    {"Defends vs ", "   physical"}, {"Counters   ", "    attacks"}, {"Status skin", "           "},
    {"Reflects   ", "      magic"}, {"Damage skin", "           "}, {"Melee      ", "     target"},
    {"Auto target", " (self/all)"}, {"Enemy      ", "     target"}, {"Group      ", "     target"},
};

// The bit a box stands for: which of the three bytes and its mask; false for
// the empty position (column 0, row 8).
bool flagbit(int col, int row, int*& byte, int& mask, int& b0, int& b1, int& b7) {
    // Rejecting this position here lets drawflags skip it and toggle ignore it, although the hand
    // can still stand on it.
    if (col == 0 && row == 8) return false;
    if (col == 1 && row == 8) {
        byte = &b7;
        mask = 0x80;
    } else {
        byte = col == 0 ? &b0 : &b1;
        // The row is the bit number: column 1, row 3 gives b1 with mask 0x08, whose label is entry
        // 9 + 3 = 12, "Reflects magic".
        mask = 1 << row;
    }
    return true;
}

void drawflags(int b0, int b1, int b7, int id) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 103, 49, g.gamecolours.empty() ? 0 : g.gamecolours[0]);
    drawabilityname(c, id, 40, 40, 0, 0);
    fillbox(c, 32, 56, 135, 71, g.buttoncolour);
    drawtext(c, "    Save     ", 36, 60, g.buttontextcolour);
    fillbox(c, 152, 56, 255, 71, g.buttoncolour);
    drawtext(c, "   Cancel    ", 156, 60, g.buttontextcolour);
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < flagrows; ++row) {
            int* byte = nullptr;
            int mask = 0;
            if (!flagbit(col, row, byte, mask, b0, b1, b7)) continue;
            int x = 32 + 120 * col, y = 80 + 18 * row;
            drawtoggle(c, x, y, (*byte & mask) != 0);
            const char* const* label = flaglabels[flagrows * col + row];
            drawtext(c, label[0], 48 + 120 * col, y, g.paneltextcolour);
            drawtext(c, label[1], 48 + 120 * col, y + 8, g.paneltextcolour);
        }
    drawhelpline(c, " arrows:move  Z:toggle  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}
}  // namespace

int editabilflags(int& byte0, int& byte1, int& byte7, int id) {
    int b0 = byte0, b1 = byte1, b7 = byte7;
    int col = 0, row = 0;
    bool onbuttons = false;
    bool redraw = true;
    auto save = [&] {
        byte0 = b0;
        byte1 = b1;
        // Merges bit 7 alone: byte7 = 0x12 with the box set becomes 0x92, so the low seven bits
        // keep the caller's value.
        byte7 = (byte7 & 0x7F) | (b7 & 0x80);
        return 0;
    };
    auto toggle = [&](int c, int r) {
        int* byte = nullptr;
        int mask = 0;
        if (!flagbit(c, r, byte, mask, b0, b1, b7)) return;
        *byte ^= mask;
        redraw = true;
    };
    for (;;) {
        if (redraw) {
            drawflags(b0, b1, b7, id);
            redraw = false;
        }
        canvastodisplay();
        if (onbuttons)
            drawhand(g.displaygrid, 24 + 120 * col, 60);
        else
            drawhand(g.displaygrid, 16 + 120 * col, 80 + 18 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 56 && y <= 71) {
                int dx = x - 32;
                // Division rounds towards zero, so a dx of -5 would give column 0; the sign test
                // turns it into -1 instead.
                int c = dx >= 0 ? dx / 120 : -1;
                if (c >= 0 && c <= 1 && dx - 120 * c <= 103) {
                    if (c == 0) return save();
                    return 1;
                }
            } else if (y >= 80) {
                // Hit areas are larger than the boxes: columns start 4 pixels left of them and
                // rows after the first one pixel above, with no gaps between. A click at (150,
                // 120) gives dx 122 and dy 41, so column 1, row 2.
                int dy = y - 79, dx = x - 28;
                int r = dy / 18, c = dx >= 0 ? dx / 120 : -1;
                if (r <= 8 && c >= 0 && c <= 1) toggle(c, r);
            }
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return 1;
        case VK_RETURN: return save();
        case VK_UP:
            if (!onbuttons) {
                // row stays 0 while the hand is on the buttons, so Down returns to the first row.
                if (row > 0) --row;
                else onbuttons = true;
            }
            break;
        case VK_DOWN:
            if (onbuttons) onbuttons = false;
            else if (row < flagrows - 1) ++row;
            break;
        case VK_LEFT: col = 0; break;
        case VK_RIGHT: col = 1; break;
        case 'Z':
            if (onbuttons) {
                if (col == 0) return save();
                return 1;
            }
            toggle(col, row);
            break;
        default: break;
        }
    }
}

}  // namespace qv
