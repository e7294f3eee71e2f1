// The keyboard typing editor on its own: the typed run it hands back, and the
// run laid out on its grid of cells.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "textedit/typetext.h"

namespace {

using namespace qv;
using qvtest::sameblock;

// Each test starts from an image holding known glyphs and a key table with known codes, so typed
// input can be checked twice: in the string typetext hands back and in the pixels it leaves on the
// display grid.
class TypeText : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The glyphs go into img before loadimage takes it, and the font is predrawn in mapkeys
        // after that, because tileat compares the screen with the glyph cache.
        qvtest::putglyphs(img);
        loadimage(img);
        mapkeys();
    }
    // A keys file mapping the letters a..z to 0x80.., '#' to the control
    // code 0x19 and '*' to 0x0A; every other entry stays 0.
    void mapkeys() {
        g.typenames = 1;
        // The codes run on without a gap: 'a' is 0x80, 's' is 0x92 and 'z' is 0x99. The expected
        // strings and tiles below count on this.
        for (int c = 'a'; c <= 'z'; ++c) g.keytable[size_t(c)] = 0x80 + (c - 'a');
        g.keytable['#'] = 0x19;
        g.keytable['*'] = 0x0A;
        predrawfont();
    }
    // Returns typetext's own result: 0 when the run is accepted, 1 when it is cancelled. The
    // screen stays as the last input left it, so callers can check pixels afterwards.
    int run(std::string& text, int inset, int kind, const std::string& input) {
        return runscreen(input, [&] { return typetext(text, inset, kind); });
    }
    // Twenty columns, 0 to 19, cover x 64 to 223. Row 0 starts at y 84, one cell below the top of
    // the text area at 76, and row 17 at y 220 is the last that fits.
    static int cellx(int col) { return 64 + 8 * col; }
    static int celly(int row) { return 84 + 8 * row; }
    // The glyph cache holds 16 tiles a row, so tile 0x91 lies at x 8, y 72 in it.
    bool tileat(int col, int row, int t) const {
        return sameblock(g.displaygrid, cellx(col), celly(row), g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16));
    }
    // Here n is a game shade that gameshade turns into a palette index, not an index itself. The
    // default size is one cell.
    bool plain(int x, int y, int n, int w = 8, int h = 8) const {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (pixel(x + dx, y + dy) != colour(gameshade(n))) return false;
        return true;
    }
    // A shaded box fills only the lower right 7 by 7 pixels of its cell, so neighbouring boxes
    // stay apart by a light line.
    bool shaded(int col, int row) const {
        return plain(cellx(col) + 1, celly(row) + 1, 2, 7, 7) && plain(cellx(col), celly(row), 0, 8, 1);
    }
    // The cursor line lies at +9, outside its own 8-pixel cell and on the second pixel line of the
    // row below.
    bool cursorat(int col, int row) const {
        for (int dx = 0; dx < 8; ++dx)
            if (pixel(cellx(col) + dx, celly(row) + 9) != colour(g.entrycursorcolour)) return false;
        return true;
    }
    // For labels drawn as UI glyphs in the field text colour; game tiles go through tileat
    // instead.
    bool glyphat(int glyph, int col, int row) const {
        return qvtest::showsglyph(qvtest::shown(), glyph, cellx(col), celly(row), g.fieldtextcolour);
    }

    qvtest::TestImage img;
};

