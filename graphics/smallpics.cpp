#include "graphics/smallpics.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "graphics/tiles.h"

namespace qv {

namespace {
// A 16x16 frame on its sprite background.
void drawframecell(int grid, int pic, int frame, int x, int y, int walk) {
    fillbox(grid, x, y, x + 15, y + 15, g.spritebgcolour);
    drawspic(grid, pic, frame, x, y, walk);
}
}  // namespace

void drawspic(int grid, int pic, int frame, int x, int y, int walk) {
    std::vector<int> tiles(64);
    spanglebytes(pic, frame, tiles, 0, walk);
    for (int q = 0; q < 4; ++q) {
        int lo[8], hi[8];
        for (int r = 0; r < 8; ++r) {
            lo[r] = tiles[size_t(16 * q + 2 * r)];
            hi[r] = tiles[size_t(16 * q + 2 * r + 1)];
        }
        drawqtile(grid, lo, hi, x + 8 * (q & 1), y + 8 * (q >> 1), g.spritecolours);
    }
}

// ---------------------------------------------------------------- pickspic

namespace {
// The two layouts of the small-picture chooser.
struct SpicLayout {
    int number;   // 1: one id a row, 2: two ids a row
    int rows;     // rows a page
    int perpage;  // ids a page
    int step;     // ids a scroll step
    int columns;
};
const SpicLayout layout1{1, 5, 5, 1, 1};
const SpicLayout layout2{2, 4, 8, 2, 2};

struct SpicState {
    const SpicLayout* layout;
    int highest;
    int top = 0, row = 0, column = 0;

    int highlighted() const { return top + layout->columns * row + column; }
    void place(int id) {
        int page = layout->number == 1 ? 4 : 8;
        top = id - id % page;
        row = (id % page) / layout->columns;
        column = layout->number == 1 ? 0 : id % 2;
    }
    void scrollup() { top = top - layout->step < 0 ? 0 : top - layout->step; }
    void scrolldown() {
        if (top + layout->perpage + layout->step <= highest + 1) top += layout->step;
    }
};

void drawpickspic(const SpicState& s) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 16, 239, 255, g.panelcolour);
    fillbox(c, 96, 32, 191, 47, g.buttoncolour);
    drawtext(c, "   Cancel", 96, 36, g.buttontextcolour);
    if (s.top > 0) {
        drawscrollbar(c, 96, 56, 191, 63, g.upglyph, 140);
    }
    if (s.top + s.layout->perpage <= s.highest) {
        drawscrollbar(c, 96, 232, 191, 239, g.downglyph, 140);
    }
    for (int r = 0; r < s.layout->rows; ++r)
        for (int col = 0; col < s.layout->columns; ++col) {
            int id = s.top + s.layout->columns * r + col;
            if (id > s.highest) continue;
            if (s.layout->number == 1) {
                drawtext(c, hexdigits(id, 2), 84, 72 + 32 * r, g.paneltextcolour);
                for (int f = 0; f < 4; ++f) drawframecell(c, id, f, 116 + 24 * f, 72 + 32 * r, 0);
            } else {
                drawtext(c, hexdigits(id, 2), 64 + 96 * col, 72 + 40 * r, g.paneltextcolour);
                for (int f = 0; f < 4; ++f)
                    drawframecell(c, id, f, 96 + 96 * col + 16 * (f & 1), 72 + 40 * r + 16 * (f >> 1), 0);
            }
        }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel  tab:layout", 0);
}

// The id of the picture under a click, or -1.
int clickedspic(const SpicState& s, int x, int y) {
    if (s.layout->number == 1) {
        if (x < 116 || x > 204 || y < 72) return -1;
        int r = (y - 72) / 32;
        if (r > 4 || (y - 72) % 32 > 15) return -1;
        return s.top + r;
    }
    if (x < 96 || y < 72) return -1;
    int col = (x - 96) / 96, r = (y - 72) / 40;
    if (col > 1 || r > 3 || (x - 96) % 96 > 31 || (y - 72) % 40 > 31) return -1;
    return s.top + 2 * r + col;
}
}  // namespace

