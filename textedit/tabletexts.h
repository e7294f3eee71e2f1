// The text table editor: one text table as a scrolling list of ids with each
// text's size and the text itself or its description. In edit mode single
// texts are opened in the single-text editor and the table is saved or
// cancelled whole; in select mode the user chooses a text id.
#pragma once

#include "text/texttables.h"

namespace qv {

// kind 0 menu, 1 speech, 2 fight; editmode 1 edit, 0 select. current is the
// id to open at; in select mode it is set to the chosen id on 0. texts comes
// back with every accepted single-text edit, whatever the result.
// 0 saved (edit mode) or chosen (select mode), 1 cancelled.
int tabletexts(TextTable& texts, int kind, int editmode, int& current);

}  // namespace qv
