// Browsing and the wizard through the real large map window (editmaplarge):
// where the view opens, the silent tidy at the first render and whether Esc
// asks, and a component added or left unfinished when the window saves. The
// map handed back is checked byte for byte.
#include "frame/input.h"
#include "frame/values.h"
#include "map/largestate.h"
#include "map/largewindow.h"
#include "platform/platform.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"

namespace {

using namespace qv;
using namespace qvtest;

class LargeBrowseWindow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mi = makemapimage();
        loadimage(mi.image);
        loadrooms(rooms);
    }
    // Runs the window on map opened at cell (x, y) with the input; gives its
    // result and leaves the map handed back in map.
    int run(std::string& map, int autotidy, int x, int y, const std::string& input) {
        int roomid = casesingle, gset = 0, sset = 0, customsets = 0, scheme = g.schemeclassic;
        std::string rec = rooms[size_t(roomid)];
        gset = static_cast<unsigned char>(rec[2]);
        sset = static_cast<unsigned char>(rec[3]);
        const int r = runscreen(input, [&] {
            return editmaplarge(map, long(map.size()), 100, 200, roomid, rooms, rec, gset, sset, customsets, scheme,
                                autotidy, x, y);
        });
        g.largeclosedflag = 0;
        return r;
    }
    static platform::GridData largeshown() {
        platform::GridData* d = platform::gridData(g.largedisplaygrid);
        return d ? *d : platform::GridData{};
    }

    RoomImage mi;
    std::vector<std::string> rooms;
};

TEST_F(LargeBrowseWindow, OpensOnTheLastCellWithTheViewInTheCorner) {
    // Metatile 5 on (62, 61) and 7 on (39, 38): the view's corner cells.
    std::string map = hexbytes("05 F7 E0 07 9A 70 FF");
    bool seen = false;
    WaitHook hook([&](size_t pending) {
        if (pending != 0 || !g.largedisplaygrid) return;
        seen = true;
        const platform::GridData d = largeshown();
        const int v = 168 + 16 * 23, w = 16 + 16 * 23;
        EXPECT_TRUE(sameblock(g.largedisplaygrid, 168, 16, g.stripgrid, 16 * 7, 0, 16, 16));
        EXPECT_TRUE(sameblock(g.largedisplaygrid, v + 1, w + 1, g.stripgrid, 16 * 5 + 1, 1, 14, 14));
        EXPECT_TRUE(sameblock(g.largedisplaygrid, 168 + 16, 16, g.stripgrid, 16 * 30, 0, 16, 16));
        // The cursor in the view's bottom-right cell, the view box on the
        // miniature's bottom-right corner (left 39, top 38).
        const platform::Colour cursor = palettecolour(g.mapcursorcolour), box = palettecolour(g.altcursorcolour);
        EXPECT_EQ(d.at(168 + 16 * 23, 16 + 16 * 23), cursor);
        EXPECT_EQ(d.at(168 + 16 * 23 + 15, 16 + 16 * 23 + 15), cursor);
        EXPECT_EQ(d.at(24 + 78, 264 + 76), box);
        EXPECT_EQ(d.at(24 + 78 + 47, 264 + 76 + 47), box);
        EXPECT_TRUE(showstext(d, "3E", 32, 120, g.paneltextcolour));
        EXPECT_TRUE(showstext(d, "3D", 80, 120, g.paneltextcolour));
        EXPECT_TRUE(showstext(d, "0", 80, 128, g.paneltextcolour));
        EXPECT_TRUE(showstext(d, "05", 32, 128, g.paneltextcolour));
        EXPECT_TRUE(showstext(d, "now browsing map", 16, 88, g.paneltextcolour));
        EXPECT_TRUE(showstext(d, " Config ", 16, 236, g.buttontextcolour));
        EXPECT_TRUE(showstext(d, " arrows:move  Z:select  LMB:select  enter:save  esc:cancel  tab:config", 0, 416,
                              g.helplinetextcolour));
    });
    // Up then Down: the cursor back on (62, 61) before Esc.
    EXPECT_EQ(run(map, 0, 62, 61, "key Up\nkey Down\nkey Esc\n"), 1);
    EXPECT_TRUE(seen);
}

