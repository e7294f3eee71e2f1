// The program's own 8x8 UI font, the hand cursor's tiles and the mouse
// cursor picture of the pointing hand.
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

// Fills g.uifont with the 256 glyphs and sets the glyph-number values.
void buildfont();
// Fills g.handtile with the four two-bit tiles of the 16x16 hand cursor.
void buildhand();
// The 32x32 mouse cursor: the hand doubled, RGBA, row-major, 4096 bytes;
// its fingertip (the hot spot) is at (31, 7).
std::vector<uint8_t> handcursorpicture();

}  // namespace qv
