// The pixel editor's operations on picture arrays: pictures are written as
// rows of shade digits, so each case shows the picture before and after.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/pixelops.h"

namespace {

using namespace qv;
using Rows = std::vector<std::string>;

// The array of a picture given as rows of shade digits (missing ones 0).
std::vector<int> picture(const PicShape& s, const Rows& rows) {
    // The array gets its full size before any pixel is set, because setpixelshade leaves an array
    // unchanged where the pixel's bytes do not exist.
    std::vector<int> pic(s.bytes(), 0);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x) setpixelshade(pic, s, y, x, rows[size_t(y)][size_t(x)] - '0');
    return pic;
}

// Reads back what picture() writes, always at full width and height. Comparing these rows instead
// of bytes lets a failed case print both pictures as digits.
Rows shades(const std::vector<int>& pic, const PicShape& s) {
    Rows out;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) row += char('0' + pixelshade(pic, s, y, x));
        out.push_back(row);
    }
    return out;
}

// A picture whose every pixel has a shade of its own place.
std::vector<int> mixed(const PicShape& s) {
    std::vector<int> pic(s.bytes());
    // 89 is odd, so the values repeat only after 256 elements: 37, 126, 215, 48 and so on. The
    // pictures used here have at most 64 bytes, so no two bytes are equal and a byte that lands in
    // the wrong place shows up.
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = int((i * 89 + 37) % 256);
    return pic;
}

const Rows blank8(8, "00000000");

// Rows and columns left out at the end of before or after count as shade 0, so {} stands for a
// blank picture. what is printed when the case fails.
struct Case {
    const char* what;
    PicShape shape;
    Rows before;
    std::function<void(std::vector<int>&, const PicShape&)> op;
    Rows after;
};

void run(const Case& c) {
    std::vector<int> pic = picture(c.shape, c.before);
    c.op(pic, c.shape);
    // The operation holds the vector by reference and could resize it. The rows alone would not
    // reveal extra elements at the end.
    EXPECT_EQ(pic.size(), c.shape.bytes()) << c.what;
    // The expected rows also go through picture() and shades(), which pads them. {"", "",
    // "00000100"} becomes eight rows of eight digits, the same form as the result.
    EXPECT_EQ(shades(pic, c.shape), shades(picture(c.shape, c.after), c.shape)) << c.what;
}

TEST(PixelOps, ShadesAreTheTwoPlanesOfTheRowBytes) {
    PicShape s{2, 1};
    std::vector<int> pic(32, 0);
    setpixelshade(pic, s, 3, 9, 2);   // tile 1, row 3, bit 6: high plane only
    setpixelshade(pic, s, 0, 0, 1);   // tile 0, row 0, bit 7: low plane only
    std::vector<int> want(32, 0);
    // Tile 1 starts at element 16, and its row 3 has the low plane in byte 6 and the high plane in
    // byte 7. Column 9 is the tile's column 1, hence bit 6, 0x40. Shade 2 is binary 10, so byte 6
    // stays 0.
    want[16 + 7] = 0x40;
    want[0] = 0x80;
    EXPECT_EQ(pic, want);
    EXPECT_EQ(pixelshade(pic, s, 3, 9), 2);
    EXPECT_EQ(pixelshade(pic, s, 0, 0), 1);
}

TEST(PixelOps, CyclePlotAndClear) {
    // Coordinates are passed as y, then x. In the case outside the picture, y = 8 is the first row
    // past a height of 8.
    const Case cases[] = {
        {"cycle 0 to 1", {1, 1}, blank8, [](auto& p, auto& s) { cyclepixel(p, s, 2, 5); },
         {"", "", "00000100"}},
        {"cycle 3 wraps to 0", {1, 1}, {"30000003"}, [](auto& p, auto& s) { cyclepixel(p, s, 0, 7); },
         {"30000000"}},
        {"cycle keeps the neighbours", {1, 1}, {"12312312"}, [](auto& p, auto& s) { cyclepixel(p, s, 0, 3); },
         {"12322312"}},
        {"plot in the second tile row", {2, 2}, {}, [](auto& p, auto& s) { plotpixelshade(p, s, 15, 15, 3); },
         {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "0000000000000003"}},
        {"plot over a shade", {1, 1}, {"33333333"}, [](auto& p, auto& s) { plotpixelshade(p, s, 0, 4, 1); },
         {"33331333"}},
        {"plot outside the picture does nothing", {1, 1}, {"1"}, [](auto& p, auto& s) { plotpixelshade(p, s, 8, 0, 3); },
         {"1"}},
        {"clear", {2, 1}, {"1230123012301230", "3333333333333333"}, [](auto& p, auto&) { clearpicture(p); }, {}},
    };
    for (const Case& c : cases) run(c);
}

