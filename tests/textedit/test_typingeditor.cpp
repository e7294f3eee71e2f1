// The typing editor as a screen: its commands, the way out with the
// dual-tile question, scrolling one display line at a time, and the
// configuration screen's effect on the view and the cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/config.h"
#include "frame/values.h"
#include "text/catalogue.h"
#include "textedit/typingconfig.h"
#include "textedit/typingeditor.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/harness.h"

using namespace qv;

namespace {

using qvtest::bytes;
using qvtest::hexof;

std::string times(const std::string& line, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

// Lines of two glyphs each ended by 0x0D, then the closing byte: one display
// line a line of text, and the closing byte alone on the last line.
std::string lines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += bytes({0x80 + i % 0x70, 0x81, 0x0D});
    return s + std::string(1, '\0');
}

class TypingEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadimage(img);
        g.typenames = 1;
        g.keytable[size_t('a')] = 0x8A;
        g.keytable[size_t('b')] = 0x8B;
        g.keytable[size_t(' ')] = 0xFF;
        texts.assign(0x10, std::string());
    }

    // The text as the editor hands it back after the input. frame keeps what
    // the screen showed at its last wait (leaving shows the "Working" notice
    // of the compression); pass, when given, runs at every wait.
    std::string edit(std::string text, const std::string& input, int kind = 0, int id = 1,
                     const std::function<void()>& pass = nullptr) {
        bool last = false;
        qvtest::WaitHook hook([&](size_t pending) {
            live = platform::gridData(g.displaygrid);
            if (pass) pass();
            // The wait that takes the last input shows the screen as the input left it.
            if (pending == 0 && !last) frame = *live;
            last = last || pending == 0;
        });
        EXPECT_EQ(runscreen(input, [&] { return edittexttype(text, id, kind, texts); }), 0) << input;
        return text;
    }

    // The text cursors shown on the field's nine rows (8 pixels in the
    // entry cursor colour one pixel below a cell).
    int cursors(int& col, int& row) const { return cursors(frame, col, row); }
    int cursors(const platform::GridData& s, int& col, int& row) const {
        const platform::Colour c = qv::palettecolour(g.entrycursorcolour);
        int n = 0;
        for (int r = 0; r <= 8; ++r)
            for (int k = 0; k <= 26; ++k) {
                const int x = 36 + 8 * k, y = 80 + 16 * r + 9;
                bool all = true;
                for (int d = 0; d < 8 && all; ++d) all = s.at(x + d, y) == c;
                if (all) {
                    ++n;
                    col = k;
                    row = r;
                }
            }
        return n;
    }
    bool scrollupbar() const { return frame.at(33, 65) == colour(g.scrollcolour); }
    bool scrolldownbar() const { return frame.at(33, 219) == colour(g.scrollcolour); }

    qvtest::TestImage img;
    TextTable texts;
    platform::GridData frame;
    const platform::GridData* live = nullptr;   // the display grid, inside a pass check
};

