// The graphical tileset chooser run headless on the room image: the two sets
// of a page with their 32 metatiles drawn from the map tiles, where it opens,
// scrolling, choosing by key and click, and leaving. Nothing is written.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "rooms/gsetchooser.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/roomimagescreen.h"

namespace {

using namespace qv;

class GsetChooser : public qvtest::RoomImageScreen {
protected:
    int run(int& set, int editmode, const std::string& input) {
        return runscreen(input, [&] { return pickgset(set, editmode); });
    }
    // Which sets a page shows, by their numbers in the column.
    static bool shows(const platform::GridData& s, int first) {
        return qvtest::showstext(s, hexdigits(first, 2), 56, 84, g.listtextcolour) &&
               qvtest::showstext(s, hexdigits(first + 1, 2), 56, 156, g.listtextcolour);
    }
    // Metatile m of set n, as the fixture lays the set out (groups n..n+3,
    // each & 7), drawn at (x, y) of s in the game colours.
    static bool showsmetatile(const platform::GridData& s, int n, int m, int x, int y) {
        int cell = platform::createGrid(16, 16);
        for (int k = 0; k < 4; ++k) {
            int c = qvtest::gsettilebyte(n, m, k);
            int tile = ((n + (c >> 6)) & 7) * 64 + (c & 63);
            ColourMap pal = g.gamecolours;
            drawromtile(cell, g.maptilepos + 16 * tile, 8 * (k & 1), 8 * (k >> 1), pal);
        }
        bool same = true;
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px) same = same && s.at(x + px, y + py) == platform::getPoint(cell, px, py);
        platform::destroyGrid(cell);
        return same;
    }
};

TEST_F(GsetChooser, APageShowsTwoSetsWithTheirMetatilesFromTheMapTiles) {
    int set = 6;
    EXPECT_EQ(run(set, 1, shotline("p.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(set, 6);
    platform::GridData p = shot("p.bmp");
    ASSERT_TRUE(shows(p, 6));
    EXPECT_TRUE(qvtest::showstext(p, "   Exit   ", 48, 52, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(p, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(p, " esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(p.at(80, 87), colour(g.dividercolour));
    EXPECT_EQ(p.at(111, 159), colour(g.dividercolour));
    struct Cell {
        int set, m;
    };
    for (Cell c : {Cell{6, 0}, Cell{6, 7}, Cell{6, 8}, Cell{6, 30}, Cell{6, 31}, Cell{7, 0}, Cell{7, 19}, Cell{7, 31}}) {
        int y = c.set == 6 ? 84 : 156;
        EXPECT_TRUE(showsmetatile(p, c.set, c.m, 112 + 16 * (c.m % 8), y + 16 * (c.m / 8))) << c.set << " " << c.m;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(GsetChooser, OpensOnThePairWithTheCursorOnTheSet) {
    struct Case {
        int open, editmode;
        std::string keys;
        int first, result, chosen;
    };
    const Case cases[] = {
        {15, 0, "key Z\n", 14, 0, 15},
        {15, 0, "key Up\nkey Enter\n", 14, 0, 14},
        {14, 0, "key Z\n", 14, 0, 14},
        {0, 0, "key Down\nkey Z\n", 0, 0, 1},
        {0, 0, "key Up\nkey Down 3\nkey Z\n", 0, 0, 3},         // Up on set 0 stays; Down scrolls
        {15, 0, "key Down 4\nkey Up 3\nkey Z\n", 14, 0, 12},    // Down on 15 stays; Up on row 0 scrolls
        {9, 0, "click 150 " + std::to_string(84 + 60) + "\n", 8, 0, 8},   // row 0 reaches y 151
        {9, 0, "click 239 152\n", 8, 0, 9},
        {9, 0, "click 240 152\nclick 150 75\nclick 60 75\nkey Z\n", 8, 0, 8},   // beside the sets and the box; scroll up
        {9, 0, "click 60 228\nkey Z\n", 8, 0, 10},                   // scroll down
        {9, 0, "key Esc\n", 8, 1, 9},
        {9, 0, "click 100 55\n", 8, 1, 9},
        {0, 1, "key Esc\n", 0, 1, 0},
    };
    for (const Case& c : cases) {
        int set = c.open;
        EXPECT_EQ(run(set, c.editmode, shotline("o.bmp") + c.keys), c.result) << c.open << " " << c.keys;
        EXPECT_EQ(set, c.chosen) << c.open << " " << c.keys;
        platform::GridData o = shot("o.bmp");
        EXPECT_TRUE(shows(o, c.first)) << c.open;
        EXPECT_TRUE(qvtest::showstext(o, c.editmode ? "   Exit   " : "  Cancel  ", 48, 52, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(o, c.editmode ? " esc:exit" : " esc:cancel", 0, 280, g.helplinetextcolour));
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
