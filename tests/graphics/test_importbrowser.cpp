// The graphic import browser and the custom format editor, driven headless:
// the offset, scrolling, the scroll bars, jumps near the end of the file,
// the browse size, the grab with and without the grab box, the paired view
// of "glider", the format dialog and the editor's lists.
#include <filesystem>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/customformat.h"
#include "graphics/grabpos.h"
#include "graphics/importbrowser.h"
#include "graphics/tileformats.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::shown;
using qvtest::showstext;

// A byte of the import file: never 0, so bytes read past its end show.
uint8_t filebyte(size_t k) { return uint8_t(0x80 | ((k * 37 + k / 256) & 0x7F)); }

// The picture a normal grab of rows x cols tiles at start gives: the file's
// bytes there, 0 past its end.
std::vector<int> filebytes(size_t size, size_t start, size_t n) {
    std::vector<int> b(n);
    // A request may run over the end of the file: with size 0x100, start 0xF8 and n 16, the first
    // 8 values come from the file and the other 8 are 0.
    for (size_t k = 0; k < n; ++k) b[k] = start + k < size ? filebyte(start + k) : 0;
    return b;
}

// Holds what the test's own pickgrabpos was last given. calls tells whether it ran at all, which
// matters where no grab box may open.
struct GrabCall {
    int x0 = -1, y0 = -1, frows = -1, fcols = -1, rows = -1, cols = -1;
    int calls = 0;
};

// Runs the browser over a file whose contents are computed, so the expected picture at an offset
// can be worked out with filebytes() instead of being stored. A test calls makefile() first, then
// browse() with scripted input, and compares either the returned picture or the display left on
// the screen.
class ImportBrowser : public qvtest::ScreenTest {
protected:
    ColourMap colours{214, 135, 50, 1};
    size_t filesize = 0;

    void makefile(size_t size) {
        filesize = size;
        std::vector<uint8_t> bytes(size);
        for (size_t k = 0; k < size; ++k) bytes[k] = filebyte(k);
        // importgraph() is given no path: it reads the file that g.graphicsfile names, so the name
        // has to be set before browse().
        g.graphicsfile = dir.file("tiles.bin");
        qvtest::writefile(g.graphicsfile, bytes);
    }

    int browse(std::vector<int>& picture, int mode, int rows, int cols, const std::string& input,
               const ImportCalls& calls = {}) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        picture.assign(size_t(16 * rows * cols), 0);
        ColourMap before = colours;
        int result = importgraph(picture, mode, rows, cols, colours, calls);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        EXPECT_EQ(colours, before);
        return result;
    }

    // The shade colour the display shows at (x, y).
    bool showsshade(int x, int y, int shade) const { return pixel(x, y) == colour(colours[size_t(shade)]); }
};

std::string jumpto(const std::string& hex) { return "key Tab\ntype " + hex + "\nkey Enter\n"; }

TEST_F(ImportBrowser, TheOffsetHasAsManyDigitsAsTheFileSize) {
    struct Case {
        size_t size;
        std::string input;
        std::string shows;
        size_t grabbed;
    };
    // The digit count is that of the file size in hex: 0x20000 has five, 0x100 three and 0x10 two.
    // Offset 1FFF0 leaves exactly one 16-byte tile, and FFF lies beyond a file of 0x100 bytes, so
    // the view stays at 0.
    const Case cases[] = {
        {0x20000, "", "00000", 0},
        {0x20000, jumpto("1FFF0"), "1FFF0", 0x1FFF0},
        {0x20000, jumpto("123456"), "12345", 0x12345},   // the sixth digit is not taken
        {0x20000, jumpto("20000"), "00000", 0},          // at the file size: ignored
        {0x100, jumpto("FFF"), "000", 0},
        {0x100, jumpto("F0"), "0F0", 0xF0},
        {0x10, "", "00", 0},
    };
    for (const Case& c : cases) {
        makefile(c.size);
        std::vector<int> pic;
        // Show the offset, then grab the first candidate there.
        EXPECT_EQ(browse(pic, 4, 1, 1, c.input + "key Esc\n"), 1);
        EXPECT_TRUE(showstext(shown(), c.shows, 32, 68, g.paneltextcolour)) << c.shows;
        // The same text with one more 0 must not match. Together with the check above this pins
        // the number of digits, not just the leading ones.
        EXPECT_FALSE(showstext(shown(), c.shows + "0", 32, 68, g.paneltextcolour)) << c.shows;
        EXPECT_EQ(browse(pic, 4, 1, 1, c.input + "key Z\n"), 0);
        EXPECT_EQ(pic, filebytes(c.size, c.grabbed, 16)) << c.shows;
    }
}

