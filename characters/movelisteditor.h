// The simple move-list editor: one character's list of ability ids, edited
// on a copy against the designated space, and the saving of all lists.
#pragma once

#include <functional>
#include <string>

#include "characters/movelists.h"

namespace qv {

// list: the character's ability ids; startlength: its length when the editor
// opens; total: the lengths of all lists together (readmovelists); space: the
// room the lists are packed into (moveroom()); id: the character shown.
// 0 saved (list holds the edited copy), 1 cancelled (list unchanged). A list
// keeps at least one id and is saved only while the used count fits.
// save, when given, is called with the edited copy on Save; when it gives
// false (it has told the user why) the editor stays open with the edit in place.
using MoveListSave = std::function<bool(const std::string&)>;
int editmovelists(std::string& list, int startlength, int total, int space, int id,
                  const MoveListSave& save = nullptr);

// Writes all lists with writemovelists; when the writer refuses them, for
// whatever reason, shows "  Designated  " / "space exceeded" with the bottom
// helplines help lines blanked. The result is writemovelists' (movesok when written).
int savemovelists(const MoveLists& lists, int helplines);

}  // namespace qv
