// The exits list: in mode 0 an editor of the exit table, in modes 1 to 4 a
// chooser of an exit, each mode labelling the rows for its purpose.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The modes of the exits list.
enum : int {
    exitsedit = 0,      // edit the table (Rooms menu)
    exitsexit0 = 1,     // choose a room's Exit0 (room editor)
    exitsany = 2,       // choose any exit (response and event editors)
    exitslocal = 3,     // choose a local exit of roomid
    exitsvehicle = 4,   // choose a vehicle exit
};

// exitid: the exit the list opens at; in modes 1 to 4 the exit chosen (in
// mode 0 never changed). roomid: the room in hand (modes 1 and 3). rooms:
// the caller's rooms array, used for labels and previews, never changed.
// 0 chosen, 1 left. With exitmax 0 it says "Unable to edit" / "  exit data   "
// and gives 1. Mode 0 writes each edited exit's 3 bytes at once.
int exitlist(int& exitid, int mode, int roomid, const std::vector<std::string>& rooms);

}  // namespace qv