TEST_F(ImportBrowser, ScrollingMovesByAWholeRowOfCandidates) {
    struct Case {
        const char* what;
        int mode, rows, cols;
        size_t size;
        std::string input;
        // File offset of the tile expected under the hand: view offset + row * row size + column *
        // candidate size. Cells start at (40, 100) and are 8 pixels wide, 16 apart, so (59, 119)
        // is row 1, column 1, which is tile 9, while x 49 falls in the gap after column 0.
        size_t grabbed;
    };
    // The plain view has 6 rows of 8 tiles, 128 bytes a row. Down 6 spends five steps reaching the
    // bottom row and the sixth scrolls, so the hand is on row 5 of a view starting at 128: 128 + 5
    // * 128 = 768. In the 2x2 view a candidate is 64 bytes, five make a row of 320, and the fourth
    // Down scrolls.
    const Case cases[] = {
        {"down on the bottom row scrolls 8 tiles", 4, 1, 1, 0x1000, "key Down 6\nkey Z\n", 128 + 5 * 128},
        {"and up on the top row scrolls back", 4, 1, 1, 0x1000, "key Down 6\nkey Up 6\nkey Z\n", 0},
        {"never below 0", 4, 1, 1, 0x1000, "key Up 3\nkey Z\n", 0},
        {"a part row up stops at 0", 4, 1, 1, 0x1000, jumpto("10") + "key Up\nkey Z\n", 0},
        {"left and right stay in the grid", 4, 1, 1, 0x1000, "key Right 9\nkey Left 2\nkey Z\n", 5 * 16},
        {"no scrolling when the view reaches the end", 4, 1, 1, 768, "key Down 7\nkey Z\n", 5 * 128},
        {"the 2x2 view scrolls five candidates", 1, 2, 2, 0x1000, "key Down 4\nkey Z\n", 320 + 3 * 320},
        {"the upper scroll bar", 4, 1, 1, 0x1000, "key Down 6\nclick 100 88\nkey Z\n", 5 * 128},
        {"the lower scroll bar", 4, 1, 1, 0x1000, "click 100 200\nkey Z\n", 128},
        {"B and F step one byte", 4, 1, 1, 0x1000, "key F 3\nkey B\nkey Z\n", 2},
        {"the -1 and +1 boxes", 4, 1, 1, 0x1000, "click 70 225\nclick 70 225\nclick 40 225\nkey Z\n", 1},
        {"B at offset 0", 4, 1, 1, 0x1000, "key B\nkey Z\n", 0},
        {"F stops at the last byte", 4, 1, 1, 3, "key F 5\nkey Z\n", 2},
        {"a click on a candidate grabs it", 4, 1, 1, 0x1000, "click 59 119\n", (8 + 1) * 16},
        {"a click beside a cell does nothing", 4, 1, 1, 0x1000, "click 49 100\nkey Z\n", 0},
    };
    for (const Case& c : cases) {
        makefile(c.size);
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, c.mode, c.rows, c.cols, c.input), 0) << c.what;
        EXPECT_EQ(pic, filebytes(c.size, c.grabbed, size_t(16 * c.rows * c.cols))) << c.what;
    }
}

TEST_F(ImportBrowser, TheScrollBarsShowWhereTheViewCanMove) {
    struct Case {
        size_t size;
        std::string input;
        bool upper, lower;
    };
    // A bar shows where bytes remain beyond that edge of the view. The view holds 6 * 8 * 16 = 768
    // bytes, so in a file of 0x1000 the last full view starts at 0xD00; at 0xCFF one byte is still
    // below it and the lower bar shows.
    const Case cases[] = {
        {0x1000, "", false, true},
        {0x1000, "key F\n", true, true},
        {768, "", false, false},     // the view covers 6 x 8 tiles of 16 bytes
        {769, "", false, true},
        {0x1000, jumpto("D00"), true, false},
        {0x1000, jumpto("CFF"), true, true},
    };
    for (const Case& c : cases) {
        makefile(c.size);
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, 4, 1, 1, c.input + "key Esc\n"), 1);
        EXPECT_EQ(pixel(33, 85) == colour(g.scrollcolour), c.upper) << c.input;
        EXPECT_EQ(pixel(33, 197) == colour(g.scrollcolour), c.lower) << c.input;
        EXPECT_EQ(pixel(33, 85) == colour(g.panelcolour), !c.upper) << c.input;
    }
}

