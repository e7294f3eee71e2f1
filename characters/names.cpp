/*
 * Maps small numbers and bit positions to the text values held in g, read afresh at each call and
 * cut to a fixed width so that a long text cannot overrun its place.
 */
#include "characters/names.h"

#include "frame/values.h"

namespace qv {

namespace {
std::string cut(const std::string& s, size_t n) { return s.substr(0, n); }
}  // namespace

std::string racename(int race) {
    // Race 3 is named by its own key too, so a format file can rename it.
    switch (race) {
    case 0: return cut(g.race0, 7);
    case 1: return cut(g.race1, 7);
    case 2: return cut(g.race2, 7);
    case 3: return cut(g.race3, 7);
    default: return "";
    }
}

// The argument is a set of bits, not a bit number: 4 gives crtype2, while 3 has two bits and falls
// to the default.
std::string crtypename(int set) {
    switch (set) {
    case 0: return cut(g.crtypen, 8);
    case 1: return cut(g.crtype0, 8);
    case 2: return cut(g.crtype1, 8);
    case 4: return cut(g.crtype2, 8);
    case 8: return cut(g.crtype3, 8);
    default: return cut(g.crtypem, 8);
    }
}

std::string elementname(int bit) {
    // The array holds addresses, so only the chosen text is copied.
    const std::string* const names[8] = {&g.element0, &g.element1, &g.element2, &g.element3,
                                         &g.element4, &g.element5, &g.element6, &g.element7};
    return bit >= 0 && bit < 8 ? cut(*names[bit], 8) : "";
}

std::string statusname(int bit) {
    const std::string* const names[8] = {&g.status0, &g.status1, &g.status2, &g.status3,
                                         &g.status4, &g.status5, &g.status6, &g.status7};
    return bit >= 0 && bit < 8 ? cut(*names[bit], 8) : "";
}

}  // namespace qv
