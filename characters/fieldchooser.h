// The screens that set an ability's field routine: the chooser of the known
// routines and the advanced screen, which moves the abilities' pointers by
// pointing at any address of the first code bank in a hex view.
#pragma once

namespace qv {

// Opens on the last known routine at address. 0 when a known routine was
// chosen (address set to it); 1 when cancelled, when there is nothing to
// edit, or when the advanced screen was used (which writes by itself).
int pickfieldcmd(int& address);

// The advanced screen, opened at address: every ability's routine shown as a
// marker beside the byte it points at; a marker moved writes the ability's
// pointer at once.
void movefieldmarkers(int address);

}  // namespace qv
