// The HP, gold and silver value tables: their lookups, and the screen that
// picks an index and edits the amounts, checked by the bytes it writes.
#include <string>
#include <utility>
#include <vector>

#include "characters/valuetables.h"
#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/workingcopy.h"
#include "misc/miscmenu.h"
#include "misc/misctools.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/values.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::TestImage;
using Writes = std::vector<std::pair<int, int>>;   // offset from the table's start, byte

class ValueTables : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putvaluetables(img);
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        img.save(g.tempfile);
    }
    // Runs the screen on a fresh working copy of the image.
    int run(int& index, int table, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        img.save(g.tempfile);
        script(input);
        return picktablevalue(index, table);
    }
    // The working copy is the image with exactly these bytes changed.
    void expectwritten(int base, const Writes& writes, const std::string& what) {
        TestImage want = img;
        for (auto [at, v] : writes) qvtest::putbyte(want, base + at, v);
        std::vector<uint8_t> got = qvtest::readbytes(g.tempfile);
        ASSERT_EQ(got.size(), want.bytes.size()) << what;
        int shown = 0;
        for (size_t i = 0; i < got.size() && shown < 4; ++i)
            if (got[i] != want.bytes[i]) {
                ADD_FAILURE() << what << ": byte " << hexdigits(int(i), 5) << " is " << hexdigits(got[i], 2)
                              << ", wanted " << hexdigits(want.bytes[i], 2);
                ++shown;
            }
    }
    struct Case {
        int index;
        const char* input;
        int result, after;
        Writes writes;
    };
    void runcases(int table, int base, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            int index = c.index;
            std::string input = c.input;
            EXPECT_EQ(run(index, table, input), c.result) << input;
            EXPECT_EQ(index, c.after) << input;
            // Every case ends by its own input, not by running out of it.
            EXPECT_EQ(platform::pendingInputs(), 0u) << input;
            EXPECT_EQ(g.quitflag != 0, input.find("close") != std::string::npos) << input;
            expectwritten(base, c.writes, input);
        }
    }
    static std::string rowtext(int entry, int digits, int amount, int width) {
        return hexdigits(entry, digits) + std::string(digits == 2 ? 1 : 3, ' ') + rightjustified(amount, width);
    }
};

TEST_F(ValueTables, LookupsReadTheTablesAndWhatFollows) {
    for (int i = 0; i < 32; ++i) {
        int amount = -1;
        lookuphp(i, amount);
        EXPECT_EQ(amount, qvtest::hpentry(i)) << i;
    }
    for (int i = 0; i < 16; ++i) {
        int amount = -1;
        lookupgold(i, amount);
        EXPECT_EQ(amount, qvtest::goldentry(i)) << i;
    }
    // Past the HP table: the silver bytes, then the gold bytes, as words.
    int amount = -1;
    lookuphp(0x20, amount);
    EXPECT_EQ(amount, qvtest::silverentry(0) + 256 * qvtest::silverentry(1));
    lookuphp(0x28, amount);
    EXPECT_EQ(amount, rombyte(g.goldvalues) + 256 * rombyte(g.goldvalues + 1));
    // Nibbles above 9 count at face value.
    qvtest::putbyte(img, g.goldvalues + 10, 0xAF);
    qvtest::putbyte(img, g.goldvalues + 11, 0xFB);
    img.save(g.tempfile);
    lookupgold(5, amount);
    EXPECT_EQ(amount, 10 * 1000 + 15 * 100 + 15 * 10 + 11);
}

TEST_F(ValueTables, GoldDigitsPackIntoTwoBytes) {
    struct Case {
        int amount, b0, b1;
    };
    for (const Case& c : {Case{1234, 0x12, 0x34}, Case{0, 0, 0}, Case{7, 0x00, 0x07}, Case{1000, 0x10, 0x00},
                          Case{9999, 0x99, 0x99}, Case{560, 0x05, 0x60}}) {
        int b0 = -1, b1 = -1;
        goldbcd(c.amount, b0, b1);
        EXPECT_EQ(b0, c.b0) << c.amount;
        EXPECT_EQ(b1, c.b1) << c.amount;
        EXPECT_EQ(goldamount(b0, b1), c.amount);
    }
}

