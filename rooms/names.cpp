/*
 * Turns numeric codes into display text. Most functions index a local table through one
 * bounds-checked helper and supply their own fallback text. Access types use a switch because
 * their codes are not consecutive, and room names come from the program-wide list instead of a
 * fixed table.
 */
#include "rooms/names.h"

#include "frame/values.h"

namespace qv {

namespace {
// N is deduced from the table itself, so adding a name widens the accepted range with no other
// change. A negative v fails the first test and is never used as an index.
template <size_t N>
std::string pick(const char* const (&names)[N], int v, const char* other) {
    return v >= 0 && v < int(N) ? names[v] : other;
}
}  // namespace

std::string schemename(int scheme) {
    static const char* const names[] = {"classic", "white", "encs.", "currents", "access"};
    return pick(names, scheme, "?");
}

std::string flowname(int flow) {
    static const char* const names[] = {"No flow", "Ocean", "Cloud", "River"};
    return pick(names, flow, "???");
}

std::string structtypename(int subtype) {
    static const char* const names[] = {"normal ", "damage1", "damage2", "damage3",
                                        "south  ", "north  ", "west   ", "east   "};
    return pick(names, subtype, "???");
}

std::string occlusionname(int occlusion) {
    static const char* const names[] = {"none", "bottom", "top", "total"};
    return pick(names, occlusion, "");
}

std::string soundkindname(int kind) {
    static const char* const names[] = {"music", "jingle", "sfx", "???"};
    return pick(names, kind, "");
}

std::string vehiclename(int ride, int nonezero) {
    if (ride == 0) return nonezero != 0 ? "? none" : "foot";
    // Ride 0 has already returned, so the empty first entry only keeps "island" at index 1.
    static const char* const names[] = {"", "island", "glider", "bike"};
    return pick(names, ride, "");
}

std::string tileeffectname(int subtype) {
    static const char* const names[] = {"normal",      "damage 1",    "damage 2",   "damage 3",
                                        "force south", "force north", "force west", "force east"};
    return pick(names, subtype, "???");
}

std::string accesstypename(int trigger) {
    switch (trigger) {
        case 0: return "basic";
        case 2: return "special: open/talk";
        case 4: return "special: block/talk";
        case 8: return "special: open/enter";
        default: return "???";
    }
}

std::string roomname(int room) {
    // The sign test must come first, because a negative room cast to size_t would become a huge
    // number.
    return room >= 0 && size_t(room) < g.roomnames.size() ? g.roomnames[size_t(room)] : std::string();
}

}  // namespace qv
