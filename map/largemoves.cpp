/*
 * Moves the large window's view and cursor and edits the bytes of the component being added.
 * Paging and jumping choose a new top or left and pass it through newtop or newleft, which work
 * out the cursor's cell again. The component functions change packed bit fields in place, while a
 * change of type unpacks the component, adjusts it and packs it again.
 */
#include "map/largemoves.h"

#include <algorithm>

#include "map/mapops.h"

namespace qv {

namespace {

// Bytes past the end read as 0, and the cast keeps values above 127 from turning negative.
int byteat(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

// Gives the nearest stop below v: with stops 25 and 13, row 20 goes to 13 and row 13 to 0.
int pageback(int v, int high, int mid) {
    if (v > high) return high;
    if (v > mid) return mid;
    return 0;
}

int pageforward(int v, int mid, int high, int max) {
    if (v < mid) return mid;
    if (v < high) return high;
    if (v < max) return max;
    return v;
}

int clampview(int v) { return std::clamp(v, 0, largeviewcells - 1); }

// A new top (or left) that keeps the cursor's map row (or column) when the
// view lets it.
void newtop(LargeWindowState& s, int top) {
    // The map row is read before top changes, since cursory() depends on top. With top 13 and
    // cursor row 5, map row 18, a move to 25 gives -7, held at 0.
    const int y = s.cursory();
    s.top = top;
    s.cursorrow = clampview(y - top);
}

void newleft(LargeWindowState& s, int left) {
    const int x = s.cursorx();
    s.left = left;
    s.cursorcol = clampview(x - left);
}

}  // namespace

void largepageup(LargeWindowState& s) { newtop(s, pageback(s.top, 25, 13)); }
void largepagedown(LargeWindowState& s) { newtop(s, pageforward(s.top, 13, 25, largetopmax)); }
void largepageleft(LargeWindowState& s) { newleft(s, pageback(s.left, 26, 13)); }
void largepageright(LargeWindowState& s) { newleft(s, pageforward(s.left, 13, 26, largeleftmax)); }

// At the edge the page turns but the cursor keeps its map cell: from top 0 and row 23 the view
// goes to 13 and the cursor to row 10.
void largecursor(LargeWindowState& s, int dx, int dy) {
    if (dy < 0) {
        if (s.cursorrow > 0) --s.cursorrow; else largepageup(s);
    } else if (dy > 0) {
        if (s.cursorrow < largeviewcells - 1) ++s.cursorrow; else largepagedown(s);
    }
    if (dx < 0) {
        if (s.cursorcol > 0) --s.cursorcol; else largepageleft(s);
    } else if (dx > 0) {
        if (s.cursorcol < largeviewcells - 1) ++s.cursorcol; else largepageright(s);
    }
}

void largescroll(LargeWindowState& s, int dx, int dy) {
    s.top = std::clamp(s.top + dy, 0, largetopmax);
    s.left = std::clamp(s.left + dx, 0, largeleftmax);
}

void largejump(LargeWindowState& s, int mx, int my) {
    const int left = mx < 16 ? 0 : mx < 32 ? 13 : mx < 48 ? 26 : largeleftmax;
    const int top = my < 16 ? 0 : my < 31 ? 13 : my < 46 ? 25 : largetopmax;
    newleft(s, left);
    newtop(s, top);
}

std::string largeinsert(std::string_view map, std::string_view comp) {
    if (map.empty()) return std::string(comp);
    std::string out(map.substr(0, map.size() - 1));
    out += comp;
    out += map.back();
    return out;
}

bool largecomplete(const LargeWindowState& s) {
    switch (mapinstrtype(byteat(s.comp, 0))) {
    case mapsingle: return s.step >= 2;
    case mapserial: return s.step >= 3;
    case mapblock: return s.step >= 5;
    default: return false;
    }
}

std::string largenewcomp(int x, int y) {
    std::string comp(3, '\0');
    largesetposition(comp, x, y);
    return comp;
}

void largesetposition(std::string& comp, int x, int y) {
    if (comp.size() < 3) comp.resize(3, '\0');
    // For x 37 and y 10, byte 1 becomes 40 | 2 = 42 and the upper half of byte 2 becomes 5.
    comp[1] = char(((y & 63) << 2) | ((x >> 4) & 3));
    comp[2] = char(((x & 15) << 4) | (byteat(comp, 2) & 15));
}

bool largesetsize(std::string& comp, int x, int y) {
    if (comp.size() < 4) return false;
    const MapComponent c = unpackcomponent(comp);
    // Both corners count, so the first cell itself gives a size of 1 x 1.
    const int w = x - c.x + 1, h = y - c.y + 1;
    if (w < 1 || h < 1) return false;
    comp[2] = char((byteat(comp, 2) & 0xF0) | ((h >> 2) & 15));
    comp[3] = char(((h & 3) << 6) | (w & 63));
    return true;
}

void largesettype(std::string& comp, int t) {
    MapComponent c = unpackcomponent(comp);
    if (c.h < 1 || t == mapsingle) c.h = 1;
    if (c.w < 1) c.w = 1;
    // Only a component that was not yet a block gets these defaults; choosing block again keeps
    // its alternative and mode.
    if (t == mapblock && c.type != mapblock) {
        if (c.alt == 0) c.alt = c.main;
        if (c.mode == 0) c.mode = modesolid;
    }
    c.type = t;
    comp = packcomponent(c);
}

void largesetsubtype(std::string& comp, int sub) {
    if (mapinstrtype(byteat(comp, 0)) != mapblock || comp.size() < 5) return;
    comp[4] = char(((sub & 3) << 6) | (byteat(comp, 4) & 63));
}

void largesettile(std::string& comp, int step, int t) {
    const bool block = mapinstrtype(byteat(comp, 0)) == mapblock && comp.size() >= 5;
    if (step == 2 && !comp.empty()) {
        comp[0] = char((byteat(comp, 0) & 0xC0) | (t & 63));
        if (block) comp[4] = char((byteat(comp, 4) & 0xC0) | (t & 63));
    } else if (step == 5 && block) {
        comp[4] = char((byteat(comp, 4) & 0xC0) | (t & 63));
    }
}

}  // namespace qv
