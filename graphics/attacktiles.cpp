/*
 * Draws attack tiles with their mirror flags and lets the user pick one tile or a block of four.
 * Drawing reads the 16 bytes from the working copy, reorders them into two sets of plane rows and
 * passes these to the tile drawer. The chooser keeps a scrolling window of six tiles; its canvas
 * is redrawn only after a scroll, while the hand is put on the display each pass. A pick sets the
 * caller's tile and count only when it is accepted.
 */
#include "graphics/attacktiles.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/tiles.h"

namespace qv {

int atktileoffset(int t) { return g.attackpos + 16 * t; }

void atktilerows(const std::array<int, 16>& bytes, AttackTileCell cell, int lo[8], int hi[8]) {
    bool flipy = (cell & 0x80) != 0, flipx = (cell & 0x40) != 0;
    for (int r = 0; r < 8; ++r) {
        // Each row is a low and high byte pair, so the vertical flip moves whole pairs: with bit 7
        // set, row 0 comes from bytes 14 and 15.
        int src = flipy ? 7 - r : r;
        int l = bytes[size_t(2 * src)] & 0xFF, h = bytes[size_t(2 * src + 1)] & 0xFF;
        lo[r] = flipx ? bitreverse(l) : l;
        hi[r] = flipx ? bitreverse(h) : h;
    }
}

void drawatktile(int grid, AttackTileCell cell, int x, int y) {
    // The string's length sets how much readromstring fetches, so it must be 16 beforehand.
    std::string raw(16, '\0');
    readromstring(atktileoffset(cell & 0x3F), raw);
    std::array<int, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(raw[i]);
    int lo[8], hi[8];
    atktilerows(bytes, cell, lo, hi);
    drawqtile(grid, lo, hi, x, y, g.spritecolours);
}

namespace {
constexpr int lasttile = 63;

void drawpickatktile(int top) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 24, 239, 247, g.panelcolour);
    fillbox(c, 64, 40, 151, 55, g.buttoncolour);
    drawtext(c, "  Cancel   ", 68, 44, g.buttontextcolour);
    fillbox(c, 64, 80, 95, 223, g.indexcolour);
    fillbox(c, 96, 80, 151, 223, g.listcolour);
    for (int i = 0; i < 6; ++i) {
        int t = top + i, y = 88 + 24 * i;
        if (t < 0 || t > lasttile) continue;
        drawtext(c, hexdigits(t, 2), 72, y, g.indextextcolour);
        drawromtile(c, atktileoffset(t), 104, y, g.spritecolours);
        // A block needs t + 3 to exist, so 60 is the last tile shown with one.
        if (t + 3 <= lasttile) drawromblock(c, atktileoffset(t), 128, y - 4, g.spritecolours);
        // k << 6 gives the flags 0x00, 0x40, 0x80 and 0xC0: plain, mirrored left to right, top to
        // bottom, and both.
        for (int k = 0; k < 4; ++k) drawatktile(c, t | (k << 6), 168 + 16 * k, y);
    }
    if (top > 0) {
        drawscrollbar(c, 64, 72, 151, 79, g.upglyph, 104);
    }
    if (top + 6 <= lasttile) {
        drawscrollbar(c, 64, 224, 151, 231, g.downglyph, 104);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}
}  // namespace

int pickatktile(int& tile, int& count) {
    // A start outside 0..63 is clamped. Starting near the end is allowed: top 63 shows a single
    // row with blanks below it.
    int top = tile < 0 ? 0 : tile > lasttile ? lasttile : tile;
    int row = 0, col = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawpickatktile(top);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 88 + 24 * col, 88 + 24 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        bool choose = false;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(64, 40, 151, 55)) return 1;
            if (x < 64 || x > 151) continue;
            if (y >= 72 && y <= 79 && top > 0) {
                --top;
                redraw = true;
            } else if (y >= 224 && y <= 231 && top + 6 <= lasttile) {
                // Scrolling stops at top 58, where the window shows 58..63.
                ++top;
                redraw = true;
            } else if (y >= 80 && y <= 222) {
                // Rows are 24 high, so y 130 gives 50 / 24 = 2, and the limit of 222 keeps the
                // result within 0..5. Unlike a key move, the click also chooses at once.
                row = (y - 80) / 24;
                col = x >= 120 ? 1 : 0;
                choose = true;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0)
                    --row;
                else if (top > 0) {
                    --top;
                    redraw = true;
                }
                break;
            case VK_DOWN:
                if (row < 5)
                    ++row;
                else if (top + 6 <= lasttile) {
                    ++top;
                    redraw = true;
                }
                break;
            case VK_LEFT: col = 0; break;
            case VK_RIGHT: col = 1; break;
            case 'Z':
            case VK_RETURN: choose = true; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (!choose) continue;
        int t = top + row;
        // The hand can stand on a blank row when top is above 58; choosing there does nothing.
        if (t > lasttile) continue;
        if (col == 0) {
            tile = t;
            count = 1;
            return 0;
        }
        // A block that would run past tile 63, such as one from 61, is ignored and the chooser
        // stays open.
        if (t + 3 <= lasttile) {
            tile = t;
            count = 4;
            return 0;
        }
    }
}

}  // namespace qv
