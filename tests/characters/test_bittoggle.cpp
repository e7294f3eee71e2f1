// The bit toggle dialog: its moves, toggles, clicks and the boxes it shows.
#include "characters/bittoggle.h"
#include "frame/draw.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class BitToggle : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        qvtest::TestImage().save(g.tempfile);
    }
    // The mark the box of bit b shows.
    static bool boxshows(int b, bool on) {
        return qvtest::showsglyph(qvtest::shown(), on ? g.onglyph : g.offglyph, 56 + 96 * (b / 4), 140 + 16 * (b % 4),
                                  g.togglemarkcolour);
    }
};

TEST_F(BitToggle, KeysAndClicks) {
    // Boxes: bit 4 * column + row at x 56 + 96 column, y 140 + 16 row.
    struct Case {
        int kind, bits;
        const char* input;
        int result, after;
    };
    const Case cases[] = {
        {1, 0x00, "key Z\nkey Enter\n", 0, 0x01},
        {1, 0xA5, "key Enter\n", 0, 0xA5},                         // no change hands back the value given
        {1, 0x00, "key Down 2\nkey Z\nkey Right\nkey Z\nkey Enter\n", 0, 0x44},
        {2, 0x00, "key Right\nkey Down 5\nkey Z\nkey Enter\n", 0, 0x80},   // not below row 3
        {1, 0x00, "key Right\nkey Up\nkey Down\nkey Z\nkey Enter\n", 0, 0x10},
        {1, 0x05, "key Z\nkey Esc\n", 1, 0x05},
        {1, 0x05, "key Z\nclose\n", 1, 0x05},
        {1, 0x00, "key Z\nkey Up\nkey Z\n", 0, 0x01},               // Up from row 0 onto Save
        {1, 0x00, "key Z\nkey Up\nkey Right\nkey Z\n", 1, 0x00},    // Cancel
        {1, 0x00, "key Up\nkey Up\nkey Down\nkey Z\nkey Enter\n", 0, 0x01},  // Up on the buttons stays
        {3, 0x00, "key Right\nkey Z\nkey Enter\n", 0, 0x01},        // no second column
        {3, 0x00, "key Up\nkey Right\nkey Down\nkey Z\nkey Enter\n", 0, 0x01},  // back to column 0
        {3, 0x00, "key Down 3\nkey Z\nkey Up 4\nkey Z\n", 0, 0x08},
        {3, 0xF0, "key Z\nkey Enter\n", 0, 0xF1},                   // bits above the four are kept
        {3, 0x00, "click 160 140\nkey Enter\n", 0, 0x00},           // no boxes in column 1
        {3, 0x00, "click 60 172\nkey Enter\n", 0, 0x04},
        {1, 0x00, "click 243 199\nkey Enter\n", 0, 0x80},
        {1, 0x00, "click 52 136\nclick 52 136\nkey Enter\n", 0, 0x00},
        {1, 0x00, "click 160 150\nkey Z\nkey Enter\n", 0, 0x11},    // a click does not move the hand
        {1, 0x00, "click 244 150\nclick 150 200\nkey Enter\n", 0, 0x00},
        {1, 0x00, "key Z\nclick 56 108\n", 0, 0x01},
        {1, 0x00, "key Z\nclick 231 123\n", 1, 0x00},
        {1, 0x00, "click 140 115\nkey Z\nkey Enter\n", 0, 0x01},    // between the buttons: nothing
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int bits = c.bits;
        EXPECT_EQ(togglebits(bits, c.kind, 0, 1), c.result) << "kind " << c.kind << ": " << c.input;
        EXPECT_EQ(bits, c.after) << "kind " << c.kind << ": " << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

TEST_F(BitToggle, CreatureTypesShowOneColumnOfFour) {
    keys("Z Esc");
    int bits = 0x04;
    togglebits(bits, 3, 2, 1);
    const char* names[4] = {"Aquatic", "Ogrish", "Draconic", "Unholy"};
    for (int b = 0; b < 4; ++b) {
        EXPECT_TRUE(boxshows(b, b == 0 || b == 2)) << b;
        EXPECT_TRUE(qvtest::showstext(qvtest::shown(), names[b], 72, 140 + 16 * b, g.paneltextcolour)) << b;
        EXPECT_EQ(pixel(152, 140 + 16 * b), colour(g.panelcolour)) << b;
    }
    // The character's name box.
    EXPECT_EQ(pixel(56, 74), colour(g.gamecolours[0]));
    EXPECT_EQ(pixel(135, 93), colour(g.gamecolours[0]));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
}

TEST_F(BitToggle, ElementsShowEightBoxesAndAnAbilityName) {
    keys("Esc");
    int bits = 0x81;
    togglebits(bits, 1, 5, 0);
    for (int b = 0; b < 8; ++b) EXPECT_TRUE(boxshows(b, b == 0 || b == 7)) << b;
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "Quake", 168, 188, g.paneltextcolour));
    EXPECT_EQ(pixel(127, 93), colour(g.gamecolours[0]));
    EXPECT_EQ(pixel(128, 93), colour(g.panelcolour));
}

}  // namespace