TEST(PixelOps, ClearZeroesEveryElement) {
    // Four elements make no whole tile and 300 is more than a byte holds, so clearing has to go by
    // element and not by tile or by pixel.
    std::vector<int> pic = {1, 2, 300, 255};
    clearpicture(pic);
    EXPECT_EQ(pic, std::vector<int>(4, 0));
}

TEST(PixelOps, Fill) {
    auto fill = [](int y, int x, int shade) {
        // The values are captured by copy because run() calls the operation after this lambda has
        // returned, when references to y, x and shade would dangle.
        return [=](std::vector<int>& p, const PicShape& s) { fillpixels(p, s, y, x, shade); };
    };
    // In the last case the outer corridor is one pixel wide, along rows and columns 1 and 14. The
    // fill has to pass between columns 7 and 8 and between rows 7 and 8 to get round, while the
    // corridors behind the inner walls keep 0.
    const Case cases[] = {
        {"same shade does nothing", {1, 1}, {"11100000", "10100000", "11100000"}, fill(0, 0, 1),
         {"11100000", "10100000", "11100000"}},
        {"stays inside a closed ring", {1, 1}, {"11100000", "10100000", "11100000"}, fill(1, 1, 2),
         {"11100000", "12100000", "11100000"}},
        {"spreads around the ring, not diagonally", {1, 1}, {"11100000", "10100000", "11100000", "00010000"},
         fill(7, 7, 3),
         {"11133333", "10133333", "11133333", "33313333", "33333333", "33333333", "33333333", "33333333"}},
        {"crosses tile and subtile borders", {2, 2},
         {"2222222222222222", "2000000000000002", "2022222222222202", "2020000000000202", "2020222222220202",
          "2020200000020202", "2020202222020202", "2020202002020202", "2020202002020202", "2020202222020202",
          "2020200000020202", "2020222222220202", "2020000000000202", "2022222222222202", "2000000000000002",
          "2222222222222222"},
         fill(1, 1, 1),
         {"2222222222222222", "2111111111111112", "2122222222222212", "2120000000000212", "2120222222220212",
          "2120200000020212", "2120202222020212", "2120202002020212", "2120202002020212", "2120202222020212",
          "2120200000020212", "2120222222220212", "2120000000000212", "2122222222222212", "2111111111111112",
          "2222222222222222"}},
    };
    for (const Case& c : cases) run(c);
}

