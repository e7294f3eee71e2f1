/*
 * Finds, counts, draws and lets the user choose the large pictures, which come in size classes
 * described by one table in the image. A picture's id holds its class above the low four bits and
 * its index in them. Counting and drawing both look up the class through getlpicspec on each call,
 * so a change to the table shows at the next lookup. picklpic keeps its own array of counts,
 * however, and has to refresh it after the spec editor has run.
 */
#include "graphics/largepics.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/lpicspecs.h"
#include "platform/platform.h"

namespace qv {

// Field layout for class 2: columns at byte 4, rows at 5, the address pair at 14 and 15, top at 31
// and tilesper at 36. The address pair is handed to bankaddr with its second byte first.
void getlpicspec(int cls, int& rows, int& cols, int& addr, int& tilesper, int& top) {
    std::vector<int> table(56);
    readrombytes(g.lspecpos, table);
    // Classes outside 0..4 are not refused; their fields read as 0 past the table.
    auto at = [&](int i) { return i >= 0 && i < 56 ? table[size_t(i)] : 0; };
    cols = at(2 * cls);
    rows = at(2 * cls + 1);
    addr = bankaddr(g.lpicpos, at(11 + 2 * cls), at(10 + 2 * cls));
    top = at(29 + cls);
    tilesper = at(34 + cls);
}

// size is in tiles of 16 bytes, and a partial picture at the end is not counted: 4096 bytes at 49
// tiles each give 4096 / 784 = 5. A zero size or an end at or before the start gives 0.
int lpiccountof(int start, int end, int size) {
    if (size <= 0 || end <= start) return 0;
    return (end - start) / (16 * size);
}

int lpiccount(int cls) {
    int rows, cols, addr, tilesper, top;
    getlpicspec(cls, rows, cols, addr, tilesper, top);
    // A class ends where the next one starts, and the last ends at g.cnamepos. This relies on the
    // classes being stored in ascending order.
    int end = g.cnamepos;
    if (cls < 4) {
        int r, c, t, p;
        // end receives the next class's address here; the other outputs are discarded.
        getlpicspec(cls + 1, r, c, end, t, p);
    }
    return lpiccountof(addr, end, tilesper);
}

void drawlpic(int grid, int lpicid, int x, int y) {
    int cls = lpicid >> 4, index = lpicid & 15;
    int rows, cols, addr, tilesper, top;
    getlpicspec(cls, rows, cols, addr, tilesper, top);
    if (cols == 0) {
        platform::consoleLine("warning: divide by zero imminent");
        platform::consoleLine("probably because sizeid is: " + std::to_string(cls));
        return;
    }
    int tiles = cols * rows;
    std::vector<int> bytes(size_t(16 * tiles));
    // Pictures are spaced by tilesper, while cols x rows tiles are read and drawn, so the two
    // sizes may differ without shifting the later pictures.
    readrombytes(addr + 16 * tilesper * index, bytes);
    // x is the horizontal centre and top moves the picture down by whole tiles. The halving drops
    // a remainder: 7 columns start 24 pixels left of x and end 32 right of it.
    int left = x - 8 * (cols / 2), upper = y + 8 * top;
    for (int t = 0; t < tiles; ++t) {
        int lo[8], hi[8];
        for (int r = 0; r < 8; ++r) {
            lo[r] = bytes[size_t(16 * t + 2 * r)];
            hi[r] = bytes[size_t(16 * t + 2 * r + 1)];
        }
        drawqtile(grid, lo, hi, left + 8 * (t % cols), upper + 8 * (t / cols), g.gamecolours);
    }
}

namespace {
// Draws a 3 x 3 window of pictures, classes across and indices down, with the current one in the
// middle cell.
void drawpicklpic(int cls, int index, int mode, const int counts[5]) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 4, 271, 267, g.panelcolour);
    fillbox(c, 32, 12, 127, 27, g.buttoncolour);
    drawtext(c, mode == 1 ? "    Exit    " : "   Cancel   ", 32, 16, g.buttontextcolour);
    if (mode == 1) {
        fillbox(c, 160, 12, 255, 27, g.buttoncolour);
        drawtext(c, " Edit specs", 160, 16, g.buttontextcolour);
    }
    if (cls > 0) {
        drawscrollbar(c, 24, 36, 31, 43, g.leftglyph, 24);
    }
    if (cls < 4) {
        drawscrollbar(c, 256, 36, 263, 43, g.rightglyph, 256);
    }
    if (index > 0) {
        drawscrollbar(c, 32, 48, 255, 55, g.upglyph, 140);
    }
    if (index < 15) {
        drawscrollbar(c, 32, 252, 255, 259, g.downglyph, 140);
    }
    for (int k = 0; k < 3; ++k) {
        int cl = cls + k - 1;
        if (cl >= 0 && cl <= 4) drawtext(c, "Size " + std::to_string(cl), 40 + 80 * k, 36, g.paneltextcolour);
    }
    for (int j = 0; j < 3; ++j) {
        int ix = index + j - 1;
        if (ix >= 0 && ix <= 15) drawtext(c, hexdigits(ix, 1), 24, 57 + 65 * j, g.paneltextcolour);
    }
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) {
            int cl = cls + k - 1, ix = index + j - 1;
            // This test guards the counts lookup below, since neighbours of class 0 or 4 fall
            // outside the array.
            if (cl < 0 || cl > 4 || ix < 0 || ix > 15) continue;
            bool inside = ix < counts[cl];
            if (!inside && g.hidelpics) continue;
            int x = 32 + 80 * k, y = 57 + 65 * j;
            fillbox(c, x, y, x + 63, y + 63, inside ? g.spritebgcolour : g.extraslotcolour);
            // drawlpic takes a centre, hence half the 64-pixel cell is added to x.
            drawlpic(c, (cl << 4) | ix, x + 32, y);
        }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, mode == 1 ? " esc:exit  tab:specs" : " esc:cancel", 0);
}
}  // namespace

