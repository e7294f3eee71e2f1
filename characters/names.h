// Display names of races, creature types, elements and statuses. The game
// holds no such names; they come from text values of the format file.
#pragma once

#include <string>

namespace qv {

// Races 0..3 by race0..race3, cut to 7 characters; empty for any other value.
std::string racename(int race);
// A creature-type set 0..15: no bit crtypen, one bit crtype0..crtype3, two or
// more crtypem; cut to 8 characters.
std::string crtypename(int set);
// Bits 0..7 by element0..element7 / status0..status7, cut to 8 characters;
// empty for any other value.
std::string elementname(int bit);
std::string statusname(int bit);

}  // namespace qv
