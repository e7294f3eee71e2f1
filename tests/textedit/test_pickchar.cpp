// The game character picker on its own: the click mapping at the grid lines,
// the hand at the grid's edges, the two modes and their help lines, typed
// keys through the key table (an unmapped key chooses nothing), and leaving
// with the code unchanged.
#include <string>

#include "frame/config.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"
#include "text/gametext.h"
#include "textedit/pickchar.h"

namespace {

using namespace qv;
using qvtest::showstext;

constexpr int unchanged = 0x5A;

class PickChar : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadimage(img);
        predrawfont();
        g.keytable['A'] = 0x80;
        g.keytable['z'] = 0xB3;
        g.keytable[' '] = 0xFF;
        g.keytable['~'] = 0x00;   // mapped to 0: counts as unmapped
        // '#' is not in the table at all.
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    std::string shotfile() const { return dir.file("pick.bmp"); }
    int run(std::string input, int& code, int textkind = 0) {
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, [&] { return pickchar(code, textkind); });
    }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }
    void setmodes(int typenames, int typefirst) {
        g.typenames = typenames;
        g.typefirst = typefirst;
    }

    qvtest::TestImage img;
};

// A click inside the grid chooses the cell under it in either mode; a
// vertical line belongs to the column on its left, a horizontal one to the
// row below it, and the outer lines at x 15 and y 264 lie outside.
TEST_F(PickChar, ClickMapping) {
    struct Case {
        int x, y, typing;
        int result, code;
    };
    const Case cases[] = {
        {16, 8, 0, 0, 0x00},   {31, 8, 0, 0, 0x00},    {32, 8, 0, 0, 0x01},   {16, 24, 0, 0, 0x10},
        {16, 23, 0, 0, 0x00},  {31, 24, 0, 0, 0x10},   {271, 263, 0, 0, 0xFF}, {100, 150, 1, 0, 0x85},
        {15, 100, 0, 1, unchanged}, {100, 264, 0, 1, unchanged}, {272, 100, 1, 1, unchanged},
        {100, 7, 0, 1, unchanged},
    };
    for (const Case& c : cases) {
        setmodes(c.typing, c.typing);
        int code = unchanged;
        const std::string input = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n" +
                                  (c.result ? "key Esc\n" : "");
        EXPECT_EQ(run(input, code), c.result) << c.x << "," << c.y;
        EXPECT_EQ(code, c.code) << c.x << "," << c.y;
    }
}

// The hand starts on the code handed in and stops at the grid's edges; Z and
// Enter choose the byte under it.
TEST_F(PickChar, HandMovesWithinTheGrid) {
    struct Case {
        int start;
        const char* keys;
        int code;
    };
    const Case cases[] = {
        {0x00, "key Left\nkey Up\nkey Z\n", 0x00},
        {0xFF, "key Right\nkey Down\nkey Enter\n", 0xFF},
        {0x37, "key Up\nkey Left 2\nkey Z\n", 0x25},
        {0x05, "key Down 20\nkey Right 20\nkey Z\n", 0xFF},
        {0xF0, "key Up 20\nkey Left\nkey Enter\n", 0x00},
        {0x1A5, "key Z\n", 0xA5},   // only the low byte places the hand
    };
    for (const Case& c : cases) {
        setmodes(0, 0);
        int code = c.start;
        EXPECT_EQ(run(std::string("SHOT\n") + c.keys, code), 0) << c.keys;
        EXPECT_EQ(code, c.code) << c.keys;
        const int start = c.start & 0xFF;
        EXPECT_TRUE(qvtest::showshandin(shot(), 16 * (start & 15), 16 + 16 * (start >> 4))) << c.keys;
    }
}

// Typing mode opens only with typenames and typefirst both on; Tab switches
// only while typenames is on. The help lines follow the mode.
TEST_F(PickChar, ModesAndHelpLines) {
    struct Case {
        const char* what;
        int typenames, typefirst;
        const char* input;   // ends with the choice, or Esc
        int result, code;
        const char* help1;
        const char* help2;
    };
    const Case cases[] = {
        {"both on: typing first", 1, 1, "SHOT\ntype A\n", 0, 0x80, " keys:type  LMB:select", " esc:cancel  tab:grid"},
        {"typenames only: grid first, A does nothing", 1, 0, "SHOT\ntype A\nkey Z\n", 0, unchanged,
         " arrows:move  Z:select  LMB:select", " esc:cancel  tab:type"},
        {"typenames only: Tab types", 1, 0, "key Tab\nSHOT\ntype z\n", 0, 0xB3, " keys:type  LMB:select",
         " esc:cancel  tab:grid"},
        {"typefirst alone: grid, Tab does nothing", 0, 1, "key Tab\nSHOT\ntype A\nkey Enter\n", 0, unchanged,
         " arrows:move  Z:select  LMB:select", " esc:cancel"},
        {"typing, Tab back to the grid", 1, 1, "key Tab\nSHOT\nkey Right\nkey Z\n", 0, unchanged + 1,
         " arrows:move  Z:select  LMB:select", " esc:cancel  tab:type"},
    };
    for (const Case& c : cases) {
        setmodes(c.typenames, c.typefirst);
        int code = unchanged;
        EXPECT_EQ(run(c.input, code), c.result) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        platform::GridData s = shot();
        const int h = g.helplinetextcolour;
        EXPECT_TRUE(showstext(s, c.help1, 0, 272, h)) << c.what;
        // The line ends there: the rest of the band is blank.
        const std::string second = std::string(c.help2) + std::string(36 - std::string(c.help2).size(), ' ');
        EXPECT_TRUE(showstext(s, second, 0, 280, h)) << c.what;
        const bool typing = std::string(c.help1) == " keys:type  LMB:select";
        EXPECT_EQ(qvtest::showshandin(s, 16 * (unchanged & 15), 16 + 16 * (unchanged >> 4)), !typing) << c.what;
    }
}

