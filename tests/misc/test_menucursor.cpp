// The menu cursor editor end to end: the edit menu's Misc button, then Menu
// cursor, on the menu-cursor image; each edit checked by the bytes it writes
// in the whole working copy, and the preview by its pixels.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "misc/menucursor.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/menucursor.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/misc/coderunstest.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

// Edit menu: Misc (column 1, row 4); misc menu: Menu cursor (row 2).
const char* const cursorentry = "key Down 5\nkey Right\nkey Z\nkey Down 2\nkey Z\n";

class MenuCursor : public CodeRunsTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setupimage(readmenucursorformat, menucursorimage);
    }
    // The scratch grid is released before the base class takes down its part. 0 means that no test
    // step asked for one.
    void TearDown() override {
        if (scratch) platform::destroyGrid(scratch);
        ScreenTest::TearDown();
    }
    // Into the editor, the input, then Esc out of it, the misc menu and the edit menu.
    void run(const std::string& input, const TestImage& image) { runfromedit(cursorentry, input, image); }
    void run(const std::string& input) { run(input, img); }
    // The three positions follow the first three bytes of the cursor data, one byte for each row.
    // The change goes into a copy, so img stays as the base for comparisons.
    TestImage withposition(int row, int value) const {
        TestImage t = img;
        t.put(cursorspecs + 3 + row, value);
        return t;
    }
    // A 16 x 16 scratch grid in an unused colour, with what draw puts there.
    template <class F>
    int drawn(F draw) {
        // Created on first use and then kept for the rest of the test; TearDown destroys it.
        if (!scratch) scratch = platform::createGrid(16, 16);
        // Cleared before each drawing, or pixels of the previous one would be taken for part of
        // this one.
        platform::clearGrid(scratch, palettecolour(unused));
        draw(scratch);
        return scratch;
    }
    // The w x h block at (x, y) of the shot shows the scratch grid's drawn pixels.
    bool showsdrawn(const platform::GridData& s, int x, int y, int w = 16, int h = 16) const {
        // Pixels still in the unused colour count as transparent and are skipped, so a sprite can
        // be compared on top of text. An empty scratch grid therefore matches anything, which is
        // what anydrawn is there to rule out.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                platform::Colour want = platform::getPoint(scratch, c, r);
                if (want != palettecolour(unused) && s.at(x + c, y + r) != want) return false;
            }
        return true;
    }
    bool anydrawn(int w = 16, int h = 16) const {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (platform::getPoint(scratch, c, r) != palettecolour(unused)) return true;
        return false;
    }
    // Both corners belong to the block, so a strip 8 pixels wide runs from 232 to 239.
    bool filled(const platform::GridData& s, int x1, int y1, int x2, int y2, platform::Colour c) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (s.at(x, y) != c) return false;
        return true;
    }

    int scratch = 0;
    // Has to be a palette colour that none of the compared drawings contains; a drawn pixel of
    // this colour would be skipped as transparent.
    static constexpr int unused = 211;
};