TEST_F(ImportBrowser, BytesPastTheEndComeInAs0) {
    makefile(0x100);
    std::vector<int> pic;
    EXPECT_EQ(browse(pic, 4, 1, 1, jumpto("F8") + "key Esc\n"), 1);
    // Candidate (0, 0) holds the last 8 bytes and 8 zeros; every later one is
    // past the end, shade 0 throughout.
    std::vector<int> want = filebytes(0x100, 0xF8, 16);
    // Rebuilds the shade of each pixel from its two plane bytes, bit 7 being the left pixel. The 8
    // real bytes cover rows 0 to 3; rows 4 to 7 are shade 0.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int shade = (want[size_t(2 * y)] >> (7 - x) & 1) + 2 * (want[size_t(2 * y + 1)] >> (7 - x) & 1);
            EXPECT_TRUE(showsshade(40 + x, 100 + y, shade)) << x << "," << y;
            EXPECT_TRUE(showsshade(56 + x, 100 + y, 0)) << x << "," << y;
            EXPECT_TRUE(showsshade(152 + x, 180 + y, 0)) << x << "," << y;
        }
    EXPECT_EQ(browse(pic, 4, 1, 1, jumpto("F8") + "key Z\n"), 0);
    EXPECT_EQ(pic, want);
    // A candidate wholly past the end can still be chosen: this one starts at 0x108 in a file of
    // 0x100 bytes and gives 16 zeros.
    EXPECT_EQ(browse(pic, 4, 1, 1, jumpto("F8") + "key Right\nkey Z\n"), 0);
    EXPECT_EQ(pic, std::vector<int>(16, 0));

    // The "+1" preview at the last byte: one file byte, then zeros.
    EXPECT_EQ(browse(pic, 4, 1, 1, jumpto("FE") + "key Esc\n"), 1);
    // One byte on from 0xFE is 0xFF, the last one. It is the low plane of the top row and the high
    // plane is missing, so the shades there are 0 or 1.
    int last = filebyte(0xFF);
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(showsshade(68 + x, 224, last >> (7 - x) & 1)) << x;
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(showsshade(68 + x, 225, 0)) << x;
}

TEST_F(ImportBrowser, TheBytePreviewsShowTheCandidateOneByteEitherSide) {
    makefile(0x1000);
    // Compares two 8 by 8 pixel squares, which may come from different screens, so a preview can
    // be held against the grid as it looks at the offset the preview stands for.
    auto same = [](const platform::GridData& a, int ax, int ay, const platform::GridData& b, int bx, int by) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (a.at(ax + x, ay + y) != b.at(bx + x, by + y)) return false;
        return true;
    };
    std::vector<int> pic;
    browse(pic, 4, 1, 1, "key Esc\n");
    platform::GridData at0 = shown();
    browse(pic, 4, 1, 1, "key F\nkey Esc\n");
    platform::GridData at1 = shown();
    browse(pic, 4, 1, 1, "key F 2\nkey Esc\n");
    platform::GridData at2 = shown();
    // Offsets 0 and 1 have to look different, or the comparisons below would pass whichever of the
    // two a preview showed.
    EXPECT_FALSE(same(at0, 40, 100, at1, 40, 100));
    EXPECT_TRUE(same(at0, 36, 224, at0, 40, 100));   // at offset 0, "-1" shows offset 0
    EXPECT_TRUE(same(at0, 68, 224, at1, 40, 100));
    EXPECT_TRUE(same(at1, 36, 224, at0, 40, 100));
    EXPECT_TRUE(same(at1, 68, 224, at2, 40, 100));
    // In the 2x2 view the previews hold the first candidate's 2 x 2 tiles.
    browse(pic, 1, 2, 2, "key Esc\n");
    platform::GridData block0 = shown();
    browse(pic, 1, 2, 2, "key F\nkey Esc\n");
    platform::GridData block1 = shown();
    // The four tiles run left to right, then down: t = 3 is 8 pixels right and 8 down. These
    // previews start 4 pixels further up and left than the single-tile ones, at (32, 220) and (64,
    // 220).
    for (int t = 0; t < 4; ++t) {
        int dx = 8 * (t % 2), dy = 8 * (t / 2);
        EXPECT_TRUE(same(block0, 32 + dx, 220 + dy, block0, 44 + dx, 100 + dy)) << t;
        EXPECT_TRUE(same(block0, 64 + dx, 220 + dy, block1, 44 + dx, 100 + dy)) << t;
    }
}

TEST_F(ImportBrowser, TheSizeCycle) {
    makefile(0x1000);
    struct Case {
        std::string input;
        int R, C;
    };
    // R goes through the heights 4, 6 and 8 first and then widens: 4x4, 6x4, 8x4, 4x6 and so on to
    // 8x8, the ninth, after which it starts over. A size outside the cycle, such as 1 x 6 or 12 x
    // 9, goes to 4x4. The size fields take two digits, so 123 becomes 12.
    const Case cases[] = {
        {"key R\n", 4, 4},
        {"key R 2\n", 6, 4},
        {"key R 3\n", 8, 4},
        {"key R 4\n", 4, 6},
        {"key R 6\n", 8, 6},
        {"key R 9\n", 8, 8},
        {"key R 10\n", 4, 4},
        {"key W\ntype 6\nkey Enter\nkey R\n", 4, 4},       // 1 x 6: a side below 4
        {"key H\ntype 12\nkey Enter\nkey W\ntype 9\nkey Enter\nkey R\n", 4, 4},
        {"click 130 225\ntype 99\nkey Enter\n", 99, 1},
        {"click 200 225\ntype 123\nkey Enter\n", 1, 12},
    };
    for (const Case& c : cases) {
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, 4, 1, 1, c.input + "key Esc\n"), 1);
        EXPECT_TRUE(showstext(shown(), std::to_string(c.R) + " ", 136, 224, g.fieldtextcolour)) << c.input;
        EXPECT_TRUE(showstext(shown(), std::to_string(c.C) + " ", 208, 224, g.fieldtextcolour)) << c.input;
    }
}

