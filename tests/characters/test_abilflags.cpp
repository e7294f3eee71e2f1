// The ability flags dialog: the 17 bits it switches, how it saves and cancels,
// and the boxes it shows.
#include <string>

#include "characters/abilflags.h"
#include "frame/draw.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// Gives each test a newly built image with ability data, loaded after the base class has set up
// the screen.
class AbilFlags : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::TestImage img;
        qvtest::putabilities(img);
        loadimage(img);
    }
};

// Runs the dialog once per row of the table, from starting bytes and scripted input to the
// expected result and bytes. Column 0 holds the bits of b0 and column 1 those of b1, row r being
// bit r; row 8 of column 1 is bit 7 of b7.
TEST_F(AbilFlags, KeysAndClicksSwitchTheirBits) {
    // Box (column c, row r) at (32 + 120c, 80 + 18r); Save (32..135, 56..71), Cancel (152..255).
    struct Case {
        // The bytes going in; w0, w1 and w7 are those expected back. The result is 0 for a save
        // and 1 for a cancel or a closed window.
        int b0, b1, b7;
        const char* input;
        int result, w0, w1, w7;
    };
    // In the third case Down 7 and Z set bit 7 of b0, then Right and Z set the same bit of b1, so
    // both become 0x80. The group target cases change only the top bit of b7 and keep the rest:
    // 0x15 becomes 0x95 and back.
    const Case cases[] = {
        {0x00, 0x00, 0x00, "key Z\nkey Enter\n", 0, 0x01, 0x00, 0x00},
        {0xA5, 0x5A, 0x3C, "key Enter\n", 0, 0xA5, 0x5A, 0x3C},
        {0x00, 0x00, 0x00, "key Down 7\nkey Z\nkey Right\nkey Z\nkey Enter\n", 0, 0x80, 0x80, 0x00},
        {0x00, 0x00, 0x15, "key Right\nkey Down 8\nkey Z\nkey Enter\n", 0, 0x00, 0x00, 0x95},   // group target
        {0x00, 0x00, 0x95, "key Right\nkey Down 8\nkey Z\nkey Enter\n", 0, 0x00, 0x00, 0x15},
        {0x00, 0x00, 0x15, "key Right\nkey Down 8\nkey Z\nkey Z\nkey Enter\n", 0, 0x00, 0x00, 0x15},
        {0x00, 0x00, 0x00, "key Down 20\nkey Right\nkey Z\nkey Enter\n", 0, 0x00, 0x00, 0x80},  // not below row 8
        {0x12, 0x34, 0x56, "key Down 8\nkey Z\nkey Enter\n", 0, 0x12, 0x34, 0x56},   // the empty position
        // Cancelling hands back the bytes as they were.
        {0x12, 0x34, 0x56, "key Z\nkey Right\nkey Z\nkey Down 8\nkey Z\nkey Esc\n", 1, 0x12, 0x34, 0x56},
        {0x12, 0x34, 0x56, "key Z\nclose\n", 1, 0x12, 0x34, 0x56},
        // Enter saves wherever the hand is, on Cancel too.
        {0x00, 0x00, 0x00, "key Z\nkey Up\nkey Right\nkey Enter\n", 0, 0x01, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Z\nkey Up\nkey Right\nkey Z\n", 1, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Z\nkey Up\nkey Z\n", 0, 0x01, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Down 3\nkey Up 4\nkey Down\nkey Z\nkey Enter\n", 0, 0x01, 0x00, 0x00},
        // Clicks toggle without moving the hand.
        {0x00, 0x00, 0x00, "click 152 80\nkey Z\nkey Enter\n", 0, 0x01, 0x01, 0x00},
        {0x00, 0x00, 0x00, "click 28 96\nclick 267 240\nkey Enter\n", 0, 0x01, 0x00, 0x80},
        {0x00, 0x00, 0x00, "click 100 230\nkey Enter\n", 0, 0x00, 0x00, 0x00},   // column 0 row 8
        {0x00, 0x00, 0x00, "click 100 79\nkey Enter\n", 0, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, "click 27 100\nkey Enter\n", 0, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Z\nclick 32 56\n", 0, 0x01, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Z\nclick 255 71\n", 1, 0x00, 0x00, 0x00},
        {0x00, 0x00, 0x00, "key Z\nclick 140 60\nkey Enter\n", 0, 0x01, 0x00, 0x00},   // between the buttons
    };
    for (const Case& c : cases) {
        // The case that closes the window would otherwise leave the flag set and end the dialogs
        // after it at once.
        g.quitflag = 0;
        // Drops input left over from a failed case, so that one failure does not spread to the
        // next.
        platform::clearInput();
        script(c.input);
        // The dialog changes its arguments in place, so it works on copies of the constant table.
        int b0 = c.b0, b1 = c.b1, b7 = c.b7;
        EXPECT_EQ(editabilflags(b0, b1, b7, 3), c.result) << c.input;
        EXPECT_EQ(b0, c.w0) << c.input;
        EXPECT_EQ(b1, c.w1) << c.input;
        EXPECT_EQ(b7, c.w7) << c.input;
        // The whole script must have been used up; input left over means the dialog ended too
        // early.
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

TEST_F(AbilFlags, ShowsEveryBoxWithItsLabel) {
    // Queued first so that the dialog draws itself once and returns, leaving its picture to be
    // examined.
    keys("Esc");
    // Chosen to show both states in each column: 0x81 marks rows 0 and 7 on the left, 0x42 rows 1
    // and 6 on the right, and 0x80 the group box in row 8.
    int b0 = 0x81, b1 = 0x42, b7 = 0x80;
    editabilflags(b0, b1, b7, 5);
    platform::GridData s = qvtest::shown();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 9; ++r) {
            int x = 32 + 120 * c, y = 80 + 18 * r;
            // The left column has only eight flags, so its ninth position must show bare panel.
            if (c == 0 && r == 8) {
                EXPECT_EQ(s.at(x, y), palettecolour(g.panelcolour));
                continue;
            }
            int byte = c == 0 ? b0 : r == 8 ? b7 : b1;
            // Row 8 tests bit 7 rather than bit 8. For column 1, row 6, 0x42 >> 6 is 1, so that
            // box is on.
            bool on = (byte >> (r == 8 ? 7 : r)) & 1;
            EXPECT_TRUE(qvtest::showsglyph(s, on ? g.onglyph : g.offglyph, x, y, g.togglemarkcolour)) << c << " " << r;
        }
    EXPECT_TRUE(qvtest::showstext(s, "Usable in  ", 48, 80, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "     combat", 48, 88, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Auto target", 168, 188, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " (self/all)", 168, 196, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Group      ", 168, 224, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "    Save     ", 36, 60, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "   Cancel    ", 156, 60, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(32, 32), palettecolour(g.gamecolours[0]));
    EXPECT_EQ(s.at(103, 49), palettecolour(g.gamecolours[0]));
}

}  // namespace
