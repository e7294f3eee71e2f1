// The Meat menu: the door to the meat tables. Its five buttons open the
// combinations editor, the meat levels (the character picker in its meat
// mode), the outcome lists, the pic flavours and the meat calculator.
#pragma once

namespace qv {

// Runs until the user leaves it; always 0.
int meatmenu();

}  // namespace qv
