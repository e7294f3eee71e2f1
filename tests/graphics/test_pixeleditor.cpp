// The pixel editor's screen, driven by queued keys and clicks on arrays of
// its own: which states save at once and which ask, what Save and Cancel
// hand back, the mouse tools and the subtile and zoom views.
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/pixeleditor.h"
#include "graphics/pixelops.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::showstext;

// An array of n elements with a value of its own at every place.
std::vector<int> varied(size_t n) {
    std::vector<int> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = int((i * 73 + 19) % 256);
    return v;
}

// Button centres.
const std::string savebutton = "click 140 180\n", cancelbutton = "click 140 204\n";
std::string button(int i) { return "click 220 " + std::to_string(34 + 24 * i) + "\n"; }
std::string cell(int r, int c) { return "click " + std::to_string(35 + 8 * c) + " " + std::to_string(31 + 8 * r) + "\n"; }

class PixelEditor : public qvtest::ScreenTest {
protected:
    // Runs the editor on pic with the input; all input must be used.
    int edit(std::vector<int>& pic, int mode, int rows, int cols, int top, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = editgraph(pic, mode, rows, cols, top);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        return result;
    }
    // The picture with one pixel changed.
    static std::vector<int> with(std::vector<int> pic, PicShape s, int py, int px, int shade) {
        setpixelshade(pic, s, py, px, shade);
        return pic;
    }
};

TEST_F(PixelEditor, EnterSavesAtOnceInTheGridAndAsksElsewhere) {
    struct Case {
        const char* what;
        int mode, rows, cols;
        std::string input;
        int result;
        bool edited;   // the saved array holds the plot at (0, 0)
    };
    const std::string yes = "key Z\n", no = "key Right\nkey Z\n";
    const std::string tomenu = "key Backspace\n", toshift = "key Backspace\nkey Down\nkey Z\n", tosub = "key Tab\n";
    const Case cases[] = {
        {"grid saves at once", 5, 1, 1, "key R\nkey Enter\n", 0, true},
        {"menu asks, yes", 5, 1, 1, "key R\n" + tomenu + "key Enter\n" + yes, 0, true},
        {"menu asks, no keeps the edit", 5, 1, 1, "key R\n" + tomenu + "key Enter\n" + no + "key Enter\n" + yes, 0, true},
        {"shift asks, yes", 1, 2, 2, "key R\n" + toshift + "key Enter\n" + yes, 0, true},
        {"shift asks, no keeps the edit", 1, 2, 2, "key R\n" + toshift + "key Enter\n" + no + "key Z\nkey Enter\n", 0, true},
        {"subtile asks, yes", 11, 4, 4, "key R\n" + tosub + "key Enter\n" + yes, 0, true},
        {"subtile asks, no keeps the edit", 11, 4, 4, "key R\n" + tosub + "key Enter\n" + no + "key Tab\nkey Enter\n", 0, true},
        {"esc in the grid cancels", 5, 1, 1, "key R\nkey Esc\n", 1, false},
        {"esc in the menu cancels", 5, 1, 1, "key R\n" + tomenu + "key Esc\n", 1, false},
        {"esc in the shift state cancels", 1, 2, 2, "key R\n" + toshift + "key Esc\n", 1, false},
        {"esc in the subtile state cancels", 11, 4, 4, "key R\n" + tosub + "key Esc\n", 1, false},
        {"closing the window cancels at the question", 5, 1, 1, "key R\n" + tomenu + "key Enter\nclose\n", 1, false},
        {"closing the window cancels", 11, 4, 4, "key R\nkey Tab\nclose\n", 1, false},
        {"the Save button saves in the shift state", 1, 2, 2, "key R\n" + toshift + savebutton, 0, true},
        {"the Cancel button cancels in the menu", 5, 1, 1, "key R\n" + tomenu + cancelbutton, 1, false},
    };
    for (const Case& c : cases) {
        PicShape s{c.cols, c.rows};
        std::vector<int> start(s.bytes(), 0), pic = start;
        EXPECT_EQ(edit(pic, c.mode, c.rows, c.cols, 3, c.input), c.result) << c.what;
        EXPECT_EQ(pic, c.edited ? with(start, s, 0, 0, 3) : start) << c.what;
    }
}

TEST_F(PixelEditor, TheQuestionIsShown) {
    std::vector<int> pic(16, 0);
    edit(pic, 5, 1, 1, 3, "key Backspace\nkey Enter\nshot " + dir.file("q.bmp") + "\nkey Z\n");
    platform::GridData s = qvtest::readshot(dir.file("q.bmp"));
    EXPECT_TRUE(qvtest::showsdialog(s, " Save edited  ", "   graphic?   ", 92, 88));
}

