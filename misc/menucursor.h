// The menu cursor editor: the three x positions of the game's menu cursor, each previewed on a menu line.
#pragma once

namespace qv {

int editmenucursor();

}  // namespace qv
