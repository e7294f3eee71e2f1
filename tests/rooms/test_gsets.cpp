// Graphical tilesets: reading a set behind its pointer and turning its tile
// bytes into map tile numbers.
#include <string>

#include "frame/values.h"
#include "rooms/gsets.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

std::string setbytes(int g0, int g1) {
    std::string s(gsetlength, '\0');
    s[0] = char(g0);
    s[1] = char(g1);
    return s;
}

DecodedTileset junk() {
    DecodedTileset t;
    for (auto& m : t) m.fill(-7);
    return t;
}

TEST(DecodeGset, GroupMapping) {
    std::string s = setbytes(0x12, 0x34);
    // metatile 0: one byte of each group; metatile 31: the highest tile of each
    struct Case {
        int m, k, byte, tile;
    } cases[] = {
        {0, 0, 0x00, 1 * 64 + 0},  {0, 1, 0x41, 2 * 64 + 1},  {0, 2, 0x80, 3 * 64 + 0},
        {0, 3, 0xC5, 4 * 64 + 5},  {31, 0, 0x3F, 1 * 64 + 63}, {31, 1, 0x7F, 2 * 64 + 63},
        {31, 2, 0xBF, 3 * 64 + 63}, {31, 3, 0xFF, 4 * 64 + 63}, {17, 2, 0x41, 129},
    };
    for (const Case& c : cases) s[size_t(2 + 4 * c.m + c.k)] = char(c.byte);
    DecodedTileset t = junk();
    EXPECT_EQ(decodegset(s, t), 0);
    for (const Case& c : cases) EXPECT_EQ(t[size_t(c.m)][size_t(c.k)], c.tile) << c.m << " " << c.k;
    EXPECT_EQ(t[0][3], 261);
    EXPECT_EQ(t[0][1], 129);
    // Untouched bytes (0) give the first tile of group 0.
    EXPECT_EQ(t[5][0], 64);
}

TEST(DecodeGset, GroupsAbove7AddressPastTheMapTilesUnchecked) {
    std::string s = setbytes(0xF0, 0x09);
    s[2] = char(0x3F);   // group 15
    s[3] = char(0x40);   // group 0
    s[4] = char(0xBF);   // group 0
    s[5] = char(0xC1);   // group 9
    DecodedTileset t;
    EXPECT_EQ(decodegset(s, t), 0);
    EXPECT_EQ(t[0][0], 15 * 64 + 63);
    EXPECT_EQ(t[0][1], 0);
    EXPECT_EQ(t[0][2], 63);
    EXPECT_EQ(t[0][3], 9 * 64 + 1);
}

TEST(DecodeGset, AShortStringLeavesEveryTile0) {
    for (size_t len : {size_t(0), size_t(2), size_t(129)}) {
        std::string s(len, '\x55');
        DecodedTileset t = junk();
        EXPECT_EQ(decodegset(s, t), 1) << len;
        for (const auto& m : t)
            for (int v : m) ASSERT_EQ(v, 0) << len;
    }
    // Bytes past the 130th play no part.
    std::string longer = setbytes(0x11, 0x11) + std::string(20, '\xFF');
    DecodedTileset t;
    EXPECT_EQ(decodegset(longer, t), 0);
    EXPECT_EQ(t[31][3], 64);
}

class ReadGset : public qvtest::ScreenTest {};

TEST_F(ReadGset, ReadsEachSetBehindItsPointer) {
    TestImage img;
    // Sets 0..14 back to back 0x1000 into the bank of gsetstart, each
    // pointer with bits 7-6 of its high byte set as they play no part; set 15
    // shares set 3's bytes.
    for (int n = 0; n < gsetcount; ++n) {
        int at = 0x1000 + gsetlength * (n == 15 ? 3 : n);
        img.put(g.gsetaddr + 2 * n, at & 0xFF);
        img.put(g.gsetaddr + 2 * n + 1, 0xC0 | (at >> 8));
        if (n == 15) continue;
        for (int i = 0; i < gsetlength; ++i) img.put((g.gsetstart & 0x1C000) + at + i, 0x11 * n + i);
    }
    loadimage(img);
    for (int n : {0, 1, 14, 15}) {
        std::string s = "x";
        readgset(n, s);
        ASSERT_EQ(s.size(), size_t(gsetlength));
        int m = n == 15 ? 3 : n;
        EXPECT_EQ(gsetoffset(n), (g.gsetstart & 0x1C000) + 0x1000 + gsetlength * m);
        for (int i = 0; i < gsetlength; ++i) ASSERT_EQ(uint8_t(s[size_t(i)]), uint8_t(0x11 * m + i)) << n << " " << i;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(ReadGset, ASetReachingPastTheEndOfTheImageReadsZeros) {
    TestImage img(0x8900);
    img.put(g.gsetaddr, 0xF0);
    img.put(g.gsetaddr + 1, 0x08);   // 0x88F0: 16 bytes before the end
    for (int i = 0; i < 16; ++i) img.put(0x88F0 + i, 0xE0 + i);
    loadimage(img);
    std::string s;
    readgset(0, s);
    ASSERT_EQ(s.size(), size_t(gsetlength));
    for (int i = 0; i < gsetlength; ++i) EXPECT_EQ(uint8_t(s[size_t(i)]), i < 16 ? 0xE0 + i : 0) << i;
}

}  // namespace
