// The event editor's picture: the panel with its buttons, the Room and
// Newlines fields and the list of elements, one row each, drawn on the
// canvas; and the help lines and hand it puts on the display each pass.
#pragma once

#include <string>
#include <vector>

#include "textedit/eventelements.h"

namespace qv {

// The rows of the element list shown at once.
constexpr int eventrows = 11;

// What the picture shows besides the text and its elements.
struct EventView {
    int kind = 0;          // drawing kind
    int editflag = 1;      // 1 edit mode, 0 view mode
    int top = 0;           // the element on the first row
    int cursor = 0;        // the hand's row 0..10
    bool listfocus = true; // false: the config fields have the focus
    int configfield = 0;   // 0 Room, 1 Newlines
    int room = -1;
    bool roomchoosable = false;
    int newlines = 1;
};

// The whole canvas: background, panel, buttons, fields, scroll bars and rows.
void draweventlist(const std::string& text, const std::vector<EventElement>& elements, const EventView& v);
// The empty frame alone: background, panel, list and info columns.
void draweventframe();
// The help lines and the hand on the display grid.
void draweventhand(const EventView& v);

}  // namespace qv
