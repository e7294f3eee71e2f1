// Ability reads, prices, type names, the summary box's lines and the type
// chooser.
#include <string>
#include <vector>

#include "characters/abilities.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// load writes img to the working file that the functions under test read. Changes to img count
// from the next load on, so a test edits first and loads afterwards.
class AbilityReads : public qvtest::ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        qvtest::putabilities(img);
    }
    // Pending input and the quit flag are cleared too, so a case that ended by closing the window
    // can't disturb the next.
    void load() {
        platform::clearInput();
        g.quitflag = 0;
        img.save(g.tempfile);
    }
};

TEST_F(AbilityReads, RecordIsReadFromItsOffset) {
    load();
    for (int id : {0, 1, 0x7F, g.abilmax}) {
        // -1 can't be a stored byte, so an element that readabil leaves unwritten fails the
        // comparison.
        std::vector<int> record(8, -1);
        readabil(id, record);
        std::array<uint8_t, 8> want = qvtest::abilityrecord(id);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(record[size_t(k)], want[size_t(k)]) << id << " byte " << k;
    }
}

TEST_F(AbilityReads, PriceIsSixBcdDigitsOfIdsBelow128) {
    struct Case {
        int id;
        std::vector<int> stored;   // empty: the fixture's bytes
        int want;                  // -7: the variable left untouched
    };
    // Each nibble counts as a decimal digit whatever its value: 0x0A gives 0 * 10 + 10 = 10, worth
    // 100000, and 0x0F adds 15, together 100015. In the same way 0xF0 gives 150, worth 1500000.
    const Case cases[] = {
        {5, {0x00, 0x10, 0x50}, 1050},
        {0, {0x12, 0x34, 0x56}, 123456},
        {127, {0x99, 0x99, 0x99}, 999999},
        {6, {0x0A, 0x00, 0x0F}, 100015},   // a nibble above 9 counts with its value
        {7, {0xF0, 0x00, 0x00}, 1500000},
        {9, {}, qvtest::itemprice(9)},
        {128, {}, -7},
        {-1, {}, -7},
        {255, {}, -7},
    };
    // The bytes of the cases go in before the one load. An empty list writes nothing, which also
    // keeps pricepos from being asked for an id without a price.
    for (const Case& c : cases)
        for (size_t k = 0; k < c.stored.size(); ++k) img.bytes[size_t(qvtest::pricepos(c.id)) + k] = uint8_t(c.stored[k]);
    load();
    for (const Case& c : cases) {
        // Set again for each case, so that a price left from the case before can't pass for an
        // untouched variable.
        int price = -7;
        lookupprice(c.id, price);
        EXPECT_EQ(price, c.want) << c.id;
    }
}

TEST(AbilityPrice, StoredDigitsOfAPrice) {
    struct Case {
        int price;
        std::array<int, 3> bytes;
    };
    // Each byte takes two decimal digits, highest first: 1050 is 00 10 50. Both directions are
    // checked on the same pairs, so the two functions have to be inverses there.
    const Case cases[] = {{123456, {0x12, 0x34, 0x56}}, {5, {0x00, 0x00, 0x05}}, {0, {0, 0, 0}},
                          {999999, {0x99, 0x99, 0x99}}, {1050, {0x00, 0x10, 0x50}}};
    for (const Case& c : cases) {
        EXPECT_EQ(pricebcd(c.price), c.bytes) << c.price;
        EXPECT_EQ(bcdprice(c.bytes[0], c.bytes[1], c.bytes[2]), c.price) << c.price;
    }
}

