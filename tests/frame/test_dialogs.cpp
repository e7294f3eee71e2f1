// The Yes/No question, the OK notice, the Working notice and value entry.
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class Dialogs : public ScreenTest {};

TEST_F(Dialogs, AskYesNoAnswers) {
    struct Case {
        const char* input;
        int result;
    };
    const Case cases[] = {
        {"key Right\nkey Enter\n", 1},
        {"key Right\nkey Left\nkey Z\n", 0},
        {"key Right\nkey Esc\n", 1},
        {"key Esc\n", 1},
        {"key Enter\n", 0},
        {"click 135 163\n", 0},
        {"click 152 148\n", 1},
        {"click 136 150\nkey Right\nkey Z\n", 1},   // between the buttons: nothing
        {"key A\nkey Z\n", 0},                      // other keys do nothing
        {"close\n", 1},
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        EXPECT_EQ(askyesno("  Question    ", "  second line ", 88, 88, 0), c.result) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

TEST_F(Dialogs, AskYesNoDrawsOnTheDisplayOnly) {
    clearcanvas();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    keys("Esc");
    askyesno("   Abandon    ", "current edits?", 92, 88, 1);
    // The box, the buttons and the blanked help line on the display; the canvas untouched.
    EXPECT_EQ(pixel(72, 108), colour(g.dialogcolour));
    EXPECT_EQ(pixel(215, 179), colour(g.dialogcolour));
    EXPECT_EQ(pixel(216, 179), colour(12));
    EXPECT_EQ(pixel(130, 161), colour(g.dialogbuttoncolour));
    EXPECT_EQ(pixel(5, 285), colour(g.helplinecolour));
    EXPECT_EQ(pixel(5, 278), colour(12));
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 100, 160), colour(12));
}

TEST_F(Dialogs, ShowOkEndsOnItsKeysAndButton) {
    for (const char* input : {"key Z\n", "key Enter\n", "key Esc\n", "click 124 148\n", "close\n",
                              "key A\nclick 100 100\nkey Z\n"}) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        EXPECT_EQ(showok("  Unable to   ", "  open file   ", 92, 92, 2), 0) << input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
}

TEST_F(Dialogs, ShowWorkingOverwritesTheCanvas) {
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    showworking();
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 0, 0), colour(g.backgroundcolour));
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 88, 132), colour(g.panelcolour));
    EXPECT_EQ(pixel(200, 156), colour(g.panelcolour));
}

TEST_F(Dialogs, AskValueModes) {
    struct Case {
        int mode, maxlen;
        const char* input;
        int result, value;
    };
    const Case cases[] = {
        {0, 4, "type 1F\nkey Enter\n", 0, 31},
        {0, 4, "type ff\nkey Enter\n", 0, 255},
        {0, 4, "type 1G\nkey Enter\n", 0, 1},       // G is not a hex digit
        {1, 4, "type 12a\nkey Enter\n", 0, 12},
        {2, 4, "type -\nkey Enter\n", 0, -2},
        {2, 4, "type -1\nkey Enter\n", 0, -1},
        {3, 4, "type +5\nkey Enter\n", 0, 5},
        {3, 4, "type 12-\nkey Enter\n", 0, 12},     // a sign only as the first character
        {3, 4, "type -7\nkey Enter\n", 0, -7},
        {1, 2, "type 123\nkey Enter\n", 0, 12},     // a third digit is ignored
        {1, 2, "type 123\nkey Backspace\ntype 45\nkey Enter\n", 0, 14},
        {1, 4, "key Enter\n", 1, 99},               // empty field: cancelled
        {1, 4, "type 55\nkey Esc\n", 1, 99},
        {1, 4, "type 55\nclose\n", 1, 99},
        {1, 4, "type 55\nclick 10 10\nkey Enter\n", 0, 55},
        {7, 4, "type 55\nkey Enter\n", 1, 99},      // an unknown mode takes nothing
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int v = 99;
        EXPECT_EQ(askvalue(v, c.mode, c.maxlen, 2, 100, 160, 100, 113, 8, 3), c.result) << c.input;
        EXPECT_EQ(v, c.value) << c.input;
    }
}

TEST_F(Dialogs, AskValueDrawsItsBoxAndHelp) {
    // With 2, 1 and 0 help lines, shot while the entry waits after one digit.
    for (int helplines : {2, 1, 0}) {
        SCOPED_TRACE(helplines);
        clearcanvas();
        fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
        g.quitflag = 0;
        platform::clearInput();
        const std::string shot = dir.file("entry" + std::to_string(helplines) + ".bmp");
        script("type 7\nshot " + shot + "\nkey Enter\n");
        int v = 0;
        EXPECT_EQ(askvalue(v, 1, 3, helplines, 100, 160, 100, 113, 8, 3), 0);
        EXPECT_EQ(v, 7);
        platform::GridData s = qvtest::readshot(shot);
        ASSERT_EQ(s.width, 288);
        auto at = [&](int x, int y) { return s.at(x, y); };
        // The box: its corners, and the canvas just outside them.
        for (auto [x, y] : {std::pair{100, 100}, {160, 100}, {100, 113}, {160, 113}, {130, 101}})
            EXPECT_EQ(at(x, y), colour(g.entrycolour)) << x << "," << y;
        for (auto [x, y] : {std::pair{99, 100}, {161, 113}, {100, 99}, {160, 114}})
            EXPECT_EQ(at(x, y), colour(12)) << x << "," << y;
        // The digit at (x1 + tx, y1 + ty), and the cursor after it, one row below the text.
        EXPECT_TRUE(qvtest::showstext(s, "7", 108, 103, g.entrytextcolour));
        EXPECT_EQ(at(116, 112), colour(g.entrycursorcolour));
        EXPECT_EQ(at(123, 112), colour(g.entrycursorcolour));
        EXPECT_EQ(at(124, 112), colour(g.entrycolour));
        EXPECT_EQ(at(115, 112), colour(g.entrycolour));
        // The help lines it was given, blanked, with their texts; the rest as it was.
        EXPECT_EQ(qvtest::showstext(s, " enter:done  esc:cancel", 0, 280, g.helplinetextcolour), helplines >= 1);
        EXPECT_EQ(qvtest::showstext(s, " type new value", 0, 272, g.helplinetextcolour), helplines >= 2);
        EXPECT_EQ(at(287, 287), colour(helplines >= 1 ? g.helplinecolour : 12));
        EXPECT_EQ(at(287, 272), colour(helplines >= 2 ? g.helplinecolour : 12));
        EXPECT_EQ(at(287, 271), colour(12));
    }
}

}  // namespace
