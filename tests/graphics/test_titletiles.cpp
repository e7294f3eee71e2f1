// Title codes as the title editor draws them, the title-tile chooser and the
// crystal chooser.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/crystals.h"
#include "graphics/titletiles.h"
#include "platform/platform.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class TitleTiles : public qvtest::GraphicsScreenTest {};

TEST_F(TitleTiles, DrawTitleCharByCode) {
    // A second grid the size of the canvas, passed to drawtitlechar and also used to draw the
    // reference text tiles.
    int other = platform::createGrid(288, 288);
    struct Case {
        int code;
        int texttile;   // the text tile drawn, -1 for a title tile, -2 for nothing
    };
    // Codes below 0x80 show the text tile 0x80 higher (0x41 gives 0xC1), and codes from 0xF0 the
    // one 0x80 lower (0xF3 gives 0x73). Codes 0x80 to 0xBF are title tiles, and 0xC0 to 0xEF,
    // tested at both ends, draw nothing.
    const Case cases[] = {{0x41, 0xC1}, {0x00, 0x80}, {0x7F, 0xFF}, {0xF3, 0x73}, {0xF0, 0x70},
                          {0x85, -1},   {0xBF, -1},   {0xC5, -2},   {0xC0, -2},   {0xEF, -2}};
    platform::Colour bg = colour(12);
    // Both grids are refilled with colour 12 for each case, so a tile left by the case before
    // can't pass for a result, and the two blocks compare over the same background.
    for (const Case& c : cases) {
        fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
        fillbox(other, 0, 0, 287, 287, 12);
        // The grid argument has no effect: it always draws on the canvas.
        drawtitlechar(other, c.code, 40, 24);
        if (c.texttile >= 0) {
            copymode(other, c.texttile, 40, 24, 0);
            EXPECT_TRUE(qvtest::sameblock(g.canvasgrid, 40, 24, other, 40, 24)) << c.code;
        } else if (c.texttile == -1) {
            // A title tile takes 16 bytes, counted from code 0x80: 0x85 is tile 5, read at
            // titlepos + 80.
            EXPECT_TRUE(qvtest::showstile(g.canvasgrid, qvtest::bytesat(img, g.titlepos + 16 * (c.code - 0x80), 16), 40,
                                          24, g.gamecolours, bg))
                << c.code;
        }
        if (c.texttile == -2) {
            for (int y = 24; y < 32; ++y)
                for (int x = 40; x < 48; ++x) EXPECT_EQ(platform::getPoint(g.canvasgrid, x, y), bg) << c.code;
        }
        // Nothing lands on the other grid but what the test drew there.
        if (c.texttile < 0) {
            for (int y = 24; y < 32; ++y)
                for (int x = 40; x < 48; ++x) EXPECT_EQ(platform::getPoint(other, x, y), bg) << c.code;
        }
    }
    platform::destroyGrid(other);
}

// The letters run A-Z for tiles 0 to 25, a-z from 26, the digits 1 to 9 from 52, then punctuation
// from 61 up to 63.
TEST_F(TitleTiles, TheLettersOfTheTitleTiles) {
    EXPECT_EQ(titleletter(0), 'A');
    EXPECT_EQ(titleletter(5), 'F');
    EXPECT_EQ(titleletter(26), 'a');
    EXPECT_EQ(titleletter(52), '1');
    EXPECT_EQ(titleletter(61), '-');
    EXPECT_EQ(titleletter(63), '#');
}

