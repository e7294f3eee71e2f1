// Map instructions edited as bytes: one field at a time with every other bit
// kept, a change of type, and the list operations (split, close, join, insert
// before an element or before END, delete one step).
#include "map/mapops.h"

#include <algorithm>
#include <functional>

#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// A block whose every field differs from its neighbours' bits: main 2A, Y 25,
// X 2B, H 2D, W 17, draw mode 3, alternative 39.
const std::string block = bytes({0x6A, 0x96, 0xBB, 0x57, 0xF9});
// A serial of the same place and size, main 1A.
const std::string serial = bytes({0x9A, 0x96, 0xBB, 0x57});
// A single at Y 25, X 2B whose byte 2 carries stray low bits.
const std::string single = bytes({0x1A, 0x96, 0xB5});
// The top two bits of the first byte give the type: 00 single, 01 block, 10 serial, 11 END. FF is
// the END that gets written, but the list tests below show C5 read as one too.
const std::string end = bytes({0xFF});

// One call of a setter. It returns whether it took the change, and a refusal must leave the string
// exactly as it was.
struct FieldCase {
    const char* what;
    std::string start;
    std::function<bool(std::string&)> edit;
    bool accepted;
    std::string want;   // the bytes afterwards (the start when refused)
};

// Y fills the top six bits of byte 1. X has two bits in byte 1 and four in byte 2, H four in byte
// 2 and two in byte 3, so a setter for one has to mask out the other. Column 2B = 101011 is the 10
// that ends 96 and the 1011 that starts BB.
TEST(MapOps, EachFieldAloneKeepsEveryOtherBit) {
    // Rows may be 0 to 61 and columns 0 to 62. setcompsize takes the last cell, row before column,
    // so W is column - X + 1: from X 43, column 50 gives 8, column 42 gives 0, which is still
    // accepted, and column 41 gives -1, which is refused. The flag of setcompmain writes the tile
    // to the alternative as well and has no effect on a serial, which has no fifth byte.
    const std::vector<FieldCase> cases = {
        {"main", block, [](std::string& s) { return setcompmain(s, 0x03, false); }, true, bytes({0x43, 0x96, 0xBB, 0x57, 0xF9})},
        {"main and alt", block, [](std::string& s) { return setcompmain(s, 0x03, true); }, true, bytes({0x43, 0x96, 0xBB, 0x57, 0xC3})},
        {"main of a serial", serial, [](std::string& s) { return setcompmain(s, 0x1F, true); }, true, bytes({0x9F, 0x96, 0xBB, 0x57})},
        {"main of a single", single, [](std::string& s) { return setcompmain(s, 0x00, false); }, true, bytes({0x00, 0x96, 0xB5})},
        {"main of END", end, [](std::string& s) { return setcompmain(s, 0x00, false); }, false, end},
        {"main of nothing", "", [](std::string& s) { return setcompmain(s, 0x00, false); }, false, ""},
        {"location", block, [](std::string& s) { return setcomplocation(s, 5, 0x11); }, true, bytes({0x6A, 0x15, 0x1B, 0x57, 0xF9})},
        {"location, last cell", block, [](std::string& s) { return setcomplocation(s, 61, 62); }, true, bytes({0x6A, 0xF7, 0xEB, 0x57, 0xF9})},
        {"location of a single", single, [](std::string& s) { return setcomplocation(s, 0, 0); }, true, bytes({0x1A, 0x00, 0x05})},
        {"location, row 62", block, [](std::string& s) { return setcomplocation(s, 62, 0); }, false, block},
        {"location, column 63", block, [](std::string& s) { return setcomplocation(s, 0, 63); }, false, block},
        {"location of END", end, [](std::string& s) { return setcomplocation(s, 0, 0); }, false, end},
        {"size", block, [](std::string& s) { return setcompsize(s, 40, 50); }, true, bytes({0x6A, 0x96, 0xB1, 0x08, 0xF9})},
        {"size of a serial", serial, [](std::string& s) { return setcompsize(s, 61, 62); }, true, bytes({0x9A, 0x96, 0xB6, 0x54})},
        {"size, W 0", block, [](std::string& s) { return setcompsize(s, 37, 42); }, true, bytes({0x6A, 0x96, 0xB0, 0x40, 0xF9})},
        {"size, H 0", block, [](std::string& s) { return setcompsize(s, 36, 43); }, true, bytes({0x6A, 0x96, 0xB0, 0x01, 0xF9})},
        {"size, two columns left", block, [](std::string& s) { return setcompsize(s, 40, 41); }, false, block},
        {"size, two rows up", block, [](std::string& s) { return setcompsize(s, 35, 50); }, false, block},
        {"size, column 63", block, [](std::string& s) { return setcompsize(s, 40, 63); }, false, block},
        {"size of a single", single, [](std::string& s) { return setcompsize(s, 40, 50); }, false, single},
        {"draw mode", block, [](std::string& s) { return setcompmode(s, 1); }, true, bytes({0x6A, 0x96, 0xBB, 0x57, 0x79})},
        {"draw mode of a serial", serial, [](std::string& s) { return setcompmode(s, 1); }, false, serial},
        {"alternative", block, [](std::string& s) { return setcompalt(s, 0x0C); }, true, bytes({0x6A, 0x96, 0xBB, 0x57, 0xCC})},
        {"alternative of a serial", serial, [](std::string& s) { return setcompalt(s, 0x0C); }, false, serial},
    };
    for (const FieldCase& c : cases) {
        std::string s = c.start;
        EXPECT_EQ(c.edit(s), c.accepted) << c.what;
        // Compared after a refusal too, which catches a setter that writes some of its bits before
        // it checks the range.
        EXPECT_EQ(hexof(s), hexof(c.want)) << c.what;
    }
}

