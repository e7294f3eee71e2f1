// The cells of game text on a field of 8-pixel cells: what one cell shows
// and the drawing of a row of them, shared by the screens that lay game text
// out cell by cell (each keeps its own walk over the text).
#pragma once

#include <vector>

namespace qv {

// What one cell shows.
enum class CellShow {
    Label,   // a game-text byte by drawgamechar: a glyph, or a control code's label
    Oval,    // an operand of a control code: the oval glyph
    Block,   // a filled block: the rest of a wide element, or an inset
    Tile,    // a text tile by copymode: one half of a dual-tile code
};

struct LayoutCell {
    CellShow show = CellShow::Label;
    int code = 0;           // Label: the byte; Tile: the text tile; otherwise 0
    int col = 0, row = 0;   // the cell on the field
    int gamecol = 0;        // the game column at which the cell began
    int byte = -1;          // the index of the element's first byte; -1 for an inset block
    bool bar = false;       // a bar just above the cell (two-column controls)
    bool overflow = false;  // the overflow mark at the cell's left edge
};

// A corner mark of a framed element: first at the top-left of its first
// cell, otherwise at the bottom-right of its last cell.
struct FrameCorner {
    int col = 0, row = 0;
    bool first = true;
};

// Draws one cell with its top-left at (x, y). textkind 1 is speech, any other
// value menu text.
void drawgamecell(int grid, CellShow show, int code, int x, int y, int textkind);

// Draws cells, corners and marks on a field whose cell (c, r) has its top-left
// at (originx + 8c, originy + rowstep * r).
struct CellField {
    int originx = 0, originy = 0, rowstep = 16;
    int x(int col) const { return originx + 8 * col; }
    int y(int row) const { return originy + rowstep * row; }
};
void drawcells(int grid, const CellField& field, const std::vector<LayoutCell>& cells, int textkind);
void drawcorners(int grid, const CellField& field, const std::vector<FrameCorner>& corners);

}  // namespace qv
