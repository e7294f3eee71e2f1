// The combinations editor: the meat table as a grid of eater flavours (rows)
// by meat flavours (columns), edited on a copy in memory and written whole on
// Save. The screen shows at most 25 rows and 29 columns; cells past eatermax
// or flavourmax are blank and cannot be edited.
#pragma once

#include <string>

namespace qv {

// 0 when the table was saved, 1 when the editor was left without saving.
int editmeattable();

// The outcome after v that B steps a cell to: 0xFF (nothing) gives list 0,
// any other value v gives (v + 1) mod (outcomemax + 1).
int steppedoutcome(int v);
// Whether cell (r, c) of the grid is a cell of the table: r within
// 0..eatermax, c within 0..flavourmax and its byte inside a table of size
// bytes. Other cells are blank.
bool meatcellexists(int r, int c, int size);

// Draws the editor's static picture on the canvas from the table copy, and
// the overlays of one pass on the display: the cursor (an outline box, or the
// hand), the info box of the cursor's cell, the pictures toggle and, when
// shown, the pictures panel of the cursor's cell.
struct MeatGridView {
    int row = 0, col = 0;           // the cursor
    int targetrow = 0, targetcol = 0;   // the cell Z, B, N and the info box act on
    bool hand = false;
    bool pictures = false;
};
void drawmeatgrid(const std::string& table);
void drawmeatoverlays(const std::string& table, const MeatGridView& v);

}  // namespace qv
