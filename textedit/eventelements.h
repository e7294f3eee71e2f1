// A game text cut into the elements the event editor lists: runs of plain
// characters and control codes with their operands. Pure logic on the
// text's bytes: nothing is drawn or changed here.
#pragma once

#include <string>
#include <vector>

namespace qv {

// One element: type is the control type (controltype) of a control element
// and 1 for a plain run; start and length place its bytes in the text.
struct EventElement {
    int type = 1;
    int start = 0;
    int length = 0;
};

// Splits text (drawing kind kind: 1 speech, 0 menu and fight). With newlines
// 1 the line codes 0x0A, 0x0D and 0x3B stay inside plain runs; with 0 each is
// an element of its own. A control code cut short by the end of the text
// holds the bytes present.
std::vector<EventElement> splitelements(const std::string& text, int kind, int newlines);

}  // namespace qv
