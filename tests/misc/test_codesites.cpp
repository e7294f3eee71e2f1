// The recogniser of code sites and the two screens' item tables, on byte
// arrays: what every item reads, what every write changes in the whole
// image, and the writes that must not happen.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "misc/codeitems.h"
#include "misc/codesites.h"
#include "misc/fighttweaks.h"
#include "misc/storyconfig.h"
#include "tests/fixtures/codesites.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using namespace qvtest;

// Puts bytes into the form that hexbytes reads, two digits each with single spaces between, so a
// failed comparison shows readable bytes. The unsigned loop variable keeps bytes from 0x80 up from
// reaching hexdigits as negative numbers where char is signed. An empty string gives an empty
// string.
std::string hex(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += (out.empty() ? "" : " ") + hexdigits(c, 2);
    return out;
}

// A site starts at key + distance and counts only if all its bytes lie in the image. sitestart
// gives that offset or -1, and readsite must agree with it in every case.
TEST(CodeSites, ASiteIsReadOnlyInsideTheImageAndNeverAtKeyZero) {
    ArrayBytes b(hexbytes("1E 12 01 00 00 CD 3E 07"));
    struct Case {
        long key;
        int distance;
        long length;
        long start;   // -1 not read
    };
    // The array has 8 bytes. Key 2 with length 6 covers bytes 2 to 7 and is read, while key 3
    // would also need byte 8. A negative distance means the key points past the start of the
    // pattern: key 3 with -3 starts at 0, but key 1 with -2 would start at -1.
    const Case cases[] = {
        {0, 0, 6, -1},     // key 0: never read, although the bytes there would match
        {1, -1, 6, 0},     // begins at offset 0, from key 1: read
        {1, -2, 2, -1},    // would begin before offset 0
        {3, -3, 2, 0},
        {2, 0, 6, 2},      // ends exactly at the end
        {3, 0, 6, -1},     // one byte past it
        {8, 0, 1, -1},
        {7, 0, 1, 7},
    };
    for (const Case& c : cases) {
        long want = c.start;
        EXPECT_EQ(sitestart(b, c.key, c.distance, c.length), want) << c.key << " " << c.distance;
        // Stands in for the caller's earlier content: a site that isn't read must leave the output
        // string as it was, not clear it.
        std::string got = "untouched";
        EXPECT_EQ(readsite(b, c.key, c.distance, c.length, got), want >= 0) << c.key;
        if (want < 0) EXPECT_EQ(got, "untouched");
        else EXPECT_EQ(got, b.bytes.substr(size_t(want), size_t(c.length)));
    }
}

// v and w stand for the operands to be read, and xx and nn both for a byte that is not compared. A
// match needs the same length as well as the same bytes, so three bytes fail against a pattern of
// four even though all three fit.
TEST(CodeSites, PatternsAndOperands) {
    EXPECT_EQ(pattern("1E v 01 xx nn CD w"), (Pattern{0x1E, valuev, 0x01, anybyte, anybyte, 0xCD, valuew}));
    EXPECT_TRUE(matches(hexbytes("1E 99 01 55 66 CD 00"), pattern("1E v 01 xx xx CD w")));
    EXPECT_FALSE(matches(hexbytes("1E 99 02 55 66 CD 00"), pattern("1E v 01 xx xx CD w")));
    EXPECT_FALSE(matches(hexbytes("1E 99 01"), pattern("1E v 01 xx")));
    // A banked operand keeps the low 14 bits of the offset, adds 0x4000 and is stored low byte
    // first: 0x180F8 gives 0x00F8, then 0x40F8, then F8 40. The top of a bank, 0x1FFFF, gives
    // 0x7FFF. A plain operand below 0x4000 is the offset itself, so 0x1ED is ED 01.
    EXPECT_EQ(hex(bankedoperand(0x180F8)), "F8 40");
    EXPECT_EQ(hex(bankedoperand(0x18A29)), "29 4A");
    EXPECT_EQ(hex(bankedoperand(0x1FFFF)), "FF 7F");
    EXPECT_EQ(hex(plainoperand(0x1ED)), "ED 01");
    EXPECT_EQ(hex(plainoperand(0x3FFF)), "FF 3F");
}

