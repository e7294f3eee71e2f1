/*
 * Splits a tile's 16 interleaved bytes into two planes of eight rows for drawqtile: row 3 comes
 * from bytes 6 and 7.
 */
#include "frame/tiledrawer.h"

#include <vector>

#include "frame/draw.h"
#include "frame/workingcopy.h"

namespace qv {

void drawromtile(int grid, int offset, int x, int y, ColourMap& pal) {
    pal.resize(4, 0);
    std::vector<int> bytes(16);
    readrombytes(offset, bytes);
    int lo[8], hi[8];
    for (int r = 0; r < 8; ++r) {
        lo[r] = bytes[size_t(2 * r)];
        hi[r] = bytes[size_t(2 * r + 1)];
    }
    drawqtile(grid, lo, hi, x, y, pal);
}

}  // namespace qv