TEST(AbilityTypes, NamesOfTheTypes) {
    struct Case {
        int type;
        const char *line1, *line2;
    };
    // The last type with a name is 48; numbers outside the range give two empty lines. The leading
    // spaces of a second line are part of its text.
    const Case cases[] = {
        {0, "Non-combat", ""},         {1, "Paralysis/", "    release"}, {13, "Glass sword", ""},
        {24, "Cure (N)", ""},          {34, "Magical", " damage (W)"},  {46, "Attr up (A)", "   (shadow)"},
        {48, "Status", " change (W)"}, {49, "", ""},                     {-1, "", ""},
        {0x3A, "", ""},
    };
    for (const Case& c : cases) {
        // Both strings start filled, so an expected empty line passes only if the function clears
        // it.
        std::string l1 = "x", l2 = "y";
        abiltypename(c.type, l1, l2);
        EXPECT_EQ(l1, c.line1) << c.type;
        EXPECT_EQ(l2, c.line2) << c.type;
    }
}

TEST(AbilitySummary, FourLinesOfTheFlags) {
    struct Case {
        std::vector<int> record;
        std::array<std::string, 4> lines;
    };
    // Bytes 0, 1 and 7 decide; the others are noise.
    auto rec = [](int b0, int b1, int b7) { return std::vector<int>{b0, b1, 0x33, 0x44, 0x55, 0x66, 0x77, b7}; };
    // Bit 0 of byte 0 is combat use, bit 1 field use. The top two bits of byte 1 give the target,
    // so 0x80 is one enemy, or a group once bit 7 of byte 7 is set. 0x19 has bits 4, 3 and 0, and
    // bit 4 decides for "Counters". 0xCC has slot bits 2 and 3, hence "Multi slot"; its bits 6 and
    // 7 don't count.
    const Case cases[] = {
        {rec(0x00, 0x00, 0x00), {"Usable: N", "", "", ""}},
        {rec(0x01, 0x80, 0x00), {"Usable: C", "One enemy", "", ""}},
        {rec(0x01, 0x80, 0x80), {"Usable: C", "Enemy group", "", ""}},
        {rec(0x01, 0xC0, 0x00), {"Usable: C", "All enemies", "", ""}},
        {rec(0x03, 0xC0, 0x80), {"Usable: CF", "Malformed", "", ""}},
        {rec(0x01, 0x00, 0x00), {"Usable: C", "One ally", "", ""}},
        {rec(0x01, 0x40, 0x00), {"Usable: C", "Self/allies", "", ""}},
        {rec(0x01, 0x40, 0x80), {"Usable: C", "Self/allies", "", ""}},
        {rec(0x01, 0x00, 0xBF), {"Usable: C", "Ally group", "", ""}},
        // Without combat use the target line is empty whatever the bits hold.
        {rec(0x02, 0xC0, 0x80), {"Usable: F", "", "", ""}},
        {rec(0x00, 0x80, 0x00), {"Usable: N", "", "", ""}},
        // The highest of bits 0-4 of byte 1 names the defence.
        {rec(0x00, 0x01, 0), {"Usable: N", "", "Defends", ""}},
        {rec(0x00, 0x03, 0), {"Usable: N", "", "Counters", ""}},
        {rec(0x00, 0x05, 0), {"Usable: N", "", "Counters", ""}},
        {rec(0x00, 0x0F, 0), {"Usable: N", "", "Reflects", ""}},
        {rec(0x00, 0x19, 0), {"Usable: N", "", "Counters", ""}},
        {rec(0x00, 0xE0, 0), {"Usable: N", "", "", ""}},
        // The slot of bits 2-5 of byte 0.
        {rec(0x04, 0, 0), {"Usable: N", "", "", "Head slot"}},
        {rec(0x08, 0, 0), {"Usable: N", "", "", "Body slot"}},
        {rec(0x10, 0, 0), {"Usable: N", "", "", "Hands slot"}},
        {rec(0x20, 0, 0), {"Usable: N", "", "", "Feet slot"}},
        {rec(0xCC, 0, 0), {"Usable: N", "", "", "Multi slot"}},
        {rec(0xC0, 0, 0), {"Usable: N", "", "", ""}},
    };
    for (const Case& c : cases) {
        std::array<std::string, 4> got = abilsummary(c.record);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[size_t(i)], c.lines[size_t(i)])
                << "line " << i + 1 << " of " << hexdigits(c.record[0], 2) << " " << hexdigits(c.record[1], 2) << " "
                << hexdigits(c.record[7], 2);
    }
}

