// What the room map and entity-list choosers open with: the room checked,
// then the blocks of one kind with the rooms that use each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/listscreen.h"

namespace qv {

// kind: mapblocks or entlistblocks (rooms/datausers.h). For roomid in
// 0..roommax: the working notice, then in words every block's pointer word
// (as mapusers or entlistusers list them) and in users the rooms whose record
// holds each; true. Any other roomid gives the notice "   Invalid    " /
// "   room ID    " and false.
bool openblockchoice(int roomid, const std::vector<std::string>& rooms, int kind, std::vector<int>& words,
                     std::vector<std::vector<int>>& users);

// The picture of a block chooser on the canvas: the panel with Cancel and
// Advanced, the users column's heading, the pointer words of the rows shown
// (row(i, y) draws the rest of entry i's row at y) and the help lines.
void drawblockchoice(const ListLayout& l, const ListPosition& p, const std::vector<int>& words,
                     const std::string& heading, const std::function<void(size_t, int)>& row);

// One pass of a block chooser's input: a click on Cancel (32,32)-(111,47) or
// Esc cancels; a click on Advanced (128,32)-(207,47) or Tab opens the byte
// view; Z or a click on a row chooses that entry, X previews the hand's entry;
// other keys move the hand and scroll the list (scrolled tells).
struct BlockChoiceInput {
    bool cancel = false, advanced = false, scrolled = false;
    int choose = -1, preview = -1;
};
BlockChoiceInput blockchoiceinput(const ListLayout& l, ListPosition& p, int count);

}  // namespace qv
