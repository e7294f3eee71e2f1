// The Mutation menu: the door to the effect frequencies, the gain values and
// the ability list.
#pragma once

namespace qv {

// Runs until the user leaves it, coming back to itself after each editor.
void mutationmenu();

}  // namespace qv
