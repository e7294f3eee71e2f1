// The title screen editor: assigns title codes to the cells of the title
// map(s) and opens title tiles in the pixel editor. titletype 0 has one map
// of 12 x 10 cells at ffltitle; titletype 1 has Intro (8 x 2 at sagatitle1)
// and Main (12 x 4 at sagatitle2). Cell (r, c) lies at base + width x r + c.
// Every change is written to the working copy at once.
#pragma once

namespace qv {

void edittitle();

}  // namespace qv
