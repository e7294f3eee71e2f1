// The typing editor's layout: the working text laid out on a field of 27 by 9
// cells the way the game's text box breaks its lines, the line tables kept
// from one pass to the next, the byte tables each pass makes, and the two
// mappings between bytes and cells that the cursor uses. The pass only
// computes; drawtypingfield draws what it placed.
#pragma once

#include <string>
#include <vector>

#include "text/texttables.h"
#include "textedit/typingcells.h"

namespace qv {

constexpr int typingcols = 27;   // display columns 0..26
constexpr int typingrows = 9;    // visible rows 0..8
// Cell (c, r) of the field has its top-left at (36 + 8c, 80 + 16r).
inline CellField typingfield() { return CellField{36, 80, 16}; }

struct TypingLayout {
    std::string text;      // the working text, closing 0x00 included
    int id = 0;            // the text's id in its table
    int kind = 0;          // 0 menu, 1 speech, 2 fight
    int drawkind = 0;      // 1 for a speech text, else 0
    int stringplace = 0;   // the cursor: a byte index into text
    int anchorline = 0;    // the display line shown in row 0
    int width = 20;        // game columns of a line, 1..20
    int wrap = 0;
    int inset = 0;         // game column at which the first line starts
    int dteframes = 0;
    int controlframes = 0;
    // One entry per display line, kept between passes and only ever grown.
    std::vector<int> linebyte{0}, linecol{0}, linegamecol{0};
    // One entry per byte, made afresh by every pass: row and display column.
    std::vector<int> bytelines, bytecols;
    int endvisible = 0;    // the last pass placed the last byte on a visible row
};

// What a pass placed on the visible rows 0..8.
struct TypingPass {
    std::vector<LayoutCell> cells;
    std::vector<FrameCorner> corners;
    int questioncol = -1, questionrow = -1;   // the red "?" of a text without its closing byte
    bool scrollup = false, scrolldown = false;
    bool reset = false;   // anchorline had no line entry: the view went back to line 0
};

// The line width and wrap of a text of kind 0 menu, 1 speech, 2 fight.
// A speech text reads the two bytes at mcnewstext (never when it is 0): 0x1E
// and the text's id give 20 without wrap, anything else 18 with wrap.
void typingwidth(int kind, int id, int& width, int& wrap);

// The state at the editor's entry. A text without any byte opens as the
// single closing byte 0x00.
void starttypinglayout(TypingLayout& s, const std::string& text, int id, int kind);

// The layout pass, from the line above the first shown line to one row below
// the field, starting from the recorded line tables. texts serves called texts.
TypingPass layouttyping(TypingLayout& s, const TextTable& texts);

// The cell of stringplace. A stringplace past the byte tables moves to the
// last byte (with a console warning).
void stringplacecell(TypingLayout& s, int& col, int& row);

// The byte that row r, column c maps to: the last byte on row r whose cell
// starts at or left of c, else the row's first byte.
int cellbyte(const TypingLayout& s, int r, int c);

// Runs the pass and draws the field with what it placed: the field box, the
// cells, frame corners, overflow marks, the red "?" and the scroll bars. A
// pass that found no line entry for anchorline tells so on the console and
// in a dialog first.
void drawtypingfield(int grid, TypingLayout& s, const TextTable& texts);

// The text cursor under the cell of stringplace.
void drawtypingcursor(int grid, TypingLayout& s);

}  // namespace qv
