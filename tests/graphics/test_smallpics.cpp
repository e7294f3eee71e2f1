// Small pictures: drawing a frame, the small-picture chooser and the chooser
// of one part of a picture, driven by queued keys and clicks.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "graphics/tiles.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Drives the small-picture code on an image that SetUp fills with pictures in memory only; nothing
// reaches the working copy until a test calls load(). The expected tiles are read from img and not
// from the loaded copy, so img must not change after load() or the comparisons no longer describe
// what was drawn.
class SmallPicsTest : public qvtest::ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsmallpics(img);
    }
    // Kept out of SetUp so that a test can first put its own walk entries into img.
    void load() {
        loadimage(img);
    }
    // A picture takes 256 bytes, 16 tiles of 16 bytes. Tile 12 of picture 6 thus starts 256 * 6 +
    // 16 * 12 = 1728 bytes after g.spicpos.
    std::vector<int> tile(int pic, int t) const { return qvtest::bytesat(img, g.spicpos + 256 * pic + 16 * t, 16); }
    // The colour in under is what the tile was drawn over: the fill colour on the canvas,
    // g.spritebgcolour in the choosers.
    bool showstile(int grid, int pic, int t, int x, int y, platform::Colour under) const {
        return qvtest::showstile(grid, tile(pic, t), x, y, g.spritecolours, under);
    }
};

// ---------------------------------------------------------------- drawspic

using SmallPicsDraw = SmallPicsTest;

// Frame n is made of tiles 4n to 4n + 3, so frame 3 is tiles 12..15. Bit 0 of q gives the column
// and bit 1 the row: tile 14 (q = 2) belongs at (40, 58).
TEST_F(SmallPicsDraw, AFrameIsItsQuadrantInSpriteColours) {
    load();
    // A known fill gives the tile checks a definite colour to expect under the sprite.
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    drawspic(g.canvasgrid, 6, 3, 40, 50, 0);
    for (int q = 0; q < 4; ++q)
        EXPECT_TRUE(showstile(g.canvasgrid, 6, 12 + q, 40 + 8 * (q & 1), 50 + 8 * (q >> 1), colour(12))) << q;
}

TEST_F(SmallPicsDraw, AWalkEntryDrawsItsTilesMirrored) {
    std::vector<std::array<uint8_t, 4>> entries(16, {0, 0, 0, 0});
    // The low four bits of each byte name a tile and 0x20 mirrors it: 0x21 is tile 1 mirrored,
    // 0x2A tile 10 mirrored, 0x0E and 0x04 are tiles 14 and 4 as stored. The order is top left,
    // top right, bottom left, bottom right.
    entries[11] = {0x21, 0x0E, 0x2A, 0x04};
    // Must come before load(), or the working copy would lack these entries.
    qvtest::putwalktiles(img, 0x3F00, entries);
    load();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    // The last argument makes 11 a walk entry; with 0, as in the test above, the number is a plain
    // frame.
    drawspic(g.canvasgrid, 4, 11, 0, 0, 1);
    auto mirrored = [&](int t) {
        std::vector<int> b = tile(4, t);
        // A byte holds one bit for each of the eight pixels in a row, so reversing its bits flips
        // the tile left to right and leaves the row order alone.
        for (int& v : b) v = bitreverse(v);
        return b;
    };
    EXPECT_TRUE(qvtest::showstile(g.canvasgrid, mirrored(1), 0, 0, g.spritecolours, colour(12)));
    EXPECT_TRUE(showstile(g.canvasgrid, 4, 14, 8, 0, colour(12)));
    EXPECT_TRUE(qvtest::showstile(g.canvasgrid, mirrored(10), 0, 8, g.spritecolours, colour(12)));
    EXPECT_TRUE(showstile(g.canvasgrid, 4, 4, 8, 8, colour(12)));
}

// ---------------------------------------------------------------- pickspic

using SmallPicsChooser = SmallPicsTest;

