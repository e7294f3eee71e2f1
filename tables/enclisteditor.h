// The encounter-list chooser and the list editor.
#pragma once

namespace qv {

// Lists the encounter lists 0..enclistmax with their rate and sample
// monster, opened on list. A row opens editenclist in the chooser's mode;
// when that saves (edit mode) or accepts (select mode, editmode 0) the list
// number is handed back in list with 0. Leaving gives 1, list unchanged.
int pickenclist(int& list, int editmode);

// Works on a copy of list n (0..enclistmax). editmode non-zero: the rate and
// the slots can be changed and Save writes the 8 bytes (0); editmode 0: a
// slot previews its encounter and Accept gives 0 without writing. 1 when
// cancelled, nothing written.
int editenclist(int n, int editmode);

}  // namespace qv
