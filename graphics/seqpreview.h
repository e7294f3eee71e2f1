// The sequence preview, which plays one graphics sequence on a small battle
// area (stepping from tile scene to tile scene, or whole with its loops and
// durations at framedelay milliseconds a frame), and the chooser of one
// attack tile cell with its mirror variant.
#pragma once

#include <string>

namespace qv {

// Shows the sequence given by its bytes and types strings; changes nothing.
// While playing, input is polled once after every scene, so Stop, Esc and the
// closing of the window take effect after the current scene.
void previewseq(const std::string& bytes, const std::string& types);

// 0 chosen (cell holds the chosen cell), 1 cancelled. cell (0..255) is the
// cell the chooser starts on. Rows below tile 63 on the last page are empty
// and choose nothing.
int pickqtile(int& cell);

}  // namespace qv
