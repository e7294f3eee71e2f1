// One NPC picture set as eight slots of four frames: edit mode changes the
// six stored slots and saves them; select mode hands a slot and a frame back.
#pragma once

namespace qv {

// editmode 0 selects, any other value edits. slot (0..7) and frame (0..3)
// place the cursor; a choice in select mode hands them back. 0 saved or
// chosen, 1 cancelled.
int editnpcpics(int set, int editmode, int& slot, int& frame);

}  // namespace qv
