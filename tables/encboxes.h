// The boxes in which the encounter screens show a record as the game uses
// it: the three monsters' names, the three groups' counts of a formation,
// and the id boxes of the two variants with their connector lines.
#pragma once

#include <string>

namespace qv {

// Box (x, y)-(x + 79, y + 49) in shade 0 of gamecolours with the names of
// record bytes 0-2 at (x + 8, y + 8 + 16g), from the glyph cache.
void drawmonsterbox(int grid, int x, int y, const std::string& rec);
// Box (x, y)-(x + 39, y + 49) in fieldcolour with the counts of groups
// 0-2 of form at (x + 8, y + 8 + 16g).
void drawcountbox(int grid, int x, int y, const std::string& form);
// An id box (x, y)-(x + 19, y + 11) in indexcolour with id in two hex
// digits at (x + 2, y + 2), and a line in dividercolour from (linex, y + 12)
// down to (linex, y + 17).
void drawidbox(int grid, int x, int y, int id, int linex);

}  // namespace qv
