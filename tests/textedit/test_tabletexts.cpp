// The text table editor on a table in memory: what its rows show, where it
// opens, how the hand, the scroll bars, the buttons and Jump move it, select
// mode's choice, and edit mode's Save against the space and Cancel against
// accepted edits. The image is only there for the glyphs: nothing is written.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"
#include "text/texttables.h"
#include "textedit/tabletexts.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;

constexpr int rowy0 = 72;
int rowy(int r) { return rowy0 + 16 * r; }

class TableTexts : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadimage(img);
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    std::string shotfile() const { return dir.file("table.bmp"); }
    // Runs the editor with the input, a SHOT mark in it standing where a shot is taken.
    int run(std::string input, TextTable& texts, int kind, int editmode, int& current) {
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, [&] { return tabletexts(texts, kind, editmode, current); });
    }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }

    qvtest::TestImage img;
};

// Every pixel of the box (x, y)..(x + w - 1, y + 7) in the colour.
bool plain(const platform::GridData& s, int x, int y, int w, platform::Colour c) {
    for (int r = 0; r < 8; ++r)
        for (int i = 0; i < w; ++i)
            if (s.at(x + i, y + r) != c) return false;
    return true;
}

// What the rows show on opening, and where the hand starts: Z in select mode
// hands back the id under it.
TEST_F(TableTexts, RowsAndOpening) {
    struct Case {
        const char* what;
        int kind, descs, current;
        const char* firstid;   // the id on row 0
        int firstrowid;
        const char* desc;      // on row 0, or null when the texts are shown
        int chosen;
    };
    const Case cases[] = {
        {"speech below first opens at first", speechtexts, 0, 0, "010", 0x10, nullptr, 0x10},
        {"speech at 0x23: 0x20 on top, the hand on the fourth row", speechtexts, 0, 0x23, "020", 0x20, nullptr, 0x23},
        {"speech past last opens at first", speechtexts, 0, 0x10F, "010", 0x10, nullptr, 0x10},
        {"speech at the last id", speechtexts, 0, 0x10E, "108", 0x108, nullptr, 0x10E},
        {"menu texts always described", menutexts, 0, 0x0C, " 08", 0x08, "nothing to use", 0x0C},
        {"fight texts with descriptions on", fighttexts, 1, 0x4F, " 48", 0x48, "status 2 relieved", 0x4F},
        {"fight texts with descriptions off", fighttexts, 0, 0x04, " 00", 0x00, nullptr, 0x04},
    };
    for (const Case& c : cases) {
        g.ftextdescs = c.descs;
        TextTable texts = qvtest::tabletexts(c.kind);
        const TextTable before = texts;
        int current = c.current;
        EXPECT_EQ(run("SHOT\nkey Z\n", texts, c.kind, 0, current), 0) << c.what;
        EXPECT_EQ(current, c.chosen) << c.what;
        EXPECT_EQ(texts, before) << c.what;
        platform::GridData s = shot();
        EXPECT_TRUE(showstext(s, c.firstid, 24, rowy(0), g.listtextcolour)) << c.what;
        const std::string length = rightjustified(int(texts[size_t(c.firstrowid)].size()), 4);
        EXPECT_TRUE(showstext(s, length, 72, rowy(0), g.paneltextcolour))
            << c.what;
        if (c.desc) {
            EXPECT_TRUE(showstext(s, c.desc, 120, rowy(0), g.paneltextcolour)) << c.what;
            EXPECT_EQ(s.at(112, 64), colour(g.panelcolour)) << c.what;
        } else {
            EXPECT_EQ(s.at(112, 64), colour(gameshade(0))) << c.what;
            EXPECT_EQ(s.at(271, 247), colour(gameshade(0))) << c.what;
        }
        EXPECT_TRUE(qvtest::showshandin(s, 8, rowy(c.chosen - c.firstrowid))) << c.what;
        EXPECT_TRUE(showstext(s, "Size", 72, 56, g.paneltextcolour)) << c.what;
    }
}

