// The editor of one guild's eight members. Every change writes the whole
// record to the working copy at once; a member cannot be emptied.
#pragma once

namespace qv {

void drawguildeditor(int shopid);
// shopid is taken as a guild id without a range test. Result 0.
int editguild(int shopid);

}  // namespace qv
