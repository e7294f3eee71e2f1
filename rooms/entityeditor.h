// The single-entity editor: every field of one record of the entity-list
// editor's working list (type, flag or chest id, flag conditions, place,
// response and its parameter, picture and the three toggles), with the fields
// a clone inherits marked as such. Save puts the record back into the list;
// nothing is written to the image.
#pragma once

#include <string>
#include <vector>

#include "rooms/entitylist.h"

namespace qv {

// Edits record index of list (never its last record: the END row). prevpic:
// the picture byte a clone inherits (inheritedpicture). roomid: the room whose
// map, tilesets and local exits the place and response editors use; rooms:
// the room records, handed back as those editors left them; npcset: the
// room's NPC picture set. On Save the record and its kind are replaced.
void editentity(EntityWorkList& list, int index, int prevpic, int roomid, std::vector<std::string>& rooms,
                int npcset);

}  // namespace qv
