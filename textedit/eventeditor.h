// The event editor: one game text shown as the list of its elements, each
// control code summarised in words. In edit mode control codes are inserted,
// deleted and edited (every change is made in text at once); in view mode the
// list and each element's fields can only be looked at.
#pragma once

#include <string>
#include <vector>

#include "text/texttables.h"

namespace qv {

// kind: the drawing kind (1 speech, 0 menu and fight). editflag 1 edit mode,
// 0 view mode. texts: the speech texts the elements name. roomid: the room
// the text is shown in, or -1 (the Room field may then choose one). rooms:
// every room record. entlist: the caller's entity list of roomid, or empty.
// fromview 1: T, K and TextView leave (opened from the text preview).
void editevent(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
               std::vector<std::string>& rooms, const std::string& entlist, int fromview);

}  // namespace qv
