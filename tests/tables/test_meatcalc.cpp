// The meat calculator: in calculator mode the outcome of an eater eating a
// meat, worked out from the working copy; in pick mode the choice of one
// cell's outcome list. It writes nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/meatcalc.h"
#include "tables/meattables.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qvtest;
using qv::g;

std::string pick(int id) { return "key Tab\ntype " + qv::hexdigits(id, 2) + "\nkey Enter\nkey Z\n"; }

constexpr int nothing = -2, unreadable = -1;

struct CalcCase {
    const char* what;
    int eaterlpic, meatlpic, eaterlevel, meatlevel;
    std::array<int, 4> offsets;
    int class4;          // the byte at lflavpos + 4
    int cell, value;     // a cell of the test and its byte (cell 0: none)
    int result;          // the offset holding the resulting character, or nothing / unreadable
    int level;           // the level shown beside the result
    char label, eaterlabel, meatlabel;
};

class MeatCalc : public MeatScreenTest {
protected:
    // Characters 0 (the eater the calculator starts with) and 1 (chosen as
    // the meat) with the case's pictures and levels.
    TestImage caseimage(const CalcCase& c) {
        TestImage t = img;
        t.put(g.lpidpos + 0, c.eaterlpic);
        t.put(g.lpidpos + 1, c.meatlpic);
        t.put(g.spidmlpos + 0, (meatlevelbyte(0) & 0xF0) | c.eaterlevel);
        t.put(g.spidmlpos + 1, (meatlevelbyte(1) & 0xF0) | c.meatlevel);
        putflavouroffsets(t, c.offsets);
        t.put(meatflavpos + 4, c.class4);
        if (c.cell) t.put(c.cell, c.value);
        return t;
    }
    int calculate(const std::string& input) {
        int outcome = 0x33;
        int r = runscreen(input, [&] { return qv::meatcalculator(5, 6, outcome, 0); });
        EXPECT_EQ(outcome, 0x33);
        return r;
    }
    std::string shot(const char* name) const { return dir.file(name); }
};