int pickspic(int& pic, int range) {
    SpicState s{range == 0 ? &layout1 : &layout2, range == 0 ? 15 : 31};
    // A starting id outside the range opens on the nearest one.
    s.place(pic < 0 ? 0 : pic > s.highest ? s.highest : pic);
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpickspic(s);
            redraw = false;
        }
        canvastodisplay();
        if (s.layout->number == 1)
            drawhand(g.displaygrid, 100, 72 + 32 * s.row);
        else
            drawhand(g.displaygrid, 80 + 96 * s.column, 72 + 40 * s.row);
        presentscreen();
        waitinput();

        int chosen = -1;
        int top = s.top;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(96, 32, 191, 47)) return 1;
            if (clickin(96, 56, 191, 63))
                s.scrollup();
            else if (clickin(96, 232, 191, 239))
                s.scrolldown();
            else
                chosen = clickedspic(s, g.clickx, g.clicky);
        } else {
            switch (keycode()) {
            case VK_UP:
                if (s.row == 0)
                    s.scrollup();
                else
                    --s.row;
                break;
            case VK_DOWN:
                if (s.row == s.layout->rows - 1)
                    s.scrolldown();
                else
                    ++s.row;
                break;
            case VK_LEFT: s.column = 0; break;
            case VK_RIGHT:
                if (s.layout->number == 2) s.column = 1;
                break;
            case 'Z':
            case VK_RETURN: chosen = s.highlighted(); break;
            case VK_ESCAPE: return 1;
            case VK_TAB: {
                // The highlighted place keeps its id, also an empty one past
                // the highest: the other layout opens on that id's page.
                int id = s.highlighted();
                s.layout = s.layout->number == 1 ? &layout2 : &layout1;
                s.place(id);
                redraw = true;
                break;
            }
            default: break;
            }
        }
        if (s.top != top) redraw = true;
        if (chosen >= 0 && chosen <= s.highest) {
            pic = chosen;
            return 0;
        }
    }
}

// ---------------------------------------------------------------- picksmallframe

namespace {
int walkentry(int row, int column) { return 2 * row + 8 * ((column >> 1) & 1) + (column & 1); }

void drawpicksmallframe(int pic, bool shown) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 52, 271, 219, g.panelcolour);
    fillbox(c, 32, 68, 111, 83, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 72, g.buttontextcolour);
    fillbox(c, 128, 68, 207, 83, shown ? g.disabledcolour : g.buttoncolour);
    drawtext(c, "Show more ", 132, 72, shown ? g.disabledtextcolour : g.buttontextcolour);
    if (!shown) {
        for (int r = 0; r < 4; ++r) drawframecell(c, pic, r, 32, 116 + 24 * r, 0);
    } else {
        drawtext(c, "Walk", 32, 100, g.paneltextcolour);
        drawtext(c, "Ride", 80, 100, g.paneltextcolour);
        drawtext(c, "Subtiles", 128, 100, g.paneltextcolour);
        drawtext(c, "Block", 220, 100, g.paneltextcolour);
        int base = g.spicpos + 256 * pic;
        for (int r = 0; r < 4; ++r) {
            int y = 116 + 24 * r;
            for (int col = 0; col < 4; ++col) drawframecell(c, pic, walkentry(r, col), 32 + 24 * col, y, 1);
            for (int col = 4; col < 8; ++col) {
                int x = 32 + 24 * col;
                fillbox(c, x, y, x + 7, y + 7, g.spritebgcolour);
                drawromtile(c, base + 16 * (4 * (col - 4) + r), x, y, g.spritecolours);
            }
        }
        int x = 32 + 24 * 8, y = 116;
        fillbox(c, x, y, x + 31, y + 31, g.spritebgcolour);
        for (int f = 0; f < 4; ++f)
            drawromblock(c, base + 64 * f, x + 16 * (f & 1), y + 16 * (f >> 1), g.spritecolours);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, shown ? " esc:exit" : " esc:exit  tab:more", 0);
}
}  // namespace

int picksmallframe(int& code, int pic, int mode, int& walkflag) {
    bool shown = mode == 1;
    int row = 0, column = shown ? 4 : 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpicksmallframe(pic, shown);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 16 + 24 * column, 116 + 24 * row);
        presentscreen();
        waitinput();

        int cr = -1, cc = -1;  // the cell chosen
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 68, 111, 83)) return 1;
            if (clickin(128, 68, 207, 83)) {
                shown = !shown;
                redraw = true;
            } else if (y >= 116 && x >= 28 && (y - 112) / 24 <= 3 && (x - 28) / 24 <= 8) {
                cr = (y - 112) / 24;
                cc = (x - 28) / 24;
            } else if (clickin(224, 116, 255, 147)) {
                cr = 0;
                cc = 8;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 1;
            case VK_TAB:
                shown = !shown;
                redraw = true;
                break;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 3) ++row;
                break;
            case VK_LEFT:
                if (column > 0) --column;
                break;
            case VK_RIGHT:
                if (column < 8) {
                    if (!shown) redraw = true;
                    shown = true;
                    ++column;
                }
                break;
            case 'Z':
            case VK_RETURN:
                cr = row;
                cc = column;
                break;
            default: break;
            }
            if (column == 8) row = 0;
        }
        if (cr < 0) continue;
        if (!shown) {
            if (cc != 0) continue;
            code = cr;
            walkflag = 0;
            return 0;
        }
        code = cc < 4 ? walkentry(cr, cc) : cc < 8 ? 16 + 4 * (cc - 4) + cr : 32;
        walkflag = 1;
        return 0;
    }
}

}  // namespace qv
