// The screens that edit the screen-effect table: the list of the fifteen
// definitions and the editor of one definition. Both work on copies; the
// caller packs the table back only when the list returns 0.
#pragma once

#include <string>
#include <vector>

#include "graphics/screenfx.h"

namespace qv {

// defs as readscreendefs gives them (elements 0..15). 0 saved (defs holds
// the edited table, which fits its space), 1 cancelled.
int editscreenfxlist(std::vector<std::string>& defs);

// One definition: origlen its length when the list opened it, used the
// table's size and total the space. 0 saved (def replaced), 1 cancelled
// (def untouched).
int editscreendef(ScreenEffectList& def, int origlen, int used, int total);

}  // namespace qv
