// The attack position editor: a list of the 71 positions with the sequences
// that use each, and a battle area on which the position under the hand (or
// the one being edited) is marked in the mode chosen.
#pragma once

namespace qv {

// caller 0: the standalone editor; a chosen position is edited with the
// arrows or a click on the battle area and written when confirmed; returns
// 1 when left, pos unchanged. caller 1: the chooser of the sequence editor;
// 0 with pos set to the chosen position, 1 cancelled. The list opens at
// pos & 0xFC with the hand on pos; mode (0 Rel., 1 Rnd., 2 Abs.) is the
// position mode shown first.
int editatkpos(int& pos, int caller, int mode);

}  // namespace qv
