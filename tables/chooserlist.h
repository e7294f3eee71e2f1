// What the table choosers add to the frame's list screen: opening on the
// page of 8 that holds an entry, and the entry a turn of the loop acts on.
#pragma once

#include "frame/listscreen.h"

namespace qv {

// The page of 8 entries that holds entry e (0 or more), the hand on e.
ListPosition pageat(int e);

// The entry the chooser acts on: the hand's row act when the chooser's own
// keys chose one (act 0 or more), else the list's take of the last input
// (a click on a row; redraw is set when the page scrolled). -1 for none, and
// for a row past the last of count entries.
int chosenentry(const ListLayout& l, ListPosition& p, int count, int act, bool& redraw);

}  // namespace qv
