// The byte editor on its own: the operand marks of a text, the picture of its
// grid, and every key and click on one working text, which always comes back
// on leaving. Nothing touches the image.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/edittextbytes.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;
using qvtest::showsbox;
using qvtest::showstext;

// A run of n bytes 0x80, 0x81, ... with the closing 0x00 as byte n.
std::string run(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(0x80 + i % 0x40);
    return s + '\0';
}

int cellx(int c) { return 16 + 24 * c; }
int celly(int r) { return 80 + 32 * r; }

class TextBytes : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putglyphs(img);
        loadimage(img);
        predrawfont();
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    std::string shotfile(const std::string& name = "bytes.bmp") const { return dir.file(name); }
    std::string shot(const std::string& name) const { return "shot " + shotfile(name) + "\n"; }
    platform::GridData shotof(const std::string& name = "bytes.bmp") const { return qvtest::readshot(shotfile(name)); }
    // Runs the editor on text, which comes back in text; SHOT in the input
    // stands where the shot bytes.bmp is taken.
    int edit(std::string input, std::string& text, int kind = 0, int base = 0, int used = 100, int space = 200) {
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, [&] { return edittextbytes(text, kind, base, used, space, texts); });
    }
    // The cell (c, r) shows byte b's glyph as the game draws it on the box.
    bool cellshows(const platform::GridData& s, int c, int r, int b, int kind = 0) const {
        int ref = platform::createGrid(16, 8);
        platform::clearGrid(ref, palettecolour(g.fieldcolour));
        drawgamechar(ref, b, 0, 0, 1, kind);
        bool same = true;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                if (s.at(cellx(c) + x, celly(r) + y) != platform::getPoint(ref, x, y)) same = false;
        platform::destroyGrid(ref);
        return same;
    }
    bool ovalat(const platform::GridData& s, int c, int r) const {
        return showsbox(s, g.ovalglyph, cellx(c), celly(r), g.fieldcolour, g.fieldtextcolour);
    }
    bool hexat(const platform::GridData& s, int c, int r, int b) const {
        return showstext(s, hexdigits(b, 2), cellx(c), celly(r) + 12, g.paneltextcolour);
    }

    qvtest::TestImage img;
    TextTable texts = qvtest::tabletexts(menutexts);
};

// Every byte gets 0, the ctrlargs bytes after a control code 1, as far as the
// text reaches; the walk goes on after them, so an operand is never a code.
TEST(OperandMarks, Table) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {"plain run", bytes({0x80, 0x81, 0x00}), {0, 0, 0}},
        {"two operands", bytes({0x01, 0x0E, 0x4A, 0x00}), {0, 1, 1, 0}},
        {"one operand", bytes({0x16, 0xC8, 0x81, 0x00}), {0, 1, 0, 0}},
        {"an operand that looks like a code", bytes({0x11, 0x01, 0x16, 0x80, 0x00}), {0, 1, 1, 0, 0}},
        {"operand 0x00 is not the end", bytes({0x12, 0x00, 0x00, 0x00}), {0, 1, 1, 0}},
        {"cut short", bytes({0x81, 0x01, 0x05}), {0, 0, 1}},
        {"code last", bytes({0x35}), {0}},
        {"codes without operands", bytes({0x0D, 0x13, 0x1A, 0x00}), {0, 0, 0, 0}},
        {"empty", "", {}},
    };
    for (const Case& c : cases)
        for (int kind : {0, 1}) EXPECT_EQ(operandmarks(c.text, kind), c.marks) << c.what << " kind " << kind;
}

