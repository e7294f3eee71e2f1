// The chest list of the entity-list manager: every treasure record of the
// lists the manager holds, sorted by chest id, with the list that holds it,
// its place there and the item it gives. Z opens the holding list in the
// list editor; a saved edit replaces the manager's copy of that list and sets
// its changed mark (only the manager's Save writes it).
#pragma once

#include <vector>

#include "rooms/datablocks.h"

namespace qv {

struct ChestRow {
    int chestid = 0;   // byte 1 of the treasure record
    int item = 0;      // byte 5: the ability it gives
    int list = 0;      // the manager's entry that holds it
    int entity = 0;    // the record's place in that list, every record counted from 0
};

// The treasure records of every entry that is neither vacant nor deleted, in
// entry order and list order. A treasure record cut short ends its list's walk.
std::vector<ChestRow> gatherchests(const DataLists& d);
// The rows' order by chest id: a selection sort that swaps into each place
// the first row with the smallest id (ties come out as the swaps leave them).
std::vector<int> sortchests(const std::vector<ChestRow>& rows);

// The used bytes and the size of an entity-list region in the totals.
long regionused(const DataTotals& t, int region);
long regionspace(const DataTotals& t, int region);

// Entry e's entity list in the list editor on a copy, over its first user
// (room 0 when none), with the totals of its region in shown; a saved list
// replaces the entry's contents and sets the manager's changed mark. True
// when saved.
bool editblocklist(DataLists& d, const DataTotals& shown, int e);

// The chest list screen, on the manager's blocks; shown holds the totals of
// the manager's last drawing, handed to the list editor unchanged while the
// chest list stays open. Ends on Exit, Esc or a closed window (g.quitflag).
void chestlist(DataLists& d, const DataTotals& shown);

// The whole static picture of the chest list on the canvas: rows order[top..]
// of rows.
void drawchestlist(const std::vector<ChestRow>& rows, const std::vector<int>& order, int top);

}  // namespace qv
