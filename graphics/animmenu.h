// The animations menu, the entry to the battle animations: the attack tiles,
// the graphics sequences, the attack positions, the screen effects and the
// waveform table.
#pragma once

#include <functional>

#include "graphics/sequences.h"

namespace qv {

void animgraphicsmenu();

// The sequence list editor is wired in at start-up: 0 saved (the table is
// then packed back), 1 cancelled. While it is not wired the Sequences item
// reads the table and opens nothing.
struct AnimationScreens {
    std::function<int(SeqTable& bytes, SeqTable& types)> editseqlist;
};
AnimationScreens& animationscreens();

// The steps of the items after the menu: each reads what it edits, opens
// its editor and writes back what the editor saved.
void animtiles();
void animsequences();
void animscreenfx();

}  // namespace qv