// Typed keys in typing mode: mapped ones choose their game byte; characters
// outside 0x20..0x7F, keys without a character and keys the table leaves at
// 0 are passed over, so the end code is never chosen by a stray key.
TEST_F(PickChar, TypedKeys) {
    struct Case {
        const char* what;
        const char* input;
        int result, code;
    };
    const Case cases[] = {
        {"a mapped letter", "type A\n", 0, 0x80},
        {"the blank", "type  \n", 0, 0xFF},
        {"a key not in the table, then a letter", "type #\ntype A\n", 0, 0x80},
        {"a key mapped to 00 is unmapped", "type ~\nkey Esc\n", 1, unchanged},
        {"below 0x20", "type \x01\nkey Esc\n", 1, unchanged},
        {"above 0x7F", "type \xE9\nkey Esc\n", 1, unchanged},
        {"keys without a character", "key Up\nkey Left\nkey Enter\nkey Esc\n", 1, unchanged},
        {"the grid still chooses 00 on purpose", "click 16 8\n", 0, 0x00},
    };
    for (const Case& c : cases) {
        setmodes(1, 1);
        int code = unchanged;
        EXPECT_EQ(run(c.input, code), c.result) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
}

// The same through a keys file read at start-up: the key it leaves out and
// the key it maps to 00 choose nothing, the next mapped key chooses.
TEST_F(PickChar, TypedKeysThroughTheKeysFile) {
    g.keytable.fill(0);
    ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::keysformat), 0);
    ASSERT_EQ(g.typenames, 1);
    loadimage(img);
    g.typefirst = 1;
    ASSERT_EQ(qvtest::keyedcode(qvtest::zerokey), 0);
    int code = unchanged;
    const std::string input = std::string("type ") + char(qvtest::unmappedkey) + char(qvtest::zerokey) + "q\n";
    EXPECT_EQ(run(input, code), 0);
    EXPECT_EQ(code, qvtest::keyedcode('q'));
    EXPECT_NE(code, 0);
}

// Esc and closing the window leave the code as it was, in both modes.
TEST_F(PickChar, LeavingKeepsTheCode) {
    const char* inputs[] = {"key Esc\n", "key Down\nkey Esc\n", "close\n"};
    for (int typing = 0; typing < 2; ++typing)
        for (const char* input : inputs) {
            setmodes(typing, typing);
            int code = unchanged;
            EXPECT_EQ(run(input, code), 1) << input << typing;
            EXPECT_EQ(code, unchanged) << input << typing;
        }
}

// The grid: its lines and every byte's glyph in the lower left quarter of
// its cell, drawn with the text kind handed in.
TEST_F(PickChar, GridPicture) {
    for (int kind : {0, 1}) {
        setmodes(0, 0);
        int code = 0;
        EXPECT_EQ(run("key Esc\n", code, kind), 1);
        const int canvas = g.canvasgrid;
        const platform::GridData s = *platform::gridData(canvas);
        const platform::Colour line = colour(g.gridlinecolour);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(s.at(31 + 16 * i, 100), line) << i;
            EXPECT_EQ(s.at(100, 8 + 16 * i), line) << i;
        }
        EXPECT_EQ(s.at(15, 100), line);
        EXPECT_EQ(s.at(100, 264), line);
        EXPECT_EQ(s.at(20, 10), colour(g.gridcolour));
        EXPECT_EQ(s.at(10, 6), colour(g.panelcolour));
        // A plain character and a control label, in their cells.
        const int tile = 0x9C;
        EXPECT_TRUE(qvtest::sameblock(canvas, 16 + 16 * (tile & 15), 16 + 16 * (tile >> 4), g.glyphcachegrid,
                                      8 * (tile % 16), 8 * (tile / 16)));
        EXPECT_TRUE(qvtest::showsglyph(s, 0x80 + 0x12, 16 + 16 * 2, 16 + 16 * 1, g.fieldtextcolour));
        // A heart code: its tile in menu text, the checker in speech.
        const int heart = 0x41;
        const int hx = 16 + 16 * (heart & 15), hy = 16 + 16 * (heart >> 4);
        if (kind == 1) {
            EXPECT_TRUE(qvtest::showsglyph(s, g.checkerglyph, hx, hy, g.fieldtextcolour));
        } else {
            EXPECT_TRUE(qvtest::sameblock(canvas, hx, hy, g.glyphcachegrid, 8 * ((heart + 0x30) % 16),
                                          8 * ((heart + 0x30) / 16)));
        }
    }
}

}  // namespace