TEST_F(MeatCalc, TheOutcomeOfEatingAMeat) {
    // Eater picture 0x12 has flavour 8 + 2 = 10 (K), meat picture 0x23 16 + 3 = 19 (T):
    // their cell lies at 0xAFD3 + 10 x 29 + 19 = 0xB108.
    const std::array<int, 4> offs = {0, 8, 16, 22};
    const int list6 = 0xB2A8 + 16 * 6;
    const CalcCase cases[] = {
        {"levels 3 and 7", 0x12, 0x23, 3, 7, offs, 3, 0xB108, 6, list6 + 7, 7, 'g', 'K', 'T'},
        {"levels 9 and 2", 0x12, 0x23, 9, 2, offs, 3, 0xB108, 6, list6 + 9, 9, 'g', 'K', 'T'},
        {"levels 5 and 5", 0x12, 0x23, 5, 5, offs, 3, 0xB108, 6, list6 + 5, 5, 'g', 'K', 'T'},
        {"levels 0 and 15", 0x12, 0x23, 0, 15, offs, 3, 0xB108, 0, 0xB2A8 + 15, 15, 'a', 'K', 'T'},
        {"a cell of nothing", 0x12, 0x23, 3, 7, offs, 3, 0xB108, 0xFF, nothing, 7, '-', 'K', 'T'},
        {"a list above outcomemax", 0x12, 0x23, 3, 7, offs, 3, 0xB108, 0x30, 0xB2A8 + 0x300 + 7, 7, '?', 'K',
         'T'},
        {"the last list inside the bank", 0x12, 0x23, 3, 7, offs, 3, 0xB108, 0xD5, 0xBFF8 + 7, 7, '?', 'K', 'T'},
        {"a list past the bank end", 0x12, 0x23, 3, 7, offs, 3, 0xB108, 0xD6, unreadable, 7, '?', 'K', 'T'},
        {"an eater flavour of 0x81", 0x35, 0x23, 3, 7, {0, 8, 16, 0x7C}, 3, 0, 0, unreadable, 7, '?', '?', 'T'},
        {"an eater flavour of 0x7F", 0x33, 0x23, 3, 7, {0, 8, 16, 0x7C}, 3, 0xAFD3 + 0x7F * 29 + 19, 4,
         0xB2A8 + 16 * 4 + 7, 7, 'e', '?', 'T'},
        // Class 4 reads its offset at lflavpos + 4: 12 + 2 = 14 (O), cell 0xAFD3 + 14 x 29 + 19.
        {"a class-4 eater", 0x42, 0x23, 3, 7, offs, 12, 0xB17C, 2, 0xB2A8 + 16 * 2 + 7, 7, 'c', 'O', 'T'},
        {"a class-4 eater of flavour 0x81", 0x43, 0x23, 3, 7, offs, 0x7E, 0, 0, unreadable, 7, '?', '?', 'T'},
        // Meat flavour 27 + 3 = 30 lies past flavourmax: looked up at 0xAFD3 + 10 x 29 + 30.
        {"a meat flavour past the table", 0x12, 0x33, 3, 7, {0, 8, 16, 27}, 3, 0xB113, 9, 0xB2A8 + 16 * 9 + 7, 7,
         'j', 'K', '?'},
        // Eater flavour 25 has no row: its cell 0xAFD3 + 25 x 29 + 19 is byte 0x13 of list 1,
        // 0x1B in the fixture, whose list lies over the meat levels.
        {"an eater flavour past the table", 0x30, 0x23, 3, 7, {0, 8, 16, 25}, 3, 0, 0, 0xB2A8 + 16 * 0x1B + 7, 7,
         '?', '1', 'T'},
    };
    for (const CalcCase& c : cases) {
        TestImage t = caseimage(c);
        loadimage(t);
        ASSERT_EQ(t.at(0xB2BB), 0x1B);
        EXPECT_EQ(calculate("key Down\nkey Z\n" + pick(1) + "key Esc\n"), 1) << c.what;
        EXPECT_EQ(diffs(workingcopy(), t.bytes), "") << c.what;
        platform::GridData s = shown();
        EXPECT_TRUE(showsname(0, 56, 64)) << c.what;
        EXPECT_TRUE(showsname(1, 56, 136)) << c.what;
        EXPECT_TRUE(showstext(s, std::string(",") + qv::hexdigits(c.eaterlevel, 1), 144, 64, g.paneltextcolour))
            << c.what;
        EXPECT_TRUE(showstext(s, std::string(",") + qv::hexdigits(c.meatlevel, 1), 144, 136, g.paneltextcolour))
            << c.what;
        EXPECT_TRUE(showsglyph(s, c.eaterlabel, 136, 64, g.paneltextcolour)) << c.what;
        EXPECT_TRUE(showsglyph(s, c.meatlabel, 136, 136, g.paneltextcolour)) << c.what;
        EXPECT_TRUE(showsglyph(s, c.label, 136, 208, g.paneltextcolour)) << c.what;
        EXPECT_TRUE(showslpic(s, c.eaterlpic, 208, 48, 176, 48, 239, 111, g.spritebgcolour)) << c.what;
        EXPECT_TRUE(showslpic(s, c.meatlpic, 208, 120, 176, 120, 239, 183, g.spritebgcolour)) << c.what;
        if (c.result == nothing) {
            EXPECT_TRUE(showstext(s, "and", 48, 184, g.paneltextcolour)) << c.what;
            EXPECT_TRUE(showstext(s, "nothing", 48, 200, g.paneltextcolour)) << c.what;
            EXPECT_TRUE(showstext(s, " happens", 48, 208, g.paneltextcolour)) << c.what;
            EXPECT_EQ(s.at(146, 210), colour(g.panelcolour)) << c.what;   // no "/"
            EXPECT_TRUE(showslpic(s, -1, 208, 192, 176, 192, 239, 255, g.spritebgcolour)) << c.what;
            continue;
        }
        EXPECT_TRUE(showstext(s, "and becomes", 48, 184, g.paneltextcolour)) << c.what;
        EXPECT_TRUE(showsglyph(s, '/', 144, 208, g.paneltextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, qv::hexdigits(c.level, 1), 152, 208, g.paneltextcolour)) << c.what;
        if (c.result == unreadable) {
            EXPECT_TRUE(showstext(s, "????????", 56, 208, g.warningcolour)) << c.what;
            EXPECT_TRUE(showslpic(s, -1, 208, 192, 176, 192, 239, 255, g.spritebgcolour)) << c.what;
        } else {
            int who = t.at(c.result);
            EXPECT_TRUE(showsname(who, 56, 208)) << c.what << " " << who;
            EXPECT_TRUE(showslpic(s, t.at(g.lpidpos + who), 208, 192, 176, 192, 239, 255, g.spritebgcolour))
                << c.what;
        }
    }
}

