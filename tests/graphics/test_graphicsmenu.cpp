// The graphics menu run end to end: the main menu's Edit ROM, the edit
// menu's Graphics, an item, its chooser and the pixel editor, and out again,
// on an image whose every byte outside the picture regions holds the
// pattern. Each test edits pixels by cycling them, so every edited pixel
// changes, and checks exactly which bytes the working copy changed.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/mainmenu.h"
#include "frame/values.h"
#include "graphics/graphicsmenu.h"
#include "graphics/tiles.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::TestImage;

enum Item { SmallPics, LargePics, MapTiles, Text, Animations, TitleImage, Crystals };

class GraphicsMenu : public qvtest::ScreenTest {
protected:
    TestImage img;
    std::vector<uint8_t> want;   // the image as the test expects it afterwards

    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        img = qvtest::graphicsimage();
        std::vector<std::array<uint8_t, 4>> entries(16, {0, 1, 2, 3});
        entries[5] = {0x23, 0x01, 0x0A, 0x2F};   // tile 3 mirrored, 1, 10, 15 mirrored
        qvtest::putwalktiles(img, 0x3F00, entries);
        want = img.bytes;
    }
    // A format file read as at start-up, over the built-in values.
    void format(const std::string& lines) {
        qvtest::writefile(dir.file("fconfig.txt"), "formatfile=format.txt\n");
        qvtest::writefile(dir.file("format.txt"), "filesize=0x20000\n" + lines);
        ASSERT_EQ(readconfig(), 0);
        g.walktiles = 0x3F00;
        g.walktilesgiven = 1;
    }
    // Edit ROM, Graphics, the item, the item's own input, then out through
    // the graphics, edit and main menus, abandoning the edits when there are some.
    void run(int item, const std::string& input, bool edits) {
        loadimage(img);
        g.quitflag = 0;
        platform::clearInput();
        std::string keys = "key Down\nkey Z\nkey Down 3\nkey Z\n";
        if (item) keys += "key Down " + std::to_string(item) + "\n";
        keys += "key Z\n" + input + "key Esc\nkey Esc\nkey Up 2\nkey Z\n" + (edits ? "key Z\n" : "");
        script(keys);
        mainmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u);
        EXPECT_TRUE(console("quitting main menu"));
    }
    // Cycles pixel (row r of a tile, bit) in want: the low byte at offset.
    void cycle(long lowbyte, int bit) {
        int lo = (want[size_t(lowbyte)] >> bit) & 1, hi = (want[size_t(lowbyte + 1)] >> bit) & 1;
        int shade = (lo + 2 * hi + 1) % 4;
        want[size_t(lowbyte)] = uint8_t((want[size_t(lowbyte)] & ~(1 << bit)) | ((shade & 1) << bit));
        want[size_t(lowbyte + 1)] = uint8_t((want[size_t(lowbyte + 1)] & ~(1 << bit)) | (((shade >> 1) & 1) << bit));
    }
    void expectwritten() { EXPECT_EQ(qvtest::diffs(workingcopy(), want), ""); }
    long spic(int pic, int tile) const { return g.spicpos + 256L * pic + 16L * tile; }
};

