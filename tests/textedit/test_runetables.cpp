// The dual-tile and superscript tables through the text menu's " Dual tiles  "
// and " Superscript ": each edit writes the bytes of its entry and nothing
// else, codes below their table's base are not listed, and with the built-in
// font matrix both screens return at once.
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
#include "textedit/runetables.h"

namespace {

using namespace qv;
using qvtest::clickrune;
using qvtest::dualtilesentry;
using qvtest::showsdialog;
using qvtest::showsglyph;
using qvtest::showstext;
using qvtest::superscriptentry;
using qvtest::TestImage;

class RuneTables : public qvtest::RuneThroughMenus {};

int rowy(int row) { return 72 + 16 * row; }

// Row k of a page shows its code, and the two field values.
void expectrow(const platform::GridData& s, int row, int code, int a, int b) {
    EXPECT_TRUE(showstext(s, hexdigits(code, 2), 68, rowy(row), g.indextextcolour)) << std::hex << code;
    EXPECT_TRUE(showstext(s, hexdigits(a, 2), 128, rowy(row), g.fieldtextcolour)) << std::hex << code;
    EXPECT_TRUE(showstext(s, hexdigits(b, 2), 184, rowy(row), g.fieldtextcolour)) << std::hex << code;
}

TEST_F(RuneTables, Tile2OfTheFourthDualTileCodeWritesOneByte) {
    begin();
    const std::vector<uint8_t> got = visit(dualtilesentry, "key Down 3\nkey Right\n" + shot("before.bmp") +
                                                               "key Z\n" + clickrune(0xC5) + shot("after.bmp") +
                                                               "key Esc\n");
    TestImage want = img;
    want.put(g.dte1pos + 7, 0xC5);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");

    platform::GridData s = shotof("before.bmp");
    EXPECT_TRUE(showstext(s, "Tile1", 128, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "Tile2", 184, 56, g.paneltextcolour));
    // The set-1 code below dte1base (0x4F) is not listed: the list starts at the base.
    expectrow(s, 0, 0x50, 0x80, 0xA0);
    expectrow(s, 3, 0x53, 0x83, 0xA3);
    EXPECT_TRUE(showstext(shotof("after.bmp"), "C5", 184, rowy(3), g.fieldtextcolour));
}

TEST_F(RuneTables, Tile1EditWritesThePairsFirstByte) {
    begin();
    const std::vector<uint8_t> got = visit(dualtilesentry, "key Z\n" + clickrune(0xE0) + "key Esc\n");
    TestImage want = img;
    want.put(g.dte1pos, 0xE0);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
}

// Set 1 runs on into set 2 without the set-2 code below dte2base (0xBF).
TEST_F(RuneTables, TheListSkipsTheCodeBelowTheSecondBase) {
    begin();
    const std::vector<uint8_t> got = visit(dualtilesentry, "key Down 10\nkey Down 22\n" + shot("page.bmp") +
                                                               "key Z\n" + clickrune(0x81) + "key Esc\n");
    TestImage want = img;
    want.put(g.dte2pos, 0x81);   // row 10 is code 0xC0
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    platform::GridData s = shotof("page.bmp");
    expectrow(s, 9, 0x6F, 0x9F, 0xBF);
    expectrow(s, 10, 0xC0, 0x90, 0xB0);
}

// Nothing is written: a cancelled chooser, X and a click on the code column
// in mode 0, Up on the first row, Down past the last.
TEST_F(RuneTables, DualTileVisitsThatWriteNothing) {
    const std::string visits[] = {
        "key Z\nkey Esc\nkey Esc\n",
        "key Right\nkey Down 2\nkey Z\nclick 20 52\nkey Esc\n",   // the chooser's Exit
        "key X\nkey Esc\n",
        "click 70 100\nclick 100 100\nkey Esc\n",
        "key Up\nkey Esc\n",
        "click 240 100\nclick 130 250\nkey Esc\n",   // right of the fields, below the rows
    };
    for (const std::string& v : visits) {
        begin();
        EXPECT_EQ(qvtest::diffs(visit(dualtilesentry, v), img.bytes), "") << v;
    }
}

TEST_F(RuneTables, AFieldClickEditsThatField) {
    struct Case {
        int x, y;
        long at;
    };
    // Column (x - 120) / 56 and row (y - 68) / 16.
    const Case cases[] = {
        {126, 68, 0x14E40},
        {175, 100, 0x14E44},
        {176, 100, 0x14E45},
        {231, 243, 0x14E55},
    };
    for (const Case& c : cases) {
        begin();
        const std::vector<uint8_t> got = visit(
            dualtilesentry, "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n" + clickrune(0xF3) +
                                "key Esc\n");
        TestImage want = img;
        want.put(c.at, 0xF3);
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "") << c.x << " " << c.y;
    }
}