TEST(MapOps, SizeFromTheLastTileSplitsHOverBytesTwoAndThree) {
    // A 1 x 1 block at X 17, Y 3 stretched to the cell 19, 7: W 3, H 5.
    std::string s = bytes({0x45, 0x0D, 0x10, 0x41, 0x05});
    // Row 7 and column 19 give H = 7 - 3 + 1 = 5 and W = 19 - 17 + 1 = 3. H 000101 puts 0001 into
    // the low half of byte 2 and 01 at the top of byte 3, so 10 41 becomes 11 43.
    ASSERT_TRUE(setcompsize(s, 7, 19));
    EXPECT_EQ(hexof(s), hexof(bytes({0x45, 0x0D, 0x11, 0x43, 0x05})));
    const MapComponent c = unpackcomponent(s);
    EXPECT_EQ(c.h, 5);
    EXPECT_EQ(c.w, 3);
    // Moved to column 15 the X bits cross the nibble boundary and H stays.
    ASSERT_TRUE(setcomplocation(s, 3, 15));
    // X 15 = 001111 leaves 00 in byte 1 and 1111 in byte 2. The low half of byte 2 belongs to H;
    // clearing it with the old X would turn H from 5 into 1.
    EXPECT_EQ(hexof(s), hexof(bytes({0x45, 0x0C, 0xF1, 0x43, 0x05})));
    EXPECT_EQ(unpackcomponent(s).h, 5);
}

