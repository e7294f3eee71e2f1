// The map editor end to end through Rooms -> Maps -> Edit: the editor's Save,
// then the manager's Save, checked byte for byte on the working copy (the
// map's bytes, the moved map's room pointers, nothing else); reading a map
// and saving it unchanged; the over-full space; the ways out.
#include "frame/mainmenu.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/map/mapeditorimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::MapEditorImage;
using qvtest::throughmaps;

class MapEditorMenus : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
    void run(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        editmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
    // A shot taken at the next wait after input.
    platform::GridData shotafter(const std::string& input, const std::string& rest) {
        const std::string f = dir.file("shot.bmp");
        run(input + "shot " + f + "\n" + rest);
        return qvtest::readshot(f);
    }
};

const std::string first = bytesof({0x00, 0x04, 0x10, 0x45, 0x0D, 0x10, 0x41, 0x05, 0xFF});
const std::string second = bytesof({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF});

TEST_F(MapEditorMenus, EditsReachTheImageThroughBothSaves) {
    struct Case {
        const char* what;
        std::string start;
        std::string keys;   // in the editor, before its Save
        std::string want;   // the first map afterwards
    };
    const Case cases[] = {
        {"delete the first instruction", first, "key C\n", bytesof({0x45, 0x0D, 0x10, 0x41, 0x05, 0xFF})},
        {"delete the second", first, "key Down\nkey C\n", bytesof({0x00, 0x04, 0x10, 0xFF})},
        {"delete on END does nothing", first, "key Down 2\nkey C\n", first},
        {"delete through the row popup", first, "click 60 100\nclick 90 110\n",
         bytesof({0x00, 0x04, 0x10, 0xFF})},
        {"insert on row 0, saved unchanged", first, "key X\nkey Enter\n",
         bytesof({0x40, 0x00, 0x00, 0x41, 0x80}) + first},
        {"add at X 3, Y 2", first, "key Tab\nkey Right 3\nkey Down 2\nkey Z\nkey Enter\n",
         first.substr(0, 8) + bytesof({0x40, 0x08, 0x30, 0x41, 0x80, 0xFF})},
        {"add by a click one cell up-left of the cursor", first,
         "key Tab\nkey Right 3\nkey Down 2\nclick 170 110\nkey Enter\n",
         first.substr(0, 8) + bytesof({0x40, 0x04, 0x20, 0x41, 0x80, 0xFF})},
        {"clear all on the configuration screen", first, "key K\nkey Backspace\nkey Z\n", bytesof({0xFF})},
        {"clear all answered No", first, "key K\nkey Backspace\nkey Esc\nkey Esc\n", first},
    };
    for (const Case& c : cases) {
        MapEditorImage img(c.start, second, 19);
        loadimage(img.m.img);
        run(throughmaps(c.keys + "key Enter\n", "key Enter\n"));
        EXPECT_EQ(diffs(workingcopy(), img.saved(c.want).bytes), "") << c.what;
        // Rooms 0 and 2 keep their pointer to the edited map.
        for (int r : {0, 2})
            EXPECT_EQ(workingcopy()[size_t(MapEditorImage::recordat(r) + roommapptrat)], 0x00) << c.what;
    }
}

TEST_F(MapEditorMenus, AutoTidyAtTheFirstRenderDeletesTheHiddenStep) {
    g.mapautodel = 1;
    const std::string hidden = bytesof({0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0xFF});
    MapEditorImage img(hidden, second, 19);
    loadimage(img.m.img);
    const std::string f = dir.file("tidy.bmp");
    // The notice at once, OK, then Save at once: the tidy set edited.
    run(throughmaps("shot " + f + "\nkey Z\nkey Enter\n", "key Enter\n"));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(f), "  Redundant   ", "steps deleted ", 92, 92));
    EXPECT_EQ(diffs(workingcopy(), img.saved(bytesof({0x02, 0x00, 0x00, 0xFF})).bytes), "");

    // With nothing more to delete, later renders show no notice: the
    // cursor moves and a Show step pass through without one.
    loadimage(img.m.img);
    run(throughmaps("key Z\nkey V\nkey V\nkey Tab\nkey Right\nkey Esc\nkey Z\n", "key Esc\n"));
    EXPECT_EQ(diffs(workingcopy(), img.m.img.bytes), "");
}

