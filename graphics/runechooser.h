// The rune chooser: the text tiles of the game's character codes 0x60-0xFF
// as a grid of 10 rows (high nibble 6..15) by 16 columns (low nibble).
#pragma once

namespace qv {

// usecache is handed to copymode. textkind 0 draws and offers codes
// 0x60-0x7F like the rest; any other textkind leaves their places blank, and
// textkind 1 (speech) asks before one of them is chosen. 0 chosen (code
// set), 1 cancelled (code unchanged).
int pickrune(int& code, int usecache, int textkind);

}  // namespace qv
