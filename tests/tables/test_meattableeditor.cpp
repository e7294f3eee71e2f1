// The combinations editor, reached through the edit menu's "   Meat   " and
// the Meat menu's " Combinations ": the grid is edited in memory and Save
// writes the whole table; each run compares the whole working copy.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tables/meattableeditor.h"
#include "tables/meattables.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::readshot;
using qvtest::showstext;
using qvtest::TestImage;

// Edit menu: Down to "Characters", Right to "   Meat   ", Z; Z on " Combinations ".
const std::string combinations = "key Down\nkey Right\nkey Z\nkey Z\n";

int cx(int c) { return 32 + 8 * c; }
int cy(int r) { return 52 + 8 * r; }

class MeatGrid : public qvtest::MeatScreenTest {
protected:
    void change(TestImage& i) override {
        setcell(i, 2, 5, 0x18);
        setcell(i, 0, 1, 24);     // "y"
        setcell(i, 0, 2, 0xFF);   // "-"
        setcell(i, 0, 3, 0);      // "a"
        setcell(i, 0, 4, 0x30);   // a list past outcomemax: "?"
    }
    void SetUp() override {
        MeatScreenTest::SetUp();
        wirescreens();
    }
    static void setcell(TestImage& i, int r, int c, int v) { i.put(meatcelloffset(r, c), v); }
    std::string file(const char* name) const { return dir.file(name); }
    // From the edit menu into the editor, then keys (ASK takes a shot of the
    // question, SHOT one of the editor); a shot of the Meat menu afterwards,
    // then out of both menus.
    void run(const std::string& keys) {
        std::string input = keys;
        for (auto [word, name] : {std::pair{"ASK", "ask.bmp"}, std::pair{"SHOT", "grid.bmp"}}) {
            size_t at = input.find(word);
            if (at != std::string::npos) input.replace(at, std::string(word).size(), "shot " + file(name));
            std::remove(file(name).c_str());
        }
        std::remove(file("menu.bmp").c_str());
        runscreen(combinations + input + "shot " + file("menu.bmp") + "\nkey Esc\nkey Esc\n",
                  [] { return editmenu(); });
    }
    bool inmeatmenu() const {
        platform::GridData s = readshot(file("menu.bmp"));
        return showstext(s, " Combinations ", 88, 100, g.buttontextcolour) &&
               showstext(s, "  Calculator  ", 88, 196, g.buttontextcolour);
    }
};

struct GridRun {
    const char* what;
    const char* keys;
    std::vector<std::array<int, 3>> cells;   // (row, column, value) written
    int edited;
    bool asks;
    char origin = 0;   // the label SHOT shows in cell (0, 0), if any
};

