// The move-list arranger: its list table and free-place search, and the
// screen's edits in place, each checked by the bytes it writes.
#include <cstdio>
#include <string>
#include <vector>

#include "characters/arranger.h"
#include "characters/movetable.h"
#include "frame/values.h"
#include "tests/fixtures/characters.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

int texty(int r) { return 56 + 16 * r; }

std::string hex5(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05X", unsigned(v));
    return buf;
}

class Arranger : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putcharacters(img);
    }
    void load() {
        platform::clearInput();
        loadimage(img);
    }
    int startof(int id) const { return qvtest::liststartof(img, id); }
    // The image with record id pointing at offset.
    std::vector<uint8_t> pointed(int id, int offset) const {
        std::vector<uint8_t> want = img.bytes;
        long r = qvtest::recordpos(id);
        want[size_t(r + 7)] = uint8_t(offset & 0xFF);
        want[size_t(r + 8)] = uint8_t(0x40 | ((offset >> 8) & 0x3F));
        return want;
    }
    std::string jump(int offset) const { return "key Tab\ntype " + hex5(offset) + "\nkey Enter\n"; }
};

// The free-place search on a region of 40 bytes.
TEST_F(Arranger, FindListPlaceTakesTheFirstRunOfEightElseTheLongest) {
    g.movesstart = 0x1B400;
    g.movesend = 0x1B400 + 39;
    auto at = [](int o, int l) { return ListPlace{0x1B400 + o, l}; };
    struct Case {
        const char* what;
        ListTable table;
        int length, place;  // place -1: none, else offset into the region
    } cases[] = {
        {"a run of 8 early wins over a longer one later", {at(0, 8), at(16, 8), at(24, 2)}, 8, 8},
        {"the longest run of 5 takes a list of 5", {at(0, 8), at(13, 8), at(21, 8), at(32, 6)}, 5, 8},
        {"the longest run of 5 cannot take 6", {at(0, 8), at(13, 8), at(21, 8), at(32, 6)}, 6, -1},
        {"the first of equally long runs", {at(0, 2), at(5, 8), at(13, 8), at(21, 8), at(32, 5)}, 3, 2},
        {"every list's bytes are taken, the owner's among them", {at(0, 8), at(8, 8), at(16, 8), at(24, 8), at(32, 5)}, 1, 37},
        {"lists outside the region take nothing in it", {at(-8, 8), at(40, 8), at(0, 1)}, 8, 1},
        {"no free byte at all", {at(0, 8), at(8, 8), at(16, 8), at(24, 8), at(32, 8)}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(findlistplace(c.table, c.length), c.place < 0 ? -1 : 0x1B400 + c.place);
    }
}

TEST_F(Arranger, ListTableReadsStartsLengthsAndOwners) {
    qvtest::putmovelist(img, 101, startof(100), qvtest::movelist(100).substr(0, 3));
    load();
    ListTable table;
    readlisttable(table);
    ASSERT_EQ(table.size(), size_t(g.charmax + 1));
    EXPECT_EQ(table[0].start, g.movesstart);
    EXPECT_EQ(table[7].length, 6);
    EXPECT_EQ(table[101].length, 3);
    EXPECT_EQ(listowners(table, startof(100)), (std::vector<int>{100, 101}));
    EXPECT_TRUE(listowners(table, startof(100) + 1).empty());
}

TEST_F(Arranger, PositionMovesOnlyTheRecordsPointer) {
    load();
    keys("Right Z Down Down Down Z Esc");
    EXPECT_EQ(arrangemovelists(100), 0);
    EXPECT_EQ(workingcopy(), pointed(100, startof(100) + 3));
}

TEST_F(Arranger, PositionRefusesAStartWhoseListRunsPastMovesend) {
    // Character 199 holds 6 ids: its last possible start is movesend - 5.
    ASSERT_EQ(qvtest::movelist(199).size(), 6u);
    struct Case {
        int start;
        bool taken;
    } cases[] = {{g.movesend - 5, true}, {g.movesend - 4, false}, {g.movesend, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        load();
        // Esc cancels the mode when the selection was refused, and leaves otherwise.
        script("key Right\nkey Z\n" + jump(c.start) + "key Z\nkey Esc\nkey Esc\n");
        EXPECT_EQ(arrangemovelists(199), 0);
        EXPECT_EQ(workingcopy(), c.taken ? pointed(199, c.start) : img.bytes);
    }
}

TEST_F(Arranger, LengthSetsOneToEightIdsFromTheListsStart) {
    struct Case {
        const char* input;  // from the hand on the list's first id, mode 2
        int length;         // 0: nothing written
    } cases[] = {
        {"key Z\n", 1},
        {"key Down 7\nkey Z\n", 8},
        {"key Down 8\nkey Z\nkey Esc\n", 0},
        {"key Up\nkey Z\nkey Esc\n", 0},
        {"click 140 120\n", 3},  // a click on the ability of row 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        load();
        script(std::string("key Right\nkey X\n") + c.input + "key Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        std::vector<uint8_t> want = img.bytes;
        long r = qvtest::recordpos(100);
        if (c.length) want[size_t(r)] = uint8_t((want[size_t(r)] & 0xC7) | (c.length - 1) << 3);
        EXPECT_EQ(workingcopy(), want);
    }
}

TEST_F(Arranger, TransplantCopiesTheBytesAndRepoints) {
    const std::string list = qvtest::movelist(100);  // 5 ids
    struct Case {
        const char* what;
        int dest;
        bool taken;
    } cases[] = {
        {"into the free bytes after the packed lists", g.movesstart + 900, true},
        {"over the start of the next list, which then shares them", startof(101), true},
        {"the last place it fits", g.movesend - 4, true},
        {"one byte further would run past movesend", g.movesend - 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        script("key Right\nkey C\n" + jump(c.dest) + "key Z\nkey Esc\nkey Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        std::vector<uint8_t> want = c.taken ? pointed(100, c.dest) : img.bytes;
        if (c.taken)
            for (size_t i = 0; i < list.size(); ++i) want[size_t(c.dest) + i] = uint8_t(list[i]);
        EXPECT_EQ(workingcopy(), want);
    }
}

TEST_F(Arranger, AutoPlacesTheListInTheFirstFreeRun) {
    load();
    keys("Right C X Esc");
    EXPECT_EQ(arrangemovelists(100), 0);
    const std::string list = qvtest::movelist(100);
    const int place = g.movesstart + 900;
    std::vector<uint8_t> want = pointed(100, place);
    for (size_t i = 0; i < list.size(); ++i) want[size_t(place) + i] = uint8_t(list[i]);
    EXPECT_EQ(workingcopy(), want);
    // The view moved to the new place, with the hand on its first id.
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), hex5(place - 2), 24, texty(0), g.indextextcolour));
}

TEST_F(Arranger, AutoWithoutRoomSaysSoAndWritesNothing) {
    // Four characters in a region of 40 bytes whose longest free run is 5.
    g.charmax = 3;
    g.movesend = g.movesstart + 39;
    qvtest::putnames(img);
    const int offsets[4] = {0, 13, 21, 32}, lengths[4] = {8, 8, 8, 6};
    for (int id = 0; id < 4; ++id)
        qvtest::putmovelist(img, id, g.movesstart + offsets[id], std::string(size_t(lengths[id]), char(id + 1)));
    load();
    script("key Right\nkey C\nkey X\nshot " + dir.file("none.bmp") + "\nkey Enter\nkey Esc\n");
    EXPECT_EQ(arrangemovelists(3), 0);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("none.bmp")), "  No better   ", " place found  ", 92, 92));
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(Arranger, EditAbilityWritesTheChosenId) {
    load();
    keys("Z Tab 3 A Enter Z Esc");
    EXPECT_EQ(arrangemovelists(100), 0);
    std::vector<uint8_t> want = img.bytes;
    want[size_t(startof(100))] = 0x3A;
    EXPECT_EQ(workingcopy(), want);
}

