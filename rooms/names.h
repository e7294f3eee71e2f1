// The display names of room colouring schemes, flow types and the fields of
// structural tiles. Each compares its argument with the known values and
// reads nothing else.
#pragma once

#include <string>

namespace qv {

// "classic", "white", "encs.", "currents", "access" for schemes 0..4; "?" otherwise.
std::string schemename(int scheme);
// "No flow", "Ocean", "Cloud", "River" for 0..3; "???" otherwise.
std::string flowname(int flow);
// Seven characters for the basic subtypes 0..7; "???" otherwise.
std::string structtypename(int subtype);
// "none", "bottom", "top", "total" for 0..3; empty otherwise.
std::string occlusionname(int occlusion);
// "music", "jingle", "sfx", "???" for 0..3; empty otherwise.
std::string soundkindname(int kind);
// Ride 0 is "foot" when nonezero is 0 and "? none" otherwise; then "island",
// "glider", "bike"; empty otherwise.
std::string vehiclename(int ride, int nonezero);
// The long names of the basic subtypes 0..7 ("normal", "damage 1" ..
// "force east"); "???" otherwise.
std::string tileeffectname(int subtype);
// "basic", "special: open/talk", "special: block/talk", "special: open/enter"
// for the trigger types 0, 2, 4, 8; "???" otherwise.
std::string accesstypename(int trigger);

// The name the format file gave room, empty when it gave none or room has no
// slot. Unlike the names above it reads the program-wide room names.
std::string roomname(int room);

}  // namespace qv
