// Bitmap import: the colour reduction and the shade proposals on their own,
// then loadbitmap driven headless over bitmaps the tests write through SDL2.
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/bitmapimport.h"
#include "graphics/colourreduce.h"
#include "graphics/exportpic.h"
#include "tests/fixtures/bitmaps.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using platform::rgb;

// A colour is judged by the sum of the upper four bits of its red, green and blue. The shades run
// from 0 for the lightest to 3 for the darkest, and several cases sit right at a limit between two
// shades.
TEST(ColourReduction, ShadeProposals) {
    struct Case {
        const char* what;
        platform::Colour colour;
        int shade;
    };
    // 192 counts as 12 per channel, so three of them make 36 and still give shade 0, while a blue
    // of 176 counts as 11 and the sum of 35 gives shade 1. At the dark end a lone red of 128 has
    // the sum 8 and gives shade 2, and a lone blue of 112 has the sum 7 and gives shade 3.
    const Case cases[] = {
        {"white", rgb(255, 255, 255), 0}, {"black", rgb(0, 0, 0), 3},       {"pure red", rgb(255, 0, 0), 2},
        {"dark red", rgb(128, 0, 0), 2},  {"grey", rgb(128, 128, 128), 1},  {"dim blue", rgb(0, 0, 112), 3},
        {"sum 36", rgb(192, 192, 192), 0},  {"sum 35", rgb(192, 192, 176), 1},  {"sum 12", rgb(64, 64, 64), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(proposeshade(reducedcolour(c.colour)), c.shade) << c.what;
    // The low four bits of each channel are dropped and red, green and blue fill the upper three
    // bytes, leaving the lowest byte zero.
    EXPECT_EQ(reducedcolour(rgb(255, 255, 255)), 0xF0F0F000u);
}

TEST(ColourReduction, ASpriteColourMapKeepsShade0ForTheFirstColour) {
    std::vector<uint32_t> colours = {reducedcolour(rgb(0, 0, 0)), reducedcolour(rgb(255, 255, 255)),
                                     reducedcolour(rgb(128, 128, 128)), reducedcolour(rgb(64, 64, 64))};
    EXPECT_EQ(proposeshades(colours, false), (std::vector<int>{3, 0, 1, 2}));
    // With the flag set the first colour gets shade 0 however dark it is, so black goes from 3 to
    // 0. The others keep off shade 0: white moves from 0 to 1, the grey of 128 from 1 to 2, and
    // the grey of 64 stays at 2.
    EXPECT_EQ(proposeshades(colours, true), (std::vector<int>{0, 1, 2, 2}));
    // An empty list has no first colour to give shade 0, and must come back empty.
    EXPECT_TRUE(proposeshades({}, true).empty());
}

TEST(ColourReduction, ColoursDifferingOnlyInTheLowBitsShareAnEntry) {
    // (0x12, 0x34, 0x56) and (0x1F, 0x3A, 0x5B) both reduce to (0x10, 0x30, 0x50); only the red of
    // 0x22 makes a second entry.
    platform::GridData px = qvtest::pixelgrid(3, 2, [](int x, int y) {
        return x + y == 0 ? rgb(0x12, 0x34, 0x56) : (x + y) % 2 ? rgb(0x1F, 0x3A, 0x5B) : rgb(0x22, 0x34, 0x56);
    });
    ColourReduction r = reducecolours(px);
    ASSERT_EQ(r.colours.size(), 2u);
    EXPECT_EQ(r.colours[0], 0x10305000u);
    EXPECT_EQ(r.colours[1], 0x20305000u);
    // One index into colours per pixel, row by row: the second entry belongs to (2, 0) and (1, 1),
    // which are items 2 and 4 at a width of 3.
    EXPECT_EQ(r.pixelmap, (std::vector<int>{0, 0, 1, 0, 1, 0}));
}

class BitmapImport : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // loadbitmap is given no path and reads g.graphicsfile, so a test has to write its bitmap
        // there before it calls import.
        g.graphicsfile = dir.file("pic.bmp");
    }
    // Runs loadbitmap on a script of input. The quit flag and leftover input are cleared first, so
    // that several imports in one test do not disturb each other.
    int import(std::vector<int>& pic, int rows, int cols, const std::string& input, const ColourMap& map) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        // The tile counts become pixels here, and the width goes first although import takes rows
        // before cols.
        int result = loadbitmap(pic, 8 * cols, 8 * rows, map);
        // Input left over means that a screen closed earlier than the script expected.
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return result;
    }
    int import(std::vector<int>& pic, int rows, int cols, const std::string& input) {
        return import(pic, rows, cols, input, g.gamecolours);
    }
};