// Rows past the last id stay empty and act on nothing.
TEST_F(TableTexts, RowsPastTheLastIdStayEmpty) {
    TextTable texts = qvtest::tabletexts(speechtexts);
    int current = 0x10E;
    EXPECT_EQ(run("key Down 3\nSHOT\nkey Z\nkey X\nkey Esc\n", texts, speechtexts, 0, current), 1);
    EXPECT_EQ(current, 0x10E);
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "10E", 24, rowy(6), g.listtextcolour));
    for (int r = 7; r < 11; ++r) {
        EXPECT_TRUE(plain(s, 24, rowy(r), 32, colour(g.listcolour))) << r;
        EXPECT_TRUE(plain(s, 72, rowy(r), 32, colour(g.panelcolour))) << r;
        EXPECT_TRUE(plain(s, 120, rowy(r), 144, colour(gameshade(0)))) << r;
    }
    EXPECT_TRUE(qvtest::showshandin(s, 8, rowy(9)));
}

// A text is walked byte by byte: control codes show their label, their
// operands ovals, and the row is cut once 18 columns are filled.
TEST_F(TableTexts, TextOnOneRowCutAfter18Columns) {
    TextTable texts = qvtest::tabletexts(speechtexts);
    std::string longtext;
    for (int i = 0; i < 24; ++i) longtext += char(0x80 + i);
    texts[0x10] = longtext + '\0';
    texts[0x11] = std::string("\x81\x12\x05\x06\x82\x00", 6);
    int current = 0x10;
    EXPECT_EQ(run("key Esc\n", texts, speechtexts, 0, current), 1);
    // The static picture stays on the canvas: its text tiles come from the glyph cache.
    const int canvas = g.canvasgrid, cache = g.glyphcachegrid;
    const platform::GridData s = *platform::gridData(canvas);
    auto tileat = [&](int tile, int x, int y) {
        return qvtest::sameblock(canvas, x, y, cache, 8 * (tile % 16), 8 * (tile / 16));
    };
    // Row 0: the 18 first characters as their tiles, the rest cut.
    for (int col = 0; col < 18; ++col) EXPECT_TRUE(tileat(0x80 + col, 120 + 8 * col, rowy(0))) << col;
    EXPECT_TRUE(plain(s, 120 + 8 * 18, rowy(0), 8, colour(gameshade(0))));
    // Row 1: a character, the code 12 with its two operands, a character, the end code.
    EXPECT_TRUE(tileat(0x81, 120, rowy(1)));
    EXPECT_TRUE(qvtest::showsglyph(s, 0x80 + 0x12, 128, rowy(1), g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.ovalglyph, 136, rowy(1), g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.ovalglyph, 144, rowy(1), g.fieldtextcolour));
    EXPECT_TRUE(tileat(0x82, 152, rowy(1)));
    EXPECT_TRUE(qvtest::showsglyph(s, 0x80, 160, rowy(1), g.fieldtextcolour));
    EXPECT_TRUE(plain(s, 168, rowy(1), 96, colour(gameshade(0))));
    EXPECT_TRUE(showstext(s, "  25", 72, rowy(0), g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "   6", 72, rowy(1), g.paneltextcolour));
}

// The rows draw speech texts as speech and menu and fight texts as menu
// text: a heart code shows the checker in speech, its tile elsewhere.
TEST_F(TableTexts, RowsDrawnAsTheirKind) {
    struct Case {
        const char* what;
        int kind;
        bool checker;
    };
    const Case cases[] = {
        {"speech", speechtexts, true},
        {"fight texts without descriptions", fighttexts, false},
    };
    const int heart = 0x41;
    for (const Case& c : cases) {
        g.ftextdescs = 0;
        TextTable texts = qvtest::tabletexts(c.kind);
        const int first = textkeys(c.kind).first;
        texts[size_t(first)] = std::string("\x41\x81\x00", 3);
        int current = first;
        EXPECT_EQ(run("key Esc\n", texts, c.kind, 0, current), 1) << c.what;
        const int canvas = g.canvasgrid;
        const platform::GridData s = *platform::gridData(canvas);
        if (c.checker) {
            EXPECT_TRUE(qvtest::showsglyph(s, g.checkerglyph, 120, rowy(0), g.fieldtextcolour)) << c.what;
        } else {
            EXPECT_TRUE(qvtest::sameblock(canvas, 120, rowy(0), g.glyphcachegrid, 8 * ((heart + 0x30) % 16),
                                          8 * ((heart + 0x30) / 16)))
                << c.what;
        }
        EXPECT_TRUE(qvtest::sameblock(canvas, 128, rowy(0), g.glyphcachegrid, 8 * (0x81 % 16), 8 * (0x81 / 16)))
            << c.what;
    }
}

