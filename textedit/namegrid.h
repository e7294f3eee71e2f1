// The name-entry grid editor: the 6 x 28 characters that the game's name-entry screen offers.
#pragma once

namespace qv {

int editnamegrid();

}  // namespace qv
