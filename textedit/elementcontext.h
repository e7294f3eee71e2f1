// The room and flags an event element is seen in: the warps made by the
// elements before it decide the room the player is in, a cited text makes
// that room uncertain, and flag settings give the NPC views their flags.
#pragma once

#include <string>
#include <vector>

#include "rooms/entities.h"
#include "textedit/eventelements.h"

namespace qv {

struct ElementContext {
    int room = -1;           // the current room, -1 when there is none
    int uncertain = 0;       // 1 after a cited text, until the next warp to an exit
    PreviewFlags flags = PreviewFlags(16, '\0');   // preview flag n at index n
};

// Replays elements 0..index-1 of text, starting from room roomid: a warp to
// an exit location moves to that exit's room (the id taken as (A - 5) x 256
// + B with A the whole byte, read through readexit), a warp to the last
// entrance leaves no room, a cited text makes the room uncertain, a warp to
// a local exit moves through the current room's Exit0 (rooms), and set-flag
// and increment-flag elements change the flags.
ElementContext elementcontext(const std::string& text, const std::vector<EventElement>& elements, int index,
                              int roomid, const std::vector<std::string>& rooms);

}  // namespace qv
