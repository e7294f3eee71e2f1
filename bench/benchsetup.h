// What the benchmarks share: a headless program state and a working copy.
#pragma once

#include <string>
#include <vector>

namespace qvbench {

// A fresh headless program state with built-in values, the font and the
// window with its grids at the given scale.
void openscreen(int scale);
// 128 KiB whose every byte is a pattern of its offset.
std::vector<char> patternbytes();
// Writes bytes as the working copy (a file of that name in the temporary
// folder) and makes it the loaded image.
void useworkingcopy(const std::vector<char>& bytes, const std::string& name);
// openscreen(2) with bytes as the working copy of that name and the glyph
// cache marked stale, so that the next predrawfont reads the font from it.
void openimage(const std::vector<char>& bytes, const std::string& name);
// openimage on patternbytes() with the glyph cache filled.
void openfontimage(const std::string& name);
// 250 map instructions over the whole grid: blocks of every draw mode,
// serial runs and singles, then END.
std::string busymap();

}  // namespace qvbench
