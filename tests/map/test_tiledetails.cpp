// The tile details of the large map window: what the panel says of a
// metatile's structural tile, its two modes and their results, and the
// response's preview in the main window with stripgrid drawn again after it.
#include "map/tiledetails.h"

#include <map>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomcanvas.h"
#include "tests/fixtures/waithook.h"
#include "tests/map/largefixture.h"

namespace {

using namespace qv;
using namespace qvtest;

struct Tile {
    int a, b;
};

class TileDetails : public LargeStateTest {
protected:
    // Puts the tiles into the structural set the window uses, as tiles 0..n-1.
    void usetiles(const std::vector<Tile>& tiles) {
        for (size_t t = 0; t < tiles.size(); ++t) {
            mi.image.put(g.ssetstart + 64L * s.m.sset + 2L * long(t), tiles[t].a);
            mi.image.put(g.ssetstart + 64L * s.m.sset + 2L * long(t) + 1, tiles[t].b);
        }
        loadimage(mi.image);
    }
    int run(int tile, int choose, const std::string& input) {
        return runscreen(input, [&] { return largetiledetails(s, tile, choose); });
    }
    // Nothing but the note colour from x 32 to the panel's right on a line.
    static bool blankline(const platform::GridData& p, int y) {
        for (int dy = 0; dy < 8; ++dy)
            for (int x = 32; x <= 151; ++x)
                if (p.at(x, y + dy) != palettecolour(g.notecolour)) return false;
        return true;
    }
};

TEST_F(TileDetails, LinesSayWhatTheStructuralTileDoes) {
    struct Case {
        Tile tile;
        std::vector<std::string> lines;   // lines 1 to 4; empty: nothing there
        int under;   // the vehicle's undertile picture, -3 a vehicle with none; -2 the Preview button, -1 neither
    };
    const Case cases[] = {
        // Trigger 0: the effect, the one way of moving that passes, the zone
        // and the occlusion.
        {{0x03, 0x5E}, {"damage 3", "foot", "encs. 1", "occ.: bottom"}, -1},
        {{0x00, 0x0C}, {"normal", "open", "no encs", "occ.: none"}, -1},
        {{0x07, 0xFF}, {"force east", "block", "encs. 3", "occ.: total"}, -1},
        {{0x00, 0xAD}, {"normal", "island", "encs. 2", "occ.: top"}, -1},
        {{0x04, 0x0B}, {"force south", "glider", "no encs", "occ.: none"}, -1},
        {{0x01, 0x07}, {"damage 1", "bike", "no encs", "occ.: none"}, -1},
        {{0x0E, 0x0E}, {"???", "foot", "no encs", "occ.: none"}, -1},
        // Trigger 1.
        {{0x15, 0x4E}, {"???", "???", "", ""}, -1},
        // Special tiles: the access, the response, the Preview button.
        {{0x21, 0x05}, {"special", "open/talk", "speech 105", ""}, -2},
        {{0x44, 0x02}, {"special", "block/talk", "shop 02", ""}, -2},
        {{0x2E, 0x00}, {"special", "open/talk", "???", ""}, -2},
        {{0xF7, 0x10}, {"special", "???", "sound 10", ""}, -2},
        // A vehicle: its ride and the metatile under it instead.
        {{0x8C, 0x45}, {"special", "open/enter", "island", "undertile "}, 5},
        {{0x6C, 0x00}, {"special", "???", "? none", "undertile "}, 0},
        {{0x8C, 0xE5}, {"special", "open/enter", "bike", "undertile "}, -3},
    };
    std::vector<Tile> tiles;
    for (const Case& c : cases) tiles.push_back(c.tile);
    usetiles(tiles);
    for (size_t t = 0; t < std::size(cases); ++t) {
        const Case& c = cases[t];
        SCOPED_TRACE(testing::Message() << hexdigits(c.tile.a, 2) << " " << hexdigits(c.tile.b, 2));
        EXPECT_EQ(run(int(t), 0, "key Esc\n"), 0);
        const platform::GridData p = largeshown();
        EXPECT_TRUE(showstext(p, "tile", 24, 96, g.notetextcolour));
        EXPECT_TRUE(showstext(p, hexdigits(int(t), 2), 64, 96, g.notetextcolour));
        EXPECT_TRUE(sameblock(g.largedisplaygrid, 96, 92, g.stripgrid, 16 * int(t), 0, 16, 16));
        for (int k = 0; k < 4; ++k) {
            const int y = 120 + 16 * k;
            if (c.lines[size_t(k)].empty()) {
                if (k < 3 || c.under != -2) {
                    EXPECT_TRUE(blankline(p, y)) << k;
                }
            } else {
                EXPECT_TRUE(showstext(p, c.lines[size_t(k)], 32, y, g.notetextcolour)) << k;
            }
        }
        const bool special = c.tile.a >> 4 >= 2;
        const std::string help = std::string(" esc:exit  enter:exit  LMB:select") + (special ? "  tab:preview" : "");
        EXPECT_TRUE(showstext(p, help, 0, 416, g.helplinetextcolour));
        EXPECT_EQ(p.at(8 * int(help.size()), 416), palettecolour(g.helplinecolour));
        // The Preview button, or the undertile picture, or neither.
        EXPECT_EQ(p.at(64, 164) == palettecolour(g.buttoncolour), c.under == -2);
        if (c.under == -2) {
            EXPECT_TRUE(showstext(p, " Preview  ", 68, 168, g.buttontextcolour));
        }
        if (c.under >= 0) {
            EXPECT_TRUE(sameblock(g.largedisplaygrid, 112, 164, g.stripgrid, 16 * c.under, 0, 16, 16));
        }
        if (c.under == -3) {
            for (int y = 164; y < 180; ++y)
                for (int x = 112; x < 128; ++x) EXPECT_EQ(p.at(x, y), palettecolour(g.notecolour));
        }
    }
}

TEST_F(TileDetails, ViewModeOnlyLeavesChooseModeAccepts) {
    usetiles({{0x00, 0x0C}});
    struct Case {
        const char* what;
        int choose;
        std::string input;
        int result;
    };
    const Case cases[] = {
        {"view: Esc", 0, "key Esc\n", 0},
        {"view: Z", 0, "key Z\n", 0},
        {"view: Enter", 0, "key Enter\n", 0},
        {"view: Exit's corners", 0, "click 120 80\nclick 103 87\n", 0},
        {"view: Exit's top-left", 0, "click 24 72\n", 0},
        {"view: Tab without a response does nothing", 0, "key Tab\nkey Left\nkey Esc\n", 0},
        {"choose: Z", 1, "key Z\n", 1},
        {"choose: Enter", 1, "key Enter\n", 1},
        {"choose: Esc", 1, "key Esc\n", 0},
        {"choose: Accept", 1, "click 84 80\nclick 79 87\n", 1},
        {"choose: Accept's top-left", 1, "click 24 72\n", 1},
        {"choose: Cancel", 1, "click 144 80\nclick 88 72\n", 0},
        {"choose: Cancel's bottom-right", 1, "click 143 87\n", 0},
        {"choose: the window closed", 1, "close\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(0, c.choose, c.input), c.result);
    }
    // The large window closed.
    g.largeclosedflag = 1;
    EXPECT_EQ(run(0, 1, ""), 0);
    g.largeclosedflag = 0;
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

// Every pixel of the panel in both modes, against the picture laid out here.
TEST_F(TileDetails, PanelWholePicture) {
    usetiles({{0x00, 0x5E}, {0x21, 0x05}});
    struct Case {
        int tile, choose;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.tile);
        run(c.tile, c.choose, "key Esc\n");
        const int want = platform::createGrid(568, 424);
        platform::clearGrid(want, palettecolour(g.backgroundcolour));
        fillbox(want, 16, 40, 151, 247, g.panelcolour);
        drawtext(want, "tile details", 16, 40, g.paneltextcolour);
        fillbox(want, 16, 64, 151, 247, g.notecolour);
        if (c.choose) {
            fillbox(want, 24, 72, 79, 87, g.buttoncolour);
            drawtext(want, "Accept ", 28, 76, g.buttontextcolour);
            fillbox(want, 88, 72, 143, 87, g.buttoncolour);
            drawtext(want, "Cancel ", 92, 76, g.buttontextcolour);
        } else {
            fillbox(want, 24, 72, 103, 87, g.buttoncolour);
            drawtext(want, "   Exit   ", 24, 76, g.buttontextcolour);
        }
        drawtext(want, "tile", 24, 96, g.notetextcolour);
        drawtext(want, c.tile ? "01" : "00", 64, 96, g.notetextcolour);
        copymetatile(want, g.stripgrid, c.tile, 96, 92);
        const char* lines0[] = {"normal", "foot", "encs. 1", "occ.: bottom"};
        const char* lines1[] = {"special", "open/talk", "speech 105"};
        if (c.tile == 0) {
            for (int k = 0; k < 4; ++k) drawtext(want, lines0[k], 32, 120 + 16 * k, g.notetextcolour);
        } else {
            for (int k = 0; k < 3; ++k) drawtext(want, lines1[k], 32, 120 + 16 * k, g.notetextcolour);
            fillbox(want, 64, 164, 143, 179, g.buttoncolour);
            drawtext(want, " Preview  ", 68, 168, g.buttontextcolour);
        }
        fillbox(want, 0, 416, 567, 423, g.helplinecolour);
        drawtext(want, c.choose ? " enter:accept  esc:cancel  LMB:select  tab:preview" : " esc:exit  enter:exit  LMB:select",
                 0, 416, g.helplinetextcolour);
        const platform::GridData p = largeshown();
        const platform::GridData* w = platform::gridData(want);
        ASSERT_EQ(p.pixels.size(), w->pixels.size());
        int wrong = 0;
        for (size_t i = 0; i < p.pixels.size(); ++i) wrong += p.pixels[i] != w->pixels[i];
        EXPECT_EQ(wrong, 0);
        platform::destroyGrid(want);
    }
}

// The preview runs in the main window with the speech texts; afterwards
// stripgrid holds the window's tilesets again and the panel is drawn anew.
TEST_F(TileDetails, PreviewInTheMainWindowThenTheStripDrawnAgain) {
    // A sound tile (no preview: the notice) and a vehicle, which has no
    // Preview button but previews on Tab.
    usetiles({{0x27, 0x10}, {0x8C, 0x45}, {0x00, 0x0C}});
    const int good = platform::createGrid(512, 16);
    platform::copyGrid(good, g.stripgrid);
    struct Case {
        const char* what;
        int tile, choose;
        std::string input;   // up to the notice, which the next key leaves
        int result;
        bool previewed;
    };
    const Case cases[] = {
        {"Tab", 0, 0, "key Tab\n", 0, true},
        {"the Preview button", 0, 1, "click 100 170\n", 1, true},
        {"the button's corners", 0, 0, "click 64 164\n", 0, true},
        {"Tab on a vehicle", 1, 0, "key Tab\n", 0, true},
        {"the vehicle's undertile", 1, 0, "click 120 172\n", 0, true},
        {"no response: Tab does nothing", 2, 0, "key Tab\n", 0, false},
        {"no response: nor a click there", 2, 0, "click 100 170\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What another tileset would leave in the strip.
        platform::clearGrid(g.stripgrid, palettecolour(77));
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        std::map<size_t, platform::GridData> mainshots;
        {
            WaitHook hook([&](size_t pending) { mainshots.emplace(pending, shown()); });
            const std::string leave = c.choose ? "key Z\n" : "key Esc\n";
            EXPECT_EQ(run(c.tile, c.choose, c.input + (c.previewed ? "key Z\n" : "") + leave), c.result);
        }
        // The notice waited in the main window for the key after the input.
        ASSERT_TRUE(mainshots.count(1));
        EXPECT_EQ(showsdialog(mainshots[1], "No preview for", "  this type   ", 88, 92), c.previewed);
        const platform::GridData* strip = platform::gridData(g.stripgrid);
        const platform::GridData* want = platform::gridData(good);
        EXPECT_EQ(strip->pixels == want->pixels, c.previewed);
        // The panel shows the tile from the strip drawn again.
        if (c.previewed) {
            EXPECT_TRUE(sameblock(g.largedisplaygrid, 96, 92, good, 16 * c.tile, 0, 16, 16));
        }
    }
    platform::destroyGrid(good);
}

}  // namespace