// The picture: the length and the shown total against the space (above it in
// the warning colour), the buttons, the cells with their hex digits, glyphs
// and operand ovals, the help lines; no scroll bar for a short text.
TEST_F(TextBytes, ThePicture) {
    struct Case {
        const char* what;
        int kind, base, used, space;
        const char* total;
        bool over;
    };
    const Case cases[] = {
        {"within the space", 0, 3, 100, 102, "  102", false},
        {"over the space", 1, 3, 100, 101, "  102", true},
        {"a shorter text than at entry", 0, 9, 40, 36, "   36", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = bytes({0x01, 0x0E, 0x4A, 0x81, 0x00});
        const std::string before = text;
        EXPECT_EQ(edit("SHOT\nkey Esc\n", text, c.kind, c.base, c.used, c.space), 0);
        EXPECT_EQ(text, before);
        platform::GridData s = shotof();
        const int t = g.paneltextcolour;
        EXPECT_TRUE(showstext(s, "current:", 16, 24, t));
        EXPECT_TRUE(showstext(s, "   5", 88, 24, t));
        EXPECT_TRUE(showstext(s, "total:", 128, 24, t));
        EXPECT_TRUE(showstext(s, c.total, 184, 24, c.over ? g.warningcolour : t));
        EXPECT_TRUE(showstext(s, "/", 224, 24, t));
        EXPECT_TRUE(showstext(s, rightjustified(c.space, 5), 232, 24, t));
        EXPECT_TRUE(showstext(s, "   Exit   ", 16, 44, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, " Preview  ", 196, 44, g.buttontextcolour));
        EXPECT_EQ(s.at(16, 40), colour(g.buttoncolour));
        EXPECT_EQ(s.at(271, 55), colour(g.buttoncolour));
        const int want[] = {0x01, 0x0E, 0x4A, 0x81, 0x00};
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(hexat(s, i, 0, want[i])) << i;
        EXPECT_TRUE(cellshows(s, 0, 0, 0x01, c.kind));
        EXPECT_TRUE(ovalat(s, 1, 0));
        EXPECT_TRUE(ovalat(s, 2, 0));
        EXPECT_TRUE(cellshows(s, 3, 0, 0x81, c.kind));
        EXPECT_TRUE(cellshows(s, 4, 0, 0x00, c.kind));
        // Past the end: the panel only.
        EXPECT_EQ(s.at(cellx(5), celly(0)), colour(g.panelcolour));
        EXPECT_EQ(s.at(16, 64), colour(g.panelcolour));
        EXPECT_EQ(s.at(232, 228), colour(g.panelcolour));
        EXPECT_TRUE(showstext(s, " arrows:move  LMB:select", 0, 264, g.helplinetextcolour));
        EXPECT_TRUE(showstext(s, " esc:exit  tab:preview", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(showstext(s, " Z:edit  X:insert  C:delete", 0, 280, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showshandin(s, 0, 80));
    }
}

// The edits by key, each on the text 01 0E 4A 81 82 00 (the hand starts on
// byte 0): an operand takes two hex digits over its own digits, a character
// goes through the picker, the closing byte and the cells past it take no
// edit or deletion, Insert puts 0x80 before the hand's byte.
TEST_F(TextBytes, KeyEdits) {
    struct Case {
        const char* what;
        const char* input;
        std::string want;
    };
    const std::string start = bytes({0x01, 0x0E, 0x4A, 0x81, 0x82, 0x00});
    const Case cases[] = {
        {"an operand by hex digits", "key Right\nkey Z\ntype 7c5\nkey Enter\n", bytes({0x01, 0x7C, 0x4A, 0x81, 0x82, 0x00})},
        {"an operand entry cancelled", "key Right 2\nkey Z\ntype 7\nkey Esc\n", start},
        {"a character by the picker", "key Right 3\nkey Z\nkey Right\nkey Z\n", bytes({0x01, 0x0E, 0x4A, 0x82, 0x82, 0x00})},
        {"the control code by the picker", "key Z\nkey Down\nkey Z\n", bytes({0x11, 0x0E, 0x4A, 0x81, 0x82, 0x00})},
        {"the picker cancelled", "key Right 4\nkey Z\nkey Esc\n", start},
        {"Z on the closing byte", "key Right 5\nkey Z\n", start},
        {"Z past the end", "key Right 6\nkey Z\n", start},
        {"C on the closing byte", "key Right 5\nkey C\n", start},
        {"Delete past the end", "key Down\nkey Delete\n", start},
        {"C deletes an operand", "key Right 2\nkey C\n", bytes({0x01, 0x0E, 0x81, 0x82, 0x00})},
        {"X on the closing byte inserts before it", "key Right 5\nkey X\n", bytes({0x01, 0x0E, 0x4A, 0x81, 0x82, 0x80, 0x00})},
        {"Insert on the first byte", "key Insert\n", bytes({0x80, 0x01, 0x0E, 0x4A, 0x81, 0x82, 0x00})},
        {"X past the end", "key Right 6\nkey X\n", start},
        {"Left and Right stay in the row", "key Left\nkey Right 12\nkey Left 6\nkey C\n", bytes({0x01, 0x0E, 0x4A, 0x81, 0x00})},
        {"Up at the top does not scroll", "key Up\nkey C\n", bytes({0x0E, 0x4A, 0x81, 0x82, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = start;
        EXPECT_EQ(edit(std::string(c.input) + "key Esc\n", text), 0);
        EXPECT_EQ(hexof(text), hexof(c.want));
    }
    // The entry box stands over the operand's digits.
    std::string text = start;
    edit("key Right\nkey Z\ntype 7\nSHOT\nkey Esc\nkey Enter\n", text);
    platform::GridData s = shotof();
    EXPECT_EQ(s.at(cellx(1) - 8, 90), colour(g.entrycolour));
    EXPECT_TRUE(showstext(s, "7", cellx(1), 92, g.entrytextcolour));
}

// Backspace deletes the byte before the hand and moves it back one cell: to
// column 10 of the row above from column 0, and from the grid's first cell
// with top > 0 it scrolls up one row; on byte 0, or right after the closing
// byte, it does nothing.
TEST_F(TextBytes, BackDelete) {
    struct Case {
        const char* what;
        int length;
        const char* input;
        int deleted;   // the byte index removed, -1 none
        int handc, handr;
        int firsthex;  // the byte shown in cell (0, 0) afterwards
    };
    const Case cases[] = {
        {"inside a row", 30, "key Right 3\nkey Backspace\n", 2, 2, 0, 0x80},
        {"from column 0 to the row above", 30, "key Down\nkey Backspace\n", 10, 10, 0, 0x80},
        {"from the first cell, scrolled", 60, "key Down 5\nkey Up 4\nkey Backspace\n", 10, 10, 0, 0x80},
        {"on byte 0", 30, "key Backspace\n", -1, 0, 0, 0x80},
        {"right after the closing byte", 5, "key Right 6\nkey Backspace\n", -1, 6, 0, 0x80},
        {"on the closing byte, the byte before it", 5, "key Right 5\nkey Backspace\n", 4, 4, 0, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = run(c.length);
        std::string want = text;
        if (c.deleted >= 0) want.erase(size_t(c.deleted), 1);
        EXPECT_EQ(edit(std::string(c.input) + "SHOT\nkey Esc\n", text), 0);
        EXPECT_EQ(hexof(text), hexof(want));
        platform::GridData s = shotof();
        EXPECT_TRUE(qvtest::showshandin(s, 24 * c.handc, celly(c.handr)));
        EXPECT_TRUE(hexat(s, 0, 0, c.firsthex));
    }
}

// A 56-byte text shows the scroll-down bar; one scroll shows bytes 11..55
// with the closing byte in the first cell of row 4 and hides it, and Down
// scrolls no further. Up on the first row scrolls back; the bars take clicks.
TEST_F(TextBytes, Scrolling) {
    std::string text = run(55);
    const std::string before = text;
    edit(shot("a.bmp") + "key Down 5\n" + shot("b.bmp") + "key Down\n" + shot("c.bmp") + "key Up 5\n" +
             shot("d.bmp") + "click 250 230\n" + shot("e.bmp") + "click 30 66\n" + shot("f.bmp") + "key Esc\n",
         text);
    EXPECT_EQ(text, before);
    auto bars = [&](const platform::GridData& s, bool up, bool down) {
        EXPECT_EQ(showsbox(s, g.upglyph, 32, 64, g.scrollcolour, g.scrollarrowcolour), up);
        EXPECT_EQ(s.at(16, 64) == colour(g.scrollcolour) && s.at(55, 71) == colour(g.scrollcolour), up);
        EXPECT_EQ(showsbox(s, g.downglyph, 248, 228, g.scrollcolour, g.scrollarrowcolour), down);
        EXPECT_EQ(s.at(232, 228) == colour(g.scrollcolour) && s.at(271, 235) == colour(g.scrollcolour), down);
    };
    platform::GridData a = shotof("a.bmp");
    bars(a, false, true);
    EXPECT_TRUE(hexat(a, 10, 4, 0x80 + 54));
    for (const char* name : {"b.bmp", "c.bmp", "e.bmp"}) {
        SCOPED_TRACE(name);
        platform::GridData s = shotof(name);
        bars(s, true, false);
        EXPECT_TRUE(hexat(s, 0, 0, 0x80 + 11));
        EXPECT_TRUE(hexat(s, 0, 4, 0x00));
        EXPECT_EQ(s.at(cellx(1), celly(4)), colour(g.panelcolour));
    }
    EXPECT_TRUE(qvtest::showshandin(shotof("c.bmp"), 0, celly(4)));
    platform::GridData d = shotof("d.bmp");
    bars(d, false, true);
    EXPECT_TRUE(hexat(d, 0, 0, 0x80));
    EXPECT_TRUE(qvtest::showshandin(d, 0, celly(0)));
    bars(shotof("f.bmp"), false, true);
}

// A click on a byte opens the popup to the right of the cell for columns
// 0..7 and to its left for 8..10, acts on the clicked byte and leaves the
// hand where it was; clicks beside the cells or on the cells past the end do
// nothing.
TEST_F(TextBytes, ClicksOnBytes) {
    struct Case {
        const char* what;
        const char* input;
        int popupx, popupy;   // -1: no popup
        std::string want;
    };
    const std::string start = run(20);
    auto without = [&](int i) { return start.substr(0, size_t(i)) + start.substr(size_t(i) + 1); };
    auto with80 = [&](int i) { return start.substr(0, size_t(i)) + "\x80" + start.substr(size_t(i)); };
    const Case cases[] = {
        {"column 7: Delete", "click 190 90\nSHOT\nkey Down 3\nkey Z\n", 200, 80, without(7)},
        {"column 8: Delete", "click 210 98\nSHOT\nclick 150 96\n", 144, 80, without(8)},
        {"column 9, row 1: Insert before the closing byte", "click 232 120\nSHOT\nkey Down 2\nkey Z\n", 168, 112,
         with80(20)},
        {"column 10, row 0: Delete", "click 256 80\nSHOT\nclick 200 96\n", 192, 80, without(10)},
        {"column 0, row 1: Cancel", "click 16 104\nSHOT\nkey Esc\n", 32, 112, start},
        {"column 2: Edit opens the picker", "click 64 80\nSHOT\nkey Down\nkey Z\nkey Right\nkey Z\n", 80, 80,
         start.substr(0, 2) + "\x83" + start.substr(3)},
        {"past the end", "click 64 144\nSHOT\n", -1, -1, start},
        {"in the gap right of a box", "click 33 80\nSHOT\n", -1, -1, start},
        {"below the hex digits", "click 16 99\nSHOT\n", -1, -1, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = start;
        EXPECT_EQ(edit(std::string(c.input) + "key Esc\n", text), 0);
        EXPECT_EQ(hexof(text), hexof(c.want));
        platform::GridData s = shotof();
        if (c.popupx >= 0) {
            EXPECT_EQ(s.at(c.popupx, c.popupy), colour(g.popupcolour));
            EXPECT_EQ(s.at(c.popupx + 63, c.popupy + 31), colour(g.popupcolour));
            EXPECT_NE(s.at(c.popupx - 1, c.popupy + 4), colour(g.popupcolour));
            EXPECT_NE(s.at(c.popupx + 64, c.popupy + 4), colour(g.popupcolour));
        } else {
            EXPECT_TRUE(qvtest::showshandin(s, 0, 80));
        }
    }
}

// Exit, Preview and the keys that leave: Enter, Esc, the Exit button and the
// window's close all hand the working text back; Tab and the Preview button
// show the text and come back; a click on the buttons' gap does nothing.
TEST_F(TextBytes, LeavingAndPreview) {
    struct Case {
        const char* what;
        const char* input;
    };
    const Case cases[] = {
        {"Enter", "key Enter\n"},
        {"Esc", "key Esc\n"},
        {"the Exit button", "click 95 55\n"},
        {"the window closed", "close\n"},
        {"Tab previews", "key Tab\nSHOT\nkey Esc\nkey Esc\n"},
        {"the Preview button", "click 192 40\nSHOT\nkey Esc\nkey Esc\n"},
        {"beside the buttons", "click 96 44\nclick 104 44\nclick 180 44\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = bytes({0x81, 0x82, 0x00});
        EXPECT_EQ(edit(std::string("key X\n") + c.input, text), 0);
        EXPECT_EQ(hexof(text), hexof(bytes({0x80, 0x81, 0x82, 0x00})));
        if (std::string(c.input).find("SHOT") != std::string::npos) {
            // The preview's picture, not the grid.
            platform::GridData s = shotof();
            EXPECT_FALSE(showstext(s, "current:", 16, 24, g.paneltextcolour));
        }
    }
}

// K opens the event editor on the working text, in edit mode; what is
// changed there comes back into the grid, with its operands marked.
TEST_F(TextBytes, EventsByK) {
    std::string text = bytes({0x80, 0x81, 0x00});
    EXPECT_EQ(edit("key Right 2\nkey K\n" + shot("events.bmp") + "key Insert\nkey Esc\n" + shot("back.bmp") +
                       "key Esc\n",
                   text),
              0);
    EXPECT_EQ(hexof(text), hexof(bytes({0x01, 0x0F, 0x02, 0x80, 0x81, 0x00})));
    EXPECT_TRUE(showstext(shotof("events.bmp"), "   Back   ", 16, 20, g.buttontextcolour));
    platform::GridData s = shotof("back.bmp");
    EXPECT_TRUE(showstext(s, "   6", 88, 24, g.paneltextcolour));
    EXPECT_TRUE(hexat(s, 0, 0, 0x01));
    EXPECT_TRUE(ovalat(s, 1, 0));
    EXPECT_TRUE(ovalat(s, 2, 0));
    EXPECT_TRUE(cellshows(s, 3, 0, 0x80));
    EXPECT_TRUE(qvtest::showshandin(s, 48, 80));
}

// V types a run through the keyboard typing editor and puts it before the
// hand's byte, compressed to dual tiles, without a question; a cancelled run
// puts nothing; with typenames off V does nothing; past the end it does
// nothing.
class TextBytesTyping : public TextBytes {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
        qvtest::putdualtileglyphs(img);
        qvtest::setdualpair(img, 0x50, 0x01, 0x02);
        loadimage(img);
        predrawfont();
        g.typenames = 1;
        g.keytable['a'] = 0x90;
        g.keytable['b'] = 0x91;
        g.keytable['c'] = 0x92;
    }
};

TEST_F(TextBytesTyping, TypedRunsGoInCompressed) {
    struct Case {
        const char* what;
        int typenames;
        const char* input;
        std::string want;
    };
    const std::string start = bytes({0x81, 0x82, 0x00});
    const Case cases[] = {
        {"before the second byte", 1, "key Right\nkey V\ntype abc\nkey Insert\n", bytes({0x81, 0x51, 0x92, 0x82, 0x00})},
        {"before the closing byte", 1, "key Right 2\nkey V\ntype cab\nkey Insert\n",
         bytes({0x81, 0x82, 0x92, 0x51, 0x00})},
        {"cancelled", 1, "key V\ntype ab\nkey Esc\n", start},
        {"typenames off", 0, "key V\n", start},
        {"past the end", 1, "key Right 3\nkey V\n", start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.typenames = c.typenames;
        std::string text = start;
        EXPECT_EQ(edit(std::string(c.input) + "SHOT\nkey Esc\n", text), 0);
        EXPECT_EQ(hexof(text), hexof(c.want));
        EXPECT_TRUE(showstext(shotof(), "current:", 16, 24, g.paneltextcolour));
    }
}

}  // namespace
