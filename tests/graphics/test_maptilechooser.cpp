// The map-tile chooser: the moves of its single and block columns, its
// clicks, the runs that would reach past the last tile, and the tile bytes
// of a tileset in mode 1.
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/maptilechooser.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Tests play a whole chooser session from scripted input through pick, then check the returned
// values and the pixels left on the display. Expected tiles come from the bytes of img, so a
// wrongly drawn tile shows up as a mismatch.
class MapTileChooser : public qvtest::GraphicsScreenTest {
protected:
    // Resets the quit flag and the input queue so that a case starts clean, even after one that
    // closed the window. The queue must be empty on return: a chooser that ends too early leaves
    // inputs behind and fails here.
    int pick(int& tile, int& count, int mode, const std::vector<int>& groups, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = pickmaptile(tile, count, mode, groups);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        return result;
    }
    std::vector<int> tile(int n) const { return qvtest::bytesat(img, g.maptilepos + 16 * n, 16); }
    // Reads the live display grid, which still holds the chooser's last page after pick returns. A
    // state from the middle of a script has to be saved with "shot" instead.
    bool shows(int n, int x, int y) const {
        return qvtest::showstile(g.displaygrid, tile(n), x, y, g.gamecolours, 0);
    }
    // Both corners are inclusive, so an 8 pixel tile at x spans x to x + 7.
    bool blank(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (pixel(x, y) != colour(g.panelcolour)) return false;
        return true;
    }
};

