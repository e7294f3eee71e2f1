// The abilities editor: one ability's name, uses, flags, type, alternative
// uses, price, X and Y values, graphics effect, sound and field routine, each
// accepted change written at once and the screen rebuilt from the working copy.
#pragma once

namespace qv {

// Runs until the user leaves; id is the ability shown last. Names are drawn
// from the glyph cache, which the picker before it fills.
void editabils(int& id);

}  // namespace qv