TEST_F(LargeBrowseWindow, SilentTidyAtTheFirstRenderAndWhetherEscAsks) {
    bool asked = false, waited = false;
    WaitHook hook([&](size_t pending) {
        if (pending != 0 || !g.largedisplaygrid) return;
        waited = true;
        const platform::GridData d = largeshown();
        asked = asked || (showstext(d, "Abandon large ", 232, 188, g.dialogtextcolour) &&
                          showstext(d, "window edits? ", 232, 196, g.dialogtextcolour));
    });
    // Every instruction draws: nothing goes, Esc asks nothing (a question
    // would be on the screen once the input has run out).
    std::string map = hexbytes("05 08 30 07 0D 10 FF");
    EXPECT_EQ(run(map, 1, 0, 0, "key Esc\n"), 1);
    EXPECT_EQ(map, hexbytes("05 08 30 07 0D 10 FF"));
    EXPECT_FALSE(consolehas("Redundant"));
    EXPECT_FALSE(asked);

    // Instruction 0 drawn over by 1: gone at the first render without a word,
    // so Esc asks before it abandons the change.
    map = hexbytes("01 00 00 02 00 00 FF");
    waited = false;
    EXPECT_EQ(run(map, 1, 0, 0, "key Esc\nkey Enter\n"), 1);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(asked);
    EXPECT_EQ(map, hexbytes("02 00 00 FF"));
}

TEST_F(LargeBrowseWindow, ComponentsAddedOrLeftWhenTheWindowSaves) {
    struct Case {
        const char* what;
        std::string input;
        std::string map;
    };
    const Case cases[] = {
        // Z on (17, 3), Add component, Next, Next, Finish, Save.
        {"a single", "key Z\nkey Z\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n", hexbytes("05 08 30 00 0D 10 FF")},
        // The type made block: Edit at step 1, Down, Z; then Next to step 5 and Finish.
        {"a block", "key Z\nkey Z\nkey Enter\nkey Right\nkey Z\nkey Down\nkey Z\n"
                    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n",
         hexbytes("05 08 30 40 0D 10 41 80 FF")},
        // Saved in mid-wizard by a click on Save: without the component.
        {"unfinished", "key Z\nkey Z\nkey Enter\nclick 20 20\n", hexbytes("05 08 30 FF")},
        // Main tile 5 chosen at step 2 and accepted in the tile details.
        {"main tile", "key Z\nkey Z\nkey Enter\nkey Enter\nkey Right\nkey Z\n"
                      "key Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Z\nkey Enter\n"
                      "key Enter\nkey Enter\n",
         hexbytes("05 08 30 05 0D 10 FF")},
        // Left in the tile details: the selection stays open until its Esc.
        {"main tile not accepted", "key Z\nkey Z\nkey Enter\nkey Enter\nkey Right\nkey Z\n"
                                   "key Right\nkey Z\nkey Esc\nkey Esc\nkey Enter\nkey Enter\n",
         hexbytes("05 08 30 00 0D 10 FF")},
        // Delete component on the drawn cell (3, 2), then Save.
        {"deleted", "key Z\nkey Down\nkey Z\nkey Enter\n", hexbytes("FF")},
    };
    for (const Case& c : cases) {
        std::string map = hexbytes("05 08 30 FF");
        const int x = std::string(c.what) == "deleted" ? 3 : 17, y = std::string(c.what) == "deleted" ? 2 : 3;
        EXPECT_EQ(run(map, 0, x, y, c.input), 0) << c.what;
        EXPECT_EQ(map, c.map) << c.what;
    }
}

}  // namespace