TEST_F(Arranger, SharedStartShowsDotsAndAsksWhichOwner) {
    qvtest::putmovelist(img, 101, startof(100), qvtest::movelist(100).substr(0, 3));
    load();
    script("shot " + dir.file("dots.bmp") + "\nkey Right\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Esc\n");
    EXPECT_EQ(arrangemovelists(100), 0);
    EXPECT_TRUE(qvtest::showsglyph(qvtest::readshot(dir.file("dots.bmp")), g.dotsglyph, 200, texty(2), g.fieldtextcolour));
    // The second owner was chosen and moved one byte on; the first stayed.
    EXPECT_EQ(workingcopy(), pointed(101, startof(100) + 1));
}

TEST_F(Arranger, ClickOnAListStartOffersPositionLengthTransplant) {
    load();
    // The popup at the row's text y 88: " Length" is its second line.
    script("click 200 88\nshot " + dir.file("popup.bmp") + "\nclick 110 98\nclick 140 136\nkey Esc\n");
    EXPECT_EQ(arrangemovelists(100), 0);
    platform::GridData shot = qvtest::readshot(dir.file("popup.bmp"));
    EXPECT_TRUE(qvtest::showstext(shot, " Position", 104, 88, g.popuptextcolour));
    EXPECT_TRUE(qvtest::showstext(shot, " Transplant", 104, 104, g.popuptextcolour));
    std::vector<uint8_t> want = img.bytes;
    long r = qvtest::recordpos(100);
    want[size_t(r)] = uint8_t((want[size_t(r)] & 0xC7) | 3 << 3);  // row 5 is the fourth id
    EXPECT_EQ(workingcopy(), want);
}

