// The choice between several text markers that start at one byte: a small
// list of their names, four at a time, scrolled by keys or its strips.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The box's top for the acted row whose text stands at texty: 8 pixels above
// it, held at 192 so that the 96-pixel box stays on the canvas.
int markerpopuptop(int texty);
// Shows names with the box's top at y over the canvas, the 24-pixel help band
// blank. The index of the chosen name, or -1 for Esc or the window's close
// (quitflag stays set for the caller).
int pickmarkername(const std::vector<std::string>& names, int y);

}  // namespace qv
