// The Fight tweaks screen: 34 settings inside the game's battle code (15
// fixes, 10 rates, 7 ability ids, 2 fight text ids) on five pages.
#pragma once

#include <array>
#include <string>

#include "misc/codeitems.h"

namespace qv {

int fighttweaks();

// The screen's items with the sites the format values in effect give.
CodeItems fightitems();

// Saw fix 2's 30 bytes at mcsawfix2: recognised 1 when they hold the
// unpatched form (state 0) or the patched one (state 1). newcall is the
// instruction the patched form begins with (a call of mcsawfix2c when read
// from the unpatched form, three LD A,A otherwise); kept holds the five
// instructions both forms share. Only recognised is set when neither matches.
int sawfix2code(const CodeBytes& b, int& recognised, int& state, std::string& newcall,
                std::array<std::string, 5>& kept);

}  // namespace qv
