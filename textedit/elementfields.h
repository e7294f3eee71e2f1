// The fields of each event control type: which operand bits each field shows,
// its label, how its value is shown and the width of its box, and which
// preview the type has. The reads are pure logic on the element's bytes; the
// drawing of a field is kept to the two routines at the end.
#pragma once

#include <array>
#include <string>

namespace qv {

// The field list of a control type: slots[0..count-1] hold field kinds
// 0x80..0xA1 (the editable fields, in order); the slot after them may hold a
// display parameter (1 the item name of B, 2 the special action name of B);
// the other slots hold 0. preview is the preview kind 0..10 (0 none).
struct ElementFields {
    std::array<int, 3> slots{};
    int count = 0;
    int preview = 0;
};
ElementFields elementfields(int type);

// Operand n of the element starting at start (1 for A, 2 for B): the byte
// text[start + n], 0 when it lies past the end of the text.
int elementoperand(const std::string& text, int start, int n);

// The field kind's label: one line, or two (second non-empty) drawn 4 pixels
// above and below the row's text line.
struct FieldLabel {
    const char* first = "";
    const char* second = "";
};
FieldLabel fieldlabel(int kind);
// The width of the field's value box in pixels; 0 for the tile kinds, which
// draw a game tile and no box.
int fieldboxwidth(int kind);
// The value as the field shows it from operands a and b ("" for the tile kinds).
std::string fieldshown(int kind, int a, int b);

// Draws field kind at slot row y (its text line): the label at x 144, the box
// from x 192 and the value (or the tile) at x 200. textkind is the drawing kind.
void drawelementfield(int grid, int kind, int a, int b, int y, int textkind);
// Draws display parameter param (1 or 2) for operand b at the slot's value
// position (x, y), with its connector up to the field above.
void drawfieldparam(int grid, int param, int b, int x, int y);

}  // namespace qv