// Covers the second step of a grab. When the browse size is wider than the picture, pickgrabpos
// chooses which part of the candidate to take; x and y come back as tile positions relative to the
// candidate, and the box may lie partly outside it.
TEST_F(ImportBrowser, AWiderBrowseSizeGrabsThroughTheGrabBox) {
    makefile(0x1000);
    GrabCall seen;
    // The answers the lambda gives, changed between runs: the box position in tiles, and the
    // result, 0 to accept and 1 to cancel.
    int gx = 3, gy = 0, answer = 0;
    bool candidateshown = true;
    ImportCalls calls;
    calls.pickgrabpos = [&](int& x, int& y, int x0, int y0, int frows, int fcols, int rows, int cols) {
        seen = {x0, y0, frows, fcols, rows, cols, seen.calls + 1};
        // The candidate as the browser shows it is the grab box's source.
        std::vector<int> t = filebytes(filesize, 0, 16);
        for (int px = 0; px < 8; ++px) {
            int shade = (t[0] >> (7 - px) & 1) + 2 * (t[1] >> (7 - px) & 1);
            candidateshown = candidateshown && showsshade(x0 + px, y0, shade);
        }
        x = gx;
        y = gy;
        return answer;
    };
    std::vector<int> pic;
    // The same size as the picture: no grab box, the file's 64 bytes.
    EXPECT_EQ(browse(pic, 1, 2, 2, "key Z\n", calls), 0);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(pic, filebytes(filesize, 0, 64));

    // W 4: the picture view of 2 x 4 tiles, centred on (100, 144).
    EXPECT_EQ(browse(pic, 1, 2, 2, "key W\ntype 4\nkey Enter\nkey Z\n", calls), 0);
    EXPECT_EQ(seen.calls, 1);
    // 4 by 2 tiles are 32 by 16 pixels, so centring on (100, 144) puts the corner at (84, 136).
    EXPECT_EQ(seen.x0, 100 - 16);
    EXPECT_EQ(seen.y0, 144 - 8);
    EXPECT_EQ(seen.frows, 2);
    EXPECT_EQ(seen.fcols, 4);
    EXPECT_EQ(seen.rows, 2);
    EXPECT_EQ(seen.cols, 2);
    EXPECT_TRUE(candidateshown);
    // Box at column 3: the left column takes candidate column 3, the right
    // one lies outside the candidate and comes out as shade 0.
    std::vector<int> want(64, 0);
    // With the candidate 4 tiles wide, column 3 is file tile 3 in the first row and tile 7 in the
    // second. They land in picture tiles 0 and 2, hence the step of 32 values.
    for (int r = 0; r < 2; ++r) {
        std::vector<int> t = filebytes(filesize, size_t(16 * (4 * r + 3)), 16);
        std::copy(t.begin(), t.end(), want.begin() + 32 * r);
    }
    EXPECT_EQ(pic, want);

    // A click on the picture grabs it too; a cancelled grab box stays in the browser.
    gx = 1;
    gy = -1;
    EXPECT_EQ(browse(pic, 1, 2, 2, "key W\ntype 4\nkey Enter\nclick 110 140\n", calls), 0);
    want.assign(64, 0);
    std::vector<int> t = filebytes(filesize, 16 * 1, 32);
    std::copy(t.begin(), t.end(), want.begin() + 32);
    EXPECT_EQ(pic, want);
    // A 1 from the grab box returns to the browser with the picture untouched, so it takes another
    // Esc to leave.
    answer = 1;
    EXPECT_EQ(browse(pic, 1, 2, 2, "key W\ntype 4\nkey Enter\nkey Z\nkey Esc\n", calls), 1);
    EXPECT_EQ(pic, std::vector<int>(64, 0));

    // The real grab screen: the box moved two columns right and one row down
    // takes candidate row 1's columns 2 and 3; its lower row lies outside.
    ImportCalls real;
    real.pickgrabpos = pickgrabpos;
    EXPECT_EQ(browse(pic, 1, 2, 2, "key W\ntype 4\nkey Enter\nkey Z\nkey Right 2\nkey Down\nkey Enter\n", real), 0);
    want.assign(64, 0);
    t = filebytes(filesize, size_t(16 * (4 + 2)), 32);
    std::copy(t.begin(), t.end(), want.begin());
    EXPECT_EQ(pic, want);
}

