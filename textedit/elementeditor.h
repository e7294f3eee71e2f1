// The box the event editor opens over its list on one control element: the
// element's type and fields, the type change through the control catalogue,
// the field editors (written into the element's operand bytes at once) and
// the previews of what the element refers to.
#pragma once

#include <string>
#include <vector>

#include "text/texttables.h"
#include "textedit/eventelements.h"

namespace qv {

// The event editor's arguments (text by reference, drawing kind, editflag,
// texts, the room its Room field holds, rooms, entlist), its element list as
// last split, the index of the element opened and the box's top y.
void editelement(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
                 std::vector<std::string>& rooms, const std::string& entlist,
                 const std::vector<EventElement>& elements, int index, int boxtop);

}  // namespace qv
