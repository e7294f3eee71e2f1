// The Rooms menu's " Structural " opens the structural tileset list in edit
// mode with the classic colour scheme and no graphical set of its own: a set
// opened from the list previews its metatiles in the classic colours, from
// the graphical set of the room it is previewed in.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "rooms/gsets.h"
#include "rooms/roomsmenu.h"
#include "rooms/schemes.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

class RoomsMenuWiring : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
};

// Whether the 16 x 16 metatile at page row i of the shot is metatile t of set
// n, drawn from graphical set gset in the colours scheme gives its tile.
bool showsmetatile(const platform::GridData& s, int n, int t, int gset, int scheme, int i) {
    std::string bytes;
    readgset(gset, bytes);
    DecodedTileset tiles;
    decodegset(bytes, tiles);
    int row = 0, cls = 0;
    const int ab = qvtest::ssettile(n, t);
    tileclass(scheme, uint8_t(ab >> 8), uint8_t(ab & 0xFF), row, cls);
    ColourMap pal;
    schemepalette(row, pal);
    fillbox(g.canvasgrid, 0, 0, 15, 15, g.backgroundcolour);
    for (int k = 0; k < 4; ++k)
        drawromtile(g.canvasgrid, g.maptilepos + 16 * tiles[size_t(t)][size_t(k)], 8 * (k & 1), 8 * (k >> 1), pal);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (platform::getPoint(g.canvasgrid, x, y) != s.at(128 + x, 100 + 24 * i + y)) return false;
    return true;
}

TEST_F(RoomsMenuWiring, StructuralPreviewsInTheClassicSchemeFromThePreviewRoomsGraphicalSet) {
    qvtest::RoomImage ri = qvtest::makeroomimage();
    loadimage(ri.image);
    // Room 3 is the lowest room using set 3; its record names its graphical set.
    const int gset = uint8_t(ri.records[3][2]);
    ASSERT_NE(gset, 0);
    const std::string file = dir.file("s.bmp");
    // " Structural ", set 3 opened from the list; out of the editor, the list
    // and the menu.
    runscreen("key Down 2\nkey Z\nkey Down 3\nkey Z\nshot " + file + "\nkey Esc\nkey Esc\nkey Esc\n", [] {
        roomsmenu();
        return 0;
    });
    const platform::GridData s = qvtest::readshot(file);
    EXPECT_TRUE(qvtest::showstext(s, "   Save   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "classic", 88, 72, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "03", 216, 72, g.fieldtextcolour));
    // The page would look otherwise under graphical set 0 or another scheme.
    bool othergset = false, otherscheme = false;
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(showsmetatile(s, 3, i, gset, g.schemeclassic, i)) << "row " << i;
        othergset = othergset || !showsmetatile(s, 3, i, 0, g.schemeclassic, i);
        for (int other = 1; other <= 4; ++other) otherscheme = otherscheme || !showsmetatile(s, 3, i, gset, other, i);
    }
    EXPECT_TRUE(othergset);
    EXPECT_TRUE(otherscheme);
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

}  // namespace
