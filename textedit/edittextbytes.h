// The byte editor: one game text as a grid of its bytes, each with its glyph
// and two hex digits, the operand bytes of control codes marked. It works on
// its own copy of the text and always hands it back on leaving.
#pragma once

#include <string>
#include <vector>

#include "text/texttables.h"

namespace qv {

// drawingkind 1 speech, 0 menu and fight; baselength the text's length when
// the single-text editor opened, used the table's used total, space its
// designated space. Gives 0; text holds the working text.
int edittextbytes(std::string& text, int drawingkind, int baselength, int used, int space, TextTable& texts);

// One mark per byte of text: 1 for an operand byte of a control code (the
// ctrlargs bytes after it, as far as the text reaches), 0 for any other.
std::vector<int> operandmarks(const std::string& text, int drawingkind);

// What the byte editor's picture shows: the working text with its marks, the
// first byte shown (a multiple of 11) and the space figures.
struct TextBytesView {
    std::string text;
    std::vector<int> marks;
    int drawingkind = 0;
    int top = 0;
    int baselength = 0, used = 0, space = 0;
};
// Draws the whole picture on the canvas (the glyphs from the glyph cache).
void drawtextbytes(const TextBytesView& v);

}  // namespace qv
