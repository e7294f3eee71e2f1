// The formation chooser and the formation editor.
#pragma once

namespace qv {

// Lists formations 0..encformmax with their counts. editmode 0: a choice
// sets formid and gives 0, leaving gives 1 with formid unchanged. Any other
// editmode: a choice opens editformation; always gives 1, formid unchanged.
int pickformation(int& formid, int editmode);

// Edits a copy of formation formid (0..encformmax); 0 saved, 1 cancelled.
int editformation(int formid);

}  // namespace qv
