// The screens that set an ability's field routine: the chooser of the known
// routines and the advanced screen, which moves the abilities' pointers by
// pointing at any address of the first code bank in a hex view.
#pragma once

#include <vector>

namespace qv {

// Opens on the last known routine at address. 0 when a known routine was
// chosen (address set to it); 1 when cancelled, when there is nothing to
// edit, or when the advanced screen was used (which writes by itself).
int pickfieldcmd(int& address);

// The routine address of every ability 0..abilmax, -1 for one without a
// field routine: what the advanced screen scans as it opens.
std::vector<int> fieldroutinemap();
// One rebuild of the advanced screen on the canvas: the hex list from top
// and the markers of the routines beside it.
void drawfieldmarkers(int top, const std::vector<int>& routines);

// The advanced screen, opened at address: every ability's routine shown as a
// marker beside the byte it points at; a marker moved writes the ability's
// pointer at once.
void movefieldmarkers(int address);

}  // namespace qv