TEST_F(MapEditorMenus, ReadingAndSavingUnchangedKeepsEveryByte) {
    g.mapautodel = 0;
    MapEditorImage img(first, second, 19);
    loadimage(img.m.img);
    run(throughmaps("key Tab\nkey Right 4\nkey Tab\nkey Down 2\nkey Enter\n", "key Enter\n"));
    EXPECT_EQ(diffs(workingcopy(), img.m.img.bytes), "");
}

TEST_F(MapEditorMenus, SaveRomWritesTheEditedMapToTheFile) {
    MapEditorImage img(first, second, 19);
    img.m.img.fixchecksum();
    loadimage(img.m.img);
    g.currentfile = dir.file("game.gb");
    img.m.img.save(g.currentfile);
    g.quitflag = 0;
    platform::clearInput();
    // Edit ROM, the edit (Delete) with both Saves, back to the main menu, Save
    // ROM (the checksum fixed first), over the loaded file, then Quit.
    script("key Down\nkey Z\n" + throughmaps("key C\nkey Enter\n", "key Enter\n") +
           "key Down\nkey Z\nkey Z\nkey Z\nkey Z\nkey Down\nkey Z\n");
    mainmenu();
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_TRUE(console("quitting main menu"));
    qvtest::TestImage want = img.saved(bytesof({0x45, 0x0D, 0x10, 0x41, 0x05, 0xFF}));
    want.fixchecksum();
    EXPECT_EQ(diffs(qvtest::readbytes(g.currentfile), want.bytes), "");
}

TEST_F(MapEditorMenus, OverFullSpaceAsksAndTheManagerRefuses) {
    // Two bytes of space left: the five of a new instruction exceed it.
    MapEditorImage img(first, second, 2);
    loadimage(img.m.img);
    auto shot = [&](const std::string& name) { return "shot " + dir.file(name) + "\n"; };
    auto seen = [&](const std::string& name) { return qvtest::readshot(dir.file(name)); };
    run(throughmaps("key X\nkey Enter\n" + shot("total.bmp") +   // inserted and saved: 20 of 17
                        "key Enter\n" + shot("ask.bmp") +         // Save asks
                        "key Esc\n" + shot("stayed.bmp") +        // No: still in the editor
                        "key Enter\nkey Z\n",                      // Yes: saved
                    "key Enter\n" + shot("refused.bmp") + "key Z\n"   // the manager refuses
                    "key Esc\nkey Z\n"));                          // and is left, abandoning the edit
    platform::GridData total = seen("total.bmp");
    EXPECT_TRUE(qvtest::showstext(total, "   20", 180, 12, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(total, "   17", 228, 12, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(total, " 14", 84, 12, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsdialog(seen("ask.bmp"), " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_TRUE(qvtest::showstext(seen("stayed.bmp"), "   Save   ", 12, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showsdialog(seen("refused.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(diffs(workingcopy(), img.m.img.bytes), "");
}

TEST_F(MapEditorMenus, TotalEqualToSpaceSavesWithoutAsking) {
    MapEditorImage img(first, second, 5);
    loadimage(img.m.img);
    run(throughmaps("key X\nkey Enter\nkey Enter\n", "key Enter\n"));
    EXPECT_EQ(diffs(workingcopy(), img.saved(bytesof({0x40, 0x00, 0x00, 0x41, 0x80}) + first).bytes), "");
}

TEST_F(MapEditorMenus, CancelAsksOnlyAfterAnEdit) {
    struct Case {
        const char* what;
        std::string keys;   // ending in the editor's Cancel
        bool asks;
    };
    const Case cases[] = {
        {"nothing changed", "key Esc\n", false},
        {"the Cancel button", "click 140 36\n", false},
        {"insert, then Esc in the field editor", "key X\nkey Esc\nkey Esc\n", false},
        {"after a delete", "key C\nkey Esc\n", true},
    };
    for (const Case& c : cases) {
        MapEditorImage img(first, second, 19);
        loadimage(img.m.img);
        const std::string f = dir.file("cancel.bmp");
        // After the question (Yes) or none, the manager's Esc leaves without one.
        run(throughmaps(c.keys + "shot " + f + "\n" + (c.asks ? "key Z\n" : ""), "key Esc\n"));
        EXPECT_EQ(qvtest::showsdialog(qvtest::readshot(f), "Abandon edits ", " to this map? ", 92, 88), c.asks)
            << c.what;
        EXPECT_EQ(diffs(workingcopy(), img.m.img.bytes), "") << c.what;
    }
}

}  // namespace