TEST_F(TypingEditor, Commands) {
    const std::string ab = bytes({0x80, 0x81, 0x00});
    const std::string twolines = bytes({0x80, 0x0D, 0x81, 0x82, 0x00});
    struct Case {
        const char* what;
        std::string text, input, want;
    };
    const Case cases[] = {
        {"Esc hands the text back", ab, "key Esc\n", ab},
        {"the Back button too", ab, "click 40 40\n", ab},
        {"and a closed window", ab, "type a\nclose\n", bytes({0x8A, 0x80, 0x81, 0x00})},
        {"Enter inserts 0x0D", ab, "key Right\nkey Enter\nkey Esc\n", bytes({0x80, 0x0D, 0x81, 0x00})},
        {"Backspace at byte 0 changes nothing", ab, "key Backspace\nkey Esc\n", ab},
        {"Backspace removes the byte before the cursor", ab, "key Right 2\nkey Backspace\ntype b\nkey Esc\n",
         bytes({0x80, 0x8B, 0x00})},
        {"Delete on the closing byte changes nothing", ab, "key Right 2\nkey Delete\nkey Esc\n", ab},
        {"Delete removes the byte under the cursor", ab, "key Delete\nkey Esc\n", bytes({0x81, 0x00})},
        {"Right stops on the closing byte, typing goes before it", ab, "key Right 6\ntype a\nkey Esc\n",
         bytes({0x80, 0x81, 0x8A, 0x00})},
        {"Left stops on byte 0", ab, "key Right\nkey Left 3\ntype a\nkey Esc\n", bytes({0x8A, 0x80, 0x81, 0x00})},
        {"typed keys go through the key table", ab, "type ab a\nkey Esc\n",
         bytes({0x8A, 0x8B, 0xFF, 0x8A, 0x80, 0x81, 0x00})},
        {"a key the table does not map inserts nothing", ab, "type q\ntype a\nkey Esc\n",
         bytes({0x8A, 0x80, 0x81, 0x00})},
        {"a key without a character inserts nothing", ab, "key F5\nkey Esc\n", ab},
        {"End goes to the row's last byte", twolines, "key End\ntype a\nkey Esc\n",
         bytes({0x80, 0x8A, 0x0D, 0x81, 0x82, 0x00})},
        {"Home to the row's first byte", twolines, "key Down\nkey Right\nkey Home\ntype a\nkey Esc\n",
         bytes({0x80, 0x0D, 0x8A, 0x81, 0x82, 0x00})},
        {"Down keeps the column", twolines, "key Right\nkey Down\ntype a\nkey Esc\n",
         bytes({0x80, 0x0D, 0x81, 0x8A, 0x82, 0x00})},
        {"Up takes the last byte starting at or left of the column", twolines,
         "key Right 4\nkey Up\ntype a\nkey Esc\n", bytes({0x80, 0x8A, 0x0D, 0x81, 0x82, 0x00})},
        {"a click on a cell moves the cursor there", twolines, "click 45 100\ntype a\nkey Esc\n",
         bytes({0x80, 0x0D, 0x81, 0x8A, 0x82, 0x00})},
        {"a click left of the first column takes column 0", twolines, "click 33 100\ntype a\nkey Esc\n",
         bytes({0x80, 0x0D, 0x8A, 0x81, 0x82, 0x00})},
        {"a text with no bytes opens as its closing byte", "", "key Esc\n", bytes({0x00})},
        {"and takes typing before it", "", "type a\nkey Esc\n", bytes({0x8A, 0x00})},
        {"a cancelled control catalogue inserts nothing", ab, "key Ctrl\nkey Esc\nkey Esc\n", ab},
        {"Config and straight back changes nothing", ab, "key Right\nclick 140 40\nkey Esc\ntype a\nkey Esc\n",
         bytes({0x80, 0x8A, 0x81, 0x00})},
    };
    for (const Case& c : cases) EXPECT_EQ(hexof(edit(c.text, c.input)), hexof(c.want)) << c.what;
    EXPECT_FALSE(consolehas("typenames is off"));
}

