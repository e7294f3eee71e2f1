// Large pictures: the size table, drawing, the chooser and the size-table
// editor, each checked by what it reads and writes in a patterned image.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/largepics.h"
#include "graphics/lpicspecs.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::LpicLayout;
using qvtest::TestImage;

class LargePicsTest : public qvtest::ScreenTest {
protected:
    TestImage img;
    LpicLayout layout = qvtest::lpiclayout();
    void load() {
        qvtest::putlargepics(img, layout);
        loadimage(img);
    }
    // Whether picture pic of class cls is shown with its top-left tile at (x, y).
    bool showspicture(int grid, int cls, int pic, int x, int y) const {
        const qvtest::LpicClass& k = layout.classes[size_t(cls)];
        for (int t = 0; t < k.w * k.h; ++t) {
            std::vector<int> b = qvtest::bytesat(img, qvtest::lpictileoffset(layout, cls, pic, t), 16);
            if (!qvtest::showstile(grid, b, x + 8 * (t % k.w), y + 8 * (t / k.w), g.gamecolours, 0)) return false;
        }
        return true;
    }
    bool filled(int grid, int x, int y, int w, int h, platform::Colour c) const {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (platform::getPoint(grid, px, py) != c) return false;
        return true;
    }
    bool anyof(int grid, int x, int y, int w, int h, platform::Colour c) const {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (platform::getPoint(grid, px, py) == c) return true;
        return false;
    }
};

// ---------------------------------------------------------------- table and drawing

using LargePicsTable = LargePicsTest;

TEST_F(LargePicsTable, ClassesResolveInTheBankOfLpicpos) {
    struct Case {
        int lpicpos, offset;   // where class 2's first picture lies
    };
    // The table holds 0x5480 for class 2; the bank comes from lpicpos alone.
    const Case cases[] = {{0x10000, 0x11480}, {0x13FFF, 0x11480}, {0x0C123, 0x0D480}, {0x1C7AB, 0x1D480}};
    for (const Case& c : cases) {
        img = TestImage();
        g.lpicpos = c.lpicpos;
        load();
        int rows, cols, addr, tilesper, top;
        getlpicspec(2, rows, cols, addr, tilesper, top);
        EXPECT_EQ(addr, c.offset) << c.lpicpos;
        EXPECT_EQ(rows, 6);
        EXPECT_EQ(cols, 6);
        EXPECT_EQ(tilesper, 36);
        EXPECT_EQ(top, 2);
        // Drawing reads picture 3 of the class there: offset + 16 x 36 x 3.
        EXPECT_EQ(qvtest::lpictileoffset(layout, 2, 3, 0), c.offset + 16 * 36 * 3);
        fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
        drawlpic(g.canvasgrid, 0x23, 144, 40);
        EXPECT_TRUE(showspicture(g.canvasgrid, 2, 3, 144 - 24, 40 + 16)) << c.lpicpos;
    }
}