TEST_F(ValueTables, HpEntriesAreWordsLowByteFirst) {
    runcases(1, g.hpvalues,
             {
                 {0, "key X\ntype 120\nkey Enter\nkey Esc\n", 1, 0, {{0, 0x78}, {1, 0x00}}},
                 {3, "key X\ntype 40000\nkey Enter\nkey Z\nkey Esc\n", 1, 3, {{6, 0x40}, {7, 0x9C}}},   // Yes
                 {3, "key X\ntype 40000\nkey Enter\nkey Right\nkey Enter\nkey Esc\n", 1, 3, {}},       // No
                 {3, "key X\ntype 65535\nkey Enter\nkey Enter\nkey Esc\n", 1, 3, {{6, 0xFF}, {7, 0xFF}}},
                 {3, "key X\ntype 16384\nkey Enter\nkey Z\nkey Esc\n", 1, 3, {{6, 0x00}, {7, 0x40}}},
                 // No question below 16384: Down and Z then choose entry 4.
                 {3, "key X\ntype 16383\nkey Enter\nkey Down\nkey Z\n", 0, 4, {{6, 0xFF}, {7, 0x3F}}},
                 // Above 65535: refused without a word, so Z chooses instead of answering Yes.
                 {3, "key X\ntype 70000\nkey Enter\nkey Down\nkey Z\n", 0, 4, {}},
                 {3, "key X\ntype 99\nkey Esc\nkey Esc\n", 1, 3, {}},
                 {3, "key X\nkey Enter\nkey Esc\n", 1, 3, {}},
                 {3, "key X\ntype 40000\nkey Enter\nclose\n", 1, 3, {}},   // closing answers No and leaves
                 // The last entry of the plain list, and one before it scrolled in.
                 {31, "key X\ntype 5\nkey Enter\nkey Esc\n", 1, 31, {{62, 5}, {63, 0}}},
                 {0x25, "key Up 6\nkey X\ntype 7\nkey Enter\nkey Esc\n", 1, 0x25, {{62, 7}, {63, 0}}},
             });
}

TEST_F(ValueTables, ChoosingAnHpIndex) {
    runcases(1, g.hpvalues,
             {
                 {5, "key Down\nkey Z\n", 0, 6, {}},
                 {5, "key Up\nkey Enter\n", 0, 4, {}},
                 {7, "key Esc\n", 1, 7, {}},
                 {7, "key Down\nclose\n", 1, 7, {}},
                 {7, "key Down\nclick 104 52\n", 1, 7, {}},   // the Cancel button
                 {7, "click 183 67\n", 1, 7, {}},
                 // Down on row 7 scrolls one entry at a time, up to the start 24.
                 {0, "key Down 40\nkey Z\n", 0, 31, {}},
                 {0, "key Down 40\nkey Up 40\nkey Z\n", 0, 0, {}},
                 {31, "key Down\nkey Z\n", 0, 31, {}},
                 // Tab lets the list run on past the table.
                 {31, "key Tab\nkey Down\nkey Z\n", 0, 32, {}},
                 {0, "key Tab\nkey Down 300\nkey Z\n", 0, 255, {}},
                 // An index past the table opens the long list at its page.
                 {0x25, "key Z\n", 0, 0x25, {}},
                 {0x25, "key Up 5\nkey Up\nkey Z\n", 0, 0x1F, {}},
                 // Past the table nothing is edited: X, 5 and Enter only choose.
                 {0x30, "key X\ntype 5\nkey Enter\n", 0, 0x30, {}},
                 // A click past the table chooses at once.
                 {0x30, "click 120 136\n", 0, 0x33, {}},
                 {0xF8, "click 183 211\n", 0, 0xFF, {}},
                 // Scroll bars: up only above start 0, down only while entries follow.
                 {8, "click 104 76\nkey Z\n", 0, 7, {}},
                 {0, "click 104 76\nkey Z\n", 0, 0, {}},
                 {0, "click 182 219\nkey Z\n", 0, 1, {}},
                 {24, "click 182 219\nkey Z\n", 0, 24, {}},
                 {8, "click 183 76\nkey Z\n", 0, 8, {}},   // the bars end one pixel short of the list
                 {0, "click 150 230\nclick 150 40\nkey Z\n", 0, 0, {}},
             });
}

