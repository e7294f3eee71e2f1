#include "map/largebrowse.h"

namespace qv {

// placeholder: the browsing developer replaces this file.
void rebuildlargetiles(LargeWindowState& s) { s.render = true; }
void renderlarge(LargeWindowState& s) { s.redraw = true; }
void drawlargepanel(LargeWindowState& s) {}
void drawlargemarks(LargeWindowState& s) {}
LargeAction largeinput(LargeWindowState& s) { return LargeAction::none; }

}  // namespace qv