// The moves in select mode over the built-in speech range 0x10..0x10E: each
// case opens at an id, runs its input and ends with Z (the id under the
// hand, or the row clicked) or leaves with 1.
TEST_F(TableTexts, MovesInSelectMode) {
    struct Case {
        const char* what;
        int current;
        const char* input;
        int result, chosen;
        const char* firstid;   // row 0 at the shot before the last key
    };
    const Case cases[] = {
        {"Down stops scrolling with 0x104 on top", 0x10, "key Down 300\nSHOT\nkey Z\n", 0, 0x10E, "104"},
        {"Up on row 0 at first does nothing", 0x10, "key Up 3\nSHOT\nkey Z\n", 0, 0x10, "010"},
        {"Up on row 0 scrolls by one", 0x20, "key Up\nSHOT\nkey Z\n", 0, 0x1F, "01F"},
        {"Down scrolls by one at row 10, the hand stays", 0x20, "key Down 11\nSHOT\nkey Z\n", 0, 0x2B, "021"},
        {"the scroll-down bar", 0x10, "click 30 250\nSHOT\nkey Z\n", 0, 0x11, "011"},
        {"the scroll-up bar at first does nothing", 0x10, "click 30 60\nSHOT\nkey Z\n", 0, 0x10, "010"},
        {"the scroll-up bar", 0x23, "click 55 56\nSHOT\nkey Z\n", 0, 0x22, "01F"},
        {"a click on a row chooses it, not the hand's", 0x23, "SHOT\nclick 16 68\n", 0, 0x20, "020"},
        {"a click on the last row", 0x23, "SHOT\nclick 55 243\n", 0, 0x2A, "020"},
        {"a click on the text area does nothing", 0x23, "click 150 100\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"Jump to an id", 0x23, "key J\ntype 57\nkey Enter\nSHOT\nkey Z\n", 0, 0x57, "050"},
        {"Jump by Tab to the last id", 0x23, "key Tab\ntype 10E\nkey Enter\nSHOT\nkey Z\n", 0, 0x10E, "108"},
        {"Jump by its button", 0x23, "click 192 32\ntype 10\nkey Enter\nSHOT\nkey Z\n", 0, 0x10, "010"},
        {"Jump past last changes nothing", 0x23, "key J\ntype 10F\nkey Enter\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"Jump below first changes nothing", 0x23, "key J\ntype F\nkey Enter\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"Jump cancelled changes nothing", 0x23, "key J\ntype 57\nkey Esc\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"Enter does nothing", 0x23, "key Enter\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"where edit mode's Cancel is, nothing", 0x23, "click 104 32\nSHOT\nkey Z\n", 0, 0x23, "020"},
        {"the Cancel button", 0x23, "SHOT\nclick 95 47\n", 1, 0x23, "020"},
        {"Esc", 0x23, "key Down\nSHOT\nkey Esc\n", 1, 0x23, "020"},
        {"closing the window", 0x23, "key Down\nSHOT\nclose\n", 1, 0x23, "020"},
    };
    for (const Case& c : cases) {
        TextTable texts = qvtest::tabletexts(speechtexts);
        int current = c.current;
        EXPECT_EQ(run(c.input, texts, speechtexts, 0, current), c.result) << c.what;
        EXPECT_EQ(current, c.chosen) << c.what;
        EXPECT_TRUE(showstext(shot(), c.firstid, 24, rowy(0), g.listtextcolour)) << c.what;
    }
}

// Select mode shows no figures and one left button; edit mode both, with
// the used total against the space.
TEST_F(TableTexts, ButtonsAndHelpByMode) {
    const int b = g.buttontextcolour, h = g.helplinetextcolour;
    {
        TextTable texts = qvtest::tabletexts(speechtexts);
        int current = 0;
        run("SHOT\nkey Esc\n", texts, speechtexts, 0, current);
        platform::GridData s = shot();
        EXPECT_TRUE(showstext(s, "  Cancel  ", 16, 36, b));
        EXPECT_TRUE(showstext(s, "   Jump   ", 192, 36, b));
        EXPECT_TRUE(plain(s, 104, 36, 80, colour(g.panelcolour)));
        EXPECT_TRUE(plain(s, 16, 16, 200, colour(g.panelcolour)));
        EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, h));
        EXPECT_TRUE(showstext(s, " esc:cancel  X:preview  tab:jump", 0, 280, h));
        // Scrolled to first: no up bar; more below: the down bar.
        EXPECT_EQ(s.at(20, 58), colour(g.panelcolour));
        EXPECT_TRUE(qvtest::showsglyph(s, g.downglyph, 32, 248, g.scrollarrowcolour));
    }
    {
        TextTable texts = qvtest::tabletexts(menutexts);
        int current = 0;
        run("SHOT\nkey Esc\n", texts, menutexts, 1, current);
        platform::GridData s = shot();
        EXPECT_TRUE(showstext(s, "   Save   ", 16, 36, b));
        EXPECT_TRUE(showstext(s, "  Cancel  ", 104, 36, b));
        EXPECT_TRUE(showstext(s, "   Jump   ", 192, 36, b));
        EXPECT_TRUE(showstext(s, "used:", 16, 16, g.paneltextcolour));
        EXPECT_TRUE(showstext(s, std::to_string(qvtest::tabletotal(menutexts)), 80, 16, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showsglyph(s, 0x2F, 104, 16, g.paneltextcolour));
        EXPECT_TRUE(showstext(s, " 1152", 112, 16, g.paneltextcolour));
        EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, h));
        EXPECT_TRUE(showstext(s, " enter:save  esc:cancel  X:preview", 0, 280, h));
    }
}

