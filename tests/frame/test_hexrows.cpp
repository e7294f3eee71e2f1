// The rows of the hex list page: where their texts stand and which row a
// click falls on.
#include "frame/hexrows.h"

#include "frame/values.h"
#include "tests/harness.h"

namespace {

using namespace qv;

class HexRows : public qvtest::ScreenTest {};

TEST_F(HexRows, RowTextsStandSixteenApart) {
    const int cases[][2] = {{0, 56}, {1, 72}, {11, 232}};
    for (const auto& c : cases) EXPECT_EQ(hexrowtexty(c[0]), c[1]) << c[0];
}

// Row r's band runs from y 52 + 16r (4 above its text) for 16 pixels; the
// last band ends at 243, past the list's end at 239.
TEST_F(HexRows, ClickBandsStartFourAboveTheText) {
    const int cases[][2] = {{40, -1}, {51, -1}, {52, 0}, {67, 0}, {68, 1}, {227, 10}, {228, 11}, {243, 11}, {244, -1}};
    for (const auto& c : cases) EXPECT_EQ(hexclickrow(c[0]), c[1]) << c[0];
    g.hexrows = 3;
    EXPECT_EQ(hexclickrow(99), 2);
    EXPECT_EQ(hexclickrow(100), -1);
}

}  // namespace
