// Boss fights end to end: the edit menu's Misc button, then Boss fights, on
// the boss-fight image; each action checked by the bytes it writes in the
// whole working copy, and what the screen shows.
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "misc/bossfights.h"
#include "tests/fixtures/bossfights.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/misc/coderunstest.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

// Edit menu: Misc (column 1, row 4); misc menu: Boss fights (row 5).
const char* const bossentry = "key Down 5\nkey Right\nkey Z\nkey Down 5\nkey Z\n";

// Reaches Boss fights the way a user does, through the edit menu and its Misc button, and compares
// the whole working copy after the run. Where the hand stands is told by the byte that a scripted
// input writes, so most cases are a few moves, one edit and the address where it must land.
class BossFights : public CodeRunsTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setupimage(readbossfightsformat, bossfightsimage);
    }
    // Into the screen, the input, then Esc out of the screen, the misc menu
    // and the edit menu.
    void run(const std::string& input, const TestImage& image) { runfromedit(bossentry, input, image); }
    void run(const std::string& input) { run(input, img); }
    // Reads g.fightmusic at each call, so a test that moves that key gets the new addresses from
    // here too. With the key on the image's last byte, music(0) is that byte and music(1) is
    // already outside.
    long music(int v) const { return g.fightmusic + v; }
};

// Addresses follow the code, not the rows: the picture of row r is at 0x801 + 4r, so row 6 gives
// 0x819, while the value of type 1 (0x824) stands after that of type 2 (0x820) although its row
// comes first. A single typed digit is written as a whole byte, A as 0A. An entry left by Esc or
// confirmed while empty writes nothing.
TEST_F(BossFights, EachEditWritesItsByte) {
    const struct {
        const char* what;
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"a picture for row 0", "key Z\nkey Down\nkey Z\n", {{0x801, "22"}}},
        {"a picture for row 6", "key Down 6\nkey Z\nkey Right\nkey Z\n", {{0x819, "47"}}},
        {"the picture chooser left", "key Down 2\nkey Z\nkey Down\nkey Esc\n", {}},
        {"the value of type 1", "key Right\nkey Z\ntype 3\nkey Enter\n", {{0x824, "03"}}},
        {"the value of type 2", "key Right\nkey Down\nkey Z\ntype 1F\nkey Enter\n", {{0x820, "1F"}}},
        {"the music of value 0", "key Right\nkey Down 2\nkey Z\ntype 44\nkey Enter\n", {{music(0), "44"}}},
        {"the music of value 1", "key Right\nkey Down 3\nkey Z\ntype A\nkey Enter\n", {{music(1), "0A"}}},
        {"the music of value 2", "key Right\nkey Down 4\nkey Z\ntype FF\nkey Enter\n", {{music(2), "FF"}}},
        {"Esc in the entry", "key Right\nkey Z\ntype 3\nkey Esc\n", {}},
        {"nothing entered", "key Right\nkey Down 2\nkey Z\nkey Enter\n", {}},
        {"Enter does not edit", "key Enter\n", {}},
    };
    // run loads the image again for each case, so one case's write can't carry over into the next.
    // Every byte is compared, so a right write with a stray one beside it fails as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
}

