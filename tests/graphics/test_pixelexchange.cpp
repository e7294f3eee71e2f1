// The pixel editor's Load, Import, Export and Colours, used through the real
// menus on a test image whose other bytes hold a pattern: a picture opened
// from its menu, the exchange used, then Save. The working copy must change
// in exactly the picture's bytes.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/values.h"
#include "graphics/pixeleditor.h"
#include "graphics/pixelexchange.h"
#include "graphics/picturefiles.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bitmaps.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;

// The graphics menu's items, and the animations menu's attack tiles.
enum Path { SmallPics, LargePics, MapTiles, Text, AttackTiles, TitleImage, Crystals };

// The editor's buttons, clicked, and its menu rows, chosen by key.
const std::string colours = "click 220 106\n", load = "click 220 154\n", import = "click 220 178\n",
                  exportbutton = "click 220 202\n";
// The row numbers match the clicked buttons, whose centres lie at y = 34 + 24 * row: row 3 is 106,
// Colours, and row 7 is 202, Export. The editor stays in the menu state afterwards, so a case that
// uses this must end with menusave.
std::string menurow(int row) { return "key Backspace\nkey Down " + std::to_string(row) + "\nkey Z\n"; }
// Right only when the editor is back in the grid, where Enter saves without a question. The button
// clicks above, made from the grid, return there.
const std::string save = "key Enter\n";
// Enter in the menu state asks first.
const std::string menusave = "key Enter\nkey Z\n";

// Tests describe the bytes they expect in want, starting from the loaded image img. run then
// drives the program from the main menu and back out of it, and expectwritten does the comparison.
// The helpers at the end turn picture and tile numbers into image offsets.
class PixelExchange : public qvtest::AnimationsMenuTest {
protected:
    // Edit ROM, Graphics, the item (Animations then Tiles for the attack
    // tiles), its input, then out again, abandoning the edits.
    void run(Path path, const std::string& input, bool edits = true) {
        // A test may call run many times, so a quit flag or input left by one run must not reach
        // the next.
        g.quitflag = 0;
        platform::clearInput();
        std::string keys = "key Down\nkey Z\nkey Down 3\nkey Z\n";
        // The values of Path are distances from the first menu row, so their order must follow the
        // menu: Crystals gives six Downs. SmallPics is 0 and needs no key.
        if (path) keys += "key Down " + std::to_string(int(path)) + "\n";
        keys += "key Z\n";
        if (path == AttackTiles) keys += "key Z\n";
        // The input must end in the menu the item was opened from. The attack tiles lie one menu
        // deeper and so take one more Esc. The last Z answers the question about unsaved edits,
        // which comes up only when there are some.
        keys += input + "key Esc\nkey Esc\n" + (path == AttackTiles ? "key Esc\n" : "") + "key Up 2\nkey Z\n" +
                (edits ? "key Z\n" : "");
        script(keys);
        mainmenu();
        // Leftover input means that some screen opened or closed at another point than the script
        // assumed, so the way through the menus is checked as well.
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        EXPECT_TRUE(console("quitting main menu"));
    }
    // n bytes of the image from `from` expected at `to`.
    void copied(long to, long from, int n) {
        // The source is img and not want, so the expected bytes are those from before the load,
        // even after other parts of want have been changed.
        for (int i = 0; i < n; ++i) want[size_t(to + i)] = img.bytes[size_t(from + i)];
    }
    // Shade 0 has both of its bits clear, so an empty two-bit tile is sixteen zero bytes.
    void zeroed(long to, int n) {
        for (int i = 0; i < n; ++i) want[size_t(to + i)] = 0;
    }
    // A small picture is 256 bytes: four frames of four tiles, 16 bytes each. spic(1, 4) is 256 +
    // 64 = 320 bytes past the start, the second frame of the second picture.
    long spic(int pic, int tile) const { return g.spicpos + 256L * pic + 16L * tile; }
    long maptile(int t) const { return g.maptilepos + 16L * t; }
    long atktile(int t) const { return g.attackpos + 16L * t; }
    // Classes 0, 1 and 2 are used below for pictures of 4 x 4, 5 x 5 and 6 x 6 tiles, with t
    // counting row by row. The offset is asked for tile by tile, so no test relies on a picture
    // being one unbroken run.
    long lpic(int cls, int pic, int t) const { return qvtest::lpictileoffset(qvtest::lpiclayout(), cls, pic, t); }
    // A glyph takes 8 bytes, half of a two-bit tile, and its place is counted from the code
    // g.normalbase. Codes 0x80 and 0x81 are therefore 8 bytes apart.
    long glyph(int code) const { return g.textpos + 8L * (code - g.normalbase); }
};

