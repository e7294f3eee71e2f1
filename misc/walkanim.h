// The walk animation editor: the WalkTiles table of four pages of walking frames.
#pragma once

namespace qv {

int editwalkanim();

// What the screen keeps while it is open: the page 0..3 (shown as 1..4), the
// hand's row 0..7 and column 0..4 (0 the Rev column, 1..4 TL, TR, BL, BR),
// the preview picture of pages 1, 3 and 4 and that of page 2.
struct WalkAnimState {
    int page = 0, row = 0, column = 1;
    int pic = 0, vehiclepic = 0;
    // The picture the field shows and the previews and the picker use.
    int shownpic() const { return page == 1 ? vehiclepic : pic; }
};

// The static picture of a page on the canvas, the table read afresh.
void drawwalkanim(const WalkAnimState& s);

}  // namespace qv
