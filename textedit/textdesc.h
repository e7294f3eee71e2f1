// The fixed short descriptions of what the game uses each menu text and each
// fight text for, shown in the text table editor in place of the texts.
#pragma once

#include <string>

namespace qv {

// kind 0 the menu description of id, kind 2 the fight description; any other
// kind, or an id past its list, gives an empty text.
std::string textdesc(int id, int kind);

}  // namespace qv
