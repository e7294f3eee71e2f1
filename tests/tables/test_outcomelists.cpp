// The outcome lists editor, opened as the Meat menu and the calculator open
// it: edit mode writes each chosen character at once as one byte, choose mode
// hands back the list shown and writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/meattables.h"
#include "tables/outcomelists.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qvtest;
using qv::g;

// In the character picker: jump to id and choose it.
std::string pick(int id) { return "key Tab\ntype " + qv::hexdigits(id, 2) + "\nkey Enter\nkey Z\n"; }

class OutcomeLists : public MeatScreenTest {
protected:
    int edit(const std::string& input, int list = 0) {
        return runscreen(input, [list]() mutable { return qv::editoutcomelists(list, 1); });
    }
    static uint8_t& entry(TestImage& w, int l, int e) { return w.bytes[size_t(qv::outcomeoffset(l, e))]; }
    std::string shot(const char* name) const { return dir.file(name); }
};

TEST_F(OutcomeLists, EditModeWritesEachChosenCharacterAtOnce) {
    TestImage want = img;
    entry(want, 2, 6) = 0x2A;   // Z on entry 6 of list 2
    entry(want, 2, 4) = 0x33;   // a click at x 20 on row 2, entries 2..6 shown
    int list = 0;
    // A cancelled picker writes nothing; closing the window leaves, the
    // choices already written.
    EXPECT_EQ(runscreen("key Right 2\nkey Down 6\nkey Z\n" + pick(0x2A) + "click 20 187\n" + pick(0x33) +
                            "key Z\nkey Esc\nclick 150 190\nkey Esc\nclose\n",
                        [&] { return qv::editoutcomelists(list, 1); }),
              1);
    EXPECT_EQ(list, 0);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    // Edit mode never chooses: Z and Enter edit, Esc and the Exit button leave with 1.
    loadimage(img);
    EXPECT_EQ(edit("key Enter\nkey Esc\nkey Esc\n", 5), 1);
    EXPECT_EQ(edit("click 104 32\n", 5), 1);
    EXPECT_EQ(edit("click 183 47\n", 5), 1);
    EXPECT_EQ(edit("key Z\nclose\n", 5), 1);   // closed in the picker: nothing written
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(OutcomeLists, TheHandAndTheScrollingDecideTheEntry) {
    // The moves, then how the entry is edited (Z on the hand's entry, or a
    // click on a row, which leaves the hand where it is).
    struct Case {
        const char* moves;
        const char* edit;
        int entry, top, row;
    } cases[] = {
        {"", "key Z\n", 0, 0, 0},
        {"key Down 4\n", "key Z\n", 4, 0, 4},
        {"key Down 5\n", "key Z\n", 5, 1, 4},
        {"key Down 30\n", "key Z\n", 15, 11, 4},
        {"key Down 30\nkey Up 4\n", "key Z\n", 11, 11, 0},
        {"key Down 30\nkey Up 5\n", "key Z\n", 10, 10, 0},
        {"key Up 3\nkey Down\nkey Up 2\n", "key Z\n", 0, 0, 0},
        {"key Down 2\nclick 100 236\n", "key Z\n", 3, 1, 2},   // the scroll-down area
        {"key Down 2\nclick 100 241\nclick 207 234\nclick 80 240\nclick 100 146\n", "key Z\n", 4, 2, 2},
        {"click 100 144\nclick 100 151\nkey Down 3\n", "key Z\n", 3, 0, 3},   // the scroll-up area at top 0
        {"key Down 30\nclick 100 236\nclick 100 243\n", "key Z\n", 15, 11, 4},
        {"key Down 30\nclick 100 143\n", "click 100 152\n", 11, 11, 4},
        {"key Down 2\n", "click 20 231\n", 4, 0, 2},
        {"key Down 2\n", "click 287 168\n", 1, 0, 2},
    };
    for (const Case& c : cases) {
        loadimage(img);
        TestImage want = img;
        entry(want, 0, c.entry) = 0x77;
        std::string input = std::string(c.moves) + c.edit + pick(0x77);
        EXPECT_EQ(edit(input + "key Esc\n"), 1) << input;
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << input;
        platform::GridData s = shown();
        EXPECT_TRUE(showstext(s, qv::hexdigits(c.top, 1), 88, 160, g.indextextcolour)) << input;
        EXPECT_TRUE(showstext(s, qv::hexdigits(c.top + 4, 1), 88, 224, g.indextextcolour)) << input;
        EXPECT_EQ(s.at(120, 146) == colour(g.scrollcolour), c.top > 0) << input;
        EXPECT_EQ(s.at(120, 236) == colour(g.scrollcolour), c.top < 11) << input;
        EXPECT_TRUE(showshand(96, 160 + 16 * c.row)) << input;
    }
    // Clicks above and below the rows edit nothing.
    loadimage(img);
    EXPECT_EQ(edit("click 20 151\nclick 20 232\nclick 20 260\nkey Esc\n"), 1);
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(OutcomeLists, ChooseModeHandsBackTheListShown) {
    struct Case {
        int list;
        const char* input;
        int result, after;
    } cases[] = {
        {0xFF, "key Esc\n", 1, 0xFF},
        {0x30, "click 110 36\n", 1, 0x30},
        {0xFF, "key Z\n", 0, 0},
        {0x30, "key Right 3\nkey Z\n", 0, 3},
        {-1, "key Right\nkey Enter\n", 0, 1},
        {5, "key Left 2\nkey Up\nkey Down 20\nkey Enter\n", 0, 3},
        {0, "key Left\nclick 83 100\nclick 87 135\nkey Z\n", 0, 0},
        {24, "key Right\nclick 203 100\nclick 200 72\nkey Z\n", 0, 24},
        {3, "click 207 135\nclick 80 72\nclick 83 100\nkey Z\n", 0, 2},
        {2, "click 120 80\n", 0, 2},
        {2, "key Down 30\nclick 90 233\n", 0, 2},
        {7, "click 207 152\n", 0, 7},
        {7, "click 150 60\nkey Right\nkey Z\nkey Esc\n", 1, 7},   // No in the question
        {7, "click 96 52\nkey Esc\nkey Right\nclick 191 67\nkey Z\n", 0, 8},
        {0, "close\n", 1, 0},
        {7, "click 150 60\nclose\n", 1, 7},   // closed at the question: nothing chosen
    };
    for (const Case& c : cases) {
        int list = c.list;
        EXPECT_EQ(runscreen(c.input, [&] { return qv::editoutcomelists(list, 0); }), c.result) << c.input;
        EXPECT_EQ(list, c.after) << c.input;
    }
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    // A format of three lists: the last is 2, and list 3 is out of range.
    g.outcomemax = 2;
    for (auto [start, input, after] : {std::tuple{0, "key Right 3\nkey Z\n", 2}, std::tuple{3, "key Z\n", 0},
                                       std::tuple{2, "click 203 100\nkey Left\nkey Z\n", 1}}) {
        int list = start;
        EXPECT_EQ(runscreen(input, [&] { return qv::editoutcomelists(list, 0); }), 0) << input;
        EXPECT_EQ(list, after) << input;
    }
    EXPECT_TRUE(showsglyph(shown(), 'b', 176, 56, g.paneltextcolour));
    EXPECT_EQ(shown().at(204, 80), colour(g.scrollcolour));
}

TEST_F(OutcomeLists, TheQuestionOfTheLabelLine) {
    int list = 4;
    runscreen("click 150 60\nshot " + shot("ask.bmp") + "\nkey Esc\nkey Esc\n",
              [&] { return qv::editoutcomelists(list, 0); });
    EXPECT_TRUE(showsdialog(readshot(shot("ask.bmp")), " Select this  ", "outcome list? ", 92, 92));
}

TEST_F(OutcomeLists, WhatTheScreenShows) {
    // Edit mode on list 3, scrolled to its last entries.
    EXPECT_EQ(edit("key Down 30\nkey Esc\n", 3), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showstext(s, "   Exit   ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "Outcome", 104, 56, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, 'd', 176, 56, g.paneltextcolour));
    EXPECT_TRUE(showsbox(s, g.leftglyph, 80, 100, g.scrollcolour, g.scrollarrowcolour));
    EXPECT_TRUE(showsbox(s, g.rightglyph, 200, 100, g.scrollcolour, g.scrollarrowcolour));
    EXPECT_TRUE(showslpic(s, characterlpicid(outcomeentry(3, 0)), 144, 72, 112, 72, 175, 135, g.spritebgcolour));
    for (int i = 0; i < 5; ++i) {
        int e = 11 + i, y = 160 + 16 * i, who = outcomeentry(3, e);
        EXPECT_TRUE(showstext(s, qv::hexdigits(e, 1), 88, y, g.indextextcolour)) << e;
        EXPECT_TRUE(showsname(who, 112, y)) << e;
        EXPECT_TRUE(showstext(s, qv::hexdigits(meatlevelof(who), 1), 192, y, g.fieldtextcolour)) << e;
    }
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    // Choose mode at both ends of the lists: no button where no list follows.
    int list = 0;
    runscreen("key Esc\n", [&] { return qv::editoutcomelists(list, 0); });
    s = shown();
    EXPECT_TRUE(showstext(s, "  Cancel  ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(showsglyph(s, 'a', 176, 56, g.paneltextcolour));
    EXPECT_EQ(s.at(84, 80), colour(g.panelcolour));
    EXPECT_EQ(s.at(204, 80), colour(g.scrollcolour));
    EXPECT_TRUE(showshand(96, 72));
    EXPECT_TRUE(showstext(s, " up/down:scroll  left/right:browse", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel  Z:select  LMB:select", 0, 280, g.helplinetextcolour));
    list = g.outcomemax;
    runscreen("key Esc\n", [&] { return qv::editoutcomelists(list, 0); });
    s = shown();
    EXPECT_TRUE(showsglyph(s, 'y', 176, 56, g.paneltextcolour));
    EXPECT_EQ(s.at(84, 80), colour(g.scrollcolour));
    EXPECT_EQ(s.at(204, 80), colour(g.panelcolour));
}

TEST_F(OutcomeLists, EditingEntryZeroChangesThePicture) {
    int who = 0x2B;   // its picture is another class than that of list 4's first entry
    ASSERT_NE(characterlpicid(who), characterlpicid(outcomeentry(4, 0)));
    EXPECT_EQ(edit("key Z\n" + pick(who) + "key Esc\n", 4), 1);
    platform::GridData s = shown();
    EXPECT_TRUE(showslpic(s, characterlpicid(who), 144, 72, 112, 72, 175, 135, g.spritebgcolour));
    EXPECT_TRUE(showsname(who, 112, 160));
}

}  // namespace
