// The misc menu and the checksum screen.
#pragma once

namespace qv {

int miscmenu();
// 0 fixed or found matching, 1 left without fixing.
int checksumscreen();

}  // namespace qv
