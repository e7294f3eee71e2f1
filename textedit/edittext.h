// The single-text editor: one text of a table with its length, the table's
// total and its designated space, and the modes that work on a copy of it
// (Typing, Control, Bytes, Preview). Nothing is written to the image here.
#pragma once

#include <string>

#include "text/texttables.h"

namespace qv {

// kind 0 menu, 1 speech, 2 fight; length is the text's length as the caller
// counted it, used the table's used total and space its designated space.
// 0 saved (text replaced by the working copy), 1 cancelled (text unchanged).
int edittext(std::string& text, int id, int kind, TextTable& texts, int length, int used, int space);

}  // namespace qv
