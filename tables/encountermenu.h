// The Encounters menu: the door to the encounter lists, the encounter
// records and the formations, each opened in edit mode.
#pragma once

namespace qv {

// Runs until the user leaves it. Names come from the glyph cache, which the
// caller has filled.
void encountermenu();

}  // namespace qv
