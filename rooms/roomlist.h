// The room list: every room with its record length and name. In edit mode
// it holds the whole room table in memory and writes it back as a whole on
// Save; in choose mode it hands a room number back to its caller.
#pragma once

namespace qv {

// roomid: the room on the top row on entry (outside 0..roommax: room 0); in
// choose mode the room chosen. editmode non-zero edits the table. 0 saved or
// chosen, 1 cancelled.
int roomlist(int& roomid, int editmode);

}  // namespace qv
