// The keyboard typing editor: a run of game text typed through the key table
// and laid out on the game's text grid as it grows. It starts empty, only
// appends or removes bytes at the end of the run and never touches the image.
#pragma once

#include <string>

namespace qv {

// inset: the cells the first line is indented by (0..19); drawingkind 1 for
// a speech text (Wrap starts on), 0 for menu and fight texts (Wrap off).
// 0 saved: text holds the typed bytes followed by the closing 0x00, which the
// caller drops; 1 cancelled (also a closed window): text is left as it was.
int typetext(std::string& text, int inset, int drawingkind);

// The settings of the screen and the typed run, as it draws them.
struct TypeTextState {
    std::string run = std::string(1, '\0');   // the typed bytes and the closing 0x00
    int width = 18;                           // 1..20
    int wrap = 0;
    int inset = 0;                            // 0..19
};

// Draws the whole picture of the screen on the canvas: the panel, the three
// settings, the help lines and the typed run laid out on the grid.
void drawtypetext(const TypeTextState& s, int drawingkind);

}  // namespace qv
