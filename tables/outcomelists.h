// The outcome lists editor: one outcome list at a time, with the large
// picture of its first character and its sixteen entries, each with the
// character it names and that character's own meat level.
#pragma once

namespace qv {

// Opens on list when it lies in 0..outcomemax, else on list 0. editmode 0
// chooses: 0 with list set to the list shown, 1 when left (list unchanged).
// Any other editmode edits the entries, each written at once: always 1.
int editoutcomelists(int& list, int editmode);

}  // namespace qv
