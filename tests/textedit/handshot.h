// Where a shot shows the hand cursor: the pixels the hand plots (those it
// draws the same over two different grounds) hold its colours at (x, y).
#pragma once

#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace qvtest {

inline bool showshandin(const platform::GridData& s, int x, int y) {
    int a = platform::createGrid(16, 16), b = platform::createGrid(16, 16);
    platform::clearGrid(a, qv::palettecolour(0));
    platform::clearGrid(b, qv::palettecolour(215));
    qv::drawhand(a, 0, 0);
    qv::drawhand(b, 0, 0);
    bool shown = true;
    int plotted = 0;
    for (int r = 0; r < 16 && shown; ++r)
        for (int c = 0; c < 16; ++c) {
            platform::Colour p = platform::getPoint(a, c, r);
            if (p != platform::getPoint(b, c, r)) continue;
            ++plotted;
            if (s.at(x + c, y + r) != p) {
                shown = false;
                break;
            }
        }
    platform::destroyGrid(a);
    platform::destroyGrid(b);
    return shown && plotted > 0;
}

}  // namespace qvtest
