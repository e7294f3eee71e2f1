// The map editor's edits carried all the way to a saved file: through Rooms
// -> Maps -> Edit, the editor's Save, the maps manager's Save and " Save ROM "
// (No to the checksum question, a new file), the file compared byte for byte;
// the over-full space of a format file read as start-up reads it; and a map
// without END, which the editor shows closed without counting that as an edit.
#include <cstdio>

#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/mapeditor.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

class MapEditorSaveRom : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        mi = makemapimage();
        mi.image.breakchecksum();   // so Save ROM asks about it
    }
    // From the main menu: Edit ROM, the road into room's map with the
    // editor's and the manager's input, back to the main menu, Save ROM with
    // No to the checksum question as saved.gb, Quit. The saved file's bytes.
    std::vector<uint8_t> saverom(int room, const std::string& editor, const std::string& manager) {
        loadimage(mi.image);
        g.currentfile = dir.file("game.gb");
        mi.image.save(g.currentfile);
        std::remove(dir.file("saved.gb").c_str());
        runscreen("key Down\nkey Z\n" + editmapentry(room, editor, manager) +
                      "key Down\nkey Z\nkey Right\nkey Z\nkey X\ntype saved.gb\nkey Enter\n"
                      "click 150 180\n",
                  [] {
                      mainmenu();
                      return 0;
                  });
        EXPECT_TRUE(console("quitting main menu"));
        return readbytes(dir.file("saved.gb"));
    }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData seen(const std::string& name) const { return readshot(dir.file(name)); }
    RoomImage mi;
};

TEST_F(MapEditorSaveRom, EditsReachTheSavedFile) {
    struct Case {
        const char* what;
        int room;   // its case map is the start map
        int autodel;
        std::string keys;   // in the editor, before its Save
        std::string want;   // the room's map in the saved file
    };
    const std::string single = casemap(casesingle);
    const Case cases[] = {
        {"insert on row 0", casesingle, 0, "key X\nkey Enter\n", hexbytes("40 00 00 41 80") + single},
        {"add at X 3, Y 2", casesingle, 0, "key Tab\nkey Right 3\nkey Down 2\nkey Z\nkey Enter\n",
         single.substr(0, single.size() - 1) + hexbytes("40 08 30 41 80 FF")},
        {"clear all on the configuration screen", casemixed, 0, "key K\nkey Backspace\nkey Z\n", hexbytes("FF")},
        {"the tidy at the first render", caseredundant, 1, "key Z\n", hexbytes("02 00 00 FF")},
    };
    for (const Case& c : cases) {
        g.mapautodel = c.autodel;
        const std::vector<uint8_t> saved = saverom(c.room, c.keys + "key Enter\n", "key Enter\n");
        EXPECT_EQ(diffs(saved, savedmapimage(mi, c.room, c.want).bytes), "") << c.what;
    }
}

TEST_F(MapEditorSaveRom, OverFullSpaceOfAFormatFileAsksThenTheManagerRefuses) {
    ASSERT_TRUE(uselittlespace(dir, mi));
    // Insert (5 bytes) with 3 free: the total is 2 over the space.
    const long used = mi.mapsend - g.mapstart;
    const std::vector<uint8_t> saved =
        saverom(casesingle,
                "key X\nkey Enter\n" + shot("total.bmp") +   // inserted and saved in the field editor
                    "key Enter\n" + shot("ask.bmp") +         // Save asks
                    "key Esc\n" + shot("stayed.bmp") +        // No: still in the editor
                    "key Enter\nkey Z\n" + shot("back.bmp"),  // Yes: back in the manager
                "key Enter\n" + shot("refused.bmp") + "key Z\n"   // the manager refuses
                "key Esc\nkey Z\n");                              // and is left, abandoning the edit
    const platform::GridData total = seen("total.bmp");
    EXPECT_TRUE(showstext(total, rightjustified(int(used + 5), 5), 180, 12, g.warningcolour));
    EXPECT_TRUE(showstext(total, rightjustified(int(used + littlefree), 5), 228, 12, g.paneltextcolour));
    EXPECT_TRUE(showsdialog(seen("ask.bmp"), " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_TRUE(showstext(seen("stayed.bmp"), "   Save   ", 12, 32, g.buttontextcolour));
    EXPECT_FALSE(showsdialog(seen("stayed.bmp"), " Total space  ", "exceeded - OK?", 92, 88));
    // The manager took the map back: its used figure is over the space too.
    const platform::GridData back = seen("back.bmp");
    EXPECT_TRUE(showstext(back, "used:", 16, 16, g.paneltextcolour));
    EXPECT_TRUE(showstext(back, rightjustified(int(used + 5), 5), 64, 16, g.warningcolour));
    EXPECT_TRUE(showsdialog(seen("refused.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(diffs(saved, mi.image.bytes), "");
}

TEST_F(MapEditorSaveRom, AMapWithoutEndShowsEndAndCancelsWithoutAsking) {
    struct Case {
        const char* what;
        int autodel;
        const char* cancel;
    };
    const Case cases[] = {
        {"Esc", 0, "key Esc\n"},
        {"the Cancel button", 0, "click 140 36\n"},
        {"Esc with Auto tidy on", 1, "key Esc\n"},
    };
    for (const Case& c : cases) {
        g.mapautodel = c.autodel;
        std::string map = noendmap();   // a single, a block, a block cut short
        int waits = 0;
        bool asked = false;
        int result = -1;
        {
            WaitHook hook([&](size_t) {
                ++waits;
                if (showsdialog(shown(), "Abandon edits ", " to this map? ", 92, 88)) asked = true;
            });
            result = runscreen(c.cancel, [&] { return editmap(map, long(map.size()), 100, 1000, 0); });
        }
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_GT(waits, 0) << c.what;
        EXPECT_FALSE(asked) << c.what;
        EXPECT_EQ(map, noendmap()) << c.what;
        // The two whole instructions on rows 0 and 1, END on row 2.
        const platform::GridData d = shown();
        EXPECT_TRUE(showstext(d, "  2", 20, 116, g.indextextcolour)) << c.what;
        EXPECT_TRUE(showstext(d, "FF", 60, 116, g.listtextcolour)) << c.what;
        EXPECT_FALSE(showstext(d, "  3", 20, 140, g.indextextcolour)) << c.what;
    }
}

}  // namespace
