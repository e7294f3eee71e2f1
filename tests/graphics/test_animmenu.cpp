// The animations menu run end to end from the main menu's Edit ROM: the
// attack tiles through their chooser and the pixel editor, and the notices
// of the Sequences and Screen FX items when the working copy cannot be
// opened. Each test checks exactly which bytes the working copy changed.
#include <filesystem>
#include <string>

#include "frame/optionchooser.h"
#include "frame/values.h"
#include "graphics/animmenu.h"
#include "graphics/screenfx.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;

class AnimMenu : public qvtest::AnimationsMenuTest {
protected:
    long tilerow(int t, int r) const { return g.attackpos + 16L * t + 2L * r; }
    bool unabletoopen(const std::string& name) {
        return qvtest::showsdialog(qvtest::readshot(shot(name)), "  Unable to   ", "  open file   ", 92, 92);
    }
};

// The selection moves over the five items without wrapping and stays where
// it was when an item returns; a click anywhere in an item's 24-pixel band
// opens it without moving the selection.
TEST_F(AnimMenu, TheMenuItself) {
    struct Case {
        const char* input;
        int hand;   // the item the hand is on when the menu is left; -1 left by Exit
    } cases[] = {
        {"key Esc\n", 0},
        {"key Up\nkey Esc\n", 0},
        {"key Down 9\nkey Esc\n", 4},
        {"key Down 2\nkey Z\nkey Esc\nkey Esc\n", 2},              // the position editor and back
        {"key Down\nclick 150 115\nkey Esc\nkey Esc\n", 1},        // the gap below Tiles opens Tiles
        {"key Down 3\nclick 150 216\nclick 150 60\nkey Esc\n", 3},   // below the last band, above Exit
        {"key Down\nclick 100 70\n", -1},
        {"close\n", -1},
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        animgraphicsmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        if (c.hand < 0) continue;
        int y = 100 + 24 * c.hand;
        EXPECT_FALSE(qvtest::sameblock(g.displaygrid, 84, y, g.canvasgrid, 84, y)) << c.input;
        platform::GridData s = qvtest::shown();
        const char* items[5] = {"   Tiles    ", " Sequences  ", " Positions  ", " Screen FX  ", "  Waveform  "};
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(qvtest::showstext(s, items[i], 100, 100 + 24 * i, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(s, "    Exit    ", 96, 68, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

// The pixel editor's Z moves the pixel under its cursor a shade on; Enter saves.
TEST_F(AnimMenu, TilesWriteOneTileOrABlockOfFourAtTheirOffset) {
    struct Case {
        const char* choose;   // in the chooser, from tile 0 in its top row
        const char* edit;     // in the pixel editor
        int tile, row, bit;   // the pixel that changes
    } cases[] = {
        {"key Down 2\nkey Z\n", "key Right 3\nkey Down 2\nkey Z\nkey Enter\n", 2, 2, 4},
        // Mode 14 lays the block out TL, TR, BL, BR: pixel (9, 8) is tile 1 + 3's row 1, column 0.
        {"key Down\nkey Right\nkey Z\n", "key Right 8\nkey Down 9\nkey Z\nkey Enter\n", 4, 1, 7},
        {"key Down\nkey Right\nkey Z\n", "key Z\nkey Enter\n", 1, 0, 7},
    };
    for (const Case& c : cases) {
        want = img.bytes;
        loadimage(img);
        runmenu(Tiles, std::string(c.choose) + c.edit + "key Esc\n", true);
        cyclepixel(tilerow(c.tile, c.row), c.bit);
        expectwritten();
        EXPECT_EQ(g.editedflag, 1);
    }
}

TEST_F(AnimMenu, TheChooserReopensOnTheLastTile) {
    // Down 10 ends on tile 10 with tiles 5..10 shown; after the edit tile 10
    // is the top row, so Z at once edits it again.
    runmenu(Tiles, "key Down 10\nkey Z\nkey Z\nkey Enter\n"
                   "key Z\nkey Right\nkey Z\nkey Enter\nkey Esc\n",
        true);
    cyclepixel(tilerow(10, 0), 7);
    cyclepixel(tilerow(10, 0), 6);
    expectwritten();
}

// Tiles 58..63 shown: the block column of 61, 62 and 63 is empty and choosing
// it does nothing, by key or by click; the single tile 61 is still chosen.
TEST_F(AnimMenu, TheBlockColumnOfTheLastThreeTilesIsRefused) {
    runmenu(Tiles, "key Down 63\nkey Up 2\nkey Right\nkey Z\nclick 130 170\nshot " + shot("last.bmp") +
                       "\nkey Left\nkey Z\nkey Z\nkey Enter\nkey Esc\n",
        true);
    cyclepixel(tilerow(61, 0), 7);
    expectwritten();

    platform::GridData s = qvtest::readshot(shot("last.bmp"));
    ASSERT_EQ(s.width, 288);
    auto blockdrawn = [&](int row) {
        int y = 88 + 24 * row;
        for (int py = y - 4; py < y + 12; ++py)
            for (int px = 128; px < 144; ++px)
                if (s.at(px, py) != palettecolour(g.listcolour)) return true;
        return false;
    };
    EXPECT_TRUE(blockdrawn(2)) << "tile 60";
    for (int row = 3; row < 6; ++row) EXPECT_FALSE(blockdrawn(row)) << "tile " << 58 + row;
    EXPECT_TRUE(qvtest::showstext(s, "3D", 72, 160, g.indextextcolour));
}

TEST_F(AnimMenu, CancelInThePixelEditorWritesNothing) {
    runmenu(Tiles, "key Down\nkey Z\nkey Z\nkey Esc\nkey Right\nkey Z\nkey Z\nkey Esc\nkey Esc\n", false);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

// Reading fails: the notice, and no editor opens.
TEST_F(AnimMenu, SequencesAndScreenFxShowTheNoticeWhenTheyCannotRead) {
    int opened = 0;
    animationscreens().editseqlist = [&](SeqTable&, SeqTable&) {
        ++opened;
        return 0;
    };
    g.tempfile = dir.file("gone.tmp");
    runmenu(Sequences, "shot " + shot("seq.bmp") + "\nkey Z\nkey Down 2\nkey Z\nshot " + shot("fx.bmp") + "\nkey Z\n",
        false);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(unabletoopen("seq.bmp"));
    EXPECT_TRUE(unabletoopen("fx.bmp"));
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_EQ(g.editedflag, 0);
}

// The working copy goes away while the sequence list is open: Save writes
// nothing and shows the notice.
TEST_F(AnimMenu, SequencesShowTheNoticeWhenTheyCannotWrite) {
    std::string gone = dir.file("gone.tmp");
    animationscreens().editseqlist = [&](SeqTable& bytes, SeqTable&) {
        bytes[1] = std::string(1, '\0');
        std::filesystem::rename(g.tempfile, gone);
        return 0;
    };
    std::string kept = g.tempfile;
    runmenu(Sequences, "shot " + shot("seq.bmp") + "\nkey Z\n", true);
    EXPECT_TRUE(unabletoopen("seq.bmp"));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(qvtest::diffs(qvtest::readbytes(gone), img.bytes), "");
}

}  // namespace
