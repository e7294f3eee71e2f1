// The text block of the text preview: one game text walked line by line in
// the manner of the game's text window and drawn into the display area
// (64,88)-(223,239), nested speech texts pulled in where they are cited.
#pragma once

#include <string>

#include "text/texttables.h"

namespace qv {

struct PreviewLayout {
    int width = 18;   // columns of the text block, 1..20
    int wrap = 0;     // non-zero: a line that reaches the width goes on at the margin
    int inset = 0;    // extra columns before the first line's first cell
    int scroll = 0;   // the first layout row shown, in rows of 8 pixels
};

// The first column of the text block, which is centred in the 20 columns.
inline int previewmargin(int width) { return (20 - width) / 2; }

// Fills the display area, walks text from byte 0 and draws the rows from
// scroll on; then the scroll strips above and below the area. kind is the
// drawing kind. texts serves the nested texts (an id past its end shows the
// code's hex label). true when the text ended within the rows shown.
bool drawpreviewtext(int grid, const std::string& text, int kind, const TextTable& texts, const PreviewLayout& view);

}  // namespace qv
