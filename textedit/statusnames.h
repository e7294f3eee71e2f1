// The status-name editor: the game's names of the eight status conditions.
#pragma once

namespace qv {

void editstatusnames();

}  // namespace qv