TEST_F(MeatGrid, EachRunWritesTheTableOrNothing) {
    EXPECT_EQ(meatcelloffset(2, 5), 0xB012);
    const GridRun runs[] = {
        {"B on (2, 5), then Enter", "key Down 2\nkey Right 5\nkey B\nkey Enter\n", {{2, 5, 0x00}}, 1, false},
        {"B steps y, - and a", "key Right\nkey B\nkey Right\nkey B\nkey Right\nkey B\nkey Enter\n",
         {{0, 1, 0}, {0, 2, 0}, {0, 3, 1}}, 1, false},
        {"B on a list past outcomemax wraps by the modulus", "key Right 4\nkey B\nkey Enter\n", {{0, 4, 0x31 % 25}}, 1,
         false},
        {"N then Esc asks; Yes writes nothing", "key N\nkey Esc\nASK\nkey Z\n", {}, 0, true},
        {"N then Esc, No keeps the change for Enter", "key N\nkey Esc\nASK\nkey Right\nkey Z\nSHOT\nkey Enter\n",
         {{0, 0, 0xFF}}, 1, true, '-'},
        {"B then Cancel asks; Yes writes nothing", "key B\nclick 104 20\nASK\nkey Z\n", {}, 0, true},
        {"B twice back to the old value still asks", "key Right 3\nkey B\nkey N\nkey Right\nkey Left\nkey Esc\nASK\nkey Z\n",
         {}, 0, true},
        {"unchanged Esc leaves at once", "key Esc\n", {}, 0, false},
        {"unchanged Cancel leaves at once", "click 167 35\n", {}, 0, false},
        {"Enter writes the table unchanged", "key Enter\n", {}, 1, false},
        {"the Save button writes", "key Down 2\nkey Right 5\nkey N\nclick 87 35\n", {{2, 5, 0xFF}}, 1, false},
        {"the cursor stops at the edges", "key Up\nkey Left\nkey N\nkey Down 30\nkey Right 40\nkey N\nkey Enter\n",
         {{0, 0, 0xFF}, {24, 28, 0xFF}}, 1, false},
        {"H and Tab edit nothing", "key H\nkey Tab\nkey H\nkey Tab\nkey Esc\n", {}, 0, false},
        {"a click at x 270 edits nothing", "click 270 60\nclick 279 267\nkey Esc\n", {}, 0, false},
    };
    for (const GridRun& r : runs) {
        loadimage(img);
        run(r.keys);
        TestImage want = img;
        for (auto [row, col, v] : r.cells) setcell(want, row, col, v);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.edited) << r.what;
        EXPECT_TRUE(inmeatmenu()) << r.what;
        platform::GridData ask = readshot(file("ask.bmp"));
        EXPECT_EQ(qvtest::showsdialog(ask, "Abandon edits ", "  to table?   ", 92, 92), r.asks) << r.what;
        if (r.origin) {
            EXPECT_TRUE(qvtest::showsglyph(readshot(file("grid.bmp")), r.origin, cx(0), cy(0), g.fieldtextcolour))
                << r.what;
        }
    }
}