TEST_F(Arranger, JumpOutsideTheRegionChangesNothing) {
    load();
    script(jump(g.movesstart - 1) + jump(g.movesend + 1) + "key Esc\n");
    EXPECT_EQ(arrangemovelists(100), 0);
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), hex5(startof(100) - 2), 24, texty(0), g.indextextcolour));
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(Arranger, BracketOfAListStartingAboveThePage) {
    // Character 7 holds 6 ids; with the page three bytes into it the bracket
    // runs from the top of the page to its last id, without a start tick.
    ASSERT_EQ(qvtest::movelist(7).size(), 6u);
    load();
    script(jump(startof(7) + 3) + "key Esc\n");
    EXPECT_EQ(arrangemovelists(7), 0);
    const int end = 48 + 16 * 2 + 18;  // two rows of its ids on the page
    for (int y = 48; y <= end; ++y) EXPECT_EQ(pixel(183, y), colour(g.dividercolour)) << y;
    for (int x = 176; x <= 182; ++x) EXPECT_EQ(pixel(x, end), colour(g.listendcolour)) << x;
    for (int y = 48; y < end; ++y) EXPECT_NE(pixel(176, y), colour(g.liststartcolour)) << y;
    // Character 8's list starts on row 3 and gets its start tick.
    EXPECT_EQ(pixel(176, 48 + 16 * 3 + 5), colour(g.liststartcolour));
}

TEST_F(Arranger, CloseLeavesInEveryModeWithoutWriting) {
    for (const char* input : {"close\n", "key Right\nkey Z\nclose\n", "key Right\nkey C\nkey Down\nclose\n"}) {
        SCOPED_TRACE(input);
        load();
        script(input);
        EXPECT_EQ(arrangemovelists(100), 0);
        EXPECT_EQ(workingcopy(), img.bytes);
        g.quitflag = 0;
    }
}

