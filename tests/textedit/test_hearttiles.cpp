// The heart-tile table through the text menu's " Heart tiles ": the list of
// kind "f" codes from heartbase on, each edit one byte of the table.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/runetables.h"
#include "tests/fixtures/screen.h"
#include "tests/textedit/runescreen.h"
#include "tests/textedit/runethroughmenus.h"
#include "textedit/hearttiles.h"

namespace {

using namespace qv;
using qvtest::clickrune;
using qvtest::hearttilesentry;
using qvtest::showstext;
using qvtest::TestImage;

class HeartTiles : public qvtest::RuneThroughMenus {};

int rowy(int row) { return 68 + 16 * row; }

// Whether the scroll bar at y shows: its box in the scroll colour left of the
// glyph (the hand may stand over its right end).
bool showsbar(const platform::GridData& s, int y) {
    return s.at(100, y + 1) == palettecolour(g.scrollcolour) && s.at(108, y + 1) == palettecolour(g.scrollcolour);
}

TEST_F(HeartTiles, Code45WritesTheSixthByte) {
    begin();
    const std::vector<uint8_t> got =
        visit(hearttilesentry, "key Down 5\nkey Z\n" + clickrune(0xB7) + shot("after.bmp") + "key Esc\n");
    TestImage want = img;
    want.put(g.heartvtpos + 5, 0xB7);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    EXPECT_TRUE(showstext(shotof("after.bmp"), "B7", 140, rowy(5), g.fieldtextcolour));
}

// Fourteen codes, 0x40..0x4D: the "f" code below heartbase (0x3F) is not
// listed. Scrolled to s = 3 the last code is on the last row and the
// scroll-down bar is gone.
TEST_F(HeartTiles, TheListHoldsTheFourteenCodesFromTheBase) {
    begin();
    const std::vector<uint8_t> got = visit(hearttilesentry, shot("top.bmp") + "key Down 10\nkey Down 2\n" +
                                                                shot("two.bmp") + "key Down\n" + shot("end.bmp") +
                                                                "key Down\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(got, img.bytes), "");
    struct Page {
        const char* shot;
        int top;
        bool up, down;
    };
    const Page pages[] = {{"top.bmp", 0, false, true}, {"two.bmp", 2, true, true}, {"end.bmp", 3, true, false}};
    for (const Page& p : pages) {
        platform::GridData s = shotof(p.shot);
        for (int k = 0; k < 11; ++k) {
            int code = 0x40 + p.top + k;
            EXPECT_TRUE(showstext(s, hexdigits(code, 2), 108, rowy(k), g.indextextcolour)) << p.shot << " " << k;
            EXPECT_TRUE(showstext(s, hexdigits(qvtest::heartbyte(code), 2), 140, rowy(k), g.fieldtextcolour))
                << p.shot << " " << k;
        }
        EXPECT_EQ(showsbar(s, 56), p.up) << p.shot;
        EXPECT_EQ(showsbar(s, 240), p.down) << p.shot;
    }
}

// Clicks edit the row under them on x 100..130 and 132..187; x 131, between
// the columns, and the rows below the page do nothing.
TEST_F(HeartTiles, ClicksOnARow) {
    struct Case {
        int x, y;
        long at;   // -1: nothing written
    };
    const Case cases[] = {
        {100, 64, 0xDA3}, {130, 100, 0xDA5}, {131, 100, -1}, {132, 100, 0xDA5},
        {187, 239, 0xDAD}, {188, 100, -1}, {150, 248, -1},
    };
    for (const Case& c : cases) {
        begin();
        std::string keys = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        if (c.at >= 0) keys += clickrune(0xE2);
        const std::vector<uint8_t> got = visit(hearttilesentry, keys + "key Esc\n");
        TestImage want = img;
        if (c.at >= 0) want.put(c.at, 0xE2);
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "") << c.x << " " << c.y;
    }
}

TEST_F(HeartTiles, VisitsThatWriteNothing) {
    const std::string visits[] = {
        "key Z\nkey Esc\nkey Esc\n",                           // the chooser cancelled
        "key Down 4\nkey Enter\nclick 20 52\nkey Esc\n",       // its Exit button
        "key Up\nkey Esc\n",
        "click 110 60\nclick 110 244\nkey Esc\n",              // the scroll bars
        "click 150 40\n",                                      // Exit
    };
    for (const std::string& v : visits) {
        begin();
        EXPECT_EQ(qvtest::diffs(visit(hearttilesentry, v), img.bytes), "") << v;
    }
}

// With heartbase past every "f" code nothing is listed: Z on the entry comes
// straight back to the text menu.
TEST_F(HeartTiles, NoCodeFromTheBaseReturnsAtOnce) {
    begin(std::string(qvtest::runetablesformat) + "heartbase=0x4E\n");
    const std::vector<uint8_t> got = visit(hearttilesentry + shot("menu.bmp"), "");
    EXPECT_EQ(qvtest::diffs(got, img.bytes), "");
    EXPECT_TRUE(showstext(shotof("menu.bmp"), "Heart tiles", 160, 196, g.buttontextcolour));
}

// With heartbase 0x42 the list starts there and row 0 is the table's first byte.
TEST_F(HeartTiles, TheListStartsAtTheBase) {
    begin(std::string(qvtest::runetablesformat) + "heartbase=0x42\n");
    const std::vector<uint8_t> got =
        visit(hearttilesentry, shot("top.bmp") + "key Z\n" + clickrune(0x88) + "key Esc\n");
    TestImage want = img;
    want.put(g.heartvtpos, 0x88);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    EXPECT_TRUE(showstext(shotof("top.bmp"), "42", 108, rowy(0), g.indextextcolour));
}

// With heartbase 0x48 six codes are listed: Down moves the hand onto the
// empty rows below them, where Z and a click do nothing; those rows show
// nothing.
TEST_F(HeartTiles, EmptyRowsBelowAShortListDoNothing) {
    begin(std::string(qvtest::runetablesformat) + "heartbase=0x48\n");
    const std::vector<uint8_t> got = visit(hearttilesentry, "key Down 8\nkey Z\nkey Enter\n" + shot("short.bmp") +
                                                                "click 140 " + std::to_string(64 + 16 * 7) +
                                                                "\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(got, img.bytes), "");
    platform::GridData s = shotof("short.bmp");
    EXPECT_TRUE(showstext(s, "4D", 108, rowy(5), g.indextextcolour));
    // 0x4D's tile is the table's sixth byte from the new base: the one the
    // fixture stored for 0x45.
    EXPECT_TRUE(showstext(s, hexdigits(qvtest::heartbyte(0x45), 2), 140, rowy(5), g.fieldtextcolour));
    for (int y = rowy(6); y <= 239; ++y) {
        for (int x = 100; x <= 123; ++x) ASSERT_EQ(s.at(x, y), palettecolour(g.indexcolour)) << x << " " << y;
        for (int x = 140; x <= 164; ++x) ASSERT_EQ(s.at(x, y), palettecolour(g.fieldcolour)) << x << " " << y;
    }
}

// The screen by itself: its picture, the hand, and its end.
class HeartScreen : public qvtest::RuneScreenTest {
protected:
    void run(const std::string& keys) {
        runscreen(keys, [] {
            editheartiles();
            return 0;
        });
    }
};

TEST_F(HeartScreen, ThePicture) {
    run("key Down 4\nkey Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_EQ(s.at(84, 16), colour(g.panelcolour));
    EXPECT_EQ(s.at(203, 255), colour(g.panelcolour));
    EXPECT_EQ(s.at(83, 16), colour(g.backgroundcolour));
    EXPECT_EQ(s.at(204, 255), colour(g.backgroundcolour));
    EXPECT_EQ(s.at(100, 32), colour(g.buttoncolour));
    EXPECT_EQ(s.at(187, 47), colour(g.buttoncolour));
    EXPECT_TRUE(showstext(s, "   Exit    ", 104, 36, g.buttontextcolour));
    EXPECT_EQ(s.at(100, 64), colour(g.indexcolour));
    EXPECT_EQ(s.at(131, 239), colour(g.indexcolour));
    EXPECT_EQ(s.at(132, 64), colour(g.fieldcolour));
    EXPECT_EQ(s.at(164, 239), colour(g.fieldcolour));
    EXPECT_EQ(s.at(165, 239), colour(g.panelcolour));
    // At s = 0 only the scroll-down bar shows, across the whole index column.
    EXPECT_EQ(s.at(100, 56), colour(g.panelcolour));
    EXPECT_EQ(s.at(100, 240), colour(g.scrollcolour));
    EXPECT_EQ(s.at(131, 247), colour(g.scrollcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.downglyph, 112, 240, g.scrollarrowcolour));
    for (int k = 0; k < 11; ++k) {
        int t = qvtest::heartbyte(0x40 + k);
        EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 180, rowy(k), g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16)))
            << k;
    }
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(287, 287), colour(g.helplinecolour));
    EXPECT_TRUE(qvtest::showshand(124, rowy(4)));
}

// Esc, the Exit button's corners and the window's close leave, writing
// nothing; with the built-in heartbase moved past every "f" code the screen
// returns at once without drawing the font.
TEST_F(HeartScreen, Leaving) {
    for (const char* leave : {"key Esc\n", "click 100 32\n", "click 187 47\n", "close\n"}) run(leave);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);

    g.heartbase = 0x4E;
    g.glyphcachevalid = 0;
    run("");
    EXPECT_EQ(g.glyphcachevalid, 0);
}

}  // namespace
