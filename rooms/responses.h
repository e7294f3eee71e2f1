// The response screens used by the room editors: the kind chooser, the
// parameter editor, which opens the chooser of the kind, and the preview of
// what a response names. The rules of the two bytes are in
// rooms/responserules.h; the speech and event kinds reach the text editors
// through rooms/textresponses.h.
#pragma once

#include <string>
#include <vector>

#include "rooms/responserules.h"
#include "text/texttables.h"

namespace qv {

// Chooses a kind: mode 0 (structural tiles) offers speech, shop, exit, warp
// back, sound, fight, event, vehicle, local exit, special; any other mode
// (entities) also treasure, after speech. Get item is offered in neither.
// 0 chosen (kind set), 1 cancelled (kind unchanged).
int pickresponsetype(int& kind, int mode);

// Changes the parameter of the response a, b through the chooser of kind.
// roomid is the room being edited (its Exit0 places the local exits), rooms
// the caller's rooms array, never changed. 0 chosen and stored in a, b; 1
// cancelled, refused, or a kind without an editor (a, b unchanged).
int editresponseid(int kind, int& a, int& b, int roomid, const std::vector<std::string>& rooms, int helplines);

// Shows what the response a, b of kind names: the shop, the fight, the exit's
// room at its cell, the text; a notice for what cannot be shown. roomid is the
// room being edited or -1; entlist, when not empty, is that room's entity list
// being edited, shown instead of the stored one; texts the speech texts.
// helplines: how many help lines the notices blank.
void previewresponse(int kind, int a, int b, int helplines, int roomid, std::vector<std::string>& rooms,
                     const std::string& entlist, TextTable& texts);

}  // namespace qv