// Save against the designated space: a total equal to it saves, one byte
// more shows in the warning colour and is refused.
TEST_F(TableTexts, SaveAgainstTheSpace) {
    const int total = int(qvtest::tabletotal(menutexts));
    struct Case {
        const char* what;
        int space;
        const char* input;
        int result;
        bool refused;
    };
    const Case cases[] = {
        {"a total equal to the space", total, "SHOT\nkey Enter\n", 0, false},
        {"by the Save button", total, "SHOT\nclick 95 47\n", 0, false},
        {"one byte over", total - 1, "key Enter\nSHOT\nkey Enter\nkey Esc\n", 1, true},
        {"one byte over, by the button", total - 1, "click 16 32\nSHOT\nkey Enter\nclick 104 32\n", 1, true},
    };
    for (const Case& c : cases) {
        g.mtextend = g.mtextstart + c.space - 1;
        TextTable texts = qvtest::tabletexts(menutexts);
        const TextTable before = texts;
        int current = 5;
        EXPECT_EQ(run(c.input, texts, menutexts, 1, current), c.result) << c.what;
        EXPECT_EQ(current, 5) << c.what;
        EXPECT_EQ(texts, before) << c.what;
        platform::GridData s = shot();
        EXPECT_EQ(showsdialog(s, "  Designated  ", "space exceeded", 88, 88), c.refused) << c.what;
        const int figure = c.space < total ? g.warningcolour : g.paneltextcolour;
        EXPECT_TRUE(showstext(s, "  " + std::to_string(total), 64, 16, figure)) << c.what;
    }
}