TEST_F(ImportBrowser, GliderShowsCandidatesInPairs) {
    makefile(0x1000);
    // X, then down to preset 7 (the list shows 1..5 and scrolls one at a time).
    const std::string glider = "key X\nkey Down 6\nkey Z\n";
    // Candidate pair j of a row at start: file tiles 2j and 2j + 1 in the left
    // column, their mirror images in the right.
    auto pair = [&](size_t start, int j) {
        std::vector<int> want(64);
        // A candidate needs just 32 file bytes for its 64 values. r picks the upper or lower half,
        // which begins at 32 * r, and the mirrored copy of that half's tile goes 16 further on.
        for (int r = 0; r < 2; ++r) {
            std::vector<int> t = filebytes(filesize, start + size_t(16 * (2 * j + r)), 16);
            for (int k = 0; k < 16; ++k) {
                int b = t[size_t(k)], m = 0;
                // Reverses the bits, which turns a pixel row round: 0xC1 becomes 0x83.
                for (int x = 0; x < 8; ++x) m |= (b >> x & 1) << (7 - x);
                want[size_t(32 * r + k)] = b;
                want[size_t(32 * r + 16 + k)] = m;
            }
        }
        return want;
    };
    struct Case {
        const char* what;
        std::string input;
        size_t start;
        int j;
    };
    // start is the offset of the chosen candidate row, j the pair column. Two pairs of 32 bytes
    // make a row of 64. With four rows visible, Down 4 moves three times and scrolls once: 64 + 3
    // * 64 = 256.
    const Case cases[] = {
        {"pair column 0", "key Z\n", 0, 0},
        {"pair column 1", "key Right\nkey Z\n", 0, 1},
        {"only two columns", "key Right 4\nkey Z\n", 0, 1},
        {"the next row starts P bytes on", "key Down\nkey Z\n", 64, 0},
        {"a scroll moves one row", "key Down 4\nkey Right\nkey Z\n", 64 + 3 * 64, 1},
        {"a click on the right column", "click 110 130\n", 64, 1},
    };
    for (const Case& c : cases) {
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, 1, 2, 2, glider + c.input), 0) << c.what;
        EXPECT_EQ(pic, pair(c.start, c.j)) << c.what;
    }
    // The pair view covers four rows of P bytes: with one byte more the lower
    // bar shows and Down on the bottom row reaches the last candidate row.
    std::vector<int> pic;
    // pair() reads the size that makefile() has just stored, so what lies beyond offset 256 counts
    // as 0: the grabbed candidate has one file byte and its mirror image, the rest is empty.
    makefile(4 * 64 + 1);
    EXPECT_EQ(browse(pic, 1, 2, 2, glider + "key Down 4\nkey Z\n"), 0);
    EXPECT_EQ(pic, pair(64 + 3 * 64, 0));
    EXPECT_EQ(browse(pic, 1, 2, 2, glider + "key Esc\n"), 1);
    EXPECT_EQ(pixel(33, 197), colour(g.scrollcolour));
    makefile(4 * 64);
    EXPECT_EQ(browse(pic, 1, 2, 2, glider + "key Down 4\nkey Z\n"), 0);
    EXPECT_EQ(pic, pair(3 * 64, 0));
    EXPECT_EQ(pixel(33, 197), colour(g.panelcolour));

    makefile(0x1000);
    EXPECT_EQ(browse(pic, 1, 2, 2, glider + "key Esc\n"), 1);
    EXPECT_TRUE(showstext(shown(), "Mode: glider", 128, 68, g.infotextcolour));
    EXPECT_TRUE(showstext(shown(), "Aa  ", 224, 132, g.paneltextcolour));
    // The third column of the 2x2 view is empty.
    EXPECT_EQ(pixel(140, 100), colour(g.spritebgcolour));
    EXPECT_NE(pixel(104, 100), colour(g.spritebgcolour));
}