// A field the old type lacks gets a default: H and W 1, draw mode 0, the alternative equal to
// main. A change to a shorter type drops bytes, so block to serial and back loses the mode and the
// alternative. The stray 5 in byte 2 of a single must be cleared, because a block reads it as the
// top of H: with the 01 of byte 3 that would be 010101, a height of 21.
TEST(MapOps, TypeChangeRebuildsTheBytesFromTheFields) {
    const struct {
        const char* what;
        std::string start;
        int type;
        std::string want;
    } cases[] = {
        {"single to block: 1 x 1, outline, alt = main", bytes({0x05, 0x0D, 0x10}), mapblock, bytes({0x45, 0x0D, 0x10, 0x41, 0x05})},
        {"single to serial: 1 x 1", bytes({0x05, 0x0D, 0x10}), mapserial, bytes({0x85, 0x0D, 0x10, 0x41})},
        {"single with stray bits to block", single, mapblock, bytes({0x5A, 0x96, 0xB0, 0x41, 0x1A})},
        {"block to serial keeps the size", block, mapserial, bytes({0xAA, 0x96, 0xBB, 0x57})},
        {"block to single", block, mapsingle, bytes({0x2A, 0x96, 0xB0})},
        {"block to block keeps mode and alt", block, mapblock, block},
        {"serial to block: alt = main", serial, mapblock, bytes({0x5A, 0x96, 0xBB, 0x57, 0x1A})},
        {"serial to single", serial, mapsingle, bytes({0x1A, 0x96, 0xB0})},
        {"to END", block, mapendtype, end},
    };
    for (const auto& c : cases) {
        std::string s = c.start;
        setcomptype(s, c.type);
        EXPECT_EQ(hexof(s), hexof(c.want)) << c.what;
    }
}

TEST(MapOps, AltQuestionOnlyWhenABlocksAltEqualsItsMain) {
    // 85 is draw mode 2 with alternative 05. Only the low six bits may be compared with main, as
    // the whole bytes 45 and 85 differ.
    const std::string matched = bytes({0x45, 0x0D, 0x10, 0x41, 0x85});
    EXPECT_TRUE(asksaltmatch(matched, 0x07));
    EXPECT_FALSE(asksaltmatch(matched, 0x05));                              // the same tile again
    EXPECT_FALSE(asksaltmatch(block, 0x07));                                // alt 39, main 2A
    EXPECT_FALSE(asksaltmatch(bytes({0x85, 0x0D, 0x10, 0x41}), 0x07));      // a serial has no alt
    EXPECT_FALSE(asksaltmatch(end, 0x07));
}

// The row comes first: 2, 3 packs to 08 30. 41 is H 1 and W 1, and 80 is draw mode 2 with
// alternative 0. Column 62 = 111110 is split into the 11 that ends F7 and the 1110 that starts E0.
TEST(MapOps, NewBlockIsOneSolidCellOfMetatileZero) {
    EXPECT_EQ(hexof(newmapblock(0, 0)), hexof(bytes({0x40, 0x00, 0x00, 0x41, 0x80})));
    EXPECT_EQ(hexof(newmapblock(2, 3)), hexof(bytes({0x40, 0x08, 0x30, 0x41, 0x80})));
    EXPECT_EQ(hexof(newmapblock(61, 62)), hexof(bytes({0x40, 0xF7, 0xE0, 0x41, 0x80})));
}

TEST(MapOps, PackingFollowsTheFieldsOfUnpacking) {
    // The single here has a zero low half in byte 2, unlike the constant above, since those bits
    // belong to no field of a single.
    for (const std::string& s : {block, serial, bytes({0x1A, 0x96, 0xB0}), end})
        EXPECT_EQ(hexof(packcomponent(unpackcomponent(s))), hexof(s));
    // No bytes at all unpack as END, so the way back gives FF and not an empty string.
    EXPECT_EQ(hexof(packcomponent(unpackcomponent(""))), "FF ");
}

// ---- lists

const std::string a = bytes({0x01, 0x00, 0x00});
// The length follows from the type: 3 bytes for a single, 5 for a block, 4 for a serial. With one
// of each in a row, a wrong length would shift all that comes after it.
const std::string b = bytes({0x45, 0x0D, 0x11, 0x43, 0x05});
const std::string c = bytes({0x82, 0x04, 0x20, 0x42});
// The same bytes as newmapblock(0, 0), used below as the instruction to put in.
const std::string n = bytes({0x40, 0x00, 0x00, 0x41, 0x80});

// C5 has both top bits set, so it is an END of one byte and the 01 behind it is dropped. Three of
// the five bytes of a block yield no element, not a short one.
TEST(MapOps, SplitStopsAtTheFirstEndAndDropsACutOffTail) {
    const struct {
        std::string map;
        std::vector<std::string> want;
    } cases[] = {
        {a + b + c + end, {a, b, c, end}},
        {a + end + c + end, {a, end}},
        {a + b.substr(0, 3), {a}},
        {bytes({0xC5, 0x01}), {bytes({0xC5})}},
        {"", {}},
    };
    for (const auto& t : cases) EXPECT_EQ(splitmap(t.map), t.want) << hexof(t.map);
}

