// The title screen editor, opened from the graphics menu's Title image:
// codes assigned to cells of the title maps in both layouts, title tiles
// edited through X and through the cell menu, and what the screen shows.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/draw.h"
#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/titleeditor.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class TitleEditor : public qvtest::ScreenTest {
protected:
    TestImage img;
    std::vector<uint8_t> want;

    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        img = qvtest::graphicsimage();
        want = img.bytes;
    }
    void titletype(int type) {
        qvtest::writefile(dir.file("fconfig.txt"), "formatfile=format.txt\n");
        qvtest::writefile(dir.file("format.txt"), "filesize=0x20000\ntitletype=" + std::to_string(type) + "\n");
        ASSERT_EQ(readconfig(), 0);
    }
    // Edit ROM, Graphics, Title image, the editor's input, and out again.
    void run(const std::string& input, bool edits) {
        loadimage(img);
        g.quitflag = 0;
        platform::clearInput();
        script("key Down\nkey Z\nkey Down 3\nkey Z\nkey Down 5\nkey Z\n" + input +
               "key Esc\nkey Esc\nkey Up 2\nkey Z\n" + (edits ? "key Z\n" : ""));
        mainmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u);
    }
    void expectwritten() { EXPECT_EQ(qvtest::diffs(workingcopy(), want), ""); }
    void set(long offset, int code) {
        ASSERT_NE(want[size_t(offset)], code) << "the test image already holds the code";
        want[size_t(offset)] = uint8_t(code);
    }
};

// A title tile drawn in gamecolours at (x, y) of a shot.
bool showstile(const platform::GridData& s, const std::vector<int>& bytes, int x, int y) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int shade = ((bytes[size_t(2 * r)] >> (7 - c)) & 1) + 2 * ((bytes[size_t(2 * r + 1)] >> (7 - c)) & 1);
            if (s.at(x + c, y + r) != palettecolour(g.gamecolours[size_t(shade)])) return false;
        }
    return true;
}

std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

