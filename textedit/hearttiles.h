// The heart-tile table: the text tile the game draws for each code of kind f.
#pragma once

namespace qv {

void editheartiles();

}  // namespace qv
