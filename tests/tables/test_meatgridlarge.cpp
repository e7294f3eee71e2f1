// A meat table wider and taller than the combinations grid (31 eater and 36
// meat flavours): the screen draws only its first 25 rows and 29 columns,
// with their headers, and nothing right of column 28 or below row 24.
#include <cstdio>
#include <string>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tables/meattables.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

class MeatGridLarge : public qvtest::MeatScreenTest {
protected:
    void SetUp() override {
        MeatScreenTest::SetUp();
        wirescreens();
        g.eatermax = 30;
        g.flavourmax = 35;
        img = qvtest::TestImage();
        qvtest::putmeat(img);
        // A table this size runs into the outcome lists' place: the table is
        // written last, as the grid shows only the lists' ids.
        qvtest::putmeattable(img);
    }
};

TEST_F(MeatGridLarge, OnlyTheFirst25By29CellsAreDrawn) {
    const std::string file = dir.file("grid.bmp");
    std::remove(file.c_str());
    loadimage(img);
    // Edit menu, "   Meat   ", " Combinations "; a shot; out of all three.
    runscreen("key Down\nkey Right\nkey Z\nkey Z\nshot " + file + "\nkey Esc\nkey Esc\nkey Esc\n",
              [] { return editmenu(); });
    platform::GridData s = qvtest::readshot(file);
    ASSERT_EQ(s.width, 288);
    for (int c = 0; c < 29; ++c)
        EXPECT_TRUE(qvtest::showsglyph(s, flavourchar(c), 32 + 8 * c, 44, g.indextextcolour)) << "column " << c;
    for (int r = 0; r < 25; ++r)
        EXPECT_TRUE(qvtest::showsglyph(s, flavourchar(r), 24, 52 + 8 * r, g.indextextcolour)) << "row " << r;
    // Each shown cell reads its own byte of the 36-byte rows (the cursor's
    // outline covers cell (0, 0)).
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 29; ++c) {
            if (r == 0 && c == 0) continue;
            ASSERT_TRUE(qvtest::showsglyph(s, outcomechar(qvtest::meatcell(r, c)), 32 + 8 * c, 52 + 8 * r,
                                           g.fieldtextcolour))
                << r << "," << c;
        }
    // Right of the last vertical line (x 264) and below the last horizontal
    // one (y 252) only the panel shows: no header, cell or line of column 29
    // or row 25.
    const platform::Colour panel = colour(g.panelcolour);
    for (int y = 44; y <= 267; ++y)
        for (int x = 265; x <= 279; ++x) ASSERT_EQ(s.at(x, y), panel) << x << "," << y;
    for (int y = 253; y <= 267; ++y)
        for (int x = 8; x <= 279; ++x) ASSERT_EQ(s.at(x, y), panel) << x << "," << y;
}

}  // namespace
