// The legend of a room colouring scheme.
#pragma once

namespace qv {

// Shows the legend of scheme in a box with its top-left at (x, y) until a
// click, Esc or the window's close; classic and white have none and get a
// notice instead. Draws on canvasgrid: the caller redraws its screen after.
// Always 0.
int schemekey(int scheme, int x, int y, int helplines);

}  // namespace qv