TEST_F(ImportBrowser, TheFormatDialog) {
    makefile(0x1000);
    int bitmaps = 0, lftexts = 0, bitmapanswer = 1;
    ImportCalls calls;
    calls.loadbitmap = [&](std::vector<int>& picture, int w, int h, const ColourMap&) {
        ++bitmaps;
        EXPECT_EQ(w, 16);
        EXPECT_EQ(h, 16);
        picture.assign(picture.size(), 0x5A);
        return bitmapanswer;
    };
    calls.loadlftext = [&](std::vector<int>&, int rows, int cols, const ColourMap&) {
        ++lftexts;
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(cols, 2);
        return 1;
    };
    struct Case {
        const char* what;
        std::string input;
        int result, bitmaps, lftexts;
        std::string mode;
    };
    // The last Esc ends the browser, and its screen shows the preset in force. The list opens on
    // preset 1, so Down 3 reaches the fourth, mono. In the scroll bar case two steps down and one
    // up leave preset 2 at the top, where the last click lands.
    const Case cases[] = {
        {"a cancelled dialog keeps the preset", "key X\nkey Down 3\nkey Esc\nkey Esc\n", 1, 0, 0, "normal"},
        {"the Cancel button", "key X\nclick 200 95\nkey Esc\n", 1, 0, 0, "normal"},
        {"a listed preset", "key X\nkey Down 3\nkey Enter\nkey Esc\n", 1, 0, 0, "mono"},
        {"a click on a row", "key X\nclick 60 126\nkey Esc\n", 1, 0, 0, "normal 3"},
        {"the scroll bars", "key X\nclick 60 180\nclick 60 180\nclick 60 82\nclick 60 100\nkey Esc\n", 1, 0, 0,
         "normal 2"},
        {"the list ends at 13", "key X\nkey Down 20\nkey Z\nkey Esc\n", 1, 0, 0, "WS text"},
        // The custom editor opens after the dialog, and again after a
        // cancelled dialog while the format is custom.
        {"custom", "key X\nkey X\nkey Esc\nkey X\nkey Esc\nkey Esc\nkey Esc\n", 1, 0, 0, "custom"},
        {"the Custom button", "key X\nclick 200 120\nclick 100 88\nkey Esc\n", 1, 0, 0, "custom"},
        {"a cancelled LF text import stays in the dialog", "key X\nkey T\nclick 200 165\nkey Esc\nkey Esc\n", 1, 0, 2,
         "normal"},
        {"a cancelled bitmap import stays in the dialog", "key X\nkey B\nkey Esc\nkey Esc\n", 1, 1, 0, "normal"},
    };
    for (const Case& c : cases) {
        bitmaps = lftexts = 0;
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, 1, 2, 2, c.input, calls), c.result) << c.what;
        EXPECT_EQ(bitmaps, c.bitmaps) << c.what;
        EXPECT_EQ(lftexts, c.lftexts) << c.what;
        EXPECT_TRUE(showstext(shown(), "Mode: " + c.mode + " ", 128, 68, g.infotextcolour)) << c.what;
    }
    // A bitmap import that succeeds ends the browser with its picture.
    bitmapanswer = 0;
    std::vector<int> pic;
    EXPECT_EQ(browse(pic, 1, 2, 2, "key X\nclick 200 145\n", calls), 0);
    EXPECT_EQ(pic, std::vector<int>(64, 0x5A));

    // bmpdefault: the bitmap import comes first; cancelled, the browser opens.
    g.bmpdefault = 1;
    bitmaps = 0;
    EXPECT_EQ(browse(pic, 1, 2, 2, "", calls), 0);
    EXPECT_EQ(bitmaps, 1);
    bitmapanswer = 1;
    EXPECT_EQ(browse(pic, 1, 2, 2, "key Z\n", calls), 0);
    EXPECT_EQ(bitmaps, 2);
    EXPECT_EQ(pic, filebytes(filesize, 0, 64));
}

TEST_F(ImportBrowser, ASizeOf0ShowsNoCandidates) {
    makefile(0x1000);
    struct Case {
        const char* what;
        std::string input;
        int result;
        int handx, handy;   // the hand of the picture view, 84 - 4C, 144 - 4R
    };
    // A side of 0 goes through the same centring sum: H 0 with width 1 puts the hand at 84 - 4 =
    // 80 and 144, W 0 with height 1 at 84 and 144 - 4 = 140. The picture itself keeps its one
    // tile, which is 0 after each run.
    const Case cases[] = {
        {"H 0: a click where the candidate would be and Down do nothing",
         "key H\ntype 0\nkey Enter\nclick 100 144\nkey Down 3\nkey Esc\n", 1, 80, 144},
        // The one candidate has no tiles: grabbing it gives shade 0 throughout.
        {"H 0: Z grabs the candidate", "key H\ntype 0\nkey Enter\nkey Z\n", 0, 80, 144},
        {"W 0: a click on the candidate's middle grabs it", "key W\ntype 0\nkey Enter\nclick 100 142\n", 0, 84, 140},
    };
    for (const Case& c : cases) {
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, 4, 1, 1, c.input), c.result) << c.what;
        EXPECT_EQ(pic, std::vector<int>(16, 0)) << c.what;
        if (c.result != 1) continue;
        // Samples every fifth pixel of the view and leaves out the 16 by 16 square of the hand, so
        // a candidate drawn in spite of its size of 0 would show up.
        for (int y = 92; y <= 195; y += 5)
            for (int x = 32; x <= 167; x += 5)
                if (x < c.handx || x >= c.handx + 16 || y < c.handy || y >= c.handy + 16) {
                    EXPECT_EQ(pixel(x, y), colour(g.spritebgcolour)) << x << "," << y;
                }
        EXPECT_NE(pixel(c.handx + 8, c.handy + 8), colour(g.spritebgcolour)) << c.what;
        EXPECT_EQ(pixel(36, 224), colour(g.spritebgcolour));
    }
}

