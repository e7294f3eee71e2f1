#include "map/largeoverlays.h"

namespace qv {

// placeholder: the configuration developer replaces this file.
void drawlargeoverlays(const LargeWindowState& s) {}
void drawscreenedge(const LargeWindowState& s) {}
void drawlargelegend(const LargeWindowState& s, int grid) {}

}  // namespace qv
