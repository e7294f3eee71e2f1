// Connects the screens of the subsystems to the menus that open them.
#pragma once

namespace qv {
void wirescreens();
}
