// The large map window end to end: opened with L from the map editor that
// Rooms -> Maps -> Edit reach, saved through the window, the editor, the maps
// manager and " Save ROM ", with the saved file checked byte for byte; the two
// windows taking turns; clicks in raw window pixels; the over-full space.
#include "frame/editmenu.h"
#include "frame/mainmenu.h"
#include "frame/values.h"
#include "map/mapeditor.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/map/mapeditorimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::hexbytes;
using qvtest::MapEditorImage;
using qvtest::throughmaps;

// A shot of the large window in its logical pixels (568 x 424); empty when
// the file is not a shot of it at the scale in use.
platform::GridData largeshot(const std::string& path) {
    platform::GridData window, out;
    const int scale = g.largesize > 0 ? g.largesize : 1;
    if (!platform::loadBmp(path, window) || window.width != 568 * scale || window.height != 424 * scale) return out;
    out.width = 568;
    out.height = 424;
    out.pixels.resize(568 * 424);
    for (int y = 0; y < 424; ++y)
        for (int x = 0; x < 568; ++x) out.pixels[size_t(y) * 568 + x] = window.at(x * scale, y * scale);
    return out;
}

class LargeMenus : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        g.largesize = 2;
    }
    // The map editor alone on room 0's map (the first map).
    int editor(const MapEditorImage& img, std::string& map, const std::string& input) {
        map = img.maps[0];
        const long total = long(img.maps[0].size() + img.maps[1].size());
        return runscreen(input, [&] { return editmap(map, long(map.size()), total, total + 19, 0); });
    }
    // From the main menu: Edit ROM, the editor's and the manager's input
    // through the maps, back to the main menu, " Save ROM " (the checksum
    // fixed first when the image changed) over the loaded file, Quit. The image
    // is loaded with its checksum fixed; the saved file's bytes come back.
    std::vector<uint8_t> savedrom(qvtest::TestImage& img, const std::string& editor, const std::string& manager,
                                  bool changed = true) {
        img.fixchecksum();
        loadimage(img);
        // The file on disk differs from the image in its last byte, so an
        // unchanged image shows only when " Save ROM " wrote it.
        g.currentfile = dir.file("game.gb");
        qvtest::TestImage ondisk = img;
        const long last = long(ondisk.bytes.size()) - 1;
        ondisk.put(last, static_cast<unsigned char>(ondisk.bytes[size_t(last)]) ^ 0xFF);
        ondisk.save(g.currentfile);
        g.quitflag = 0;
        platform::clearInput();
        script("key Down\nkey Z\n" + throughmaps(editor, manager) +
               "key Down\nkey Z\n" + (changed ? "key Z\n" : "") + "key Z\nkey Z\nkey Down\nkey Z\n");
        mainmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u) << editor;
        EXPECT_EQ(platform::exhaustedCloses(), 0u) << editor;
        return qvtest::readbytes(g.currentfile);
    }
    // Shot names sort after "game.gb", the first file of the folder, where
    // the file selector of " Save ROM " starts.
    std::string shotfile(const std::string& name) const { return dir.file("shot_" + name); }
    std::string shot(const std::string& name) const { return "shot " + shotfile(name) + "\n"; }
    platform::GridData seen(const std::string& name) const { return largeshot(shotfile(name)); }
    platform::GridData seenmain(const std::string& name) const { return qvtest::readshot(shotfile(name)); }
};

const std::string first = hexbytes("05 08 30 FF");
const std::string second = bytesof({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF});

// Logical pixels of view cell (column, row) of the large window at the top-left view.
std::string clickcell(int col, int row) {
    return "click " + std::to_string(168 + 16 * col + 8) + " " + std::to_string(16 + 16 * row + 8) + "\n";
}

TEST_F(LargeMenus, EditsReachTheSavedFile) {
    struct Case {
        const char* what;
        std::string keys;   // in the large window, before its Save
        std::string want;   // the first map afterwards
    };
    const Case cases[] = {
        {"a single added at view cell (17,3)", clickcell(17, 3) + "key Z\nkey Z\nkey Z\nkey Z\n",
         hexbytes("05 08 30 00 0D 10 FF")},
        {"the same component made a block",
         clickcell(17, 3) + "key Z\nkey Z\nkey Right\nkey Z\nkey Down\nkey Z\nkey Z 5\n",
         hexbytes("05 08 30 40 0D 10 41 80 FF")},
        {"delete component on a drawn cell", clickcell(3, 2) + "key Down\nkey Z\n", hexbytes("FF")},
        {"clear all on the configuration screen", "key Tab\nkey Down 7\nkey Z\nkey Z\n", hexbytes("FF")},
    };
    for (const Case& c : cases) {
        MapEditorImage img(first, second, 19);
        // The window's Save, the editor's, the manager's.
        const std::vector<uint8_t> file = savedrom(img.m.img, "key L\n" + c.keys + "key Enter\nkey Enter\n", "key Enter\n");
        qvtest::TestImage want = img.saved(c.want);
        want.fixchecksum();
        EXPECT_EQ(diffs(file, want.bytes), "") << c.what;
    }
}