TEST_F(TitleTiles, PickTitleTile) {
    struct Case {
        const char* what;
        int tile;
        std::string input;
        int result, chosen;
    };
    // The result is 0 for a choice and 1 for leaving without one. Tile 17 with Right and Esc stays
    // 17, so moving the cursor must not touch the caller's tile before it is confirmed. The click
    // at (205, 213) lies 9 pixels right of and below the corner of tile 63 at (196, 204), so the
    // space beside an 8 pixel tile can count for it.
    const Case cases[] = {
        {"the click at (100, 108) gives tile 9", 0, "click 100 108\n", 0, 9},
        {"esc leaves the tile", 17, "key Right\nkey Esc\n", 1, 17},
        {"close leaves the tile", 17, "close\n", 1, 17},
        {"the Cancel button", 17, "click 90 70\n", 1, 17},
        {"the cursor starts on the tile", 45, "key Z\n", 0, 45},
        {"a tile above 63 wraps into the grid", 70, "key Enter\n", 0, 6},
        {"moves stop at the edges", 63, "key Right\nkey Down\nkey Up\nkey Z\n", 0, 55},
        {"moves stop at the top left", 1, "key Left 3\nkey Up\nkey Z\n", 0, 0},
        {"a click on the last tile", 0, "click 205 213\n", 0, 63},
        {"a click left of the grid does nothing", 0, "click 78 100\nkey Esc\n", 1, 0},
    };
    for (const Case& c : cases) {
        // The picker writes through its argument, so each case hands it a copy that can be
        // compared afterwards.
        int tile = c.tile;
        EXPECT_EQ(runscreen(c.input, [&] { return picktitletile(tile); }), c.result) << c.what;
        EXPECT_EQ(tile, c.chosen) << c.what;
    }
    // The 64 tiles in their grid.
    int tile = 0;
    // The chooser's last drawing stays on the display grid after Esc, which lets the tiles be
    // checked once the call has returned.
    runscreen("key Esc\n", [&] { return picktitletile(tile); });
    // Eight tiles to a row, 16 pixels apart: tile 9 is column 1, row 1, so it stands at (100,
    // 108), the point clicked in the first case.
    for (int t : {0, 9, 63})
        EXPECT_TRUE(qvtest::showstile(g.displaygrid, qvtest::bytesat(img, g.titlepos + 16 * t, 16), 84 + 16 * (t % 8),
                                      92 + 16 * (t / 8), g.gamecolours, 0))
            << t;
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(TitleTiles, PickCrystalWraps) {
    struct Case {
        const char* what;
        int n;
        std::string input;
        int result, chosen;
    };
    // Unlike the title tiles, the four crystals form a ring for the arrow keys. Each is 16 pixels
    // wide and 24 from the next: crystal 2 covers x 148 to 163, so 151 hits it, while 118 falls in
    // the gap between 115 and 124.
    const Case cases[] = {
        {"left from 0 gives 3", 0, "key Left\nkey Z\n", 0, 3},
        {"right from 3 gives 0", 3, "key Right\nkey Enter\n", 0, 0},
        {"right twice", 1, "key Right 2\nkey Z\n", 0, 3},
        {"esc", 2, "key Left\nkey Esc\n", 1, 2},
        {"close", 2, "close\n", 1, 2},
        {"the Exit button", 2, "click 120 120\n", 1, 2},
        {"a click on crystal 2", 0, "click 151 150\n", 0, 2},
        {"a click between crystals does nothing", 0, "click 118 150\nkey Esc\n", 1, 0},
    };
    for (const Case& c : cases) {
        int n = c.n;
        EXPECT_EQ(runscreen(c.input, [&] { return pickcrystal(n); }), c.result) << c.what;
        EXPECT_EQ(n, c.chosen) << c.what;
    }
    // Crystal n is the block of crystal tiles 4n..4n + 3.
    int n = 0;
    runscreen("key Esc\n", [&] { return pickcrystal(n); });
    for (int k = 0; k < 4; ++k)
        for (int q = 0; q < 4; ++q) {
            // Bit 0 of q picks the column and bit 1 the row, so for k = 2, q = 3 tile 11 is
            // expected at (156, 152), the lower right quarter of crystal 2.
            std::vector<int> bytes(16);
            for (int i = 0; i < 16; ++i) bytes[size_t(i)] = qvtest::crystaltilebyte(4 * k + q, i);
            EXPECT_TRUE(qvtest::showstile(g.displaygrid, bytes, 100 + 24 * k + 8 * (q & 1), 144 + 8 * (q >> 1),
                                          g.gamecolours, 0))
                << k << " " << q;
        }
}

}  // namespace
