// The character and ability pickers, run as screens on queued input.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/editmenu.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "text/pickers.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::TestImage;
using qvtest::sameblock;

// Runs the character and ability pickers on scripted keys and clicks, then checks the result, the
// chosen id, the finished picture and the working file. A test patches img if it needs to, calls
// load(), queues its input and calls the picker, which works through that queue until a choice or
// an exit ends it. The fixture's helpers read the list back from the display, drawing the expected
// text or looking up cached glyphs and comparing blocks. Settings, flags and grids are shared
// through g, so the table tests reset what a former case may have left.
const char* const nopredraw = "warning: copymode invoked without predrawing";

// Rows are 16 pixels apart, with the text of row 0 at y 56 and of row 11 at 232. The band that
// takes a click begins 8 pixels higher: y 101 belongs to row 3, as (101 - 48) / 16 is 3, although
// that row's text starts at 104.
int rowy(int r) { return 56 + 16 * r; }

class Pickers : public qvtest::ScreenTest {
protected:
    // Serves twice: as the source for load() and as the expected content of the working file
    // afterwards.
    TestImage img;

    // Fills img only. Loading is left to the tests, so that they can still change bytes before
    // load().
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putglyphs(img);
        qvtest::putnames(img);
    }
    void load() {
        loadimage(img);
    }
    platform::Colour at(int grid, int x, int y) const { return platform::getPoint(grid, x, y); }
    // The display shows text at (x, y) in colour on a ground of colour ground.
    bool showstext(const std::string& text, int x, int y, int colour, int ground) const {
        int w = 8 * int(text.size());
        // The scratch grid ends at the text's right and bottom edges, so the same x and y address
        // the text in both grids.
        int scratch = platform::createGrid(x + w, y + 8);
        fillbox(scratch, x, y, x + w - 1, y + 7, ground);
        drawtext(scratch, text, x, y, colour);
        bool same = sameblock(g.displaygrid, x, y, scratch, x, y, w, 8);
        platform::destroyGrid(scratch);
        return same;
    }
    bool showsid(int row, int id) const {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02X", unsigned(id));
        return showstext(buf, 32, rowy(row), g.indextextcolour, g.indexcolour);
    }
    // Rows with an id in the index column.
    int rowsshown() const {
        int n = 0;
        // A single pixel off the index ground is enough to count a row, so an empty row has to be
        // blank over the full 16 by 8 pixels.
        for (int r = 0; r < 12; ++r)
            for (int x = 32; x < 48; ++x)
                for (int y = rowy(r); y < rowy(r) + 8; ++y)
                    if (at(g.displaygrid, x, y) != colour(g.indexcolour)) {
                        ++n;
                        // The break leaves only the y loop; this ends the x loop too. Without it a
                        // row would be counted again for each further column that holds part of a
                        // digit.
                        x = 48;
                        break;
                    }
        return n;
    }
    bool upbar() const { return pixel(57, 41) == colour(g.scrollcolour); }
    bool downbar() const { return pixel(57, 249) == colour(g.scrollcolour); }
    // The row whose hand position differs from the canvas (the hand is drawn on the display only).
    int handrow(int x = 48) const {
        int found = -1;
        for (int r = 0; r < 12; ++r)
            if (!sameblock(g.displaygrid, x, rowy(r), g.canvasgrid, x, rowy(r), 16, 16)) found = found < 0 ? r : 99;
        return found;
    }
    // The name cells of a row hold the cached glyphs of the name's bytes.
    bool showsname(int row, const std::string& bytes) const {
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Glyph bytes from 0x80 up would be negative where char is signed, and the cell
            // arithmetic below needs 0 to 255.
            int t = uint8_t(bytes[i]);
            // The cache holds 16 glyphs to a line: byte 0x85 lies at x 40, y 64.
            if (!sameblock(g.displaygrid, 64 + 8 * int(i), rowy(row), g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16)))
                return false;
        }
        return true;
    }
};

