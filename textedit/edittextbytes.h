// The byte editor: one game text as a grid of its bytes, each with its glyph
// and two hex digits, the operand bytes of control codes marked. It works on
// its own copy of the text and always hands it back on leaving.
#pragma once

#include <string>

#include "text/texttables.h"

namespace qv {

// drawingkind 1 speech, 0 menu and fight; baselength the text's length when
// the single-text editor opened, used the table's used total, space its
// designated space. Gives 0; text holds the working text.
int edittextbytes(std::string& text, int drawingkind, int baselength, int used, int space, TextTable& texts);

}  // namespace qv
