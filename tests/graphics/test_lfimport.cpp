// LF text import and the grab position screen, driven headless: files the
// export wrote read back whole, files of another size go through the grab
// box, and refused or cancelled imports leave the picture as it was.
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/grabpos.h"
#include "graphics/lfimport.h"
#include "graphics/picturefiles.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

std::vector<int> varied(int n, int seed = 19) {
    std::vector<int> v(size_t(16 * n));
    for (size_t i = 0; i < v.size(); ++i) v[i] = int((i * 73 + size_t(seed)) % 256);
    return v;
}

// Two tiles side by side: the left one all shade 1, the right one all shade 2.
const std::string twotiles = [] {
    std::string s = "./X#\r\n1\r\n1\r\n";
    for (int y = 0; y < 8; ++y) s += "////////XXXXXXXX\r\n";
    return s;
}();
// A tile all of one shade.
std::vector<int> solid(int shade) {
    std::vector<int> t(16, 0);
    for (int y = 0; y < 8; ++y) {
        t[size_t(2 * y)] = shade & 1 ? 0xFF : 0;
        t[size_t(2 * y + 1)] = shade & 2 ? 0xFF : 0;
    }
    return t;
}

class LfImport : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.graphicsfile = dir.file("pic.txt");
    }
    int import(std::vector<int>& pic, int rows, int cols, const std::string& file, const std::string& input) {
        qvtest::writefile(g.graphicsfile, file);
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = loadlftext(pic, rows, cols, g.gamecolours);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return result;
    }
};

TEST_F(LfImport, AnExportOfTheSameSizeReadsBackWithoutTheGrabScreen) {
    std::vector<int> want = varied(16), pic(256, 0);
    EXPECT_EQ(import(pic, 4, 4, lftextbytes(want, 4, 4), ""), 0);
    EXPECT_EQ(pic, want);
}

TEST_F(LfImport, ALargerSourceOpensTheGrabBox) {
    struct Case {
        const char* input;
        int result;
        bool right;   // the right tile taken
    };
    const Case cases[] = {
        {"key Enter\n", 0, false},
        {"key Right\nkey Z\n", 0, true},
        {"click 148 118\nclick 100 204\n", 0, true},   // the right tile, then OK
        {"key Right\nkey Esc\n", 1, false},
        {"key Right\nclick 160 204\n", 1, false},     // Cancel
        {"close\n", 1, false},
    };
    for (const Case& c : cases) {
        std::vector<int> pic = varied(1), before = pic;
        EXPECT_EQ(import(pic, 1, 1, twotiles, c.input), c.result) << c.input;
        EXPECT_EQ(pic, c.result != 0 ? before : solid(c.right ? 2 : 1)) << c.input;
    }
}

TEST_F(LfImport, TheGrabScreenShowsTheSourceCentred) {
    std::vector<int> pic(16, 0);
    import(pic, 1, 1, twotiles, "shot " + dir.file("g.bmp") + "\nkey Esc\n");
    platform::GridData s = qvtest::readshot(dir.file("g.bmp"));
    ASSERT_EQ(s.width, 288);
    // The source, 16 x 8 pixels, has its top-left at (136, 116); the box
    // starts on its left tile.
    EXPECT_EQ(s.at(138, 118), palettecolour(g.gamecolours[1]));
    EXPECT_EQ(s.at(151, 123), palettecolour(g.gamecolours[2]));
    EXPECT_EQ(s.at(135, 116), palettecolour(g.spritebgcolour));
    EXPECT_EQ(s.at(136, 116), palettecolour(g.cursorcolour));
    EXPECT_EQ(s.at(143, 123), palettecolour(g.cursorcolour));
    EXPECT_EQ(s.at(144, 116), palettecolour(g.gamecolours[2]));
    EXPECT_TRUE(qvtest::showstext(s, "   OK   ", 72, 204, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 152, 204, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:position  LMB:position", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:OK  esc:cancel", 0, 280, g.helplinetextcolour));
}

TEST_F(LfImport, TilesFromOutsideTheSourceAreLeftAsTheyWere) {
    // A 2 x 2 picture over the two-tile source, the box one tile to the
    // left: only picture tile (0, 1) lies on the source (its left tile).
    std::vector<int> pic = varied(4), want = pic;
    std::vector<int> left = solid(1);
    std::copy(left.begin(), left.end(), want.begin() + 16);
    EXPECT_EQ(import(pic, 2, 2, twotiles, "key Left\nkey Enter\n"), 0);
    EXPECT_EQ(pic, want);
}

TEST_F(LfImport, AFileWithoutASizeIsRefusedWithANotice) {
    for (const char* file : {"./X#\r\n0\r\n1\r\n", "./X#\r\n10\r\n1\r\n", "./X#\r\nz\r\n1\r\n", ""}) {
        std::vector<int> pic = varied(1), before = pic;
        EXPECT_EQ(import(pic, 1, 1, file, "shot " + dir.file("n.bmp") + "\nkey Z\n"), 1) << file;
        EXPECT_EQ(pic, before) << file;
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("n.bmp")), "  Zero size   ", "    image     ", 92, 92))
            << file;
    }
}

TEST_F(LfImport, CustomShadeCharactersAndAnyLineEnds) {
    // One tile column pair: row 0 of the left tile "dcbadcba", the rest "a".
    std::string body = "dcbadcba";
    body += std::string(8, 'a');
    for (int y = 1; y < 8; ++y) body += std::string(16, 'a');
    std::vector<int> pic(32, 0xAA);
    EXPECT_EQ(import(pic, 1, 2, "abcd\n1\n1\n" + body, ""), 0);
    std::vector<int> want(32, 0);
    want[0] = 0b10101010;   // shades 3 2 1 0 3 2 1 0: the low plane
    want[1] = 0b11001100;   //                          the high plane
    EXPECT_EQ(pic, want);
}

class GrabPosition : public qvtest::ScreenTest {};

TEST_F(GrabPosition, TheLimitsKeepTheBoxInTheImageArea) {
    GrabLimits lim = grablimits(2, 2, 1, 1);
    EXPECT_EQ(lim.xlo, -11);
    EXPECT_EQ(lim.xhi, 12);
    EXPECT_EQ(lim.ylo, -7);
    EXPECT_EQ(lim.yhi, 8);
    struct Case {
        const char* input;
        int gx, gy;
    };
    const Case cases[] = {
        {"key Left 30\nkey Enter\n", -11, 0},
        {"key Right 30\nkey Enter\n", 12, 0},
        {"key Up 30\nkey Down\nkey Enter\n", 0, -6},
        {"click 133 114\nkey Enter\n", 0, 0},    // 3 pixels left of the source counts as column 0
        {"click 124 114\nkey Enter\n", -1, 0},
        {"click 48 56\nclick 100 204\n", -11, -7},
        {"click 20 20\nkey Enter\n", 0, 0},      // outside the image area: nothing
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int gx = 99, gy = 99;
        EXPECT_EQ(pickgrabpos(gx, gy, 0, 0, 2, 2, 1, 1), 0) << c.input;
        EXPECT_EQ(gx, c.gx) << c.input;
        EXPECT_EQ(gy, c.gy) << c.input;
    }
}

}  // namespace
