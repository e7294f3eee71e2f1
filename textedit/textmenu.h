// The Text screen: the menu of the text tables and the small tables of the
// game's text engine. A text table is read into memory, edited whole in the
// text table editor and packed back into its designated space only when that
// editor saved it.
#pragma once

namespace qv {

void textmenu();

}  // namespace qv