// Shades as the game colours show them, pixel (x, y) in shade f(x, y).
template <class F>
platform::GridData gamepixels(int w, int h, F f) {
    return qvtest::pixelgrid(w, h, [&](int x, int y) { return palettecolour(g.gamecolours[size_t(f(x, y))]); });
}

// The picture of cols x rows tiles whose pixel (x, y) has shade f(x, y).
template <class F>
std::vector<int> shadepicture(int rows, int cols, F f) {
    // A tile takes 16 entries, two for each pixel row: the low bits of the shades, then the high
    // bits. The leftmost pixel is bit 7.
    std::vector<int> pic(size_t(16 * rows * cols), 0);
    for (int y = 0; y < 8 * rows; ++y)
        for (int x = 0; x < 8 * cols; ++x) {
            // With cols = 3, pixel (9, 10) lies in tile 1 * 3 + 1 = 4 and in its row 2, so b = 64
            // + 4 = 68 and the bit is 6. Shade 2 there sets only entry 69.
            size_t b = size_t(16 * ((y / 8) * cols + x / 8) + 2 * (y % 8));
            int s = f(x, y), bit = 7 - x % 8;
            pic[b] |= (s & 1) << bit;
            pic[b + 1] |= (s >> 1) << bit;
        }
    return pic;
}

// The top row starts 0, 3, 2, 1 and the left column 0, 1, 2, 3, so a picture with x and y swapped
// would not pass.
auto pattern = [](int x, int y) { return (x * 3 + y * 5 + x * y) % 4; };

TEST_F(BitmapImport, TheSameSizeSkipsTheGrabScreenAndEveryLayoutGivesTheSameBytes) {
    std::vector<int> want = shadepicture(2, 3, pattern);
    for (int bits : {24, 8, 32}) {
        ASSERT_TRUE(qvtest::savebitmap(gamepixels(24, 16, pattern), g.graphicsfile, bits));
        // The filler has to be overwritten completely for pic to equal want. The single Enter
        // answers the colour screen, the only one to open at this size.
        std::vector<int> pic(96, 0x5A);
        EXPECT_EQ(import(pic, 2, 3, "key Enter\n"), 0) << bits;
        EXPECT_EQ(pic, want) << bits;
    }
}

TEST_F(BitmapImport, ABitmapExportReadsBack) {
    std::vector<int> want = shadepicture(2, 2, pattern);
    ASSERT_EQ(writeexport(ExportKind::Bitmap, want, 2, 2, g.gamecolours), 0);
    std::vector<int> pic(64, 0);
    EXPECT_EQ(import(pic, 2, 2, "key Enter\n"), 0);
    EXPECT_EQ(pic, want);
}

