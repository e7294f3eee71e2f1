// The instruction field editor end to end: from the main menu through Edit
// ROM, Rooms, Maps and Edit on a room's map, the field editor's keys, the
// map editor's Save, the maps manager's Save and " Save ROM ". The saved file
// must be the map image with exactly that map changed (and its room's map
// pointer and those after it where the maps moved), nothing else.
#include <filesystem>
#include <string>

#include "frame/mainmenu.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

class FieldEditorMenus : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        mi = makemapimage();
        g.dontcheck = 1;   // Save goes straight to the file selector
    }
    // Main menu: Edit ROM, Rooms, Maps, the hand onto room's map and Z; then
    // editor (the map editor's and field editor's keys, ending in the map
    // editor's leaving); then manager (its leaving), out of both menus,
    // " Save ROM " as saved.gb beside the image, and Quit.
    void run(int room, const std::string& editor, const std::string& manager = "key Enter\n") {
        loadimage(mi.image);
        mi.image.save(dir.file("game.gb"));
        g.currentfile = dir.file("game.gb");
        std::filesystem::remove(saved());
        const std::string down = room > 0 ? "key Down " + std::to_string(room) + "\n" : "";
        runscreen("key Down\nkey Z\nkey Down 5\nkey Z\nclick 140 140\n" + down + "key Z\n" + editor + manager +
                      "key Esc\nkey Esc\nkey Down\nkey Z\nkey X\ntype saved.gb\nkey Enter\nkey Down\nkey Z\n",
                  [] {
                      mainmenu();
                      return 0;
                  });
    }
    std::string saved() const { return dir.file("saved.gb"); }
    // The saved file is the image the manager leaves with room's map as map.
    void savedas(int room, const std::string& map) {
        EXPECT_EQ(diffs(readbytes(saved()), savedmapimage(mi, room, map).bytes), "");
    }

    RoomImage mi;
};

TEST_F(FieldEditorMenus, FieldEditsReachTheSavedFile) {
    const std::string single = hexbytes("0A 04 50") + "%" + hexbytes("0B 28 70 FF");
    auto with = [&](const std::string& instr) {
        std::string m = single;
        return m.replace(m.find('%'), 1, hexbytes(instr));
    };
    const struct {
        const char* what;
        int room;
        std::string keys;   // from the map editor's list, hand on row 0, to the field editor's Save
        std::string map;
    } cases[] = {
        {"Type single to block", casesingle, "key Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         with("45 0D 10 41 05")},
        {"then Size: H over bytes 2 and 3", casesingle,
         "key Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Down\nkey Right\nkey Z\nkey Right 2\nkey Down 4\nkey Z\nkey Enter\n",
         with("45 0D 11 43 05")},
        {"then Loc. at column 15", casesingle,
         "key Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Down\nkey Right\nkey Z\nkey Right 2\nkey Down 4\nkey Z\n"
         "key Left\nkey Z\nkey Left 2\nkey Z\nkey Enter\n",
         with("45 0C F1 43 05")},
        {"Tile, alt set to match: Yes", caseblockalt, "key Z\nkey Right\nkey Z\nkey Down\nkey Z\nkey Z\nkey Enter\n",
         hexbytes("4B 08 30 82 0B FF")},
        {"Tile, alt set to match: No", caseblockalt,
         "key Z\nkey Right\nkey Z\nkey Down\nkey Z\nkey Right\nkey Z\nkey Enter\n", hexbytes("4B 08 30 82 0A FF")},
        {"Sub. only byte 4", caseblockalt, "key Z\nkey Down 2\nkey Z\nkey Down 2\nkey Z\nkey Enter\n",
         hexbytes("4A 08 30 82 8A FF")},
        {"Alt. only byte 4", caseblockalt, "key Z\nkey Down 2\nkey Right\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         hexbytes("4A 08 30 82 0B FF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.room, c.keys + "key Enter\n");
        savedas(c.room, c.map);
    }
}

TEST_F(FieldEditorMenus, InsertThenEscLeavesTheMapAndCancelAsksNothing) {
    // X inserts on row 0 and opens the field editor; Esc there drops the new
    // instruction, so the map editor's Esc leaves at once: the next shot is
    // the maps manager.
    run(casesingle, "key X\n" + shotline("field.bmp") + "key Esc\nkey Esc\n" + shotline("manager.bmp"));
    const platform::GridData field = readshot(dir.file("field.bmp"));
    EXPECT_TRUE(showstext(field, "block", 88, 220, g.fieldtextcolour));
    EXPECT_TRUE(showstext(field, "00 00", 88, 236, g.fieldtextcolour));
    const platform::GridData manager = readshot(dir.file("manager.bmp"));
    EXPECT_FALSE(showsdialog(manager, "Abandon edits ", " to this map? ", 92, 88));
    EXPECT_EQ(diffs(readbytes(saved()), mi.image.bytes), "");
}

TEST_F(FieldEditorMenus, TypeListsSingleBlockAndSerialOnly) {
    run(casesingle, "key Down\nkey Z\nkey Z\n" + shotline("type.bmp") + "key Esc\nkey Esc\nkey Esc\n");
    const platform::GridData t = readshot(dir.file("type.bmp"));
    EXPECT_TRUE(showstext(t, "single", 112, 92, g.listtextcolour));
    EXPECT_TRUE(showstext(t, "block", 112, 108, g.listtextcolour));
    EXPECT_TRUE(showstext(t, "serial", 112, 124, g.listtextcolour));
    EXPECT_FALSE(showstext(t, "END", 112, 140, g.listtextcolour));
    savedas(casesingle, casemap(casesingle));
}

}  // namespace
