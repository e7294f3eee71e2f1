// The name-entry grid editor through the text menu's " Name entry  ": the
// sideways scrolling and its limits, the click ranges at their edges, one
// byte written for each code chosen in the character picker and nothing for
// a cancelled one, on an image whose other bytes hold the pattern.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/nametables.h"
#include "tests/fixtures/screen.h"
#include "tests/textedit/handshot.h"
#include "tests/textedit/namethroughmenus.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::showsbox;
using qvtest::showsglyph;
using qvtest::showstext;

// The text menu's keys to " Name entry  " (column 1, row 2).
const std::string nameentry = "key Right\nkey Down 2\nkey Z\n";

// A click in the character picker on the cell of code.
std::string pick(int code) {
    return "click " + std::to_string(16 + 16 * (code & 15) + 4) + " " + std::to_string(8 + 16 * (code >> 4) + 4) + "\n";
}

class NameGrid : public qvtest::NameThroughMenus {
protected:
    // The grid's keys and clicks after opening it from the text menu; the
    // grid itself is left by the keys given.
    // The text menu is left by Esc after them, unless the window closed.
    void edit(const std::string& keys, bool closed = false) {
        open(nameentry, keys, closed, {{"SHOT", "grid.bmp"}});
    }
    platform::GridData gridshot() const { return qvtest::readshot(dir.file("grid.bmp")); }
    // The image with grid byte index changed to code.
    std::vector<uint8_t> with(int index, int code) const {
        qvtest::TestImage want = img;
        want.put(g.ngridpos + index, code);
        return want.bytes;
    }
};

// Draws a code as the grid does into a cell of the grid colour and compares
// that cell with the shot's cell whose character sits at (x, y), all but the
// grid lines on its top and right edges.
bool showscode(const platform::GridData& s, int code, int x, int y) {
    int cell = platform::createGrid(16, 16);
    platform::clearGrid(cell, palettecolour(g.gridcolour));
    drawgamechar(cell, code, 0, 8, 1, 0);
    bool same = true;
    for (int r = 1; r < 16 && same; ++r)
        for (int c = 0; c < 15 && same; ++c) same = s.at(x + c, y - 8 + r) == platform::getPoint(cell, c, r);
    platform::destroyGrid(cell);
    return same;
}

