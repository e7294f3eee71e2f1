/*
 * Draws single 8x8 tiles from the working copy and lets the user choose one of a picture's 16. The
 * picker paints its canvas once, then loops: copy to the display, add the hand, wait, and turn a
 * click or key into a WalkPick. Conversion between tile bytes and picks is left to walktiles, and
 * drawwalktile also serves the previews of the walk animation editor.
 */
#include "misc/walktilepicker.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/tiles.h"
#include "misc/walktiles.h"

namespace qv {

void drawwalktile(int grid, int pic, int t, int x, int y, bool mirrored) {
    std::string bytes(16, '\0');
    readromstring(int(walktileoffset(g.spicpos, pic, t)), bytes);
    int lo[8], hi[8];
    // A tile is 16 bytes, two for each pixel row: the low bits of the shades, then the high bits.
    // Reversing both bytes flips the row, so 0x80 becomes 0x01 and the leftmost pixel goes to the
    // right edge.
    for (int r = 0; r < 8; ++r) {
        lo[r] = static_cast<unsigned char>(bytes[size_t(2 * r)]);
        hi[r] = static_cast<unsigned char>(bytes[size_t(2 * r + 1)]);
        if (mirrored) {
            lo[r] = bitreverse(lo[r]);
            hi[r] = bitreverse(hi[r]);
        }
    }
    drawqtile(grid, lo, hi, x, y, g.spritecolours);
}

namespace {
void drawpicker(int mode, int pic) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 32, 80, 255, 191, g.panelcolour);
    fillbox(c, 48, 96, 127, 111, g.buttoncolour);
    drawtext(c, "  Cancel  ", 48, 100, g.buttontextcolour);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Mode 1 shows the left block itself mirrored; mode -1 adds a second, mirrored block
            // 112 pixels to its right.
            drawwalktile(c, pic, 4 * i + j, 48 + 24 * j, 128 + 16 * i, mode == 1);
            if (mode == -1) drawwalktile(c, pic, 4 * i + j, 160 + 24 * j, 128 + 16 * i, true);
        }
    fillbox(c, 0, 272, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour);
    drawtext(c, " esc:cancel", 0, 280, g.helplinetextcolour);
}

// The tile under a click, when the click is on one (its 16x16 square).
bool clickedtile(int x, int y, WalkPick& p) {
    if (y < 124 || y > 191) return false;
    int half = x >= 144 ? 1 : 0;
    // The squares start 4 pixels left of and above the tiles. A click at (185, 165) is in the
    // right half with dx 29, giving column 1 and row 41 / 16 = 2, which becomes byte 0x29. A
    // negative dx lies left of its block, and a remainder over 15 in the gap between squares.
    int dx = x - (44 + 112 * half);
    if (dx < 0) return false;
    int column = dx / 24, row = (y - 124) / 16;
    if (column > 3 || dx % 24 > 15 || row > 3) return false;
    p = {row, column, half};
    return true;
}
}  // namespace

int pickwalktile(int tilebyte, int mode, int pic) {
    drawpicker(mode, pic);
    WalkPick cur = walkpickstart(tilebyte);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 32 + 24 * cur.column + 112 * cur.half, 128 + 16 * cur.row);
        presentscreen();
        waitinput(1);
        if (g.quitflag) return tilebyte;
        WalkPick chosen;
        bool choice = false;
        if (g.clickgrid) {
            if (clickin(48, 96, 127, 111)) return tilebyte;
            choice = clickedtile(g.clickx, g.clicky, chosen);
        } else {
            int k = keycode();
            if (k == VK_ESCAPE) return tilebyte;
            if (k == VK_UP && cur.row > 0) --cur.row;
            if (k == VK_DOWN && cur.row < 3) ++cur.row;
            // From the first column of the right block the hand crosses to the last column of the
            // left one, in the same row.
            if (k == VK_LEFT) {
                if (cur.column > 0)
                    --cur.column;
                else if (cur.half == 1)
                    cur = {cur.row, 3, 0};
            }
            // The way across to the right block is open in mode -1 only, where that block is
            // drawn.
            if (k == VK_RIGHT) {
                if (cur.column < 3)
                    ++cur.column;
                else if (cur.half == 0 && mode == -1)
                    cur = {cur.row, 0, 1};
            }
            if (k == 'Z' || k == VK_RETURN) {
                chosen = cur;
                choice = true;
            }
        }
        // The mirrored block is offered only in mode -1.
        if (choice && (chosen.half == 0 || mode == -1)) return walkpickresult(chosen);
    }
}

}  // namespace qv