TEST_F(MeatCalc, ACellPastTheBankEndIsUnreadable) {
    g.meattable = 0xBF00;   // a format whose table ends at the bank's end
    // Flavours 10 and 19: 0xBF00 + 10 x 29 + 19 = 0xC035, past 0xBFFF; 4 and 0 lie inside.
    img.put(g.lpidpos + 0, 0x12);
    img.put(g.lpidpos + 1, 0x23);
    img.put(g.lpidpos + 2, 0x04);
    img.put(g.lpidpos + 3, 0x00);
    img.put(0xBF00 + 4 * 29, 2);
    loadimage(img);
    EXPECT_EQ(calculate("key Down\nkey Z\n" + pick(1) + "key Esc\n"), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showstext(s, "????????", 56, 208, g.warningcolour));
    EXPECT_TRUE(showsglyph(s, '?', 136, 208, g.paneltextcolour));
    EXPECT_EQ(calculate("key Z\n" + pick(2) + "key Down\nkey Z\n" + pick(3) + "key Esc\n"), 1);
    EXPECT_TRUE(showsname(outcomeentry(2, meatlevelof(3) > meatlevelof(2) ? meatlevelof(3) : meatlevelof(2)), 56,
                          208));
}

TEST_F(MeatCalc, AClassOfNoTilesAPictureCarriesNoFlavour) {
    LpicLayout l = layout;
    l.classes[2].size = 0;   // class 2 holds no pictures
    putlpicspecs(img, l);
    loadimage(img);
    // Pick mode: flavour 17 would be picture 0x21, which no longer exists.
    int outcome = 1;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return qv::meatcalculator(17, 9, outcome, 1); }), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showslpic(s, -1, 208, 48, 176, 48, 239, 111, g.spritebgcolour));
    EXPECT_TRUE(showslpic(s, 0x11, 208, 120, 176, 120, 239, 183, g.spritebgcolour));
    // Calculator mode still works out a class-2 eater's flavour from its offset.
    img.put(g.lpidpos + 0, 0x21);
    loadimage(img);
    EXPECT_EQ(calculate("key Esc\n"), 1);
    EXPECT_TRUE(showsglyph(shown(), 'R', 136, 64, g.paneltextcolour));
}

