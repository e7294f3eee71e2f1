// The tidy as the map editor runs it, reached through Rooms -> Maps -> Edit
// on the map image: at the first render, after a saved insert, after Auto
// tidy was turned on in the configuration screen; its notice counted over the
// whole session, and the image after the editor's and the manager's Save.
#include "frame/editmenu.h"
#include "frame/values.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

class MapTidyMenus : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        mi = makemapimage();
    }
    RoomImage mi;
};

TEST_F(MapTidyMenus, NoticesAndTheSavedMap) {
    struct Case {
        const char* what;
        int autodel;
        std::string keys;   // in the editor, before its Save
        std::string want;   // room caseredundant's map afterwards
        int notices;
    };
    const std::string tidied = hexbytes("02 00 00 FF");
    const Case cases[] = {
        {"at the first render, later renders finding nothing", 1,
         "key Z\nkey Tab\nkey Right\nkey Tab\nkey V\nkey V\nkey K\nkey Esc\n", tidied, 1},
        {"an insert drawn over is deleted again once saved", 1, "key Z\nkey X\nkey Enter\nkey Z\n", tidied, 2},
        {"turned on in the configuration screen", 0, "key K\nkey Z\nkey Esc\nkey Z\n", tidied, 1},
        {"off", 0, "key K\nkey Esc\n", casemap(caseredundant), 0},
    };
    for (const Case& c : cases) {
        g.mapautodel = c.autodel;
        loadimage(mi.image);
        int notices = 0;
        bool showing = false;
        {
            WaitHook hook([&](size_t) {
                const bool now = showsdialog(shown(), "  Redundant   ", "steps deleted ", 92, 92);
                if (now && !showing) ++notices;
                showing = now;
            });
            runscreen(editmapentry(caseredundant, c.keys + "key Enter\n", "key Enter\n"), [] {
                editmenu();
                return 0;
            });
        }
        EXPECT_EQ(notices, c.notices) << c.what;
        EXPECT_EQ(diffs(workingcopy(), savedmapimage(mi, caseredundant, c.want).bytes), "") << c.what;
    }
}

TEST_F(MapTidyMenus, TidyAloneCountsAsAnEditThatCancelAsksAbout) {
    g.mapautodel = 1;
    loadimage(mi.image);
    const std::string f = dir.file("ask.bmp");
    // The notice, then Cancel: the question, Yes, and the manager left.
    runscreen(editmapentry(caseredundant, "key Z\nkey Esc\nshot " + f + "\nkey Z\n", "key Esc\n"), [] {
        editmenu();
        return 0;
    });
    EXPECT_TRUE(showsdialog(readshot(f), "Abandon edits ", " to this map? ", 92, 88));
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

}  // namespace
