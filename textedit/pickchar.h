// The game character picker: one game text byte chosen from a 16 x 16 grid
// of every byte value in the game's glyphs, or by a key typed through the
// key table.
#pragma once

namespace qv {

// textkind is handed to the glyph drawing (1 speech, 0 otherwise).
// 0 chosen (code set), 1 cancelled (code unchanged).
int pickchar(int& code, int textkind);

}  // namespace qv