TEST_F(SmallPicsChooser, KeysAndClicks) {
    struct Case {
        const char* what;
        // Range 0 opens layout 1, five rows of one id on a page that starts at a multiple of 4; 1
        // and 2 open layout 2, four rows of two ids from a multiple of 8. Id 13 is therefore row 1
        // of the page at 12 in the first, and row 2, column 1 of the page at 8 in the second.
        int range, pic;
        const char* input;
        int result, chosen;
    };
    // Moves past the edge row scroll by one row, which is one id in layout 1 and two in layout 2.
    // From 10 (top 8, row 2), two Downs reach row 4 and three more scroll to top 11, where row 4
    // is 15.
    const Case cases[] = {
        {"opens on the id", 0, 9, "key Z\n", 0, 9},
        // 15: top 12, row 3; Down to the empty row, a second Down cannot scroll, Z there does nothing.
        {"empty row", 0, 15, "key Down\nkey Down\nkey Z\nkey Up\nkey Up\nkey Z\n", 0, 14},
        {"scroll up at row 0", 0, 4, "key Up\nkey Z\n", 0, 3},
        {"scroll down to the last", 0, 10, "key Down 3\nkey Down\nkey Down\nkey Z\n", 0, 15},
        {"layout 2 opens on 13", 1, 13, "key Z\n", 0, 13},
        {"layout 2 left", 1, 13, "key Left\nkey Z\n", 0, 12},
        {"layout 2 right and down", 2, 8, "key Right\nkey Down\nkey Z\n", 0, 11},
        {"layout 2 cannot scroll past 31", 1, 31, "key Down\nkey Left\nkey Z\n", 0, 30},
        {"tab to layout 1", 1, 13, "key Tab\nkey Up\nkey Z\n", 0, 12},
        {"tab back to layout 2", 0, 5, "key Tab\nkey Right\nkey Z\n", 0, 5},
        // The empty fifth row is id 16: layout 2 opens on its page (16..23,
        // all empty), where Z does nothing and Up scrolls back to 14 and 15.
        {"tab from the empty row keeps id 16", 0, 15, "key Down\nkey Tab\nkey Z\nkey Up\nkey Right\nkey Z\n", 0, 15},
        {"and tab back places 16 again", 0, 15, "key Down\nkey Tab\nkey Tab\nkey Z\nkey Up\nkey Z\n", 0, 15},
        {"down at the last full page stays", 0, 10, "key Down 3\nkey Down 2\nkey Down\nkey Z\n", 0, 15},
        {"layout 2 down at the last full page stays", 1, 22, "key Down 4\nkey Down\nkey Right\nkey Z\n", 0, 31},
        {"right does nothing in layout 1", 0, 5, "key Right\nkey Z\n", 0, 5},
        {"esc", 0, 7, "key Down\nkey Esc\n", 1, 7},
        {"close", 1, 7, "close\n", 1, 7},
        {"cancel button", 0, 7, "click 100 40\n", 1, 7},
        {"click a picture in layout 1", 0, 15, "click 204 107\n", 0, 13},
        {"click the empty row", 0, 15, "click 120 202\nkey Esc\n", 1, 15},
        {"click between rows", 0, 12, "click 120 90\nkey Esc\n", 1, 12},
        {"click a picture in layout 2", 1, 0, "click 220 197\n", 0, 7},
        {"click scroll down in layout 2", 1, 0, "click 100 234\nkey Z\n", 0, 2},
        {"click scroll up at the top", 1, 0, "click 100 58\nkey Z\n", 0, 0},
    };
    load();
    for (const Case& c : cases) {
        // The flag and the queue are shared by the cases, so both are reset to keep one case from
        // ending or feeding the next.
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int pic = c.pic;
        EXPECT_EQ(pickspic(pic, c.range), c.result) << c.what;
        // A result of 1 must leave pic at its starting id, even after the hand has moved.
        EXPECT_EQ(pic, c.chosen) << c.what;
        // Leftover input would mean that the chooser returned too early, for instance on a Z over
        // an empty place.
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.what;
    }
    // Choosing only reads: the working copy still equals the image after the whole table.
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
}

