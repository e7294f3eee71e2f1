// The title and main menu.
#pragma once

namespace qv {

// Runs until the user quits.
void mainmenu();

}  // namespace qv
