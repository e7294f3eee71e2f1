// The control-code catalogue: patterns and default elements, and the
// catalogue screen run on queued input.
#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/catalogue.h"
#include "text/codec.h"
#include "text/vocabulary.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::sameblock;

class Catalogue : public qvtest::ScreenTest {};

TEST_F(Catalogue, Patterns) {
    struct Case {
        int type;
        const char* pattern;
    };
    // Types outside the table, here 79, 100 and -1, read as the same unknown pattern as type 0
    // instead of failing. The question marks are escaped because two of them followed by a closing
    // bracket form a trigraph, which a compiler honouring trigraphs turns into a square bracket.
    const Case cases[] = {
        {0, "(\?\?\?)"},     {1, "(plain)"},   {2, "00"},        {3, "01 0x xx"}, {7, "01 06 FF"}, {12, "01 nB xx"},
        {16, "01 FE xx"}, {30, "02 nE xy"}, {31, "02 FE xy"}, {37, "11 nx xx"}, {39, "11 1n xx"}, {47, "16 xx"},
        {51, "21 0n xx"}, {74, "38 00"},    {78, "3C 0x"},    {79, "(\?\?\?)"},   {100, "(\?\?\?)"},  {-1, "(\?\?\?)"},
    };
    for (const Case& c : cases) EXPECT_EQ(controlpattern(c.type), c.pattern) << c.type;
}

TEST_F(Catalogue, DefaultsFollowTheFirstSpeechTextAndShop) {
    struct Case {
        int stextfirst, shopfirst, type;
        std::string elem;
    };
    // Where a default carries the whole speech text number, it is stored high byte first: 0x10E
    // gives 01 01 0E for type 4. Types 10 and 25 have a fixed 09 in the middle and take just the
    // low byte, so the same number gives 01 09 0E for type 10. Types 5 and 20 end in the first
    // shop instead, and the remaining rows do not depend on either value.
    const Case cases[] = {
        {0x10, 3, 4, bytes({0x01, 0x00, 0x10})},   {0x10, 3, 10, bytes({0x01, 0x09, 0x10})},
        {0x10, 3, 19, bytes({0x02, 0x00, 0x10})},  {0x10, 3, 25, bytes({0x02, 0x09, 0x10})},
        {0x10, 3, 43, bytes({0x12, 0x00, 0x10})},  {0x10E, 3, 4, bytes({0x01, 0x01, 0x0E})},
        {0x10E, 3, 10, bytes({0x01, 0x09, 0x0E})}, {0x10E, 3, 19, bytes({0x02, 0x01, 0x0E})},
        {0x10E, 3, 43, bytes({0x12, 0x01, 0x0E})}, {0x10, 3, 5, bytes({0x01, 0x04, 0x03})},
        {0x10, 0x21, 5, bytes({0x01, 0x04, 0x21})}, {0x10, 0x21, 20, bytes({0x02, 0x04, 0x21})},
        {0x10, 3, 1, bytes({0x80})},               {0x10, 3, 3, bytes({0x01, 0x0F, 0x02})},
        {0x10, 3, 18, bytes({0x02, 0x0F, 0x02})},  {0x10, 3, 37, bytes({0x11, 0x00, 0x00})},
        {0x10, 3, 39, bytes({0x11, 0x1F, 0x00})},  {0x10, 3, 47, bytes({0x16, 0x20})},
        {0x10, 3, 71, bytes({0x35, 0x00, 0xE0})},  {0x10, 3, 78, bytes({0x3C, 0x00})},
        {0x10, 3, 0, ""},                          {0x10, 3, 79, ""},
        {0x10, 3, 100, ""},                        {0x10, 3, -1, ""},
    };
    for (const Case& c : cases) {
        // Both globals are set before the call because controldefault takes no argument but the
        // type and reads them itself.
        g.stextfirst = c.stextfirst;
        g.shopfirst = c.shopfirst;
        EXPECT_EQ(controldefault(c.type), c.elem) << c.type << " " << c.stextfirst;
    }
    // Every default is a whole element of its own type, but for the "see
    // more" entries and plain text.
    g.stextfirst = 0x10;
    g.shopfirst = 3;
    // Starts at 2 because type 0 has an empty default, which has no first byte to look at, and
    // type 1 is plain text, the single byte 80.
    for (int type = 2; type < controltypecount; ++type) {
        std::string elem = controldefault(type);
        ASSERT_FALSE(elem.empty()) << type;
        // The control byte itself counts as 1 and ctrlargs gives the number of bytes that follow
        // it; type 47, whose default is 16 20, must therefore have one argument.
        EXPECT_EQ(int(elem.size()), 1 + ctrlargs(uint8_t(elem[0]), 1)) << type;
        // These three stand for a whole family of forms, so their defaults (01 0F 02, 02 0F 02 and
        // 11 00 00) are not required to read back as the entry's own number; their length is still
        // checked above.
        if (type != 3 && type != 18 && type != 37) {
            EXPECT_EQ(controltype(elem, 1), type) << type;
        }
    }
}

