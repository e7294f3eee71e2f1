// The chooser of the creator's flare: the eight load values 0E..15 beside
// the moves of the creator's list that they pick.
#pragma once

#include <vector>

namespace qv {

// Opens on the slot n - 0x0E (slot 0 when that is outside 0..7) and draws
// over the canvas. 0 chosen, n set to 0x0E + the row; 1 left (n unchanged).
// Rows past the end of moves are blank and can still be chosen.
int pickflare(int& n, const std::vector<int>& moves);

}  // namespace qv
