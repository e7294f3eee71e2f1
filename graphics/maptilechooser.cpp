/*
 * Shows the map tiles as a scrolling list and lets the user take one tile or a longer run starting
 * at a multiple of 4. The state is the tile at the top of the page plus the row and column of the
 * hand. The page is repainted on the canvas when the top changes, while the hand goes on the
 * display grid at each pass. Keys and clicks both end in a chosen cell, which one shared check at
 * the end of the loop turns into a tile and a count.
 */
#include "graphics/maptilechooser.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "graphics/tiles.h"

namespace qv {

namespace {
constexpr int pagerows = 10;
// Indexed by the column of the hand; column 0 is the single tile.
const int runlength[4] = {1, 4, 8, 16};

// Limits and texts of one mode. highestcolumn must stay within the four entries of runlength.
struct MapTileMode {
    int highest;        // highest tile (mode 0) or tile byte (mode 1)
    int highestcolumn;  // 3: runs up to 16, 1: runs up to 4
    const char* leave;
    const char* help;
};
const MapTileMode modes[2] = {{511, 3, "   Exit   ", " esc:exit"}, {255, 1, "  Cancel  ", " esc:cancel"}};

int rowy(int r) { return 72 + 16 * r; }

// Whether the run of column c starting at t lies wholly among the tiles.
bool runfits(const MapTileMode& m, int t, int c) { return t >= 0 && t + runlength[c] - 1 <= m.highest; }

void drawpickmaptile(const MapTileMode& m, int mode, int top, const std::vector<int>& groups) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 16, 16, 271, 255, g.panelcolour);
    fillbox(grid, 32, 32, 111, 47, g.buttoncolour);
    drawtext(grid, m.leave, 32, 36, g.buttontextcolour);
    fillbox(grid, 32, 64, 80, 231, g.listcolour);
    if (top > 0) {
        drawscrollbar(grid, 32, 56, 80, 63, g.upglyph, 52);
    }
    if (top + pagerows <= m.highest) {
        drawscrollbar(grid, 32, 232, 80, 239, g.downglyph, 52);
    }
    // The tile number goes through groups before it becomes an offset, so in mode 1 neighbouring
    // rows of the list can come from distant places at a group border.
    auto offset = [&](int t) { return g.maptilepos + 16 * maptilenumber(t, mode, groups); };
    for (int i = 0; i < pagerows; ++i) {
        int t = top + i, y = rowy(i);
        if (t > m.highest) break;
        int n = maptilenumber(t, mode, groups);
        drawtext(grid, hexdigits(n >> 6, 1) + "/" + hexdigits(n & 0x3F, 2), 40, y, g.listtextcolour);
        drawromtile(grid, offset(t), 88, y, g.gamecolours);
        // Runs are drawn just beside multiples of 4: with top at 5, the first blocks appear in the
        // fourth row, at tile 8. A run of 4 placed this way stays inside one group of 64, so
        // reading on from its first tile is right in mode 1 as well.
        if (t % 4 != 0) continue;
        if (runfits(m, t, 1)) drawromblock(grid, offset(t), 128, y, g.gamecolours);
        if (m.highestcolumn < 3) continue;
        if (runfits(m, t, 2)) {
            drawromblock(grid, offset(t), 168, y, g.gamecolours);
            // 0x40 bytes are the four tiles of a block, so this is the second half of the run of
            // 8, placed below the first.
            drawromblock(grid, offset(t) + 0x40, 168, y + 16, g.gamecolours);
        }
        if (runfits(m, t, 3))
            for (int k = 0; k < 4; ++k)
                drawromblock(grid, offset(t) + 0x40 * k, 208 + 16 * (k & 1), y + 16 * (k >> 1), g.gamecolours);
    }
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, m.help, 0);
}
}  // namespace

// With groups[2] = 5, tile byte 0x85 has group 2 and remainder 5 and gives 5 x 64 + 5 = 325.
int maptilenumber(int b, int mode, const std::vector<int>& groups) {
    if (mode != 1) return b;
    size_t group = size_t(b >> 6);
    return group < groups.size() ? groups[group] * 64 + (b & 0x3F) : b;
}

int pickmaptile(int& tile, int& count, int mode, const std::vector<int>& groups) {
    const MapTileMode& m = modes[mode == 1 ? 1 : 0];
    // The list opens at the caller's tile, or at 0 when that tile is out of range.
    int top = tile < 0 || tile > m.highest ? 0 : tile;
    int row = 0, column = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpickmaptile(m, mode == 1 ? 1 : 0, top, groups);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 72 + 40 * column, rowy(row));
        presentscreen();
        waitinput();

        // In the block columns the hand and the list move by a whole run of 4, which keeps the
        // hand on rows where blocks start.
        int step = column == 0 ? 1 : 4;
        int oldtop = top;
        auto scrollup = [&] { top = top - step < 0 ? 0 : top - step; };
        // The top may go as far as the last tile, leaving a page with a single row.
        auto scrolldown = [&] { top = top + step > m.highest ? m.highest : top + step; };
        int cr = -1, cc = -1;  // the cell chosen
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 32, 111, 47)) return 1;
            if (x >= 32 && x <= 80) {
                if (y >= 56 && y <= 63)
                    scrollup();
                else if (y >= 232 && y <= 239)
                    scrolldown();
                else if (y >= 68 && (y - 68) / 16 < pagerows) {
                    cr = (y - 68) / 16;
                    cc = 0;
                }
            } else if (x >= 88 && y >= 64 && y <= 231) {
                // The columns start at x = 88, 128, 168 and 208, and (x - 80) / 40 maps them to 0
                // to 3. The y test below is needed because y from 64 to 67 would also divide to
                // row 0.
                int r = (y - 68) / 16, c = (x - 80) / 40;
                if (y >= 68 && r < pagerows && c <= m.highestcolumn) {
                    cr = r;
                    cc = c;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                // A step that would leave the page scrolls the list and keeps the hand in its row.
                if (row - step < 0)
                    scrollup();
                else
                    row -= step;
                break;
            case VK_DOWN:
                if (row + step > pagerows - 1)
                    scrolldown();
                else
                    row += step;
                break;
            case VK_LEFT:
                if (column > 0) --column;
                break;
            case VK_RIGHT:
                if (column < m.highestcolumn) {
                    // The block columns start at a multiple of 4.
                    int t = (top + row) & ~3;
                    row = t - top;
                    if (row < 0) {
                        top = t;
                        row = 0;
                    }
                    ++column;
                }
                break;
            case 'Z':
            case VK_RETURN:
                cr = row;
                cc = column;
                break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (top != oldtop) redraw = true;
        if (cr < 0) continue;
        int t = top + cr;
        // A click may land on a lower row of a block: tile 9 in a block column means the run
        // starting at 8.
        if (cc > 0) t &= ~3;
        // A run reaching past the last tile would be bytes of something else.
        if (t > m.highest || !runfits(m, t, cc)) continue;
        tile = t;
        count = runlength[cc];
        return 0;
    }
}

}  // namespace qv
