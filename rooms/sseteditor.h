// The structural tileset editor: the 32 metatiles of one set drawn as a room
// would show them, each with its two bytes and a two-line summary. Mode 0
// accepts or cancels the set, mode 1 edits its tiles and saves the set in
// place, mode 2 picks one metatile (the metatile under a vehicle).
#pragma once

#include <string>
#include <vector>

#include "rooms/gsets.h"

namespace qv {

enum : int {
    ssetaccept = 0,   // look at the set, accept or cancel it
    ssetedit = 1,     // edit tiles, Save writes the 64 bytes in place
    ssetpick = 2,     // pick a metatile
};

// sset: the set number. tile: the metatile the list opens on (top tile &
// 0x1C, hand on tile & 3); in mode 2 the metatile chosen. roomid: the preview
// room, -1 to take the lowest room using the set and let the user change it.
// rooms: the room records; scheme: the colour scheme, both handed back as the
// previews and choosers left them. setbytes: in mode 2, when exactly 64
// bytes, the set shown instead of the stored one. gset: the graphical
// tileset of the previews, -1 for the preview room's. 0 saved (mode 1),
// accepted (mode 0) or a metatile chosen (mode 2); 1 cancelled.
int editsset(int sset, int& tile, int roomid, int mode, std::vector<std::string>& rooms, int& scheme,
             const std::string& setbytes, int gset);

// The page's six metatile rows from top on grid, as the editor draws them:
// number and label, the two bytes, the metatile from tiles in the colours
// scheme gives its structural tile, and the two summary lines.
void drawssetrows(int grid, const std::string& set, const DecodedTileset& tiles, int top, int scheme);

}  // namespace qv
