#include "textedit/namegrid.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"
#include "textedit/pickchar.h"

namespace qv {

namespace {

constexpr int gridrows = 6, gridcolumns = 28, gridbytes = gridrows * gridcolumns;
constexpr int visible = 9;   // grid columns shown at a time

// The grid byte under visible column col of row row, with the view scrolled by s.
int cellindex(int row, int col, int s) { return gridcolumns * row + s + col; }

void drawnamegrid(const std::string& grid, int s) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 60, 239, 211, g.panelcolour);
    fillbox(c, 104, 76, 183, 91, g.buttoncolour);
    drawtext(c, "   Exit   ", 104, 80, g.buttontextcolour);
    fillbox(c, 72, 100, 215, 195, g.gridcolour);
    if (s > 0) {
        fillbox(c, 64, 100, 71, 195, g.scrollcolour);
        drawglyph(c, g.leftglyph, 64, 144, g.scrollarrowcolour);
    }
    if (s + visible < gridcolumns) {
        fillbox(c, 216, 100, 223, 195, g.scrollcolour);
        drawglyph(c, g.rightglyph, 216, 144, g.scrollarrowcolour);
    }
    drawline(c, 71, 100, 71, 195, g.gridlinecolour);
    for (int i = 0; i < visible; ++i) drawline(c, 87 + 16 * i, 100, 87 + 16 * i, 195, g.gridlinecolour);
    for (int j = 0; j < gridrows; ++j) drawline(c, 72, 100 + 16 * j, 215, 100 + 16 * j, g.gridlinecolour);
    drawline(c, 72, 196, 215, 196, g.gridlinecolour);
    // Each character in the lower half of its cell, so a mark drawn above it
    // stays inside the cell.
    for (int j = 0; j < gridrows; ++j)
        for (int i = 0; i < visible; ++i)
            drawgamechar(c, static_cast<unsigned char>(grid[size_t(cellindex(j, i, s))]), 72 + 16 * i, 108 + 16 * j, 1, 0);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// Replaces one grid byte by the code chosen in the picker, in the image at
// once and in the screen's copy. A byte that lies outside the image is not
// offered: the pick could not be written.
void editcell(std::string& grid, int index) {
    const long at = long(g.ngridpos) + index;
    if (!rominside(at, 1)) {
        showok("This cell lies", "past the image", 88, 88, 2);
        return;
    }
    int code = static_cast<unsigned char>(grid[size_t(index)]);
    if (pickchar(code, 0) != 0) return;
    writerombyte(int(at), code);
    grid[size_t(index)] = char(code & 0xFF);
}

}  // namespace

int editnamegrid() {
    predrawfont();   // the grid is drawn from the glyph cache
    std::string grid(gridbytes, '\0');
    readromstring(g.ngridpos, grid);
    int s = 0, row = 0, col = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawnamegrid(grid, s);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 56 + 16 * col, 108 + 16 * row);
        presentscreen();
        waitinput();

        if (g.quitflag) return 0;
        int edit = -1;         // the grid byte to edit
        int scroll = 0;        // -1 left, 1 right
        if (g.clickgrid) {
            if (clickin(104, 76, 183, 91)) return 0;
            if (clickin(64, 100, 71, 195)) scroll = -1;
            else if (clickin(216, 100, 223, 195)) scroll = 1;
            else if (clickin(72, 100, 215, 195)) edit = cellindex((g.clicky - 100) / 16, (g.clickx - 72) / 16, s);
            else continue;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_UP:
                if (row > 0) --row;
                continue;
            case VK_DOWN:
                if (row < gridrows - 1) ++row;
                continue;
            case VK_LEFT:
                if (col > 0) {
                    --col;
                    continue;
                }
                scroll = -1;
                break;
            case VK_RIGHT:
                if (col < visible - 1) {
                    ++col;
                    continue;
                }
                scroll = 1;
                break;
            case 'Z':
            case VK_RETURN: edit = cellindex(row, col, s); break;
            default: continue;
            }
        }
        // The hand keeps its visible column while the view scrolls.
        if (scroll < 0 && s > 0) --s;
        if (scroll > 0 && s + visible < gridcolumns) ++s;
        if (edit >= 0) editcell(grid, edit);
        redraw = true;
    }
}

}  // namespace qv