// Each case opens one picture, loads another into it and saves. Source and target differ, so a
// load that did nothing would fail, except in the cases that expect just that.
TEST_F(PixelExchange, LoadInEveryMode) {
    struct Case {
        const char* what;
        Path path;
        std::string input;   // from the item's chooser, ending back in it
        // Called after the run to bring want up to date. It is a function because some loads touch
        // one run of bytes and others many separate tiles.
        std::function<void()> expect;
    };
    // An empty function at the end of a case means the load must change nothing. Four attack tiles
    // from 61 would reach tile 64, while four from 60 end at 63, so 60 is the last start expected
    // to load.
    const Case cases[] = {
        {"crystal", Crystals, "key Z\n" + load + "key Right\nkey Z\n" + save,
         [&] { copied(g.crystalpos, g.crystalpos + 64, 64); }},
        {"large picture of the same size", LargePics, "key Right 2\nkey Down\nkey Z\n" + load + "key Right 2\nkey Z\n" + save,
         [&] {
             for (int t = 0; t < 36; ++t) copied(lpic(2, 1, t), lpic(2, 0, t), 16);
         }},
        {"larger picture through the grab box", LargePics,
         "key Down\nkey Z\n" + load + "key Right\nkey Z\nkey Right\nkey Down\nkey Enter\n" + save,
         [&] {
             // The box holds 4 x 4 tiles of a 5 x 5 picture and was moved one tile right and one
             // down. Target tile 0 thus comes from source tile 5 * 1 + 0 + 1 = 6, and target tile
             // 15 from source tile 24, the last one.
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 4; ++c) copied(lpic(0, 1, 4 * r + c), lpic(1, 0, 5 * (r + 1) + c + 1), 16);
         }},
        {"smaller picture: the rest is shade 0", LargePics,
         "key Right\nkey Down\nkey Z\n" + load + "key Z\nkey Enter\n" + save,
         [&] {
             // The two pictures number their tiles by different widths: tile (1, 1) is 6 in the 5
             // x 5 target but 5 in the 4 x 4 source. The source fills the top left, and the nine
             // tiles of the last row and column become zero.
             for (int r = 0; r < 5; ++r)
                 for (int c = 0; c < 5; ++c) {
                     if (r < 4 && c < 4)
                         copied(lpic(1, 1, 5 * r + c), lpic(0, 0, 4 * r + c), 16);
                     else
                         zeroed(lpic(1, 1, 5 * r + c), 16);
                 }
         }},
        {"two-bit text tile", Text, "key Up\nkey Right 8\nkey Z\n" + load + "key Up\nkey Right 5\nkey Z\n" + save,
         [&] { copied(g.heartpos + 16 * 8, g.heartpos + 16 * 5, 16); }},
        {"glyph", Text, "key Z\n" + load + "key Right\nkey Z\n" + save, [&] { copied(glyph(0x80), glyph(0x81), 8); }},
        {"one map tile", MapTiles, "key Down 3\nkey Z\n" + load + "key Down 7\nkey Z\n" + save,
         [&] { copied(maptile(3), maptile(7), 16); }},
        {"four map tiles", MapTiles, "key Right\nkey Z\n" + load + "key Down 8\nkey Right\nkey Z\n" + save,
         [&] { copied(maptile(0), maptile(8), 64); }},
        {"sixteen map tiles in castle order", MapTiles,
         "key Right 3\nkey Z\n" + load + "key Down 16\nkey Right 3\nkey Z\n" + save,
         [&] { copied(maptile(0), maptile(16), 256); }},
        {"frame: a single tile brings its frame", SmallPics,
         "key Z\nkey Z\n" + load + "key Right\nkey Z\nkey Right 5\nkey Down 2\nkey Z\n" + save,
         [&] { copied(spic(0, 0), spic(1, 4), 64); }},
        {"frame: the whole picture brings frame 0", SmallPics,
         "key Z\nkey Z\n" + load + "key Right\nkey Z\nkey Right 8\nkey Z\n" + save,
         [&] { copied(spic(0, 0), spic(1, 0), 64); }},
        {"single small-picture tile", SmallPics,
         "key Z\nkey Right 5\nkey Down 2\nkey Z\n" + load + "key Down\nkey Z\nkey Right\nkey Down 3\nkey Z\n" + save,
         [&] { copied(spic(0, 6), spic(2, 7), 16); }},
        {"whole small picture", SmallPics, "key Down 2\nkey Z\nkey Right 8\nkey Z\n" + load + "key Right\nkey Z\n" + save,
         [&] { copied(spic(4, 0), spic(1, 0), 256); }},
        {"title tile", TitleImage, "key Down 2\nkey X\n" + load + "key Down\nkey Right 2\nkey Z\n" + save,
         [&] { copied(g.titlepos + 32, g.titlepos + 160, 16); }},
        {"one attack tile", AttackTiles, "key Down 2\nkey Z\n" + load + "key Down 5\nkey Z\n" + save,
         [&] { copied(atktile(2), atktile(5), 16); }},
        {"four attack tiles", AttackTiles, "key Down\nkey Right\nkey Z\n" + load + "key Down 7\nkey Z\n" + save,
         [&] { copied(atktile(1), atktile(7), 64); }},
        {"attack tile 61 loads nothing in four", AttackTiles, "key Down\nkey Right\nkey Z\n" + load + "key Down 61\nkey Z\n" + save,
         [] {}},
        {"attack tile 63 loads nothing in four", AttackTiles, "key Down\nkey Right\nkey Z\n" + load + "key Down 63\nkey Z\n" + save,
         [] {}},
        {"attack tile 60 still loads in four", AttackTiles, "key Down\nkey Right\nkey Z\n" + load + "key Down 60\nkey Z\n" + save,
         [&] { copied(atktile(1), atktile(60), 64); }},
        {"from the subtile state", LargePics, "key Right 2\nkey Down\nkey Z\nkey Tab\nkey Right\n" + load + "key Right 2\nkey Z\n" + menusave,
         [&] {
             for (int t = 0; t < 36; ++t) copied(lpic(2, 1, t), lpic(2, 0, t), 16);
         }},
        {"menu row", Crystals, "key Z\n" + menurow(5) + "key Left\nkey Z\n" + menusave,
         [&] { copied(g.crystalpos, g.crystalpos + 192, 64); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The run before may have saved its edits, so each case starts again from a fresh image,
        // and want must drop the changes expected of the case before.
        loadimage(img);
        want = img.bytes;
        // The added Esc leaves the item's chooser, where the case's input ends, so that run's own
        // keys start from the menu above it.
        run(c.path, c.input + "key Esc\n");
        c.expect();
        expectwritten();
    }
}

TEST_F(PixelExchange, ARuneWithoutATileSourceLoadsNothing) {
    g.crysvbase = 0x68;
    // want is left as it was, and the picture is still saved after the attempt, so a tile loaded
    // by mistake would show up in the working copy.
    run(Text, "key Up\nkey Right 8\nkey Z\n" + load + "key Up 2\nkey Right 5\nkey Z\n" + save + "key Esc\n");
    expectwritten();
}

TEST_F(PixelExchange, ModeZeroHasNoLoad) {
    // The editor is called directly on a patterned array, with no menus around it, so a load that
    // cleared or replaced any byte would be seen.
    std::vector<int> pic(16, 0x33);
    platform::clearInput();
    script(load + save);
    // The result is 0 because the refused load leaves the editor in the grid, where the Enter that
    // follows saves at once.
    EXPECT_EQ(editgraph(pic, 0, 1, 1, 3), 0);
    EXPECT_EQ(pic, std::vector<int>(16, 0x33));
    EXPECT_TRUE(console("load for this mode not ready"));
}

TEST_F(PixelExchange, CancelledStepsLeaveThePicture) {
    // The folder holds one file, so the first entry is always the one picked, and the count at the
    // end of the test can show that no export was added.
    std::filesystem::create_directory(dir.file("in"));
    // Half the crystal's height: the LF text import asks where to take it.
    qvtest::writefile(dir.file("in/a.txt"), std::string("./X#\r\n1\r\n1\r\n"));
    // Every entry ends back in the editor's grid. The loop then saves, so a change that slipped in
    // before the cancel would reach the working copy.
    const std::string cases[] = {
        load + "key Esc\n",                                       // the chooser
        import + "key Esc\n",                                     // the file choice
        import + "key Z\nkey Esc\n",                              // the browser
        import + "key Z\nkey X\nkey T\nkey Esc\nkey Esc\nkey Esc\n",   // the LF text grab box
        exportbutton + "key Esc\n",                               // the kind dialog
        exportbutton + "key Down\nkey Z\nkey Esc\n",              // the export file choice
        colours + "key Right\nkey Z\nkey Z\nkey Esc\n",           // the colour dialog
        colours + "click 200 144\n",                               // its Cancel button
    };
    for (const std::string& input : cases) {
        loadimage(img);
        // Choosing a file can change g.graphicsfile, as the export test below checks, so each case
        // gets the start folder again.
        g.graphicsfile = dir.file("in/");
        run(Crystals, "key Z\n" + input + save + "key Esc\n");
        expectwritten();
    }
    // The large picture's grab box, which shows the chosen picture centred.
    loadimage(img);
    // The shot is taken while the grab box is open. The Esc after it drops the load, and the save
    // then has to write the picture unchanged.
    run(LargePics, "key Down\nkey Z\n" + load + "key Right\nkey Z\nshot " + dir.file("g.bmp") + "\nkey Esc\n" + save +
                       "key Esc\n");
    expectwritten();
    platform::GridData s = qvtest::readshot(dir.file("g.bmp"));
    ASSERT_EQ(s.width, 288);
    long tile = lpic(1, 0, 6);   // tile (1, 1) of the 5 x 5 picture, at (124 + 8, 100 + 8)
    // Only the inner 6 x 6 pixels of the tile are compared; its outermost pixels are left out.
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) {
            int lo = img.bytes[size_t(tile + 2 * y)], hi = img.bytes[size_t(tile + 2 * y + 1)];
            // Each row has its low plane byte first and its high plane byte second, with bit 7 as
            // the leftmost pixel. For x = 1 bit 6 counts: set in hi alone, it gives shade 2.
            int shade = ((lo >> (7 - x)) & 1) | (((hi >> (7 - x)) & 1) << 1);
            ASSERT_EQ(s.at(132 + x, 108 + y), palettecolour(g.gamecolours[size_t(shade)])) << x << " " << y;
        }
    EXPECT_TRUE(platform::listDirectory(dir.file("in/")).size() == 1) << "no export written";
}