TEST_F(MapTileChooser, KeysAndClicksInModeZero) {
    struct Case {
        const char* what;
        int start;
        std::string input;
        // A cancelled case has count -1, the value n starts with, which proves that the count was
        // not written. Its tile of -1 is not compared: the start value is expected instead.
        int result, tile, count;
    };
    // The start tile is in row 0 and each row is 16 pixels high from y = 72, so a click at y = 120
    // is row 3, tile 20 + 3 = 23. Entering a block column rounds down to a multiple of 4: 6
    // becomes 4.
    const Case cases[] = {
        {"opens on the tile", 37, "key Z\n", 0, 37, 1},
        {"right from 6 goes to tile 4", 6, "key Right\nkey Z\n", 0, 4, 4},
        {"right keeps a row below the first", 1, "key Down 2\nkey Right\nkey Z\n", 0, 0, 4},
        {"the block columns step by 4", 0, "key Right 2\nkey Down 2\nkey Z\n", 0, 8, 8},
        {"down from row 8 scrolls by 4", 0, "key Right 3\nkey Down 2\nkey Down\nkey Z\n", 0, 12, 16},
        {"up from row 0 scrolls by 4", 40, "key Right\nkey Up\nkey Z\n", 0, 36, 4},
        {"up at the top stays", 0, "key Up\nkey Z\n", 0, 0, 1},
        {"scrolling in column 0 steps by 1", 9, "key Down 9\nkey Down\nkey Z\n", 0, 19, 1},
        {"left back to the single tile", 9, "key Right 2\nkey Left 3\nkey Z\n", 0, 8, 1},
        {"right stops at column 3", 16, "key Right 5\nkey Z\n", 0, 16, 16},
        {"a tile above 511 starts at 0", 600, "key Z\n", 0, 0, 1},
        {"esc", 20, "key Esc\n", 1, -1, -1},
        {"close", 20, "close\n", 1, -1, -1},
        {"the Exit button", 20, "click 40 40\n", 1, -1, -1},
        {"a label chooses the single tile", 20, "click 50 120\n", 0, 23, 1},
        {"a click in column 2", 20, "click 170 140\n", 0, 24, 8},
        {"a click in column 3 of row 0", 20, "click 230 73\n", 0, 20, 16},
        {"scroll buttons", 20, "click 50 235\nclick 50 235\nclick 50 59\nkey Z\n", 0, 21, 1},
        {"a click in a row's gap does nothing", 20, "click 100 66\nkey Esc\n", 1, -1, -1},
    };
    for (const Case& c : cases) {
        int t = c.start, n = -1;
        EXPECT_EQ(pick(t, n, 0, {}, c.input), c.result) << c.what;
        EXPECT_EQ(t, c.result == 0 ? c.tile : c.start) << c.what;
        EXPECT_EQ(n, c.count) << c.what;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(MapTileChooser, RunsPastTheLastTileAreNotOffered) {
    struct Case {
        int start, column;
        bool offered;
    };
    // A run fits while start + length is at most 512: 496 + 16 just fits, 500 + 16 = 516 does not.
    // Columns 0 to 3 hold runs of 1, 4, 8 and 16 tiles.
    const Case cases[] = {
        {496, 3, true}, {500, 3, false}, {504, 3, false}, {508, 3, false},
        {504, 2, true}, {508, 2, false}, {508, 1, true}, {511, 0, true},
    };
    for (const Case& c : cases) {
        int t = c.start, n = -1;
        // Where the run is not offered, Z must leave the chooser open, so Esc is needed to end it.
        // An offered run ends at Z, and an extra Esc would stay in the queue and fail pick.
        std::string right = c.column ? "key Right " + std::to_string(c.column) + "\n" : "";
        int result = pick(t, n, 0, {}, right + "key Z\n" + (c.offered ? "" : "key Esc\n"));
        if (c.offered) {
            EXPECT_EQ(result, 0) << c.start << " " << c.column;
            EXPECT_EQ(t, c.column ? c.start & ~3 : c.start);
        } else {
            EXPECT_EQ(result, 1) << c.start << " " << c.column;
            EXPECT_EQ(t, c.start);
            EXPECT_EQ(n, -1);
        }
    }
    // The cells of such runs are left empty, and a click on them does nothing.
    int t = 500, n = -1;
    // The clicks aim at the 16-tile cell of row 0 (500) and the 8-tile cell of row 8 (508 + 8 =
    // 516). If either were accepted, the result would be 0 and the shot would not be reached.
    EXPECT_EQ(pick(t, n, 0, {}, "click 220 80\nclick 170 200\nshot " + dir.file("e.bmp") + "\nkey Esc\n"), 1);
    platform::GridData s = qvtest::readshot(dir.file("e.bmp"));
    // Row 0 (500) and row 8 (508) have no 16-tile cell; 504 has its 8 tiles but not 16.
    auto plain = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (s.at(x, y) != colour(g.panelcolour)) return false;
        return true;
    };
    EXPECT_TRUE(plain(208, 72, 239, 103));
    EXPECT_TRUE(plain(208, 136, 239, 167));
    EXPECT_TRUE(plain(168, 200, 183, 231));
    EXPECT_TRUE(qvtest::showstile(g.displaygrid, tile(504), 168, 136, g.gamecolours, 0));
    EXPECT_TRUE(qvtest::showstile(g.displaygrid, tile(509), 88, 72 + 16 * 9, g.gamecolours, 0));
    // Four tiles from 508 end exactly at 511, so this block is still drawn.
    EXPECT_TRUE(qvtest::showstile(g.displaygrid, tile(508), 128, 200, g.gamecolours, 0));
}

TEST_F(MapTileChooser, ThePageOfModeZero) {
    int t = 20, n = 0;
    pick(t, n, 0, {}, "key Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "0/14", 40, 72, g.listtextcolour));
    // Labels are hexadecimal: row 9 is tile 29, or 1D.
    EXPECT_TRUE(qvtest::showstext(s, "0/1D", 40, 72 + 16 * 9, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(shows(20 + i, 88, 72 + 16 * i)) << i;
    // Tile 20 with its runs: the block, two blocks below each other, the 32x32 square.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(shows(20 + k, 128 + 8 * (k & 1), 72 + 8 * (k >> 1))) << k;
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(shows(20 + k, 168 + 8 * (k & 1), 72 + 8 * (k >> 1))) << k;
    // Tiles run in blocks of four, left to right and then down, with the blocks in the same order.
    // For k = 13 the block is at the bottom right and the tile at its top right: x = 208 + 16 + 8
    // = 232, y = 72 + 16 = 88.
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(shows(20 + k, 208 + 16 * ((k >> 2) & 1) + 8 * (k & 1), 72 + 16 * (k >> 3) + 8 * ((k >> 1) & 1))) << k;
    // Tile 21 is no multiple of 4: no blocks in its row.
    EXPECT_TRUE(blank(128, 88, 143, 95));
}

TEST_F(MapTileChooser, ModeOneShowsTheTilesetsGroups) {
    // The top two bits of a byte pick the group and the low six the tile within it: 0x45 has index
    // 1, group 7, and tile 5, hence the label 7/05.
    std::vector<int> groups = {3, 7, 0, 1};
    int t = 0x45, n = 0;
    // The shot is taken before the keys, while the later calls to shows see the page after them.
    // Three rows down is 0x48, and the second Right changes nothing, as the count stays 4.
    EXPECT_EQ(pick(t, n, 1, groups, "shot " + dir.file("m.bmp") + "\nkey Down 3\nkey Right 2\nkey Z\n"), 0);
    EXPECT_EQ(t, 0x48);
    EXPECT_EQ(n, 4);
    platform::GridData s = qvtest::readshot(dir.file("m.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "7/05", 40, 72, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    // Byte 0x45 is tile 7 x 64 + 5; the block of byte 0x48 is tiles 0x1C8..0x1CB.
    EXPECT_TRUE(shows(7 * 64 + 5, 88, 72));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(shows(7 * 64 + 8 + k, 128 + 8 * (k & 1), 72 + 48 + 8 * (k >> 1))) << k;
    // No columns 2 and 3 in mode 1.
    EXPECT_TRUE(blank(168, 120, 239, 151));

    // A byte above 0xFF starts at 0, whose group is 3; the last group is 1.
    t = 0x100;
    EXPECT_EQ(pick(t, n, 1, groups, "key Z\n"), 0);
    EXPECT_EQ(t, 0);
    // The last block of the byte range: 0xFC + 4 = 0x100, so it is still offered.
    t = 0xFC;
    EXPECT_EQ(pick(t, n, 1, groups, "key Right\nkey Z\n"), 0);
    EXPECT_EQ(t, 0xFC);
    EXPECT_EQ(n, 4);
    // Fewer groups than the byte needs: the byte stands for itself.
    t = 0x85;
    // Byte 0x85 needs group index 2, but the list has one entry. The tile shown is 0x85 itself,
    // which is 2 x 64 + 5.
    pick(t, n, 1, {2}, "key Esc\n");
    EXPECT_TRUE(shows(0x85, 88, 72));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "2/05", 40, 72, g.listtextcolour));
}

}  // namespace