TEST(PixelOps, ShiftWrapsAtTheEdges) {
    auto shift = [](ShiftWay way, int times) {
        return [=](std::vector<int>& p, const PicShape& s) {
            for (int i = 0; i < times; ++i) shiftpicture(p, s, way);
        };
    };
    // In the left case the 2 moves from column 8 to column 7, out of tile 1 into tile 0, and the 1
    // in column 0 comes back in column 15.
    const Case cases[] = {
        {"up: the top row reappears at the bottom", {1, 1}, {"12300000", "00000002"}, shift(ShiftWay::Up, 1),
         {"00000002", "", "", "", "", "", "", "12300000"}},
        {"down", {1, 1}, {"12300000", "", "", "", "", "", "", "00000003"}, shift(ShiftWay::Down, 1),
         {"00000003", "12300000"}},
        {"left across the tile border and round", {2, 1}, {"1000000020000003"}, shift(ShiftWay::Left, 1),
         {"0000000200000031"}},
        {"right", {2, 1}, {"1000000020000003"}, shift(ShiftWay::Right, 1), {"3100000002000000"}},
    };
    for (const Case& c : cases) run(c);

    struct Identity {
        const char* what;
        PicShape shape;
        std::vector<std::pair<ShiftWay, int>> steps;
    };
    // Each list of steps adds up to no movement or to one full turn of the height or width: 8
    // pixels for one tile, 16 for two. A bit lost at an edge would leave the array different from
    // its start.
    const Identity identities[] = {
        {"four up, four down", {1, 1}, {{ShiftWay::Up, 4}, {ShiftWay::Down, 4}}},
        {"eight up", {1, 1}, {{ShiftWay::Up, 8}}},
        {"eight down", {1, 1}, {{ShiftWay::Down, 8}}},
        {"eight left", {1, 1}, {{ShiftWay::Left, 8}}},
        {"eight right", {1, 1}, {{ShiftWay::Right, 8}}},
        {"sixteen left on two tiles", {2, 1}, {{ShiftWay::Left, 16}}},
    };
    for (const Identity& c : identities) {
        std::vector<int> start = mixed(c.shape), pic = start;
        for (auto [way, n] : c.steps)
            for (int i = 0; i < n; ++i) shiftpicture(pic, c.shape, way);
        EXPECT_EQ(pic, start) << c.what;
    }
    // One step alone is not the identity.
    std::vector<int> pic = mixed({1, 1});
    // A shiftpicture that did nothing would pass all the identities above, so this step must
    // change the array.
    shiftpicture(pic, {1, 1}, ShiftWay::Left);
    EXPECT_NE(pic, mixed({1, 1}));
}

TEST(PixelOps, FlipByte) {
    // Only the low eight bits count: 0x1234 gives 0x34, binary 00110100, which reversed is
    // 00101100 or 0x2C.
    const std::pair<int, int> cases[] = {{0x01, 0x80}, {0x80, 0x01}, {0xF0, 0x0F}, {0xA5, 0xA5},
                                         {0x12, 0x48}, {0x00, 0x00}, {0x1234, 0x2C}, {0xFF, 0xFF}};
    for (auto [b, want] : cases) EXPECT_EQ(flipbyte(b), want) << b;
}

TEST(PixelOps, FlipSwapsTileColumnsAndMirrorsEveryByte) {
    // With three columns the middle tile keeps its place and only its bytes are mirrored. With one
    // column that holds for each tile, and the tile rows must not trade places.
    for (PicShape s : {PicShape{2, 2}, PicShape{3, 1}, PicShape{1, 2}}) {
        std::vector<int> start = mixed(s), pic = start;
        flippicture(pic, s);
        for (int tr = 0; tr < s.down; ++tr)
            for (int tc = 0; tc < s.across; ++tc)
                for (int i = 0; i < 16; ++i)
                    EXPECT_EQ(pic[size_t(16 * (tr * s.across + tc) + i)],
                              flipbyte(start[size_t(16 * (tr * s.across + s.across - 1 - tc) + i)]))
                        << s.across << "x" << s.down << " tile " << tr << "," << tc << " byte " << i;
    }
    // This case states the result in pixels, so it does not depend on flipbyte as the loop above
    // does.
    run({"pixels mirror over the whole picture", {2, 1}, {"1200000000000003"},
         [](auto& p, auto& s) { flippicture(p, s); }, {"3000000000000021"}});
}