// Row 0 is code 0x4E (menu 9A, speech 3A: marked "?"). 9A in ListB writes 1A
// into the speech list and asks nothing, since ListA already holds 9A.
TEST_F(RuneTables, ListBChoiceThatMatchesListAAsksNothing) {
    begin();
    const std::vector<uint8_t> got =
        visit(superscriptentry, shot("before.bmp") + "key Right\nkey Z\n" + clickrune(0x9A) + shot("after.bmp") +
                                    "key Esc\n");
    TestImage want = img;
    want.put(g.dbclspos, 0x1A);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");

    platform::GridData s = shotof("before.bmp");
    EXPECT_TRUE(showstext(s, "ListA", 128, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "ListB", 184, 56, g.paneltextcolour));
    // The "d" code below dakuonbase (0x3E) and the "h" code below
    // handakuonbase (0x75) are not listed.
    expectrow(s, 0, 0x4E, 0x9A, 0x3A);
    for (int k = 1; k <= 10; ++k) {
        int code = 0x75 + k;
        expectrow(s, k, code, qvtest::menubase(code), qvtest::speechbase(code));
        EXPECT_EQ(showsglyph(s, '?', 100, rowy(k), g.warningcolour), k % 2 == 0) << k;
    }
    EXPECT_TRUE(showsglyph(s, '?', 100, rowy(0), g.warningcolour));
    platform::GridData a = shotof("after.bmp");
    expectrow(a, 0, 0x4E, 0x9A, 0x1A);
    EXPECT_FALSE(showsglyph(a, '?', 100, rowy(0), g.warningcolour));
}

// Row 1 is code 0x76, whose lists agree (A0, 20): a choice in one column
// asks whether to apply it to both; Yes writes the other list too.
TEST_F(RuneTables, AChoiceThatDiffersFromTheOtherColumnAsks) {
    struct Case {
        const char* keys;
        const char* answer;
        long menu, speech;   // -1: unchanged
    };
    const Case cases[] = {
        {"key Right\nkey Z\n", "key Z\n", 0x9A, 0x1A},     // ListB, Yes
        {"key Right\nkey Z\n", "key Esc\n", -1, 0x1A},     // ListB, No
        {"key Z\n", "key Z\n", 0x9A, 0x1A},                // ListA, Yes
        {"key Z\n", "key Right\nkey Z\n", 0x9A, -1},       // ListA, No
    };
    for (const Case& c : cases) {
        begin();
        const std::vector<uint8_t> got = visit(
            superscriptentry,
            "key Down\n" + std::string(c.keys) + clickrune(0x9A) + shot("ask.bmp") + c.answer + "key Esc\n");
        TestImage want = img;
        if (c.menu >= 0) want.put(g.hbclmpos, int(c.menu));
        if (c.speech >= 0) want.put(g.hbclspos, int(c.speech));
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "") << c.keys << c.answer;
        EXPECT_TRUE(showsdialog(shotof("ask.bmp"), "Apply edit to ", "both columns? ", 92, 92)) << c.keys;
    }
}

// X on row 2 (code 0x77, menu A1, speech 31: marked "?") with the chooser
// taking the menu list's tile makes the lists agree in one step.
TEST_F(RuneTables, XMakesTheListsAgree) {
    begin();
    const std::vector<uint8_t> got = visit(superscriptentry, "key Down 2\n" + shot("before.bmp") + "key X\nkey Z\n" +
                                                                 shot("after.bmp") + "key Esc\n");
    TestImage want = img;
    want.put(g.hbclmpos + 1, 0xA1);
    want.put(g.hbclspos + 1, 0x21);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    EXPECT_TRUE(showsglyph(shotof("before.bmp"), '?', 100, rowy(2), g.warningcolour));
    platform::GridData a = shotof("after.bmp");
    expectrow(a, 2, 0x77, 0xA1, 0x21);
    EXPECT_FALSE(showsglyph(a, '?', 100, rowy(2), g.warningcolour));
}

// A click on the code column does the same as X, and a choice of another
// tile goes into both lists.
TEST_F(RuneTables, ACodeColumnClickEditsBothLists) {
    begin();
    const std::vector<uint8_t> got = visit(superscriptentry, "click 100 " + std::to_string(64 + 16 * 10) + "\n" +
                                                                 clickrune(0xC4) + "key Esc\n");
    TestImage want = img;
    want.put(g.hbclmpos + 9, 0xC4);
    want.put(g.hbclspos + 9, 0x44);
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
}

TEST_F(RuneTables, SuperscriptVisitsThatWriteNothing) {
    const std::string visits[] = {
        "key Z\nkey Esc\nkey Esc\n",
        "key Right\nkey Z\nkey Esc\nkey Esc\n",
        "key X\nkey Esc\nkey Esc\n",
        "key Down 12\nkey Z\nkey Esc\nkey Esc\n",   // 11 codes: Down stops on the last
    };
    for (const std::string& v : visits) {
        begin();
        EXPECT_EQ(qvtest::diffs(visit(superscriptentry, v), img.bytes), "") << v;
    }
}