// What remains is what splitmap keeps, with FF added when no END is among it. C5 already counts as
// END, so nothing is added behind it.
TEST(MapOps, ClosedMapEndsWithExactlyOneEnd) {
    const struct {
        std::string map, want;
    } cases[] = {
        {a + b + end, a + b + end},
        {end, end},
        {"", end},
        {a + b, a + b + end},
        {a + b.substr(0, 4), a + end},
        {a + end + c + end, a + end},
        {a + bytes({0xC5}), a + bytes({0xC5})},
    };
    for (const auto& t : cases) EXPECT_EQ(hexof(closedmap(t.map)), hexof(t.want)) << hexof(t.map);
}

// An index outside the list leaves a plain join, with one exception: joininserting at the list's
// length appends. Here that is index 4, behind END, where splitmap would no longer read it; the
// last place before END is index 3.
TEST(MapOps, JoinReplaceAndInsertKeepTheOrder) {
    const std::vector<std::string> list = {a, b, c, end};
    EXPECT_EQ(joinmap(list), a + b + c + end);
    EXPECT_EQ(joinreplacing(list, 1, n), a + n + c + end);
    EXPECT_EQ(joinreplacing(list, 4, n), a + b + c + end);
    EXPECT_EQ(joinreplacing(list, -1, n), a + b + c + end);
    EXPECT_EQ(joininserting(list, 0, n), n + a + b + c + end);
    EXPECT_EQ(joininserting(list, 2, n), a + b + n + c + end);
    EXPECT_EQ(joininserting(list, 3, n), a + b + c + n + end);
    EXPECT_EQ(joininserting(list, 4, n), a + b + c + end + n);
    EXPECT_EQ(joininserting(list, 5, n), a + b + c + end);
}

// Each case passes a map together with its own split list. END is known by its type and not by the
// value FF, so C5 stays last and the new instruction goes in front of it.
TEST(MapOps, InsertBeforeEndGoesInFrontOfTheEndElement) {
    EXPECT_EQ(insertbeforeend(a + b + end, {a, b, end}, n), a + b + n + end);
    EXPECT_EQ(insertbeforeend(end, {end}, n), n + end);
    EXPECT_EQ(insertbeforeend(a + bytes({0xC5}), {a, bytes({0xC5})}, n), a + n + bytes({0xC5}));
    // No END element: the new instruction goes last.
    EXPECT_EQ(insertbeforeend(a + b, {a, b}, n), a + b + n);
    EXPECT_EQ(insertbeforeend("", {}, n), n);
}

// Both kinds of refusal return false and keep the map, but only the index of END, 3 here, prints
// the warning. An index outside the list, 4 or -1, is refused silently.
TEST(MapOps, DeleteStepRemovesOneInstructionButNeverEnd) {
    const std::vector<std::string> list = {a, b, c, end};
    const struct {
        int index;
        bool removed;
        std::string want;
        bool warned;
    } cases[] = {
        {0, true, b + c + end, false},
        {1, true, a + c + end, false},
        {2, true, a + b + end, false},
        {3, false, a + b + c + end, true},
        {4, false, a + b + c + end, false},
        {-1, false, a + b + c + end, false},
    };
    for (const auto& t : cases) {
        // Without this, the warning printed for index 3 would be counted again for the cases after
        // it.
        platform::clearConsoleLines();
        // Joined anew for each case because deletemapstep changes the map, while the list stays
        // whole.
        std::string map = joinmap(list);
        EXPECT_EQ(deletemapstep(map, list, t.index), t.removed) << t.index;
        EXPECT_EQ(hexof(map), hexof(t.want)) << t.index;
        const auto& lines = platform::consoleLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "warning: maxcmd delete"), t.warned ? 1 : 0) << t.index;
    }
}

}  // namespace
