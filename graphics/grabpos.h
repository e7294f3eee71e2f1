// The grab position screen: a box of the edited picture's size, moved in
// whole tiles over a source picture already drawn on the display grid.
#pragma once

namespace qv {

// The box's top-left tile, counted from the source's top-left tile, runs
// from xlo to xhi and ylo to yhi: the limits that keep it inside the image
// area (48,56)-(239,183) with the source centred on (144,120).
struct GrabLimits {
    int xlo = 0, xhi = 0, ylo = 0, yhi = 0;
};
GrabLimits grablimits(int frows, int fcols, int rows, int cols);

// The source is frows x fcols tiles at (x0, y0) of the display grid; the box
// is rows x cols tiles and starts at (0, 0). 0 OK with (gx, gy) set, 1
// cancelled (gx and gy unchanged).
int pickgrabpos(int& gx, int& gy, int x0, int y0, int frows, int fcols, int rows, int cols);

}  // namespace qv
