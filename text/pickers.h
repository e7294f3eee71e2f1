// The character and ability pickers: list screens of ids with their names in
// the game's glyphs, twelve rows a page.
#pragma once

namespace qv {

// 0 chosen (sel is the chosen id), 1 left (sel unchanged). exitstyle 1 labels
// the way out "Exit", 0 "Cancel". meatmode shows each character's meat level;
// with exitstyle also set, choosing a row edits its level in place.
int pickcharacter(int& sel, int exitstyle, int meatmode);
int pickability(int& sel, int exitstyle);

}  // namespace qv
