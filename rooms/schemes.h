// Room colouring schemes: the palette row and the class of a metatile,
// given by its structural tile, under each of the five schemes (classic,
// white, encs., currents, access; the numbers are schemeclassic ..
// schemeaccess among the program-wide values).
#pragma once

#include <string>

#include "frame/values.h"

namespace qv {

// pal = the four colours of palette row `row` of schemepalettes (a row
// outside 0..7 gives four zeros).
void schemepalette(int row, ColourMap& pal);

// The palette row a structural tile (bytes a, b) is drawn with under scheme,
// and its class: 0 plain, 1 encounter zone 2-3 or a damage or forced-move
// subtype, 2 closed on foot or special, 3 closed to every way of travel.
// Every trigger type above 0 counts as special here.
void tileclass(int scheme, int a, int b, int& row, int& cls);

// The rows and classes of the 32 metatiles of a structural tileset (bytes the
// string does not hold read 0).
struct MetatileClasses {
    int row[32] = {};
    int cls[32] = {};
};
MetatileClasses tileclasses(int scheme, const std::string& sset);

}  // namespace qv
