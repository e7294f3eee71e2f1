// The graphics-effect dialog of the abilities editor: byte 6 of an ability
// record, a screen effect (one of the 15 screen-effect definitions) in the
// high nibble and a tile effect (one of the 15 graphics sequences) in the
// low nibble, 0 meaning none in both.
#pragma once

#include <string>

namespace qv {

// What a screen-effect definition (with its closing 0x00) shows: "none    "
// when it holds no effect, the effect's name when it holds one, "compound"
// when it holds more.
std::string screendefname(const std::string& def);

// 0 saved (byte6 = screen number * 16 + tile number), 1 cancelled or the
// window closed (byte6 unchanged). id only names the ability on the screen.
int editabilgfx(int& byte6, int id);

}  // namespace qv
