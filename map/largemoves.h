// The moves of the large map window's view and the byte changes of its
// add-component wizard, on the window's state alone: no drawing, no input.
// The view shows 24 x 24 cells of the 63 x 62 map; its left column stays in
// 0..39 and its top row in 0..38, the cursor in the view's cells 0..23.
#pragma once

#include <string>
#include <string_view>

#include "map/largestate.h"

namespace qv {

constexpr int largeviewcells = 24;
constexpr int largeleftmax = mapcols - largeviewcells;   // 39
constexpr int largetopmax = maprows - largeviewcells;    // 38

// Paging: the view stops at rows 0, 13, 25, 38 and columns 0, 13, 26, 39;
// the cursor keeps its map cell as far as the view lets it.
void largepageup(LargeWindowState& s);
void largepagedown(LargeWindowState& s);
void largepageleft(LargeWindowState& s);
void largepageright(LargeWindowState& s);
// The cursor one cell in a direction, paging when it stands at the view's edge.
void largecursor(LargeWindowState& s, int dx, int dy);
// Scrolling one row or column: the cursor keeps its place in the view.
void largescroll(LargeWindowState& s, int dx, int dy);
// The view onto the stop that holds miniature cell (mx, my); the cursor keeps
// its map cell, held within the view.
void largejump(LargeWindowState& s, int mx, int my);

// The insert rule: map without its last byte, then comp, then that byte.
std::string largeinsert(std::string_view map, std::string_view comp);
// Whether the new component is complete at the wizard's step: a single from
// step 2, a serial from step 3, a block at step 5.
bool largecomplete(const LargeWindowState& s);
// The new component: a single of metatile 0 at map cell (x, y).
std::string largenewcomp(int x, int y);
// Bytes 1 and 2 of comp for the first cell (x, y), keeping the low bits of H.
void largesetposition(std::string& comp, int x, int y);
// The size from the far cell (x, y): false (nothing changed) when comp has
// fewer than 4 bytes or W or H would be below 1.
bool largesetsize(std::string& comp, int x, int y);
// comp rebuilt as type t (0 single, 1 block, 2 serial) by the wizard's rule:
// H 1 when below 1 or for a single, W 1 when below 1; a new block takes the
// main metatile as its alternative when that is 0 and draws solid when its
// subtype is 0.
void largesettype(std::string& comp, int t);
// The block's draw mode s (only a block of 5 bytes changes).
void largesetsubtype(std::string& comp, int sub);
// Metatile t at the step: step 2 the main metatile (a block's alternative
// follows), step 5 the alternative.
void largesettile(std::string& comp, int step, int t);

}  // namespace qv
