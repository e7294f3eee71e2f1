// The formation chooser and editor: paging at the last formation, choosing,
// editing nibbles, the ? marks and the question before saving bad counts.
#include "tables/formations.h"

#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/encounters.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::ScreenTest;

// The helpers read the last picture drawn, so they are called after a run and describe the chooser
// as it stood when it closed. Ids past 0x1E have no row contents unless a test changes encformmax.
class Formations : public qvtest::EncounterScreenTest {
protected:
    // Row r of the chooser shows formation id with the fixture's counts.
    bool showsrow(int r, int id) const {
        // The expected counts come from the fixture's own bytes, so this suits formations that the
        // test has not overwritten.
        std::string f = qvtest::formationbytes(id);
        int y = 72 + 16 * r;
        bool ok = text(hexdigits(id, 2), 76, y, g.indextextcolour);
        // The three counts stand 40 pixels apart, at x 108, 148 and 188.
        for (int gi = 0; gi < 3; ++gi) ok = ok && text(counttext(recbyte(f, gi)), 108 + 40 * gi, y, g.fieldtextcolour);
        return ok;
    }
    bool rowempty(int r) const {
        int y = 72 + 16 * r;
        // Samples the row's eight text lines across both columns. Pixels left of x 100 belong to
        // the index column and the rest to the count area, which have different colours.
        for (int x = 68; x < 220; x += 4)
            for (int dy = 0; dy < 8; ++dy)
                if (pixel(x, y + dy) != colour(x < 100 ? g.indexcolour : g.fieldcolour)) return false;
        return true;
    }
    // Runs a chooser and gives its result and chosen id.
    std::pair<int, int> choose(int start, int editmode, const std::string& input) {
        // The chooser works on this local variable, so the pair can show whether the id changed as
        // well as how the chooser ended.
        int f = start;
        int r = runscreen(input, [&] { return pickformation(f, editmode); });
        return {r, f};
    }
};