TEST_F(SmallPicsChooser, LayoutOneShowsTheLastPageWithAnEmptyRow) {
    load();
    // The input is queued before the call because pickspic runs until it is left; the checks then
    // look at the last screen it drew.
    keys("Esc");
    int pic = 15;
    pickspic(pic, 0);
    platform::Colour panel = colour(g.panelcolour);
    // Ids 12..15 with their four frames, the fifth row empty.
    for (int r = 0; r < 4; ++r)
        for (int f = 0; f < 4; ++f)
            for (int q = 0; q < 4; ++q)
                ASSERT_TRUE(showstile(g.displaygrid, 12 + r, 4 * f + q, 116 + 24 * f + 8 * (q & 1),
                                      72 + 32 * r + 8 * (q >> 1), colour(g.spritebgcolour)))
                    << r << " " << f;
    EXPECT_EQ(pixel(120, 72 + 128 + 4), panel);
    EXPECT_EQ(pixel(86, 72 + 128 + 2), panel);
    EXPECT_EQ(pixel(120, 60), colour(g.scrollcolour));   // top 12: the up button
    EXPECT_EQ(pixel(120, 235), panel);                   // no down button
}

TEST_F(SmallPicsChooser, DownAtTheLastFullPageKeepsItAndHasNoDownButton) {
    load();
    platform::Colour panel = colour(g.panelcolour), scroll = colour(g.scrollcolour);
    // Layout 1 from 10 (top 8): two Downs reach row 4, three scroll to top 11.
    // One step before the last full page the down button is still there.
    keys("Down Down Down Down Esc");
    // Two Downs go to row 4 and two scroll, so the page ends up as 10..14.
    int pic = 10;
    pickspic(pic, 0);
    EXPECT_EQ(pixel(120, 235), scroll);   // top 10: 15 is still below the page
    EXPECT_TRUE(showstile(g.displaygrid, 10, 0, 116, 72, colour(g.spritebgcolour)));
    platform::clearInput();
    keys("Down Down Down Down Down Down Esc");
    // The Esc above left pic at 10, so this run starts from the same page. Its sixth Down comes
    // when top is already 11 and must change nothing.
    pickspic(pic, 0);
    EXPECT_EQ(pixel(120, 235), panel);    // top 11, ids 11..15: no down button
    EXPECT_TRUE(showstile(g.displaygrid, 11, 0, 116, 72, colour(g.spritebgcolour)));
    EXPECT_TRUE(showstile(g.displaygrid, 15, 0, 116, 72 + 128, colour(g.spritebgcolour)));
    // Layout 2 from 22 (top 16): the page of 24..31 is the last.
    platform::clearInput();
    keys("Down Down Down Down Down Esc");
    pic = 22;
    // 22 sits in row 3 of the page at 16, so four Downs scroll by two ids each to top 24 and the
    // fifth has nowhere to go.
    pickspic(pic, 1);
    EXPECT_EQ(pixel(120, 235), panel);
    EXPECT_TRUE(showstile(g.displaygrid, 24, 0, 96, 72, colour(g.spritebgcolour)));
    EXPECT_TRUE(showstile(g.displaygrid, 31, 0, 192, 72 + 120, colour(g.spritebgcolour)));
}