TEST_F(PixelEditor, SaveCopiesTheEditedCopyAndCancelLeavesTheArray) {
    std::vector<int> start = varied(64), pic = start;
    // Clear, then one pixel: the saved array is that and nothing else.
    EXPECT_EQ(edit(pic, 1, 2, 2, 3, button(0) + "key Down\nkey Right\nkey W\n" + savebutton), 0);
    EXPECT_EQ(pic, with(std::vector<int>(64, 0), {2, 2}, 1, 1, 1));

    pic = start;
    EXPECT_EQ(edit(pic, 1, 2, 2, 3, button(0) + button(2) + button(4) + "key R\n" + cancelbutton), 1);
    EXPECT_EQ(pic, start);
}

TEST_F(PixelEditor, TheButtonsOfTheMenuState) {
    PicShape s{2, 2};
    std::vector<int> start = varied(64);
    struct Case {
        const char* what;
        int row;
        std::vector<int> want;
        std::string then = "";   // the input of a dialog the row opens
    };
    std::vector<int> flipped = start, nes = start;
    flippicture(flipped, s);
    nestogb(nes, s);
    const Case cases[] = {
        {"clear", 0, std::vector<int>(64, 0)},
        {"flip", 2, flipped},
        {"NES>GB", 4, nes},
        {"colours applied without a pick", 3, start, "key Enter\n"},
        {"zoom is not offered", 8, start},
    };
    for (const Case& c : cases) {
        std::vector<int> pic = start;
        std::string input = "key Backspace\n";
        if (c.row) input += "key Down " + std::to_string(c.row) + "\n";
        EXPECT_EQ(edit(pic, 1, 2, 2, 3, input + "key Z\n" + c.then + savebutton), 0) << c.what;
        EXPECT_EQ(pic, c.want) << c.what;
    }
}

TEST_F(PixelEditor, ShiftStateShiftsByKeysAndArrowButtons) {
    PicShape s{1, 1};
    std::vector<int> start = varied(16), want = start;
    shiftpicture(want, s, ShiftWay::Up);
    shiftpicture(want, s, ShiftWay::Right);
    shiftpicture(want, s, ShiftWay::Right);
    std::vector<int> pic = start;
    // Up by key, then the right arrow button twice, Back, and a plain Enter saves.
    EXPECT_EQ(edit(pic, 5, 1, 1, 3, button(1) + "key Up\nclick 171 79\nclick 171 79\n" + button(1) + "key Enter\n"), 0);
    EXPECT_EQ(pic, want);
}

TEST_F(PixelEditor, ASchemeChangeAltersNoByte) {
    std::vector<int> start = varied(16), pic = start;
    EXPECT_EQ(edit(pic, 5, 1, 1, 3,
                   "key Backspace\nkey C\nshot " + dir.file("c.bmp") + "\nkey C\nkey Enter\nkey Z\n"),
              0);
    EXPECT_EQ(pic, start);
    // The sprite scheme leaves shade 0 showing the panel.
    platform::GridData s = qvtest::readshot(dir.file("c.bmp"));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int shade = pixelshade(start, {1, 1}, r, c);
            int want = shade == 0 ? g.panelcolour : g.gamecolours[size_t(shade == 3 ? 3 : shade - 1)];
            EXPECT_EQ(s.at(36 + 8 * c, 32 + 8 * r), colour(want)) << r << "," << c;
        }
}

TEST_F(PixelEditor, TheSwatchSelectsPlotAndAGridClickLeavesTheCursor) {
    PicShape s{1, 1};
    std::vector<int> start(16, 0), pic = start;
    // The swatch of shade 2, a click on cell (3, 4), then Z cycles the cursor's pixel (0, 0).
    EXPECT_EQ(edit(pic, 5, 1, 1, 3,
                   "click 162 230\n" + cell(3, 4) + "shot " + dir.file("m.bmp") + "\nkey Z\nkey Enter\n"),
              0);
    EXPECT_EQ(pic, with(with(start, s, 3, 4, 2), s, 0, 0, 1));
    // The marks under P and under the swatch of shade 2.
    platform::GridData shot = qvtest::readshot(dir.file("m.bmp"));
    EXPECT_EQ(shot.at(120, 237), colour(g.markercolour));
    EXPECT_EQ(shot.at(160, 237), colour(g.markercolour));
    EXPECT_NE(shot.at(112, 237), colour(g.markercolour));

    // With fill as the tool a click fills; the tool letters choose the tool.
    pic = start;
    EXPECT_EQ(edit(pic, 5, 1, 1, 3, "click 170 230\nclick 130 230\n" + cell(5, 5) + "key Enter\n"), 0);
    EXPECT_EQ(pic, std::vector<int>(16, 0xFF));
    // Back to cycle: the swatch's shade does not matter to it.
    pic = start;
    EXPECT_EQ(edit(pic, 5, 1, 1, 3, "click 170 230\nclick 114 230\n" + cell(2, 2) + "key Enter\n"), 0);
    EXPECT_EQ(pic, with(start, s, 2, 2, 1));
}