// One frame through the walk table: the first quarter is tile 3 mirrored,
// the second tile 1 as it is.
TEST_F(GraphicsMenu, SmallPictureFrameThroughTheWalkTable) {
    run(SmallPics, "key Down\nkey Right\nkey Z\n"             // picture 3
                   "key Right\nkey Down 2\nkey Z\n"           // walk entry 5
                   "key Z\nkey Right 8\nkey Z\nkey Enter\n"   // (0, 0) and (0, 8)
                   "key Esc\n",
        true);
    cycle(spic(3, 3), 0);   // editor column 0 of a mirrored tile is its bit 0
    cycle(spic(3, 1), 7);
    expectwritten();
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

TEST_F(GraphicsMenu, SmallPictureSingleTile) {
    run(SmallPics, "key Z\n"                                   // picture 0
                   "key Right 5\nkey Down 2\nkey Z\n"          // tile 16 + 4 + 2
                   "key Right 3\nkey Down 2\nkey Z\nkey Enter\n"
                   "key Esc\n",
        true);
    cycle(spic(0, 6) + 4, 4);
    expectwritten();
}

TEST_F(GraphicsMenu, SmallPictureWholeInCastleOrder) {
    run(SmallPics, "key Down 2\nkey Z\n"                             // picture 4
                   "key Right 8\nkey Z\n"                             // the whole picture
                   "key Tab\nkey Right 3\nkey Tab\nkey Right 7\nkey Z\n"   // pixel (0, 31)
                   "key Tab\nkey Down 3\nkey Left 3\nkey Tab\nkey Down 7\nkey Z\nkey Enter\n"   // pixel (31, 0)
                   "key Esc\n",
        true);
    cycle(spic(4, 5), 0);        // the top-right pixel lies in stored tile 5
    cycle(spic(4, 10) + 14, 7);  // the bottom-left one in stored tile 10
    expectwritten();
}

TEST_F(GraphicsMenu, CancelInThePixelEditorWritesNothing) {
    run(SmallPics, "key Z\nkey Z\nkey Z\nkey R\nkey Esc\nkey Esc\n", false);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
    run(Crystals, "key Z\nkey Z\nclick 140 204\nkey Esc\n", false);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(GraphicsMenu, LargePictureAtItsClassAddressAndIndex) {
    qvtest::LpicLayout l = qvtest::lpiclayout();
    // Class 2 (6 x 6 tiles), picture 1: pixel (0, 0) and pixel (40, 41) in tile 35.
    run(LargePics, "key Right 2\nkey Down\nkey Z\n"
                   "key Z\nkey Tab\nkey Right 5\nkey Down 5\nkey Tab\nkey Right\nkey Z\nkey Enter\n"
                   "key Esc\n",
        true);
    cycle(qvtest::lpictileoffset(l, 2, 1, 0), 7);
    cycle(qvtest::lpictileoffset(l, 2, 1, 35), 6);
    expectwritten();
}

TEST_F(GraphicsMenu, ALargePictureWithoutTilesOpensNoEditor) {
    img.bytes[size_t(g.lspecpos + 2)] = 0;   // class 1 has width 0
    loadimage(img);
    platform::clearInput();
    EXPECT_EQ(editlargepic(0x13), 1);
    EXPECT_EQ(editlargepic(0x52), 1);   // no class 5 in the table
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(GraphicsMenu, LargePicsReachTheSizeTableEditor) {
    run(LargePics, "click 200 20\nshot " + dir.file("s.bmp") + "\nkey Esc\nkey Esc\n", false);
    platform::GridData s = qvtest::readshot(dir.file("s.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "Addr. ", 108, 44, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Save  ", 28, 24, g.buttontextcolour));
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(GraphicsMenu, MapTileRuns) {
    long tiles = g.maptilepos;
    auto tile = [&](int t) { return tiles + 16L * t; };
    run(MapTiles, "key Down 3\nkey Z\nkey Z\nkey Enter\n"                      // run 1 at tile 3
                  "key Right\nkey Z\nkey Down 15\nkey Right 15\nkey Z\nkey Enter\n"   // Right from 3: run 4 at 0
                  "key Down 4\nkey Right 2\nkey Z\nkey Tab\nkey Down\nkey Tab\nkey Z\nkey Enter\n"   // run 8 at 4
                  "key Right 3\nkey Z\nkey Tab\nkey Right 3\nkey Tab\nkey Right 7\nkey Z\nkey Enter\n"  // 16 at 4
                  "key Esc\n",
        true);
    cycle(tile(3), 7);
    cycle(tile(3) + 14, 0);  // the last pixel of the block at 0 is in its fourth tile
    cycle(tile(6), 7);       // pixel (8, 0) of the 8-tile run: row order, the third tile
    cycle(tile(4 + 5), 0);   // the top-right pixel of 16 tiles: castle order, the sixth
    expectwritten();
}

TEST_F(GraphicsMenu, ASixteenTileRunAt500CannotBeChosen) {
    // Column 3, row 8, then down until the hand is on tile 500.
    run(MapTiles, "key Right 3\nkey Down 2\nkey Down 123\nkey Z\nkey Enter\nkey Esc\n", false);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
    // The step alone refuses it too, and a run of 4 at 508 still goes.
    loadimage(img);
    EXPECT_EQ(editmaptiles(500, 16), 1);
    EXPECT_EQ(editmaptiles(508, 8), 1);
    script("key Z\nkey Enter\n");
    EXPECT_EQ(editmaptiles(508, 4), 0);
    cycle(g.maptilepos + 16L * 508, 7);
    expectwritten();
}

TEST_F(GraphicsMenu, TextCodes) {
    g.glyphcachevalid = 1;
    run(Text, "key Z\nkey Z\nkey Enter\n"                                  // 0x80, a glyph
              "key Down 7\nkey Right 8\nkey Z\nkey Z\nkey Enter\n"          // 0xF8, a border tile
              "key Up 8\nkey Z\nkey Right\nkey Z\nkey Enter\n"              // 0x78, a heart tile
              "key Left 3\nkey Z\nkey Down 7\nkey Right 7\nkey Z\nkey Enter\n"   // 0x75, its last pixel
              "key Esc\n",
        true);
    want[size_t(g.textpos)] ^= 0x80;   // the low plane only: 8 bytes, the glyph's bit
    cycle(g.borderpos + 16L * (0xF8 - g.borderbase), 7);
    cycle(g.heartpos + 16L * 8, 6);
    cycle(g.heartpos + 16L * 5 + 14, 0);
    expectwritten();
    EXPECT_EQ(g.glyphcachevalid, 0);
}

TEST_F(GraphicsMenu, TextCodesOfKindNoneAndControlAreGlyphs) {
    // Both are one-bit glyphs: 8 bytes at the glyph, the low plane only.
    for (int kind : {int(g.kindnone), int(g.kindcontrol)}) {
        g.fontmatrix[0x83] = uint8_t(kind);
        loadimage(img);
        want = img.bytes;
        platform::clearInput();
        script("key Z\nkey Enter\n");
        EXPECT_EQ(edittextcode(0x83), 0) << kind;
        want[size_t(g.textpos + 8 * (0x83 - g.normalbase))] ^= 0x80;
        expectwritten();
    }
}

TEST_F(GraphicsMenu, ACrystalTileOfTheText) {
    run(Text, "key Up 2\nkey Right 5\nkey Z\nkey Z\nkey Enter\nkey Esc\n", true);   // 0x65
    cycle(g.crystalpos + 16L * 5, 7);
    expectwritten();
}

TEST_F(GraphicsMenu, LeavingTextAtOnceStillClearsTheGlyphCache) {
    g.glyphcachevalid = 1;
    loadimage(img);
    g.glyphcachevalid = 1;
    g.quitflag = 0;
    platform::clearInput();
    script("key Down\nkey Z\nkey Down 3\nkey Z\nkey Down 3\nkey Z\nkey Esc\nkey Esc\nkey Esc\nkey Up 2\nkey Z\n");
    mainmenu();
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(g.glyphcachevalid, 0);
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(GraphicsMenu, ACodeWithNoTileSourceReopensTheChooser) {
    format("crysvbase=0x68\n");
    // 0x65 has no tile now: the chooser shows again and Esc leaves it.
    run(Text, "key Up 2\nkey Right 5\nkey Z\nkey Esc\n", false);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
    // 0x5F, which the chooser never offers, handed to the step directly.
    platform::clearInput();
    EXPECT_EQ(edittextcode(0x5F), 1);
    EXPECT_EQ(edittextcode(0x65), 1);
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(GraphicsMenu, ACrystal) {
    run(Crystals, "key Right 2\nkey Z\nkey Down 15\nkey Right 15\nkey Z\nkey Enter\n"
                  "key Left 3\nkey Z\nkey Z\nkey Enter\nkey Esc\n",
        true);
    cycle(g.crystalpos + 128 + 48 + 14, 0);   // crystal 2, its last pixel
    cycle(g.crystalpos + 192, 7);             // Left 3 from crystal 2 wraps to 3
    expectwritten();
}

TEST_F(GraphicsMenu, TheMenuItself) {
    loadimage(img);
    g.quitflag = 0;
    platform::clearInput();
    // Down stops at the last item, Up at the first; Animations opens its
    // menu, which Esc leaves; a click on Crystals opens it; the Exit button leaves.
    script("key Down\nkey Z\nkey Down 3\nkey Z\nkey Down 9\nkey Up 2\nkey Z\nkey Esc\nshot " + dir.file("g.bmp") +
           "\nkey Up 9\nclick 140 220\nkey Esc\nclick 140 48\nkey Esc\nkey Up 2\nkey Z\n");
    mainmenu();
    EXPECT_EQ(platform::pendingInputs(), 0u);
    platform::GridData s = qvtest::readshot(dir.file("g.bmp"));
    const char* items[7] = {" Small pics  ", " Large pics  ", "  Map tiles  ", "    Text     ",
                            " Animations  ", " Title image ", "  Crystals   "};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(qvtest::showstext(s, items[i], i == 2 || i == 5 ? 92 : 96, 76 + 24 * i, g.buttontextcolour)) << i;
    EXPECT_TRUE(qvtest::showstext(s, "    Exit", 96, 44, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(GraphicsMenu, AWriteWithoutAWorkingCopyWarnsOnceAndSetsTheFlags) {
    loadimage(img);
    g.tempfile = dir.file("missing/work.tmp");
    g.editedflag = 0;
    g.checksumgood = 1;
    platform::clearInput();
    platform::clearConsoleLines();
    script("key Z\nkey Enter\n");
    EXPECT_EQ(editcrystal(1), 0);
    // One line for the one failed write.
    EXPECT_EQ(platform::consoleLines().size(), 1u);
    EXPECT_TRUE(console("warning: writerombytes cannot open the working copy"));
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

}  // namespace