// The screen around the field: its two buttons and four help lines.
TEST_F(TypingEditor, ShowsButtonsAndHelpLines) {
    edit(bytes({0x80, 0x00}), "key Esc\n");
    EXPECT_TRUE(qvtest::showstext(frame, "   Back   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(frame, "  Config  ", 128, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(frame, " type text with keyboard", 0, 256, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(frame, " arrows:move  LMB:select  tab:config", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(frame, " esc:back  enter:newline  backspace", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(frame, " insert:add byte  ctrl:add control", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(frame.at(20, 20), colour(g.panelcolour));
    EXPECT_EQ(frame.at(5, 5), colour(g.backgroundcolour));
}

// Ctrl inserts the chosen type's new bytes at the cursor and moves past them.
TEST_F(TypingEditor, CtrlInsertsTheDefaultOfTheChosenType) {
    const std::string text = bytes({0x80, 0x81, 0x00});
    // In the speech group the second row opens the forms of 0x01; its first row is type 4.
    const std::string got = edit(text, "key Right\nkey Ctrl\nkey Down\nkey Z\nkey Z\ntype a\nkey Esc\n", 1);
    const std::string code = controldefault(4);
    ASSERT_EQ(code.size(), 3u);
    EXPECT_EQ(hexof(got), hexof(bytes({0x80}) + code + bytes({0x8A, 0x81, 0x00})));
    // With Edit new controls on, the event editor then opens on the whole
    // text, the new control under its hand; the cursor stays where it was
    // and comes back inside a text that became shorter.
    const std::string editnew = "key Tab\nkey Down 6\nkey Z\nkey Esc\nkey Ctrl\nkey Down\nkey Z\nkey Z\n";
    EXPECT_EQ(hexof(edit(text, editnew + "key Esc\ntype a\nkey Esc\n", 1)), hexof(code + bytes({0x8A, 0x80, 0x81, 0x00})));
    EXPECT_EQ(hexof(edit(text, editnew + "key Delete\nkey Esc\ntype a\nkey Esc\n", 1)),
              hexof(bytes({0x80, 0x81, 0x8A, 0x00})));
    // A text with no closing END loses every byte in the event editor: it
    // comes back as the bare closing byte, and typing goes on before it.
    EXPECT_EQ(hexof(edit(bytes({0x01, 0x0F, 0x02}), editnew + "key Delete 2\nkey Esc\ntype a\nkey Esc\n", 1)),
              hexof(bytes({0x8A, 0x00})));
}

// A click on the field takes the row under it; the field's last two pixel
// rows, under row 8's cells, take row 8, never the hidden row below it.
TEST_F(TypingEditor, ClicksStayOnVisibleRows) {
    const std::string text = lines(12);
    struct Case {
        int x, y, col, row, at;
    };
    const Case cases[] = {
        {45, 72, 1, 0, 1}, {45, 87, 1, 0, 1}, {45, 88, 1, 1, 4}, {53, 215, 2, 8, 26}, {45, 216, 1, 8, 25},
        {45, 217, 1, 8, 25}, {255, 217, 2, 8, 26},
    };
    for (const Case& c : cases) {
        const std::string click = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        edit(text, click + "key Esc\n", 1);
        int col = -1, row = -1;
        EXPECT_EQ(cursors(col, row), 1) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        const std::string want = text.substr(0, size_t(c.at)) + bytes({0x8A}) + text.substr(size_t(c.at));
        EXPECT_EQ(hexof(edit(text, click + "type a\nkey Esc\n", 1)), hexof(want)) << c.x << "," << c.y;
    }
}

// Insert opens the character picker on the byte last typed or picked (0 at
// first, so the picker can still insert the closing byte on purpose).
TEST_F(TypingEditor, InsertPicksFromTheLastCode) {
    const std::string ab = bytes({0x80, 0x81, 0x00});
    struct Case {
        const char* what;
        std::string input, want;
    };
    const Case cases[] = {
        {"after a typed key", "type a\nkey Insert\nkey Right\nkey Z\nkey Esc\n", bytes({0x8A, 0x8B, 0x80, 0x81, 0x00})},
        {"after a picked byte", "key Insert\nkey Down\nkey Z\nkey Insert\nkey Down\nkey Enter\nkey Esc\n",
         bytes({0x10, 0x20, 0x80, 0x81, 0x00})},
        {"at entry on 0x00", "key Right\nkey Insert\nkey Z\nkey Esc\n", bytes({0x80, 0x00, 0x81, 0x00})},
        {"a cancelled picker inserts nothing", "type b\nkey Insert\nkey Esc\nkey Esc\n", bytes({0x8B, 0x80, 0x81, 0x00})},
    };
    for (const Case& c : cases) EXPECT_EQ(hexof(edit(ab, c.input)), hexof(c.want)) << c.what;
}

// " Leading text " sets the inset to the column at which the chosen text
// hands over to the edited one; the cursor then starts there.
TEST_F(TypingEditor, LeadingTextSetsTheInset) {
    texts = TextTable(size_t(g.stextlast) + 1);
    for (int id = g.stextfirst; id <= g.stextlast; ++id) texts[size_t(id)] = bytes({0x80, 0x00});
    const std::string glyphs5(5, char(0x82)), glyphs20(20, char(0x82));
    struct Case {
        const char* what;
        std::string leading, config;
        int inset;
    };
    const Case cases[] = {
        {"a speech response to the text", glyphs5 + bytes({0x01, 0x00, 0x21, 0x00}), "", 5},
        {"a citation of the text", glyphs5 + bytes({0x82, 0x02, 0x09, 0x21, 0x00}), "", 6},
        {"past the width with wrap on", glyphs20 + bytes({0x01, 0x00, 0x21, 0x00}), "", 2},
        {"with wrap off", glyphs20 + bytes({0x01, 0x00, 0x21, 0x00}), "key Z\n", 20},
        {"a text that does not name it: its end", glyphs5 + bytes({0x82, 0x82, 0x00}), "", 7},
    };
    for (const Case& c : cases) {
        texts[0x20] = c.leading;
        // The chooser opens on the edited text 0x21; Up takes 0x20.
        edit(bytes({0x80, 0x00}), "key Tab\n" + c.config + "key Down 3\nkey Z\nkey Up\nkey Z\nkey Esc\nkey Esc\n", 1, 0x21);
        int col = -1, row = -1;
        EXPECT_EQ(cursors(col, row), 1) << c.what;
        EXPECT_EQ(col, c.inset) << c.what;
        EXPECT_EQ(row, 0) << c.what;
    }
    // A cancelled chooser keeps the inset.
    edit(bytes({0x80, 0x00}), "key Tab\nkey Down 3\nkey Z\nkey Esc\nkey Esc\nkey Esc\n", 1, 0x21);
    int col = -1, row = -1;
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(col, 0);
}

// Without typenames a typed key still inserts its byte, with a warning.
TEST_F(TypingEditor, TypingWithTypenamesOffWarns) {
    g.typenames = 0;
    EXPECT_EQ(hexof(edit(bytes({0x00}), "type a\nkey Esc\n")), hexof(bytes({0x8A, 0x00})));
    EXPECT_TRUE(console("warning: enacting type cmd but #typenames is off"));
}

// A speech text of 31 display lines is walked to its end and back, by keys
// and by the scroll bars; at every pass one cursor shows on a visible row.
TEST_F(TypingEditor, ScrollingKeepsTheCursorVisible) {
    // 30 lines ended by 0x0D, and 30 lines that wrap at the speech width of 18.
    const std::string broken = lines(30);
    const std::string wrapped = std::string(18 * 30, char(0x82)) + bytes({0x00});
    struct Case {
        const char* what;
        const std::string& text;
        std::string input;
        bool end, up, down;   // the cursor ends on the closing byte (else on byte 0), the bars shown
    };
    const std::string downbar = times("click 140 220\n", 30), upbar = times("click 140 66\n", 30);
    const Case cases[] = {
        {"Down to the end", broken, "key Down 40\n", true, true, false},
        {"Down to the end and Up back", broken, "key Down 40\nkey Up 40\n", false, false, true},
        {"Right to the end and Left back", broken, "key Right 100\nkey Left 100\n", false, false, true},
        // The bar moves the cursor only when its row would leave the field.
        {"the scroll-down bar to the end", broken, downbar + "key Down 10\n", true, true, false},
        {"down by the bar and back up by it", broken, downbar + upbar + "key Up 10\n", false, false, true},
        {"wrapped lines: Down to the end", wrapped, "key Down 40\nkey End\n", true, true, false},
        {"wrapped lines: Down and Up back", wrapped, "key Down 40\nkey Up 40\n", false, false, true},
        {"wrapped lines: Right to the end", wrapped, "key Right 600\n", true, true, false},
        {"wrapped lines: by the bars", wrapped, downbar + upbar + "key Up 10\n", false, false, true},
    };
    for (const Case& c : cases) {
        const std::string& text = c.text;
        const std::string input = c.input + "type a\nkey Esc\n";
        const std::string want =
            c.end ? text.substr(0, text.size() - 1) + bytes({0x8A, 0x00}) : bytes({0x8A}) + text;
        int passes = 0, bad = 0;
        EXPECT_EQ(hexof(edit(text, input, 1, 1,
                             [&] {
                                 int col = -1, row = -1;
                                 ++passes;
                                 if (cursors(*live, col, row) != 1) ++bad;
                                 if (qvtest::showstext(*live, "  Pagination  ", 88, 124, g.dialogtextcolour)) ++bad;
                             })),
                  hexof(want))
            << c.what;
        EXPECT_GT(passes, 40) << c.what;
        EXPECT_EQ(bad, 0) << c.what;
        EXPECT_EQ(scrollupbar(), c.up) << c.what;
        EXPECT_EQ(scrolldownbar(), c.down) << c.what;
    }
    EXPECT_FALSE(consolehas("linebyte not prepared"));
    EXPECT_FALSE(consolehas("stringplace exceeds"));
}

// Typing, Enter and Backspace can move the cursor off the field: below the
// last row (or past the rows laid out) or onto the line above the first. The
// view follows it one line at a time, so at every pass one cursor shows and
// the next key acts where the cursor is.
TEST_F(TypingEditor, TheViewFollowsTheCursorWhileTyping) {
    const std::string full = lines(8);   // the closing byte alone on row 8
    const std::string body = full.substr(0, full.size() - 1);
    const std::string twelve = lines(12);
    const std::string a18(18, char(0x8A)), a20(20, char(0x8A));
    struct Case {
        const char* what;
        std::string text, input, want;
        int row;   // the cursor's row at the end
        bool up;   // the scroll-up bar shows at the end
    };
    const Case cases[] = {
        {"Enter on the last row", full, "key Down 8\nkey Enter\n", body + bytes({0x0D, 0x00}), 8, true},
        {"Enter twice, then Down and typing at the end", full, "key Down 8\nkey Enter 2\nkey Down\ntype a\n",
         body + bytes({0x0D, 0x0D, 0x8A, 0x00}), 8, true},
        {"typing past the speech width on the last row", full, "key Down 8\ntype " + std::string(20, 'a') + "\n",
         body + a20 + bytes({0x00}), 8, true},
        {"typing a full line and one more, then Left", full,
         "key Down 8\ntype " + std::string(19, 'a') + "\nkey Left\ntype b\n",
         body + a18 + bytes({0x8B, 0x8A, 0x00}), 8, true},
        {"Backspace on row 0 joins the line above", twelve, "key Down 12\nkey Up 8\nkey Backspace\ntype a\n",
         twelve.substr(0, 11) + bytes({0x8A}) + twelve.substr(12), 0, true},
        {"nothing moves the view while the cursor shows", twelve, "key Down 3\nkey Enter\ntype a\n",
         twelve.substr(0, 9) + bytes({0x0D, 0x8A}) + twelve.substr(9), 4, false},
    };
    for (const Case& c : cases) {
        int bad = 0;
        const std::string got = edit(c.text, c.input + "key Esc\n", 1, 1, [&] {
            int col = -1, row = -1;
            if (cursors(*live, col, row) != 1) ++bad;
        });
        EXPECT_EQ(hexof(got), hexof(c.want)) << c.what;
        EXPECT_EQ(bad, 0) << c.what;
        int col = -1, row = -1;
        EXPECT_EQ(cursors(col, row), 1) << c.what;
        EXPECT_EQ(row, c.row) << c.what;
        EXPECT_EQ(scrollupbar(), c.up) << c.what;
    }
    EXPECT_FALSE(consolehas("linebyte not prepared"));
}

// Down on the last visible row scrolls only while more text follows; Up on
// row 0 scrolls back and brings the line above into view.
TEST_F(TypingEditor, DownScrollsOnlyWhileMoreFollows) {
    const std::string text = lines(12);
    int col = -1, row = -1;
    edit(text, "key Down 8\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 8);
    EXPECT_FALSE(scrollupbar());
    edit(text, "key Down 9\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 8);
    EXPECT_TRUE(scrollupbar());
    edit(text, "key Down 9\nkey Up 8\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(scrollupbar());
    edit(text, "key Down 9\nkey Up 9\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(scrollupbar());
    // 13 display lines: four lines below the field scroll, no more.
    edit(text, "key Down 30\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 8);
    EXPECT_FALSE(scrolldownbar());
    edit(text, "key Down 30\nkey Up 8\nkey Esc\n", 1);
    EXPECT_EQ(cursors(col, row), 1);
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(scrollupbar());
}

// Any change on the configuration screen puts the view on the first line
// and the cursor on byte 0; a refused or cancelled entry does not.
TEST_F(TypingEditor, ConfigurationChangesRestartTheView) {
    const std::string text = lines(30);
    const std::string atstart = bytes({0x8A}) + text;
    // Twelve lines down: the cursor on line 12's first byte, four lines scrolled.
    const std::string atline12 = text.substr(0, 36) + bytes({0x8A}) + text.substr(36);
    struct Case {
        const char* what;
        std::string config;
        bool changed;
    };
    const Case cases[] = {
        {"Wrap switched twice", "key Z\nkey Z\nkey Esc\n", true},
        {"Wrap by a click", "click 175 103\nkey Esc\n", true},
        {"Width entered, the same as before", "key Down\nkey Z\ntype 18\nkey Enter\nkey Esc\n", true},
        {"Width 25 refused", "key Down\nkey Z\ntype 25\nkey Enter\nkey Esc\n", false},
        {"Width 0 refused", "key Down\nkey Z\ntype 0\nkey Enter\nkey Esc\n", false},
        {"Width entry cancelled", "key Down\nkey Z\nkey Esc\nkey Esc\n", false},
        {"Inset 3", "key Down 2\nkey Enter\ntype 3\nkey Enter\nkey Esc\n", true},
        {"Inset 20 refused", "key Down 2\nkey Z\ntype 20\nkey Enter\nkey Esc\n", false},
        {"DTE frames", "key Down 4\nkey Z\nkey Esc\n", true},
        {"Control frames", "key Down 5\nkey Z\nkey Esc\n", true},
        {"Edit new controls", "key Down 6\nkey Z\nkey Esc\n", true},
        {"Edit new controls by a click", "click 170 200\nclick 110 75\n", true},
        {"the hand stops at the last row", "key Down 9\nkey Up\nkey Z\nkey Esc\n", true},
        {"nothing but moves", "key Down 3\nkey Up 5\nkey Esc\n", false},
        {"a click beside the rows", "click 150 103\nkey Esc\n", false},
        {"closing the window", "key Z\nclose\n", true},
    };
    for (const Case& c : cases) {
        const bool closes = c.config.find("close") != std::string::npos;
        const std::string input = "key Down 12\nkey Tab\n" + c.config + (closes ? "" : "type a\nkey Esc\n");
        const std::string got = edit(text, input, 1);
        if (closes) {
            EXPECT_EQ(hexof(got), hexof(text)) << c.what;
            continue;
        }
        EXPECT_EQ(hexof(got), hexof(c.changed ? atstart : atline12)) << c.what;
        EXPECT_EQ(scrollupbar(), !c.changed) << c.what;
    }
    // With usesdte off the DTE frames row cannot be switched.
    g.usesdte = 0;
    EXPECT_EQ(hexof(edit(text, "key Down 12\nkey Tab\nkey Down 4\nkey Z\nkey Esc\ntype a\nkey Esc\n", 1)),
              hexof(atline12));
}

// The configuration screen shows the settings it was handed and gives back
// what was changed.
TEST_F(TypingEditor, ConfigurationScreenShowsAndSetsItsRows) {
    TypingSettings s;
    s.width = 18;
    s.wrap = 1;
    s.inset = 7;
    g.usesdte = 0;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return typingconfig(s, 1, 1, texts); }), 0);
    platform::GridData shot = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(shot, "   Exit   ", 104, 72, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(shot, "18", 172, 116, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(shot, " 7", 172, 132, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(shot, " Leading text ", 92, 148, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showsbox(shot, g.onglyph, 172, 100, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(shot, g.offglyph, 172, 164, g.toggleunknowncolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(shot, g.offglyph, 172, 180, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showstext(shot, " esc:exit", 0, 280, g.helplinetextcolour));

    g.usesdte = 1;
    EXPECT_EQ(runscreen("key Z\nkey Down\nkey Z\ntype 9\nkey Enter\nkey Down\nkey Z\ntype 19\nkey Enter\n"
                        "key Down 2\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Esc\n",
                        [&] { return typingconfig(s, 1, 1, texts); }),
              1);
    EXPECT_EQ(s.wrap, 0);
    EXPECT_EQ(s.width, 9);
    EXPECT_EQ(s.inset, 19);
    EXPECT_EQ(s.dteframes, 1);
    EXPECT_EQ(s.controlframes, 1);
    EXPECT_EQ(s.editnew, 1);
    shot = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(shot, " 9", 172, 116, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsbox(shot, g.onglyph, 172, 164, g.togglecolour, g.togglemarkcolour));
}

// ---- the way out, with a format whose dual-tile kinds sit beside n and f codes

class TypingEditorDualTiles : public TypingEditor {
protected:
    void SetUp() override {
        TypingEditor::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
        qvtest::setdualpair(img, 0x50, 0x80, 0x81);
        qvtest::setdualpair(img, 0xC0, 0x82, 0x83);
        loadimage(img);
    }
};

TEST_F(TypingEditorDualTiles, BackOffersTheCompressionOnlyWhenShorter) {
    const std::string pairs = bytes({0x80, 0x81, 0x70, 0x82, 0x83, 0x00});
    const std::string packed = bytes({0x50, 0x70, 0xC0, 0x00});
    const std::string nopair = bytes({0x81, 0x80, 0x70, 0x00});
    struct Case {
        const char* what;
        std::string text, input, want;
        bool asked;
    };
    const Case cases[] = {
        {"Yes gives the compressed text", pairs, "key Esc\nkey Enter\n", packed, true},
        {"Z on Yes too", pairs, "click 40 40\nkey Z\n", packed, true},
        {"No gives the plain text", pairs, "key Esc\nkey Right\nkey Enter\n", pairs, true},
        {"Esc on the question counts as No", pairs, "key Esc\nkey Esc\n", pairs, true},
        {"a closed window: no question, the plain text", pairs, "close\n", pairs, false},
        {"the question closed by the window", pairs, "key Esc\nclose\n", pairs, true},
        {"nothing to compress: no question", nopair, "key Esc\n", nopair, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hexof(edit(c.text, c.input)), hexof(c.want)) << c.what;
        EXPECT_EQ(qvtest::showstext(qvtest::shown(), "  Apply DTE?  ", 88, 124, g.dialogtextcolour), c.asked)
            << c.what;
    }
    g.usesdte = 0;
    EXPECT_EQ(hexof(edit(pairs, "key Esc\n")), hexof(pairs));
}

}  // namespace
