// The designated-space packer on a copy of an image's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/packer.h"
#include "tests/fixtures/bytes.h"

namespace {

using namespace qv;
using qvtest::bytes;

// Fills an image whose bytes depend on their offset, so a stray write or a shifted block shows up
// in a comparison. The i * 7 term alone would repeat every 256 bytes; the (i >> 8) * 13 term
// shifts each 256-byte page, so offset 0 holds 0x5A and offset 0x100 holds 0x67.
std::string patternimage(size_t size) {
    std::string img(size, '\0');
    for (size_t i = 0; i < size; ++i) img[i] = char((i * 7 + (i >> 8) * 13 + 0x5A) & 0xFF);
    return img;
}

// Entries of the given lengths, each byte telling its entry and position apart.
std::vector<std::string> entriesof(std::initializer_list<int> lengths) {
    std::vector<std::string> out;
    int n = 0;
    for (int len : lengths) {
        std::string e;
        // The top bit is set in each byte, and entry n starts 16 * n above 0x80, empty entries
        // counted too: lengths {3, 0, 2} give 80 81 82, nothing, then A0 A1. Entries of up to 16
        // bytes share no values until n reaches 8, where the mask wraps.
        for (int i = 0; i < len; ++i) e += char(0x80 + ((n * 16 + i) & 0x7F));
        out.push_back(e);
        ++n;
    }
    return out;
}

// In these cases a pointer is the offset within its 0x4000-byte bank plus 0x4000, split into two
// bytes. 0x98D0 lies 0x18D0 into the bank at 0x8000, which gives 0x58D0; the last byte of a bank
// gives 0x7FFF.
TEST(Packer, PointerBytesOfAnOffset) {
    EXPECT_EQ(bankedlow(0x98D0), 0xD0);
    EXPECT_EQ(bankedhigh(0x98D0), 0x58);
    EXPECT_EQ(bankedhigh(0x1FFFF), 0x7F);
    EXPECT_EQ(bankedhigh(0x4000), 0x40);
}

// Three tables of three entries: the pointers each gets, and every other byte
// but the packed ones unchanged.
TEST(Packer, PacksFromTheStartInOrderWithoutGaps) {
    struct Case {
        PackedSpace space;
        std::vector<std::string> entries;
        std::string pointers;
    };
    // Pointers are stored low byte first. In the first row 0xEC00 becomes 0x6C00, and three bytes
    // later the empty entry gets 0x6C03; it takes no room, so the third entry gets the same
    // pointer. The table may lie after the space, as there, or before it, as in the other two
    // rows.
    const Case cases[] = {
        {{0xF080, 0xEC00, 0xF07F}, entriesof({3, 0, 2}), bytes({0x00, 0x6C, 0x03, 0x6C, 0x03, 0x6C})},
        {{0x1FBA0, 0x1FBBE, 0x1FBDF}, entriesof({3, 1, 2}), bytes({0xBE, 0x7B, 0xC1, 0x7B, 0xC2, 0x7B})},
        {{0x1FC00, 0x1FCAC, 0x1FFFF}, entriesof({4, 0, 6}), bytes({0xAC, 0x7C, 0xB0, 0x7C, 0xB0, 0x7C})},
    };
    for (const Case& c : cases) {
        const std::string before = patternimage(0x20000);
        std::string img = before;
        Packing p = packspace(img, c.space, c.entries);
        EXPECT_EQ(p.result, packwritten);
        std::string packed;
        for (const std::string& e : c.entries) packed += e;
        EXPECT_EQ(p.needed, long(packed.size()));
        EXPECT_EQ(img.substr(size_t(c.space.pointers), 6), c.pointers);
        EXPECT_EQ(img.substr(size_t(c.space.start), packed.size()), packed);
        // Comparing the whole image catches a write outside the six pointer bytes and the packed
        // run, which the two substring checks above cannot see.
        std::string expected = before;
        expected.replace(size_t(c.space.pointers), 6, c.pointers);
        expected.replace(size_t(c.space.start), packed.size(), packed);
        EXPECT_EQ(img, expected) << std::hex << c.space.start;
    }
}

// Whatever keeps a table from fitting, nothing is written; an exact fit is written.
TEST(Packer, RefusesBeforeWritingAnything) {
    struct Case {
        const char* what;
        PackedSpace space;
        size_t imagesize;
        std::vector<std::string> entries;
        int result;
        // The highest offset the entries may occupy, inclusive: for a start inside the image, the
        // smallest of the space's end, the end of the start's bank and the image's end. Start
        // 0x3FF0 with space end 0x4100 in a 0x8000-byte image gives 0x3FFF.
        long last;
    };
    // From 0x200, lengths {4, 0, 6} end at 0x209, while {4, 1, 6} would reach 0x20A. Two pointers
    // at 0xFFE need four bytes and pass the end of a 0x1000-byte image. Entries {3, 3} cover
    // 0x200..0x205, so a table at 0x204 collides and one at 0x206 just clears them.
    const Case cases[] = {
        {"fills the space exactly", {0x100, 0x200, 0x209}, 0x1000, entriesof({4, 0, 6}), packwritten, 0x209},
        {"a byte over the space", {0x100, 0x200, 0x209}, 0x1000, entriesof({4, 1, 6}), packrefused, 0x209},
        {"fills the bank exactly", {0x100, 0x3FF0, 0x4100}, 0x8000, entriesof({8, 8}), packwritten, 0x3FFF},
        {"passes the bank of the start", {0x100, 0x3FF0, 0x4100}, 0x8000, entriesof({8, 9}), packrefused, 0x3FFF},
        {"starts past the bank of the start", {0x100, 0x3FF0, 0x4100}, 0x8000, entriesof({16, 1}), packrefused,
         0x3FFF},
        {"fills the image exactly", {0x100, 0xFF0, 0x1FFF}, 0x1000, entriesof({16}), packwritten, 0xFFF},
        // An empty last entry points where a next entry would start: just past
        // the space is still a place in the bank and the image; past the bank
        // or the image its pointer would read back as some other offset.
        {"an empty last entry just past the space", {0x100, 0x200, 0x209}, 0x1000, entriesof({4, 6, 0}), packwritten,
         0x209},
        {"an empty last entry past the bank", {0x100, 0x3FF0, 0x4100}, 0x8000, entriesof({16, 0}), packrefused, 0x3FFF},
        {"an empty last entry past the image", {0x100, 0xFF0, 0x1FFF}, 0x1000, entriesof({16, 0}), packrefused, 0xFFF},
        {"passes the end of the image", {0x100, 0xFF0, 0x1FFF}, 0x1000, entriesof({16, 1}), packrefused, 0xFFF},
        {"pointer table past the image", {0xFFE, 0x200, 0x2FF}, 0x1000, entriesof({1, 1}), packrefused, 0x2FF},
        {"texts over the pointer table", {0x204, 0x200, 0x2FF}, 0x1000, entriesof({3, 3}), packrefused, 0x2FF},
        {"texts up to the pointer table", {0x206, 0x200, 0x2FF}, 0x1000, entriesof({3, 3}), packwritten, 0x2FF},
        {"a space that ends before it starts", {0x100, 0x200, 0x1FF}, 0x1000, entriesof({1}), packrefused, 0x1FF},
        {"empty entries in such a space", {0x100, 0x200, 0x1FF}, 0x1000, entriesof({0, 0}), packwritten, 0x1FF},
        {"a start before the image", {0x100, -2, 0x10}, 0x1000, entriesof({1}), packrefused, -1},
    };
    for (const Case& c : cases) {
        const std::string before = patternimage(c.imagesize);
        std::string img = before;
        Packing p = packspace(img, c.space, c.entries);
        EXPECT_EQ(p.result, c.result) << c.what;
        EXPECT_EQ(p.last, c.last) << c.what;
        // The total length is reported for a refused table as well as for a written one.
        EXPECT_EQ(p.needed, packedbytes(c.entries)) << c.what;
        if (c.result == packrefused) {
            EXPECT_EQ(img, before) << c.what;
        } else {
            // Even the row with only empty entries must change the image, through its two
            // pointers.
            EXPECT_NE(img, before) << c.what;
            EXPECT_EQ(img.size(), before.size()) << c.what;
        }
    }
}

// The packing part alone, as the writers without a pointer table use it: the
// entries from the start of the run, inside its space, the bank of its bank
// offset and the image; where each begins; nothing written when refused.
TEST(Packer, PackRunLaysEntriesInsideTheBankOfItsBankOffset) {
    struct Case {
        const char* what;
        PackedRun run;
        size_t imagesize;
        std::vector<std::string> entries;
        int result;
        std::vector<long> at;
    };
    // The third number of a run selects the bank: 0x985E lies in 0x8000..0xBFFF, so 16 bytes from
    // 0xBFF0 end exactly on 0xBFFF and a 17th is refused. Empty entries at 0xC000 still succeed,
    // because without a pointer table no address has to be formed for them.
    const Case cases[] = {
        {"from the start, in order", {0xA2F0, 0xA2FF, 0x985E}, 0x10000, entriesof({3, 0, 2}),
         packwritten, {0xA2F0, 0xA2F3, 0xA2F3}},
        {"fills the space exactly", {0xA2F0, 0xA2F8, 0x985E}, 0x10000, entriesof({4, 5}), packwritten,
         {0xA2F0, 0xA2F4}},
        {"a byte over the space", {0xA2F0, 0xA2F8, 0x985E}, 0x10000, entriesof({4, 6}), packrefused, {}},
        {"fills the bank of the bank offset", {0xBFF0, 0xC100, 0x985E}, 0x10000, entriesof({16}), packwritten,
         {0xBFF0}},
        {"passes the bank of the bank offset", {0xBFF0, 0xC100, 0x985E}, 0x10000, entriesof({16, 1}), packrefused,
         {}},
        {"starts in a later bank than the bank offset's", {0xC000, 0xC100, 0x985E}, 0x10000, entriesof({1}),
         packrefused, {}},
        {"starts in an earlier bank", {0x3FF0, 0x3FFF, 0x985E}, 0x10000, entriesof({1}), packrefused, {}},
        {"passes the end of the image", {0x9F0, 0xFFF, 0x800}, 0xA00, entriesof({8, 9}), packrefused, {}},
        {"fills the image exactly", {0x9F0, 0xFFF, 0x800}, 0xA00, entriesof({8, 8}), packwritten, {0x9F0, 0x9F8}},
        {"empty entries alone fit anywhere", {0xC000, 0xBFFF, 0x985E}, 0x10000, entriesof({0, 0}), packwritten,
         {0xC000, 0xC000}},
        {"nothing to lay", {0xA2F0, 0xA2FF, 0x985E}, 0x10000, {}, packwritten, {}},
    };
    for (const Case& c : cases) {
        const std::string before = patternimage(c.imagesize);
        std::string img = before;
        // The leftover value proves that packrun replaces the caller's list: a refusal must leave
        // it empty, not untouched.
        std::vector<long> at = {-7};
        Packing p = packrun(img, c.run, c.entries, &at);
        EXPECT_EQ(p.result, c.result) << c.what;
        EXPECT_EQ(p.needed, packedbytes(c.entries)) << c.what;
        EXPECT_EQ(at, c.at) << c.what;
        // The check alone gets the image's size, not its bytes, and must reach the same verdict as
        // the packing.
        EXPECT_EQ(packfits(c.run, c.imagesize, c.entries).result, c.result) << c.what;
        std::string expected = before;
        if (c.result == packwritten) {
            std::string packed;
            for (const std::string& e : c.entries) packed += e;
            expected.replace(size_t(c.run.start), packed.size(), packed);
        }
        EXPECT_EQ(img, expected) << c.what;
    }
}

// With no entries there are no pointers either, so success here leaves the image as it was.
TEST(Packer, AnEmptyTableWritesNothing) {
    const std::string before = patternimage(0x100);
    std::string img = before;
    EXPECT_EQ(packspace(img, {0x10, 0x20, 0x2F}, {}).result, packwritten);
    EXPECT_EQ(img, before);
}

// Bytes from 0x80 up must come back as 128..255, not as negative values from a signed char. Offset
// 4 equals the size and is already outside.
TEST(Packer, ImageByteIsZeroOutsideTheImage) {
    const std::string img = bytes({0x00, 0x7F, 0x80, 0xFF});
    const long offsets[] = {-1, 0, 1, 2, 3, 4, 1000};
    const int want[] = {0, 0x00, 0x7F, 0x80, 0xFF, 0, 0};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(imagebyte(img, offsets[i]), want[i]) << offsets[i];
}

}  // namespace
