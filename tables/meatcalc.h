// The meat calculator: what an eater becomes by eating a meat.
#pragma once

namespace qv {

// pickmode 0 (calculator): eater, meat and outcome are not used; the user
// picks two characters and sees the outcome; always 1 (also without
// lflavpos, which it reports). Any other pickmode edits one cell of the meat
// table: eater and meat are its row and column flavours and outcome its
// value; 0 when a list was chosen (outcome set to it) or the cell cleared
// (outcome 0xFF), 1 when left with outcome unchanged.
int meatcalculator(int eater, int meat, int& outcome, int pickmode);

}  // namespace qv