TEST_F(Pickers, CharacterNamesInTheGamesGlyphsFromTheCache) {
    load();
    int sel = 0x1D;
    keys("Esc");
    // Result 1 means the picker was left without a choice, and sel must then keep its value.
    EXPECT_EQ(pickcharacter(sel, 0, 0), 1);
    EXPECT_EQ(sel, 0x1D);
    EXPECT_EQ(g.glyphcachevalid, 1);
    EXPECT_FALSE(console(nopredraw));
    // Row 5 holds 0x1D: its name pixel by pixel against the glyph bytes.
    std::string name = qvtest::charactername(0x1D);
    for (int i = 0; i < 8; ++i)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                // Bit 7 of a glyph row is its leftmost pixel, hence 7 - c. A set bit shows game
                // colour 3, a clear one game colour 0.
                bool set = (qvtest::glyphrow(uint8_t(name[size_t(i)]), r) >> (7 - c)) & 1;
                ASSERT_EQ(pixel(64 + 8 * i + c, rowy(5) + r), colour(g.gamecolours[set ? 3 : 0]))
                    << "cell " << i << " row " << r << " column " << c;
            }
    for (int r = 0; r < 12; ++r) EXPECT_TRUE(showsname(r, qvtest::charactername(0x18 + r))) << r;

    // A second opening neither fills the cache again nor reads the glyphs from
    // the image: a marked cell shows in the names.
    int t = uint8_t(qvtest::charactername(0x18)[0]);
    platform::fillBox(g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16), 8 * (t % 16) + 7, 8 * (t / 16) + 7, colour(12));
    keys("Esc");
    EXPECT_EQ(pickcharacter(sel, 0, 0), 1);
    // These two pixels are opposite corners of the first name cell in row 0, so the whole marked
    // cell was copied.
    EXPECT_EQ(pixel(64, rowy(0)), colour(12));
    EXPECT_EQ(pixel(71, rowy(0) + 7), colour(12));
    EXPECT_EQ(at(g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16)), colour(12));
    EXPECT_FALSE(console(nopredraw));

    // After the next load the cache is filled again.
    g.glyphcachevalid = 0;
    keys("Esc");
    pickcharacter(sel, 0, 0);
    EXPECT_TRUE(showsname(0, qvtest::charactername(0x18)));
    EXPECT_NE(pixel(64, rowy(0)), colour(12));
}

