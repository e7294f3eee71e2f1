// What the table choosers add to the frame's list screen: the layout around
// their index column, opening on the page of 8 that holds an entry, and the
// entry a turn of the loop acts on.
#pragma once

#include "frame/listscreen.h"

namespace qv {

// The layout of a chooser whose index column (in indexcolour) is the box
// column: the hand 8 left of it, the scroll bars 8 high just above and below
// it with their glyphs 12 in, row 0's text 8 below its top and the rows 16
// apart. How many rows a page holds and the area whose clicks act on a row
// are the chooser's.
ListLayout indexcolumnlayout(ListBox column, int rows, ListBox rowarea);

// The page of 8 entries that holds entry e (0 or more), the hand on e.
ListPosition pageat(int e);

// The entry the chooser acts on: the hand's row act when the chooser's own
// keys chose one (act 0 or more), else the list's take of the last input
// (a click on a row; redraw is set when the page scrolled). -1 for none, and
// for a row past the last of count entries.
int chosenentry(const ListLayout& l, ListPosition& p, int count, int act, bool& redraw);

}  // namespace qv
