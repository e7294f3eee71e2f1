// The UI font, the hand tile and the mouse cursor picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "frame/uifont.h"
#include "frame/values.h"

namespace {

using Rows = std::array<uint8_t, 8>;

// The font is one flat byte array with eight bytes per code, one for each pixel row from the top.
// Code 0xC0 therefore starts at byte 0x600, and its last row is byte 0x607.
Rows glyph(int code) {
    Rows r{};
    for (int i = 0; i < 8; ++i) r[size_t(i)] = qv::g.uifont[size_t(8 * code + i)];
    return r;
}

const Rows crossrows = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
// The exact complement of crossrows: 0x81 becomes 0x7E, 0x42 becomes 0xBD, and so on. It shows the
// same cross cut out of a solid block.
const Rows sharedlabel = {0x7E, 0xBD, 0xDB, 0xE7, 0xE7, 0xDB, 0xBD, 0x7E};
// These are code numbers, not font positions. The label of code n is glyph 0x80 + n, so 0x03 here
// means glyph 0x83.
const std::set<int> sharedcodes = {0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0B, 0x0E, 0x0F, 0x10,
                                   0x17, 0x18, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x3E, 0x3F};

class UiFont : public ::testing::Test {
protected:
    void SetUp() override {
        // A non-zero filler shows up bytes that buildfont leaves unwritten. With zeros, a
        // forgotten glyph could pass for a blank one.
        qv::g.uifont.fill(0x5A);
        qv::buildfont();
    }
};

TEST_F(UiFont, CodesWithoutGlyphShowTheCross) {
    for (int c = 0; c < 256; ++c) {
        bool none = c < 0x20 || c == 0x7F || c >= 0xD2;
        // Comparing two booleans tests both directions: an unused code without the cross fails,
        // and so does a used code that shows it.
        EXPECT_EQ(glyph(c) == crossrows, none) << std::hex << c;
    }
}

TEST_F(UiFont, FixedGlyphsHaveTheirRows) {
    // Codes 0xC0 to 0xD1 are listed in full, so redrawing one of them means changing its rows here
    // as well. The labels at 0x80 to 0xBF are sampled, and the pattern tests below cover the
    // others.
    const std::vector<std::pair<int, Rows>> cases = {
        {0x80, {0x00, 0x42, 0x00, 0x00, 0x00, 0x00, 0x42, 0x00}},
        {0x81, {0x7E, 0xC7, 0x93, 0xF3, 0xE7, 0xFF, 0xE7, 0x7E}},
        {0x82, {0x7E, 0xFF, 0xF7, 0xC3, 0xFD, 0xC3, 0xF7, 0x7E}},
        {0x8D, {0x7E, 0xFB, 0xFB, 0xFB, 0xDB, 0x87, 0xDF, 0x7E}},
        {0xA0, {0x7E, 0xFF, 0xAF, 0xAF, 0xA9, 0xDF, 0xFF, 0x7E}},
        {0xBB, {0x7E, 0xF7, 0xD7, 0x8D, 0xD5, 0xE3, 0xF7, 0x7E}},
        {0xC0, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {0xC1, {0x42, 0x81, 0x81, 0x81, 0x81, 0x99, 0x99, 0x42}},
        {0xC2, {0x00, 0x00, 0x00, 0x00, 0x00, 0xDB, 0xDB, 0x00}},
        {0xC3, {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF}},
        {0xC4, {0xFF, 0x81, 0xBD, 0xBD, 0xBD, 0xBD, 0x81, 0xFF}},
        {0xC5, {0x00, 0x3C, 0x7E, 0x7E, 0x7E, 0x7E, 0x3C, 0x00}},
        {0xC6, {0xFF, 0xC3, 0x81, 0x81, 0x81, 0x81, 0xC3, 0xFF}},
        {0xC7, {0x00, 0x00, 0x08, 0x0C, 0x7E, 0x0C, 0x08, 0x00}},
        {0xC8, {0x00, 0x18, 0x18, 0x3C, 0x3C, 0x7E, 0x7E, 0x00}},
        {0xC9, {0x00, 0x7E, 0x7E, 0x3C, 0x3C, 0x18, 0x18, 0x00}},
        {0xCA, {0x00, 0x06, 0x1E, 0x7E, 0x7E, 0x1E, 0x06, 0x00}},
        {0xCB, {0x00, 0x60, 0x78, 0x7E, 0x7E, 0x78, 0x60, 0x00}},
        {0xCC, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {0xCD, {0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00}},
        {0xCE, {0x00, 0x00, 0x00, 0x66, 0x66, 0x00, 0x00, 0x00}},
        {0xCF, {0x00, 0x18, 0x18, 0x00, 0x00, 0x66, 0x66, 0x00}},
        {0xD0, {0x00, 0x02, 0x07, 0x0E, 0x5C, 0xF8, 0x70, 0x20}},
        {0xD1, {0xFF, 0xF1, 0xF1, 0xF1, 0x81, 0x81, 0x81, 0xFF}},
    };
    for (const auto& [code, rows] : cases) EXPECT_EQ(glyph(code), rows) << std::hex << code;
}

TEST_F(UiFont, MeaninglessCodesShareTheCrossBlockAndNothingElseDoes) {
    for (int c = 0; c < 256; ++c) {
        bool shared = c >= 0x80 && c < 0xC0 && sharedcodes.count(c - 0x80);
        EXPECT_EQ(glyph(c) == sharedlabel, shared) << std::hex << c;
    }
}

TEST_F(UiFont, EveryOtherLabelIsACutBlockOfItsOwn) {
    // Grouping all 256 codes by picture makes a label's uniqueness count against the whole font,
    // letters and symbols included, and not just against the other labels.
    std::map<Rows, std::vector<int>> users;
    for (int c = 0; c < 256; ++c) users[glyph(c)].push_back(c);
    for (int code = 0; code < 0x40; ++code) {
        if (sharedcodes.count(code)) continue;
        Rows r = glyph(0x80 + code);
        EXPECT_EQ(users[r].size(), 1u) << "label of code " << std::hex << code << " is not unique";
        // Code 0x00 must be unique too, but its picture is four single dots and not a block, so
        // the shape checks below would fail on it.
        if (code == 0x00) continue;
        EXPECT_EQ(r[0], 0x7E) << std::hex << code;
        EXPECT_EQ(r[7], 0x7E) << std::hex << code;
        bool cut = false;
        for (int i = 1; i <= 6; ++i) {
            // With bits 7 and 0 set in rows 1 to 6 and 0x7E in rows 0 and 7, the block fills the
            // cell except for its four corner pixels. A cut can then lie only in bits 6 to 1.
            EXPECT_EQ(r[size_t(i)] & 0x81, 0x81) << std::hex << code << " row " << i;
            cut = cut || r[size_t(i)] != 0xFF;
        }
        EXPECT_TRUE(cut) << "label of code " << std::hex << code << " has nothing cut out";
    }
}

TEST_F(UiFont, MostValueLabelsCarryTwoTinyCharacters) {
    // Two characters three pixels wide in rows 2-5: the rows around them
    // stay solid and both halves of the block have something cut out.
    int withtwo = 0;
    for (int code = 0x20; code <= 0x3D; ++code) {
        Rows r = glyph(0x80 + code);
        // A label that cuts into row 1 or 6 is taller than four rows and is not counted. Glyph
        // 0xBB, with 0xF7 in row 1, is skipped this way.
        if (r[1] != 0xFF || r[6] != 0xFF) continue;
        uint8_t left = 0, right = 0;
        for (int i = 2; i <= 5; ++i) {
            // Mask 0x70 covers the left three columns and 0x0E the right three. For glyph 0xA0,
            // row 2 is 0xAF, whose complement gives 0x50 on the left, and row 4 is 0xA9, which
            // gives 0x06 on the right, so it counts as two characters.
            left |= uint8_t(~r[size_t(i)] & 0x70);
            right |= uint8_t(~r[size_t(i)] & 0x0E);
        }
        if (left && right) ++withtwo;
    }
    EXPECT_GT(withtwo, 15);
}

TEST_F(UiFont, PrintableCharacters) {
    EXPECT_EQ(glyph(0x20), Rows{}) << "space is blank";
    Rows underscore = glyph('_');
    EXPECT_EQ(underscore[7], 0xFF);
    std::set<Rows> seen;
    for (int c = 0x21; c <= 0x7E; ++c) {
        EXPECT_NE(glyph(c), Rows{}) << char(c);
        // The second member of insert's result is false when the same rows are already in the set,
        // so look-alikes such as O and 0 must differ by at least one pixel.
        EXPECT_TRUE(seen.insert(glyph(c)).second) << char(c) << " looks like another character";
    }
    for (int c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(glyph(c)[0], 0) << char(c);
    for (int c = '0'; c <= '9'; ++c) EXPECT_EQ(glyph(c)[0], 0) << char(c);
}

TEST_F(UiFont, BuildSetsTheGlyphNumbers) {
    const std::vector<std::pair<int qv::Globals::*, int>> cases = {
        {&qv::Globals::checkerglyph, 0xC0}, {&qv::Globals::ovalglyph, 0xC1},  {&qv::Globals::dotsglyph, 0xC2},
        {&qv::Globals::offglyph, 0xC3},     {&qv::Globals::onglyph, 0xC4},    {&qv::Globals::dotglyph, 0xC5},
        {&qv::Globals::cutframeglyph, 0xC6}, {&qv::Globals::arrowglyph, 0xC7}, {&qv::Globals::upglyph, 0xC8},
        {&qv::Globals::downglyph, 0xC9},    {&qv::Globals::leftglyph, 0xCA},  {&qv::Globals::rightglyph, 0xCB},
        {&qv::Globals::blankglyph, 0xCC},   {&qv::Globals::tickglyph, 0xD0},  {&qv::Globals::scaleglyph, 0xD1},
    };
    // SetUp has already built the font once. Clearing the numbers first proves that the call below
    // sets them itself, since no expected value is 0.
    for (const auto& [member, value] : cases) qv::g.*member = 0;
    qv::buildfont();
    for (const auto& [member, value] : cases) EXPECT_EQ(qv::g.*member, value) << std::hex << value;
}

TEST(HandTile, HoldsTheFourTilesInOrder) {
    // Each line holds one 16-byte tile: eight bytes of low bits, then eight of high bits. The
    // tiles run top left, top right, bottom left, bottom right, the order handshade relies on.
    const std::array<uint8_t, 64> expected = {
        0x00, 0x03, 0x0F, 0x1F, 0x3F, 0x7F, 0x7F, 0xFF, 0x00, 0x03, 0x0C, 0x10, 0x27, 0x58, 0x60, 0x84,
        0x00, 0xFC, 0xFE, 0xFF, 0xFD, 0x82, 0xFC, 0xF0, 0x00, 0xFC, 0x02, 0x01, 0x03, 0xFE, 0x7C, 0x50,
        0xFD, 0xFE, 0xFF, 0x7F, 0x7B, 0x21, 0x18, 0x07, 0x86, 0x83, 0x83, 0x42, 0x46, 0x3F, 0x1F, 0x07,
        0xF8, 0x74, 0xF4, 0xE4, 0xC8, 0x10, 0xE0, 0x00, 0x48, 0xCC, 0x8C, 0x1C, 0x38, 0xF0, 0xE0, 0x00,
    };
    qv::g.handtile.fill(0x5A);
    qv::buildhand();
    EXPECT_EQ(qv::g.handtile, expected);
}

// The shade of pixel (x, y) of the 16x16 hand, read from the built hand tile.
int handshade(int x, int y) {
    // Pixel (15, 3) lies in tile 1, row 3, bit 0. Its low byte is handtile[19] = 0xFF and its high
    // byte handtile[27] = 0x01, which gives shade 3.
    int tile = 2 * (y / 8) + x / 8, row = y % 8, bit = 7 - x % 8;
    int lo = (qv::g.handtile[size_t(16 * tile + row)] >> bit) & 1;
    int hi = (qv::g.handtile[size_t(16 * tile + 8 + row)] >> bit) & 1;
    return lo + 2 * hi;
}

TEST(HandCursor, IsTheHandDoubledWithItsTipAtTheHotSpot) {
    qv::buildhand();
    std::vector<uint8_t> pic = qv::handcursorpicture();
    ASSERT_EQ(pic.size(), 32u * 32u * 4u);
    auto alpha = [&](int x, int y) { return pic[size_t(4 * (32 * y + x) + 3)]; };
    std::map<int, std::set<std::array<uint8_t, 3>>> colours;  // by shade
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Halving both coordinates maps each 2x2 block of the picture to one hand pixel: (30,
            // 6) and (31, 7) both read (15, 3). Shade 0 must be fully transparent, the other
            // shades fully opaque.
            int shade = handshade(x / 2, y / 2);
            EXPECT_EQ(alpha(x, y), shade ? 255 : 0) << x << "," << y;
            const uint8_t* p = &pic[size_t(4 * (32 * y + x))];
            if (shade) colours[shade].insert({p[0], p[1], p[2]});
        }
    std::set<std::array<uint8_t, 3>> distinct;
    for (int shade = 1; shade <= 3; ++shade) {
        // A shade that does not occur gets an empty set from operator[]. The assertion stops the
        // test before begin() of that set is dereferenced.
        ASSERT_EQ(colours[shade].size(), 1u) << "shade " << shade;
        distinct.insert(*colours[shade].begin());
    }
    EXPECT_EQ(distinct.size(), 3u) << "face, shading and outline differ";
    // The fingertip: the hot spot (31, 7) is ink, and the hand reaches the
    // right edge only there, within a few rows of it.
    EXPECT_EQ(alpha(31, 7), 255);
    for (int y = 0; y < 32; ++y)
        if (alpha(31, y)) {
            EXPECT_LE(std::abs(y - 7), 3) << y;
        }
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(31, 31), 0);
}

}  // namespace
