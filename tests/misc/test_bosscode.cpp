// The Boss fights code on byte arrays: which bytes are compared, the fight
// type of every jump target, and the sites that are never read.
#include <string>

#include "misc/bosscode.h"
#include "tests/fixtures/bossfights.h"
#include "tests/fixtures/maps.h"

namespace {

using namespace qv;
using namespace qvtest;

// An array that counts its reads.
class CountedBytes : public ArrayBytes {
public:
    using ArrayBytes::ArrayBytes;
    mutable int reads = 0;
    std::string read(long offset, int length) const override {
        ++reads;
        return ArrayBytes::read(offset, length);
    }
};

// The fixture's code from offset at on, in an array of size bytes of 0x55.
CountedBytes codeat(long at, long size) {
    std::string b(size_t(size), char(0x55));
    b.replace(size_t(at), bosscodelength, hexbytes(bosscodehex));
    return CountedBytes(b);
}

TEST(BossCode, TheFixturesCodeIsRecognisedWithItsTypes) {
    CountedBytes b = codeat(0x10, 0x60);
    BossCode c = readbosscode(b, 0x12);
    EXPECT_TRUE(c.recognised);
    EXPECT_EQ(c.types, bosstypes);
    EXPECT_EQ(b.reads, 1);
    // One byte off either way is not the code.
    EXPECT_FALSE(readbosscode(b, 0x11).recognised);
    EXPECT_FALSE(readbosscode(b, 0x13).recognised);
}

TEST(BossCode, EveryComparedByteMattersAndNoOtherDoes) {
    for (int pos = 0; pos < bosscodelength; ++pos) {
        CountedBytes b = codeat(0x10, 0x60);
        int old = static_cast<unsigned char>(b.bytes[size_t(0x10 + pos)]);
        bool iscompared = pos == 0 || (pos >= 2 && pos < 30 && pos % 4 != 3 && pos % 4 != 1) || pos == 30 ||
                          pos == 33 || pos == 37;
        b.bytes[size_t(0x10 + pos)] = char(old ^ 0x01);
        BossCode c = readbosscode(b, 0x12);
        EXPECT_EQ(c.recognised, !iscompared) << pos;
        if (iscompared) {
            for (int t : c.types) EXPECT_EQ(t, nofighttype) << pos;
        }
    }
}

TEST(BossCode, KeyZeroAndSitesOutsideTheImageAreNeverRead) {
    // The code from offset 0 (k 2) and ending at the last byte (k size - 37).
    CountedBytes front = codeat(0, 0x40);
    EXPECT_TRUE(readbosscode(front, 2).recognised);
    CountedBytes back = codeat(0x40 - bosscodelength, 0x40);
    EXPECT_TRUE(readbosscode(back, 0x40 - bosscodelength + 2).recognised);
    const struct {
        const char* what;
        const CountedBytes* b;
        long k;
    } cases[] = {
        {"key 0", &front, 0},
        {"one byte before offset 0", &front, 1},
        {"one byte past the end", &back, 0x40 - bosscodelength + 3},
        {"far past the end", &back, 0x1000},
        {"a negative key", &back, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.b->reads = 0;
        BossCode code = readbosscode(*c.b, c.k);
        EXPECT_FALSE(code.recognised);
        EXPECT_EQ(c.b->reads, 0);
        for (int t : code.types) EXPECT_EQ(t, nofighttype);
    }
}

TEST(BossCode, TheFightTypeOfEachJumpTarget) {
    const struct {
        int comparison, d, type;
    } cases[] = {
        {0, 24, 0}, {0, 27, 2}, {0, 31, 1}, {0, 25, nofighttype}, {0, 0, nofighttype},
        {6, 0, 0},  {6, 3, 2},  {6, 7, 1},  {6, 1, nofighttype},
        {3, 12, 0}, {3, 15, 2}, {3, 19, 1}, {3, 16, nofighttype},
        // d is read as 0..255: no backward jump reaches a type code.
        {6, 0xFF, nofighttype}, {0, 0xF8, nofighttype}, {3, 0xFE, nofighttype},
        {1, 0x1B, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(bossfighttype(c.comparison, c.d), c.type) << c.comparison << " " << c.d;
}

TEST(BossCode, ADisplacementChangesOnlyItsType) {
    CountedBytes b = codeat(0x10, 0x60);
    b.bytes[size_t(0x10 + 5 + 4 * 3)] = char(0x13);   // comparison 3 now to type 1
    b.bytes[size_t(0x10 + 5)] = char(0x19);           // comparison 0 now to no type
    BossCode c = readbosscode(b, 0x12);
    ASSERT_TRUE(c.recognised);
    EXPECT_EQ(c.types, (std::array<int, 7>{nofighttype, 1, 2, 1, 0, 1, 2}));
}

}  // namespace
