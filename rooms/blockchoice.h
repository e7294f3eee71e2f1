// What the room map and entity-list choosers open with: the room checked,
// then the blocks of one kind with the rooms that use each.
#pragma once

#include <string>
#include <vector>

namespace qv {

// kind: mapblocks or entlistblocks (rooms/datausers.h). For roomid in
// 0..roommax: the working notice, then in words every block's pointer word
// (as mapusers or entlistusers list them) and in users the rooms whose record
// holds each; true. Any other roomid gives the notice "   Invalid    " /
// "   room ID    " and false.
bool openblockchoice(int roomid, const std::vector<std::string>& rooms, int kind, std::vector<int>& words,
                     std::vector<std::vector<int>>& users);

}  // namespace qv
