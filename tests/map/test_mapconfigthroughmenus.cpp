// The configuration screen reached through Rooms -> Maps -> Edit -> K on the
// map image: what it leaves in the image after the editor's and the
// manager's Save, the zoom request's console line, and the room and tileset
// choices, which never touch a room's own map pointer.
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

class MapConfigMenus : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        mi = makemapimage();
    }
    // Edits room's map with the editor's input, then both Saves.
    void edit(int room, const std::string& editor) {
        loadimage(mi.image);
        runscreen(editmapentry(room, editor + "key Enter\n", "key Enter\n"), [] {
            editmenu();
            return 0;
        });
    }
    RoomImage mi;
};

TEST_F(MapConfigMenus, WhatTheScreenLeavesInTheImage) {
    struct Case {
        const char* what;
        std::string keys;
        std::string want;   // room casemixed's map afterwards
        bool zoom;
    };
    const std::string mixed = casemap(casemixed);
    const Case cases[] = {
        {"Tab", "key K\nkey Tab\n", mixed, true},
        {"Backspace and Yes", "key K\nkey Backspace\nkey Z\n", hexbytes("FF"), false},
        {"Backspace and No, then Exit", "key K\nkey Backspace\nkey Right\nkey Z\nkey Esc\n", mixed, false},
        {"another room, then a graphical set by hand",
         "key K\nkey Down\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Z\nkey Esc\n", mixed, false},
        {"mini mode and another scheme", "key K\nkey Down 4\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Esc\n",
         mixed, false},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        edit(casemixed, c.keys);
        EXPECT_EQ(diffs(workingcopy(), savedmapimage(mi, casemixed, c.want).bytes), "") << c.what;
        EXPECT_EQ(countconsole("zoom edit not ready"), c.zoom ? 1 : 0) << c.what;
    }
}

TEST_F(MapConfigMenus, GraphicalSetShowsRoomUnknownAndARoomChosenShowsItsId) {
    const std::string gset = dir.file("gset.bmp"), room = dir.file("room.bmp");
    // GSetID: the next set; then RoomID: two rooms on from the map's room.
    edit(casemixed, "key K\nkey Down 2\nkey Z\nkey Down\nkey Z\nshot " + gset +
                        "\nkey Up\nkey Z\nkey Down 2\nkey Z\nshot " + room + "\nkey Esc\n");
    EXPECT_TRUE(showstext(readshot(gset), "??", 144, 124, g.fieldtextcolour));
    EXPECT_TRUE(showstext(readshot(room), hexdigits(casemixed + 2, 2), 144, 124, g.fieldtextcolour));
    EXPECT_EQ(diffs(workingcopy(), savedmapimage(mi, casemixed, casemap(casemixed)).bytes), "");
}

}  // namespace