TEST_F(ImportBrowser, StartFormatAndViewFollowTheMode) {
    makefile(0x1000);
    struct Case {
        int mode, rows, cols;
        std::string name;
        int handx, handy;   // where the first candidate's hand stands
    };
    // The hand stands 16 pixels left of the first candidate: at 24 for a tile at 40, at 28 for a
    // 2x2 candidate at 44. A 4x4 picture is 32 pixels square and centred on (100, 144), so it
    // starts at (84, 128) and the hand is at 68.
    const Case cases[] = {
        {4, 1, 1, "normal", 24, 100},  {3, 1, 1, "mono", 24, 100},    {1, 2, 2, "normal", 28, 100},
        {14, 2, 2, "normal", 28, 100}, {2, 4, 4, "normal", 68, 128},  {8, 4, 4, "castle", 68, 128},
        {11, 4, 4, "castle", 68, 128}, {0, 1, 1, "normal", 24, 100},
    };
    for (const Case& c : cases) {
        std::vector<int> pic;
        EXPECT_EQ(browse(pic, c.mode, c.rows, c.cols, "key Esc\n"), 1);
        EXPECT_TRUE(showstext(shown(), "Mode: " + c.name + " ", 128, 68, g.infotextcolour)) << c.mode;
        // The hand's tile is drawn in handcolours; its middle row is not the panel.
        EXPECT_NE(pixel(c.handx + 8, c.handy + 8), colour(g.panelcolour)) << c.mode;
    }
}