TEST_F(SmallPicsChooser, TabFromAnEmptyPlaceOpensThatIdsPage) {
    load();
    // 15 is row 3 of the page at 12; Down puts the hand on the empty fifth row, id 16, and Tab
    // carries that id into layout 2.
    keys("Down Tab Esc");
    int pic = 15;
    EXPECT_EQ(pickspic(pic, 0), 1);
    platform::Colour panel = colour(g.panelcolour);
    // Layout 2 on ids 16..23: no picture, no id, the up button, no down button,
    // and the hand on row 0, column 0.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(pixel(96 + 96 * c + 4, 72 + 40 * r + 4), panel) << r << " " << c;
            EXPECT_EQ(pixel(66 + 96 * c, 72 + 40 * r + 2), panel) << r << " " << c;
        }
    EXPECT_EQ(pixel(120, 60), colour(g.scrollcolour));
    EXPECT_EQ(pixel(120, 235), panel);
    // The hand is on the display grid but not on the canvas, so a block that differs between the
    // two shows where it is. The next two blocks, one row down and one column right, must match.
    EXPECT_FALSE(qvtest::sameblock(g.displaygrid, 80, 72, g.canvasgrid, 80, 72, 16, 16));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 80, 112, g.canvasgrid, 80, 112, 16, 16));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 176, 72, g.canvasgrid, 176, 72, 16, 16));
}

TEST_F(SmallPicsChooser, TabSwitchesToTheOtherLayout) {
    load();
    keys("Tab Esc");
    int pic = 13;
    pickspic(pic, 1);
    // Layout 1 (top 12): frame 1 of each row at x 140; layout 2 has nothing there.
    EXPECT_TRUE(showstile(g.displaygrid, 12, 4, 140, 72, colour(g.spritebgcolour)));
    // With range 1 the fifth row holds picture 16; with range 0 the same row stays empty, since
    // the ids end at 15.
    EXPECT_TRUE(showstile(g.displaygrid, 16, 4, 140, 72 + 128, colour(g.spritebgcolour)));
    platform::clearInput();
    keys("Esc");
    // The range decides the opening layout again; the Tab of the previous call is not remembered.
    pickspic(pic, 1);
    EXPECT_EQ(pixel(140, 80), colour(g.panelcolour));
    EXPECT_TRUE(showstile(g.displaygrid, 13, 0, 192, 72 + 80, colour(g.spritebgcolour)));   // 13: row 2, column 1
}

// ---------------------------------------------------------------- picksmallframe

using SmallPicsFrame = SmallPicsTest;

TEST_F(SmallPicsFrame, PartsAndWalkFlags) {
    struct Case {
        const char* what;
        int mode;
        const char* input;
        // With the extra columns hidden, code is a frame 0..3 and walkflag 0. Once shown, walkflag
        // is 1 and code is a walk entry 0..15, 16 plus a tile number, or 32 for the whole block.
        // Column 6, row 3 is tile 11, hence 27.
        int result, code, walkflag;
    };
    // Mode 0 opens with only column 0 shown, and Right or Tab brings out the rest; mode 1 opens
    // with them shown and the hand on column 4, the first tile. From there Right 4 reaches the
    // block in column 8, which has row 0 only.
    const Case cases[] = {
        {"hidden: a quarter frame", 0, "key Down\nkey Down\nkey Z\n", 0, 2, 0},
        {"right shows the walk column", 0, "key Right\nkey Down\nkey Down\nkey Z\n", 0, 5, 1},
        {"ride entries", 0, "key Right 3\nkey Down\nkey Enter\n", 0, 11, 1},
        {"single tile 11", 0, "key Right 6\nkey Down 3\nkey Z\n", 0, 27, 1},
        {"block forces row 0", 1, "key Down 2\nkey Right 4\nkey Z\n", 0, 32, 1},
        {"row stays 0 in the block column", 1, "key Right 4\nkey Down\nkey Left\nkey Z\n", 0, 28, 1},
        {"mode 1 opens on the first tile", 1, "key Z\n", 0, 16, 1},
        {"mode 1 walk column", 1, "key Left 3\nkey Down 2\nkey Z\n", 0, 5, 1},
        {"left stops at column 0", 1, "key Left 6\nkey Z\n", 0, 0, 1},
        {"tab hides; a hidden column does nothing", 1, "key Tab\nkey Z\nkey Esc\n", 1, -5, -5},
        {"tab and back", 0, "key Tab\nkey Tab\nkey Right\nkey Z\n", 0, 1, 1},
        {"esc", 0, "key Esc\n", 1, -5, -5},
        {"close", 1, "close\n", 1, -5, -5},
        {"exit button", 1, "click 40 70\n", 1, -5, -5},
        {"hidden: click where column 3 would be", 0, "click 110 120\nkey Esc\n", 1, -5, -5},
        {"hidden: click column 0", 0, "click 36 190\n", 0, 3, 0},
        {"show more, then a tile", 0, "click 150 75\nclick 180 190\n", 0, 27, 1},
        {"show more while shown hides", 1, "click 150 75\nclick 180 190\nkey Esc\n", 1, -5, -5},
        {"click the block", 1, "click 250 140\n", 0, 32, 1},
        {"click a ride cell", 1, "click 100 140\n", 0, 11, 1},
        {"click left of the grid", 1, "click 20 120\nkey Esc\n", 1, -5, -5},
    };
    load();
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        // -5 is no valid code or flag, so finding it afterwards proves that a cancelled call wrote
        // to neither variable.
        int code = -5, walk = -5;
        EXPECT_EQ(picksmallframe(code, 2, c.mode, walk), c.result) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(walk, c.walkflag) << c.what;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.what;
    }
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
}

