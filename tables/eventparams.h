// Two small choosers of event parameters. Neither reads nor writes the
// working copy: the caller stores what they hand back.
#pragma once

namespace qv {

// Chooses one of the seven special codes 0..6, shown by name. 0 with code
// set, 1 cancelled (code unchanged, also when it was above 6).
int pickspecial(int& code);

// Toggles the four party-member bits 0..3 (A, the leader, to D) of mask.
// 0 saved (the bits above 3 as they came in), 1 cancelled (mask unchanged).
int edittargets(int& mask);

}  // namespace qv