// With the built-in font matrix no code has a dual-tile or marked kind: Z on
// either entry comes straight back to the text menu, which takes the next keys.
TEST_F(RuneTables, TheBuiltInMatrixReturnsAtOnce) {
    begin("usesdte=1\nusessuper=1\n");
    const std::vector<uint8_t> got =
        visit(dualtilesentry + shot("dual.bmp") + "key Down\nkey Z\n" + shot("super.bmp"), "");
    EXPECT_EQ(qvtest::diffs(got, img.bytes), "");
    for (const char* name : {"dual.bmp", "super.bmp"}) {
        platform::GridData s = shotof(name);
        EXPECT_TRUE(showstext(s, "Dual tiles", 44, 172, g.buttontextcolour)) << name;
        EXPECT_TRUE(showstext(s, "Superscript", 40, 196, g.buttontextcolour)) << name;
    }
}

// With its switch off an entry is drawn disabled and Z on it opens nothing,
// although the font matrix gives its table codes: the text menu stays.
TEST_F(RuneTables, ASwitchOffKeepsItsTableShut) {
    struct Case {
        const char* off;
        std::string entry;
        const char* label;
        int x, y;
    };
    const Case cases[] = {
        {"usesdte=0\n", dualtilesentry, "Dual tiles", 44, 172},
        {"usessuper=0\n", superscriptentry, "Superscript", 40, 196},
        {"useshvt=0\n", qvtest::hearttilesentry, "Heart tiles", 160, 196},
    };
    for (const Case& c : cases) {
        begin(std::string(qvtest::runetablesformat) + c.off);
        const std::vector<uint8_t> got = visit(c.entry + shot("menu.bmp"), "");
        EXPECT_EQ(qvtest::diffs(got, img.bytes), "") << c.off;
        EXPECT_TRUE(showstext(shotof("menu.bmp"), c.label, c.x, c.y, g.disabledtextcolour)) << c.off;
    }
}

// More keys and clicks of mode 0: Left back to Tile1, Enter as Z, the
// scroll bars' clicks (the hand keeps its row, the page moves one code).
TEST_F(RuneTables, KeysAndScrollBarsOfTheDualTileList) {
    struct Case {
        const char* keys;
        long at;
    };
    const Case cases[] = {
        {"key Right\nkey Left\nkey Z\n", 0x14E40},
        {"key Right\nkey Right\nkey Enter\n", 0x14E41},
        {"click 64 240\nclick 111 247\nkey Z\n", 0x14E44},                 // s = 2: row 0 is 0x52
        {"click 80 244\nclick 80 244\nclick 80 60\nkey Z\n", 0x14E42},    // s = 1
        {"click 80 60\nkey Z\n", 0x14E40},                                 // s = 0 stays
        {"key Down 10\nkey Down\nkey Up 11\nkey Up\nkey Z\n", 0x14E40},  // down a page and back
    };
    for (const Case& c : cases) {
        begin();
        const std::vector<uint8_t> got = visit(dualtilesentry, std::string(c.keys) + clickrune(0xD7) + "key Esc\n");
        TestImage want = img;
        want.put(c.at, 0xD7);
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "") << c.keys;
    }
}

// With handakuonbase 0x7C the screen lists five codes (0x4E, 0x7C..0x7F):
// Down moves the hand onto the empty rows below them, where Z, X and a
// click do nothing; those rows show nothing.
TEST_F(RuneTables, EmptyRowsBelowAShortListDoNothing) {
    begin(std::string(qvtest::runetablesformat) + "handakuonbase=0x7C\n");
    const std::vector<uint8_t> got =
        visit(superscriptentry, "key Down 7\nkey Z\nkey X\nkey Right\nkey Z\n" + shot("short.bmp") +
                                    "click 100 " + std::to_string(64 + 16 * 6) + "\nclick 190 " +
                                    std::to_string(68 + 16 * 8) + "\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(got, img.bytes), "");
    platform::GridData s = shotof("short.bmp");
    // 0x7F's entry is the fourth of the lists from the new base: the bytes the
    // fixture stored for 0x79.
    expectrow(s, 4, 0x7F, qvtest::menubase(0x79), qvtest::speechbase(0x79));
    for (int x = 64; x <= 111; ++x)
        for (int y = rowy(5) - 2; y <= 239; ++y)
            ASSERT_EQ(s.at(x, y), palettecolour(x < 88 ? g.indexcolour : g.listcolour)) << x << " " << y;
    EXPECT_EQ(s.at(126, rowy(5)), palettecolour(g.panelcolour));   // no field boxes
    EXPECT_EQ(s.at(64, 240), palettecolour(g.panelcolour));        // nothing to scroll to
}

// The screen by itself: its picture, the hand, and what it hands back.
class RuneScreen : public qvtest::RuneScreenTest {
protected:
    // The 8 x 8 block at (x, y) of the display is text tile t from the glyph cache.
    bool showstile(int t, int x, int y) const {
        return qvtest::sameblock(g.displaygrid, x, y, g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16));
    }
};