TEST(PixelOps, NesToGb) {
    auto op = [](std::vector<int>& p, const PicShape& s) { nestogb(p, s); };
    // Neighbours are the four beside, above and below: in the corner case the 3 at 0,0 turns 0
    // although the pixel diagonal to it is 0. They are judged by their shades before the
    // operation. If changes counted at once, the first 0 in a tile full of 3 would keep the pixels
    // next to it at 3.
    const Case cases[] = {
        {"a tile all of shade 3 turns 0", {1, 1}, Rows(8, "33333333"), op, {}},
        {"a lone 3 stays", {1, 1}, {"", "", "00030000"}, op, {"", "", "00030000"}},
        {"only a 3 all of whose neighbours inside are 3", {1, 1}, {"03330000", "03330000", "03330000"}, op,
         {"03030000", "03030000", "03330000"}},
        {"a corner looks only at its neighbours inside", {1, 1}, {"33000000", "30000000"}, op,
         {"03000000", "30000000"}},
        {"other shades keep theirs", {1, 1}, {"12121212", "21212121"}, op, {"12121212", "21212121"}},
        {"a neighbour of shade 2 keeps the 3", {1, 1}, {"33200000", "33000000"}, op, {"03200000", "33000000"}},
        {"across tiles", {2, 1}, {"0000000333000000", "0000000333000000", "0000000333000000"}, op,
         {"0000000303000000", "0000000303000000", "0000000333000000"}},
    };
    for (const Case& c : cases) run(c);
}

TEST(PixelOps, AnUndersizedArrayReadsZeroAndIsNeverWritten) {
    PicShape s{2, 1};   // needs 32 elements
    std::vector<int> pic(21, 0);
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = 0xFF;
    // Tile 1 holds rows 0 and 1 and the low byte of row 2 only.
    EXPECT_EQ(pixelshade(pic, s, 1, 8), 3);
    // This pixel needs elements 20 and 21. Element 20 is 0xFF, but with 21 absent the pixel reads
    // 0, not 1 from its low plane alone.
    EXPECT_EQ(pixelshade(pic, s, 2, 8), 0);
    EXPECT_EQ(pixelshade(pic, s, 7, 15), 0);
    std::vector<int> before = pic;
    // Shade 0 would clear a bit of element 20 if half a pixel could be written, so the comparison
    // below would notice it.
    setpixelshade(pic, s, 2, 8, 0);
    plotpixelshade(pic, s, 5, 12, 1);
    cyclepixel(pic, s, 7, 15);
    EXPECT_EQ(pic, before);

    // A fill of shade 0 from the missing pixels stops there; one that starts
    // in shade 3 changes what exists and nothing more.
    fillpixels(pic, s, 4, 10, 2);
    // A pixel outside the array still reads 0 after an attempt to set it, so a fill cannot count
    // on the shade changing to know where it has been.
    EXPECT_EQ(pic, before);
    fillpixels(pic, s, 0, 0, 1);
    EXPECT_EQ(pic.size(), 21u);
    // Row 2 of tile 1 reads 0, not the 3 being filled, so the fill does not enter it and the lone
    // byte stays.
    EXPECT_EQ(pic[20], 0xFF);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(pixelshade(pic, s, y, 3), 1) << y;
    EXPECT_EQ(pixelshade(pic, s, 1, 12), 1);

    // The whole-picture operations keep the size and leave the lone byte alone.
    for (auto op : {std::function<void()>([&] { shiftpicture(pic, s, ShiftWay::Down); }),
                    std::function<void()>([&] { flippicture(pic, s); }),
                    std::function<void()>([&] { nestogb(pic, s); })}) {
        // The three operations run in turn on the same array, each on the result of the one
        // before, so only the size is compared.
        op();
        EXPECT_EQ(pic.size(), 21u);
    }
    std::vector<int> zero(21, 0), lone = zero;
    lone[20] = 0x5A;
    shiftpicture(lone, s, ShiftWay::Up);
    EXPECT_EQ(lone[20], 0x5A);
    nestogb(lone, s);
    EXPECT_EQ(lone[20], 0x5A);
    // Flip neither writes the lone byte nor lets it show as a pixel in tile 0.
    flippicture(lone, s);
    // Had flip treated the lone byte as a pixel row, it would appear in element 4, row 2 of tile
    // 0, still as 0x5A because that byte is its own mirror image. Comparing the whole array also
    // reveals bits that the shift or nestogb left elsewhere.
    std::vector<int> want = zero;
    want[20] = 0x5A;
    EXPECT_EQ(lone, want);
}

}  // namespace
