// The room entity-list chooser: the entity-list blocks with the rooms that
// use each and a strip of each list's pictures, any of them previewed in the
// entity-list editor's view mode, and the chosen block's pointer word handed
// back; and the byte view that chooses an entity list by its address in the
// two regions. Neither writes anything.
#pragma once

#include <string>
#include <vector>

#include "frame/listscreen.h"

namespace qv {

// entptr: the room's entity-list pointer word in, the chosen word out
// (exactly as listed, or (offset & 0x3FFF) | 0x4000 when chosen by address).
// roomid: the room whose record gives the picture set of the strips and whose
// view the previews use; rooms: every room record (not changed). 0 chosen,
// 1 cancelled (entptr unchanged); a roomid outside 0..roommax gives the notice
// "   Invalid    " / "   room ID    " and 1.
int pickroomentlist(int& entptr, int roomid, const std::vector<std::string>& rooms);

// offset: where the view opens (at its multiple of 8, or at npc1start when it
// lies below it), the chosen offset out: any offset in npc1start..npc2end,
// the bytes between the two regions included. roomid: the room the previews
// name; rooms: every room record (not changed). 0 chosen, 1 cancelled (offset
// unchanged).
int pickentlistaddr(int& offset, int roomid, const std::vector<std::string>& rooms);

// The chooser's blocks: their pointer words, the rooms using each, and the
// picture set the strips are drawn with.
struct EntListChoice {
    std::vector<int> words;
    std::vector<std::vector<int>> users;
    int npcset = 0;
};
// The chooser's page on the canvas: seven blocks from p.top, each list read
// from the working copy for its strip of up to eight pictures.
void drawentlistchoice(const EntListChoice& s, const ListPosition& p);

}  // namespace qv
