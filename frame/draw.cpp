/*
 * Provides the drawing primitives, which take palette indices and convert them through
 * palettecolour() just before they reach the platform. Pixels, glyphs, boxes and lines in
 * transparentcolour are skipped, while clearcanvas() makes no such test. Screens paint the canvas,
 * canvastodisplay() copies it over the whole display, and presentscreen() scales the display into
 * the window grid and presents it. Anything drawn on the display itself must therefore come
 * between those two calls.
 */
#include "frame/draw.h"

namespace qv {

// The index is a three-digit number in base 6, each digit worth 51 in its component: 100 splits
// into 2, 4, 4 and gives rgb(102, 204, 204).
platform::Colour palettecolour(int i) {
    if (i < 0 || i > 215) return 0;
    return platform::rgb(51 * (i / 36), 51 * ((i % 36) / 6), 51 * (i % 6));
}

void presentscreen() {
    platform::copyScaled(g.windowgrid, g.displaygrid);
    platform::presentWindow(g.mainwindow);
}

void plotpixel(int grid, int x, int y, int colour) {
    if (colour == g.transparentcolour) return;
    platform::drawPoint(grid, x, y, palettecolour(colour));
}

void drawglyph(int grid, int glyph, int x, int y, int colour) {
    if (colour == g.transparentcolour) return;
    platform::GridData* d = platform::gridData(grid);
    if (!d) return;
    platform::Colour c = palettecolour(colour);
    // A glyph is 8 bytes, one per row with the top bit leftmost, so glyph 2 starts at byte 16. The
    // mask keeps the number within 0 to 255.
    const uint8_t* rows = &g.uifont[size_t(glyph & 0xFF) * 8];
    for (int r = 0; r < 8; ++r) {
        int py = y + r;
        if (py < 0 || py >= d->height || !rows[r]) continue;
        for (int col = 0; col < 8; ++col) {
            int px = x + col;
            // This writes straight into the grid's memory, so the bounds tests on px and py are
            // what keep it inside. At x = -3 the first three columns are dropped.
            if ((rows[r] >> (7 - col)) & 1 && px >= 0 && px < d->width) d->pixels[size_t(py) * d->width + px] = c;
        }
    }
}

void drawtext(int grid, const std::string& text, int x, int y, int colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A plain char may be signed, and a byte such as 0xE9 would then be negative and pass the
        // test below as a glyph of its own.
        unsigned char b = static_cast<unsigned char>(text[i]);
        drawglyph(grid, b < 0x80 ? b : g.checkerglyph, x + 8 * int(i), y, colour);
    }
}

void drawqtile(int grid, const int* lo, const int* hi, int x, int y, ColourMap& qcols) {
    if (qcols.size() < 4) {
        platform::consoleLine("warning: drawqtile called with bad qcols[]");
        // A shade can reach 3, so a short map is padded to four entries. It is the caller's own
        // map, which stays padded.
        qcols.resize(4, 0);
    }
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int shade = ((lo[r] >> (7 - c)) & 1) + 2 * ((hi[r] >> (7 - c)) & 1);
            plotpixel(grid, x + c, y + r, qcols[size_t(shade)]);
        }
}

void drawhand(int grid, int x, int y) {
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 2; ++tx) {
            // Tiles run left to right, then down, at 16 bytes each, low rows before high rows:
            // tile 3 has its low rows from byte 48 and its high rows from 56.
            int t = 2 * ty + tx;
            int lo[8], hi[8];
            for (int r = 0; r < 8; ++r) {
                lo[r] = g.handtile[size_t(16 * t + r)];
                hi[r] = g.handtile[size_t(16 * t + 8 + r)];
            }
            drawqtile(grid, lo, hi, x + 8 * tx, y + 8 * ty, g.handcolours);
        }
}

void fillbox(int grid, int x1, int y1, int x2, int y2, int colour) {
    if (colour == g.transparentcolour) return;
    platform::fillBox(grid, x1, y1, x2, y2, palettecolour(colour));
}

void drawline(int grid, int x1, int y1, int x2, int y2, int colour) {
    if (colour == g.transparentcolour) return;
    platform::drawLine(grid, x1, y1, x2, y2, palettecolour(colour));
}

void clearcanvas() { platform::clearGrid(g.canvasgrid, palettecolour(g.backgroundcolour)); }

void canvastodisplay() { platform::copyGrid(g.displaygrid, g.canvasgrid); }

void drawhelpline(int grid, const std::string& text, int line) {
    int y = g.logicalheight - 8 - 8 * line;
    fillbox(grid, 0, y, g.logicalwidth - 1, y + 7, g.helplinecolour);
    drawtext(grid, text, 0, y, g.helplinetextcolour);
}

void drawtoggle(int grid, int x, int y, bool on) {
    fillbox(grid, x, y, x + 7, y + 7, g.togglecolour);
    drawglyph(grid, on ? g.onglyph : g.offglyph, x, y, g.togglemarkcolour);
}

void drawscrollbar(int grid, int x1, int y1, int x2, int y2, int glyph, int glyphx) {
    fillbox(grid, x1, y1, x2, y2, g.scrollcolour);
    drawglyph(grid, glyph, glyphx, y1, g.scrollarrowcolour);
}

void drawstepbox(int grid, int x, int y, bool enabled, int glyph) {
    fillbox(grid, x, y, x + 7, y + 7, enabled ? g.buttoncolour : g.disabledcolour);
    drawglyph(grid, glyph, x, y, enabled ? g.buttontextcolour : g.disabledtextcolour);
}

// A number outside gamecolours, negative ones included, gives 0 instead of reading past the table.
int gameshade(int n) { return n >= 0 && size_t(n) < g.gamecolours.size() ? g.gamecolours[size_t(n)] : 0; }

}  // namespace qv