TEST_F(RuneScreen, ThePicture) {
    struct Case {
        int mode;
        const char *a, *b;
        int codetile, tilea, tileb;   // row 0: the tile in the code column and the two tiles
        bool down;                    // more codes than a page
    };
    const Case cases[] = {
        {0, "Tile1", "Tile2", 0x80, 0x80, 0xA0, true},   // code 0x50, its pair drawn at 92 and 100 too
        {1, "ListA", "ListB", 0x9A, 0x9A, 0xBA, false},   // code 0x4E: menu 9A, speech 3A drawn as BA
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runscreen("key Down 2\nkey Right\nkey Esc\n", [&] { return editrunetables(c.mode); }), 0);
        platform::GridData s = qvtest::shown();
        EXPECT_EQ(s.at(48, 16), colour(g.panelcolour));
        EXPECT_EQ(s.at(239, 255), colour(g.panelcolour));
        EXPECT_EQ(s.at(47, 16), colour(g.backgroundcolour));
        EXPECT_EQ(s.at(240, 256), colour(g.backgroundcolour));
        EXPECT_EQ(s.at(64, 32), colour(g.buttoncolour));
        EXPECT_EQ(s.at(143, 47), colour(g.buttoncolour));
        EXPECT_EQ(s.at(144, 47), colour(g.panelcolour));
        EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 64, 36, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(s, c.a, 128, 56, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(s, c.b, 184, 56, g.paneltextcolour));
        EXPECT_EQ(s.at(64, 64), colour(g.indexcolour));
        EXPECT_EQ(s.at(87, 239), colour(g.indexcolour));
        EXPECT_EQ(s.at(88, 239), colour(g.listcolour));
        EXPECT_EQ(s.at(111, 64), colour(g.listcolour));
        // At s = 0 no scroll-up bar; the scroll-down bar while s + 11 <= the
        // last item (80 dual-tile codes; 11 marked ones fill the page).
        EXPECT_EQ(s.at(64, 56), colour(g.panelcolour));
        EXPECT_EQ(s.at(64, 240), colour(c.down ? g.scrollcolour : g.panelcolour)) << c.mode;
        EXPECT_EQ(s.at(111, 247), colour(c.down ? g.scrollcolour : g.panelcolour)) << c.mode;
        EXPECT_EQ(qvtest::showsglyph(s, g.downglyph, 84, 240, g.scrollarrowcolour), c.down) << c.mode;
        EXPECT_EQ(s.at(126, 70), colour(g.fieldcolour));
        EXPECT_EQ(s.at(145, 81), colour(g.fieldcolour));
        EXPECT_EQ(s.at(182, 70), colour(g.fieldcolour));
        EXPECT_EQ(s.at(201, 81), colour(g.fieldcolour));
        EXPECT_TRUE(showstile(c.codetile, 92, 72)) << c.mode;
        EXPECT_TRUE(showstile(c.tilea, 160, 72)) << c.mode;
        EXPECT_TRUE(showstile(c.tileb, 216, 72)) << c.mode;
        if (c.mode == 0) {
            EXPECT_TRUE(showstile(0xA0, 100, 72));
        }
        EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
        EXPECT_EQ(s.at(287, 287), colour(g.helplinecolour));
        EXPECT_TRUE(qvtest::showshand(112 + 56, 72 + 16 * 2)) << c.mode;
    }
}

// 0 on leaving by Esc, the Exit button or the window's close, writing
// nothing.
TEST_F(RuneScreen, LeavingGivesZero) {
    for (const char* leave : {"key Esc\n", "click 64 32\n", "click 143 47\n", "close\n"})
        for (int mode : {0, 1}) EXPECT_EQ(runscreen(leave, [&] { return editrunetables(mode); }), 0) << leave;
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

// With the built-in font matrix no code has a dual-tile or marked kind: 1 at
// once, nothing drawn (not even the glyph cache) and nothing written.
class RuneScreenBuiltIn : public qvtest::ScreenTest {};

TEST_F(RuneScreenBuiltIn, NoCodeGivesOneAtOnce) {
    const TestImage img = qvtest::runetablesimage();
    loadimage(img);
    for (int mode : {0, 1, 2}) EXPECT_EQ(runscreen("", [&] { return editrunetables(mode); }), 1) << mode;
    EXPECT_EQ(g.glyphcachevalid, 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

}  // namespace
