// The import formats: decoding tiles under each way of laying out bits and
// tiles, and the presets.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/tileformats.h"

namespace {

using namespace qv;
using Tile = std::array<uint8_t, 16>;

Tile filled(uint8_t v) {
    Tile t;
    t.fill(v);
    return t;
}

// n bytes where file tile t (16 bytes) holds the value base + t throughout.
std::vector<uint8_t> tilesof(int n, int base) {
    // Each 16-byte tile gets one repeated value, so a wrong file tile shows in the decoded result.
    // With base 0x80, bytes 32 to 47 hold 0x82, which is tile 2.
    std::vector<uint8_t> b(size_t(n) * 16);
    for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(base + int(i / 16));
    return b;
}

// Starts from a default ImportFormat. A number that applypreset does not know leaves that default
// as it is, so a mistyped preset here gives no error of its own.
ImportFormat preset(int n) {
    ImportFormat f;
    applypreset(f, n);
    return f;
}

TEST(TileFormats, DecodingTable) {
    const std::vector<uint8_t> gbtile = {0x3C, 0x7E, 0x42, 0x81, 0xA5, 0x5A, 0xFF, 0x00,
                                         0x18, 0x24, 0x66, 0x99, 0x0F, 0xF0, 0xC3, 0x3C};
    const std::vector<uint8_t> glyph = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55};
    // Under preset 12 a tile's first 8 bytes are the low bit of the pixels and the next 8 the high
    // bit. Low 1 and high 0 make value 1 everywhere, hence the wanted pairs 0xFF, 0.
    std::vector<uint8_t> nesfirst(16, 0x00);
    for (int i = 0; i < 8; ++i) nesfirst[size_t(i)] = 0xFF;

    // 4 bits packed, a map that tells value 1 (shade 1) and 15 (shade 2) apart.
    ImportFormat packed = preset(1);
    // setbpp leaves the colour map alone, so the entries that preset 1 gave to values 2 and 3 are
    // still there. The fill below clears them before the two entries under test are set.
    setbpp(packed, 4);
    packed.cpix = CPixPacked;
    packed.colourmap.fill(0);
    packed.colourmap[1] = 1;
    packed.colourmap[15] = 2;
    // A tile of 64 pixels at 4 bits takes 32 bytes. The high half of a byte is the left pixel, so
    // 0x1F gives value 1 and then value 15.
    std::vector<uint8_t> packedrow(32, 0);
    packedrow[0] = 0x1F;
    Tile packedwant = filled(0);
    packedwant[0] = 0x80;   // pixel 0: value 1, shade 1
    packedwant[1] = 0x40;   // pixel 1: value 15, shade 2

    // Each plane runs through the whole 2 x 2 picture before the next begins: 4 tiles of 8 bytes
    // make 32. Tile 1 therefore has its low bits at byte 8 and its high bits at byte 40, which
    // stay zero, so the odd bytes of alltile1 remain 0.
    ImportFormat all = preset(1);
    all.cpix = CPixPicturePlanes;
    std::vector<uint8_t> planes(64, 0);
    planes[0] = 0xF0;    // plane 0, tile 0, row 0
    planes[8] = 0xAA;    // plane 0, tile 1, row 0
    planes[32] = 0x0F;   // plane 1, tile 0, row 0
    Tile alltile0 = filled(0), alltile1 = filled(0);
    alltile0[0] = 0xF0;
    alltile0[1] = 0x0F;
    alltile1[0] = 0xAA;

    Tile mono;
    // Preset 4 maps a set bit to shade 3, which has both plane bits on, so each glyph row appears
    // in both bytes of its output row.
    for (int y = 0; y < 8; ++y) mono[size_t(2 * y)] = mono[size_t(2 * y + 1)] = glyph[size_t(y)];
    Tile gb;
    for (int i = 0; i < 16; ++i) gb[size_t(i)] = gbtile[size_t(i)];

    // Arrangement 2 with one row of three tiles: column 2 would be file tile
    // 4, past the candidate's 48 bytes, which are followed by more 0xFF.
    const std::vector<uint8_t> ones(96, 0xFF);