TEST_F(PixelExchange, ColoursWithoutAPickChangeNothingAndASwapTakesOnePass) {
    run(Crystals, "key Z\n" + colours + "key Enter\n" + save + "key Esc\n");
    expectwritten();
    // 1 -> 3 and 3 -> 1: the high plane toggles wherever the low plane is set.
    loadimage(img);
    // The picking row starts at the shade of the entry being changed: from 1, Right 2 reaches 3,
    // and later, from 3, Left 2 reaches 1. Were the replacements applied one after the other, a
    // pixel could go from 1 to 3 and back again.
    run(Crystals, "key Z\n" + colours + "key Right\nkey Z\nkey Right 2\nkey Z\nkey Right 2\nkey Z\nkey Left 2\nkey Z\n" +
                      "shot " + dir.file("c.bmp") + "\nkey Enter\n" + save + "key Esc\n");
    // Shades 1 and 3 both have the low bit and differ in the high one. With lo 0xF0 and hi 0x30,
    // hi becomes 0xC0: the first two pixels go from 1 to 3, the next two from 3 to 1, and the
    // zeros stay.
    for (int i = 0; i < 64; i += 2) want[size_t(g.crystalpos + i + 1)] ^= img.bytes[size_t(g.crystalpos + i)];
    expectwritten();
    // The dialog as it waited, both swaps made.
    platform::GridData s = qvtest::readshot(dir.file("c.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "Apply", 128, 144, g.buttontextcolour));
    // The shades' columns are 32 pixels apart, with 1 at x 160 and 3 at 224. That puts 0 at 128
    // and 2 at 192, the columns hit by the clicks at 130 and 194 below.
    EXPECT_TRUE(qvtest::showstext(s, "3", 160, 188, g.notetextcolour)) << "1 becomes 3";
    EXPECT_TRUE(qvtest::showstext(s, "1", 224, 188, g.notetextcolour)) << "3 becomes 1";
    EXPECT_TRUE(qvtest::showstext(s, " specify replacement colours", 0, 264, g.helplinetextcolour));
    // By clicks: pick 0 on the upper row, give it 2 on the picking row, Apply.
    loadimage(img);
    // want still holds the swap expected above and must go back to the plain image.
    want = img.bytes;
    run(Crystals, "key Z\n" + colours + "click 130 166\nclick 194 210\nclick 130 144\n" + save + "key Esc\n");
    for (int i = 0; i < 64; i += 2) {
        int lo = img.bytes[size_t(g.crystalpos + i)], hi = img.bytes[size_t(g.crystalpos + i + 1)];
        // With lo 0xF0 and hi 0x30 the complement marks the last four pixels, and hi becomes 0x3F.
        // The low plane stays, so those pixels get shade 2. The cast drops the upper bits that the
        // complement sets in the int.
        want[size_t(g.crystalpos + i + 1)] = uint8_t(hi | ~(lo | hi));   // shade 0 pixels get the high bit
    }
    expectwritten();
}

TEST_F(PixelExchange, ColoursForEveryCaller) {
    // Shade 0 becomes 3: Z on entry 0, the selection to 3, Z, Enter.
    const std::string zeroto3 = "key Z\nkey Right 3\nkey Z\nkey Enter\n";
    struct Case {
        const char* what;
        Path path;
        std::string input;
        long offset;
        int count;
    };
    // Cases that press Colours in the grid end with save; those in the subtile state or the menu
    // need menusave, as Enter asks there.
    const Case cases[] = {
        {"title editor", TitleImage, "key Down 2\nkey X\n" + colours + zeroto3 + save, g.titlepos + 32, 16},
        {"animations menu", AttackTiles, "key Down 2\nkey Z\n" + colours + zeroto3 + save, atktile(2), 16},
        {"whole small picture, subtile state", SmallPics,
         "key Down 2\nkey Z\nkey Right 8\nkey Z\nkey Tab\n" + colours + zeroto3 + menusave, spic(4, 0), 256},
        {"map tiles, menu row", MapTiles, "key Z\n" + menurow(3) + zeroto3 + menusave, maptile(0), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadimage(img);
        want = img.bytes;
        run(c.path, c.input + "key Esc\n");
        for (long i = 0; i < c.count; i += 2) {
            int lo = img.bytes[size_t(c.offset + i)], hi = img.bytes[size_t(c.offset + i + 1)];
            // A bit is set where both planes are clear, which is shade 0. For lo 0xF0 and hi 0x30
            // this is 0x0F, and setting it in both planes below gives 0xFF and 0x3F, so just those
            // four pixels become 3.
            int zero = ~(lo | hi) & 0xFF;
            want[size_t(c.offset + i)] = uint8_t(lo | zero);
            want[size_t(c.offset + i + 1)] = uint8_t(hi | zero);
        }
        expectwritten();
    }
}

TEST_F(PixelExchange, ImportAndExportThroughTheEditor) {
    std::filesystem::create_directory(dir.file("in"));
    std::vector<int> pic(64);
    // Since 29 is odd, the 64 bytes all differ, and a tile or row put in the wrong place cannot
    // pass unnoticed.
    for (size_t i = 0; i < 64; ++i) pic[i] = int((i * 29 + 5) & 0xFF);
    qvtest::writefile(dir.file("in/a.txt"), lftextbytes(pic, 2, 2));
    // LF text from the browser's format dialog.
    g.graphicsfile = dir.file("in/");
    run(Crystals, "key Z\n" + import + "key Z\nkey X\nkey T\n" + save + "key Esc\n");
    for (int i = 0; i < 64; ++i) want[size_t(g.crystalpos + i)] = uint8_t(pic[size_t(i)]);
    expectwritten();
    // Export of the edited copy as raw bytes, through the menu row.
    std::filesystem::create_directory(dir.file("out"));
    loadimage(img);
    want = img.bytes;
    g.graphicsfile = dir.file("out/");
    // The first Z opens the crystal and the second cycles pixel (0, 0). The export runs before the
    // save, so the file can hold that pixel only if it is written from the editor's copy.
    run(Crystals, "key Z\nkey Z\n" + menurow(7) + "key Down\nkey Z\nkey X\ntype c\nkey Enter\n" + menusave + "key Esc\n");
    // The typed name was just "c": the ending is added for raw bytes, and the full path is kept as
    // the current graphics file.
    EXPECT_EQ(g.graphicsfile, dir.file("out/c.dat"));
    std::string raw = qvtest::readfile(dir.file("out/c.dat"));
    ASSERT_EQ(raw.size(), 64u);
    want[size_t(g.crystalpos)] ^= 0x80;   // Z cycled pixel (0, 0) from shade 0..3 on by one
    // Adding one flips the low bit in any case, and the high bit only when the low one was set: 1
    // becomes 2, and 3 goes round to 0. The test reads img because the bit in want has already
    // been flipped.
    if ((img.bytes[size_t(g.crystalpos)] & 0x80) != 0) want[size_t(g.crystalpos + 1)] ^= 0x80;
    for (int i = 0; i < 64; ++i) EXPECT_EQ(uint8_t(raw[size_t(i)]), want[size_t(g.crystalpos + i)]) << i;
    expectwritten();
}

TEST_F(PixelExchange, ImportAndExportForEveryCallerAndState) {
    std::filesystem::create_directory(dir.file("in"));
    std::filesystem::create_directory(dir.file("out"));
    const std::string importlf = "key Z\nkey X\nkey T\n";   // the file, then LF text in the format dialog
    const std::string exportraw = "key Down\nkey Z\nkey X\ntype c\nkey Enter\n";
    struct Case {
        const char* what;
        Path path;
        std::string open;     // from the item's chooser into the editor
        std::string action;   // the state, then Import or Export
        bool imports;
        std::string savekeys;
        int rows, cols;
        // A function, because the tiles of a large picture are placed by the layout, while the
        // other pictures are plain runs of 16-byte tiles.
        std::function<long(int)> tile;   // the working copy's offset of picture tile t
    };
    // The inner function holds start by value, since it is called long after run16 has returned.
    auto run16 = [](long start) { return [=](int t) { return start + 16L * t; }; };
    const std::string large = "key Right 2\nkey Down\nkey Z\n";   // a 6 x 6 picture
    auto largetile = [&](int t) { return lpic(2, 1, t); };
    // As in the tests above, the way in decides the save keys: menu rows and the subtile state
    // need menusave, buttons pressed in the grid need save.
    const Case cases[] = {
        {"crystal, Import menu row", Crystals, "key Z\n", menurow(6), true, menusave, 2, 2, run16(g.crystalpos)},
        {"crystal, Export button", Crystals, "key Z\n", exportbutton, false, save, 2, 2, run16(g.crystalpos)},
        {"large picture, Import in the subtile state", LargePics, large, "key Tab\n" + import, true, menusave, 6, 6,
         largetile},
        {"large picture, Export in the subtile state", LargePics, large, "key Tab\n" + exportbutton, false, menusave,
         6, 6, largetile},
        {"title editor, Import button", TitleImage, "key Down 2\nkey X\n", import, true, save, 1, 1,
         run16(g.titlepos + 32)},
        {"title editor, Export menu row", TitleImage, "key Down 2\nkey X\n", menurow(7), false, menusave, 1, 1,
         run16(g.titlepos + 32)},
        {"attack tile, Import menu row", AttackTiles, "key Down 2\nkey Z\n", menurow(6), true, menusave, 1, 1,
         run16(atktile(2))},
        {"attack tile, Export button", AttackTiles, "key Down 2\nkey Z\n", exportbutton, false, save, 1, 1,
         run16(atktile(2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int tiles = c.rows * c.cols;
        loadimage(img);
        want = img.bytes;
        if (c.imports) {
            // A picture of the editor's size, unlike anything in the image.
            std::vector<int> pic(size_t(16 * tiles));
            for (size_t i = 0; i < pic.size(); ++i) pic[i] = int((i * 29 + 0x5B) & 0xFF);
            qvtest::writefile(dir.file("in/a.txt"), lftextbytes(pic, c.rows, c.cols));
            g.graphicsfile = dir.file("in/");
            // LF text is written in pairs of tile columns, so a single tile
            // comes back through the grab screen, whose box starts on it.
            const std::string grab = c.cols % 2 ? "key Enter\n" : "";
            run(c.path, c.open + c.action + importlf + grab + c.savekeys + "key Esc\n");
            // The picture is stored tile by tile whatever its shape, so tile 7 of the 6 x 6 one
            // starts at byte 112 of pic, while c.tile(7) says where it belongs in the image.
            for (int t = 0; t < tiles; ++t)
                for (int k = 0; k < 16; ++k) want[size_t(c.tile(t) + k)] = uint8_t(pic[size_t(16 * t + k)]);
        } else {
            // Z moves pixel (0, 0) a shade on; the export holds the edited copy.
            std::filesystem::remove(dir.file("out/c.dat"));
            // An export leaves the path of its file here, so the folder has to be set again before
            // each case.
            g.graphicsfile = dir.file("out/");
            run(c.path, c.open + "key Z\n" + c.action + exportraw + c.savekeys + "key Esc\n");
            // Bit 7 is the leftmost pixel of the row, so this makes the change of the Z key in
            // want, which is then compared with both the exported file and the working copy.
            cyclepixel(c.tile(0), 7);
            std::string raw = qvtest::readfile(dir.file("out/c.dat"));
            ASSERT_EQ(raw.size(), size_t(16 * tiles));
            for (int t = 0; t < tiles; ++t)
                for (int k = 0; k < 16; ++k)
                    EXPECT_EQ(uint8_t(raw[size_t(16 * t + k)]), want[size_t(c.tile(t) + k)]) << t << " " << k;
        }
        expectwritten();
    }
}

TEST_F(PixelExchange, BitmapsComeFirstWithBmpdefault) {
    std::filesystem::create_directory(dir.file("in"));
    g.bmpdefault = 1;
    // A bitmap: loaded at once, the colour screen's OK.
    platform::GridData px = qvtest::pixelgrid(16, 16, [](int x, int y) { return palettecolour(g.gamecolours[size_t((x + y) % 4)]); });
    ASSERT_TRUE(qvtest::savebitmap(px, dir.file("in/a.bmp"), 24));
    g.graphicsfile = dir.file("in/");
    run(Crystals, "key Z\n" + import + "key Z\nkey Enter\n" + save + "key Esc\n");
    std::vector<int> shades(64, 0);
    for (int t = 0; t < 4; ++t)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // t % 2 is the tile's column and t / 2 its row, which turns x and y into places in
                // the whole 16 x 16 bitmap. For t = 3, x = 2, y = 1 the sum is 10 + 9 = 19, so the
                // shade is 3.
                int s = (8 * (t % 2) + x + 8 * (t / 2) + y) % 4;
                want[size_t(g.crystalpos + 16 * t + 2 * y)] = 0;
                shades[size_t(16 * t + 2 * y)] |= (s & 1) << (7 - x);
                // The high bit of the shade goes into the second byte of the row: shade 2 sets a
                // bit here and none in the byte before.
                shades[size_t(16 * t + 2 * y + 1)] |= (s >> 1) << (7 - x);
            }
    for (int i = 0; i < 64; ++i) want[size_t(g.crystalpos + i)] = uint8_t(shades[size_t(i)]);
    expectwritten();
    // Not a bitmap: the browser opens, and Esc leaves it.
    std::filesystem::remove(dir.file("in/a.bmp"));
    // With the bitmap removed this is the only file in the folder, so the same Z now picks it.
    qvtest::writefile(dir.file("in/b.bin"), std::string(64, '\x11'));
    loadimage(img);
    want = img.bytes;
    run(Crystals, "key Z\n" + import + "key Z\nshot " + dir.file("b.bmp") + "\nkey Esc\n" + save + "key Esc\n");
    expectwritten();
    platform::GridData s = qvtest::readshot(dir.file("b.bmp"));
    // These two buttons show that the browser was on the screen when the shot was taken.
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 32, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Jump  ", 112, 32, g.buttontextcolour));
}

TEST_F(PixelExchange, TheWorkingCopyIsRefusedByImportAndExport) {
    // The working copy alone in its folder, reached through "./" and a link.
    std::filesystem::create_directory(dir.file("wc"));
    g.tempfile = dir.file("wc/work.tmp");
    loadimage(img);
    g.tempfile = dir.file("wc/work.tmp");
    // The file has to exist under the working copy's name, as the import below picks it as the
    // folder's only entry and the export types its name.
    img.save(g.tempfile);
    std::filesystem::create_directory_symlink(dir.file("wc"), dir.file("ln"));
    // The console lines of the same way through with the file choice cancelled.
    g.graphicsfile = dir.file("wc/");
    platform::clearConsoleLines();
    // A cancelled import gives the console lines of a run in which nothing happens. A refusal must
    // leave exactly the same lines, so any extra message fails the comparison.
    run(Crystals, "key Z\n" + import + "key Esc\n" + save + "key Esc\n");
    const std::vector<std::string> lines = platform::consoleLines();
    // The editor's screen before the button and after the refusal: no notice between.
    const std::string before = dir.file("before.bmp"), after = dir.file("after.bmp");
    auto refused = [&](const std::string& start, const std::string& choice) {
        g.graphicsfile = start;
        platform::clearConsoleLines();
        run(Crystals, "key Z\nshot " + before + "\n" + choice + "shot " + after + "\n" + save + "key Esc\n");
        // The refused path must not be kept as the current graphics file either.
        EXPECT_EQ(g.graphicsfile, start);
        EXPECT_EQ(platform::consoleLines(), lines);
        platform::GridData a = qvtest::readshot(before), b = qvtest::readshot(after);
        // Makes sure that a real screen was read, since two empty shots would also compare equal.
        // A failure here leaves only this helper, and the loop goes on with the next choice.
        ASSERT_EQ(a.width, 288);
        EXPECT_EQ(a.pixels, b.pixels);
        expectwritten();
    };
    // None of these folders, joined with the file's name, spells the path as g.tempfile does, so
    // comparing the text of the two paths would not find them equal.
    for (const std::string& start : {dir.file("wc/./"), dir.file("wc//"), dir.file("ln/")}) {
        SCOPED_TRACE(start);
        refused(start, import + "key Z\n");
        // One Z more than in the exports above, which wrote a new file: here the typed name
        // already exists.
        refused(start, exportbutton + "key Down\nkey Z\nkey X\ntype work.tmp\nkey Enter\nkey Z\n");
    }
}

}  // namespace