TEST_F(MeatCalc, ChangingTheCharacters) {
    // The hand's row decides which one Z changes; the names and pictures are
    // clicked; a cancelled picker keeps the character.
    struct {
        std::string input;
        int eater, meat, row;
    } cases[] = {
        {"key Z\n" + pick(7) + "", 7, 0, 0},
        {"key Down\nkey Up\nkey Enter\n" + pick(7) + "", 7, 0, 0},
        {"key Down\nkey Z\n" + pick(7) + "key Down\n", 0, 7, 1},
        {"key Down\nkey Z\nkey Esc\n", 0, 0, 1},
        {"click 48 56\n" + pick(7) + "", 7, 0, 0},
        {"key Down\nclick 127 73\n" + pick(7) + "", 7, 0, 1},
        {"click 200 100\n" + pick(7) + "", 7, 0, 0},
        {"click 48 128\n" + pick(7) + "", 0, 7, 0},
        {"click 239 183\n" + pick(7) + "", 0, 7, 0},
        {"click 176 120\n" + pick(7) + "key X\nclick 200 200\nclick 140 210\nclick 100 240\nkey Up\n", 0, 7, 0},
        {"click 128 60\nclick 48 74\nclick 200 112\n", 0, 0, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(calculate(c.input + "key Esc\n"), 1) << c.input;
        EXPECT_TRUE(showsname(c.eater, 56, 64)) << c.input;
        EXPECT_TRUE(showsname(c.meat, 56, 136)) << c.input;
        EXPECT_TRUE(showshand(40, 64 + 72 * c.row)) << c.input;
    }
    EXPECT_EQ(calculate("click 48 24\n"), 1);
    EXPECT_EQ(calculate("click 127 39\n"), 1);
    EXPECT_EQ(calculate("close\n"), 1);
    EXPECT_EQ(calculate("key Z\nclose\n"), 1);
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(MeatCalc, WhatCalculatorModeShows) {
    EXPECT_EQ(calculate("key Esc\n"), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showstext(s, "   Exit   ", 48, 28, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "eats", 48, 112, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(250, 284), colour(g.helplinecolour));
    EXPECT_EQ(s.at(250, 276), colour(g.backgroundcolour));   // one help line
    EXPECT_EQ(s.at(50, 58), colour(g.gamecolours[0]));       // the eater's name box
    EXPECT_EQ(s.at(50, 202), colour(g.gamecolours[0]));      // the result's name box
    EXPECT_TRUE(showshand(40, 64));
}

TEST_F(MeatCalc, WithoutTheFlavourOffsets) {
    g.lflavposgiven = 0;
    EXPECT_EQ(calculate("shot " + shot("notice.bmp") + "\nkey Z\n"), 1);
    EXPECT_TRUE(showsdialog(readshot(shot("notice.bmp")), "Unable to read", "meat flavours ", 88, 92));
    // Pick mode opens, with no picture for the flavours.
    int outcome = 3;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return qv::meatcalculator(0, 9, outcome, 1); }), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showslpic(s, -1, 208, 48, 176, 48, 239, 111, g.spritebgcolour));
    EXPECT_TRUE(showslpic(s, -1, 208, 120, 176, 120, 239, 183, g.spritebgcolour));
    EXPECT_TRUE(showsglyph(s, 'A', 136, 64, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, 'J', 136, 136, g.paneltextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(MeatCalc, PickModeChoosesOrClearsTheOutcome) {
    struct {
        int outcome;
        const char* input;
        int result, after;
    } cases[] = {
        {0xFF, "key X\nclick 80 232\nclick 151 247\nkey Esc\n", 1, 0xFF},
        {0xFF, "key Z\nkey Z\n", 0, 0},                    // the outcome lists open on list 0
        {5, "key X\n", 0, 0xFF},
        {5, "click 151 247\n", 0, 0xFF},
        {5, "click 80 232\n", 0, 0xFF},
        {5, "key Z\nkey Esc\nkey Esc\n", 1, 5},            // a cancelled choice keeps the calculator open
        {5, "key Z\nkey Right\nkey Z\n", 0, 6},
        {5, "key Enter\nkey Left 2\nkey Enter\n", 0, 3},
        {5, "click 176 192\nclick 110 36\nclick 239 255\nkey Right\nkey Z\n", 0, 6},
        {5, "click 128 206\nkey Z\n", 0, 5},
        {5, "click 151 217\nkey Z\n", 0, 5},
        {0x30, "key Z\nkey Z\n", 0, 0},
        {5, "click 48 56\nclick 200 100\nclick 200 130\nkey Up\nkey Down\nclick 48 24\n", 1, 5},
        {5, "close\n", 1, 5},
        {5, "key Z\nclose\n", 1, 5},   // closed in the outcome lists: no choice, the calculator ends too
    };
    for (auto& c : cases) {
        int outcome = c.outcome;
        EXPECT_EQ(runscreen(c.input, [&] { return qv::meatcalculator(2, 5, outcome, 1); }), c.result) << c.input;
        EXPECT_EQ(outcome, c.after) << c.input;
    }
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(MeatCalc, WhatPickModeShows) {
    // Eater flavour 2 (C) and meat flavour 0x13 (T): pictures 0x02 and 0x23.
    int outcome = 4;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return qv::meatcalculator(2, 0x13, outcome, 1); }), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showstext(s, "  Cancel  ", 48, 28, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "character", 48, 64, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "meat", 48, 136, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, 'C', 136, 64, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, 'T', 136, 136, g.paneltextcolour));
    EXPECT_TRUE(showslpic(s, 0x02, 208, 48, 176, 48, 239, 111, g.spritebgcolour));
    EXPECT_TRUE(showslpic(s, 0x23, 208, 120, 176, 120, 239, 183, g.spritebgcolour));
    EXPECT_TRUE(showstext(s, "and becomes", 48, 184, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "outcome", 48, 208, g.paneltextcolour));
    EXPECT_TRUE(showsbox(s, 'e', 136, 208, g.fieldcolour, g.fieldtextcolour));
    EXPECT_EQ(s.at(129, 207), colour(g.fieldcolour));
    EXPECT_TRUE(showslpic(s, characterlpicid(outcomeentry(4, 0)), 208, 192, 176, 192, 239, 255, g.spritebgcolour));
    EXPECT_TRUE(showsbox(s, ' ', 144, 236, g.buttoncolour, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Clear  ", 80, 236, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " Z:edit  X:clear  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(showshand(120, 208));
    // A cleared cell, and a flavour no picture carries (30 lies past every class).
    outcome = 0xFF;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return qv::meatcalculator(30, 0x1C, outcome, 1); }), 1);
    s = shown();
    EXPECT_TRUE(showstext(s, "and", 48, 184, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "nothing", 48, 200, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, " happens", 48, 208, g.paneltextcolour));
    EXPECT_TRUE(showsbox(s, '-', 136, 208, g.fieldcolour, g.fieldtextcolour));
    EXPECT_TRUE(showsglyph(s, '?', 136, 64, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, '4', 136, 136, g.paneltextcolour));
    EXPECT_TRUE(showslpic(s, -1, 208, 48, 176, 48, 239, 111, g.spritebgcolour));
    EXPECT_TRUE(showslpic(s, -1, 208, 192, 176, 192, 239, 255, g.spritebgcolour));
    EXPECT_TRUE(showstext(s, "  Clear  ", 80, 236, g.disabledtextcolour));
    EXPECT_EQ(s.at(81, 233), colour(g.disabledcolour));
}

}  // namespace