// The hand has rows 0 to 6 in column 0 and rows 0, 1, 5, 6 and 7 in column 1. Right from a row
// that column 1 lacks goes to row 1 or 5: rows 2 and 3 land on 1, though 3 is as near to 5, and
// row 4 lands on 5. Left from row 7 goes to 6, the last row of column 0.
TEST_F(BossFights, TheRowRulesOfTheMoves) {
    // Where Z lands after the moves, told by the byte it writes.
    const std::string pic = "key Z\nkey Down\nkey Z\n";   // the next picture down in the chooser
    // Every field of column 1 takes this 9, so only the address tells them apart: 0x824 is row 0,
    // 0x820 row 1, and music(0) to music(2) are rows 5 to 7.
    const std::string value = "key Z\ntype 9\nkey Enter\n";
    const struct {
        const char* what;
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"Up on row 0 stays", "key Up\n" + pic, {{0x801, "22"}}},
        {"column 0 ends at row 6", "key Down 9\n" + pic, {{0x819, "38"}}},
        {"column 1 ends at row 7", "key Right\nkey Down 9\n" + value, {{music(2), "09"}}},
        {"Down from row 1 of column 1 goes to row 5", "key Right\nkey Down 2\n" + value, {{music(0), "09"}}},
        {"Up from row 5 goes back to row 1", "key Right\nkey Down 2\nkey Up\n" + value, {{0x820, "09"}}},
        {"Up from row 6 goes to row 5", "key Right\nkey Down 3\nkey Up\n" + value, {{music(0), "09"}}},
        {"Right from row 0 keeps it", "key Right\n" + value, {{0x824, "09"}}},
        {"Right from row 1 keeps it", "key Down\nkey Right\n" + value, {{0x820, "09"}}},
        {"Right from row 2 lands on row 1", "key Down 2\nkey Right\n" + value, {{0x820, "09"}}},
        {"Right from row 3 lands on row 1", "key Down 3\nkey Right\n" + value, {{0x820, "09"}}},
        {"Right from row 4 lands on row 5", "key Down 4\nkey Right\n" + value, {{music(0), "09"}}},
        {"Right from row 5 keeps it", "key Down 5\nkey Right\n" + value, {{music(0), "09"}}},
        {"Right from row 6 keeps it", "key Down 6\nkey Right\n" + value, {{music(1), "09"}}},
        {"Right in column 1 changes nothing", "key Right\nkey Down\nkey Right\n" + value, {{0x820, "09"}}},
        {"Left from row 7 lands on row 6", "key Right\nkey Down 4\nkey Left\n" + pic, {{0x819, "38"}}},
        {"Left from row 5 keeps it", "key Right\nkey Down 2\nkey Left\n" + pic, {{0x815, "27"}}},
        {"Left in column 0 changes nothing", "key Down 3\nkey Left\n" + pic, {{0x80D, "05"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
}

// A field takes clicks up to its edges and no further: for a picture field x 32 hits and 64
// misses, for a value field 192 and 223 hit while 191 and 224 miss. Downwards, 9 pixels below a
// row's y still hit (153 for 144) and 10 miss (106 for 96). A click opens the edit without moving
// the hand, so key Z after it still opens the picture of row 0.
TEST_F(BossFights, ClicksEditTheFieldsOnly) {
    const struct {
        const char* what;
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"a picture field", "click 40 144\nkey Down\nkey Z\n", {{0x80D, "05"}}},
        {"its left and bottom edge", "click 32 153\nkey Down\nkey Z\n", {{0x80D, "05"}}},
        {"the type 1 field", "click 200 96\ntype 7\nkey Enter\n", {{0x824, "07"}}},
        {"the type 2 field's right edge", "click 223 112\ntype 7\nkey Enter\n", {{0x820, "07"}}},
        {"a music field", "click 192 208\ntype 7\nkey Enter\n", {{music(2), "07"}}},
        {"the hand stays where it was", "click 200 96\ntype 7\nkey Enter\n" "key Z\nkey Down\nkey Z\n",
         {{0x824, "07"}, {0x801, "22"}}},
        {"the Else row", "click 40 208\n", {}},
        {"the 00 row", "click 200 128\n", {}},
        {"rows 3 and 4 of column 1", "click 200 144\nclick 200 160\n", {}},
        {"between two rows", "click 40 106\nclick 40 123\n", {}},
        {"right of a picture field", "click 64 96\nclick 88 96\n", {}},
        {"left of a value field", "click 191 96\nclick 160 96\n", {}},
        {"right of a value field", "click 224 96\n", {}},
        {"the titles", "click 40 80\nclick 200 80\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
}

// Calls runscreen itself because runfromedit would add three Esc. In the first run the click on
// Exit takes the place of the first one. In the second the window is closed while a value entry is
// open, and with no key after it the close has to end the entry, the screen and both menus.
TEST_F(BossFights, TheExitButtonLeaves) {
    loadimage(img);
    EXPECT_EQ(runscreen(bossentry + std::string("click 40 60\nkey Esc\nkey Esc\n"), [] { return editmenu(); }), 0);
    EXPECT_EQ(changed({}), "");
    loadimage(img);
    EXPECT_EQ(runscreen(bossentry + std::string("key Right\nkey Z\nclose\n"), [] { return editmenu(); }), 0);
    EXPECT_EQ(changed({}), "");
}

TEST_F(BossFights, WhatTheScreenShows) {
    // a.bmp is taken before any key reaches the screen and b.bmp after 3 was entered for type 1,
    // so the checks on a expect the fixture's own values.
    run(shotline("a.bmp") + "key Right\nkey Z\ntype 3\nkey Enter\n" + shotline("b.bmp"));
    const platform::GridData a = shot("a.bmp");
    EXPECT_TRUE(showstext(a, "   Exit   ", 32, 60, g.buttontextcolour));
    EXPECT_TRUE(showstext(a, "LPics", 32, 80, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "Fight types", 160, 80, g.paneltextcolour));
    EXPECT_TRUE(showstext(a, "Fight music", 160, 160, g.paneltextcolour));
    // Indexed by fight type: the dot has colour 5 for type 0, 180 for type 1 and 30 for type 2.
    // The Else row and the Fight types list below expect the same numbers, so a change here has to
    // be made there too.
    const int colours[3] = {5, 180, 30};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        int y = 96 + 16 * i;
        EXPECT_TRUE(showstext(a, hexdigits(bosspictures[size_t(i)], 2), 40, y, g.fieldtextcolour));
        // x 63 is the last column of the picture field and y - 2 lies above the digits, so this
        // checks the box behind the text.
        EXPECT_EQ(a.at(63, y - 2), colour(g.fieldcolour));
        EXPECT_TRUE(showstext(a, "=", 72, y, g.paneltextcolour));
        int t = bosstypes[size_t(i)];
        // A negative type has no entry in colours, so it is tested first and expects a question
        // mark in the text colour instead of a dot.
        EXPECT_TRUE(t < 0 ? showsglyph(a, '?', 88, y, g.paneltextcolour)
                          : showsglyph(a, g.dotglyph, 88, y, colours[t]));
    }
    EXPECT_TRUE(showstext(a, "Else", 32, 208, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(a, g.dotglyph, 88, 208, 5));
    EXPECT_TRUE(showsglyph(a, g.dotglyph, 160, 96, 180));
    EXPECT_TRUE(showstext(a, "01", 200, 96, g.fieldtextcolour));
    EXPECT_TRUE(showsglyph(a, g.dotglyph, 160, 112, 30));
    EXPECT_TRUE(showstext(a, "02", 200, 112, g.fieldtextcolour));
    EXPECT_TRUE(showsglyph(a, g.dotglyph, 160, 128, 5));
    EXPECT_TRUE(showstext(a, "00", 200, 128, g.paneltextcolour));
    EXPECT_EQ(a.at(216, 96), colour(g.fieldcolour));   // no mark for a valid value
    for (int v = 0; v < 3; ++v) {
        EXPECT_TRUE(showstext(a, std::to_string(v) + " =", 160, 176 + 16 * v, g.paneltextcolour)) << v;
        EXPECT_TRUE(showstext(a, hexdigits(bossmusic[size_t(v)], 2), 200, 176 + 16 * v, g.fieldtextcolour)) << v;
    }
    // One point between the two columns, and one between the 00 row at 128 and the Fight music
    // title at 160.
    EXPECT_EQ(a.at(144, 100), colour(g.dividercolour));
    EXPECT_EQ(a.at(200, 147), colour(g.dividercolour));
    EXPECT_TRUE(showstext(a, " esc:exit", 0, 280, g.helplinetextcolour));
    // The value 3 is written and marked.
    const platform::GridData b = shot("b.bmp");
    EXPECT_TRUE(showstext(b, "03", 200, 96, g.fieldtextcolour));
    // a.bmp had plain field colour at this spot beside the valid 01. The mark only warns: the byte
    // 03 is still written.
    EXPECT_TRUE(showsglyph(b, '?', 216, 96, g.warningcolour));
    EXPECT_EQ(changed({{0x824, "03"}}), "");
}

// Calls bossfights directly, because its own result doesn't show through the edit menu, which
// gives 0 even after the notice. In the two cases that give 1, the single key is there for the
// notice.
TEST_F(BossFights, ItReturns0WhenLeftAnd1WhenTheCodeIsNotRecognised) {
    const struct {
        const char* what;
        long k;
        long changed;   // a compared byte turned, or -1
        std::string input;
        int result;
    } cases[] = {
        {"Esc", bossk, -1, "key Esc\n", 0},
        {"the Exit button", bossk, -1, "click 111 71\n", 0},
        {"the window closed", bossk, -1, "close\n", 0},
        {"a compared byte changed", bossk, 0x81F, "key Z\n", 1},
        {"key 0", 0, -1, "key Z\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.mcfgttypes = c.k;
        TestImage t = img;
        // The comparison at the end is with t and not img, since the byte turned here would
        // otherwise count as a write by the screen.
        if (c.changed >= 0) t.put(c.changed, t.at(c.changed) ^ 0x01);
        loadimage(t);
        EXPECT_EQ(runscreen(c.input, [] { return bossfights(); }), c.result);
        EXPECT_EQ(changed({}, t), "");
    }
}

// The displacement counts from the byte after the jump. Comparison 0 has its jump in bytes 4 and 5
// of the code, so 0x19 leads to 6 + 25 = 31, between the type codes at 30 and 33. Displacements
// are not compared when the code is recognised, so the screen still opens and edits the picture.
TEST_F(BossFights, ADisplacementToNoTypeCodeShowsAQuestionMarkAndTheRowStaysEditable) {
    TestImage other = with(img, {{0x803, "19"}});   // comparison 0 now jumps to byte 31
    run(shotline("a.bmp") + "key Z\nkey Down\nkey Z\n", other);
    EXPECT_TRUE(showsglyph(shot("a.bmp"), '?', 88, 96, g.paneltextcolour));
    EXPECT_EQ(changed({{0x801, "22"}}, other), "");
}

TEST_F(BossFights, CodeNotRecognisedGivesTheNoticeAndWritesNothing) {
    // Each compared opcode changed in turn, and the key at 0.
    const long compared[] = {0x7FE, 0x800, 0x802, 0x818, 0x81A, 0x81C, 0x81F, 0x823};
    // With the code starting at 0x7FE these are its bytes 0, 2, 4, 26, 28, 30, 33 and 37: the
    // first byte, the first and last comparison with their jumps, and the starts of the three type
    // codes.
    for (long at : compared) {
        SCOPED_TRACE(at);
        TestImage other = img;
        other.put(at, other.at(at) ^ 0x10);
        // The notice takes the first Esc; the misc menu and the edit menu the others.
        run(shotline("n.bmp"), other);
        EXPECT_TRUE(showsdialog(shot("n.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
        EXPECT_EQ(changed({}, other), "");
        EXPECT_EQ(g.editedflag, 0);
    }
    // Done after the loop, because with key 0 no image is recognised and the cases above would no
    // longer test their own byte.
    g.mcfgttypes = 0;
    run(shotline("z.bmp"));
    EXPECT_TRUE(showsdialog(shot("z.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    EXPECT_EQ(changed({}), "");
}

TEST_F(BossFights, MusicBytesPastTheEndOfTheImageAreNotOffered) {
    g.fightmusic = long(img.bytes.size()) - 1;   // only the music of value 0 lies inside
    // Down 3 puts the hand on row 6, the music of value 1. Z there and on row 7 must open no
    // entry, so that Up 2 then reaches row 5 and the 5 goes into the image's last byte.
    run(shotline("a.bmp") + "key Right\nkey Down 3\nkey Z\nkey Down\nkey Z\nkey Up 2\nkey Z\ntype 5\nkey Enter\n");
    const platform::GridData a = shot("a.bmp");
    EXPECT_TRUE(showstext(a, "??", 200, 192, g.fieldtextcolour));
    EXPECT_EQ(a.at(192, 190), colour(g.nafieldcolour));
    EXPECT_TRUE(showstext(a, "??", 200, 208, g.fieldtextcolour));
    EXPECT_EQ(changed({{music(0), "05"}}), "");
    EXPECT_FALSE(consolehas("warning"));
}

}  // namespace