TEST_F(PixelEditor, TabAndTheSubtileMovesOfTheWholeSmallPicture) {
    PicShape s{4, 4};
    std::vector<int> start = varied(256), pic = start;
    // Tab, Right three times, Tab: the grid shows tile column 3; Q plots its first pixel.
    EXPECT_EQ(edit(pic, 11, 4, 4, 2,
                   "key Tab\nkey Right 3\nkey Tab\nshot " + dir.file("t.bmp") + "\nkey Right\nkey Q\nkey Enter\n"),
              0);
    EXPECT_EQ(pic, with(start, s, 0, 25, 0));
    platform::GridData shot = qvtest::readshot(dir.file("t.bmp"));
    ColourMap sprite = {g.panelcolour, g.gamecolours[0], g.gamecolours[1], g.gamecolours[3]};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(shot.at(36 + 8 * c, 40), colour(sprite[size_t(pixelshade(start, s, 1, 24 + c))])) << c;

    // A click on a preview tile chooses the subtile (preview from (48, 188)).
    pic = start;
    EXPECT_EQ(edit(pic, 11, 4, 4, 2, "click 66 198\nkey Down\nkey R\nkey Enter\n"), 0);
    EXPECT_EQ(pic, with(start, s, 9, 16, 3));
    // The subtile stops at the picture's edges.
    pic = start;
    EXPECT_EQ(edit(pic, 11, 4, 4, 2, "key Tab\nkey Down 6\nkey Left\nkey Z\nkey R\nkey Enter\n"), 0);
    EXPECT_EQ(pic, with(start, s, 24, 0, 3));
}

TEST_F(PixelEditor, TheZoomViewOfTheWidestLargePicture) {
    PicShape s{20, 8};
    std::vector<int> start = varied(16 * 160), pic = start;
    // The Zoom button, R at (0, 0), Right to (0, 1), a click on the box of
    // pixel (1, 48) at (16, 16), Esc back to the grid and save.
    int cycled = (pixelshade(start, s, 1, 48) + 1) % 4;
    EXPECT_EQ(edit(pic, 2, 8, 20, 0,
                   button(8) + "shot " + dir.file("z.bmp") + "\nkey R\nkey Right\nkey W\nclick 17 17\nkey Esc\nkey Enter\n"),
              0);
    EXPECT_EQ(pic, with(with(with(start, s, 0, 0, 3), s, 0, 1, 1), s, 1, 48, cycled));
    platform::GridData shot = qvtest::readshot(dir.file("z.bmp"));
    ColourMap game = g.gamecolours;
    EXPECT_EQ(shot.at(16, 12), colour(game[size_t(pixelshade(start, s, 0, 48))]));
    // The last box inside the panel's right edge is pixel (0, 113); the picture runs on beyond it.
    EXPECT_EQ(shot.at(277, 13), colour(game[size_t(pixelshade(start, s, 0, 113))]));
    EXPECT_EQ(shot.at(16, 12 + 4 * 63), colour(game[size_t(pixelshade(start, s, 63, 48))]));
    EXPECT_TRUE(showstext(shot, " esc:zoom  LMB  arrows Z QWER ASDF  ", 0, 280, g.helplinetextcolour));

    // The preview reaches under the mouse row, which keeps its clicks: fill,
    // then cycle again; a click on preview tile (1, 7) makes it the subtile.
    pic = start;
    int shade = pixelshade(start, s, 8, 56);
    EXPECT_EQ(edit(pic, 2, 8, 20, 0, "click 130 230\nclick 114 230\nclick 40 180\n" + cell(0, 0) + "key Enter\n"), 0);
    EXPECT_EQ(pic, with(start, s, 8, 56, (shade + 1) % 4));

    // The grid view of the same picture with a top offset below the panel.
    pic = start;
    EXPECT_EQ(edit(pic, 2, 8, 20, 8, "key Tab\nkey Right 19\nkey Down 7\nkey Tab\nkey F\nkey Enter\n"), 0);
    std::vector<int> filled = start;
    fillpixels(filled, s, 56, 152, 3);
    EXPECT_EQ(pic, filled);
}

TEST_F(PixelEditor, AnUndersizedArrayIsEditedAsFarAsItGoes) {
    std::vector<int> pic(10, 0);
    EXPECT_EQ(edit(pic, 5, 1, 1, 3, "key R\nkey Down 4\nkey Right\nkey W\nkey Down\nkey R\nkey Enter\n"), 0);
    EXPECT_TRUE(console("warning: editgraph invoked with undersized array"));
    std::vector<int> want(10, 0);
    want[0] = want[1] = 0x80;   // (0, 0) shade 3
    want[8] = 0x40;             // (4, 1) shade 1
    EXPECT_EQ(pic, want);
}

}  // namespace