TEST_F(TypeText, HandsBackTheTypedRun) {
    struct Case {
        const char* what;
        int kind;
        const char* input;
        int result;
        std::string text;   // handed back; on a cancel the text given
    };
    // Not empty, so a cancel that cleared the string would show, and so would an accepted run that
    // began with the old text.
    const std::string given = "given";
    g.typefirst = 0;
    // The picker clicks fit 16-pixel cells with 0x00 at 20,12: the click at 52,44 is column 2, row
    // 2, hence 0x22.
    const Case cases[] = {
        {"letters through the key table", 1, "type abc\nkey Insert", 0, "\x80\x81\x82"},
        {"Save button", 0, "type ab\nclick 100 35", 0, "\x80\x81"},
        {"Enter inserts a line break", 1, "type a\nkey Enter\ntype b\nkey Insert", 0, "\x80\x0D\x81"},
        {"an unmapped key types nothing", 1, "type aQ?b\nkey Insert", 0, "\x80\x81"},
        {"Backspace removes the last byte", 1, "type abc\nkey Backspace\nkey Insert", 0, "\x80\x81"},
        {"Backspace on an empty run", 1, "key Backspace\nkey Backspace\ntype a\nkey Insert", 0, "\x80"},
        {"Backspace after a control takes its last operand", 1, "type #a\nkey Backspace\nkey Insert", 0, "\x19"},
        {"nothing typed", 0, "key Insert", 0, ""},
        {"Esc cancels", 1, "type ab\nkey Esc", 1, given},
        {"Cancel button", 1, "type ab\nclick 100 60", 1, given},
        {"closing the window cancels", 1, "type ab\nclose", 1, given},
        // The picker opens on the last code typed or picked (here in its grid).
        {"the picker on the last code", 1, "type b\nkey Pause\nkey Right\nkey Z\nkey Pause\nkey Z\nkey Insert", 0,
         "\x81\x82\x82"},
        {"the picker's click", 1, "key Pause\nclick 52 44\nkey Insert", 0, "\x22"},
        {"the picker can insert 0x00 on purpose", 1, "type a\nkey Pause\nclick 20 12\nkey Insert", 0,
         std::string("\x80\x00", 2)},
        {"a cancelled picker inserts nothing", 1, "type a\nkey Pause\nkey Esc\nkey Insert", 0, "\x80"},
        {"settings type nothing", 1, "key Alt\nkey Ctrl\ntype 9\nkey Enter\nkey Tab\nkey Esc\nkey Insert", 0,
         ""},
    };
    for (const Case& c : cases) {
        std::string text = given;
        EXPECT_EQ(run(text, 0, c.kind, c.input), c.result) << c.what;
        // An accepted run comes back with a closing 0x00 added, so nothing typed gives one zero
        // byte, and a 0x00 picked on purpose gives two at the end.
        const std::string want = c.result == 0 ? c.text + std::string(1, '\0') : c.text;
        EXPECT_EQ(text, want) << c.what;
    }
    // Whatever was typed or cancelled, the editor leaves the loaded image alone; only the string
    // changes.
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(TypeText, OpensOnAnEmptyAreaWithTheInsetShaded) {
    std::string text;
    run(text, 3, 1, "key Esc");
    for (int col = 1; col <= 3; ++col) EXPECT_TRUE(shaded(col, 0)) << col;
    EXPECT_TRUE(cursorat(4, 0));
    // 18 white columns from column 1, shade 1 either side.
    EXPECT_TRUE(plain(cellx(0), 76, 1, 8, 152));
    // Starts at y 100, row 2, to keep clear of the cursor line at y 93.
    EXPECT_TRUE(plain(cellx(4), 100, 0, 8 * 15, 127));
    EXPECT_TRUE(plain(cellx(19), 76, 1, 8, 152));
    // And nothing else in the whole text area: shade 1 outside columns 1..18,
    // shade 0 inside, the three boxes and the cursor line.
    int wrong = 0;
    for (int y = 76; y <= 227; ++y)
        for (int x = 64; x <= 223; ++x) {
            // Division truncates toward zero, so y 77 to 83 also gives row 0; the y >= 84 test
            // below keeps that strip out of the boxes.
            const int col = (x - 64) / 8, row = (y - 84) / 8, dx = (x - 64) % 8, dy = (y - 84) % 8;
            int want = gameshade(col >= 1 && col <= 18 ? 0 : 1);
            if (y >= 84 && row == 0 && col >= 1 && col <= 3 && dx >= 1 && dy >= 1) want = gameshade(2);
            if (y == celly(0) + 9 && col == 4) want = g.entrycursorcolour;
            // Only the first wrong pixel is reported, so a shifted layout does not flood the log.
            if (pixel(x, y) != colour(want) && ++wrong == 1) ADD_FAILURE() << "pixel " << x << "," << y;
        }
    platform::GridData d = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(d, "18", 200, 28, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, " on", 192, 44, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, " 3", 200, 60, g.fieldtextcolour));
    // An inset past 19 stays within the grid.
    run(text, 25, 0, "key Esc");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "19", 200, 60, g.fieldtextcolour));
    run(text, 0, 0, "key Esc");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "off", 192, 44, g.fieldtextcolour));
    run(text, 0, 0, "key Alt\nkey Esc");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " on", 192, 44, g.fieldtextcolour));
    // Kind 1 opens with wrap on; the click and two Alts are three switches, which end on off.
    run(text, 0, 1, "click 200 44\nkey Alt\nkey Alt\nkey Esc");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "off", 192, 44, g.fieldtextcolour));
}