TEST_F(SmallPicsFrame, ShownColumnsDrawEntriesTilesAndTheBlock) {
    std::vector<std::array<uint8_t, 4>> entries(16);
    // The four formulas stay within 0..15, so no mirror bit is set, and they give four different
    // tiles for any e; a swapped quarter would show.
    for (int e = 0; e < 16; ++e) entries[size_t(e)] = {uint8_t(e), uint8_t(15 - e), uint8_t(e ^ 5), uint8_t(e ^ 10)};
    qvtest::putwalktiles(img, 0x3F00, entries);
    load();
    script("key Left 4\nkey Esc\n");   // the hand left of the grid, off the cells
    int code = 0, walk = 0;
    picksmallframe(code, 7, 1, walk);
    platform::Colour bg = colour(g.spritebgcolour);
    for (int r = 0; r < 4; ++r) {
        int y = 116 + 24 * r;
        for (int c = 0; c < 4; ++c) {
            // Columns 0 and 1 hold entries 0..7 and columns 2 and 3 entries 8..15, even ones on
            // the left of each pair. Row 1 of column 3 is 2 + 8 + 1 = 11.
            int e = 2 * r + 8 * ((c >> 1) & 1) + (c & 1);
            EXPECT_TRUE(showstile(g.displaygrid, 7, e, 32 + 24 * c, y, bg)) << r << " " << c;
            // Only the upper two tiles of an entry are compared, the second being 15 - e.
            EXPECT_TRUE(showstile(g.displaygrid, 7, 15 - e, 40 + 24 * c, y, bg)) << r << " " << c;
        }
        for (int c = 4; c < 8; ++c)
            EXPECT_TRUE(showstile(g.displaygrid, 7, 4 * (c - 4) + r, 32 + 24 * c, y, bg)) << r << " " << c;
    }
    for (int t = 0; t < 16; ++t) {
        int f = t / 4, q = t % 4;
        // The block sets the four frames two by two, each again two by two tiles. Tile 11 is frame
        // 2, quarter 3, at (224 + 8, 116 + 16 + 8) = (232, 140).
        int x = 224 + 16 * (f & 1) + 8 * (q & 1), y = 116 + 16 * (f >> 1) + 8 * (q >> 1);
        EXPECT_TRUE(showstile(g.displaygrid, 7, t, x, y, bg)) << t;
    }
    // This point lies on the button that shows or hides the extra columns, which takes the
    // disabled colour while they are shown.
    EXPECT_EQ(pixel(140, 75), colour(g.disabledcolour));
}

}  // namespace
