// The crystal chooser: the four 16x16 crystals, each a Block16 at
// crystalpos + 64n.
#pragma once

namespace qv {

// Starts on crystal n. 0 chosen (n set to 0..3), 1 left (n unchanged).
int pickcrystal(int& n);

}  // namespace qv