// Each way to a cell edits the byte of its row and grid column, and only that
// one: the keys, the clicks at the grid's edges, and the scroll areas, which
// act whether or not their button is shown and stop at the grid's ends.
TEST_F(NameGrid, EachPickWritesOnlyItsByte) {
    struct Case {
        const char* what;
        std::string keys;
        int index, code;
    };
    const Case cases[] = {
        {"row 2, grid column 27 by the keys", "key Down 2\nkey Right 27\nkey Z\n" + pick(53), 83, 53},
        {"the top-left cell by Enter", "key Enter\n" + pick(0xC1), 0, 0xC1},
        {"a click on the last row at y 195", "click 72 195\n" + pick(0x07), 140, 0x07},
        {"a click at the grid's top-right corner", "click 215 100\n" + pick(0x99), 8, 0x99},
        {"three clicks on the right scroll area", "click 216 150\nclick 223 100\nclick 220 195\nclick 80 120\n" + pick(0x3F),
         31, 0x3F},
        {"the left scroll area at column 0", "click 64 150\nclick 71 195\nclick 80 196\nclick 87 180\n" + pick(0xE0),
         140, 0xE0},
        {"right past the end scrolls no further", "key Right 40\nclick 216 120\nkey Down 5\nkey Z\n" + pick(0x10), 167,
         0x10},
        {"left at column 0 scrolls back", "key Right 12\nkey Left 10\nkey Down\nkey Z\n" + pick(0x80), 30, 0x80},
        {"left at column 0 of the unscrolled grid", "key Left 3\nkey Right\nkey Z\n" + pick(0x81), 1, 0x81},
    };
    for (const Case& c : cases) {
        edit(c.keys + "key Esc\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), with(c.index, c.code)), "") << c.what;
        EXPECT_EQ(g.editedflag, 1) << c.what;
    }
}

// A cancelled picker, a click outside the grid and its scroll areas, and the
// ways out write nothing and leave the image unedited.
TEST_F(NameGrid, NothingChosenWritesNothing) {
    struct Case {
        const char* what;
        std::string keys;
        bool closed = false;
    };
    const Case cases[] = {
        {"Esc in the picker", "key Down 2\nkey Right 27\nkey Z\nkey Esc\nkey Esc\n"},
        {"a click beside the picker's grid, then Esc", "click 100 150\nclick 8 100\nkey Esc\nkey Esc\n"},
        {"clicks just outside the grid", "click 100 196\nclick 100 99\nclick 224 150\nclick 63 150\nkey Esc\n"},
        {"the Exit button's top-left corner", "click 104 76\n"},
        {"the Exit button's bottom-right corner", "click 183 91\n"},
        {"the window closed in the picker", "key Z\nclose\n", true},
    };
    for (const Case& c : cases) {
        edit(c.keys, c.closed);
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
        EXPECT_EQ(g.editedflag, 0) << c.what;
    }
}

// The picture at both ends of the scrolling: the grid's bytes of the columns
// shown, the hand 16 pixels left of its character, and only the scroll
// buttons that can act.
TEST_F(NameGrid, ScrollingShowsColumnsAndButtons) {
    struct Case {
        const char* what;
        std::string keys;
        int s, handrow, handcol;
    };
    const Case cases[] = {
        {"on opening", "SHOT\n", 0, 0, 0},
        {"right to column 8", "key Right 8\nSHOT\n", 0, 0, 8},
        {"right held to the end", "key Right 40\nkey Down\nSHOT\n", 19, 1, 8},
        {"back left by one", "key Right 40\nkey Left 9\nSHOT\n", 18, 0, 0},
    };
    for (const Case& c : cases) {
        edit(c.keys + "key Esc\n");
        platform::GridData s = gridshot();
        ASSERT_EQ(s.width, 288) << c.what;
        EXPECT_TRUE(qvtest::showshandin(s, 56 + 16 * c.handcol, 108 + 16 * c.handrow)) << c.what;
        EXPECT_TRUE(showstext(s, "   Exit   ", 104, 80, g.buttontextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour)) << c.what;
        EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour)) << c.what;
        for (int j = 3; j < 6; ++j)
            for (int i = 0; i < 9; ++i)
                EXPECT_TRUE(showscode(s, qvtest::namegridbyte(28 * j + c.s + i), 72 + 16 * i, 108 + 16 * j))
                    << c.what << " row " << j << " column " << i;
        // The grid's left line runs over the left button's last column.
        EXPECT_EQ(showsglyph(s, g.leftglyph, 64, 144, g.scrollarrowcolour), c.s > 0) << c.what;
        EXPECT_EQ(s.at(66, 190), palettecolour(c.s > 0 ? g.scrollcolour : g.panelcolour)) << c.what;
        EXPECT_EQ(showsbox(s, g.rightglyph, 216, 144, g.scrollcolour, g.scrollarrowcolour), c.s < 19) << c.what;
        EXPECT_EQ(s.at(218, 190), palettecolour(c.s < 19 ? g.scrollcolour : g.panelcolour)) << c.what;
    }
}

// A code chosen is drawn in its cell at once, from the screen's own copy.
TEST_F(NameGrid, ChosenCodeIsShown) {
    edit("key Down 4\nkey Right 3\nkey Z\n" + pick(0xB5) + "SHOT\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), with(115, 0xB5)), "");
    platform::GridData s = gridshot();
    EXPECT_TRUE(showscode(s, 0xB5, 72 + 48, 108 + 64));
    EXPECT_TRUE(showscode(s, qvtest::namegridbyte(116), 72 + 64, 108 + 64));
}

// A grid that runs past the end of the image: a cell inside it is edited, one
// past the end gives the notice and offers no pick, and nothing is written
// beyond the image.
TEST_F(NameGrid, CellsPastTheImageAreNotEdited) {
    const long end = long(img.bytes.size());
    configure(std::string(qvtest::nametablesformat) + "ngridpos=0x" + qv::hexdigits(int(end - 96), 5) + "\n");
    img = qvtest::nametablesimage();
    edit("key Down 3\nkey Right 11\nkey Z\n" + pick(0x42) +   // index 95, the image's last byte
         "key Right\nkey Z\nSHOT\nkey Z\nkey Esc\n");          // index 96, past it
    EXPECT_EQ(qvtest::diffs(workingcopy(), with(95, 0x42)), "");
    EXPECT_TRUE(qvtest::showsdialog(gridshot(), "This cell lies", "past the image", 88, 88));
}

// The whole route from the main menu: the pick is in the saved image, which
// differs from the loaded one by that byte alone.
TEST_F(NameGrid, SavedImageHoldsThePick) {
    start(img);
    run(nameentry, "key Down 2\nkey Right 27\nkey Z\n" + pick(53) + "key Esc\n", "");
    EXPECT_EQ(qvtest::diffs(saved(), with(83, 53)), "");
    EXPECT_EQ(g.ngridpos + 83, 0xF59B);
}

}  // namespace