TEST_F(LargePicsTable, PlacedByCentreAnchorAndTop) {
    layout.classes[1] = {5, 6, 0x4800, 2, 30};
    load();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    drawlpic(g.canvasgrid, 0x14, 100, 40);
    // Left edge 100 - 8 x (5 div 2) = 84, top 40 + 8 x 2 = 56, 30 tiles in 6 rows.
    EXPECT_TRUE(showspicture(g.canvasgrid, 1, 4, 84, 56));
    EXPECT_TRUE(filled(g.canvasgrid, 83, 50, 1, 60, colour(12)));
    EXPECT_TRUE(filled(g.canvasgrid, 124, 50, 1, 60, colour(12)));
    EXPECT_TRUE(filled(g.canvasgrid, 80, 55, 50, 1, colour(12)));
    EXPECT_TRUE(filled(g.canvasgrid, 80, 104, 50, 1, colour(12)));
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(LargePicsTable, APictureRunningPastTheEndReadsZeros) {
    // The image ends 100 bytes into picture 0 of class 2 (6 x 6 tiles at 0x11480).
    img = TestImage(0x11480 + 100);
    load();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    drawlpic(g.canvasgrid, 0x20, 144, 0);
    int left = 144 - 24, top = 16;
    for (int t = 0; t < 36; ++t) {
        std::vector<int> b = qvtest::bytesat(img, 0x11480 + 16 * t, 16);   // zeros past the end
        EXPECT_TRUE(qvtest::showstile(g.canvasgrid, b, left + 8 * (t % 6), top + 8 * (t / 6), g.gamecolours, 0)) << t;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(LargePicsTable, WidthZeroDrawsNothing) {
    layout.classes[3].w = 0;
    load();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    drawlpic(g.canvasgrid, 0x31, 144, 40);
    EXPECT_TRUE(console("warning: divide by zero imminent"));
    EXPECT_TRUE(console("probably because sizeid is: 3"));
    EXPECT_TRUE(filled(g.canvasgrid, 0, 0, 288, 288, colour(12)));
}

TEST_F(LargePicsTable, CountsOfTheClasses) {
    load();
    const int counts[5] = {8, 8, 6, 4, 4};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(lpiccount(c), counts[c]) << c;
    struct Case {
        int start, end, size, count;
    };
    const Case cases[] = {
        {0x4000, 0x4800, 16, 8}, {0x4000, 0x47FF, 16, 7}, {0x4000, 0x4800, 0, 0},
        {0x4800, 0x4000, 16, 0}, {0x4000, 0x4000, 16, 0}, {0x4000, 0x8000, 160, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(lpiccountof(c.start, c.end, c.size), c.count) << c.start << " " << c.size;
}

// Class 4 ends at cnamepos, which need not be the end of the bank; the
// chooser (file offsets) and the size-table editor (bank addresses) agree,
// wherever lpicpos lies in its bank. Class 4 (8 x 8 tiles, 1 KB a picture)
// starts 0x2E40 into the bank.
TEST_F(LargePicsTable, ClassFourEndsAtCnamepos) {
    struct Case {
        int lpicpos, cnamepos, count;
    };
    const Case cases[] = {
        {0x10000, 0x13640, 2}, {0x10000, 0x13E3F, 3}, {0x10000, 0x12E40, 0}, {0x10000, 0x12000, 0},
        {0x1C7AB, 0x1F640, 2}, {0x0C123, 0x0FFFF, 4}, {0x13FFF, 0x13A40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lpicpos) + " " + std::to_string(c.cnamepos));
        g.lpicpos = c.lpicpos;
        g.cnamepos = c.cnamepos;
        img = TestImage();
        load();
        ASSERT_EQ(layout.count(4), c.count);
        EXPECT_EQ(lpiccount(4), c.count);
        EXPECT_EQ(lpiccount(3), 4);
        LpicSpecs s = readlpicspecs();
        EXPECT_EQ(s.count[4], c.count);
        EXPECT_EQ(autocount(s, 4), c.count);
        // The chooser on class 4 at index count, slots past the count hidden:
        // that cell is not drawn, the one above it (when there is one) is.
        g.hidelpics = 1;
        platform::clearInput();
        keys("Esc");
        int id = 0x40 | c.count;
        picklpic(id, 0);
        g.hidelpics = 0;
        EXPECT_TRUE(filled(g.displaygrid, 112, 122, 64, 64, colour(g.panelcolour)));
        if (c.count > 0) {
            EXPECT_FALSE(filled(g.displaygrid, 112, 57, 64, 64, colour(g.panelcolour)));
        }
        // The editor marks no # of class 4 as differing from its count.
        platform::clearInput();
        keys("Esc");
        editlpicspecs();
        EXPECT_FALSE(anyof(g.displaygrid, 268, 124, 8, 8, colour(g.warningcolour)));
    }
}

TEST_F(LargePicsTable, SizeZeroCountsNoPictures) {
    layout.classes[2].size = 0;
    layout.classes[4].size = 0;
    load();
    EXPECT_EQ(lpiccount(2), 0);
    EXPECT_EQ(lpiccount(4), 0);
    LpicSpecs s = readlpicspecs();
    EXPECT_EQ(s.count[2], 0);
    EXPECT_EQ(s.count[4], 0);
    EXPECT_EQ(autoaddr(s, 3), 0x5480);   // class 2 takes no room
}

// ---------------------------------------------------------------- the chooser

using LargePicsChooser = LargePicsTest;

TEST_F(LargePicsChooser, KeysAndClicks) {
    struct Case {
        const char* what;
        int id, mode;
        const char* input;
        int result, chosen;
    };
    const Case cases[] = {
        {"opens on the id", 0x21, 1, "key Z\n", 0, 0x21},
        {"moves", 0x21, 0, "key Left\nkey Up\nkey Enter\n", 0, 0x10},
        {"no wrap at the corners", 0x00, 0, "key Left\nkey Up\nkey Z\n", 0, 0x00},
        {"no wrap at the far corner", 0x4F, 0, "key Right\nkey Down\nkey Z\n", 0, 0x4F},
        {"class above 4 comes back unchanged", 0x75, 0, "key Right\nkey Z\n", 0, 0x75},
        {"from above 4 left moves down", 0x75, 0, "key Left\nkey Z\n", 0, 0x65},
        {"esc", 0x21, 1, "key Left\nkey Esc\n", 1, 0x21},
        {"close", 0x21, 0, "close\n", 1, 0x21},
        {"leave button", 0x21, 0, "click 40 20\n", 1, 0x21},
        {"between the buttons", 0x21, 1, "click 140 20\nkey Z\n", 0, 0x21},
        {"edit button in mode 0", 0x21, 0, "click 170 20\nkey Z\n", 0, 0x21},
        {"tab in mode 0", 0x21, 0, "key Tab\nkey Z\n", 0, 0x21},
        {"class buttons", 0x21, 0, "click 26 40\nclick 26 40\nclick 26 40\nclick 260 40\nkey Z\n", 0, 0x11},
        {"index buttons", 0x21, 0, "click 100 50\nclick 100 50\nclick 100 254\nclick 100 254\nkey Z\n", 0, 0x22},
        {"a neighbouring cell", 0x21, 0, "click 200 200\n", 0, 0x32},
        {"the gap right of a cell counts", 0x21, 0, "click 100 60\n", 0, 0x10},
        {"a cell outside the classes", 0x40, 0, "click 200 130\nkey Z\n", 0, 0x40},
        {"a cell above index 0", 0x20, 0, "click 120 60\nkey Z\n", 0, 0x20},
    };
    load();
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int id = c.id;
        EXPECT_EQ(picklpic(id, c.mode), c.result) << c.what;
        EXPECT_EQ(id, c.chosen) << c.what;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.what;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(LargePicsChooser, EdgesOfTheNeighbourhood) {
    load();
    platform::Colour panel = colour(g.panelcolour);
    keys("Esc");
    int id = 0x40;
    picklpic(id, 0);
    EXPECT_TRUE(filled(g.displaygrid, 32, 57, 224, 64, panel));    // no index -1 row
    EXPECT_TRUE(filled(g.displaygrid, 192, 57, 64, 194, panel));   // no class 5 column
    EXPECT_TRUE(filled(g.displaygrid, 256, 36, 8, 8, panel));      // no right button
    EXPECT_TRUE(filled(g.displaygrid, 32, 48, 224, 8, panel));     // no up button
    EXPECT_TRUE(anyof(g.displaygrid, 24, 36, 8, 8, colour(g.scrollcolour)));
    EXPECT_TRUE(anyof(g.displaygrid, 32, 252, 224, 8, colour(g.scrollcolour)));
    EXPECT_TRUE(showspicture(g.displaygrid, 4, 0, 144 - 32, 122));   // the centre cell
    EXPECT_TRUE(showspicture(g.displaygrid, 3, 1, 64 - 24, 187 + 8));

    platform::clearInput();
    keys("Esc");
    id = 0x75;
    picklpic(id, 0);
    // Classes 6..8: no cells at all (the hand sits at 96..111).
    EXPECT_TRUE(filled(g.displaygrid, 32, 57, 64, 194, panel));
    EXPECT_TRUE(filled(g.displaygrid, 112, 57, 144, 194, panel));
}

TEST_F(LargePicsChooser, SlotsBeyondTheCountAreMarkedOrHidden) {
    load();
    // Class 3 holds 4 pictures: around index 4, indices 4 and 5 are beyond it.
    keys("Esc");
    int id = 0x34;
    picklpic(id, 0);
    EXPECT_EQ(pixel(113, 60), colour(g.spritebgcolour));    // index 3
    EXPECT_EQ(pixel(113, 125), colour(g.extraslotcolour));  // index 4
    EXPECT_EQ(pixel(113, 190), colour(g.extraslotcolour));  // index 5
    g.hidelpics = 1;
    platform::clearInput();
    keys("Esc");
    picklpic(id, 0);
    EXPECT_EQ(pixel(113, 60), colour(g.spritebgcolour));
    EXPECT_TRUE(filled(g.displaygrid, 112, 122, 64, 64, colour(g.panelcolour)));
    EXPECT_TRUE(filled(g.displaygrid, 112, 187, 64, 64, colour(g.panelcolour)));
    platform::clearInput();
    script("click 130 200\n");
    EXPECT_EQ(picklpic(id, 0), 0);
    EXPECT_EQ(id, 0x35);
}

TEST_F(LargePicsChooser, SizeZeroShowsAnEmptyClass) {
    layout.classes[2].size = 0;
    load();
    keys("Esc");
    int id = 0x20;
    picklpic(id, 0);
    EXPECT_EQ(pixel(113, 125), colour(g.extraslotcolour));
    EXPECT_EQ(pixel(193, 125), colour(g.spritebgcolour));   // class 3 still holds its pictures
}

TEST_F(LargePicsChooser, TheSizeTableEditorChangesTheCounts) {
    load();
    // Tab opens the editor; there Size of class 3 becomes 0 and is saved.
    script("key Tab\nkey Down 3\nkey Right 4\nkey Z\ntype 0\nkey Enter\nkey Enter\nkey Esc\n");
    int id = 0x31;
    EXPECT_EQ(picklpic(id, 1), 1);
    EXPECT_EQ(img.bytes[size_t(g.lspecpos + 37)], 49);
    EXPECT_EQ(workingcopy()[size_t(g.lspecpos + 37)], 0);
    EXPECT_EQ(pixel(113, 125), colour(g.extraslotcolour));   // class 3, index 1: no longer counted
}

// ---------------------------------------------------------------- the size-table editor

class LargePicsSpecEditor : public LargePicsTest {
protected:
    // The image as saved: the 56 table bytes as given, bytes 39-55 zero.
    TestImage saved(const std::vector<std::pair<int, int>>& changes) const {
        TestImage want = img;
        for (int i = 39; i < 56; ++i) want.bytes[size_t(g.lspecpos + i)] = 0;
        for (auto [i, v] : changes) want.bytes[size_t(g.lspecpos + i)] = uint8_t(v);
        return want;
    }
    int run(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return editlpicspecs();
    }
};

TEST_F(LargePicsSpecEditor, SavingWritesTheTableAndZeroesItsTail) {
    load();
    EXPECT_EQ(run("key Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({}).bytes);
    EXPECT_EQ(g.editedflag, 1);
    img.save(g.tempfile);
    EXPECT_EQ(run("click 40 30\n"), 0);
    EXPECT_EQ(workingcopy(), saved({}).bytes);
}

TEST_F(LargePicsSpecEditor, ATableThatDoesNotFitTheImageIsNotSavedAtAll) {
    struct Case {
        const char* what;
        long size;           // of the image
        const char* save;    // how Save is asked for
        bool written;
    };
    const Case cases[] = {
        {"the image ends at the table's last byte", g.lspecpos + 56L, "key Enter\n", true},
        {"one byte short, Enter", g.lspecpos + 55L, "key Enter\n", false},
        {"one byte short, the Save button", g.lspecpos + 55L, "click 40 30\n", false},
        {"the image ends inside the positions", g.lspecpos + 24L, "key Enter\n", false},
    };
    const std::string notice = dir.file("notice.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        img = TestImage(size_t(c.size));
        load();
        platform::clearConsoleLines();
        // W of class 0 becomes 7; a refused save shows the notice, then the
        // editor is still open and Esc leaves it.
        const std::string input = std::string("key Z\ntype 7\nkey Enter\n") + c.save;
        if (c.written) {
            EXPECT_EQ(run(input), 0);
            EXPECT_EQ(workingcopy(), saved({{0, 7}}).bytes);
            EXPECT_EQ(g.editedflag, 1);
        } else {
            EXPECT_EQ(run(input + "shot " + notice + "\nkey Enter\nkey Esc\n"), 1);
            EXPECT_EQ(platform::pendingInputs(), 0u);
            EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(notice), "  Unable to   ", "  save file   ", 92, 92));
            EXPECT_TRUE(consolehas("nothing written"));
            EXPECT_EQ(workingcopy(), img.bytes);
            EXPECT_EQ(g.editedflag, 0);
        }
    }
}

TEST_F(LargePicsSpecEditor, LeavingWritesNothing) {
    load();
    for (const char* input : {"key Z\ntype 7\nkey Enter\nkey Esc\n", "key Z\ntype 7\nkey Enter\nclick 120 30\n",
                              "key Z\ntype 7\nkey Enter\nclose\n", "key Right 4\nclick 200 60\nclose\n"}) {
        EXPECT_EQ(run(input), 1) << input;
        EXPECT_EQ(workingcopy(), img.bytes) << input;
        EXPECT_EQ(g.editedflag, 0) << input;
    }
}

TEST_F(LargePicsSpecEditor, ValuesOutsideAColumnsRangeAreDropped) {
    struct Case {
        const char* what;
        const char* input;   // then Enter saves
        std::vector<std::pair<int, int>> changes;   // table bytes and what they hold after saving
    };
    const Case cases[] = {
        {"W 20", "key Z\ntype 20\nkey Enter\n", {{0, 20}}},
        {"W 21", "key Z\ntype 21\nkey Enter\n", {{0, 4}}},
        {"H 8", "key Right\nkey Down\nkey Z\ntype 8\nkey Enter\n", {{3, 8}}},
        {"H 9", "key Right\nkey Down\nkey Z\ntype 9\nkey Enter\n", {{3, 5}}},
        {"Addr 7FFF", "key Right 2\nkey Down 2\nkey Z\ntype 7FFF\nkey Enter\n", {{14, 0xFF}, {15, 0x7F}}},
        {"Addr 3FFF", "key Right 2\nkey Down 2\nkey Z\ntype 3FFF\nkey Enter\n", {}},
        {"Addr 8000", "key Right 2\nkey Down 2\nkey Z\ntype 8000\nkey Enter\n", {}},
        {"Addr 4123", "key Right 2\nkey Down 2\nkey Z\ntype 4123\nkey Enter\n", {{14, 0x23}, {15, 0x41}}},
        {"Top 8", "key Right 3\nkey Down 4\nkey Z\ntype 8\nkey Enter\n", {{33, 8}}},
        {"Top takes one digit", "key Right 3\nkey Down 4\nkey Z\ntype 12\nkey Enter\n", {{33, 1}}},
        {"Size 160", "key Right 4\nkey Down\nkey Z\ntype 160\nkey Enter\n", {{35, 160}}},
        {"Size 161", "key Right 4\nkey Down\nkey Z\ntype 161\nkey Enter\n", {{35, 25}}},
        {"position 19", "key Down 5\nkey Z\ntype 19\nkey Enter\n", {{20, 19}}},
        {"position 20", "key Down 5\nkey Z\ntype 20\nkey Enter\n", {{20, 9}}},
        {"a not-applicable position", "key Down 5\nkey Right 2\nkey Z\ntype 3\nkey Enter\n", {{22, 3}}},
        {"three-picture position", "key Down 7\nkey Right 5\nkey Z\ntype 0\nkey Enter\n", {{28, 0}}},
        {"a click edits a position", "click 80 160\ntype 17\nkey Enter\n", {{24, 17}}},
        {"a click edits a field", "click 30 92\ntype 12\nkey Enter\n", {{4, 12}}},
        {"cancelled entry", "key Z\ntype 12\nkey Esc\n", {{0, 4}}},
    };
    load();
    for (const Case& c : cases) {
        img.save(g.tempfile);
        EXPECT_EQ(run(std::string(c.input) + "key Enter\n"), 0) << c.what;
        EXPECT_EQ(workingcopy(), saved(c.changes).bytes) << c.what;
    }
}

TEST_F(LargePicsSpecEditor, AutoValues) {
    layout.classes[0].size = 10;        // W 4, H 4: Auto gives 16
    layout.classes[2].addr = 0x5500;    // Auto gives 0x4800 + 16 x 25 x 8 = 0x5480
    load();
    EXPECT_EQ(run("key Right 4\nkey X\nkey Down 2\nkey Left 2\nkey X\nkey Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({{34, 16}, {14, 0x80}, {15, 0x54}}).bytes);
    // # of class 4 (not stored) feeds nothing, but X on it and on W changes nothing written.
    img.save(g.tempfile);
    EXPECT_EQ(run("key Down 4\nkey Right 5\nkey X\nkey Left 5\nkey X\nkey Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({}).bytes);
}

TEST_F(LargePicsSpecEditor, AutoAfterASizeOfZero) {
    layout.classes[2].size = 0;
    load();
    // Class 2 counts 0 pictures, so the Auto address of class 3 is class 2's own.
    EXPECT_EQ(run("key Down 3\nkey Right 2\nkey X\nkey Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({{16, 0x80}, {17, 0x54}}).bytes);
    // Auto of the Size puts W x H back.
    img.save(g.tempfile);
    EXPECT_EQ(run("key Down 2\nkey Right 4\nkey X\nkey Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({{36, 36}}).bytes);
}

TEST_F(LargePicsSpecEditor, AutoValuesAFieldCannotHoldAreDropped) {
    layout.classes[3].size = 160;    // then # of class 3 is typed as 15: 0x6200 + 16 x 160 x 15 is past 0x7FFF
    layout.classes[1].w = 32;        // W x H of class 1 (32 x 5) is 160 and fits Size,
    layout.classes[2].w = 30;        // that of class 2 (30 x 6) is 180 and does not
    load();
    EXPECT_EQ(run("key Down 3\nkey Right 5\nkey Z\ntype 15\nkey Enter\nkey Down\nkey Left 3\nkey X\n"
                  "key Up 3\nkey Right 2\nkey X\nkey Down\nkey X\nkey Enter\n"),
              0);
    EXPECT_EQ(workingcopy(), saved({{35, 160}}).bytes);
}

TEST_F(LargePicsSpecEditor, AClickOnAFieldAwayFromItsAutoValueAsksFirst) {
    layout.classes[0].size = 10;
    load();
    struct Case {
        const char* what;
        const char* input;
        int size;   // byte 34 after saving
    };
    const Case cases[] = {
        {"first key shows the hand, then Auto", "click 200 60\nkey Z\nkey Down\nkey Z\n", 16},
        {"Edit", "click 200 60\nkey Down\nkey Up\nkey Z\ntype 99\nkey Enter\n", 99},
        {"Cancel", "click 200 60\nkey Down\nkey Down 3\nkey Enter\n", 10},
        {"Esc closes the popup", "click 200 60\nkey Esc\n", 10},
        {"a click on Auto", "click 200 60\nclick 140 69\n", 16},
        {"a click below the box edits", "click 200 60\nclick 140 120\ntype 7\nkey Enter\n", 7},
        {"a click beside the box does nothing", "click 200 60\nclick 200 69\nkey Esc\n", 10},
    };
    for (const Case& c : cases) {
        img.save(g.tempfile);
        EXPECT_EQ(run(std::string(c.input) + "key Enter\n"), 0) << c.what;
        EXPECT_EQ(workingcopy(), saved({{34, c.size}}).bytes) << c.what;
    }
    // Where the value equals its Auto value the click edits at once.
    img.save(g.tempfile);
    EXPECT_EQ(run("click 200 76\ntype 24\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(workingcopy(), saved({{34, 10}, {35, 24}}).bytes);
}

TEST_F(LargePicsSpecEditor, MarksAndPreview) {
    layout.classes[1].size = 20;      // Size differs from W x H
    layout.classes[2].addr = 0x5500;  // Addr. differs from its Auto value
    load();
    script("key Down 8\nkey Z\nkey Down 2\nkey Z\nkey Esc\n");
    EXPECT_EQ(editlpicspecs(), 1);
    platform::Colour warn = colour(g.warningcolour);
    EXPECT_TRUE(anyof(g.displaygrid, 228, 76, 8, 8, warn));    // Size of class 1
    EXPECT_FALSE(anyof(g.displaygrid, 228, 60, 8, 8, warn));
    EXPECT_TRUE(anyof(g.displaygrid, 148, 92, 8, 8, warn));    // Addr. of class 2
    EXPECT_TRUE(anyof(g.displaygrid, 148, 108, 8, 8, warn));   // and of class 3, now after a moved class 2
    EXPECT_FALSE(anyof(g.displaygrid, 148, 76, 8, 8, warn));
    EXPECT_FALSE(anyof(g.displaygrid, 268, 124, 8, 8, warn));  // # of class 4 is its count
    // Preview 3: boxes centred 8b from the left edge for b = 2, 9, 16.
    ColourMap& gc = g.gamecolours;
    EXPECT_TRUE(filled(g.displaygrid, 8 * 2 + 36 + 24, 196, 16, 48, colour(gc[1])));
    EXPECT_TRUE(filled(g.displaygrid, 8 * 9 + 36, 196, 48, 48, colour(gc[2])));
    EXPECT_TRUE(filled(g.displaygrid, 8 * 16 + 36, 196, 48, 48, colour(gc[3])));
    EXPECT_EQ(pixel(70, 190), colour(gc[0]));
    // A click in the preview turns it off.
    script("key Down 10\nkey Z\nclick 150 200\nkey Esc\n");
    editlpicspecs();
    EXPECT_TRUE(filled(g.displaygrid, 60, 188, 160, 64, colour(gc[0])));
}

}  // namespace
