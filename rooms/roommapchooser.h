// The room map chooser: the map blocks with the rooms that use each, any of
// them previewed inside a room, and the chosen block's pointer word handed
// back; and the byte view that chooses a map by its address in the map
// space. Neither writes anything.
#pragma once

#include <string>
#include <vector>

namespace qv {

// mapptr: the room's map pointer word in, the chosen word out (exactly as
// listed, or (offset & 0x3FFF) | 0x4000 when chosen by address). roomid: the
// room whose tilesets and NPCs the previews use; rooms: every room record.
// scheme: the colour scheme the previews open with. 0 chosen, 1 cancelled
// (mapptr unchanged); a roomid outside 0..roommax gives the notice
// "   Invalid    " / "   room ID    " and 1.
int pickroommap(int& mapptr, int roomid, const std::vector<std::string>& rooms, int scheme);

// offset: where the view opens (at its multiple of 8, or at mapstart when it
// lies below it), the chosen offset out. rec: the room record whose tilesets
// and NPCs the preview uses, roomid the room shown. 0 chosen (an offset in
// mapstart..mapend), 1 cancelled (offset unchanged).
int pickmapaddr(int& offset, const std::string& rec, int roomid, int scheme);

}  // namespace qv
