// The configuration screen, the overlays and the tile details through the
// real large map window (editmaplarge): what the window hands back after
// Save config, Cancel config and Clear all, the overlays on the map view, and
// a response previewed in the main window with the strip drawn again after it.
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "frame/values.h"
#include "map/largewindow.h"
#include "map/mapstate.h"
#include "platform/platform.h"
#include "rooms/entities.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/map/largefixture.h"

namespace {

using namespace qv;
using namespace qvtest;

// What editmaplarge hands back besides its result.
struct Handed {
    std::string map;
    int roomid = 0;
    std::string rec;
    int gset = 0, sset = 0, customsets = 0, scheme = 0, autotidy = 0;
    auto tie() const { return std::tie(map, roomid, rec, gset, sset, customsets, scheme, autotidy); }
};

class LargeConfigWindow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mi = exitmapimage();
        loadimage(mi.image);
        loadrooms(rooms);
    }
    // The window as the map editor opens it on room's own tilesets.
    Handed opening(int room, const std::string& map) const {
        Handed h;
        h.map = map;
        h.roomid = room;
        h.rec = rooms[size_t(room)];
        h.gset = static_cast<unsigned char>(h.rec[2]);
        h.sset = static_cast<unsigned char>(h.rec[3]);
        h.scheme = g.schemeclassic;
        return h;
    }
    int run(Handed& h, int x, int y, const std::string& input) {
        const int r = runscreen(input, [&] {
            return editmaplarge(h.map, long(h.map.size()), 100, 200, h.roomid, rooms, h.rec, h.gset, h.sset,
                                h.customsets, h.scheme, h.autotidy, x, y);
        });
        g.largeclosedflag = 0;
        return r;
    }
    static platform::GridData largeshown() {
        platform::GridData* d = platform::gridData(g.largedisplaygrid);
        return d ? *d : platform::GridData{};
    }
    // An entity of the room's own list that stands inside the map.
    std::vector<int> npcinside(int room) const {
        std::vector<std::vector<int>> npcs;
        parsenpcs(mi.entlists[size_t(mi.roomlist[size_t(room)])], static_cast<unsigned char>(rooms[size_t(room)][8]),
                  npcs);
        for (const std::vector<int>& n : npcs)
            if (n[0] < 63 && n[1] < 62) return n;
        return {};
    }

    RoomImage mi;
    std::vector<std::string> rooms;
};

