// The field rows of the table editors that work on a copy: a labelled value
// in a field box, a flag in a toggle box, the ? marks of bad values, and the
// hit tests of their boxes and row bands, and the hand's steps along a
// column of rows. Each editor keeps its own layout
// and hands the places in.
#pragma once

#include <string>

namespace qv {

struct FieldBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // the box, inclusive
    int tx = 0, ty = 0;                   // where its text stands
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool clicked() const;                 // the last click lies inside
};

// A box x1..x2 wide around a row of text at y, from 2 above to 9 below it,
// its text dx right of x1.
inline FieldBox fieldonrow(int x1, int x2, int y, int dx) { return FieldBox{x1, y - 2, x2, y + 9, x1 + dx, y}; }

// The box in fieldcolour and the text in fieldtextcolour.
void drawfield(int grid, const FieldBox& f, const std::string& text);
// The same with value in that many hex digits.
void drawhexfield(int grid, const FieldBox& f, int value, int digits);
// A row label in paneltextcolour.
void drawfieldlabel(int grid, const std::string& label, int x, int y);
// A flag in its toggle box at x, y.
void drawflagfield(int grid, int x, int y, bool on);
// The ? glyph in warningcolour that marks a bad value.
void drawbadmark(int grid, int x, int y);
// A button: its box in buttoncolour, the text 4 pixels below the top edge.
void drawfieldbutton(int grid, const std::string& text, int x, int y);

// Entry of a new value of up to digits hex digits over the field, blanking
// two help lines; 0 with value set, 1 cancelled (value unchanged).
int askhexfield(const FieldBox& f, int& value, int digits);

// Up and Down move a hand among count rows, stopping at the first and the
// last; true when key was one of them.
bool stephand(int key, int& hand, int count);

// The row of a band of count rows, each step high, from top on, that holds y;
// -1 outside the band.
int bandrow(int y, int top, int step, int count);

}  // namespace qv