// Returns 0 with lpicid set, or 1 with it unchanged. Mode 1 adds the way into the spec editor.
int picklpic(int& lpicid, int mode) {
    int cls = lpicid >> 4, index = lpicid & 15;
    int counts[5];
    auto count = [&] {
        for (int k = 0; k < 5; ++k) counts[k] = lpiccount(k);
    };
    count();
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpicklpic(cls, index, mode, counts);
            redraw = false;
        }
        canvastodisplay();
        // The hand never moves: it points at the middle cell, which starts at (112, 122), and the
        // pictures shift beneath it.
        drawhand(g.displaygrid, 96, 122);
        presentscreen();
        waitinput();

        int cl = cls, ix = index;
        bool specs = false, chosen = false;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 12 && y <= 27 && x >= 32) {
                // Buttons are 96 wide and 128 apart: x 170 gives button 1 with remainder 10, a
                // hit.
                int b = (x - 32) / 128;
                if ((x - 32) % 128 <= 95) {
                    if (b == 0) return 1;
                    if (b == 1 && mode == 1) specs = true;
                }
            } else if (y >= 36 && y <= 43 && x >= 24 && x <= 31) {
                --cl;
            } else if (y >= 36 && y <= 43 && x >= 256 && x <= 263) {
                ++cl;
            } else if (x >= 32 && x <= 255 && y >= 48 && y <= 55) {
                --ix;
            } else if (x >= 32 && x <= 255 && y >= 252 && y <= 259) {
                ++ix;
            } else if (x >= 32 && y >= 57) {
                // Turns a click into a cell relative to the centre. At (200, 130), k is 2 and j is
                // 1, so the next class with the same index is chosen.
                int k = (x - 32) / 80, j = (y - 57) / 65;
                int ccl = cls + k - 1, cix = index + j - 1;
                if (k <= 2 && j <= 2 && ccl >= 0 && ccl <= 4 && cix >= 0 && cix <= 15) {
                    cl = ccl;
                    ix = cix;
                    chosen = true;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP: --ix; break;
            case VK_DOWN: ++ix; break;
            case VK_LEFT: --cl; break;
            case VK_RIGHT: ++cl; break;
            case 'Z':
            case VK_RETURN: chosen = true; break;
            case VK_TAB: specs = mode == 1; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (chosen) {
            // The index must stay within 0..15, or it would spill into the class bits. The counts
            // do not limit the choice, so a slot beyond them can be returned.
            lpicid = (cl << 4) | ix;
            return 0;
        }
        if (specs) {
            editlpicspecs();
            // Edited specs can change addresses and sizes, so the counts are taken again before
            // the redraw.
            count();
            redraw = true;
            continue;
        }
        // Moves stay within the classes 0..4 and the indices 0..15; from a class
        // above 4 (an id the chooser was opened on) Left still steps down.
        if (cl != cls && cl >= 0 && (cl <= 4 || cl < cls)) {
            cls = cl;
            redraw = true;
        }
        if (ix != index && ix >= 0 && ix <= 15) {
            index = ix;
            redraw = true;
        }
    }
}

}  // namespace qv