TEST_F(TypeText, LaysTheRunOutOnTheGrid) {
    struct Place {
        int col, row, code;   // code -1: a shaded box; 0x100 + g: a UI glyph in the field text colour
    };
    struct Case {
        const char* what;
        int kind;
        std::string input;
        std::vector<Place> cells;
        Place cursor;
    };
    const std::string nineteen = "type abcdefghijklmnopqrs\n";
    // A label's glyph is 0x80 plus the control code; the 0x100 on top only marks it as a UI glyph
    // for the loop below.
    const int label0d = 0x100 + 0x80 + 0x0D, label19 = 0x100 + 0x80 + 0x19, label0a = 0x100 + 0x80 + 0x0A;
    // The left margin is half of what the width leaves of 20 columns: width 18 starts at column 1,
    // width 10 at column 5 and ends at 14. A wrap goes two rows down, while with wrap off the run
    // fills column 19 and goes on at column 0 of the next row.
    const Case cases[] = {
        {"the 19th glyph with wrap on", 1, nineteen, {{18, 0, 0x91}, {1, 2, 0x92}}, {2, 2, 0}},
        {"the 19th and 20th with wrap off", 0, nineteen + "type t\n", {{19, 0, 0x92}, {0, 1, 0x93}}, {1, 1, 0}},
        {"Enter's label, the next glyph two rows down", 1, "type a\nkey Enter\ntype b\n",
         {{1, 0, 0x80}, {2, 0, label0d}, {1, 2, 0x81}}, {2, 2, 0}},
        {"0x0A goes one row down", 1, "type a*b\n", {{2, 0, label0a}, {1, 1, 0x81}}, {2, 1, 0}},
        {"0x19 takes four cells", 1, "type #ab\n",
         {{1, 0, label19}, {2, 0, -1}, {3, 0, -1}, {4, 0, -1}, {5, 0, 0x81}}, {6, 0, 0}},
        {"0x19 without its operand yet", 1, "type #\n", {{1, 0, label19}}, {2, 0, 0}},
        {"a line break's label never wraps", 1, "type abcdefghijklmnopq\nkey Enter\n",
         {{17, 0, 0x90}, {18, 0, label0d}}, {1, 2, 0}},
        {"width 10 by Ctrl: margin 5", 1, "key Ctrl\ntype 10\nkey Enter\ntype abcdefghijk\n",
         {{5, 0, 0x80}, {14, 0, 0x89}, {5, 2, 0x8A}}, {6, 2, 0}},
        {"width 21 is refused", 1, "click 200 30\ntype 21\nkey Enter\ntype a\n", {{1, 0, 0x80}}, {2, 0, 0}},
        {"inset 2 by Tab", 1, "key Tab\ntype 2\nkey Enter\ntype a\n", {{1, 0, -1}, {2, 0, -1}, {3, 0, 0x80}},
         {4, 0, 0}},
        {"inset 20 is refused", 1, "click 200 60\ntype 20\nkey Enter\ntype a\n", {{1, 0, 0x80}}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        std::string text;
        // Every case ends in a cancel, so only the screen is judged, not the string.
        run(text, 0, c.kind, c.input + "key Esc");
        for (const Place& p : c.cells) {
            if (p.code < 0)
                EXPECT_TRUE(shaded(p.col, p.row)) << c.what << " box " << p.col << "," << p.row;
            else if (p.code >= 0x100)
                EXPECT_TRUE(glyphat(p.code - 0x100, p.col, p.row)) << c.what << " label " << p.col << "," << p.row;
            else
                EXPECT_TRUE(tileat(p.col, p.row, p.code)) << c.what << " glyph " << p.col << "," << p.row;
        }
        EXPECT_TRUE(cursorat(c.cursor.col, c.cursor.row)) << c.what << " cursor";
    }
}

TEST_F(TypeText, TextBelowTheGridShowsTheDots) {
    std::string text;
    // Each Enter goes two rows down, so eight reach row 16, whose cursor line at y 221 still fits.
    // The ninth leads to row 18 at y 228, below the area, and the dots appear in row 17.
    run(text, 0, 1, "key Enter 8\nkey Esc");
    EXPECT_TRUE(cursorat(1, 16));
    EXPECT_FALSE(glyphat(g.dotsglyph, 1, 17));
    run(text, 0, 1, "key Enter 9\ntype a\nkey Esc");
    EXPECT_TRUE(qvtest::showsglyph(qvtest::shown(), g.dotsglyph, 72, 220, g.fieldtextcolour));
}

// Dual-tile codes are the font matrix letters "1" and "2": two cells with
// their pair's tiles; an "f" code (the numeric kind 2) takes one.
class TypeTextDualTiles : public TypeText {
protected:
    // Calls ScreenTest::SetUp and not TypeText's, so that the dual-tile format is read before the
    // image is loaded.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
        qvtest::putdualtileglyphs(img);
        loadimage(img);
        mapkeys();
        // These must follow mapkeys, which would set 'f' back to 0x85.
        g.keytable['1'] = 0x51;
        g.keytable['2'] = 0xC2;
        g.keytable['f'] = 0x41;
    }
};

