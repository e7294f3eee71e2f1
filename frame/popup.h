// The small popup menu the list screens share: rows of text in a box, the
// hand hidden until the first key, a click on a row choosing it at once.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Shows the rows with the box's top-left at (x, y), width pixels wide and 8
// pixels a row; the bottom helplines help lines are blanked while it shows.
// The first key other than Esc only shows the hand on row 0. Returns the
// chosen row, or -1 for Esc or the closing of the window.
int popupmenu(int x, int y, int width, const std::vector<std::string>& rows, int helplines);

}  // namespace qv