TEST_F(TitleEditor, OneMapCellsAreWrittenAtTheirPlace) {
    run("key Down 5\nkey Z\nshot " + dir.file("c.bmp") + "\nkey Down 2\nkey Right 3\nkey Z\n"   // 0x85 into (2, 3)
        "shot " + dir.file("t.bmp") + "\n"
        "key Z\n" + click(152 + 88 + 2, 160 + 72 + 2) +               // a click on tile-view cell (9, 11)
        "key Up\nkey Z\nkey Right 20\nkey Down 20\nkey Z\n"            // 0x84 into (9, 11) by keys
        "key Up 5\nkey Up\nkey Z\nkey Esc\n"                           // 0x7F chosen, Esc writes nothing
        "key Esc\n",
        true);
    set(g.ffltitle + 27, 0x85);
    want[size_t(g.ffltitle + 119)] = 0x84;   // the click's 0x85, then 0x84 over it
    expectwritten();
    platform::GridData s = qvtest::readshot(dir.file("t.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "F", 152 + 24, 64 + 16, g.paneltextcolour));
    // The tile view shows title tile 5 in the cell, and the chosen code sits left of the maps.
    EXPECT_TRUE(showstile(s, qvtest::bytesat(img, g.titlepos + 16 * 5, 16), 152 + 24, 160 + 16));
    s = qvtest::readshot(dir.file("c.bmp"));
    EXPECT_TRUE(showstile(s, qvtest::bytesat(img, g.titlepos + 16 * 5, 16), 120, 196));
    EXPECT_TRUE(qvtest::showstext(s, "F", 120, 100, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.rightglyph, 136, 100, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.rightglyph, 136, 196, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(151, 63), palettecolour(g.cursorcolour));   // the cell cursor on (0, 0)
    EXPECT_EQ(s.at(151, 159), palettecolour(g.altcursorcolour));
}

TEST_F(TitleEditor, TwoMapsAndTheCursorClampedOnTab) {
    titletype(1);
    run("key Z\nkey Down 3\nkey Right 11\nkey Tab\nkey Z\n"     // Main (3, 11), Tab to Intro: (1, 7)
        "key Down\nkey Z\nkey Tab\nkey Z\n"                      // 0x81 into Main (1, 7)
        "key Down\nkey Z\nkey Tab\nkey Right 9\nkey Down 3\nkey Z\n"   // 0x82: Intro's edges hold the cursor
        "key Down\nkey Z\n" + click(152 + 16 + 2, 80 + 2) +      // 0x83 clicked into Intro's letter cell (0, 2)
        "key Down\nkey Z\n" + click(152 + 8 * 11 + 1, 208 + 24 + 1) +   // 0x84 clicked into Main's tile cell (3, 11)
        "key Esc\n",
        true);
    set(g.sagatitle1 + 8 * 1 + 7, 0x80);
    set(g.sagatitle2 + 12 * 1 + 7, 0x81);
    want[size_t(g.sagatitle1 + 8 * 1 + 7)] = 0x82;
    set(g.sagatitle1 + 2, 0x83);
    set(g.sagatitle2 + 12 * 3 + 11, 0x84);
    expectwritten();
}

TEST_F(TitleEditor, ATitleTileThroughX) {
    run("key Down 2\nkey X\nkey Z\nkey Enter\n"     // title tile 2, pixel (0, 0)
        "key Down\nkey X\nkey R\nkey Esc\n"         // tile 3, cancelled
        "key Up\nkey Up 3\nkey X\n"                 // 0x7F: X does nothing
        "key Esc\n",
        true);
    int lo = want[size_t(g.titlepos + 32)], hi = want[size_t(g.titlepos + 33)];
    int shade = (((lo >> 7) & 1) + 2 * ((hi >> 7) & 1) + 1) % 4;
    want[size_t(g.titlepos + 32)] = uint8_t((lo & 0x7F) | ((shade & 1) << 7));
    want[size_t(g.titlepos + 33)] = uint8_t((hi & 0x7F) | ((shade >> 1) << 7));
    expectwritten();
}

TEST_F(TitleEditor, TheCellMenuOfATitleCode) {
    // Code 0x90 on row 10: Edit opens title tile 16, and Cancel writes nothing.
    run("key Down 16\n" + click(60, 230) + "key Down\nkey Down\nshot " + dir.file("m.bmp") + "\nkey Z\nshot " +
            dir.file("e.bmp") + "\nkey Esc\n"
            // Assign from the menu of row 3 (0x89), then a click on a code outside
            // 0x80-0xBF assigns at once.
            + click(60, 64 + 48 + 2) + click(50, 68 + 48 + 1) + "key Z\n"
            "key Up 20\n" + click(60, 66) + "key Right\nkey Z\n"
            "key Esc\n",
        true);
    platform::GridData m = qvtest::readshot(dir.file("m.bmp"));
    EXPECT_TRUE(qvtest::showstext(m, " Assign ", 41, 228, g.popuptextcolour));
    // The hand on Edit covers the first place of two rows.
    EXPECT_TRUE(qvtest::showstext(m, "Edit   ", 49, 236, g.popuptextcolour));
    EXPECT_TRUE(qvtest::showstext(m, "Cancel ", 49, 244, g.popuptextcolour));
    platform::GridData e = qvtest::readshot(dir.file("e.bmp"));
    EXPECT_TRUE(qvtest::showstext(e, "Original", 32, 204, g.paneltextcolour));
    ColourMap game = g.gamecolours;
    std::vector<int> tile = qvtest::bytesat(img, g.titlepos + 16 * 16, 16);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int shade = ((tile[size_t(2 * r)] >> (7 - c)) & 1) + 2 * ((tile[size_t(2 * r + 1)] >> (7 - c)) & 1);
            EXPECT_EQ(e.at(32 + c, 220 + r), colour(game[size_t(shade)])) << r << "," << c;
        }
    set(g.ffltitle, 0x89);
    want[size_t(g.ffltitle + 1)] = 0x75;
    expectwritten();
}

TEST_F(TitleEditor, TheListAndTheMaps) {
    run("shot " + dir.file("l.bmp") + "\nkey Esc\n", false);
    platform::GridData s = qvtest::readshot(dir.file("l.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "Exit", 60, 28, g.buttontextcolour));
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(0x80 + i, 2), 48, 68 + 16 * i, g.listtextcolour))
            << i;
        EXPECT_TRUE(qvtest::showstext(s, std::string(1, char('A' + i)), 96, 68 + 16 * i, g.listtextcolour)) << i;
    }
    EXPECT_TRUE(qvtest::showstext(s, " Z:assign  X:edit", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  esc:exit  LMB:select", 0, 272, g.helplinetextcolour));
    // Every cell in the letter view: its tile's letter, or the checker.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c) {
            int code = qvtest::titlemapcode(0, r, c);
            bool title = code >= 0x80 && code <= 0xBF;
            int glyph = title ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123456789-*#"[code - 0x80]
                              : g.checkerglyph;
            EXPECT_TRUE(qvtest::showsglyph(s, glyph, 152 + 8 * c, 64 + 8 * r, g.paneltextcolour)) << r << "," << c;
        }
    EXPECT_EQ(workingcopy(), img.bytes);
}

}  // namespace