// With stagger on, the brackets of a page step through the columns 0, 1, -1,
// 0, ... from the first at every rebuild; with it off they share column 0.
// The page starts 4 bytes above character 100's list: the brackets are those
// of 98 (from above the page), 99, 100 and 101.
TEST_F(Arranger, StaggeredBracketsStepThroughThreeColumns) {
    const int s = startof(100);
    ASSERT_EQ(startof(99), s - 2);
    ASSERT_EQ(startof(98), s - 9);
    const platform::Colour divider = colour(g.dividercolour);
    struct Case {
        int stagger;
        int x98, x99, x100, x101;   // the vertical line of each bracket
    };
    for (const Case& c : {Case{1, 183, 186, 180, 183}, Case{0, 183, 183, 183, 183}}) {
        SCOPED_TRACE(c.stagger);
        g.stagger = c.stagger;
        load();
        // Three rebuilds: the opening page, then the same page twice.
        script(jump(s - 4) + jump(s - 4) + "key Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        EXPECT_EQ(pixel(c.x98, 60), divider);    // 98: from the page's top to y 82
        EXPECT_EQ(pixel(c.x99, 100), divider);   // 99: rows 2-3, y 85 to 114
        EXPECT_EQ(pixel(c.x100, 150), divider);  // 100: rows 4-8, y 117 to 194
        EXPECT_EQ(pixel(c.x101, 220), divider);  // 101: from row 9 down
        for (int x : {180, 183, 186}) {
            if (x != c.x98) { EXPECT_NE(pixel(x, 60), divider) << x; }
            if (x != c.x99) { EXPECT_NE(pixel(x, 100), divider) << x; }
            if (x != c.x100) { EXPECT_NE(pixel(x, 150), divider) << x; }
        }
        EXPECT_EQ(workingcopy(), img.bytes);
    }
}

// The popup that asks which owner is meant stands at the row's text y, but
// never lower than y 192, so that it stays on the screen.
TEST_F(Arranger, OwnerPopupStaysOnTheScreen) {
    qvtest::putmovelist(img, 101, startof(100), qvtest::movelist(100).substr(0, 3));
    const int s = startof(100);
    struct Case {
        int row, py;
    };
    const platform::Colour popup = colour(g.popupcolour);
    for (const Case& c : {Case{8, 184}, Case{9, 192}, Case{11, 192}}) {
        SCOPED_TRACE(c.row);
        load();
        const std::string shot = dir.file("owners.bmp");
        script(jump(s - c.row) + "key Down " + std::to_string(c.row) + "\nkey Right\nkey Z\nshot " + shot +
               "\nkey Esc\nkey Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        platform::GridData p = qvtest::readshot(shot);
        EXPECT_EQ(p.at(112, c.py), popup);
        EXPECT_EQ(p.at(191, c.py + 3), popup);
        EXPECT_NE(p.at(112, c.py - 1), popup);
        EXPECT_EQ(p.at(116, c.py + 4), colour(g.gamecolours[1]));
        EXPECT_EQ(p.at(183, c.py + 16), colour(g.gamecolours[0]));    // the two names' box
        EXPECT_EQ(p.at(183, c.py + 39), colour(g.gamecolours[0]));
        EXPECT_EQ(p.at(183, c.py + 48), colour(g.gamecolours[1]));
        if (c.py + 95 <= 287) { EXPECT_EQ(p.at(191, c.py + 95), popup); }
        EXPECT_EQ(workingcopy(), img.bytes);
    }
}

// The page scrolls up while its top is past movesstart and down while its
// last row is before movesend, by keys and by the bars.
TEST_F(Arranger, ScrollingStopsAtTheEndsOfTheRegion) {
    const int first = g.movesstart, last = g.movesend;
    struct Case {
        const char* what;
        std::string input;
        int top;
        bool up, down;   // the scroll bars shown
    };
    const Case cases[] = {
        {"up at movesstart", jump(first) + "key Up\n", first, false, true},
        {"up one byte to movesstart", jump(first + 1) + "key Up\nkey Up\n", first, false, true},
        {"the up bar", jump(first + 2) + "click 140 44\nclick 140 44\nclick 140 44\n", first, false, true},
        {"the last row one byte before movesend", jump(last - 12), last - 12, true, true},
        {"down to movesend", jump(last - 12) + "key Down 11\nkey Down\nkey Down\n", last - 11, true, false},
        {"the down bar", jump(last - 13) + "click 140 244\nclick 140 244\nclick 140 244\n", last - 11, true, false},
    };
    const platform::Colour scroll = colour(g.scrollcolour);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        script(c.input + "key Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        EXPECT_TRUE(qvtest::showstext(qvtest::shown(), hex5(c.top), 24, texty(0), g.indextextcolour));
        EXPECT_EQ(pixel(170, 41) == scroll, c.up);
        EXPECT_EQ(pixel(170, 241) == scroll, c.down);
    }
}

// Esc in Position, Length or Transplant goes back to browsing with the view
// on the list's start: top two bytes above it, the hand on it in the list
// column. A second Esc then leaves.
TEST_F(Arranger, EscFromAModeBringsTheViewBackToTheList) {
    const int s = startof(100);
    for (const char* key : {"Z", "X", "C"}) {
        SCOPED_TRACE(key);
        load();
        script(std::string("key Right\nkey ") + key + "\nkey Down 14\nkey Esc\nkey Esc\n");
        EXPECT_EQ(arrangemovelists(100), 0);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        platform::GridData d = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(d, hex5(s - 2), 24, texty(0), g.indextextcolour));
        EXPECT_FALSE(qvtest::sameblock(g.displaygrid, 184, texty(2), g.canvasgrid, 184, texty(2), 16, 16));
        EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 96, texty(2), g.canvasgrid, 96, texty(2), 16, 16));
        EXPECT_TRUE(qvtest::showstext(d, " up/down:move  left:abils  tab:jump", 0, 264, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(d, " Z:position  X:length  C:transplant", 0, 280, g.helplinetextcolour));
        EXPECT_EQ(workingcopy(), img.bytes);
    }
}

}  // namespace