TEST_F(TypeTextDualTiles, DualTileCodesTakeTwoCells) {
    std::string text;
    run(text, 0, 0, "type 1a2f\nkey Esc");
    EXPECT_TRUE(tileat(1, 0, 0x90));
    EXPECT_TRUE(tileat(2, 0, 0x91));
    EXPECT_TRUE(tileat(3, 0, 0x80));
    EXPECT_TRUE(tileat(4, 0, 0x92));
    EXPECT_TRUE(tileat(5, 0, 0x93));
    // Two cells each for '1' and '2' and one for 'a' fill columns 1 to 5; 'f' takes column 6,
    // which puts the cursor on 7.
    EXPECT_TRUE(cursorat(7, 0));
    // Picked with Pause (the picker's cell of 0x51, then of 0xC2), then a typed 0x80.
    g.typefirst = 0;
    // In the picker's 16-pixel cells 36,92 is column 1, row 5 (0x51) and 52,204 is column 2, row
    // 12 (0xC2). The result is 1 because Esc cancels.
    EXPECT_EQ(run(text, 0, 0, "key Pause\nclick 36 92\nkey Pause\nclick 52 204\ntype a\nkey Esc"), 1);
    const int want[] = {0x90, 0x91, 0x92, 0x93, 0x80};
    for (int col = 1; col <= 5; ++col) EXPECT_TRUE(tileat(col, 0, want[col - 1])) << col;
    EXPECT_TRUE(cursorat(6, 0));
}

}  // namespace