// The page starts at the id rounded down to a multiple of 8: 0x1E opens at top 0x18 with the hand
// on row 6. The list has eleven rows, so 0x18 to 0x1E fill seven and rows 7 to 10 stay blank.
TEST_F(Formations, ChooserOpensOnThePageOfTheId) {
    choose(0x1E, 0, "key Esc\n");
    for (int r = 0; r < 7; ++r) EXPECT_TRUE(showsrow(r, 0x18 + r)) << r;
    for (int r = 7; r < 11; ++r) EXPECT_TRUE(rowempty(r)) << r;
    EXPECT_TRUE(qvtest::showshand(60, 72 + 16 * 6));
    EXPECT_TRUE(text("  Cancel  ", 68, 36, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:cancel", 0, 280, g.helplinetextcolour));
    // A scroll bar in its own colour means that there is more in that direction.
    EXPECT_EQ(pixel(70, 58), colour(g.scrollcolour));     // top 0x18 can scroll up
    EXPECT_NE(pixel(70, 250), colour(g.scrollcolour));    // but not down
    // The corners of the panel, the button, the index column and the count area.
    const int bg = g.backgroundcolour, panel = g.panelcolour, button = g.buttoncolour, index = g.indexcolour,
              field = g.fieldcolour;
    // Corner pixels inside each box are paired with neighbours outside it, which catches a box
    // that is off by one.
    EXPECT_EQ(qvtest::wrongspots({{52, 16, panel}, {235, 271, panel}, {51, 16, bg}, {236, 271, bg}, {52, 15, bg},
                                  {68, 32, button}, {147, 47, button}, {148, 47, panel}, {68, 48, panel},
                                  {68, 64, index}, {99, 247, index}, {67, 64, panel}, {100, 64, field},
                                  {219, 247, field}, {220, 247, panel}, {219, 248, panel}}),
              "");
    // Choosing at once returns the id the chooser was opened with, so the hand and the page agree.
    EXPECT_EQ(choose(0x1E, 0, "key Z\n"), std::make_pair(0, 0x1E));
}

// The lower bar shows while the last row, top + 10, is below the last formation. From 0, ten steps
// take the hand to row 10 and the rest scroll: 29 steps give top 0x13, whose last row is 0x1D, and
// one more gives 0x14 and hides the bar.
TEST_F(Formations, ScrollBarsShowWhileTheyCanScroll) {
    struct Case {
        int start;
        const char* moves;
        bool up, down;
    };
    const Case cases[] = {
        {0, "", false, true},                  // top 0
        {0x13, "", true, true},                // top 0x10
        {0, "key Down 29\n", true, true},      // top 0x13: the last row shows 0x1D
        {0, "key Down 30\n", true, false},     // top 0x14: the last row shows 0x1E
        {0x1E, "", true, false},               // top 0x18
    };
    for (const Case& c : cases) {
        choose(c.start, 0, std::string(c.moves) + "key Esc\n");
        // A hidden bar is painted in the panel's colour, so both states can be checked at the same
        // corners.
        const int up = c.up ? g.scrollcolour : g.panelcolour, down = c.down ? g.scrollcolour : g.panelcolour;
        EXPECT_EQ(qvtest::wrongspots({{68, 56, up}, {99, 63, up}, {68, 248, down}, {99, 255, down}}), "") << c.moves;
    }
}

// Result 0 comes with the chosen id, and result 1 leaves the id as it was passed in, even after
// the hand has moved.
TEST_F(Formations, ChoosingAndLeaving) {
    struct Case {
        int start;
        const char* input;
        int result, id;
    };
    // Click rows start at y 68 and are 16 high: y 100 gives (100 - 68) / 16 = row 2, and y 243 is
    // the last pixel of row 10. From 0x1E, six steps up bring the hand to row 0 and two more
    // scroll the top from 0x18 to 0x16, which Z then chooses. Rows without a formation neither
    // choose nor close.
    const Case cases[] = {
        {0, "key Z\n", 0, 0},
        {0x13, "key Enter\n", 0, 0x13},
        {0x13, "key Down\nkey Z\n", 0, 0x14},
        {0x13, "key Esc\n", 1, 0x13},
        {0x13, "key Down\nclose\n", 1, 0x13},
        {0x13, "click 68 32\n", 1, 0x13},
        {0x13, "click 147 47\n", 1, 0x13},
        {0x1E, "key Down\nkey Z\nkey Esc\n", 1, 0x1E},        // the empty row 0x1F acts on nothing
        {0x18, "click 100 180\nkey Esc\n", 1, 0x18},
        {0x1E, "key Down\nkey Z\nkey Up 2\nkey Z\n", 0, 0x1D},
        {0, "click 68 68\n", 0, 0},                           // a click acts on its row
        {0, "click 219 243\n", 0, 0x0A},
        {0, "click 150 100\n", 0, 2},
        {0, "click 150 244\nclick 220 100\nkey Z\n", 0, 0},   // outside the rows: nothing
        {0, "key Up\nkey Z\n", 0, 0},                         // Up on row 0 at top 0: nothing
        {0, "key Down 10\nkey Down\nkey Z\n", 0, 0x0B},       // Down on row 10 scrolls
        {0, "key Down 30\nkey Z\n", 0, 0x1E},                 // and stops at top 0x14
        {0x1E, "key Up 7\nkey Up\nkey Z\n", 0, 0x16},
        {0x10, "click 68 56\nkey Z\n", 0, 0x0F},              // the bar scrolls, the hand keeps row 0
        {0, "click 99 255\nkey Z\n", 0, 0x01},
        {0, "click 68 56\nkey Z\n", 0, 0},                    // the hidden bar answers: nothing at the top
        {0, "key Down 30\nclick 99 255\nkey Z\n", 0, 0x1E},     // nor at the end
        {0x1F, "key Z\nkey Up\nkey Z\n", 0, 0x1E},             // opened on a place past the last
    };
    for (const Case& c : cases) {
        auto [r, id] = choose(c.start, 0, c.input);
        EXPECT_EQ(r, c.result) << c.input;
        EXPECT_EQ(id, c.id) << c.input;
    }
}

TEST_F(Formations, ScrollingDownStopsWhereTheLastRowShowsTheLast) {
    // Ten steps move the hand to the last row and twenty scroll, so the top ends at 0x14 and the
    // last row shows 0x1E.
    choose(0, 0, "key Down 30\nkey Esc\n");
    EXPECT_TRUE(showsrow(10, 0x1E));
    EXPECT_TRUE(showsrow(0, 0x14));
    EXPECT_NE(pixel(70, 250), colour(g.scrollcolour));
    EXPECT_EQ(pixel(70, 58), colour(g.scrollcolour));
    // The hand stays on row 10 while the list scrolls under it.
    EXPECT_TRUE(qvtest::showshand(60, 72 + 160));
}

// The end of the list must come from encformmax and not from a fixed number. With 0x0C as the last
// formation, id 0x0A opens at top 8, so row 4 shows 0x0C and row 5 is blank.
TEST_F(Formations, FollowsAnotherLastFormation) {
    g.encformmax = 0x0C;
    choose(0x0A, 0, "key Esc\n");
    EXPECT_TRUE(showsrow(4, 0x0C));
    EXPECT_TRUE(rowempty(5));
    EXPECT_NE(pixel(70, 250), colour(g.scrollcolour));
    // Scrolling now stops at top 2, because 2 + 10 = 0x0C.
    EXPECT_EQ(choose(0, 0, "key Down 30\nkey Z\n"), std::make_pair(0, 0x0C));
    // Up from the last row moves the hand to row 9 without scrolling, so Z takes 2 + 9 = 0x0B.
    EXPECT_EQ(choose(0, 0, "key Down 30\nkey Up\nkey Z\n"), std::make_pair(0, 0x0B));
}

TEST_F(Formations, EditModeOpensTheEditorAndNeverChooses) {
    // Edit formation 2 from a click (the hand stays on row 0), save, then leave.
    qvtest::putformation(img, 2, bytes({0x13, 0x24, 0x35}));
    loadimage(img);
    std::vector<uint8_t> before = workingcopy();
    // The click opens the editor on formation 2 with the hand on its first minimum. Z and 0 change
    // that digit, the first Enter ends the entry, the second saves, and Esc leaves the chooser.
    auto [r, id] = choose(0, 1, "click 150 100\nkey Z\nkey 0\nkey Enter\nkey Enter\nkey Esc\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(id, 0);
    // The saved minimum turns 0x13 into 0x03. Making the same change in img lets the comparison
    // cover the whole working copy.
    img.put(qvtest::formationoffset(2), 0x03);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_TRUE(showsrow(0, 0));
    EXPECT_TRUE(text("0~3", 108, 72 + 32, g.fieldtextcolour));   // the list shows the saved counts
    // The hand did not follow the click: it is still on row 0 although row 2 was edited.
    EXPECT_TRUE(qvtest::showshand(60, 72));
    EXPECT_TRUE(text("   Exit   ", 68, 36, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(before.size(), workingcopy().size());
    // Leaving the editor by Esc returns to the list, where Z can open it again, so three Escs are
    // needed: two for the editor and one for the chooser.
    EXPECT_EQ(choose(5, 1, "key Z\nkey Esc\nkey Z\nkey Esc\nkey Esc\n"), std::make_pair(1, 5));
}

class FormationEditor : public Formations {
protected:
    // Returns 0 when the editor saved and 1 when it was left without saving.
    int edit(int f, const std::string& input) { return runscreen(input, [&] { return editformation(f); }); }
    // The ? marks of group row gi: beside the minimum and beside the maximum.
    bool mark(int gi, int x) const { return qvtest::showsglyph(qvtest::shown(), '?', x, 136 + 16 * gi, g.warningcolour); }
};

// A mark follows the same rules as badminimum and badmaximum: 0x52 has both marks because 5 is
// above 2, and 0x9A has one because just the maximum exceeds 9.
TEST_F(FormationEditor, MarksBadGroups) {
    struct Case {
        int group;
        bool minmark, maxmark;
    };
    const Case cases[] = {{0x3A, false, true}, {0x52, true, true}, {0xA0, true, true},
                          {0x99, false, false}, {0x00, false, false}, {0x9A, false, true}, {0xB9, true, true}, {0x0A, false, true}};
    for (const Case& c : cases) {
        // The tested byte sits between two good groups, so a mark drawn on the wrong row shows up
        // there.
        qvtest::putformation(img, 4, bytes({0x11, c.group, 0x22}));
        loadimage(img);
        EXPECT_EQ(edit(4, "key Esc\n"), 1);
        EXPECT_EQ(mark(1, 160), c.minmark) << c.group;
        EXPECT_EQ(mark(1, 208), c.maxmark) << c.group;
        EXPECT_FALSE(mark(0, 160) || mark(0, 208) || mark(2, 160) || mark(2, 208)) << c.group;
        // The editor shows bad counts as hex digits, so the user can see and correct an A or
        // above.
        EXPECT_TRUE(text(hexdigits(c.group >> 4, 1), 152, 152, g.fieldtextcolour)) << c.group;
        EXPECT_TRUE(text(hexdigits(c.group & 15, 1), 200, 152, g.fieldtextcolour)) << c.group;
    }
    EXPECT_TRUE(text("Group 3", 72, 168, g.paneltextcolour));
    EXPECT_TRUE(text("Min", 144, 120, g.paneltextcolour));
    EXPECT_TRUE(text("Max", 192, 120, g.paneltextcolour));
    EXPECT_TRUE(text("~", 176, 136, g.paneltextcolour));
    EXPECT_TRUE(text("  Save  ", 72, 100, g.buttontextcolour));
    EXPECT_TRUE(text(" Cancel ", 152, 100, g.buttontextcolour));
    EXPECT_TRUE(text(" enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    // The corners of the panel, the buttons and the cells of groups 1 and 3.
    const int bg = g.backgroundcolour, panel = g.panelcolour, button = g.buttoncolour, field = g.fieldcolour;
    // The minimum cells cover x 144 to 167 and the maximum cells x 192 to 215, with a strip of
    // panel between them.
    EXPECT_EQ(qvtest::wrongspots({{56, 80, panel}, {231, 191, panel}, {55, 80, bg}, {232, 191, bg}, {56, 192, bg},
                                  {72, 96, button}, {135, 111, button}, {136, 111, panel}, {152, 96, button},
                                  {215, 111, button}, {216, 111, panel}, {144, 134, field}, {167, 145, field},
                                  {143, 134, panel}, {168, 145, panel}, {144, 133, panel}, {192, 134, field},
                                  {215, 145, field}, {191, 134, panel}, {216, 145, panel}, {144, 166, field},
                                  {215, 177, field}, {215, 178, panel}}),
              "");
}

// An entry replaces one nibble and keeps the other: 9 in the maximum of 0x37 gives 0x39. Nothing
// reaches the working copy until Save, so cancelling or closing after an entry leaves the three
// bytes as they were.
TEST_F(FormationEditor, DigitsChangeOneNibbleWrittenOnSave) {
    struct Case {
        const char* input;
        int result;
        int g0, g1, g2;
    };
    // Formation 6 holds 0x37 0x12 0x45.
    const Case cases[] = {
        {"key Z\nkey 0\nkey Enter\nkey Enter\n", 0, 0x07, 0x12, 0x45},           // 0x37 becomes 0x07
        {"key Right\nkey Z\nkey 9\nkey Enter\nkey Enter\n", 0, 0x39, 0x12, 0x45},
        {"key Down 5\nkey Right 2\nkey Z\nkey 8\nkey Enter\nkey Enter\n", 0, 0x37, 0x12, 0x48},
        {"key Down\nkey Up 3\nkey Left\nkey Z\nkey 1\nkey Enter\nclick 72 96\n", 0, 0x17, 0x12, 0x45},
        {"click 200 150\nkey 5\nkey Enter\nkey Z\nkey 0\nkey Enter\nclick 135 111\n", 0, 0x07, 0x15, 0x45},  // the click leaves the hand
        {"click 144 164\nkey 2\nkey Enter\nkey Enter\n", 0, 0x37, 0x12, 0x25},
        {"click 168 150\nclick 191 150\nclick 144 131\nkey Enter\n", 0, 0x37, 0x12, 0x45},  // between the cells
        {"key Z\nkey Esc\nkey Z\nkey Enter\nkey Enter\n", 0, 0x37, 0x12, 0x45},  // cancelled entries change nothing
        {"key Enter\n", 0, 0x37, 0x12, 0x45},                                  // untouched: written as it was
        {"key Z\nkey 0\nkey Enter\nkey Esc\n", 1, 0x37, 0x12, 0x45},           // cancel does not ask
        {"key Z\nkey 0\nkey Enter\nclick 215 111\n", 1, 0x37, 0x12, 0x45},
        {"key Z\nkey 0\nkey Enter\nclose\n", 1, 0x37, 0x12, 0x45},
    };
    for (const Case& c : cases) {
        // Starts again from the untouched image for each case, so an earlier save cannot carry
        // over.
        qvtest::TestImage want = img;
        qvtest::putformation(want, 6, bytes({0x37, 0x12, 0x45}));
        loadimage(want);
        EXPECT_EQ(edit(6, c.input), c.result) << c.input;
        // The same image now turns from the input into the expected result. Cases that cancel name
        // the original bytes, so the comparison shows that nothing was written.
        qvtest::putformation(want, 6, bytes({c.g0, c.g1, c.g2}));
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.input;
        // The flag follows the save and not the difference: Enter on an untouched formation writes
        // the same bytes and still sets it.
        EXPECT_EQ(g.editedflag, c.result == 0 ? 1 : 0) << c.input;
    }
}

// The entry box covers the whole cell, 24 pixels wide and 12 high, for cells reached by keys or by
// a click. The click at 192, 148 is the first pixel of the maximum cell of group 1.
TEST_F(FormationEditor, TheEntryOfOneDigitStandsInTheCell) {
    struct Case {
        const char* reach;   // input that opens the entry of cell (gi, col)
        int gi, col;
    };
    const Case cases[] = {{"key Z\n", 0, 0}, {"key Right\nkey Down 2\nkey Z\n", 2, 1}, {"click 192 148\n", 1, 1}};
    for (const Case& c : cases) {
        std::string shot = dir.file("entry.bmp");
        // The second digit must be ignored. The first Esc closes the entry and the second leaves
        // the editor, so the shot is taken while the entry is still open.
        edit(6, std::string(c.reach) + "key 5\nkey 6\nshot " + shot + "\nkey Esc\nkey Esc\n");
        platform::GridData s = qvtest::readshot(shot);
        // Columns are 48 pixels apart and rows 16, so column 1 of group 1 stands at x 192, y 152.
        // The digit itself is 8 pixels further in.
        int x = 144 + 48 * c.col, y = 136 + 16 * c.gi;
        EXPECT_TRUE(qvtest::showstext(s, "5", x + 8, y, g.entrytextcolour)) << c.reach;   // one digit only
        EXPECT_TRUE(qvtest::showstext(s, " ", x + 16, y, g.entrytextcolour)) << c.reach;
        EXPECT_EQ(s.at(x, y - 2), colour(g.entrycolour)) << c.reach;
        EXPECT_EQ(s.at(x + 23, y - 2), colour(g.entrycolour)) << c.reach;
        EXPECT_EQ(s.at(x, y + 9), colour(g.entrycolour)) << c.reach;
        EXPECT_NE(s.at(x + 24, y - 2), colour(g.entrycolour)) << c.reach;
        EXPECT_NE(s.at(x, y + 10), colour(g.entrycolour)) << c.reach;
        EXPECT_TRUE(qvtest::showstext(s, " type new value", 0, 272, g.helplinetextcolour)) << c.reach;
        std::remove(shot.c_str());
    }
}

TEST_F(FormationEditor, SavingBadCountsAsksFirst) {
    qvtest::TestImage want = img;
    qvtest::putformation(want, 3, bytes({0x11, 0x22, 0x33}));
    loadimage(want);
    // A maximum of A: the question; No stays with the values shown, Yes writes them.
    std::string shot = dir.file("ask.bmp"), after = dir.file("after.bmp");
    // The first of the two Enters ends the entry, and the second saves and brings up the question.
    // Right and Z answer No, which leads back to the editor for the second shot; saving again asks
    // again, and Left and Z answer Yes.
    EXPECT_EQ(edit(3, "key Right\nkey Z\nkey A\nkey Enter\nkey Enter\nshot " + shot + "\nkey Right\nkey Z\nshot " + after +
                          "\nkey Enter\nkey Left\nkey Z\n"),
              0);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot), "  Bad values  ", " Really save? ", 88, 88));
    platform::GridData s = qvtest::readshot(after);
    EXPECT_TRUE(qvtest::showstext(s, "A", 200, 136, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, '?', 208, 136, g.warningcolour));
    // The maximum alone changed, so 0x11 becomes 0x1A once Yes is given.
    qvtest::putformation(want, 3, bytes({0x1A, 0x22, 0x33}));
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    // Esc and a closed window in the question count as No.
    loadimage(img);
    // F as the minimum is above 9 and above the maximum, so Save asks. The first Esc answers the
    // question with No and the second leaves the editor, giving 1.
    EXPECT_EQ(edit(3, "key Z\nkey F\nkey Enter\nkey Enter\nkey Esc\nkey Esc\n"), 1);
    // The click on Save leads to the same question. A closed window ends the editor as well, with
    // no further input needed.
    EXPECT_EQ(edit(3, "key Z\nkey F\nkey Enter\nclick 100 100\nclose\n"), 1);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(FormationEditor, TheHandMovesOverThreeRowsAndTwoColumns) {
    struct Case {
        const char* moves;
        int row, col;
    };
    // Moves stop at the edges instead of wrapping: four steps down end on row 2 and three to the
    // right on column 1. In the last case the click opens an entry in another cell, Esc cancels
    // it, and the hand is still where the keys left it.
    const Case cases[] = {{"", 0, 0}, {"key Down\n", 1, 0}, {"key Down 4\n", 2, 0}, {"key Right 3\n", 0, 1},
                          {"key Right\nkey Down 2\nkey Left 2\nkey Up\n", 1, 0}, {"key Up\nkey Left\n", 0, 0},
                          {"key Down\nclick 200 166\nkey Esc\n", 1, 0}};
    for (const Case& c : cases) {
        edit(0, std::string(c.moves) + "key Esc\n");
        // The hand stands 8 pixels left of its cell, hence 136 where the first cell starts at 144.
        EXPECT_TRUE(qvtest::showshand(136 + 48 * c.col, 136 + 16 * c.row)) << c.moves;
    }
}

}  // namespace