TEST_F(ValueTables, ThePopupOfAClickedRow) {
    // The row clicked at y 124 is row 2 (entry 2); its popup stands at y 120.
    runcases(1, g.hpvalues,
             {
                 {0, "click 150 124\nkey Z\nkey Z\n", 0, 2, {}},                 // the first key shows the hand
                 {0, "click 150 124\nkey Z\nkey Esc\nkey Down\nkey Z\n", 0, 1, {}},   // a click does not move it
                 {0, "click 150 124\nclick 247 120\n", 0, 2, {}},                // Select
                 {0, "click 150 124\nclick 184 128\ntype 321\nkey Enter\nkey Esc\n", 1, 0, {{4, 0x41}, {5, 0x01}}},
                 {0, "click 150 124\nclick 200 136\nkey Z\n", 0, 0, {}},         // Cancel's row closes it
                 {0, "click 150 124\nclick 200 150\nkey Z\n", 0, 0, {}},         // and so does a click below
                 {0, "click 150 124\nclick 200 119\nclick 183 125\nkey Z\nkey Z\n", 0, 2, {}},   // ignored
                 // No wrap at either end of the three choices.
                 {0, "click 150 124\nkey Down\nkey Up\nkey Up\nkey Enter\n", 0, 2, {}},
                 {0, "click 150 124\nkey Down\nkey Down 3\nkey Up\nkey Enter\ntype 9\nkey Enter\nkey Esc\n", 1, 0,
                  {{4, 9}, {5, 0}}},
                 {0, "click 150 124\nkey Down\nkey Down 2\nkey Z\nkey Down\nkey Z\n", 0, 1, {}},
                 {0, "click 150 124\nkey Esc\nkey Esc\n", 1, 0, {}},
                 {0, "click 150 124\nclose\n", 1, 0, {}},
                 // In the long list an entry of the table still has its popup.
                 {0x25, "key Up 6\nclick 150 88\nclick 200 88\n", 0, 0x1F, {}},
             });
}

TEST_F(ValueTables, GoldEntriesAreFourBcdDigits) {
    runcases(2, g.goldvalues,
             {
                 {0, "key X\ntype 1234\nkey Enter\nkey Esc\n", 1, 0, {{0, 0x12}, {1, 0x34}}},
                 {15, "key X\ntype 7\nkey Enter\nkey Esc\n", 1, 15, {{30, 0x00}, {31, 0x07}}},
                 {0, "key Down 3\nkey X\ntype 9999\nkey Enter\nkey Esc\n", 1, 0, {{6, 0x99}, {7, 0x99}}},
                 {0, "click 150 140\nclick 190 144\ntype 80\nkey Enter\nkey Esc\n", 1, 0, {{6, 0x00}, {7, 0x80}}},
                 {3, "key Z\n", 0, 3, {}},
                 {0, "key Down 20\nkey Z\n", 0, 15, {}},
                 {15, "key Tab\nkey Down\nkey Z\n", 0, 15, {}},   // no long list for gold
             });
    int index = 0, amount = 0;
    run(index, 2, "key X\ntype 1234\nkey Enter\nkey Esc\n");
    lookupgold(0, amount);
    EXPECT_EQ(amount, 1234);
}

TEST_F(ValueTables, SilverEntriesAreOneByteAndNothingIsChosen) {
    runcases(3, g.silvvalues,
             {
                 {0, "key Z\ntype 200\nkey Enter\nkey Esc\n", 1, 0, {{0, 200}}},
                 {0, "key Enter\ntype 7\nkey Enter\nkey Esc\n", 1, 0, {{0, 7}}},
                 {0, "key Down 3\nkey X\ntype 255\nkey Enter\nkey Esc\n", 1, 0, {{3, 255}}},
                 {0, "key Down 20\nkey Z\ntype 1\nkey Enter\nclick 104 52\n", 1, 0, {{15, 1}}},
                 // Above 255 the value does not fit: nothing is written (not its low 8 bits).
                 {0, "key Z\ntype 300\nkey Enter\nkey Esc\n", 1, 0, {}},
                 {0, "key Z\ntype 256\nkey Enter\nkey Esc\n", 1, 0, {}},
                 // A click on a row does nothing, so Z then edits entry 0.
                 {0, "click 150 100\nkey Z\ntype 5\nkey Enter\nkey Esc\n", 1, 0, {{0, 5}}},
                 {0, "key Z\ntype 12\nclose\n", 1, 0, {}},
             });
}