// Top pixel of the text in list row r, from 60 for row 0 to 236 for row 11. The clickable band of
// a row begins 4 pixels higher, at 56 + 16 * r, so a click at y 92 falls on row 2.
int rowy(int r) { return 60 + 16 * r; }

// The checks read the picture that pickcontrol leaves behind when it returns, so the input is
// queued first, the call made next and the helpers used last.
class CatalogueScreen : public qvtest::ScreenTest {
protected:
    // The row whose hand position differs from the canvas.
    int handrow() const {
        // Stays -1 when no row differs and becomes 99 as soon as a second one does, so a hand left
        // behind on an old row cannot pass for a valid position: differences on rows 2 and 5 give
        // 2, then 99.
        int found = -1;
        for (int r = 0; r < 12; ++r)
            if (!sameblock(g.displaygrid, 4, rowy(r), g.canvasgrid, 4, rowy(r), 16, 16)) found = found < 0 ? r : 99;
        return found;
    }
    // One pixel inside the bar is enough to tell whether it is drawn, which is how the screen
    // shows that the list can still scroll that way.
    bool upbar() const { return pixel(17, 49) == colour(g.scrollcolour); }
    bool downbar() const { return pixel(17, 249) == colour(g.scrollcolour); }
    // The group's entries from top on fill the rows; the rows after its end are empty.
    ::testing::AssertionResult showsgroup(int group, int top) const {
        platform::GridData s = qvtest::shown();
        if (!qvtest::showstext(s, controlgrouplabel(group), 136, 40, g.paneltextcolour))
            return ::testing::AssertionFailure() << "label of group " << group;
        const std::vector<int>& types = controlgroup(group);
        for (int r = 0; r < 12; ++r) {
            // The list index is the scroll offset plus the screen row: with top 9, row 11 shows
            // entry 20. The size is cast so that the comparison stays between signed numbers.
            if (top + r < int(types.size())) {
                int type = types[size_t(top + r)];
                if (!qvtest::showstext(s, controlpattern(type), 20, rowy(r), g.listtextcolour) ||
                    !qvtest::showstext(s, controltypedesc(type, 1), 96, rowy(r), g.infotextcolour))
                    return ::testing::AssertionFailure() << "row " << r << " type " << type;
            } else {
                // An empty row must have the plain list colour over the whole pattern column, so
                // text left over from a longer group or an earlier scroll position is caught.
                for (int x = 20; x < 88; ++x)
                    for (int y = rowy(r); y < rowy(r) + 8; ++y)
                        if (s.at(x, y) != colour(g.listcolour)) return ::testing::AssertionFailure() << "row " << r;
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(CatalogueScreen, StaticPicture) {
    // Queued before the call, because pickcontrol keeps taking input until something ends it.
    keys("Esc");
    int type = 5;
    EXPECT_EQ(pickcontrol(type, 1), 1);
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 16, 20, g.buttontextcolour));
    EXPECT_EQ(pixel(16, 16), colour(g.buttoncolour));
    // The last pixel of the Cancel button, which covers x 16 to 95 and y 16 to 31; the click cases
    // below try the same edge from both sides.
    EXPECT_EQ(pixel(95, 31), colour(g.buttoncolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.leftglyph, 112, 40, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.rightglyph, 240, 40, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(pixel(8, 8), colour(g.panelcolour));
    EXPECT_EQ(pixel(279, 263), colour(g.panelcolour));
    EXPECT_EQ(pixel(7, 8), colour(g.backgroundcolour));
    // These pixels pin the borders between the columns: the list ends at x 87, one column of panel
    // colour follows at 88, and the descriptions begin at 89.
    EXPECT_EQ(pixel(87, 247), colour(g.listcolour));
    EXPECT_EQ(pixel(88, 150), colour(g.panelcolour));
    EXPECT_EQ(pixel(89, 247), colour(g.infocolour));
    EXPECT_EQ(pixel(271, 56), colour(g.infocolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.downglyph, 48, 248, g.scrollarrowcolour));
    EXPECT_TRUE(showsgroup(0, 0));
    EXPECT_EQ(handrow(), 0);
}

// Where each input leaves the catalogue, and what it hands back.
TEST_F(CatalogueScreen, MovingScrollingAndChoosing) {
    struct Case {
        int textkind;
        std::string input;
        int result, type;   // type: what the caller's variable holds afterwards
        // hand is a row on the screen, not an index into the group; the entry it points at is top
        // + hand.
        int group, top, hand;
        bool up, down;
    };
    // Not a type the catalogue offers, so finding it unchanged afterwards shows that leaving
    // without a choice did not write to the caller's variable.
    const int keep = 99;
    auto times = [](const std::string& line, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += line;
        return out;
    };
    // Down moves the hand to row 11 and only then scrolls, and Up mirrors this at row 0. Down 11,
    // Down 3, Up 11 and Up thus go to hand 11, top 3, hand 0 and finally top 2. Clicks on the
    // scroll bars move the list but leave the hand where it is. The hand may also stand on a row
    // past the end of a short group, where Z chooses nothing.
    const Case cases[] = {
        // The group textkind gives.
        {0, "key Esc\n", 1, keep, 1, 0, 0, false, true},
        {1, "key Esc\n", 1, keep, 0, 0, 0, false, true},
        {2, "key Esc\n", 1, keep, 0, 0, 0, false, true},
        {7, "key Esc\n", 1, keep, 0, 0, 0, false, true},
        // Left and Right, wrapping, each back on row 0 at the top.
        {2, "key Right\nkey Right\nkey Esc\n", 1, keep, 2, 0, 0, false, true},
        {1, "key Left\nkey Esc\n", 1, keep, 5, 0, 0, false, false},
        {1, "key Left\nkey Right\nkey Esc\n", 1, keep, 0, 0, 0, false, true},
        {0, "key Down 11\nkey Down 3\nkey Right\nkey Esc\n", 1, keep, 2, 0, 0, false, true},
        {0, "key Down 4\nkey Left\nkey Esc\n", 1, keep, 0, 0, 0, false, true},
        {1, "click 115 44\nkey Esc\n", 1, keep, 5, 0, 0, false, false},
        {1, "click 247 47\nkey Esc\n", 1, keep, 1, 0, 0, false, true},
        {1, "click 111 44\nclick 248 44\nkey Esc\n", 1, keep, 0, 0, 0, false, true},
        // The "see more" entries open the forms of 01, 02 and 11.
        {1, "key Down\nkey Z\nkey Esc\n", 1, keep, 3, 0, 0, false, true},
        {2, "key Down 2\nkey Z\nkey Esc\n", 1, keep, 4, 0, 0, false, true},
        {1, "key Down 6\nkey Enter\nkey Esc\n", 1, keep, 5, 0, 0, false, false},
        {1, "click 150 76\nkey Esc\n", 1, keep, 3, 0, 0, false, true},
        {1, "key Down\nkey Z\nkey Z\n", 0, 4, 3, 0, 0, false, true},
        {1, "key Down\nkey Z\nkey Down 13\nkey Z\n", 0, 17, 3, 2, 11, true, false},
        // " Menu text " scrolls as far as top 9.
        {0, "key Down 11\nkey Down\nkey Esc\n", 1, keep, 1, 1, 11, true, true},
        {0, "key Down 11\nkey Down 20\nkey Esc\n", 1, keep, 1, 9, 11, true, false},
        {0, "key Down 11\nkey Down 20\nkey Z\n", 0, 78, 1, 9, 11, true, false},
        {0, "key Down 11\nkey Down 3\nkey Up 11\nkey Up\nkey Esc\n", 1, keep, 1, 2, 0, true, true},
        {0, "key Up\nkey Esc\n", 1, keep, 1, 0, 0, false, true},
        {0, "click 16 248\nclick 87 255\nkey Esc\n", 1, keep, 1, 2, 0, true, true},
        {0, "click 50 250\nclick 50 48\nkey Esc\n", 1, keep, 1, 0, 0, false, true},
        {0, "click 50 52\nkey Esc\n", 1, keep, 1, 0, 0, false, true},
        {0, times("click 50 250\n", 10) + "key Esc\n", 1, keep, 1, 9, 0, true, false},
        // Clicks on the rows choose them.
        {0, "click 100 92\n", 0, 36, 1, 0, 0, false, true},
        {0, "click 16 56\n", 0, 2, 1, 0, 0, false, true},
        {0, "click 271 247\n", 0, 59, 1, 0, 0, false, true},
        {0, times("click 50 250\n", 9) + "click 20 240\n", 0, 78, 1, 9, 0, true, false},
        {1, "key Left\nclick 100 200\nkey Esc\n", 1, keep, 5, 0, 0, false, false},
        {1, "key Left\nkey Down 6\nkey Z\nkey Esc\n", 1, keep, 5, 0, 6, false, false},
        {1, "key Left\nkey Down 4\nkey Z\n", 0, 42, 5, 0, 4, false, false},
        {1, "click 272 100\nclick 15 100\nclick 100 248\nkey Esc\n", 1, keep, 0, 0, 0, false, true},
        // Cancel, Esc and the closing of the window.
        {0, "click 20 20\n", 1, keep, 1, 0, 0, false, true},
        {0, "click 95 31\n", 1, keep, 1, 0, 0, false, true},
        {0, "click 96 31\nclick 95 32\nkey Esc\n", 1, keep, 1, 0, 0, false, true},
        {0, "key Down 2\nclose\n", 1, keep, 1, 0, 2, false, true},
    };
    for (const Case& c : cases) {
        // The cases share one process, so the quit flag and any input lines left unread are
        // cleared to keep one case from deciding the next.
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        int type = keep;
        EXPECT_EQ(pickcontrol(type, c.textkind), c.result) << c.input;
        EXPECT_EQ(type, c.type) << c.input;
        // An input that should be ignored is followed by Esc; had it ended the screen early, that
        // Esc would still be waiting here.
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        EXPECT_TRUE(showsgroup(c.group, c.top)) << c.input;
        EXPECT_EQ(handrow(), c.hand) << c.input;
        EXPECT_EQ(upbar(), c.up) << c.input;
        EXPECT_EQ(downbar(), c.down) << c.input;
    }
    // The last case closes the window, so the flag is cleared again for what runs after this test.
    g.quitflag = 0;
}

// Every call starts afresh on its group's first row.
TEST_F(CatalogueScreen, EachCallStartsAtTheTop) {
    int type = 0;
    // Leaves the first call in another group, scrolled and with the hand on the bottom row, so
    // that any position kept between calls would show in the second one. Five more Downs scroll by
    // just two, the end of that group.
    script("key Right\nkey Down 11\nkey Down 5\nkey Esc\n");
    EXPECT_EQ(pickcontrol(type, 0), 1);
    EXPECT_TRUE(showsgroup(2, 2));
    script("key Esc\n");
    EXPECT_EQ(pickcontrol(type, 0), 1);
    EXPECT_TRUE(showsgroup(1, 0));
    EXPECT_EQ(handrow(), 0);
}

}  // namespace
