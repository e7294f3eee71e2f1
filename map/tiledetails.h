// The tile details of one metatile in the large map window: its trigger, the
// way of moving that passes it, its encounter zone and occlusion, or for a
// special tile its response, with the response's preview.
#pragma once

#include "map/largestate.h"

namespace qv {

// choose 0: view mode (from the tile options); 1: choose mode (from the
// wizard's metatile selection). 1 accepted (choose mode only), 0 otherwise.
int largetiledetails(LargeWindowState& s, int tile, int choose);

}  // namespace qv
