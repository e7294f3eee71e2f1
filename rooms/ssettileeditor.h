// The structural tile editor: one tile of a set held in memory, field by
// field (trigger type, subtype or response kind, zone or response parameter,
// occlusion, sound id or the metatile under a vehicle, the four access
// bits), and the trigger-type chooser it opens.
#pragma once

#include <string>
#include <vector>

namespace qv {

// sset: the caller's 64-byte set; tile 0..31. edit 0 views, any other value
// edits. roomid: the room the previews and response choosers get (-1 is room
// 0); rooms: the room records, handed on to them. 0 saved (edit mode: the two
// bytes stored into sset) or left with Enter in view mode; 1 cancelled or
// left otherwise (sset untouched).
int editssettile(std::string& sset, int tile, int edit, int roomid, std::vector<std::string>& rooms);

// Chooses a trigger type: 0 basic, 2 special open/talk, 4 special
// block/talk, 8 special open/enter. 0 chosen (trigger set), 1 cancelled.
int pickaccess(int& trigger);

// The bytes after a trigger-type choice: basic for a special tile clears
// both bytes; special for a basic tile gives the new type with the default
// speech response; any other choice keeps the bytes.
void applytrigger(int chosen, int& a, int& b);

// The value the four access toggles show: the access bits of a basic tile,
// 0 (open) for the types 2 and 8, 15 for 4, and for the types no editor
// writes 15 when bit 2 is set and bit 3 clear, else 0.
int accessvalue(int a, int b);

}  // namespace qv