TEST_F(LargeMenus, ReadingAndSavingUnchangedKeepsEveryByte) {
    g.mapautodel = 0;
    for (const std::string& map : {first, qvtest::casemap(qvtest::casemixed), qvtest::casemap(qvtest::caseredundant)}) {
        MapEditorImage img(map, second, 19);
        const std::vector<uint8_t> file =
            savedrom(img.m.img, "key L\nkey Right 4\nkey Down 30\nkey Enter\nkey Enter\n", "key Enter\n", false);
        EXPECT_EQ(diffs(file, img.m.img.bytes), "");
    }
}

TEST_F(LargeMenus, OverFullSpaceAsksAndTheManagerRefuses) {
    // Two bytes of space left: the three of a new single exceed it.
    MapEditorImage img(first, second, 2);
    const std::vector<uint8_t> file = savedrom(img.m.img, "key L\n" + clickcell(17, 3) + "key Z\nkey Z\nkey Z\nkey Z\n" +   // added: 13 of 12
                        "key Enter\n" + shot("ask.bmp") +       // the window's Save asks
                        "key Right\nkey Z\n" + shot("stayed.bmp") +   // No: the window stays
                        "key Enter\nkey Z\n" +                  // Yes: saved
                        "key Enter\nkey Z\n",                   // the editor asks too: Yes
                    "key Enter\n" + shot("refused.bmp") + "key Z\n"   // the manager refuses
                    "key Esc\nkey Z\n", false);                        // and is left, abandoning
    const platform::GridData ask = seen("ask.bmp");
    EXPECT_TRUE(qvtest::showstext(ask, " Total space  ", 232, 188, g.dialogtextcolour));
    EXPECT_TRUE(qvtest::showstext(ask, "exceeded - OK?", 228, 196, g.dialogtextcolour));
    EXPECT_TRUE(qvtest::showstext(ask, "   13", 64, 56, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(ask, "   12", 112, 56, g.paneltextcolour));
    const platform::GridData stayed = seen("stayed.bmp");
    EXPECT_TRUE(qvtest::showstext(stayed, "  Save  ", 16, 20, g.buttontextcolour));
    EXPECT_FALSE(qvtest::showstext(stayed, " Total space  ", 232, 188, g.dialogtextcolour));
    EXPECT_TRUE(qvtest::showsdialog(seenmain("refused.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(diffs(file, img.m.img.bytes), "");
}

TEST_F(LargeMenus, TheTwoWindowsTakeTurns) {
    MapEditorImage img(first, second, 19);
    loadimage(img.m.img);
    std::string map;

    // L shows the large window with the focus; Esc without a change asks
    // nothing and the editor's next key acts (Enter: saved, unchanged).
    EXPECT_EQ(editor(img, map, "key L\n" + shot("large.bmp") + "key Esc\n" + shot("main.bmp") + "key Enter\n"), 0);
    EXPECT_EQ(map, first);
    EXPECT_TRUE(qvtest::showstext(seen("large.bmp"), "  Save  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(seenmain("main.bmp"), "   Save   ", 12, 32, g.buttontextcolour));
    EXPECT_EQ(g.largewindow, 0);
    EXPECT_EQ(g.largeclosedflag, 0);

    // The close box after a change: no question, the map as it was, and the
    // editor still takes keys.
    EXPECT_EQ(editor(img, map, "key L\n" + clickcell(3, 2) + "key Down\nkey Z\nclose\n" + shot("back.bmp") +
                                   "key Enter\n"),
              0);
    EXPECT_EQ(map, first);
    EXPECT_TRUE(qvtest::showstext(seenmain("back.bmp"), "   Save   ", 12, 32, g.buttontextcolour));
    // The window's own result, which the go-straight switch hands back as the
    // editor's: 1 after the close box following a change, with no question.
    g.maplrgwin = 1;
    EXPECT_EQ(editor(img, map, clickcell(3, 2) + "key Down\nkey Z\nclose\n"), 1);
    EXPECT_EQ(map, first);
    EXPECT_EQ(g.largeclosedflag, 0);
    g.maplrgwin = 0;

    // The Large window button opens it too; a change kept by Save comes back.
    EXPECT_EQ(editor(img, map, "click 230 240\n" + clickcell(3, 2) + "key Down\nkey Z\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(map, hexbytes("FF"));
}

TEST_F(LargeMenus, AfterAChooserInTheMainWindowTheLargeOneTakesTheClicks) {
    MapEditorImage img(first, second, 19);
    loadimage(img.m.img);
    std::string map;
    // Room ID: the room list runs in the main window and is left; the large
    // window is back with the focus and takes the click on " Cancel config ",
    // then the one on its Cancel button.
    EXPECT_EQ(editor(img, map, "key L\nkey Tab\nkey Z\n" + shot("rooms.bmp") + "key Esc\n" + shot("again.bmp") +
                                   "click 80 80\nclick 100 20\nkey Esc\n"),
              1);
    EXPECT_FALSE(seenmain("rooms.bmp").pixels.empty());
    EXPECT_TRUE(seen("rooms.bmp").pixels.empty());
    EXPECT_TRUE(qvtest::showstext(seen("again.bmp"), "  Save config  ", 24, 52, g.buttontextcolour));
    // GSet under Customise: the chooser in the main window, then the large
    // window's Back, Cancel config and Cancel by clicks.
    EXPECT_EQ(editor(img, map, "key L\nkey Tab\nkey Down\nkey Z\nkey Z\n" + shot("gsets.bmp") + "key Esc\n" +
                                   "click 60 56\nclick 80 80\nclick 100 20\nkey Esc\n"),
              1);
    EXPECT_FALSE(seenmain("gsets.bmp").pixels.empty());
}

TEST_F(LargeMenus, ClicksInRawWindowPixels) {
    MapEditorImage img(first, second, 19);
    loadimage(img.m.img);
    std::string map;
    struct Case {
        const char* what;
        bool one;                 // S first: 1:1
        std::string clicks;       // script lines of raw window pixels
        int result;               // of the editor: 0 when the window saved and Enter followed
    };
    // Window pixel (40,40) at largesize 2 is logical (20,20), the Save button;
    // with 1:1 on it is (40,40), below the button, and (20,20) is Save.
    const Case cases[] = {
        {"scaled Save", false, "rawclick 40 40\n", 0},
        {"1:1: (40,40) misses, (20,20) saves", true, "rawclick 40 40\nrawclick 20 20\n", 0},
        {"pressed and released apart", false, "rawpress 40 40\nrawrelease 300 300\n", 0},
    };
    for (const Case& c : cases) {
        map = img.maps[0];
        const long total = long(img.maps[0].size() + img.maps[1].size());
        g.quitflag = 0;
        platform::clearInput();
        script(std::string("key L\n") + (c.one ? "key S\n" : "") + clickcell(3, 2) + "key Down\nkey Z\n" + c.clicks +
               "key Enter\n");
        const int r = editmap(map, long(map.size()), total, total + 19, 0);
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.what;
        EXPECT_EQ(platform::exhaustedCloses(), 0u) << c.what;
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(map, hexbytes("FF")) << c.what;
    }
}

TEST_F(LargeMenus, LargeSizeZeroOpensAOneToOneWindow) {
    g.largesize = 0;
    MapEditorImage img(first, second, 19);
    loadimage(img.m.img);
    std::string map;
    // The window is 568 x 424 and its clicks are logical pixels: the view cell
    // (3,2) and then the Save button.
    EXPECT_EQ(editor(img, map, "key L\n" + shot("one.bmp") + clickcell(3, 2) + "key Down\nkey Z\nclick 20 20\nkey Enter\n"),
              0);
    platform::GridData one;
    ASSERT_TRUE(platform::loadBmp(shotfile("one.bmp"), one));
    EXPECT_EQ(one.width, 568);
    EXPECT_EQ(one.height, 424);
    EXPECT_EQ(map, hexbytes("FF"));
}

}  // namespace

namespace {

using namespace qv;

class LargeStraight : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.largesize = 2;
        g.maplrgwin = 1;
        mi = qvtest::makemapimage();
        loadimage(mi.image);
    }
    qvtest::RoomImage mi;
};

// With the go-straight switch the editor's own screen and its tidy never run:
// the window's silent tidy is the first, and its deletion counts as a change.
TEST_F(LargeStraight, TheSilentTidyCountsAsAChange) {
    struct Case {
        const char* what;
        int autotidy;
        int mapcase;
        std::string input;   // after the question's shot
        bool asks;
        int result;
        std::string want;
    };
    const std::string redundant = qvtest::casemap(qvtest::caseredundant);
    const std::string mixed = qvtest::casemap(qvtest::casemixed);
    const Case cases[] = {
        {"tidied, Esc, Yes", 1, qvtest::caseredundant, "key Z\n", true, 1, redundant},
        {"tidied, Esc, a click on Yes", 1, qvtest::caseredundant, "click 240 220\n", true, 1, redundant},
        {"tidied, Esc, No, Save", 1, qvtest::caseredundant, "key Right\nkey Z\nkey Enter\n", true, 0,
         qvtest::hexbytes("02 00 00 FF")},
        {"auto tidy off", 0, qvtest::caseredundant, "", false, 1, redundant},
        {"every instruction draws", 1, qvtest::casemixed, "", false, 1, mixed},
    };
    for (const Case& c : cases) {
        g.mapautodel = c.autotidy;
        std::string map = qvtest::casemap(c.mapcase);
        const std::string f = dir.file("ask.bmp");
        // Without a question Esc ends everything and no input is left.
        const int r = runscreen("key Esc\n" + (c.asks ? "shot " + f + "\n" + c.input : std::string()), [&] {
            return editmap(map, long(map.size()), 100, 200, c.mapcase);
        });
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(map, c.want) << c.what;
        if (c.asks) {
            const platform::GridData d = largeshot(f);
            EXPECT_TRUE(qvtest::showstext(d, "Abandon large ", 232, 188, g.dialogtextcolour)) << c.what;
            EXPECT_TRUE(qvtest::showstext(d, "window edits? ", 232, 196, g.dialogtextcolour)) << c.what;
        }
    }
}

}  // namespace
