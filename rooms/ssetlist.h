// The structural tileset list: every set 0..ssetmax with the rooms whose
// record names it, opening the tileset editor on a set either to edit it
// (edit mode) or to look at it and choose it (choose mode).
#pragma once

#include <string>
#include <vector>

namespace qv {

// sset: the set the list opens on (top sset & 0xF8, hand on sset & 7); in
// choose mode the set chosen. editmode 1 edits, 0 chooses. roomid: the
// preview room handed to the editor in choose mode. rooms: the room records
// (as loadrooms gives them), scheme: the colour scheme of the previews; both
// come back as the editor left them. gset: the graphical tileset of the
// previews, -1 for the preview room's own. 0 a set was chosen, 1 left.
int ssetlist(int& sset, int editmode, int roomid, std::vector<std::string>& rooms, int& scheme, int gset);

}  // namespace qv