    // R and C are the picture's size in tiles, r and c the tile wanted in it, and j picks the pair
    // in the glider cases.
    struct Case {
        const char* what;
        ImportFormat f;
        std::vector<uint8_t> bytes;
        size_t candidate;   // how many of the bytes the candidate has
        int R, C, j, r, c;
        Tile want;
    };
    // In the glider cases 0x81 reads the same both ways, so mirroring is proved by the others:
    // 0x80 becomes 0x01, 0x82 becomes 0x41 and 0x83 becomes 0xC1. In the castle cases row 2,
    // column 1 lies in the lower left quadrant, whose tiles start at 8, so it is 8 + 1 = 9.
    const std::vector<Case> cases = {
        {"normal gives a Tile2bpp back unchanged", preset(1), gbtile, 16, 1, 1, 0, 0, 0, gb},
        {"mono gives shades 0 and 3", preset(4), glyph, 8, 1, 1, 0, 0, 0, mono},
        {"mono past the end of the bytes is shade 0", preset(4), glyph, 4, 1, 1, 0, 0, 0,
         {0x81, 0x81, 0x42, 0x42, 0x24, 0x24, 0x18, 0x18, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"\" 64\": eight 0xFF then eight 0x00 is all shade 1", preset(12), nesfirst, 16, 1, 1, 0, 0, 0,
         {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
        {"\"  1\" at 4 bits: 0x1F is pixel values 1 and 15", packed, packedrow, 32, 1, 1, 0, 0, 0, packedwant},
        {"\"all\" at 2 x 2: tile 0, plane 1 32 bytes after plane 0", all, planes, 64, 2, 2, 0, 0, 0, alltile0},
        {"\"all\" at 2 x 2: tile 1", all, planes, 64, 2, 2, 0, 0, 1, alltile1},
        {"castle: file tile 4 at row 0, column 2", preset(5), tilesof(16, 0), 256, 4, 4, 0, 0, 2, filled(4)},
        {"castle: file tile 2 at row 1, column 0", preset(5), tilesof(16, 0), 256, 4, 4, 0, 1, 0, filled(2)},
        {"castle: file tile 9 at row 2, column 1", preset(5), tilesof(16, 0), 256, 4, 4, 0, 2, 1, filled(9)},
        {"castle: file tile 15 at row 3, column 3", preset(5), tilesof(16, 0), 256, 4, 4, 0, 3, 3, filled(15)},
        {"castle 1 x 3: column 1 is file tile 1", preset(5), ones, 48, 1, 3, 0, 0, 1, filled(0xFF)},
        {"castle 1 x 3: column 2 is past the candidate, shade 0", preset(5), ones, 48, 1, 3, 0, 0, 2, filled(0)},
        {"glider pair 0: left column tile 0", preset(7), tilesof(4, 0x80), 64, 2, 2, 0, 0, 0, filled(0x80)},
        {"glider pair 0: right column tile 0 mirrored", preset(7), tilesof(4, 0x80), 64, 2, 2, 0, 0, 1, filled(0x01)},
        {"glider pair 0: left column tile 1", preset(7), tilesof(4, 0x80), 64, 2, 2, 0, 1, 0, filled(0x81)},
        {"glider pair 0: right column tile 1 mirrored", preset(7), tilesof(4, 0x80), 64, 2, 2, 0, 1, 1, filled(0x81)},
        {"glider pair 1: left column tile 2", preset(7), tilesof(4, 0x80), 64, 2, 2, 1, 0, 0, filled(0x82)},
        {"glider pair 1: right column tile 2 mirrored", preset(7), tilesof(4, 0x80), 64, 2, 2, 1, 0, 1, filled(0x41)},
        {"glider pair 1: right column tile 3 mirrored", preset(7), tilesof(4, 0x80), 64, 2, 2, 1, 1, 1, filled(0xC1)},
        {"normal 3 fills columns first", preset(3), tilesof(4, 0), 64, 2, 2, 0, 0, 1, filled(2)},
        {"a size of 0 has no tiles", preset(1), gbtile, 16, 0, 1, 0, 0, 0, filled(0)},
    };
    for (const Case& k : cases) {
        // Left uninitialised, so decodetile has to write all 16 bytes even when it has no source
        // tile, as with a size of 0.
        Tile got;
        // The span stops at the candidate's length and not at the vector's. A decoder that read
        // too far would pick up real bytes and give a wrong tile.
        decodetile(std::span<const uint8_t>(k.bytes.data(), k.candidate), k.f, k.R, k.C, k.j, k.r, k.c, got.data());
        EXPECT_EQ(got, k.want) << k.what;
    }
}

TEST(TileFormats, APresetSetsExactlyItsFields) {
    struct Case {
        int preset;
        const char* name;
        int bpp;
        std::vector<int> map;
        int cpix, arrangement, pair;
    };
    const Case cases[] = {
        {1, "normal", 2, {0, 1, 2, 3}, CPixRows, 0, 0},
        {2, "normal 2", 2, {2, 0, 1, 3}, CPixRows, 0, 0},
        {3, "normal 3", 2, {0, 1, 2, 3}, CPixRows, 1, 0},
        {4, "mono", 1, {0, 3}, CPixRows, 0, 0},
        {5, "castle", 2, {0, 1, 2, 3}, CPixRows, 2, 0},
        {6, "castle 2", 2, {2, 0, 1, 3}, CPixRows, 2, 0},
        {7, "glider", 2, {0, 1, 2, 3}, CPixRows, 3, 1},
        {8, "NES 1", 2, {3, 0, 1, 2}, CPixTilePlanes, 0, 0},
        {9, "NES 2", 2, {3, 2, 1, 0}, CPixTilePlanes, 0, 0},
        {10, "NES 3", 2, {0, 3, 2, 1}, CPixTilePlanes, 0, 0},
        {11, "NES 4", 2, {2, 1, 3, 0}, CPixTilePlanes, 0, 0},
        {12, "LF dat", 2, {0, 1, 2, 3}, CPixTilePlanes, 0, 0},
        {13, "WS text", 4, {2, 3, 0, 3, 1, 0, 3, 1, 0, 2, 2, 2, 1, 1, 1, 2}, CPixPacked, 0, 0},
    };
    // The depth, colour count, map values, layout and arrangement here are ones that no preset in
    // the table uses. A preset that forgot to set one of them would leave the old value and fail.
    ImportFormat before;
    before.bpp = 3;
    before.colourcount = 8;
    before.colourmap.fill(7);
    before.cpix = CPixPicturePlanes;
    before.arrangement = 6;
    before.pair = 0;
    for (const Case& k : cases) {
        ImportFormat f = before;
        applypreset(f, k.preset);
        EXPECT_EQ(presetname(k.preset), k.name);
        EXPECT_EQ(f.bpp, k.bpp) << k.name;
        EXPECT_EQ(f.colourcount, 1 << k.bpp) << k.name;
        // A preset writes as many map entries as its depth has values and leaves the rest. Mono
        // sets entries 0 and 1, so entries 2 to 15 must still hold 7.
        for (size_t v = 0; v < 16; ++v)
            EXPECT_EQ(f.colourmap[v], v < k.map.size() ? k.map[v] : 7) << k.name << " value " << v;
        EXPECT_EQ(f.cpix, k.cpix) << k.name;
        EXPECT_EQ(f.arrangement, k.arrangement) << k.name;
        EXPECT_EQ(f.pair, k.pair) << k.name;
    }
    // Numbers on either side of 1 to 13 must change nothing, so the whole format is compared with
    // the one that went in.
    for (int n : {0, 14, -1}) {
        ImportFormat f = before;
        applypreset(f, n);
        EXPECT_EQ(f, before) << "preset " << n;
    }
}

// Preset 13 suits this test because it has 4 bits and fills all 16 map entries, so any stray
// change to the map would show.
TEST(TileFormats, BitsPerPixelOutsideOneToFourAreDropped) {
    for (int bpp : {0, 5, 9, -1}) {
        ImportFormat f = preset(13);
        setbpp(f, bpp);
        EXPECT_EQ(f, preset(13)) << bpp;
    }
    // Going down to 1 bit changes the depth and the count, 1 << 1 = 2, but keeps the 14 map
    // entries past the new count.
    ImportFormat f = preset(13);
    setbpp(f, 1);
    EXPECT_EQ(f.bpp, 1);
    EXPECT_EQ(f.colourcount, 2);
    EXPECT_EQ(f.colourmap, preset(13).colourmap);
}

}  // namespace
