// The scroll bars placed from the index column: right above and below it, as
// wide as the column or reaching further right, the glyphs in their middle.
#include <gtest/gtest.h>

#include "frame/listscreen.h"

namespace {

using namespace qv;

void expectbox(const ListBox& b, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(b.x1, x1);
    EXPECT_EQ(b.y1, y1);
    EXPECT_EQ(b.x2, x2);
    EXPECT_EQ(b.y2, y2);
}

TEST(ListBars, StandRightAboveAndBelowTheColumn) {
    ListLayout l;
    l.column = {16, 72, 55, 239};
    placescrollbars(l);
    expectbox(l.up, 16, 64, 55, 71);
    expectbox(l.down, 16, 240, 55, 247);
    EXPECT_EQ(l.upglyphx, 32);
    EXPECT_EQ(l.downglyphx, 32);
}

TEST(ListBars, CanReachPastTheColumn) {
    ListLayout l;
    l.column = {88, 64, 119, 239};
    placescrollbars(l, 199);
    expectbox(l.up, 88, 56, 199, 63);
    expectbox(l.down, 88, 240, 199, 247);
    EXPECT_EQ(l.upglyphx, 140);
    EXPECT_EQ(l.downglyphx, 140);
}

}  // namespace