TEST_F(Pickers, CharacterRowsShowTheirStats) {
    load();
    // The list opens on a page of 12 ids. 0x30 is 48, or 4 * 12, so it stands on row 0 and row r
    // holds 0x30 + r.
    int sel = 0x30;
    keys("Esc");
    pickcharacter(sel, 1, 0);
    for (int r = 0; r < 12; ++r) {
        // Character records are 9 bytes apart, and the four stats are bytes 2 to 5 of a record.
        size_t rec = size_t(g.cdatapos + 9 * (0x30 + r));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%3d %3d %3d %3d", img.bytes[rec + 2], img.bytes[rec + 3], img.bytes[rec + 4],
                      img.bytes[rec + 5]);
        EXPECT_TRUE(showstext(buf, 144, rowy(r), g.paneltextcolour, g.panelcolour)) << r;
    }
    EXPECT_TRUE(showstext("    Exit    ", 24, 20, g.buttontextcolour, g.buttoncolour));
    EXPECT_TRUE(showstext(" esc:exit  tab:jump", 0, 280, g.helplinetextcolour, g.helplinecolour));
    EXPECT_TRUE(showstext(" arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour, g.helplinecolour));
    EXPECT_FALSE(showstext("Meat level", 144, 40, g.paneltextcolour, g.panelcolour));
    // The name column ends at x 135.
    EXPECT_EQ(pixel(135, 50), colour(g.gamecolours[0]));
    EXPECT_EQ(pixel(136, 50), colour(g.panelcolour));
}

// Paging, the jump and the scroll bars: where each input leaves the list.
TEST_F(Pickers, PagingJumpAndScrollBars) {
    load();
    struct Case {
        int sel;
        const char* input;
        int result, chosen, top, rows;
        bool up, down;
        int hand;
    };
    // Opening and jumping page differently. Opening rounds down to a multiple of 12: 0xBF opens at
    // 0xB4 with the hand on row 11. A jump rounds down to a multiple of 8: 2A gives top 0x28, hand
    // on row 2. A jump past the last id, 0xC7, changes nothing. The hand may stand on an empty
    // row, but Z there chooses nothing, so that case needs Esc to end. Scroll bars move the list
    // under a hand that keeps its row: from 0x1D on row 5, one step up leaves 0x1C there.
    const Case cases[] = {
        {0x1D, "key Z\n", 0, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "key Up 5\nkey Up\nkey Z\n", 0, 0x17, 0x17, 12, true, true, 0},
        {0x1D, "key Tab\ntype 1F\nkey Enter\nkey Z\n", 0, 0x1F, 0x18, 12, true, true, 7},
        {0x1D, "key Tab\ntype 05\nkey Enter\nkey Z\n", 0, 0x05, 0x00, 12, false, true, 5},
        {0x1D, "key Tab\ntype 2a\nkey Enter\nkey Z\n", 0, 0x2A, 0x28, 12, true, true, 2},
        {0x1D, "key Tab\ntype C7\nkey Enter\nkey Z\n", 0, 0xC7, 0xC0, 8, true, false, 7},
        {0x1D, "key Tab\ntype C8\nkey Enter\nkey Z\n", 0, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "key Tab\nkey Esc\nkey Z\n", 0, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "click 130 20\ntype 1F\nkey Enter\nkey Z\n", 0, 0x1F, 0x18, 12, true, true, 7},
        {0xC0, "key Down 8\nkey Z\nkey Esc\n", 1, 0xC0, 0xC0, 8, true, false, 8},
        {0x0B, "key Down\nkey Z\n", 0, 0x0C, 0x01, 12, true, true, 11},
        {0xBF, "key Down 9\nkey Z\n", 0, 0xC7, 0xBC, 12, true, false, 11},
        // top + 12 equal to the last id: the bar is shown and scrolls once more.
        {0xBF, "key Down 7\nkey Z\n", 0, 0xC6, 0xBB, 12, true, true, 11},
        {0xBF, "key Down 7\nclick 100 250\nclick 100 250\nkey Z\n", 0, 0xC7, 0xBC, 12, true, false, 11},
        {0x00, "key Up\nkey Z\n", 0, 0x00, 0x00, 12, false, true, 0},
        {0x1D, "click 60 44\nkey Z\n", 0, 0x1C, 0x17, 12, true, true, 5},
        {0x1D, "click 130 250\nkey Z\n", 0, 0x1E, 0x19, 12, true, true, 5},
        {0x1D, "click 100 101\n", 0, 0x1B, 0x18, 12, true, true, 5},
        {0x1D, "click 56 48\n", 0, 0x18, 0x18, 12, true, true, 5},
        {0x1D, "click 135 239\n", 0, 0x23, 0x18, 12, true, true, 5},
        {0x1D, "click 100 243\nkey Esc\n", 1, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "click 140 100\nkey Esc\n", 1, 0x1D, 0x18, 12, true, true, 5},
        {0xC0, "click 100 200\nkey Esc\n", 1, 0xC0, 0xC0, 8, true, false, 0},
        {0x1D, "click 30 20\n", 1, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "click 122 20\nclick 20 20\nclick 60 12\nkey Z\n", 0, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "key Esc\n", 1, 0x1D, 0x18, 12, true, true, 5},
        {0x1D, "close\n", 1, 0x1D, 0x18, 12, true, true, 5},
    };
    for (const Case& c : cases) {
        // Together with clearInput() this keeps a close or unread input of one case from reaching
        // the next.
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int sel = c.sel;
        EXPECT_EQ(pickcharacter(sel, 0, 0), c.result) << c.input;
        EXPECT_EQ(sel, c.chosen) << c.input;
        // An empty queue shows that the picker ended on the last input of the script, neither
        // earlier nor on a click meant to miss.
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        EXPECT_EQ(rowsshown(), c.rows) << c.input;
        EXPECT_TRUE(showsid(0, c.top)) << c.input;
        // The last filled row is checked as well: top 0xC0 with 8 rows must end on 0xC7.
        EXPECT_TRUE(showsid(c.rows - 1, c.top + c.rows - 1)) << c.input;
        EXPECT_EQ(upbar(), c.up) << c.input;
        EXPECT_EQ(downbar(), c.down) << c.input;
        EXPECT_EQ(handrow(), c.hand) << c.input;
    }
    g.quitflag = 0;
    // Choosing and scrolling must leave the working file and the edited flag alone.
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(Pickers, AbilityRowsShowTheirUses) {
    const int stored[] = {5, 0xFF, 0xFE, 42, 100, 0xFD, 0, 9, 10, 99, 0x80, 0x7F};
    // The uses have to be in img before load(), since the picker shows what was loaded.
    for (int id = 0; id < 12; ++id) qvtest::putabilityname(img, id, qvtest::abilityname(id), stored[id]);
    load();
    const int sp = g.space;
    // Digits are glyphs 0x80 to 0x89, so 42 shows as 0x84 0x82, and a single digit follows a
    // space. 0xFF shows blank and 0xFE a dash; the other values above 99, such as 100 and 0xFD,
    // show as 99.
    const int shown[12][2] = {{sp, 0x85},   {sp, sp},     {sp, g.usedash}, {0x84, 0x82},
                              {0x89, 0x89}, {0x89, 0x89}, {sp, 0x80},      {sp, 0x89},
                              {0x81, 0x80}, {0x89, 0x89}, {0x89, 0x89},    {0x89, 0x89}};
    int sel = 0;
    keys("Esc");
    EXPECT_EQ(pickability(sel, 0), 1);
    for (int r = 0; r < 12; ++r) {
        std::string row = qvtest::abilityname(r) + char(shown[r][0]) + char(shown[r][1]);
        EXPECT_TRUE(showsname(r, row)) << r;
    }
    EXPECT_FALSE(console(nopredraw));
    EXPECT_TRUE(showstext("   Cancel   ", 24, 20, g.buttontextcolour, g.buttoncolour));
    EXPECT_TRUE(showstext(" esc:cancel  tab:jump", 0, 280, g.helplinetextcolour, g.helplinecolour));
    // The name column is wider; no stats.
    EXPECT_EQ(pixel(143, 50), colour(g.gamecolours[0]));
    EXPECT_EQ(pixel(144, 50), colour(g.panelcolour));
    EXPECT_EQ(pixel(200, rowy(0) + 3), colour(g.panelcolour));
}

TEST_F(Pickers, AbilityListReachesAbilmax) {
    load();
    struct Case {
        int sel;
        const char* input;
        int result, chosen, top, rows;
        bool up, down;
    };
    // Ids run to 0xFF here, so 0xF9 opens at 0xF0 on row 9 and 0xFF at 0xFC with 4 rows. In the
    // five-click case the fourth click reaches top 0xF4, whose last row is 0xF4 + 11 = 0xFF; the
    // bar is then gone and the fifth click does nothing.
    const Case cases[] = {
        {0xF9, "key Z\n", 0, 0xF9, 0xF0, 12, true, true},
        {0xFF, "key Z\n", 0, 0xFF, 0xFC, 4, true, false},
        {0x1D, "key Tab\ntype FF\nkey Enter\nkey Z\n", 0, 0xFF, 0xF8, 8, true, false},
        {0x1D, "click 140 44\nkey Z\n", 0, 0x1C, 0x17, 12, true, true},
        {0x1D, "click 140 101\n", 0, 0x1B, 0x18, 12, true, true},
        // From top 0xF0 the bar scrolls to 0xF3 (0xF3 + 12 is 0xFF) and no further.
        {0xF9, "click 140 250\nclick 140 250\nclick 140 250\nkey Z\n", 0, 0xFC, 0xF3, 12, true, true},
        {0xF9, "click 140 250\nclick 140 250\nclick 140 250\nclick 140 250\nclick 140 250\nkey Z\n", 0, 0xFD,
         0xF4, 12, true, false},
    };
    for (const Case& c : cases) {
        platform::clearInput();
        script(c.input);
        int sel = c.sel;
        EXPECT_EQ(pickability(sel, 1), c.result) << c.input;
        EXPECT_EQ(sel, c.chosen) << c.input;
        EXPECT_EQ(rowsshown(), c.rows) << c.input;
        EXPECT_TRUE(showsid(0, c.top)) << c.input;
        EXPECT_EQ(upbar(), c.up) << c.input;
        EXPECT_EQ(downbar(), c.down) << c.input;
    }
}

// "Meat levels": choosing a row edits the low nibble at spidmlpos + id and nothing else.
TEST_F(Pickers, MeatLevelsEditTheLowNibbleInPlace) {
    img.bytes[size_t(g.spidmlpos + 0x10)] = 0x53;
    struct Case {
        int sel;
        const char* input;
        int id, value;   // the byte written, or id -1 for none
    };
    // The level box of row 4 takes clicks from y 118 to 129, its text line less 2 to plus 9; y 130
    // is already outside. A click in the name column edits too. Rows past 0xC7 have no level to
    // edit, so keys and clicks there write nothing.
    const Case cases[] = {
        {0x10, "key Z\ntype 9\nkey Enter\nkey Esc\n", 0x10, 0x59},
        {0x10, "key Z\nkey Esc\nkey Esc\n", -1, 0},
        {0x10, "click 150 118\ntype a\nkey Enter\nkey Esc\n", 0x10, 0x5A},
        {0x10, "click 167 129\ntype 0\nkey Enter\nkey Esc\n", 0x10, 0x50},
        {0x10, "click 150 130\nkey Esc\n", -1, 0},
        {0x10, "click 100 116\ntype F\nkey Enter\nkey Esc\n", 0x10, 0x5F},
        {0x10, "key Up\nkey Z\ntype 1\nkey Enter\nkey Esc\n", 0x0F, -1},
        {0xC7, "key Down\nkey Z\nkey Esc\n", -1, 0},
        {0xC7, "click 150 182\nkey Esc\n", -1, 0},
    };
    for (const Case& c : cases) {
        // Each case may write to the working file, so it is loaded afresh to match img again.
        load();
        g.editedflag = 0;
        platform::clearInput();
        script(c.input);
        int sel = c.sel;
        EXPECT_EQ(pickcharacter(sel, 1, 1), 1) << c.input;
        // Editing a level never hands back an id: sel stays as given even where the hand moved to
        // 0x0F.
        EXPECT_EQ(sel, c.sel) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        std::vector<uint8_t> expected = img.bytes;
        if (c.id >= 0) {
            size_t at = size_t(g.spidmlpos + c.id);
            // A value of -1 stands for level 1 typed over a byte the test did not set: the high
            // nibble is kept and the low one becomes 1.
            expected[at] = c.value >= 0 ? uint8_t(c.value) : uint8_t((expected[at] & 0xF0) | 1);
        }
        EXPECT_EQ(qvtest::readbytes(g.tempfile), expected) << c.input;
        EXPECT_EQ(g.editedflag, c.id >= 0 ? 1 : 0) << c.input;
        // The hand stands before the level boxes.
        EXPECT_GE(handrow(136), 0) << c.input;
        EXPECT_EQ(handrow(48), -1) << c.input;
    }
}

TEST_F(Pickers, MeatColumnShowsTheLevels) {
    img.bytes[size_t(g.spidmlpos + 0x10)] = 0x53;
    load();
    int sel = 0x10;
    script("key Z\ntype 9\nkey Enter\nkey Esc\n");
    EXPECT_EQ(pickcharacter(sel, 1, 1), 1);
    EXPECT_TRUE(showstext("Meat level", 144, 40, g.paneltextcolour, g.panelcolour));
    // The list was redrawn with the new level.
    EXPECT_TRUE(showstext("9", 152, rowy(4), g.fieldtextcolour, g.fieldcolour));
    for (int r = 0; r < 12; ++r) {
        // Row 4 is id 0x10, as the page opens at 0x0C. img still holds its old level, so it was
        // checked by itself above.
        if (r == 4) continue;
        char digit[4];
        std::snprintf(digit, sizeof digit, "%X", img.bytes[size_t(g.spidmlpos + 0x0C + r)] & 0x0F);
        EXPECT_TRUE(showstext(digit, 152, rowy(r), g.fieldtextcolour, g.fieldcolour)) << r;
        // This pixel and the next are the top right and bottom left corners of the level box.
        EXPECT_EQ(pixel(167, rowy(r) - 2), colour(g.fieldcolour)) << r;
        EXPECT_EQ(pixel(144, rowy(r) + 9), colour(g.fieldcolour)) << r;
    }
}

// With meatmode but the cancel style the levels are shown only.
TEST_F(Pickers, MeatModeWithCancelChoosesTheId) {
    img.bytes[size_t(g.spidmlpos + 0x10)] = 0x53;
    load();
    int sel = 0x10;
    // The click falls on the level box of 0x10 and must do nothing; Down and Z then choose 0x11 on
    // row 5.
    script("click 150 118\nkey Down\nkey Z\n");
    EXPECT_EQ(pickcharacter(sel, 0, 1), 0);
    EXPECT_EQ(sel, 0x11);
    EXPECT_EQ(handrow(48), 5);
    EXPECT_TRUE(showstext("3", 152, rowy(4), g.fieldtextcolour, g.fieldcolour));
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(Pickers, EditMenuOpensThePickersAndPredrawsForText) {
    load();
    wirescreens();
    // editmenu() returns only after the whole script, so the screens in between are saved by the
    // script and examined afterwards.
    std::string shot1 = dir.file("chars.bmp"), shot2 = dir.file("abils.bmp");
    // Characters: choosing id 1 opens its editor, and leaving it comes back to
    // the picker on id 1; then Text, whose menu Esc leaves; then Abilities;
    // then back to the main menu.
    script("key Down\nkey Z\nkey Down\nkey Z\nkey Esc\nshot " + shot1 +
           "\nkey Esc\n"
           "key Down 3\nkey Z\nkey Esc\n"
           "key Up 2\nkey Z\nshot " +
           shot2 + "\nkey Esc\nkey Esc\n");
    EXPECT_EQ(editmenu(), 0);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(g.glyphcachevalid, 1);
    EXPECT_FALSE(console(nopredraw));

    platform::GridData chars = qvtest::readshot(shot1), abils = qvtest::readshot(shot2);
    ASSERT_EQ(chars.width, 288);
    ASSERT_EQ(abils.width, 288);
    auto shotpixel = [](const platform::GridData& d, int x, int y) { return d.at(x, y); };
    // The hand's outline crosses (54, y + 1) of its row: row 1 after choosing id 1.
    EXPECT_EQ(shotpixel(chars, 54, rowy(1) + 1), colour(g.handcolours[3]));
    // Row 0 shows plain index ground at the same spot, so the hand has left it.
    EXPECT_EQ(shotpixel(chars, 54, rowy(0) + 1), colour(g.indexcolour));
    EXPECT_EQ(shotpixel(chars, 136, 50), colour(g.panelcolour));
    EXPECT_EQ(shotpixel(abils, 54, rowy(0) + 1), colour(g.handcolours[3]));
    // x 140 is past the character name column but inside the wider ability column, which tells the
    // two pickers apart.
    EXPECT_EQ(shotpixel(abils, 140, 50), colour(g.gamecolours[0]));
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
}

}  // namespace
