// The typing editor of one game text: the text laid out as the game shows
// it, edited by typing, with control codes, dual-tile compression and the
// layout settings.
#pragma once

#include <string>

#include "text/texttables.h"

namespace qv {

// kind 0 menu, 1 speech, 2 fight. text comes back as the user left it; texts
// as the choosers opened from here left it. Always 0.
int edittexttype(std::string& text, int id, int kind, TextTable& texts);

}  // namespace qv