// The test image of the screens as a byte array, with the format values of
// its sites in effect.
class CodeItemsTest : public ScreenTest {
protected:
    // The format is read before the tables are built because the items take their site keys from
    // it. A test that changes a key afterwards builds a new table for itself.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(readcodesiteformat(dir));
        img = codesiteimage();
        start = std::string(img.bytes.begin(), img.bytes.end());
        bytes.bytes = start;
        story = storyitems();
        fight = fightitems();
    }
    // Only 's' picks the Story config table; every other letter gives Fight tweaks, for which the
    // cases write 'f'.
    const CodeItems& table(char screen) const { return screen == 's' ? story : fight; }
    // The start image with the runs written over it.
    std::string with(const std::vector<CodeRun>& runs) const {
        // Begins with the start image each time, not with what bytes holds now, so earlier changes
        // are dropped unless the caller lists them again. Each run replaces as many bytes as it
        // brings, which keeps the later offsets in place as long as the run ends inside the image.
        std::string s = start;
        for (const CodeRun& r : runs) {
            std::string b = hexbytes(r.bytes);
            s.replace(size_t(r.offset), b.size(), b);
        }
        return s;
    }
    // Compares the array under test with want over its whole length. An empty result means equal,
    // so a write outside the item's own sites shows up too.
    std::string diff(const std::string& want) const {
        return diffs(std::vector<uint8_t>(bytes.bytes.begin(), bytes.bytes.end()),
                     std::vector<uint8_t>(want.begin(), want.end()));
    }

    TestImage img;
    // The reference for every comparison. Tests change bytes or a copy, not this string.
    std::string start;
    // The one array that detectitem reads and applyitem writes. It keeps its content from case to
    // case, so each case sets it before use.
    ArrayBytes bytes;
    CodeItems story, fight;
};

// v and w are the values of an item's first and second field, and w stays 0 for an item with one
// field. The toggles, story items 25 and 26 and fight items 0 to 14, read 0 because the test image
// holds them switched off.
TEST_F(CodeItemsTest, EveryItemReadsItsSites) {
    struct Case {
        int item, v, w;
    };
    const Case storycases[] = {
        {0, 0x12, 0}, {1, 3, 0},     {2, 5, 0},     {3, 0x1A, 0},  {4, 0x21, 1},  {5, 0x22, 2},  {6, 0x23, 3},
        {7, 7, 0},    {8, 3, 0},     {9, 3, 5},     {10, 0x20, 0}, {11, 0x0A, 1}, {12, 0x0B, 2}, {13, 0x30, 0},
        {14, 9, 0},   {15, 0x31, 0}, {16, 0x0C, 0}, {17, 0x0D, 4}, {18, 0x15, 0}, {19, 0x0E, 1}, {20, 0x0F, 2},
        {21, 0x16, 0}, {22, 5, 0},   {23, 10, 0},   {24, 20, 0},   {25, 0, 0},    {26, 0, 0},
    };
    ASSERT_EQ(story.size(), 27u);
    for (const Case& c : storycases) {
        Detected d = detectitem(story, c.item, bytes);
        EXPECT_TRUE(d.recognised) << "story " << c.item;
        EXPECT_EQ(d.v, c.v) << "story " << c.item;
        EXPECT_EQ(d.w, c.w) << "story " << c.item;
    }
    const int fightvalues[34] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10, 20,
                                 30, 40, 50, 60, 70, 80, 90, 99, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 5, 6};
    ASSERT_EQ(fight.size(), 34u);
    for (int i = 0; i < 34; ++i) {
        Detected d = detectitem(fight, i, bytes);
        EXPECT_TRUE(d.recognised) << "fight " << i;
        EXPECT_EQ(d.v, fightvalues[i]) << "fight " << i;
    }
    // Items run from 0 to 33, so 34 is one past the last. An index outside the table counts as not
    // recognised.
    EXPECT_FALSE(detectitem(fight, 34, bytes).recognised);
    EXPECT_FALSE(detectitem(fight, -1, bytes).recognised);
    // Detection only reads: after all the calls above the array is still the start image.
    EXPECT_EQ(bytes.bytes, start);
}