TEST_F(BitmapImport, TheGrabBoxOverALargerImage) {
    // 32 x 32: each quarter has a shade pattern of its own; the lower right
    // quarter a checker of shades 0 and 3.
    auto quarters = [](int x, int y) { return x >= 16 && y >= 16 ? ((x + y) % 2) * 3 : (x < 16) + (y < 16); };
    ASSERT_TRUE(qvtest::savebitmap(gamepixels(32, 32, quarters), g.graphicsfile, 24));
    std::vector<int> want = shadepicture(2, 2, [](int x, int y) { return ((x + y) % 2) * 3; });
    struct Case {
        const char* input;
        int result;
    };
    // The image is drawn from (40, 40), so a click at (56, 56) puts the box at image point (16,
    // 16). The first confirmation leaves the grab screen, the second the colour screen.
    const Case cases[] = {
        {"click 56 56\nkey Enter\nkey Enter\n", 0},
        {"key Right 16\nkey Down 16\nkey Z\nkey Enter\n", 0},
        {"key Right 16\nkey Down 16\nclick 100 230\nclick 230 48\n", 0},   // the OK buttons
        {"click 56 56\nkey Esc\n", 1},
        {"click 56 56\nclick 180 230\n", 1},
        {"click 56 56\nkey Enter\nkey Esc\n", 1},                          // cancelled on the colour screen
        {"click 56 56\nkey Enter\nclick 230 80\n", 1},
    };
    for (const Case& c : cases) {
        std::vector<int> pic(64, 0x5A);
        EXPECT_EQ(import(pic, 2, 2, c.input), c.result) << c.input;
        // Cancelling on either screen must leave the caller's picture as it was.
        EXPECT_EQ(pic, c.result == 0 ? want : std::vector<int>(64, 0x5A)) << c.input;
    }
    // The box runs from (0, 0) to (192, 152): its outline one pixel outside.
    for (const char* input : {"key Left 5\nkey Up 5\n", "key Right 200\nkey Down 160\n", "click 247 207\n"}) {
        std::vector<int> pic(64, 0);
        import(pic, 2, 2, std::string(input) + "shot " + dir.file("b.bmp") + "\nkey Esc\n");
        platform::GridData s = qvtest::readshot(dir.file("b.bmp"));
        // The fifth character tells "key Left" from the other two inputs, which both push the box
        // to its lower right limit.
        bool low = input[4] == 'L';
        int x = low ? 39 : 39 + 192, y = low ? 39 : 39 + 152;
        EXPECT_EQ(s.at(x, y), palettecolour(g.cursorcolour)) << input;
        // The outline of a 16 x 16 box is 18 pixels wide, so its far corner lies 17 further on. It
        // is hollow: the box's own first pixel keeps the image's colour.
        EXPECT_EQ(s.at(x + 17, y + 17), palettecolour(g.cursorcolour)) << input;
        EXPECT_NE(s.at(x + 1, y + 1), palettecolour(g.cursorcolour)) << input;
    }
}

