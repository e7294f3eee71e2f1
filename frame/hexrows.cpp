/*
 * Turns a hex list row into the y of its text, and a clicked y back into a row.
 */
#include "frame/hexrows.h"

#include "frame/values.h"

namespace qv {

int hexrowtexty(int r) { return g.hexlisttop + g.hextextdy + g.hexrowheight * r; }

int hexclickrow(int y) {
    int from = g.hexlisttop + g.hextextdy - 4;
    if (y < from || g.hexrowheight <= 0) return -1;
    int r = (y - from) / g.hexrowheight;
    return r < g.hexrows ? r : -1;
}

}  // namespace qv
