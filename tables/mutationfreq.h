// The effect-frequency editor: the eight cumulative thresholds of a
// mutation's effect, each with its share out of 256. Every accepted value is
// written to the working copy at once.
#pragma once

namespace qv {

// Runs until the user leaves it.
void editmutationfreq();

}  // namespace qv
