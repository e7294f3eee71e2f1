// The option chooser: its value sets and names, its moves, clicks and drawing.
#include "frame/draw.h"
#include "frame/optionchooser.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class OptionChooser : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        qvtest::TestImage img;
        img.bytes[size_t(g.daidpos)] = 7;
        img.bytes[size_t(g.daidpos) + 1] = 9;
        img.bytes[size_t(g.daidpos) + 2] = 11;
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        img.save(g.tempfile);
    }
};

TEST_F(OptionChooser, KindsAndNames) {
    struct Case {
        int kind, highest, v;
        const char* name;
    };
    const Case cases[] = {
        {1, 2, 0, "S"},      {1, 2, 1, "A"},        {1, 2, 2, "?"},      // from the attribute table
        {2, 4, 4, "SA"},     {3, 7, 0, "fade"},     {3, 7, 7, "vibrate"},   // effect types 1 and 8
        {4, 3, 3, "Abs."},   {5, 4, 2, "encs."},    {6, 3, 1, "Mutant"},
        {7, 2, 1, "jingle"}, {8, 3, 0, "foot"},     {9, 3, 2, "south"},
        {10, 3, 1, "Ocean"}, {11, 3, 1, "bottom"},  {12, 7, 5, "north  "},
        {13, 2, 2, "serial"}, {14, 3, 2, "solid"},  {15, 3, 1, "D"},
        {0, 7, 0, "?"},      {16, 7, 7, "?"},       {-1, 7, 3, "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(optionhighest(c.kind), c.highest) << "kind " << c.kind;
        EXPECT_EQ(optionname(c.kind, c.v), c.name) << "kind " << c.kind << " value " << c.v;
    }
}

TEST_F(OptionChooser, StatLetters) {
    const std::pair<int, const char*> cases[] = {{7, "S"}, {8, "D"}, {9, "A"}, {10, "M"}, {11, "?"}, {0, "?"}, {-7, "?"}};
    for (auto [code, letter] : cases) EXPECT_EQ(statletter(code), letter) << code;
    EXPECT_EQ(daidname(1), "A");
}

TEST_F(OptionChooser, MovesAndClicks) {
    // List rows at y 88 + 16r .. 103 + 16r, x 104..183; Cancel at 104..183, 52..67.
    struct Case {
        int kind;
        const char* input;
        int result, value;
        int start = 99;
    };
    const Case cases[] = {
        {2, "key Down 4\nkey Z\n", 0, 4},
        {5, "key Z\n", 0, 0, 3},                      // opens on value 0 whatever value holds
        {5, "key Up\nkey Enter\n", 0, 0},
        {7, "key Down 7\nkey Z\nkey Esc\n", 1, 99},   // a row past the last value chooses nothing
        {7, "key Down 9\nkey Up 5\nkey Z\n", 0, 2},   // Down stops at row 7
        {13, "key Down 3\nkey Z\nkey Esc\n", 1, 99},  // instruction types offer 0..2
        {3, "key Down 7\nkey Enter\n", 0, 7},
        {0, "key Down 5\nkey Z\n", 0, 5},
        {16, "key Down 7\nkey Z\n", 0, 7},
        {15, "key Esc\n", 1, 99},
        {15, "close\n", 1, 99},
        {15, "key A\nkey Z\n", 0, 0},
        {0, "click 104 88\n", 0, 0},
        {0, "click 183 215\n", 0, 7},
        {0, "click 150 120\n", 0, 2},
        {0, "click 150 87\nkey Esc\n", 1, 99},       // the list box's top margin
        {0, "click 150 216\nkey Esc\n", 1, 99},
        {0, "click 184 100\nkey Esc\n", 1, 99},
        {7, "click 150 140\nkey Esc\n", 1, 99},      // row 3 of three values
        {0, "click 104 52\n", 1, 99},
        {0, "click 183 67\n", 1, 99},
        {7, "click 150 150\nkey Down\nkey Z\n", 0, 1},  // a click that chooses nothing leaves the cursor
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int v = c.start;
        EXPECT_EQ(pickoption(v, c.kind), c.result) << "kind " << c.kind << ": " << c.input;
        EXPECT_EQ(v, c.value) << "kind " << c.kind << ": " << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

TEST_F(OptionChooser, DrawsTheNamesOfItsKind) {
    g.race1 = "Mutantoids";
    keys("Down Esc");
    int v = 0;
    pickoption(v, 6);
    const char* rows[4] = {"Human", "Mutanto ", "Monster", "???"};   // cut to 7
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(qvtest::showstext(qvtest::shown(), rows[r], 112, 92 + 16 * r, g.listtextcolour)) << r;
    EXPECT_EQ(pixel(112, 92 + 16 * 4), colour(g.listcolour));   // no fifth row
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "  Cancel  ", 104, 56, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(pixel(88, 36), colour(g.panelcolour));
    EXPECT_EQ(pixel(200, 235), colour(g.panelcolour));
    EXPECT_EQ(pixel(87, 36), colour(g.backgroundcolour));
}

TEST_F(OptionChooser, TheHandStandsBeforeTheHighlightedRow) {
    // The display while the chooser waits is the canvas with the hand at
    // (96, 92 + 16 x row) and nothing else; the canvas holds no hand.
    struct Case {
        const char* moves;
        int row;
    };
    const Case cases[] = {
        {"", 0}, {"key Down\n", 1}, {"key Down 3\n", 3}, {"key Down 9\n", 7}, {"key Up\n", 0},
        {"key Down 7\nkey Up 2\n", 5}, {"key Down 2\nclick 150 150\n", 2},   // a click on no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        g.quitflag = 0;
        platform::clearInput();
        const std::string shot = dir.file("hand.bmp");
        script(std::string(c.moves) + "shot " + shot + "\nkey Esc\n");
        int v = 0;
        EXPECT_EQ(pickoption(v, 7), 1);
        platform::GridData s = qvtest::readshot(shot);
        ASSERT_EQ(s.width, 288);
        int want = platform::createGrid(288, 288);
        platform::copyGrid(want, g.canvasgrid);
        drawhand(want, 96, 92 + 16 * c.row);
        int differ = 0;
        for (int y = 0; y < 288; ++y)
            for (int x = 0; x < 288; ++x) differ += s.at(x, y) != platform::getPoint(want, x, y);
        EXPECT_EQ(differ, 0);
        // And the hand is there to be seen: some of its pixels differ from the canvas.
        EXPECT_FALSE(qvtest::sameblock(want, 96, 92 + 16 * c.row, g.canvasgrid, 96, 92 + 16 * c.row, 16, 16));
        platform::destroyGrid(want);
    }
}

}  // namespace
