// The Story config screen: 27 settings of the game's story held as operands
// in its code, and two fixes of that code, on four pages.
#pragma once

#include "misc/codeitems.h"

namespace qv {

int storyconfig();

// The screen's items with the sites the format values in effect give.
CodeItems storyitems();

// The limits fix (99 for attribute sources, 999 for HP sources): the 26-byte
// routine it writes at mccapwrite.
std::string limitsroutine(const std::string& attrjump);

}  // namespace qv
