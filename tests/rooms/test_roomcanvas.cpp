// The room canvas: its size, the fill of metatile 30 under each scheme, and
// the strip of prepared metatiles the map is copied from.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/roomcanvas.h"
#include "rooms/structtiles.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Fixture with a loaded tile image, a made-up tileset and one canvas made for each test. The
// helpers compare painted cells with the tile bytes in img, so a test can ask which metatile shows
// at a pixel position and in which palette row.
class RoomCanvas : public qvtest::ScreenTest {
protected:
    TestImage img;
    DecodedTileset tiles{};
    // A grid handle, where 0 means no canvas.
    int canvas = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putmaptiles(img);
        loadimage(img);
        // Every metatile of its own tiles; metatile 30 from four groups.
        for (int m = 0; m < metatilecount; ++m)
            for (int k = 0; k < 4; ++k) tiles[size_t(m)][size_t(k)] = (37 * m + 11 * k + 3) % 512;
        // Has to follow the loop, which also fills entry 30. The four tiles come one each from the
        // runs of 128 tiles up to 511, the highest number the formula above can give.
        tiles[30] = {5, 130, 300, 511};
        makeroomcanvas(canvas);
        ASSERT_NE(canvas, 0);
    }
    void TearDown() override {
        freeroomcanvas(canvas);
        ScreenTest::TearDown();
    }
    // A tile is 16 bytes, so tile 511 starts 8176 bytes after g.maptilepos.
    std::vector<int> tile(int n) const { return qvtest::bytesat(img, g.maptilepos + 16 * n, 16); }
    // Metatile m of tiles shown at (x, y) of grid through pal.
    bool showsmetatile(int grid, int m, int x, int y, const ColourMap& pal,
                       platform::Colour under = 0) const {
        // The four entries run top left, top right, bottom left, bottom right, each 8 pixels
        // square.
        const auto& t = tiles[size_t(m)];
        return qvtest::showstile(grid, tile(t[0]), x, y, pal, under) &&
               qvtest::showstile(grid, tile(t[1]), x + 8, y, pal, under) &&
               qvtest::showstile(grid, tile(t[2]), x, y + 8, pal, under) &&
               qvtest::showstile(grid, tile(t[3]), x + 8, y + 8, pal, under);
    }
    // A missing grid counts as different, so two invalid handles do not pass as equal.
    bool samepicture(int a, int b) const {
        const platform::GridData *da = platform::gridData(a), *db = platform::gridData(b);
        return da && db && da->width == db->width && da->height == db->height && da->pixels == db->pixels;
    }
    // Every cell of the canvas holds the same 16 x 16 picture as cell (0, 0).
    bool everycelllikethefirst() const {
        // Cells are compared with the first one and not with a metatile, so a blank canvas would
        // pass too; tests pair this with showsmetatile on some cell.
        for (int row = 0; row < canvasrows; ++row)
            for (int col = 0; col < canvascols; ++col)
                if (!qvtest::sameblock(canvas, 16 * col, 16 * row, canvas, 0, 0, 16, 16)) return false;
        return true;
    }
};

// 1168 by 1120 pixels is 73 by 70 cells of 16. A second canvas must get its own grid, and freeing
// it must set its handle to 0 and leave the first one alive.
TEST_F(RoomCanvas, SizeAndFrame) {
    EXPECT_EQ(platform::gridWidth(canvas), 1168);
    EXPECT_EQ(platform::gridHeight(canvas), 1120);
    int second = 0;
    makeroomcanvas(second);
    EXPECT_NE(second, canvas);
    freeroomcanvas(second);
    EXPECT_EQ(second, 0);
    EXPECT_NE(platform::gridData(canvas), nullptr);
}

TEST_F(RoomCanvas, FillPaintsMetatile30IntoEveryCell) {
    // An unusual colour goes in first, so a cell the fill skipped would stand out.
    platform::clearGrid(canvas, platform::rgb(1, 2, 3));
    fillroomcanvas(canvas, g.schemeclassic, tiles);
    EXPECT_TRUE(showsmetatile(canvas, 30, 0, 0, g.schemepalettes[size_t(g.palclassic)]));
    // The last map cell (61, 62) ends at pixel (1087, 1055); the frame goes on
    // to the canvas's last cell.
    EXPECT_TRUE(showsmetatile(canvas, 30, 1072, 1040, g.schemepalettes[size_t(g.palclassic)]));
    // Column 72, row 69: 72 * 16 = 1152 and 69 * 16 = 1104.
    EXPECT_TRUE(showsmetatile(canvas, 30, 1152, 1104, g.schemepalettes[size_t(g.palclassic)]));
    EXPECT_TRUE(everycelllikethefirst());
    // The tileset is left as it was.
    EXPECT_EQ(tiles[30], (std::array<int, 4>{5, 130, 300, 511}));
}