// Adds nothing to the fixture; the separate name gives the chooser's tests a group of their own.
class TypeChooser : public AbilityReads {};

TEST_F(TypeChooser, StartsOnThePageOfTheType) {
    struct Case {
        int type;
        // In these cases it is the type rounded down to a multiple of four: 43 opens the page at
        // 40, with the hand in row 3.
        int first;      // the entry shown in row 0
        const char* input;
        int result, chosen;
    };
    // Rows are 24 pixels high from y 64, so y 231 is row 6, entry 4 + 6 = 10, and y 232 is already
    // the bar below. From 43, Up 4 takes three steps to row 0 and a fourth that scrolls to 39.
    // From 0x3A, Up 10 gives 58 - 10 = 48.
    const Case cases[] = {
        {0x2B, 40, "key Z\n", 0, 43},
        {0x2B, 40, "key Down 3\nkey Z\n", 0, 46},
        {0x2B, 40, "key Up 4\nkey Z\n", 0, 39},             // scrolls up one entry from row 0
        {0x2B, 40, "key Esc\n", 1, 0x2B},
        {48, 48, "key Z\n", 0, 48},
        {48, 48, "key Down\nkey Z\nkey Esc\n", 1, 48},       // an empty row chooses nothing
        {48, 48, "click 100 100\nclick 100 64\n", 0, 48},
        {0x3A, 56, "key Z\nkey Up 2\nkey Z\nkey Esc\n", 1, 0x3A},
        {0x3A, 56, "key Up 10\nkey Z\n", 0, 48},            // scrolling brings entries back
        {0x3A, 56, "key Up 11\nkey Z\n", 0, 47},
        {5, 4, "click 100 231\n", 0, 10},
        {5, 4, "click 100 40\n", 1, 5},
        {5, 4, "click 100 232\nclick 100 231\n", 0, 11},     // the scroll-down bar
        {5, 4, "click 100 60\nclick 100 64\n", 0, 3},        // the scroll-up bar
        {0, 0, "click 100 60\nclick 100 64\n", 0, 0},        // nothing above entry 0
        {42, 40, "key Down 6\nkey Z\n", 0, 48},              // not past entry 48
        {5, 4, "close\n", 1, 5},
    };
    for (const Case& c : cases) {
        load();
        // The picture is taken before the case's own input, so it shows the page as it opened.
        script(std::string("shot ") + dir.file("start.bmp") + "\n" + c.input);
        int type = c.type;
        EXPECT_EQ(pickabiltype(type), c.result) << c.type << ": " << c.input;
        EXPECT_EQ(type, c.chosen) << c.type << ": " << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        platform::GridData s = qvtest::readshot(dir.file("start.bmp"));
        for (int r = 0; r < 7; ++r) {
            int t = c.first + r;
            std::string l1, l2;
            abiltypename(t, l1, l2);
            // Past entry 48 the name is empty, so there it is the missing number that makes this
            // false.
            bool shows = qvtest::showstext(s, hexdigits(t, 2), 84, 68 + 24 * r, g.listtextcolour) &&
                         qvtest::showstext(s, l1, 116, 68 + 24 * r, g.listtextcolour);
            EXPECT_EQ(shows, t <= 48) << c.type << " row " << r;
        }
        // The lower bar needs an entry after the seventh row: a page from 40 is followed by 47, so
        // it has one; a page from 48 would be followed by 55, so it has none.
        EXPECT_EQ(s.at(140, 232) == palettecolour(g.scrollcolour), c.first + 7 <= 48) << c.type;
        EXPECT_EQ(s.at(76, 56) == palettecolour(g.scrollcolour), c.first > 0) << c.type;
    }
}

}  // namespace
