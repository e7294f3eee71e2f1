// The WalkTiles record layout on bytes: pages, records, the tile byte of a
// column, previews, mirroring, the Rev toggle and the tile picker's cursor.
#include <gtest/gtest.h>

#include <string>

#include "graphics/tiles.h"
#include "misc/walktiles.h"

namespace {

using namespace qv;

TEST(WalkTiles, PagesAndRecords) {
    struct Case {
        int page, start, size;
        bool flags;
        long last;   // offset of record 7 in a table at 0x900
    };
    const Case cases[] = {
        {0, 0, 4, false, 0x900 + 28},
        {1, 32, 4, false, 0x900 + 60},
        {2, 64, 5, true, 0x900 + 99},
        {3, 104, 5, true, 0x900 + 139},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(walkpagestart(c.page), c.start);
        EXPECT_EQ(walkrecordsize(c.page), c.size);
        EXPECT_EQ(walkhasflags(c.page), c.flags);
        EXPECT_EQ(walkrecordoffset(0x900, c.page, 0), 0x900 + c.start);
        EXPECT_EQ(walkrecordoffset(0x900, c.page, 7), c.last);
    }
    // The last record of page 4 ends with the table's last byte.
    EXPECT_EQ(walkrecordoffset(0, 3, 7) + walkrecordsize(3), walktablesize);
}

TEST(WalkTiles, TileByteOfAColumn) {
    for (int col = 1; col <= 4; ++col) {
        EXPECT_EQ(walktilebyte(0, col), col - 1);
        EXPECT_EQ(walktilebyte(1, col), col - 1);
        EXPECT_EQ(walktilebyte(2, col), col);
        EXPECT_EQ(walktilebyte(3, col), col);
    }
}

TEST(WalkTiles, PreviewIndex) {
    struct Case {
        int page, byte, index;
    };
    const Case cases[] = {
        {0, 0x13, 19}, {0, 0x26, 6}, {0, 0x3F, 31}, {1, 0xC8, 8}, {1, 0xFF, 31},
        {2, 0x13, 0x13}, {2, 0x26, 0x26}, {3, 0xFF, 0xFF}, {3, 0x05, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(walkpreviewindex(c.page, c.byte), c.index) << c.page << " " << c.byte;
}

TEST(WalkTiles, Mirror) {
    // Pages 1 and 2: each tile byte's own bit 5.
    const std::string walk("\x26\x06\xDF\x20", 4);
    EXPECT_TRUE(walkmirrored(0, walk, 1));
    EXPECT_FALSE(walkmirrored(0, walk, 2));
    EXPECT_FALSE(walkmirrored(1, walk, 3));
    EXPECT_TRUE(walkmirrored(1, walk, 4));
    EXPECT_EQ(walkmirrormode(0, walk), -1);
    EXPECT_EQ(walkmirrormode(1, walk), -1);
    // Pages 3 and 4: the flags byte's bit 5 for all four, whatever the tiles hold.
    const std::string rev("\x21\x00\x01\x02\x03", 5), plain("\x10\x20\x20\x20\x20", 5);
    for (int col = 1; col <= 4; ++col) {
        EXPECT_TRUE(walkmirrored(2, rev, col));
        EXPECT_FALSE(walkmirrored(3, plain, col));
    }
    EXPECT_EQ(walkmirrormode(2, rev), 1);
    EXPECT_EQ(walkmirrormode(3, plain), 0);
}

TEST(WalkTiles, RevToggle) {
    struct Case {
        int from, to;
    };
    const Case cases[] = {{0x21, 0x00}, {0x10, 0x20}, {0x00, 0x20}, {0x20, 0x00}, {0xFF, 0x00}, {0xDF, 0x20}};
    for (const Case& c : cases) EXPECT_EQ(walkrevtoggle(c.from), c.to) << c.from;
}

TEST(WalkTiles, BitReversal) {
    struct Case {
        int from, to;
    };
    const Case cases[] = {{0x00, 0x00}, {0x01, 0x80}, {0x80, 0x01}, {0xF0, 0x0F}, {0x12, 0x48}, {0xA5, 0xA5}, {0xFF, 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(bitreverse(c.from), c.to) << c.from;
        EXPECT_EQ(bitreverse(c.to), c.from) << c.to;
    }
}

TEST(WalkTiles, TileAndVehiclePicture) {
    EXPECT_EQ(walktileoffset(0x6000, 0, 0), 0x6000);
    EXPECT_EQ(walktileoffset(0x6000, 5, 19), 0x6000 + 5 * 256 + 304);
    EXPECT_EQ(walkvehiclepic(0xC6, 0x04), 5);
    EXPECT_EQ(walkvehiclepic(0xC6, 0x00), 1);
    EXPECT_EQ(walkvehiclepic(0xC6, 0x1E), 0x1F);
    EXPECT_EQ(walkvehiclepic(0xC6, 0xFF), 0);   // the 8-bit sum wraps as in the game
    EXPECT_EQ(walkvehiclepic(0xC5, 0x04), 0);
    EXPECT_EQ(walkvehiclepic(0x00, 0x00), 0);
}

TEST(WalkTiles, PickerStartAndResult) {
    struct Case {
        int byte;
        WalkPick start;
    };
    const Case cases[] = {
        {0x00, {0, 0, 0}}, {0x13, {0, 3, 0}}, {0x26, {1, 2, 1}}, {0x0F, {3, 3, 0}}, {0xFF, {3, 3, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(walkpickstart(c.byte), c.start) << c.byte;
    EXPECT_EQ(walkpickresult({1, 2, 1}), 0x26);
    EXPECT_EQ(walkpickresult({1, 2, 0}), 0x06);
    EXPECT_EQ(walkpickresult({3, 3, 1}), 0x2F);
    EXPECT_EQ(walkpickresult({0, 0, 0}), 0x00);
    // Every choice lies in bits 0-3 and 5.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(walkpickresult(walkpickstart(b)) & ~0x2F, 0) << b;
}

}  // namespace
