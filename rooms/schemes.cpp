/*
 * Turns the two structural bytes of a metatile into a palette row and a class from 0 to 3.
 * tileclasses does this for the 32 metatiles of a set through tileclass, where the class depends
 * on the bytes alone and the row on the scheme too. schemepalette looks up a row's four colours,
 * with zeros for what the table lacks.
 */
#include "rooms/schemes.h"

#include "rooms/structtiles.h"

namespace qv {

void schemepalette(int row, ColourMap& pal) {
    pal.assign(4, 0);
    if (row < 0 || size_t(row) >= g.schemepalettes.size()) return;
    const ColourMap& src = g.schemepalettes[size_t(row)];
    for (size_t i = 0; i < 4 && i < src.size(); ++i) pal[i] = src[i];
}

namespace {

int specialrow(int scheme) {
    if (scheme == g.schemeclassic) return g.palclassic;
    if (scheme == g.schemewhite) return g.palwhite;
    return g.palspecial;
}

int basicrow(int scheme, int a, int b) {
    if (scheme == g.schemeclassic) return g.palclassic;
    if (scheme == g.schemewhite) return g.palwhite;
    if (scheme == g.schemeencs) {
        if ((b & 15) == 15) return g.palwhite;
        const int rows[4] = {g.palclass0, g.palclass1, g.palclass2, g.palclass3};
        return rows[(b >> 6) & 3];
    }
    if (scheme == g.schemecurrents) {
        // Bit 2 of a marks a current and bits 1-0 its direction: a = 6 gives index 2, palclass1,
        // west.
        if ((a & 4) == 0) return g.palwhite;
        // south, north, west, east
        const int rows[4] = {g.palclass0, g.palclass2, g.palclass1, g.palclass3};
        return rows[a & 3];
    }
    if (scheme == g.schemeaccess) {
        // A set bit bars the way: b = 14 gives foot false and rides true, so palclass1, which the
        // legend calls walk.
        bool foot = (b & 1) != 0;
        bool rides = (b & 14) == 14;
        int row;
        if (!foot) row = rides ? g.palclass1 : g.palclass2;
        else row = rides ? g.palwhite : g.palclass0;
        if ((a & 4) == 0 && (a & 3) != 0) row = g.palclass3;   // damage shows over access
        return row;
    }
    return g.palwhite;
}

}  // namespace

void tileclass(int scheme, int a, int b, int& row, int& cls) {
    if ((a >> 4) & 15) {
        cls = 2;
        row = specialrow(scheme);
        return;
    }
    // The order decides: b = 15 also has bit 0 set, so it must be caught before the test for class
    // 2.
    if ((b & 15) == 15) cls = 3;
    else if (b & 1) cls = 2;
    else if (((b >> 6) & 3) >= 2 || (a & 7) != 0) cls = 1;
    else cls = 0;
    row = basicrow(scheme, a, b);
}

MetatileClasses tileclasses(int scheme, const std::string& sset) {
    MetatileClasses out;
    for (int m = 0; m < 32; ++m) {
        StructuralTile t = structtile(sset, m);
        tileclass(scheme, t.a, t.b, out.row[m], out.cls[m]);
    }
    return out;
}

}  // namespace qv