TEST_F(RoomCanvas, EveryOtherSchemeFillsInTheWhiteColours) {
    // This fill becomes the picture that the other schemes are compared with.
    fillroomcanvas(canvas, g.schemewhite, tiles);
    EXPECT_TRUE(showsmetatile(canvas, 30, 16 * 40, 16 * 33, g.schemepalettes[size_t(g.palwhite)]));
    EXPECT_TRUE(everycelllikethefirst());
    int other = 0;
    makeroomcanvas(other);
    for (int scheme : {g.schemeencs, g.schemecurrents, g.schemeaccess, 7}) {
        // Without clearing, a scheme that painted nothing would still match thanks to the fill
        // before it.
        platform::clearGrid(other, 0);
        fillroomcanvas(other, scheme, tiles);
        EXPECT_TRUE(samepicture(canvas, other)) << scheme;
    }
    // The classic fill must differ, which also shows that samepicture can tell two fills apart.
    fillroomcanvas(other, g.schemeclassic, tiles);
    EXPECT_FALSE(samepicture(canvas, other));
    freeroomcanvas(other);
}

TEST_F(RoomCanvas, ShadesLeftUnpaintedShowTheBackgroundColour) {
    // A row whose shade 0 is transparent leaves the cleared cell showing.
    g.schemepalettes[size_t(g.palwhite)][0] = g.transparentcolour;
    // The fill has to clear the canvas to the background itself; if it did not, this colour would
    // show through the transparent shade.
    platform::clearGrid(canvas, platform::rgb(1, 2, 3));
    fillroomcanvas(canvas, g.schemeaccess, tiles);
    EXPECT_TRUE(showsmetatile(canvas, 30, 16 * 72, 16 * 69, g.schemepalettes[size_t(g.palwhite)],
                              colour(g.backgroundcolour)));
    EXPECT_TRUE(everycelllikethefirst());
}

TEST_F(RoomCanvas, StripOfTheMetatilesInTheirOwnRowsAndCopiesFromIt) {
    // Tiles not set below keep zero bytes. The three that are set each lead to a different palette
    // row, checked further down through classes.row.
    std::string sset(ssetlength, '\0');
    setstructtile(sset, 1, StructuralTile{0x00, 0xC0});   // zone 3
    setstructtile(sset, 2, StructuralTile{0x40, 0x00});   // special
    setstructtile(sset, 31, StructuralTile{0x00, 0x0F});  // closed to all
    MetatileClasses classes = tileclasses(g.schemeencs, sset);
    // Metatile m lands at x 16 * m in the strip, so the last one, 31, starts at x 496.
    drawmetatilestrip(g.stripgrid, tiles, classes);
    for (int m = 0; m < metatilecount; ++m)
        EXPECT_TRUE(showsmetatile(g.stripgrid, m, 16 * m, 0, g.schemepalettes[size_t(classes.row[m])])) << m;
    EXPECT_EQ(classes.row[1], g.palclass3);
    EXPECT_EQ(classes.row[2], g.palspecial);
    EXPECT_EQ(classes.row[31], g.palwhite);
    // Map column 10, row 20, moved by the frame of 5 cells on the left and 4 on top, comes to
    // pixel (240, 384). copymetatile takes these pixel positions, not cell numbers.
    copymetatile(canvas, g.stripgrid, 2, (10 + 5) * 16, (20 + 4) * 16);
    EXPECT_TRUE(showsmetatile(canvas, 2, 240, 384, g.schemepalettes[size_t(g.palspecial)]));
    // Copies to the canvas's corner without a frame offset, then compares with the strip itself,
    // so the copy is checked apart from any palette.
    copymetatile(canvas, g.stripgrid, 31, 0, 0);
    EXPECT_TRUE(qvtest::sameblock(canvas, 0, 0, g.stripgrid, 496, 0, 16, 16));
}

}  // namespace