// Switches each toggle on, on again, off and off again. On must give exactly the listed runs and
// off exactly the start image, so the form written for off has to restore each operand the on form
// replaced. The repeated calls show that asking for the present state changes nothing.
TEST_F(CodeItemsTest, TogglesWriteTheirFixedFormAndBackByteForByte) {
    struct Case {
        char screen;
        int item;
        std::vector<CodeRun> on;
    };
    // Story item 25 writes a routine of 26 bytes at 0x1E3 and two jumps into it. The first goes to
    // its start, E3 01, and the second to its second entry ten bytes in, 0x1E3 + 10 = 0x1ED. The
    // routine ends in C3 B3 03, a jump back to 0x3B3, the byte just after the second jump. A
    // change to the routine's length or entries has to keep these three addresses in step.
    const Case cases[] = {
        {'s', 25,
         {{0x1E3, "FE 63 38 03 3E 63 77 C3 34 12 5D 54 11 E6 03 CD 68 01 30 02 E5 D1 E1 C3 B3 03"},
          {0x3A4, "C3 E3 01"},
          {0x3B0, "C3 ED 01"}}},
        {'s', 26, {{0x3C0, "F0 CD C6 08 6F 26 CC 5E 2C 56 D6 02"}}},
        {'f', 0, {{0x18A04, "38"}}},
        // Bytes 27-29 (the call saw fix 3 changes) are never written.
        {'f', 1, {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 47 7F 7F"}}},
        {'f', 2, {{0x189F0, "CD C6 40"}}},
        {'f', 3, {{0x18EBB, "9F D0"}, {0x18EC3, "B8 30"}}},
        {'f', 4, {{0x19201, "06"}, {0x19205, "04"}, {0x19209, "02"}}},
        {'f', 5, {{0x18553, "28"}}},
        {'f', 6, {{0x18C0F, "78 CD 12 34 E5"}}},
        {'f', 7, {{0x18E78, "28"}}},
        {'f', 8, {{0x18990, "CD F3 40"}}},
        {'f', 9, {{0x18D51, "79"}}},
        {'f', 10, {{0x19211, "20"}}},
        {'f', 11, {{0x18AD2, "B8"}}},
        {'f', 12, {{0x18DCC, "80 47"}}},
        {'f', 13, {{0x187CB, "D8"}}},
        // Each site turns its own call operand round.
        {'f', 14, {{0x19220, "CD 10 41 5F"}, {0x19228, "CD 20 42 5F"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.screen) + " " + std::to_string(c.item));
        const CodeItems& t = table(c.screen);
        bytes.bytes = start;
        // The arguments after the item are the new value and the field. A toggle has a single
        // field, so 1, 1 switches it on and 0, 1 switches it off.
        applyitem(t, c.item, 1, 1, bytes);
        EXPECT_EQ(diff(with(c.on)), "");
        Detected d = detectitem(t, c.item, bytes);
        EXPECT_TRUE(d.recognised);
        EXPECT_EQ(d.v, 1);
        applyitem(t, c.item, 1, 1, bytes);   // already on: nothing more
        EXPECT_EQ(diff(with(c.on)), "");
        applyitem(t, c.item, 0, 1, bytes);
        EXPECT_EQ(diff(start), "");
        EXPECT_EQ(detectitem(t, c.item, bytes).v, 0);
        applyitem(t, c.item, 0, 1, bytes);   // already off
        EXPECT_EQ(diff(start), "");
    }
}

// Where a value stands in the code more than once, one call has to write all its copies, since
// copies that differ are no longer recognised. Item 23 puts FF at 0x381, 0x385, 0x389 and 0x38D.
TEST_F(CodeItemsTest, OperandsAreWrittenAtEveryCopy) {
    struct Case {
        char screen;
        int item, value, field;
        std::vector<CodeRun> want;
    };
    // The field number follows the meaning, not the address: item 9 has field 2 at 0x211, in front
    // of field 1 at 0x213. Most values are given in hex, but fight item 24 takes the decimal 50,
    // which is the byte 32. Zero is a value like any other, as fight item 15 shows.
    const Case cases[] = {
        {'s', 0, 0x11, 1, {{0x201, "11"}}},
        {'s', 0, 0x11, 2, {}},   // a one-field item has no field 2
        {'s', 1, 0x02, 1, {{0x222, "02"}}},
        {'s', 7, 0x0A, 1, {{0x284, "0A"}, {0x291, "0A"}}},
        {'s', 8, 0x04, 1, {{0x2A1, "04"}, {0x296, "04"}}},
        {'s', 9, 0x07, 2, {{0x211, "07"}}},
        {'s', 9, 0x09, 1, {{0x213, "09"}}},
        {'s', 16, 0x01, 1, {{0x311, "01"}, {0x315, "01"}, {0x319, "01"}}},
        {'s', 17, 0x03, 2, {{0x321, "03"}}},
        {'s', 17, 0x06, 1, {{0x324, "06"}}},
        {'s', 20, 0x05, 1, {{0x353, "05"}, {0x359, "05"}}},
        {'s', 20, 0x06, 2, {{0x351, "06"}, {0x35E, "06"}}},
        {'s', 23, 0xFF, 1, {{0x381, "FF"}, {0x385, "FF"}, {0x389, "FF"}, {0x38D, "FF"}}},
        {'s', 2, 0x07, 1, {{0x234, "07"}}},
        {'s', 3, 0x1F, 1, {{0x241, "1F"}}},
        {'s', 4, 0x05, 1, {{0x251, "05"}}},
        {'s', 4, 0x06, 2, {{0x256, "06"}}},
        {'s', 5, 0x07, 1, {{0x261, "07"}}},
        {'s', 5, 0x08, 2, {{0x266, "08"}}},
        {'s', 6, 0x09, 1, {{0x271, "09"}}},
        {'s', 6, 0x0A, 2, {{0x276, "0A"}}},
        {'s', 10, 0x40, 1, {{0x2B1, "40"}}},
        {'s', 11, 0x0C, 1, {{0x2C3, "0C"}}},
        {'s', 11, 0x04, 2, {{0x2C1, "04"}}},
        {'s', 12, 0x0D, 1, {{0x2D3, "0D"}}},
        {'s', 12, 0x05, 2, {{0x2D1, "05"}}},
        {'s', 13, 0x41, 1, {{0x2E1, "41"}}},
        {'s', 14, 0x0B, 1, {{0x2F4, "0B"}}},
        {'s', 15, 0x42, 1, {{0x301, "42"}}},
        {'s', 18, 0x43, 1, {{0x331, "43"}}},
        {'s', 19, 0x03, 1, {{0x341, "03"}}},
        {'s', 19, 0x04, 2, {{0x346, "04"}}},
        {'s', 21, 0x44, 1, {{0x361, "44"}}},
        {'s', 22, 0xC8, 1, {{0x371, "C8"}}},
        {'s', 24, 0x63, 1, {{0x391, "63"}}},
        {'f', 15, 0x00, 1, {{0x19236, "00"}}},
        {'f', 24, 50, 1, {{0x19088, "32"}, {0x1908C, "32"}}},
        {'f', 26, 0x40, 1, {{0x19261, "40"}, {0x19266, "40"}}},
        {'f', 27, 0x41, 1, {{0x19271, "41"}, {0x19279, "41"}}},
        {'f', 28, 0x42, 1, {{0x19281, "42"}, {0x19289, "42"}}},
        {'f', 32, 0x4F, 1, {{0x18E65, "4F"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.screen) + " " + std::to_string(c.item) + " field " + std::to_string(c.field));
        bytes.bytes = start;
        applyitem(table(c.screen), c.item, c.value, c.field, bytes);
        EXPECT_EQ(diff(with(c.want)), "");
    }
}

// Every Story config operand is written only while the opcode in front of
// it (at every copy) still stands; the other field's opcode does not matter.
TEST_F(CodeItemsTest, StoryOperandsCheckTheOpcodeInFront) {
    struct Case {
        int item, field;
        std::vector<long> checked;   // each changed alone: nothing written
        long other;                  // changed: the field is still written (0: none)
    };
    // The operand's address less one is the opcode to check: item 7 writes 0x284 and 0x291, so
    // 0x283 and 0x290 are turned. Turning either one alone must stop both writes, otherwise the
    // two copies would end up different.
    const Case cases[] = {
        {0, 1, {0x200}, 0},           {1, 1, {0x220}, 0},           {2, 1, {0x233}, 0},
        {3, 1, {0x240}, 0},           {4, 1, {0x250}, 0x255},       {4, 2, {0x255}, 0x250},
        {5, 1, {0x260}, 0x265},       {5, 2, {0x265}, 0x260},       {6, 1, {0x270}, 0x275},
        {6, 2, {0x275}, 0x270},       {7, 1, {0x283, 0x290}, 0},    {8, 1, {0x2A0, 0x295}, 0},
        {9, 1, {0x212}, 0x210},       {9, 2, {0x210}, 0x212},       {10, 1, {0x2B0}, 0},
        {11, 1, {0x2C2}, 0x2C0},      {11, 2, {0x2C0}, 0x2C2},      {12, 1, {0x2D2}, 0x2D0},
        {12, 2, {0x2D0}, 0x2D2},      {13, 1, {0x2E0}, 0},          {14, 1, {0x2F3}, 0},
        {15, 1, {0x300}, 0},          {16, 1, {0x310, 0x314, 0x318}, 0},
        {17, 1, {0x323}, 0x320},      {17, 2, {0x320}, 0x323},      {18, 1, {0x330}, 0},
        {19, 1, {0x340}, 0x345},      {19, 2, {0x345}, 0x340},      {20, 1, {0x352, 0x358}, 0x350},
        {20, 2, {0x350, 0x35D}, 0x352}, {21, 1, {0x360}, 0},        {22, 1, {0x370}, 0},
        {23, 1, {0x380, 0x384, 0x388, 0x38C}, 0},                   {24, 1, {0x390}, 0},
    };
    // Gives the start image with all bits of one byte turned, which can't equal the original byte
    // whatever it was.
    auto flipped = [&](long at) {
        std::string s = start;
        s[size_t(at)] = char(s[size_t(at)] ^ 0xFF);
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " field " + std::to_string(c.field));
        for (long at : c.checked) {
            std::string changed = flipped(at);
            bytes.bytes = changed;
            applyitem(story, c.item, 0x3C, c.field, bytes);
            EXPECT_EQ(diff(changed), "") << at;
        }
        // Here the two orders must agree. plain is written first and has the other opcode turned
        // afterwards, while bytes has it turned first and is written afterwards. Equal results
        // show that the write neither looks at the other field's opcode nor restores it.
        if (c.other) {
            // The same write as on the start image, with the changed byte kept.
            ArrayBytes plain(start);
            applyitem(story, c.item, 0x3C, c.field, plain);
            // Without this check the comparison below would also pass if the write did nothing in
            // both arrays.
            EXPECT_NE(plain.bytes, start);
            plain.bytes[size_t(c.other)] = char(plain.bytes[size_t(c.other)] ^ 0xFF);
            bytes.bytes = flipped(c.other);
            applyitem(story, c.item, 0x3C, c.field, bytes);
            EXPECT_EQ(diff(plain.bytes), "") << c.other;
        }
    }
}

// A site that changed after it was recognised: nothing is written, at any site.
TEST_F(CodeItemsTest, ChangedOpcodeWritesNothing) {
    struct Case {
        const char* what;
        char screen;
        int item, value, field;
        CodeRun change;
    };
    // For an item with several sites the changed byte is often at the last one, since a writer
    // that checks and writes site by site would already have changed the earlier ones by then. The
    // limits fix needs all 26 bytes of its free space: 0x1FC is the last of them, 0x1E3 + 25.
    const Case cases[] = {
        {"one site", 's', 0, 0x11, 1, {0x200, "00"}},
        {"the check is the opcode in front, not the byte before it", 's', 1, 0x02, 1, {0x220, "00"}},
        {"the last of four sites", 's', 23, 0x01, 1, {0x38C, "00"}},
        {"field 2 at the second site", 's', 20, 0x06, 2, {0x35D, "00"}},
        {"field 1 at the first site", 's', 9, 0x09, 1, {0x212, "00"}},
        {"explode fixes: site 2's first byte", 'f', 3, 1, 1, {0x18EC3, "00"}},
        {"explode fixes: site 2's second byte", 'f', 3, 1, 1, {0x18EC4, "00"}},
        {"explode fixes: site 1", 'f', 3, 1, 1, {0x18EBA, "00"}},
        {"conf fix: the third site", 'f', 4, 1, 1, {0x19208, "00"}},
        {"mutate fix: the second site", 'f', 14, 1, 1, {0x19228, "00"}},
        {"saw fix 2", 'f', 1, 1, 1, {0x189DE, "00"}},
        {"excalibur fix", 'f', 8, 1, 1, {0x18990, "00"}},
        {"copies of the mirror limit", 'f', 24, 7, 1, {0x1908B, "00"}},
        {"limits fix: its free space", 's', 25, 1, 1, {0x1FC, "01"}},
        {"limits fix: the HP code", 's', 25, 1, 1, {0x3B2, "00"}},
        {"fullcure fix", 's', 26, 1, 1, {0x3C0, "F0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string changed = with({c.change});
        bytes.bytes = changed;
        applyitem(table(c.screen), c.item, c.value, c.field, bytes);
        EXPECT_EQ(diff(changed), "");
    }
    // Turning the limits fix off needs its routine and both jumps in place.
    bytes.bytes = start;
    applyitem(story, 25, 1, 1, bytes);
    std::string on = bytes.bytes;
    // Four opcodes of the switched-on form: the first byte of the routine, the jump inside it at
    // 0x1E3 + 7, and the two jumps that lead into it. Each is cleared alone in a copy of the
    // switched-on image, and then off must leave everything as it is, not take out only the parts
    // that still match.
    for (long at : {0x1E3L, 0x1EAL, 0x3A4L, 0x3B0L}) {
        std::string changed = on;
        changed[size_t(at)] = 0;
        bytes.bytes = changed;
        applyitem(story, 25, 0, 1, bytes);
        EXPECT_EQ(diff(changed), "") << at;
    }
}

// An item that isn't recognised gives 0 for both values, even when one copy could be read, so v
// and w mean something only together with recognised.
TEST_F(CodeItemsTest, SitesThatCannotBeRecognised) {
    struct Case {
        const char* what;
        char screen;
        int item;
        std::vector<CodeRun> change;
    };
    // Copies are compared with each other as well as with the pattern: item 16 has 0C at three
    // places, and 0D at the third is enough to refuse it. The conf and mutate fixes likewise need
    // all their sites in the same state. The explode fixes don't: with their sites in different
    // states they are still recognised, as FightTogglesWithSeveralForms shows.
    const Case cases[] = {
        {"copies of item 7 differ", 's', 7, {{0x291, "08"}}},
        {"item 20's v differs", 's', 20, {{0x359, "10"}}},
        {"item 20's w differs", 's', 20, {{0x35E, "03"}}},
        {"item 16's third copy differs", 's', 16, {{0x319, "0D"}}},
        {"item 8's second copy", 's', 8, {{0x296, "04"}}},
        {"a compared byte that is no operand", 's', 0, {{0x202, "02"}}},
        {"limits fix: the jump already leads to the routine", 's', 25, {{0x3A5, "E3 01"}}},
        {"limits fix: the free space is not free", 's', 25, {{0x1F0, "01"}}},
        {"fullcure: neither form", 's', 26, {{0x3CB, "04"}}},
        {"mirror limit copies differ", 'f', 24, {{0x1908C, "64"}}},
        {"stealth ability copies differ", 'f', 26, {{0x19266, "13"}}},
        {"warning ability copies differ", 'f', 27, {{0x19279, "14"}}},
        {"conf fix sites in different states", 'f', 4, {{0x19205, "04"}}},
        {"mutate fix sites in different states", 'f', 14, {{0x19228, "CD 20 42 5F"}}},
        {"saw fix 3 calls another routine", 'f', 2, {{0x189F1, "F9"}}},
        {"excalibur fix calls another routine", 'f', 8, {{0x18991, "EF"}}},
        {"saw fix 2: a compared byte of the patched form changed",
         'f', 1, {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 48 7F 7F"}}},
        {"explode fixes: site 2 in neither form", 'f', 3, {{0x18EC3, "B9 30"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bytes.bytes = with(c.change);
        Detected d = detectitem(table(c.screen), c.item, bytes);
        EXPECT_FALSE(d.recognised);
        EXPECT_EQ(d.v, 0);
        EXPECT_EQ(d.w, 0);
    }
}

TEST_F(CodeItemsTest, SiteKeysOutsideTheImage) {
    // Key 0 is never read, although offset 0 holds the pattern's bytes.
    bytes.bytes = with({{0, "1E 12 01 00 00 CD"}});
    std::string before = bytes.bytes;
    g.mcnewstext = 0;
    // Built after the key was changed, because the table in story was made in SetUp with the
    // format's own key.
    CodeItems t = storyitems();
    EXPECT_FALSE(detectitem(t, 0, bytes).recognised);
    applyitem(t, 0, 0x11, 1, bytes);
    EXPECT_EQ(bytes.bytes, before);
    // mcheroroom 1: the pattern would begin at -2.
    bytes.bytes = with({{0, "FE 05 C2"}});
    before = bytes.bytes;
    // This site starts three bytes before its key, so key 1 gives 1 - 3 = -2. The bytes put at
    // offset 0 must not be taken for it.
    g.mcheroroom = 1;
    t = storyitems();
    EXPECT_FALSE(detectitem(t, 2, bytes).recognised);
    applyitem(t, 2, 7, 1, bytes);
    EXPECT_EQ(bytes.bytes, before);
    // A site ending exactly at the end is read; one byte further is not.
    long end = long(start.size());
    // The site is three bytes long. From end - 3 it takes exactly the last three, and from end - 2
    // it would need one byte past the image, so it is neither recognised nor written.
    bytes.bytes = with({{end - 3, "3E 44 EA"}});
    g.mcairstext = int(end - 3);
    EXPECT_EQ(detectitem(storyitems(), 10, bytes).v, 0x44);
    g.mcairstext = int(end - 2);
    EXPECT_FALSE(detectitem(storyitems(), 10, bytes).recognised);
    applyitem(storyitems(), 10, 0x45, 1, bytes);
    EXPECT_EQ(bytes.bytes, with({{end - 3, "3E 44 EA"}}));
}

// Items where the state shown and the state written are not one to one. Item 8 can read 2, but
// asking for 2 writes nothing, while 0 leads back to the start image from there too. For the
// explode fixes site 2 alone decides what is shown, yet on and off each write both sites.
TEST_F(CodeItemsTest, FightTogglesWithSeveralForms) {
    // Item 8 in state 2 shows on; turning it off writes the first routine;
    // state 2 itself is never written.
    bytes.bytes = with({{0x18991, "E4 40"}});
    Detected d = detectitem(fight, 8, bytes);
    EXPECT_TRUE(d.recognised);
    EXPECT_EQ(d.v, 2);
    bytes.bytes = start;
    applyitem(fight, 8, 2, 1, bytes);
    EXPECT_EQ(diff(start), "");
    bytes.bytes = with({{0x18991, "E4 40"}});
    applyitem(fight, 8, 0, 1, bytes);
    EXPECT_EQ(diff(start), "");
    // Explode fixes with site 1 on and site 2 off shows site 2's state; on
    // turns both on.
    bytes.bytes = with({{0x18EBB, "9F"}});
    EXPECT_EQ(detectitem(fight, 3, bytes).v, 0);
    EXPECT_TRUE(detectitem(fight, 3, bytes).recognised);
    applyitem(fight, 3, 1, 1, bytes);
    EXPECT_EQ(diff(with({{0x18EBB, "9F D0"}, {0x18EC3, "B8 30"}})), "");
    // Site 1 off and site 2 on shows on; off turns both off.
    bytes.bytes = with({{0x18EC3, "B8 30"}});
    EXPECT_EQ(detectitem(fight, 3, bytes).v, 1);
    applyitem(fight, 3, 0, 1, bytes);
    EXPECT_EQ(diff(start), "");
}

TEST_F(CodeItemsTest, LimitsFixFollowsItsFreeSpace) {
    // Free space elsewhere in bank 0: the jumps and the recognition use it.
    g.mccapwrite = 0x3D0;
    // Made after mccapwrite was moved, so that the new table places the routine at 0x3D0. The next
    // line clears the 26 bytes from there to 0x3E9, which the fix needs to be zero.
    CodeItems t = storyitems();
    bytes.bytes = with({{0x3D0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}});
    std::string before = bytes.bytes;
    EXPECT_TRUE(detectitem(t, 25, bytes).recognised);
    applyitem(t, 25, 1, 1, bytes);
    // The jumps follow the routine: D0 03 is its start and DA 03 its second entry, 0x3D0 + 10. The
    // routine's own bytes are the same as at 0x1E3, including the jump back to 0x3B3, since they
    // hold no address inside the routine. The substr pieces keep what lies between the three runs,
    // such as 0x3A7 to 0x3AF between the two jumps.
    EXPECT_EQ(diff(before.substr(0, 0x3A4) + hexbytes("C3 D0 03") + before.substr(0x3A7, 0x3B0 - 0x3A7) +
                   hexbytes("C3 DA 03") + before.substr(0x3B3, 0x3D0 - 0x3B3) +
                   hexbytes("FE 63 38 03 3E 63 77 C3 34 12 5D 54 11 E6 03 CD 68 01 30 02 E5 D1 E1 C3 B3 03") +
                   before.substr(0x3EA)),
              "");
    Detected d = detectitem(t, 25, bytes);
    EXPECT_TRUE(d.recognised);
    EXPECT_EQ(d.v, 1);
    // Off has to put the zeros back as well as the code at both jumps, or the space would no
    // longer count as free the next time the fix is switched on.
    applyitem(t, 25, 0, 1, bytes);
    EXPECT_EQ(diff(before), "");
}

}  // namespace
