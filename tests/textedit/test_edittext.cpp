// The single-text editor on its own: its figures, the hand, the choices of
// keys and clicks, Save against the designated space and Cancel against the
// edited flag. Its table and text are handed in; nothing touches the image.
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
#include "textedit/edittext.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;

class EditText : public qvtest::ScreenTest {
protected:
    TextTable texts = qvtest::tabletexts(menutexts);
    std::string shotfile() const { return dir.file("edit.bmp"); }

    // Runs the editor on text (which comes back in text) with the input,
    // a SHOT mark in it standing where a shot is taken.
    int run(std::string input, std::string& text, int kind, int id, int used, int space) {
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, [&] { return edittext(text, id, kind, texts, int(text.size()), used, space); });
    }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }
};

// The figures: lengths, totals against the space (above it in the warning
// colour), the kind's name and the id in three hex digits; the Typing button
// and the hand follow typenames.
TEST_F(EditText, ThePicture) {
    struct Case {
        const char* what;
        int kind, id, length, used, space;
        int typenames;
        const char* kindname;
        const char* idtext;
        const char* lengthtext;
        const char* usedtext;
        const char* spacetext;
        bool over;
    };
    const Case cases[] = {
        {"a menu text", menutexts, 0x00, 7, 357, 1152, 1, "Menu text", "000", "   7", "  357", " 1152", false},
        {"a speech text over the space", speechtexts, 0x10A, 12, 1153, 1152, 0, "Speech/event", "10A", "  12",
         " 1153", " 1152", true},
        {"a fight text filling the space", fighttexts, 0x4F, 1, 864, 864, 1, "Fight text", "04F", "   1", "  864",
         "  864", false},
    };
    for (const Case& c : cases) {
        g.typenames = c.typenames;
        std::string text(size_t(c.length - 1), char(0x81));
        text += '\0';
        const std::string before = text;
        EXPECT_EQ(run("SHOT\nkey Esc\n", text, c.kind, c.id, c.used, c.space), 1) << c.what;
        EXPECT_EQ(text, before) << c.what;
        platform::GridData s = shot();
        const int t = g.paneltextcolour, total = c.over ? g.warningcolour : t;
        EXPECT_TRUE(showstext(s, c.kindname, 32, 56, t)) << c.what;
        EXPECT_TRUE(showstext(s, std::string("id: ") + c.idtext, 144, 56, t)) << c.what;
        EXPECT_TRUE(showstext(s, "length", 104, 72, t) && showstext(s, "total", 168, 72, t)) << c.what;
        for (int y : {88, 104}) {
            EXPECT_TRUE(showstext(s, c.lengthtext, 104, y, t)) << c.what << " " << y;
            EXPECT_TRUE(showstext(s, c.usedtext, 168, y, total)) << c.what << " " << y;
            EXPECT_TRUE(showstext(s, std::string("/") + c.spacetext, 208, y, t)) << c.what << " " << y;
        }
        EXPECT_TRUE(showstext(s, "original", 32, 88, t) && showstext(s, "edited", 32, 104, t)) << c.what;
        EXPECT_TRUE(showstext(s, "   Save   ", 32, 36, g.buttontextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, "  Cancel  ", 128, 36, g.buttontextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, " Typing ", 32, 148, c.typenames ? g.buttontextcolour : g.disabledtextcolour))
            << c.what;
        EXPECT_EQ(s.at(34, 146), colour(c.typenames ? g.buttoncolour : g.disabledcolour)) << c.what;
        EXPECT_TRUE(showstext(s, "Control ", 36, 172, g.buttontextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, "Preview ", 36, 220, g.buttontextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, "  (no editing)", 112, 232, t)) << c.what;
        EXPECT_TRUE(showstext(s, " enter:save  esc:cancel", 0, 280, g.helplinetextcolour)) << c.what;
        EXPECT_TRUE(qvtest::showshandin(s, 20, c.typenames ? 148 : 172)) << c.what;
    }
}

// The hand moves between the four modes and stops at both ends.
TEST_F(EditText, TheHandStopsAtTheEnds) {
    g.typenames = 1;
    struct Case {
        const char* keys;
        int row;
    };
    const Case cases[] = {{"key Up\n", 0}, {"key Down 2\n", 2}, {"key Down 5\n", 3}, {"key Down 5\nkey Up\n", 2}};
    for (const Case& c : cases) {
        std::string text = qvtest::tabletext(menutexts, 3);
        EXPECT_EQ(run(std::string(c.keys) + "SHOT\nkey Esc\n", text, menutexts, 3, 357, 1152), 1) << c.keys;
        EXPECT_TRUE(qvtest::showshandin(shot(), 20, 148 + 24 * c.row)) << c.keys;
    }
}

// Save asks only when the new total is above the space; No stays on the
// screen, Yes hands the text back.
TEST_F(EditText, SaveAgainstTheSpace) {
    struct Case {
        const char* what;
        int used, space;
        std::string input;
        bool asked;
    };
    const Case cases[] = {
        {"a total equal to the space", 1152, 1152, "key Enter\n", false},
        {"a total below the space, by the button", 100, 1152, "click 32 32\n", false},
        {"a byte over: Yes", 1153, 1152, "key Enter\nSHOT\nkey Z\n", true},
        {"a byte over: No, then Yes", 1153, 1152, "key Enter\nSHOT\nkey Right\nkey Z\nkey Enter\nkey Z\n", true},
        {"a byte over by the button: Yes", 1153, 1152, "click 111 47\nSHOT\nkey Z\n", true},
    };
    for (const Case& c : cases) {
        std::string text = qvtest::tabletext(menutexts, 3);
        const std::string before = text;
        std::remove(shotfile().c_str());
        EXPECT_EQ(run(c.input, text, menutexts, 3, c.used, c.space), 0) << c.what;
        EXPECT_EQ(text, before) << c.what;
        if (c.asked) {
            EXPECT_TRUE(showsdialog(shot(), " Total space  ", "exceeded - OK?", 92, 88)) << c.what;
        }
    }
}