TEST_F(MenuCursor, EachEditWritesItsByte) {
    const struct {
        const char* what;
        // Values are typed in hex here: 20 is stored as 20. The field of row 0 covers x 40 to 71
        // and y 114 to 125, and each further row lies 32 lower, so the clicks at 39, 72, 113 and
        // 126 just miss it and 178 is the top line of row 2.
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"20 on row 1", "key Down\nkey Z\ntype 20\nkey Enter\n", {{0x744, "20"}}},
        {"row 0 with Enter", "key Enter\ntype 7\nkey Enter\n", {{0x743, "07"}}},
        {"the cursor stops at row 2", "key Down 5\nkey Z\ntype FF\nkey Enter\n", {{0x745, "FF"}}},
        {"and at row 0", "key Down\nkey Up 3\nkey Z\ntype 0\nkey Enter\n", {{0x743, "00"}}},
        {"two edits", "key Z\ntype 1\nkey Enter\nkey Down 2\nkey Z\ntype 2\nkey Enter\n", {{0x743, "01"}, {0x745, "02"}}},
        {"Esc in the entry", "key Down\nkey Z\ntype 20\nkey Esc\n", {}},
        {"nothing entered", "key Down\nkey Z\nkey Enter\n", {}},
        {"a click on the field of row 2", "click 40 178\ntype 3C\nkey Enter\n", {{0x745, "3C"}}},
        {"on the corner of row 0's field", "click 71 125\ntype 3C\nkey Enter\n", {{0x743, "3C"}}},
        {"a click does not move the cursor", "click 40 178\ntype 3C\nkey Enter\nkey Z\ntype 9\nkey Enter\n",
         {{0x745, "3C"}, {0x743, "09"}}},
        {"above, below and beside a field", "click 40 113\nclick 40 126\nclick 72 116\nclick 39 116\n", {}},
        {"the preview", "click 150 116\nclick 100 148\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
    // Esc in the entry leaves the image unedited.
    run("key Z\ntype 5\nkey Esc\n");
    // Unchanged bytes alone would not reveal a flag that was set without a write, so the flag is
    // checked by itself.
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(MenuCursor, TheExitButtonAndTheWindowClosing) {
    loadimage(img);
    // The click on Exit takes the place of the editor's Esc, so only two Esc remain, for the misc
    // menu and the edit menu.
    EXPECT_EQ(runscreen(cursorentry + std::string("click 40 76\nkey Esc\nkey Esc\n"), [] { return editmenu(); }), 0);
    loadimage(img);
    // The window closes with 5 typed but not confirmed, so the entry must drop it.
    EXPECT_EQ(runscreen(cursorentry + std::string("key Z\ntype 5\nclose\n"), [] { return editmenu(); }), 0);
    EXPECT_EQ(changed({}), "");
    loadimage(img);
    EXPECT_EQ(runscreen("key Esc\n", [] { return editmenucursor(); }), 0);
}

TEST_F(MenuCursor, NoCursorDataGivesTheNotice) {
    // The two ways to have no data: an offset of 0, and one too close to the end. The data has six
    // bytes, three and then the three positions, so an offset 5 before the end leaves one too few.
    for (long at : {0L, long(img.bytes.size()) - 5}) {
        SCOPED_TRACE(at);
        g.smcurspecs = at;
        loadimage(img);
        // The editor returns 1 after the notice, unlike the 0 of an ordinary exit. The Z closes
        // the notice.
        EXPECT_EQ(runscreen(shotline("n.bmp") + "key Z\n", [] { return editmenucursor(); }), 1);
        EXPECT_TRUE(showsdialog(shot("n.bmp"), " Cursor data  ", "not recognised", 92, 88));
        run("");   // the notice takes the first Esc
        EXPECT_EQ(changed({}), "");
        EXPECT_EQ(g.editedflag, 0);
    }
}

TEST_F(MenuCursor, TheRowsAndTheirPreview) {
    run(shotline("a.bmp"));
    const platform::GridData a = shot("a.bmp");
    EXPECT_TRUE(showstext(a, "   Exit   ", 40, 80, g.buttontextcolour));
    EXPECT_TRUE(showstext(a, " esc:exit", 0, 280, g.helplinetextcolour));
    const std::string text = cursortext13();
    // Column by column: the codes drawn and the tiles of the two controls.
    std::vector<std::pair<int, bool>> columns = {{0x91, false}, {0x92, false}, {0x85, true}, {0x86, true},
                                                 {0x93, false}, {0x94, false}};
    // Fills up to 15 columns with the codes A0 to A8, nine after the six above.
    for (int i = 0; columns.size() < 15; ++i) columns.push_back({0xA0 + i, false});
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // The rows stand at y 116, 148 and 180, and their positions are bytes 3 to 5 of the cursor
        // data.
        int y = 116 + 32 * r, value = cursorbytes[size_t(3 + r)];
        EXPECT_TRUE(showstext(a, hexdigits(value, 2), 48, y, g.fieldtextcolour));
        EXPECT_EQ(a.at(40, y - 2), colour(g.fieldcolour));
        // The frame: shade 1 outside, shade 2 at the edges, shade 0 between.
        EXPECT_EQ(a.at(88, y - 8), palettecolour(gameshade(1)));
        // Together these points measure the frame: 24 pixels high, from y - 8 to y + 15, and from
        // x 88 to 247.
        EXPECT_EQ(a.at(247, y + 15), palettecolour(gameshade(1)));
        EXPECT_EQ(a.at(96, y - 8), palettecolour(gameshade(2)));
        EXPECT_EQ(a.at(239, y + 15), palettecolour(gameshade(2)));
        EXPECT_EQ(a.at(110, y - 8), palettecolour(gameshade(0)));
        // The sprite at 80 + value, over the text.
        drawn([](int grid) { drawspic(grid, 0x1F, 3, 0, 0, 0); });
        // Stops the test if the sprite drew nothing, because the comparison after it would then
        // pass on any picture.
        ASSERT_TRUE(anydrawn());
        EXPECT_TRUE(showsdrawn(a, 80 + value, y));
        // The text: 15 columns from 112, where the sprite does not cover it;
        // nothing past them.
        for (int col = 0; col < 15; ++col) {
            int x = 112 + 8 * col;
            // Leaves out each column that shares a pixel with the 16-pixel-wide sprite. With a
            // value of 0x20 the sprite covers 112 to 127, so columns 0 and 1 are skipped.
            if (x + 8 > 80 + value && x < 96 + value) continue;
            auto [code, tile] = columns[size_t(col)];
            drawn([&](int grid) {
                if (tile) copymode(grid, code, 0, 0, 1);
                else drawgamechar(grid, code, 0, 0, 1, 0);
            });
            EXPECT_TRUE(showsdrawn(a, x, y, 8, 8)) << col;
        }
        // The 15th column ends at x 231, so a 16th would show up on this strip of the frame.
        EXPECT_TRUE(filled(a, 232, y - 8, 239, y + 15, palettecolour(gameshade(2))));
    }
}

TEST_F(MenuCursor, TheSpriteStandsAt80PlusTheValue) {
    const struct {
        int value;
        // The limit is the frame's right edge. 0xA7 puts the sprite at 80 + 167 = 247, the frame's
        // last column, and it is still drawn whole; 0xA8 puts it at 248, and it is left out.
        bool drawn;
    } cases[] = {{0x00, true}, {0x08, true}, {0xA7, true}, {0xA8, false}, {0xFF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Uses the lowest row, whose y is 116 + 64 = 180.
        TestImage t = withposition(2, c.value);
        run(shotline("s.bmp"), t);
        const platform::GridData s = shot("s.bmp");
        int y = 116 + 64;
        drawn([](int grid) { drawspic(grid, 0x1F, 3, 0, 0, 0); });
        if (c.drawn) {
            EXPECT_TRUE(showsdrawn(s, 80 + c.value, y));
        } else {
            // Nothing beyond the frame, and the frame as without a sprite.
            EXPECT_TRUE(filled(s, 248, y, 263, y + 15, colour(g.panelcolour)));
            EXPECT_TRUE(filled(s, 232, y - 8, 239, y + 15, palettecolour(gameshade(2))));
            EXPECT_TRUE(filled(s, 240, y - 8, 247, y + 15, palettecolour(gameshade(1))));
        }
        // The field shows the value even when the preview has no room for the sprite.
        EXPECT_TRUE(showstext(s, hexdigits(c.value, 2), 48, y, g.fieldtextcolour));
        EXPECT_EQ(changed({}, t), "");
    }
}

TEST_F(MenuCursor, AText13BeginningWithALineEndShowsOnlyTheCursor) {
    for (int end : {0x0A, 0x0D, 0x3B}) {
        SCOPED_TRACE(end);
        TestImage t = menucursorimage();
        std::vector<std::string> menu = tabletexts(menutexts);
        // The braces build the string from four single characters, so the closing 0 is part of it.
        // The 91 and 92 after the line end are there to be seen if the preview read on past it.
        menu[13] = std::string{char(end), char(0x91), char(0x92), '\0'};
        puttexts(t, menutexts, menu);
        run(shotline("e.bmp"), t);
        const platform::GridData e = shot("e.bmp");
        for (int r = 0; r < 3; ++r) {
            int y = 116 + 32 * r, left = 80 + cursorbytes[size_t(3 + r)];
            // Goes through the frame's inside, x 104 to 231, in 16 blocks of 8 pixels.
            for (int x = 104; x <= 231; x += 8) {
                // Checks just the blocks that the sprite does not touch: with left at 112, those
                // at 112 and 120 are passed over.
                if (x + 8 <= left || x >= left + 16) {
                    EXPECT_TRUE(filled(e, x, y, x + 7, y + 7, palettecolour(gameshade(0)))) << r << " " << x;
                }
            }
        }
    }
}

}  // namespace
