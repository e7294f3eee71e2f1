// The large map window seen from around it: the map editor's cursor after
// the window moved its view, and the large window taking its clicks again
// after the GSet chooser of its Customise panel ran in the main window.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "map/largewindow.h"
#include "map/mapeditor.h"
#include "platform/platform.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/map/mapeditorimage.h"

namespace {

using namespace qv;
using qvtest::hexbytes;

// A shot of the large window in its logical pixels at largesize 2; empty
// when the file is not a shot of it.
platform::GridData largeshot(const std::string& path) {
    platform::GridData window, out;
    if (!platform::loadBmp(path, window) || window.width != 2 * 568 || window.height != 2 * 424) return out;
    out.width = 568;
    out.height = 424;
    out.pixels.resize(568 * 424);
    for (int y = 0; y < 424; ++y)
        for (int x = 0; x < 568; ++x) out.pixels[size_t(y) * 568 + x] = window.at(2 * x, 2 * y);
    return out;
}

class LargeGaps : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        g.largesize = 2;
    }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData seen(const std::string& name) const { return largeshot(dir.file(name)); }
    platform::GridData seenmain(const std::string& name) const { return qvtest::readshot(dir.file(name)); }
};

// The map editor's X and Y readout.
bool editorat(const platform::GridData& d, int x, int y) {
    return qvtest::showstext(d, hexdigits(x, 2), 212, 28, g.paneltextcolour) &&
           qvtest::showstext(d, hexdigits(y, 2), 252, 28, g.paneltextcolour);
}

// The large window's X and Y readout of its cursor cell.
bool largeat(const platform::GridData& d, int x, int y) {
    return qvtest::showstext(d, hexdigits(x, 2), 32, 120, g.paneltextcolour) &&
           qvtest::showstext(d, hexdigits(y, 2), 80, 120, g.paneltextcolour);
}

// The window gets the editor's cursor and moves its own view; whatever it
// moved to, the editor's cursor after it is the one from before L, on both
// ways out.
TEST_F(LargeGaps, TheEditorsCursorStaysWhereItWasBeforeL) {
    const std::string first = hexbytes("05 08 30 FF");
    qvtest::MapEditorImage img(first, qvtest::bytesof({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF}), 19);
    loadimage(img.m.img);
    struct Case {
        const char* what;
        std::string moves;   // in the large window
        int lx, ly;          // its cursor cell afterwards
        std::string leave;   // out of the large window
        int result;          // of the editor, left by Enter (Save)
    };
    const Case cases[] = {
        {"paged down, left by Esc", "click 80 390\n", 5, 13, "key Esc\n", 0},
        {"paged right and down, saved", "click 153 300\nclick 80 390\n", 13, 13, "key Enter\n", 0},
        {"jumped by the miniature, left by Esc", "click 118 324\n", 26, 13, "key Esc\n", 0},
        {"the cursor walked off the view, saved", "key Right 30\nkey Down 26\n", 34, 32, "key Enter\n", 0},
    };
    for (const Case& c : cases) {
        std::string map = first;
        const long total = long(img.maps[0].size() + img.maps[1].size());
        const int r = runscreen("key Tab\nkey Right 5\nkey Down 7\n" + shot("before.bmp") + "key L\n" + c.moves +
                                    shot("moved.bmp") + c.leave + shot("after.bmp") + "key Enter\n",
                                [&] { return editmap(map, long(map.size()), total, total + 19, 0); });
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(map, first) << c.what;
        const platform::GridData before = seenmain("before.bmp"), after = seenmain("after.bmp");
        EXPECT_TRUE(editorat(before, 5, 7)) << c.what;
        EXPECT_TRUE(largeat(seen("moved.bmp"), c.lx, c.ly)) << c.what;
        EXPECT_TRUE(editorat(after, 5, 7)) << c.what;
        // The whole picture too: the view around the cursor and its box.
        EXPECT_EQ(after.pixels, before.pixels) << c.what;
    }
}

// The GSet chooser runs in the main window; afterwards the large window is
// shown again with the focus, its Customise panel holding the new set, and
// its clicks are taken: Back, then Save config, which hands the set back.
TEST_F(LargeGaps, AfterTheGSetChooserTheLargeWindowTakesTheClicks) {
    qvtest::RoomImage mi = qvtest::makemapimage();
    loadimage(mi.image);
    std::vector<std::string> rooms;
    loadrooms(rooms);
    const int room = 3;
    std::string map = qvtest::casemap(qvtest::casemixed), rec = rooms[size_t(room)];
    int roomid = room, gset = static_cast<unsigned char>(rec[2]), sset = static_cast<unsigned char>(rec[3]);
    int customsets = 0, scheme = g.schemeclassic, autotidy = 0;
    const int was = gset;
    const int r = runscreen("key Tab\nclick 100 124\nkey Z\n" + shot("chooser.bmp") + "key Down\nkey Z\n" +
                                shot("custom.bmp") + "click 60 56\n" + shot("config.bmp") + "click 80 56\nkey Esc\n",
                            [&] {
                                return editmaplarge(map, long(map.size()), 100, 200, roomid, rooms, rec, gset, sset,
                                                    customsets, scheme, autotidy, 5, 7);
                            });
    g.largeclosedflag = 0;
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(seenmain("chooser.bmp").pixels.empty());
    EXPECT_TRUE(seen("chooser.bmp").pixels.empty());
    const platform::GridData custom = seen("custom.bmp");
    EXPECT_TRUE(qvtest::showstext(custom, "   Back    ", 44, 52, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(custom, hexdigits(was + 1, 2), 104, 80, g.notetextcolour));
    EXPECT_TRUE(qvtest::showstext(seen("config.bmp"), "  Save config  ", 24, 52, g.buttontextcolour));
    EXPECT_EQ(gset, was + 1);
    EXPECT_EQ(customsets, 1);
}

}  // namespace