TEST_F(ImportBrowser, AFileThatCannotBeReadIsRefused) {
    // A directory exists but cannot be read as a file. The single Enter answers the notice; no
    // browser opens after it, since no Esc is scripted to leave one.
    g.graphicsfile = dir.path();
    std::vector<int> pic;
    EXPECT_EQ(browse(pic, 4, 1, 1, "key Enter\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(shown(), "  Unable to   ", "  open file   ", 92, 92));
}

TEST_F(ImportBrowser, TheWorkingCopyIsNotAnImportFile) {
    // Each folder holds one file, which the selector's Z chooses.
    for (const char* sub : {"wc", "ln", "ok"}) std::filesystem::create_directory(dir.file(sub));
    g.tempfile = dir.file("wc/work.tmp");
    qvtest::writefile(g.tempfile, std::string(64, 'w'));
    std::filesystem::create_symlink(g.tempfile, dir.file("ln/link.bin"));
    qvtest::writefile(dir.file("ok/a.bin"), std::string(64, 'a'));
    struct Case {
        const char* what;
        std::string start, current, input;
        int result;
        std::string graphicsfile;
    };
    // After an accepted choice g.graphicsfile holds the chosen file; after a cancel or a refusal
    // it holds the starting value again. With an empty start the selector opens in the folder of
    // g.currentfile.
    const Case cases[] = {
        {"another file", dir.file("ok/"), "", "key Z\n", 0, dir.file("ok/a.bin")},
        {"from currentfile", "", dir.file("ok/a.bin"), "key Z\n", 0, dir.file("ok/a.bin")},
        {"cancelled", dir.file("ok/"), "", "key Esc\n", 1, dir.file("ok/")},
        {"the working copy", dir.file("wc/"), "", "key Z\n", 1, dir.file("wc/")},
        {"the working copy through ./", dir.file("wc/./"), "", "key Z\n", 1, dir.file("wc/./")},
        {"the working copy through a doubled /", dir.file("wc//"), "", "key Z\n", 1, dir.file("wc//")},
        {"the working copy through a link", dir.file("ln/"), "", "key Z\n", 1, dir.file("ln/")},
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        g.graphicsfile = c.start;
        g.currentfile = c.current;
        platform::clearInput();
        platform::clearConsoleLines();
        // A key after the choice stays unused: no notice waits for it.
        script(c.input + "key Esc\n");
        EXPECT_EQ(pickimportfile(), c.result) << c.what;
        EXPECT_EQ(platform::pendingInputs(), 1u) << c.what;
        EXPECT_TRUE(platform::consoleLines().empty()) << c.what;
        EXPECT_EQ(g.graphicsfile, c.graphicsfile) << c.what;
    }
    EXPECT_EQ(qvtest::readfile(g.tempfile), std::string(64, 'w'));
}

// Hands the editor a copy of a format and returns the copy as edited, so many cases can start from
// the same format. Comparing whole formats also catches a field that changed by mistake.
class CustomFormat : public qvtest::ScreenTest {
protected:
    ColourMap colours{214, 135, 50, 1};
    ImportFormat edit(ImportFormat f, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        editcustomformat(f, colours);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return f;
    }
};

TEST_F(CustomFormat, EveryFieldByHand) {
    ImportFormat normal;
    applypreset(normal, 1);
    auto with = [&](auto change) {
        ImportFormat f = normal;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        std::string input;
        ImportFormat want;
    };
    // The rows are the shade map, BPP, CPix and the arrangement, so Down 1, 2 or 3 reaches the
    // last three. In the shade choice the hand stops at 0, so Left 5 may overshoot. At BPP 1 there
    // are two values, and row 3 of the map chooses nothing.
    const Case cases[] = {
        {"nothing", "key Esc\n", normal},
        {"the Exit button", "click 100 88\n", normal},
        {"a closed window", "close\n", normal},
        {"BPP 1", "key Down\nkey Z\ntype 1\nkey Enter\nkey Esc\n", with([](ImportFormat& f) { setbpp(f, 1); })},
        {"BPP 4 by a click", "click 140 130\ntype 4\nkey Enter\nkey Esc\n",
         with([](ImportFormat& f) { setbpp(f, 4); })},
        {"BPP 5 is dropped", "key Down\nkey Z\ntype 5\nkey Enter\nkey Esc\n", normal},
        {"BPP 0 is dropped", "key Down\nkey Z\ntype 0\nkey Enter\nkey Esc\n", normal},
        {"value 2 to shade 0", "key Z\nkey Down 2\nkey Z\nkey Left 5\nkey Z\nkey Esc\nkey Esc\n",
         with([](ImportFormat& f) { f.colourmap[2] = 0; })},
        {"value 0 to shade 3 by clicks", "click 190 120\nclick 100 124\nclick 190 120\nkey Esc\nkey Esc\n",
         with([](ImportFormat& f) { f.colourmap[0] = 3; })},
        {"a cancelled shade", "key Z\nkey Z\nkey Right\nkey Esc\nkey Esc\nkey Esc\n", normal},
        {"a row past the last value", "key Down\nkey Z\ntype 1\nkey Enter\nkey Up\nkey Z\nkey Down 3\nkey Z\nkey Esc\nkey Esc\n",
         with([](ImportFormat& f) { setbpp(f, 1); })},
        {"CPix all", "key Down 2\nkey Enter\nkey Down 2\nkey Enter\nkey Esc\n",
         with([](ImportFormat& f) { f.cpix = CPixPicturePlanes; })},
        {"CPix by a click", "click 140 146\nclick 100 120\nkey Esc\n",
         with([](ImportFormat& f) { f.cpix = CPixPacked; })},
        {"arrangement 4 sets the pair flag", "key Down 3\nkey Z\nkey Down 4\nkey Z\nkey Esc\n",
         with([](ImportFormat& f) { setarrangement(f, 4); })},
        {"arrangement 6 by its label", "click 190 170\nkey Down 6\nclick 150 160\nkey Esc\n",
         with([](ImportFormat& f) { setarrangement(f, 6); })},
    };
    for (const Case& c : cases) EXPECT_EQ(edit(normal, c.input), c.want) << c.what;

    // Arrangement 5 back to 2: the list opens at 4, scrolls up once.
    ImportFormat glider = normal;
    setarrangement(glider, 5);
    // The pair flag goes with the arrangement: it is 1 at arrangement 3, and going on to 2 brings
    // it back to 0.
    ImportFormat got = edit(glider, "key Down 3\nkey Z\nkey Up 2\nkey Z\nkey Esc\n");
    EXPECT_EQ(got.arrangement, 3);
    EXPECT_EQ(got.pair, 1);
    got = edit(glider, "key Down 3\nkey Z\nkey Up 3\nkey Z\nkey Esc\n");
    EXPECT_EQ(got.arrangement, 2);
    EXPECT_EQ(got.pair, 0);
    // Arrangement 6 opens a page of its own; the row below it chooses nothing.
    ImportFormat six = normal;
    setarrangement(six, 6);
    // Z on the lower row leaves the page open, so it takes two Esc: one for the page, one for the
    // editor.
    EXPECT_EQ(edit(six, "key Down 3\nkey Z\nkey Down\nkey Z\nkey Esc\nkey Esc\n"), six);
}

TEST_F(CustomFormat, OneBitShowsTwoSwatches) {
    ImportFormat f;
    applypreset(f, 1);
    edit(f, "key Down\nkey Z\ntype 1\nkey Enter\nkey Esc\n");
    platform::Colour frame = colour(g.swatchframecolour);
    // Looks for the frame colour in the 8 by 8 square at (x, 112). Swatches stand 8 pixels apart
    // from 176; one bit has two values, so the places at 192 and 200 stay without a frame.
    auto swatch = [&](int x) {
        for (int px = 0; px < 8; ++px)
            for (int py = 0; py < 8; ++py)
                if (pixel(x + px, 112 + py) == frame) return true;
        return false;
    };
    EXPECT_TRUE(swatch(176));
    EXPECT_TRUE(swatch(184));
    EXPECT_FALSE(swatch(192));
    EXPECT_FALSE(swatch(200));
}

}  // namespace