// Z hands the single-text editor a copy of the text with its length, the
// used total and the space; only an accepted edit makes Cancel ask.
TEST_F(TableTexts, EditsAndCancel) {
    const int total = int(qvtest::tabletotal(fighttexts));
    struct Case {
        const char* what;
        const char* input;
        bool asked;
    };
    const Case cases[] = {
        {"Esc at once", "SHOT\nkey Esc\n", false},
        {"after a preview only", "key X\nSHOT\nkey Esc\nkey Esc\n", false},
        {"after a cancelled edit", "key Z\nSHOT\nkey Esc\nkey Esc\n", false},
        {"after an accepted edit: No stays, Yes leaves", "key Z\nkey Enter\nkey Esc\nSHOT\nkey Right\nkey Z\nkey Esc\nkey Z\n",
         true},
        {"after an accepted edit, the Cancel button: Yes", "key Z\nkey Enter\nclick 183 47\nSHOT\nkey Enter\n", true},
        {"after an accepted edit, closing the window asks nothing", "key Z\nkey Enter\nSHOT\nclose\n", false},
    };
    for (const Case& c : cases) {
        TextTable texts = qvtest::tabletexts(fighttexts);
        const TextTable before = texts;
        int current = 0x23;
        EXPECT_EQ(run(c.input, texts, fighttexts, 1, current), 1) << c.what;
        EXPECT_EQ(texts, before) << c.what;
        EXPECT_EQ(current, 0x23) << c.what;
        platform::GridData s = shot();
        EXPECT_EQ(showsdialog(s, "Abandon edits ", "  to texts?   ", 92, 92), c.asked) << c.what;
    }
    // What the single-text editor and the preview were handed.
    TextTable texts = qvtest::tabletexts(fighttexts);
    int current = 0x23;
    run("key Z\nSHOT\nkey Esc\nkey Esc\n", texts, fighttexts, 1, current);
    platform::GridData s = shot();
    const std::string length = rightjustified(int(texts[0x23].size()), 4);
    EXPECT_TRUE(showstext(s, "id: 023", 144, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, length, 104, 88, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "  " + std::to_string(total), 168, 88, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "/  864", 208, 88, g.paneltextcolour));
    run("key X\nSHOT\nkey Esc\nkey Esc\n", texts, fighttexts, 1, current);
    EXPECT_TRUE(showstext(shot(), " arrows:scroll  esc:exit  LMB:select", 0, 272, g.helplinetextcolour));
    // A click on a row opens that row's text, not the one under the hand.
    run("click 30 84\nSHOT\nkey Esc\nkey Esc\n", texts, fighttexts, 1, current);
    EXPECT_TRUE(showstext(shot(), "id: 021", 144, 56, g.paneltextcolour));
}

// An edit accepted in the single-text editor replaces that text alone, and
// the total shows it at once; Enter then saves the table.
TEST_F(TableTexts, AnAcceptedEditReplacesItsText) {
    g.typenames = 1;
    g.keytable['H'] = 0x87;
    g.keytable['i'] = 0xA2;
    TextTable texts = qvtest::tabletexts(menutexts);
    TextTable want = texts;
    want[0x0D] = std::string("\x87\xA2", 2) + want[0x0D];
    int current = 0x0D;
    // Z opens the text, Z its typing editor (the hand starts on Typing),
    // Esc leaves it and Enter keeps the text.
    EXPECT_EQ(run("key Z\nkey Z\ntype Hi\nkey Esc\nkey Enter\nSHOT\nkey Enter\n", texts, menutexts, 1, current), 0);
    EXPECT_EQ(texts, want);
    EXPECT_EQ(current, 0x0D);
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "  " + std::to_string(qvtest::tabletotal(menutexts) + 2), 64, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, rightjustified(int(want[0x0D].size()), 4), 72, rowy(5), g.paneltextcolour));
}

// A table shorter than the kind's last id: the console line, and the list
// ends with the array.
TEST_F(TableTexts, IncompleteTable) {
    struct Case {
        size_t size;
        const char* line;
        int current;
        const char* input;
        int result, chosen;
    };
    const Case cases[] = {
        {0x20, "warning: tabletexts called with incomplete table; maxtext ubound 0x10E0x1F", 0x1C,
         "key Down 3\nkey Z\n", 0, 0x1F},
        {0x20, "warning: tabletexts called with incomplete table; maxtext ubound 0x10E0x1F", 0x1C,
         "key Down 20\nkey Z\nclick 30 250\nkey Esc\n", 1, 0x1C},
        {0x20, "warning: tabletexts called with incomplete table; maxtext ubound 0x10E0x1F", 0x25,
         "key Esc\n", 1, 0x25},
        {0, "warning: tabletexts called with incomplete table; maxtext ubound 0x10E-0x1", 0x10,
         "key Z\nkey X\nkey Esc\n", 1, 0x10},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        TextTable texts = qvtest::tabletexts(speechtexts);
        texts.resize(c.size);
        int current = c.current;
        EXPECT_EQ(run(c.input, texts, speechtexts, 0, current), c.result) << c.line;
        EXPECT_EQ(current, c.chosen) << c.line;
        EXPECT_EQ(countconsole(c.line), 1) << c.line;
        EXPECT_EQ(texts.size(), c.size);
    }
}

}  // namespace
