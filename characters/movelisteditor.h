// The simple move-list editor: one character's list of ability ids, edited
// on a copy against the designated space, and the saving of all lists.
#pragma once

#include <string>

#include "characters/movelists.h"

namespace qv {

// list: the character's ability ids; startlength: its length when the editor
// opens; total: the lengths of all lists together (readmovelists); space: the
// designated space (movespace()); id: the character shown.
// 0 saved (list holds the edited copy), 1 cancelled (list unchanged). A list
// keeps at least one id and is saved only while the used count fits.
int editmovelists(std::string& list, int startlength, int total, int space, int id);

// Writes all lists with writemovelists; when they do not fit the designated
// space shows "  Designated  " / "space exceeded" with the bottom helplines
// help lines blanked. The result is writemovelists' (movesok when written).
int savemovelists(const MoveLists& lists, int helplines);

}  // namespace qv
