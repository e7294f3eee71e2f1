// The Rooms menu: the entry to the room data from the edit menu.
#pragma once

namespace qv {

void roomsmenu();

}  // namespace qv
