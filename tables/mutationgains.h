// The gain values editor: for each of the five gains of a mutation its
// smallest and largest amount, edited as the whole byte in hex or as either
// half in decimal. Every accepted value is written to the working copy at once.
#pragma once

namespace qv {

// Runs until the user leaves it.
void editmutationgains();

}  // namespace qv