// Cancel returns at once unless Typing, Control or Bytes ran, even when they
// changed nothing; after one of them it asks first, but not while the window
// is being closed. Preview leaves the flag alone. (Esc leaves the typing
// editor, the event editor, the byte editor and the preview.)
TEST_F(EditText, CancelAsksOnlyAfterAnEdit) {
    struct Case {
        const char* what;
        std::string input;
        bool asked;
    };
    const Case cases[] = {
        {"at once", "key Esc\n", false},
        {"by the button", "click 128 47\n", false},
        {"after Preview", "key Down 3\nkey Z\nkey Esc\nkey Esc\n", false},
        {"after Control", "key Z\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Bytes", "key Down\nkey Z\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Typing: Yes", "key Up\nkey Z\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Typing: No, then Yes", "key Up\nkey Z\nkey Esc\nkey Esc\nkey Right\nkey Z\nkey Esc\nSHOT\nkey Z\n",
         true},
        {"after Typing by a click", "click 95 144\nkey Esc\nclick 207 32\nSHOT\nkey Z\n", true},
        {"after Typing, the window closed", "key Up\nkey Z\nclose\n", false},
    };
    for (const Case& c : cases) {
        g.typenames = 1;
        g.quitflag = 0;
        std::string text = qvtest::tabletext(menutexts, 3);
        const std::string before = text;
        std::remove(shotfile().c_str());
        // The hand starts on Typing; Down moves it to Control for the cases
        // that do not type.
        std::string input = c.input;
        if (input.rfind("key Up", 0) != 0 && input.rfind("click 95 144", 0) != 0) input = "key Down\n" + input;
        EXPECT_EQ(run(input, text, menutexts, 3, 357, 1152), 1) << c.what;
        EXPECT_EQ(text, before) << c.what;
        platform::GridData s = shot();
        EXPECT_EQ(showsdialog(s, "Abandon edits ", "to this text? ", 92, 92), c.asked) << c.what;
    }
}

// Without a keys file Typing only says so; a click on a mode runs it without
// moving the hand, and one in the gap under a button does nothing.
TEST_F(EditText, TypingWithoutAKeysFileAndClicks) {
    g.typenames = 0;
    std::string text = qvtest::tabletext(menutexts, 3);
    std::string input = "click 60 150\nSHOT\nkey Z\nclick 60 162\nclick 60 167\nclick 60 255\nkey Esc\n";
    EXPECT_EQ(run(input, text, menutexts, 3, 357, 1152), 1);
    platform::GridData s = shot();
    EXPECT_TRUE(showsdialog(s, "Cannot type in", "   this ROM   ", 88, 88));
    // Cancel did not ask: Typing was refused, and the gaps ran nothing.
    EXPECT_EQ(text, qvtest::tabletext(menutexts, 3));
}

// What Typing changed shows in the "edited" row at once, against the same
// "original" row; Save hands the working text back, Cancel drops it.
TEST_F(EditText, TypedTextShowsInTheEditedRow) {
    ASSERT_EQ(qvtest::readtextconfig(dir, std::string("usesdte=0\n") + qvtest::keysformat), 0);
    struct Case {
        const char* what;
        const char* leave;
        int result;
    };
    const Case cases[] = {
        {"saved", "key Enter\n", 0},
        {"over the space, saved on Yes", "key Enter\nkey Z\n", 0},
        {"cancelled", "key Esc\nkey Z\n", 1},
    };
    for (const Case& c : cases) {
        const bool over = std::string(c.what).find("over") != std::string::npos;
        // 357 of 1152, or a total that two more bytes take past the space.
        const int used = over ? 1151 : 357, space = 1152;
        std::string text = qvtest::tabletext(menutexts, 3);
        const std::string before = text;
        EXPECT_EQ(run("key Z\ntype AB\nkey Esc\nSHOT\n" + std::string(c.leave), text, menutexts, 3, used, space),
                  c.result)
            << c.what;
        const std::string typed = std::string("\x80\x81") + before;
        EXPECT_EQ(text, c.result == 0 ? typed : before) << c.what;
        platform::GridData s = shot();
        const int t = g.paneltextcolour;
        EXPECT_TRUE(showstext(s, qv::rightjustified(int(before.size()), 4), 104, 88, t)) << c.what;
        EXPECT_TRUE(showstext(s, qv::rightjustified(int(typed.size()), 4), 104, 104, t)) << c.what;
        EXPECT_TRUE(showstext(s, qv::rightjustified(used, 5), 168, 88, t)) << c.what;
        EXPECT_TRUE(showstext(s, qv::rightjustified(used + 2, 5), 168, 104, over ? g.warningcolour : t)) << c.what;
    }
}

TEST_F(EditText, ClickOnAModeKeepsTheHand) {
    g.typenames = 1;
    std::string text = qvtest::tabletext(menutexts, 3);
    EXPECT_EQ(run("click 33 220\nkey Esc\nSHOT\nkey Esc\n", text, menutexts, 3, 357, 1152), 1);
    EXPECT_TRUE(qvtest::showshandin(shot(), 20, 148));
}

}  // namespace