TEST_F(LargeConfigWindow, ConfigurationHandsBackWhatItSaved) {
    const std::string map = hexbytes("05 08 30 FF");
    const int room = casesingle;
    struct Case {
        const char* what;
        std::string input;
        bool custom;   // opened on hand-chosen sets
        int result;
        Handed want;
    };
    Handed same = opening(room, map);
    Handed other = opening(room + 2, map);
    Handed gset = opening(room, map);
    gset.gset += 1;
    gset.customsets = 1;
    Handed looks = opening(room, map);
    looks.scheme = g.schemeaccess;
    looks.autotidy = 1;
    Handed customsame = same;
    customsame.customsets = 1;
    const Case cases[] = {
        {"a room chosen and saved", "key Tab\nkey Z\nkey Down 2\nkey Z\nkey Enter\nkey Esc\n", true, 1, other},
        {"a GSet chosen by hand", "key Tab\nkey Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Esc\nkey Enter\nkey Esc\n",
         false, 1, gset},
        {"the scheme and auto tidy", "key Tab\nkey Down 2\nkey Z\nkey Down 4\nkey Z\nkey Down 4\nkey Z\nkey Enter\n"
                                     "key Enter\n",
         false, 0, looks},
        {"Cancel config after all of these",
         "key Tab\nkey Z\nkey Down 2\nkey Z\nkey Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Esc\nkey Down\nkey Z\n"
         "key Up\nkey Z\nkey Down 4\nkey Z\nkey Esc\nkey Esc\n",
         true, 1, customsame},
        {"the window closed in Customise", "key Tab\nkey Z\nkey Down 2\nkey Z\nkey Down\nkey Z\nclose\n", false, 1,
         same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handed h = opening(room, map);
        h.customsets = c.custom ? 1 : 0;
        EXPECT_EQ(run(h, 3, 2, c.input), c.result);
        EXPECT_EQ(h.tie(), c.want.tie());
    }
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(LargeConfigWindow, RoomIdQuestionMarkGoesWithTheChosenRoom) {
    Handed h = opening(casesingle, hexbytes("05 08 30 FF"));
    h.customsets = 1;
    std::map<size_t, bool> marks;
    WaitHook hook([&](size_t pending) { marks.emplace(pending, showsglyph(largeshown(), '?', 136, 104, g.warningcolour)); });
    // Tab; Z, Down, Down, Z: the room; Tab does nothing there; Esc, Esc.
    run(h, 3, 2, "key Tab\nkey Z\nkey Down 2\nkey Z\nkey Tab\nkey Esc\nkey Esc\n");
    ASSERT_TRUE(marks.count(6) && marks.count(2));
    EXPECT_TRUE(marks[6]);
    EXPECT_FALSE(marks[2]);
}

TEST_F(LargeConfigWindow, ClearAllEndsTheScreenWithoutItsCopies) {
    const int room = 3;
    const std::string map = hexbytes("05 08 30 0B 28 70 FF");
    bool framesseen = true;
    const std::vector<int> npc = npcinside(room);
    ASSERT_FALSE(npc.empty());
    Handed h = opening(room, map);
    {
        WaitHook hook([&](size_t pending) {
            if (pending != 0) return;
            const platform::GridData d = largeshown();
            framesseen = false;
            for (int y = 16; y < 400; ++y)
                for (int x = 168; x < 552; ++x) framesseen = framesseen || d.at(x, y) == palettecolour(g.npcframecolour);
        });
        // NPC frames on, the scheme white, then Clear all, Yes; Save.
        EXPECT_EQ(run(h, npc[0], npc[1],
                      "key Tab\nkey Down 4\nkey Z\nkey Up 2\nkey Z\nkey Down\nkey Z\nkey Down 5\nkey Z\nkey Z\n"
                      "key Enter\n"),
                  0);
    }
    Handed want = opening(room, hexbytes("FF"));
    EXPECT_EQ(h.tie(), want.tie());
    EXPECT_FALSE(framesseen);
    // No keeps the map.
    h = opening(room, map);
    EXPECT_EQ(run(h, 0, 0, "key Tab\nkey Down 7\nkey Z\nkey Right\nkey Z\nkey Esc\nkey Esc\n"), 1);
    EXPECT_EQ(h.tie(), opening(room, map).tie());
}

TEST_F(LargeConfigWindow, OverlaysSavedShowOnTheMapView) {
    const int room = 3;
    // An entity of the room's own list inside the map, and the room's exits
    // (the fixture's exits 86 and 342 lead to room 3).
    const std::vector<int> npc = npcinside(room);
    ASSERT_FALSE(npc.empty());
    ASSERT_EQ(exitbyte(342, 0), room);
    struct Case {
        const char* what;
        int row;   // the toggle's row on the configuration screen
        int x, y;  // the cell the window opens on
        int colour;
        std::vector<std::pair<int, int>> lit, dark;   // pixels of the display image
    };
    const int ex = exitbyte(342, 1), ey = exitbyte(342, 2);
    const int nx = npc[0], ny = npc[1];
    auto view = [](int cell, int max) { return std::min(cell, max); };
    const int npx = 168 + 16 * (nx - view(nx, 39)), npy = 16 + 16 * (ny - view(ny, 38));
    const int epx = 168 + 16 * (ex - view(ex, 39)), epy = 16 + 16 * (ey - view(ey, 38));
    const Case cases[] = {
        {"NPC frames", 4, nx, ny, g.npcframecolour, {{npx, npy}, {npx + 15, npy + 15}}, {{npx + 1, npy + 1}}},
        {"entrances", 5, ex, ey, 155, {{epx, epy}, {epx + 15, epy + 15}}, {{epx + 8, epy + 8}}},
        // The cursor in the view's top-left cell: the right and bottom edges only.
        {"screen edge", 3, 30, 30, 30, {{255, 16}, {255, 95}, {168, 95}}, {{167, 95}, {255, 15}, {256, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool checked = false;
        WaitHook hook([&](size_t pending) {
            if (pending != 0) return;
            checked = true;
            const platform::GridData d = largeshown();
            for (auto [x, y] : c.lit) EXPECT_EQ(d.at(x, y), palettecolour(c.colour)) << x << "," << y;
            for (auto [x, y] : c.dark) EXPECT_NE(d.at(x, y), palettecolour(c.colour)) << x << "," << y;
        });
        Handed h = opening(room, hexbytes("05 08 30 FF"));
        // The cursor moves off the outlined cell, which its own outline would cover.
        std::string input = c.colour == 30 ? "" : c.x < 62 ? "key Right\n" : "key Left\n";
        input += "key Tab\n";
        for (int k = 0; k < c.row; ++k) input += "key Down\n";
        run(h, c.x, c.y, input + "key Z\nkey Enter\nkey Esc\n");
        EXPECT_TRUE(checked);
    }
}

TEST_F(LargeConfigWindow, TileDetailsPreviewInTheMainWindowThenTheStripAgain) {
    const int room = casesingle;
    // Metatile 5 (drawn at (3, 2) by the map) becomes an exit tile leading
    // through exit 1 to room 4, whose tilesets the preview draws.
    const long at = g.ssetstart + 64L * static_cast<unsigned char>(rooms[size_t(room)][3]) + 2L * 5;
    mi.image.put(at, 0x85);
    mi.image.put(at + 1, 0x01);
    loadimage(mi.image);
    ASSERT_EQ(exitbyte(1, 0), 4);
    Handed h = opening(room, hexbytes("05 08 30 FF"));
    // The strip the window draws from its tilesets.
    MapEditorState ref;
    ref.gset = h.gset;
    ref.sset = h.sset;
    ref.scheme = h.scheme;
    readmaptiles(ref);
    drawmapstrip(ref);
    const platform::GridData good = *platform::gridData(g.stripgrid);
    struct Seen {
        int focus = 0;
        bool strip = false;
        bool details = false;
    };
    Seen during, after;
    WaitHook hook([&](size_t pending) {
        Seen* s = pending == 2 ? &during : pending == 1 ? &after : nullptr;
        if (!s || s->focus) return;
        s->focus = platform::selectedWindow();
        s->strip = platform::gridData(g.stripgrid)->pixels == good.pixels;
        s->details = showstext(largeshown(), "tile details", 16, 40, g.paneltextcolour) &&
                     showstext(largeshown(), "exit 001", 32, 152, g.notetextcolour);
    });
    // Z on (3, 2), Tile details, Tab: the exit's room in the main window;
    // Esc leaves it, Esc the details, Esc the window.
    EXPECT_EQ(run(h, 3, 2, "key Z\nkey Down 2\nkey Z\nkey Tab\nkey Esc\nkey Esc\nkey Esc\n"), 1);
    EXPECT_EQ(during.focus, g.mainwindow);
    EXPECT_FALSE(during.strip);
    EXPECT_NE(after.focus, g.mainwindow);
    EXPECT_NE(after.focus, 0);
    EXPECT_TRUE(after.strip);
    EXPECT_TRUE(after.details);
    EXPECT_EQ(h.tie(), opening(room, hexbytes("05 08 30 FF")).tie());
}

}  // namespace