TEST_F(ValueTables, WhatTheListShows) {
    struct Case {
        int table, index;
        const char* input;
        int firstentry;
        bool upbar, downbar;
        const char* keys;   // the second help line
    };
    const Case cases[] = {
        {1, 0, "key Esc\n", 0, false, true, " Z:select  X:edit  tab:more"},
        {1, 0, "key Down 40\nkey Esc\n", 24, true, false, " Z:select  X:edit  tab:more"},
        {1, 0x25, "key Esc\n", 0x20, true, true, " Z:select  X:edit"},
        {1, 3, "key Tab\nkey Esc\n", 0, false, true, " Z:select  X:edit"},
        {2, 9, "key Esc\n", 8, true, false, " Z:select  X:edit"},
        {3, 0, "key Esc\n", 0, false, true, " Z:edit"},
    };
    for (const Case& c : cases) {
        int index = c.index;
        run(index, c.table, c.input);
        platform::GridData s = qvtest::shown();
        std::string what = std::to_string(c.table) + ": " + c.input;
        for (int i = 0; i < 8; ++i) {
            int e = c.firstentry + i, amount = 0;
            if (c.table == 1) lookuphp(e, amount);
            if (c.table == 2) lookupgold(e, amount);
            if (c.table == 3) amount = qvtest::silverentry(e);
            std::string text = c.table == 1 ? rowtext(e, 2, amount, 5) : rowtext(e, 1, amount, 4);
            EXPECT_TRUE(qvtest::showstext(s, text, 112, 88 + 16 * i, g.listtextcolour)) << what << " row " << i;
        }
        EXPECT_EQ(s.at(104, 76) == colour(g.scrollcolour), c.upbar) << what;
        EXPECT_EQ(qvtest::showsglyph(s, g.upglyph, 140, 76, g.scrollarrowcolour), c.upbar) << what;
        EXPECT_EQ(s.at(183, 219) == colour(g.scrollcolour), c.downbar) << what;
        EXPECT_EQ(qvtest::showsglyph(s, g.downglyph, 140, 212, g.scrollarrowcolour), c.downbar) << what;
        EXPECT_TRUE(qvtest::showstext(s, " arrows:move  esc:cancel  LMB:select", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(s, c.keys, 0, 280, g.helplinetextcolour)) << what;
        // Nothing follows the keys on their line.
        int after = 8 * int(std::string(c.keys).size());
        EXPECT_TRUE(qvtest::showstext(s, std::string(size_t(36 - after / 8), ' '), after, 280, g.helplinetextcolour))
            << what;
        EXPECT_TRUE(qvtest::showstext(s, "  Cancel", 104, 56, g.buttontextcolour)) << what;
    }
}

TEST_F(ValueTables, TheEntryBoxTheQuestionAndThePopupAsShown) {
    // The entry box narrows with the digits a table allows.
    struct Box {
        int table, x1;
    };
    for (const Box& b : {Box{1, 132}, Box{2, 140}, Box{3, 148}}) {
        std::string shot = dir.file("entry" + std::to_string(b.table) + ".bmp");
        int index = 0;
        run(index, b.table, "key Down\nkey X\nshot " + shot + "\nkey Esc\nkey Esc\n");
        platform::GridData s = qvtest::readshot(shot);
        ASSERT_EQ(s.width, 288);
        EXPECT_EQ(s.at(b.x1, 101), colour(g.entrycolour)) << b.table;      // row 1: y 104 - 3
        EXPECT_EQ(s.at(179, 114), colour(g.entrycolour)) << b.table;       // to y 104 + 10
        EXPECT_EQ(s.at(b.x1 - 1, 101), colour(g.listcolour)) << b.table;
        EXPECT_EQ(s.at(180, 114), colour(g.listcolour)) << b.table;
        EXPECT_EQ(s.at(b.x1, 100), colour(g.listcolour)) << b.table;
    }

    std::string question = dir.file("question.bmp");
    int index = 0;
    run(index, 1, "key X\ntype 50000\nkey Enter\nshot " + question + "\nkey Right\nkey Enter\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(question), "HP may read as", "negative - OK?", 88, 88));

    // The popup beside row 2; the hand shows only after the first key.
    std::string popup = dir.file("popup.bmp"), withhand = dir.file("hand.bmp");
    run(index, 1, "click 150 124\nshot " + popup + "\nkey Down\nshot " + withhand + "\nkey Esc\nkey Esc\n");
    platform::GridData s = qvtest::readshot(popup);
    EXPECT_TRUE(qvtest::showstext(s, " Select", 184, 120, g.popuptextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Edit", 184, 128, g.popuptextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel", 184, 136, g.popuptextcolour));
    EXPECT_EQ(s.at(247, 143), colour(g.popupcolour));
    EXPECT_EQ(s.at(248, 143), colour(g.backgroundcolour));
    EXPECT_TRUE(qvtest::showstext(s, std::string(36, ' '), 0, 272, g.helplinetextcolour));   // help blanked
    EXPECT_TRUE(qvtest::showstext(s, std::string(36, ' '), 0, 280, g.helplinetextcolour));
    auto outline = [](const platform::GridData& shot) {   // the hand's outline pixels beside the choices
        int n = 0;
        for (int y = 120; y < 136; ++y)
            for (int x = 176; x < 184; ++x) n += shot.at(x, y) == qv::palettecolour(g.handcolours[3]);
        return n;
    };
    EXPECT_EQ(outline(s), 0);
    EXPECT_GT(outline(qvtest::readshot(withhand)), 0);
}

// The shot is the base shot with the hand drawn at (x, y) and nothing else.
bool handdrawnat(const platform::GridData& shot, const platform::GridData& base, int x, int y) {
    if (base.width != 288 || shot.width != 288) return false;
    int grid = platform::createGrid(288, 288);
    platform::GridData* d = platform::gridData(grid);
    d->pixels = base.pixels;
    drawhand(grid, x, y);
    bool same = d->pixels == shot.pixels;
    platform::destroyGrid(grid);
    return same;
}

// The popup's hand stands 8 pixels left of its box, on the choice: shown
// with the first key on Select, then moved by Up and Down without wrapping.
TEST_F(ValueTables, ThePopupHandStandsOnTheChoice) {
    std::vector<std::string> shots;
    for (int k = 0; k < 6; ++k) shots.push_back(dir.file("hand" + std::to_string(k) + ".bmp"));
    int index = 0;
    // Row 2 (popup at y 120); Enter on Edit opens the entry, Esc drops it.
    EXPECT_EQ(run(index, 1,
                  "click 150 124\nshot " + shots[0] + "\nkey Down\nshot " + shots[1] + "\nkey Down\nshot " +
                      shots[2] + "\nkey Down\nshot " + shots[3] + "\nkey Down\nshot " + shots[4] +
                      "\nkey Up\nshot " + shots[5] + "\nkey Enter\nkey Esc\nkey Esc\n"),
              1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    const platform::GridData base = qvtest::readshot(shots[0]);
    const int y[6] = {-1, 120, 128, 136, 136, 128};   // the hand's y after each key
    for (int k = 1; k < 6; ++k)
        EXPECT_TRUE(handdrawnat(qvtest::readshot(shots[size_t(k)]), base, 176, y[k])) << k;
    expectwritten(g.hpvalues, {}, "popup hand");
}

TEST_F(ValueTables, TheMiscMenuOpensTheSilverTable) {
    MiscTools saved = misctools();
    wirescreens();
    g.quitflag = 0;
    platform::clearInput();
    // More, the silver button, edit entry 2, leave the table, leave the menu.
    script("key Down 6\nkey Z\nkey Up 4\nkey Z\nkey Down 2\nkey Z\ntype 77\nkey Enter\nkey Esc\nkey Esc\n");
    EXPECT_EQ(miscmenu(), 0);
    misctools() = saved;
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(g.quitflag, 0);
    expectwritten(g.silvvalues, {{2, 77}}, "misc menu");
}

}  // namespace