TEST_F(MeatGrid, Face) {
    loadimage(img);
    run("key Down 2\nkey Right 5\nSHOT\nkey H\nkey Right 3\nkey N\nkey Esc\nASK\nkey Right\nkey Z\nkey Up 2\nshot " +
        file("hand.bmp") + "\nkey Esc\nkey Z\n");
    platform::GridData s = readshot(file("grid.bmp"));
    EXPECT_TRUE(showstext(s, "  Save  ", 24, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " Cancel ", 104, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  enter:save  tab:pics", 0, 280, g.helplinetextcolour));
    // The headers: eater flavours A..Y down the side, meat flavours A..Y and 1..4 across.
    EXPECT_TRUE(showstext(s, "ABCDEFGHIJKLMNOPQRSTUVWXY1234", 32, 44, g.indextextcolour));
    for (int r = 0; r < 25; ++r) EXPECT_TRUE(qvtest::showsglyph(s, flavourchar(r), 24, cy(r), g.indextextcolour)) << r;
    // Cells: their outcome labels.
    for (auto [c, label] : {std::pair{1, 'y'}, {2, '-'}, {3, 'a'}, {4, '?'}})
        EXPECT_TRUE(qvtest::showsglyph(s, label, cx(c), cy(0), g.fieldtextcolour)) << c;
    EXPECT_TRUE(qvtest::showsglyph(s, outcomechar(qvtest::meatcell(24, 28)), cx(28), cy(24), g.fieldtextcolour));
    // The info box names the cursor's cell; the pictures panel is hidden.
    EXPECT_TRUE(showstext(s, "C+F=y", 216, 24, g.infotextcolour));
    EXPECT_TRUE(qvtest::showsbox(s, '+', 184, 24, g.buttoncolour, g.buttontextcolour));
    // The outline cursor from (72, 68) to (80, 76); the grid lines elsewhere.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(s.at(cx(5) + i, cy(2)), colour(g.cursorcolour)) << i;
        EXPECT_EQ(s.at(cx(5) + i, cy(2) + 8), colour(g.cursorcolour)) << i;
        EXPECT_EQ(s.at(cx(5), cy(2) + i), colour(g.cursorcolour)) << i;
        EXPECT_EQ(s.at(cx(5) + 8, cy(2) + i), colour(g.cursorcolour)) << i;
    }
    EXPECT_EQ(s.at(cx(6) + 4, cy(2)), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(24, 252), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(264, 44), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(263, 251), colour(g.fieldcolour));
    // In hand style the hand stands 16 left of the cursor's cell: (72, 52) for cell (0, 8).
    platform::GridData h = readshot(file("hand.bmp"));
    EXPECT_NE(h.at(cx(8) - 16 + 4, cy(0) + 4), s.at(cx(8) - 16 + 4, cy(0) + 4));
    EXPECT_EQ(h.at(cx(8), cy(0) + 8), colour(g.gridlinecolour));   // no outline
}

// The pictures panel sits below the cursor's row in the upper half of the
// grid and above it in the lower half, with the pictures of both flavours.
TEST_F(MeatGrid, PicturesPanel) {
    struct Case {
        int row;
        int top;   // the panel's top
    };
    for (Case c : {Case{0, 160}, {11, 160}, {12, 64}, {24, 64}}) {
        std::string down = c.row ? "key Down " + std::to_string(c.row) + "\n" : "";
        runscreen("key Tab\n" + down + "key Right 9\nclose\n",
                  [] { return editmeattable(); });
        platform::GridData s = qvtest::shown();
        EXPECT_EQ(s.at(64, c.top), colour(g.notecolour)) << c.row;
        EXPECT_EQ(s.at(231, c.top + 79), colour(g.notecolour)) << c.row;
        EXPECT_NE(s.at(64, c.top == 64 ? 160 : 64), colour(g.notecolour)) << c.row;
        EXPECT_TRUE(qvtest::showsglyph(s, '+', 144, c.top + 36, g.notetextcolour)) << c.row;
        EXPECT_TRUE(qvtest::showsbox(s, '-', 184, 24, g.buttoncolour, g.buttontextcolour)) << c.row;
        // Row flavour r (class 0 below 8, 1 below 16, 2 below 22, 3 below 26)
        // centred on x 104, column flavour 9 (picture 0x11) on x 192; the
        // first tile of each at its place.
        int pic0 = c.row < 8 ? c.row : c.row < 16 ? 0x10 + c.row - 8 : c.row < 22 ? 0x20 + c.row - 16 : 0x30 + c.row - 22;
        for (auto [pic, x] : {std::pair{pic0, 104}, {0x11, 192}}) {
            const qvtest::LpicClass& k = layout.classes[size_t(pic >> 4)];
            int left = x - 8 * (k.w / 2), top = c.top + 8 + 8 * k.top;
            std::vector<int> tile = qvtest::bytesat(img, qvtest::lpictileoffset(layout, pic >> 4, pic & 15, 0), 16);
            EXPECT_TRUE(qvtest::showstile(g.displaygrid, tile, left, top, g.gamecolours, colour(g.spritebgcolour)))
                << c.row << " " << pic;
        }
    }
    // The toggle shows the panel; a click on the shown panel hides it and
    // edits nothing (no calculator opens), though it lies over the grid.
    for (const char* input : {"click 186 26\nclick 100 200\nclose\n", "key Tab\nclick 231 239\nclose\n",
                              "click 191 30\nclick 191 30\nclose\n"}) {
        runscreen(input, [] { return editmeattable(); });
        platform::GridData s = qvtest::shown();
        EXPECT_NE(s.at(64, 160), colour(g.notecolour)) << input;
        EXPECT_TRUE(qvtest::showsbox(s, '+', 184, 24, g.buttoncolour, g.buttontextcolour)) << input;
    }
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

}  // namespace

namespace {

// Formats of other sizes: the image is built again under the format's values.
class MeatGridFormat : public MeatGrid {
protected:
    void reformat(int eatermax, int flavourmax) {
        g.eatermax = eatermax;
        g.flavourmax = flavourmax;
        img = TestImage();
        qvtest::putmeat(img);
        loadimage(img);
    }
};

// Under 6 eater and 8 meat flavours the cells past them are blank: their
// bytes belong to other rows (or lie past the table), so keys and clicks on
// them do nothing; Enter then writes the 48 bytes unchanged.
TEST_F(MeatGridFormat, BlankCellsDoNothing) {
    reformat(5, 7);
    EXPECT_EQ(meattablesize(), 48);
    struct Case {
        const char* what;
        const char* keys;
    };
    const Case cases[] = {
        {"row 6, under row 5's last cell", "key Down 6\nkey B\nkey N\nkey Z\n"},
        {"column 8, over row 1's first cell", "key Right 8\nkey B\nkey N\nkey Z\n"},
        {"far corner", "key Down 24\nkey Right 28\nkey B\nkey N\n"},
        {"clicks on blank cells", "click 99 53\nclick 33 107\nclick 263 251\n"},
        {"a click on the info box of a blank cell", "key Right 8\nclick 210 25\nkey Down 6\nkey Left 8\nclick 263 33\n"},
    };
    for (const Case& c : cases) {
        loadimage(img);
        run(std::string(c.keys) + "SHOT\nkey Enter\n");
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << c.what;
        EXPECT_EQ(g.editedflag, 1) << c.what;
        EXPECT_TRUE(inmeatmenu()) << c.what;
    }
    // The blank cells show nothing; the info box labels a blank cell "?".
    loadimage(img);
    run("key Down 6\nSHOT\nkey Esc\n");
    platform::GridData s = readshot(file("grid.bmp"));
    EXPECT_TRUE(showstext(s, "1+A=?", 216, 24, g.infotextcolour));
    EXPECT_TRUE(showstext(s, "ABCDEF12", 32, 44, g.indextextcolour));
    // Inside the lines: the cells of column 8 and row 7 and the header of row 6.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            for (int r = 0; r < 8; ++r) ASSERT_EQ(s.at(cx(8) + i, cy(r) + j), colour(g.fieldcolour)) << r;
            for (int c = 0; c < 8; ++c) ASSERT_EQ(s.at(cx(c) + i, cy(7) + j), colour(g.fieldcolour)) << c;
            ASSERT_EQ(s.at(24 + i, cy(6) + j), colour(g.indexcolour));
            ASSERT_EQ(s.at(cx(8) + i, 44 + j - 1), colour(g.indexcolour));
        }
    EXPECT_TRUE(qvtest::showsglyph(s, outcomechar(qvtest::meatcell(5, 7)), cx(7), cy(5), g.fieldtextcolour));
}

// A table wider and taller than the grid: only its first 25 x 29 cells show
// and can be reached, each at its own byte of 36-byte rows.
TEST_F(MeatGridFormat, LargeFormatsShowTheFirstCells) {
    reformat(30, 35);
    loadimage(img);
    run("key Down 30\nkey Right 40\nkey N\nkey Enter\n");
    TestImage want = img;
    want.put(g.meattable + 24 * 36 + 28, 0xFF);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

struct StepCase {
    int outcomemax, v, next;
};

TEST(MeatGridRules, BStepsToTheNextList) {
    qv::Globals saved = g;
    for (StepCase c : {StepCase{24, 0xFF, 0}, {24, 0, 1}, {24, 23, 24}, {24, 24, 0}, {24, 0x30, 0x31 % 25},
                       {3, 3, 0}, {0, 0, 0}, {0, 0xFF, 0}, {0xFE, 0xFE, 0}}) {
        g.outcomemax = c.outcomemax;
        EXPECT_EQ(steppedoutcome(c.v), c.next) << c.outcomemax << " " << c.v;
    }
    g = saved;
}

TEST(MeatGridRules, CellsOfTheTable) {
    qv::Globals saved = g;
    g.eatermax = 5;
    g.flavourmax = 7;
    struct Case {
        int r, c, size;
        bool exists;
    };
    for (Case c : {Case{0, 0, 48, true}, {5, 7, 48, true}, {6, 0, 48, false}, {0, 8, 48, false}, {-1, 0, 48, false},
                   {0, -1, 48, false}, {5, 7, 47, false}, {24, 28, 48, false}})
        EXPECT_EQ(meatcellexists(c.r, c.c, c.size), c.exists) << c.r << "," << c.c << " of " << c.size;
    g = saved;
}

}  // namespace

namespace {

// Editing a cell opens the calculator in pick mode on it: a list chosen in
// the outcome lists or Clear sets the cell; Cancel keeps it.
TEST_F(MeatGrid, CellsSetThroughTheCalculator) {
    const GridRun runs[] = {
        {"a list chosen in the outcome lists", "key Z\nkey Z\nkey Right 3\nkey Z\nkey Enter\n", {{0, 0, 3}}, 1, false},
        {"Clear", "key Down 2\nkey Right 5\nkey Z\nkey X\nkey Enter\n", {{2, 5, 0xFF}}, 1, false},
        {"Cancel in the calculator", "key Z\nkey Esc\nkey Esc\n", {}, 0, false},
        {"Cancel in the outcome lists, then in the calculator", "key Z\nkey Z\nkey Esc\nkey Esc\nkey Esc\n", {}, 0,
         false},
        {"a chosen list counts as a change", "key Z\nkey Z\nkey Z\nkey Esc\nASK\nkey Z\n", {}, 0, true},
        // A click edits the clicked cell and the info box then edits it
        // again; the next key makes the cursor's cell the target.
        {"clicks and the target", "click 67 79\nkey X\nclick 210 25\nkey Z\nkey Right\nkey Z\nkey N\nkey Enter\n",
         {{3, 4, 1}, {0, 0, 0xFF}}, 1, false},
    };
    for (const GridRun& r : runs) {
        loadimage(img);
        run(r.keys);
        TestImage want = img;
        for (auto [row, col, v] : r.cells) setcell(want, row, col, v);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.edited) << r.what;
        EXPECT_TRUE(inmeatmenu()) << r.what;
        EXPECT_EQ(qvtest::showsdialog(readshot(file("ask.bmp")), "Abandon edits ", "  to table?   ", 92, 92), r.asks)
            << r.what;
    }
    // The calculator opens on the clicked cell's flavours while the cursor
    // stays; the editor's info box still names the cursor's cell.
    loadimage(img);
    run("click 67 79\nshot " + file("calc.bmp") + "\nkey Esc\nSHOT\nkey Esc\n");
    platform::GridData calc = readshot(file("calc.bmp"));
    EXPECT_TRUE(qvtest::showsglyph(calc, 'D', 136, 64, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(calc, 'E', 136, 136, g.paneltextcolour));
    platform::GridData s = readshot(file("grid.bmp"));
    EXPECT_TRUE(showstext(s, std::string("A+A=") + outcomechar(qvtest::meatcell(0, 0)), 216, 24, g.infotextcolour));
    EXPECT_EQ(s.at(cx(0), cy(0)), colour(g.cursorcolour));
}

}  // namespace

namespace {

// The editor's result: 0 when saved, 1 when left; a closing window leaves at
// once, without the question and without writing.
TEST_F(MeatGrid, Results) {
    struct Case {
        const char* keys;
        int result;
        bool written;
    };
    for (Case c : {Case{"key Enter\n", 0, true}, {"key Esc\n", 1, false}, {"key N\nclose\n", 1, false},
                   {"key B\nkey Esc\nclose\n", 1, false}, {"close\n", 1, false},
                   {"key N\nkey Esc\nkey Z\n", 1, false}}) {
        loadimage(img);
        EXPECT_EQ(runscreen(c.keys, [] { return editmeattable(); }), c.result) << c.keys;
        EXPECT_EQ(g.editedflag, c.written ? 1 : 0) << c.keys;
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << c.keys;
    }
}

}  // namespace

namespace {

// A class whose tiles-per-picture byte is 0 holds no pictures: the pictures
// panel leaves the box of a flavour of that class empty, without dividing by
// zero, and still draws the other flavour's picture.
class MeatGridNoTiles : public MeatGrid {
protected:
    void change(TestImage& i) override {
        MeatGrid::change(i);
        layout.classes[1].size = 0;
        qvtest::putlargepics(i, layout);
    }
};

TEST_F(MeatGridNoTiles, PicturesPanelShowsNoneOfTheClass) {
    ASSERT_EQ(lpiccounts()[1], 0);
    EXPECT_EQ(runscreen("key Tab\nkey Down 9\nkey Right 2\nclose\n", [] { return editmeattable(); }), 1);
    platform::GridData s = qvtest::shown();
    // Row flavour 9 (class 1) has no picture; column flavour 2 is picture 0x02.
    EXPECT_TRUE(qvtest::showslpic(s, -1, 104, 168, 72, 168, 135, 231, g.spritebgcolour));
    EXPECT_TRUE(qvtest::showslpic(s, 0x02, 192, 168, 160, 168, 223, 231, g.spritebgcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

}  // namespace
