/*
 * Draws game text that a caller has already laid out into cells, adding bars, overflow marks and
 * corner marks. The field turns a cell's column and row into pixels, and each cell then goes
 * through the same single-cell drawing.
 */
#include "textedit/typingcells.h"

#include "frame/draw.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

void drawgamecell(int grid, CellShow show, int code, int x, int y, int textkind) {
    switch (show) {
    case CellShow::Label:
        drawgamechar(grid, code, x, y, 1, textkind);
        break;
    case CellShow::Oval:
        drawglyph(grid, g.ovalglyph, x, y, g.fieldtextcolour);
        break;
    case CellShow::Block:
        // The top and left pixel lines stay free, so blocks side by side remain countable.
        fillbox(grid, x + 1, y + 1, x + 7, y + 7, gameshade(2));
        break;
    case CellShow::Tile:
        copymode(grid, code, x, y, 1);
        break;
    }
}

void drawcells(int grid, const CellField& field, const std::vector<LayoutCell>& cells, int textkind) {
    for (const LayoutCell& c : cells) {
        int x = field.x(c.col), y = field.y(c.row);
        drawgamecell(grid, c.show, c.code, x, y, textkind);
        // The bar takes the 7 pixels above the cell, which the default row step of 16 leaves free
        // between rows of 8-pixel cells.
        if (c.bar) fillbox(grid, x + 1, y - 7, x + 7, y - 1, gameshade(2));
        if (c.overflow) drawline(grid, x, y - 4, x, y + 11, g.warningcolour);
    }
}

void drawcorners(int grid, const CellField& field, const std::vector<FrameCorner>& corners) {
    for (const FrameCorner& c : corners) {
        int x = field.x(c.col), y = field.y(c.row);
        // The first mark sits one pixel outside its cell at the top and left; the last one ends at
        // the cell's right edge, one pixel below it.
        if (c.first) {
            drawline(grid, x - 1, y - 1, x - 1, y + 2, g.cursorcolour);
            drawline(grid, x - 1, y - 1, x + 2, y - 1, g.cursorcolour);
        } else {
            drawline(grid, x + 4, y + 8, x + 7, y + 8, g.cursorcolour);
            drawline(grid, x + 7, y + 5, x + 7, y + 8, g.cursorcolour);
        }
    }
}

}  // namespace qv