TEST_F(BitmapImport, ALargeImageScrollsUnderTheViewport) {
    // 300 x 200: the box stops at (192, 152), then the image scrolls.
    ASSERT_TRUE(qvtest::savebitmap(gamepixels(300, 200, [](int x, int y) { return x == 299 && y == 199 ? 3 : 0; }),
                                   g.graphicsfile, 24));
    std::vector<int> pic(64, 0);
    // The origin can go no further than (300 - 16, 200 - 16) = (284, 184), so the surplus key
    // presses have no effect. The one dark pixel at (299, 199) then lands at (15, 15) of the grab.
    EXPECT_EQ(import(pic, 2, 2, "key Right 290\nkey Down 190\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(pic, shadepicture(2, 2, [](int x, int y) { return x == 15 && y == 15 ? 3 : 0; }));
    // The scroll bars, clicked, scroll one pixel at a time.
    EXPECT_EQ(import(pic, 2, 2, "click 250 100\nclick 100 210\nclick 100 210\nkey Enter\nkey Enter\n"), 0);
    // pic still holds the shade 3 of the import before, so only a fresh write makes it all zero.
    EXPECT_EQ(pic, shadepicture(2, 2, [](int, int) { return 0; }));
}

TEST_F(BitmapImport, PixelsOutsideASmallerImageTakeTheSpriteBackground) {
    platform::GridData image = qvtest::pixelgrid(4, 4, [](int, int) { return rgb(1, 2, 3); });
    // The grab covers columns -1 to 1 and rows 2 to 4, so its first column and last row lie
    // outside the image. The colours inside come back unreduced.
    platform::GridData grab = grabpixels(image, -1, 2, 3, 3);
    const platform::Colour bg = palettecolour(g.spritebgcolour), c = rgb(1, 2, 3);
    EXPECT_EQ(grab.pixels, (std::vector<platform::Colour>{bg, c, c, bg, c, c, bg, bg, bg}));
}

TEST_F(BitmapImport, TheColourScreenChangesAColoursShade) {
    // Two colours: white (shade 0) left, black (shade 3) right.
    ASSERT_TRUE(qvtest::savebitmap(qvtest::pixelgrid(8, 8, [](int x, int) { return x < 4 ? rgb(255, 255, 255) : rgb(0, 0, 0); }),
                                   g.graphicsfile, 24));
    struct Case {
        const char* input;
        int left, right;
    };
    // Z opens the choice on the colour under the hand, starting from its present shade. Z or Enter
    // takes the new shade, and a further Enter accepts the whole screen; a click on a swatch takes
    // it at once.
    const Case cases[] = {
        {"key Enter\n", 0, 3},
        {"key Z\nkey Right\nkey Z\nkey Enter\n", 1, 3},
        {"key Down\nkey Z\nkey Left\nkey Enter\nkey Enter\n", 0, 2},
        {"key Z\nkey Left\nkey Esc\nkey Enter\n", 0, 3},          // Esc closes the choice unchanged
        {"click 230 142\nclick 200 236\nkey Enter\n", 0, 2},      // row 1, swatch 2
        {"click 230 190\nkey Enter\n", 0, 3},                     // an empty row: no choice
    };
    for (const Case& c : cases) {
        std::vector<int> pic(16, 0);
        EXPECT_EQ(import(pic, 1, 1, c.input), 0) << c.input;
        EXPECT_EQ(pic, shadepicture(1, 1, [&](int x, int) { return x < 4 ? c.left : c.right; })) << c.input;
    }
    // The screen as it waits with the choice open on the second colour.
    std::vector<int> pic(16, 0);
    import(pic, 1, 1, "key Down\nkey Z\nshot " + dir.file("c.bmp") + "\nkey Esc\nkey Esc\n");
    platform::GridData s = qvtest::readshot(dir.file("c.bmp"));
    EXPECT_EQ(s.at(219, 127), rgb(0xF0, 0xF0, 0xF0)) << "the reduced colour";
    EXPECT_EQ(s.at(219, 143), rgb(0, 0, 0));
    EXPECT_EQ(s.at(100, 60), rgb(255, 255, 255)) << "the grabbed pixels at (100, 60)";
    EXPECT_EQ(s.at(100, 156), palettecolour(g.gamecolours[0])) << "the preview at (100, 156)";
    EXPECT_EQ(s.at(107, 156), palettecolour(g.gamecolours[3]));
    EXPECT_EQ(s.at(150, 226), palettecolour(g.notecolour));
    EXPECT_TRUE(qvtest::showstext(s, "   OK   ", 200, 44, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:OK  esc:cancel", 0, 280, g.helplinetextcolour));
}

TEST_F(BitmapImport, TheListScrollsOverManyColours) {
    // Seven greys in a row, darkest last: the proposals run 0 0 1 1 2 2 3.
    const int levels[7] = {255, 192, 160, 128, 80, 64, 0};
    ASSERT_TRUE(qvtest::savebitmap(qvtest::pixelgrid(8, 8, [&](int x, int) { int v = levels[std::min(x, 6)]; return rgb(v, v, v); }),
                                   g.graphicsfile, 24));
    std::vector<int> pic(16, 0);
    // Down to the last row and one more scrolls: the hand is on the sixth colour.
    EXPECT_EQ(import(pic, 1, 1, "key Down 5\nkey Z\nkey Right\nkey Enter\nkey Enter\n"), 0);
    // Column 5 holds the grey of 64, raised by Right from its proposed shade 2 to 3.
    const int want[8] = {0, 0, 1, 1, 2, 3, 3, 3};
    EXPECT_EQ(pic, shadepicture(1, 1, [&](int x, int) { return want[x]; }));
}

TEST_F(BitmapImport, ASpriteColourMapTakesTheTopLeftColourAsShade0) {
    ASSERT_TRUE(qvtest::savebitmap(qvtest::pixelgrid(8, 8, [](int x, int) { return x == 0 ? rgb(0, 0, 0) : rgb(255, 255, 255); }),
                                   g.graphicsfile, 24));
    std::vector<int> pic(16, 0);
    // The map passed in makes the difference: under g.gamecolours black would be proposed as 3 and
    // white as 0, but here black is first and takes 0, which moves white to 1.
    EXPECT_EQ(import(pic, 1, 1, "key Enter\n", g.spritecolours), 0);
    EXPECT_EQ(pic, shadepicture(1, 1, [](int x, int) { return x == 0 ? 0 : 1; }));
}

TEST_F(BitmapImport, AFileThatIsNotABitmapReturns1WithoutAMessage) {
    for (const char* bytes : {"./X#\r\n1\r\n1\r\n", "BM", ""}) {
        qvtest::writefile(g.graphicsfile, std::string(bytes));
        std::vector<int> pic(16, 7);
        platform::clearConsoleLines();
        // The script is empty because no screen may open and wait for input.
        EXPECT_EQ(import(pic, 1, 1, ""), 1) << bytes;
        EXPECT_EQ(pic, std::vector<int>(16, 7));
        EXPECT_TRUE(platform::consoleLines().empty());
    }
}

}  // namespace
