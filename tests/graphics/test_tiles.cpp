// The tile formats and the picture store: castle order, text tile sources,
// small-picture frames with the walk table, and the tile drawer.
#include <numeric>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/tiles.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/pictures.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class TilesTest : public qvtest::ScreenTest {
protected:
    TestImage img;
    // The tests fill img first and then call this. One that changes img later calls it again, as
    // PlanesGiveTheShades does for each case.
    void load() {
        loadimage(img);
    }
};

// 256 bytes whose every element differs, tile t holding 16t..16t + 15.
std::vector<int> numbered() {
    std::vector<int> pic(256);
    std::iota(pic.begin(), pic.end(), 0);
    return pic;
}

// ---------------------------------------------------------------- castle order

using TilesCastle = TilesTest;

TEST_F(TilesCastle, QuadrantsHoldTheirTiles) {
    std::vector<int> pic = numbered();
    ASSERT_EQ(castle(pic), 0);
    // Castle tile 4(2qy + qx) + (2ty + tx) is row-order tile 4(2qy + ty) + (2qx + tx).
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx)
            for (int ty = 0; ty < 2; ++ty)
                for (int tx = 0; tx < 2; ++tx) {
                    // Written in bits, c is qy qx ty tx and r is qy ty qx tx, so the two middle
                    // bits swap. With qy = 0, qx = 0, ty = 1, tx = 1, castle tile 3 comes from row
                    // tile 5. Swapping twice restores the number, which is why castleindex takes 2
                    // to 4 and 4 to 2.
                    int c = 4 * (2 * qy + qx) + (2 * ty + tx), r = 4 * (2 * qy + ty) + (2 * qx + tx);
                    for (int i = 0; i < 16; ++i) ASSERT_EQ(pic[size_t(16 * c + i)], 16 * r + i) << c;
                }
    // The two named cases: row tile 2 is castle tile 4 and row tile 4 castle tile 2.
    EXPECT_EQ(pic[16 * 4], 16 * 2);
    EXPECT_EQ(pic[16 * 2], 16 * 4);
    EXPECT_EQ(castleindex(2), 4);
    EXPECT_EQ(castleindex(4), 2);
}

TEST_F(TilesCastle, CastleAndDecastleUndoEachOther) {
    std::vector<int> pic(256);
    // 37 is odd, so i * 37 + 11 taken modulo 256 gives 256 different bytes, and any misplaced byte
    // shows.
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = int((i * 37 + 11) & 0xFF);
    std::vector<int> a = pic, b = pic;
    ASSERT_EQ(castle(a), 0);
    // Without this check, a castle and a decastle that both did nothing would pass the round
    // trips.
    EXPECT_NE(a, pic);
    ASSERT_EQ(decastle(a), 0);
    EXPECT_EQ(a, pic);
    ASSERT_EQ(decastle(b), 0);
    ASSERT_EQ(castle(b), 0);
    EXPECT_EQ(b, pic);
}

TEST_F(TilesCastle, BadSizesAreRefused) {
    // A picture must have exactly 256 elements. The warnings give the last index and not the size,
    // so 257 elements are reported as 256 and an empty vector as -1.
    for (int size : {0, 64, 255, 257}) {
        platform::clearConsoleLines();
        std::vector<int> pic(size_t(size), 7), before = pic;
        EXPECT_EQ(castle(pic), 1);
        EXPECT_EQ(decastle(pic), 1);
        EXPECT_EQ(pic, before);
        EXPECT_TRUE(console("warning: castle invoked with bad size array " + std::to_string(size - 1)));
        EXPECT_TRUE(console("warning: decastle invoked with bad size array " + std::to_string(size - 1)));
    }
}

// The top bit of a row byte is its leftmost pixel, so reversing the bits mirrors the row: 0x23 is
// 00100011 and becomes 11000100, or 0xC4.
TEST_F(TilesCastle, BitReverseMirrorsARow) {
    const int cases[][2] = {{0x01, 0x80}, {0x80, 0x01}, {0xF0, 0x0F}, {0xA5, 0xA5},
                            {0x23, 0xC4}, {0x00, 0x00}, {0xFF, 0xFF}};
    for (const auto& c : cases) EXPECT_EQ(bitreverse(c[0]), c[1]) << c[0];
}

// ---------------------------------------------------------------- text tile sources

class TilesRune : public TilesTest {
protected:
    // All four tile sources must be in img before load, or getrunefcb would read other bytes at
    // their addresses.
    void SetUp() override {
        TilesTest::SetUp();
        qvtest::putglyphs(img);
        qvtest::putbordertiles(img);
        qvtest::puthearttiles(img);
        qvtest::putcrystaltiles(img);
        load();
    }
};

TEST_F(TilesRune, SourcesByCode) {
    struct Case {
        int code, addr;
        std::vector<int> tile;
    };
    // A glyph is stored as 8 bytes, one per row. Each is doubled to fill both planes, so i / 2
    // gives bytes 0 and 1 the same row.
    auto glyph = [](int code) {
        std::vector<int> t(16);
        for (int i = 0; i < 16; ++i) t[size_t(i)] = qvtest::glyphrow(code, i / 2);
        return t;
    };
    auto tile = [](uint8_t (*f)(int, int), int n) {
        std::vector<int> t(16);
        for (int i = 0; i < 16; ++i) t[size_t(i)] = f(n, i);
        return t;
    };
    // Glyph codes step by 8 bytes from 0x80, so 0x85 is at textpos + 5 * 8 = textpos + 40. The
    // border, crystal and heart codes step by 16 from 0xF7, 0x60 and 0x70, so 0x72 is at heartpos
    // + 2 * 16. The border fixture takes the code itself, the other two the tile's index.
    const Case cases[] = {
        {0x85, g.textpos + 40, glyph(0x85)},
        {0x80, g.textpos, glyph(0x80)},
        {0xF6, g.textpos + 8 * 0x76, glyph(0xF6)},
        {0xF7, g.borderpos, tile(qvtest::bordertilebyte, 0xF7)},
        {0xF8, g.borderpos + 16, tile(qvtest::bordertilebyte, 0xF8)},
        {0x65, g.crystalpos + 80, tile(qvtest::crystaltilebyte, 5)},
        {0x60, g.crystalpos, tile(qvtest::crystaltilebyte, 0)},
        {0x72, g.heartpos + 32, tile(qvtest::hearttilebyte, 2)},
        {0x7F, g.heartpos + 240, tile(qvtest::hearttilebyte, 15)},
    };
    for (const Case& c : cases) {
        // The fill of -1 cannot be a tile byte, so an element that getrunefcb skipped would be
        // seen.
        std::vector<int> t(16, -1);
        int addr = 0;
        EXPECT_EQ(getrunefcb(c.code, addr, t), 0) << c.code;
        EXPECT_EQ(addr, c.addr) << c.code;
        EXPECT_EQ(t, c.tile) << c.code;
    }
    EXPECT_TRUE(platform::consoleLines().empty());
}

// Having no source is a result of its own: the call returns 1, sets the address to -1 and zeroes
// the tile, so the caller's old contents do not remain.
TEST_F(TilesRune, CodesWithoutASourceSayTheyHaveNone) {
    struct Case {
        const char* what;
        int code;
        int crysvbase, normalbase, fontkind;   // fontkind -1: the built-in matrix
    };
    const Case cases[] = {
        {"below crysvbase", 0x5F, 0x60, 0x80, -1},
        {"below a raised crysvbase", 0x65, 0x68, 0x80, -1},
        {"glyph below a raised normalbase", 0x85, 0x60, 0x90, -1},
        {"border code below borderbase", 0xF0, 0x60, 0x80, 4},
        {"above 255", 0x100, 0x60, 0x80, -1},
        {"negative", -1, 0x60, 0x80, -1},
    };
    for (const Case& c : cases) {
        g.crysvbase = c.crysvbase;
        g.normalbase = c.normalbase;
        // The two codes outside 0 to 255 have a fontkind of -1, which keeps them from being used
        // as an index into the matrix here.
        if (c.fontkind >= 0) g.fontmatrix[size_t(c.code)] = uint8_t(c.fontkind);
        std::vector<int> t(16, 9);
        int addr = 0;
        EXPECT_EQ(getrunefcb(c.code, addr, t), 1) << c.what;
        EXPECT_EQ(addr, -1) << c.what;
        EXPECT_EQ(t, std::vector<int>(16, 0)) << c.what;
        // Undoes the case's changes to g. The next case sets both bases again, but a changed
        // matrix entry would otherwise stay.
        setbuiltins();
    }
}

// The wrong size brings a warning with the last index, yet the call still returns 0. It fills what
// fits, up to 16 elements: 8 elements receive the first four glyph rows, and elements 16 to 19 of
// the larger array keep their -7.
TEST_F(TilesRune, AnArrayOfAnotherSizeIsReportedAndUsed) {
    std::vector<int> small(8, -7), large(20, -7);
    int addr = 0;
    EXPECT_EQ(getrunefcb(0x85, addr, small), 0);
    EXPECT_TRUE(console("getrunefcb invoked with wrong size array 7"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(small[size_t(i)], qvtest::glyphrow(0x85, i / 2)) << i;
    EXPECT_EQ(getrunefcb(0x72, addr, large), 0);
    EXPECT_TRUE(console("getrunefcb invoked with wrong size array 19"));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(large[size_t(i)], qvtest::hearttilebyte(2, i)) << i;
    for (int i = 16; i < 20; ++i) EXPECT_EQ(large[size_t(i)], -7) << i;
}

// ---------------------------------------------------------------- small-picture frames

class TilesSpangle : public TilesTest {
protected:
    static constexpr int walkat = 0x3F00;
    // Does not load, so that a test can first add a walk table or put a different image in place.
    void SetUp() override {
        TilesTest::SetUp();
        qvtest::putsmallpics(img);
    }
    // Tile number tile of picture pic as a read should return it. Both planes of a row lie in
    // bytes of their own, so reversing each byte mirrors the tile left to right.
    std::vector<int> picturetile(int pic, int tile, bool mirrored = false) const {
        std::vector<int> t(16);
        for (int i = 0; i < 16; ++i) {
            int b = qvtest::smallpicbyte(pic, tile, i);
            t[size_t(i)] = mirrored ? bitreverse(b) : b;
        }
        return t;
    }
    std::vector<int> quarter(const std::vector<int>& tiles, int q) const {
        return std::vector<int>(tiles.begin() + 16 * q, tiles.begin() + 16 * q + 16);
    }
};

TEST_F(TilesSpangle, QuarterFramesWithoutTheWalkTable) {
    load();
    for (int frame = 0; frame < 4; ++frame) {
        std::vector<int> tiles(64);
        // The last two arguments are the write mode, 0 to read and 1 to write, and whether to use
        // the walk table. Without the table, frame f is tiles 4f to 4f + 3, so frame 2 is tiles 8
        // to 11.
        ASSERT_EQ(spanglebytes(3, frame, tiles, 0, 0), 0);
        for (int q = 0; q < 4; ++q) EXPECT_EQ(quarter(tiles, q), picturetile(3, 4 * frame + q)) << frame << " " << q;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(TilesSpangle, WalkEntriesPickAndMirrorTiles) {
    std::vector<std::array<uint8_t, 4>> entries(16, {0, 1, 2, 3});
    // The low four bits name the tile and 0x20 mirrors it. 0xC7 has 7 in the low bits and 0x20
    // clear, so it is tile 7 unmirrored; 0x3F has 15 and 0x20 set. The other 15 entries stay
    // plain, so reading the wrong one would show.
    entries[6] = {0x23, 0x05, 0xC7, 0x3F};   // tile 3 mirrored, 5, 7 (other bits ignored), 15 mirrored
    qvtest::putwalktiles(img, walkat, entries);
    load();
    std::vector<int> tiles(64);
    ASSERT_EQ(spanglebytes(9, 6, tiles, 0, 1), 0);
    EXPECT_EQ(quarter(tiles, 0), picturetile(9, 3, true));
    EXPECT_EQ(quarter(tiles, 1), picturetile(9, 5));
    EXPECT_EQ(quarter(tiles, 2), picturetile(9, 7));
    EXPECT_EQ(quarter(tiles, 3), picturetile(9, 15, true));

    // Written back unchanged, the image stays as it was (bytes stored unmirrored).
    ASSERT_EQ(spanglebytes(9, 6, tiles, 1, 1), 0);
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 1);

    // New tiles land in the four tiles of the entry only, mirrored ones reversed.
    std::vector<int> fresh(64);
    for (int i = 0; i < 64; ++i) fresh[size_t(i)] = (i * 29 + 3) & 0xFF;
    ASSERT_EQ(spanglebytes(9, 6, fresh, 1, 1), 0);
    TestImage want = img;
    const int tileof[4] = {3, 5, 7, 15};
    const bool mirrored[4] = {true, false, false, true};
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i < 16; ++i) {
            int b = fresh[size_t(16 * q + i)];
            // A picture takes 256 bytes and a tile 16, so quarter 3 of this entry goes to spicpos
            // + 2304 + 240. The comparison of the whole image then shows that the picture's other
            // twelve tiles were left alone.
            want.bytes[size_t(g.spicpos + 256 * 9 + 16 * tileof[q] + i)] = uint8_t(mirrored[q] ? bitreverse(b) : b);
        }
    EXPECT_EQ(workingcopy(), want.bytes);
}

TEST_F(TilesSpangle, WithoutTheWalkTableEntriesFallBackToQuarters) {
    load();
    // Makes sure that the fallback is what gets tested: no walk table was put into img before
    // load.
    ASSERT_EQ(g.walktilesgiven, 0);
    std::vector<int> tiles(64);
    ASSERT_EQ(spanglebytes(2, 5, tiles, 0, 1), 0);
    EXPECT_EQ(countconsole("warning: walktile info missing"), 1);
    // Entry 5 falls back to tiles 8 to 11 here. They start 8 * 16 = 128 bytes into the picture,
    // the offset used for the write below.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(quarter(tiles, q), picturetile(2, 8 + q)) << q;
    // Writing falls back the same way.
    std::vector<int> fresh(64, 0x5A);
    ASSERT_EQ(spanglebytes(2, 5, fresh, 1, 1), 0);
    EXPECT_EQ(countconsole("warning: walktile info missing"), 2);
    TestImage want = img;
    for (int i = 0; i < 64; ++i) want.bytes[size_t(g.spicpos + 256 * 2 + 128 + i)] = 0x5A;
    EXPECT_EQ(workingcopy(), want.bytes);
}

TEST_F(TilesSpangle, BadArraysAndOtherWriteModesTouchNothing) {
    load();
    std::vector<int> short63(63, 1);
    EXPECT_EQ(spanglebytes(0, 0, short63, 1, 0), 1);
    EXPECT_TRUE(console("warning: spanglebytes called with bad size array 62"));
    EXPECT_EQ(short63, std::vector<int>(63, 1));
    std::vector<int> tiles(64, 1);
    // A write mode of 2 counts as success but neither fills the array nor changes the image. The
    // array of 63 above is refused with 1 instead.
    EXPECT_EQ(spanglebytes(0, 0, tiles, 2, 0), 0);
    EXPECT_EQ(tiles, std::vector<int>(64, 1));
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(TilesSpangle, AFrameReachingPastTheEndIsNotWritten) {
    // The image ends inside the last tile of picture 1's frame 0.
    img = TestImage(size_t(g.spicpos + 256 + 16 * 3 + 8));
    qvtest::putsmallpics(img, 1);
    load();
    std::vector<int> tiles(64, 0x77);
    // The write is refused as a whole. Not even the 56 bytes that would fit are stored, so no
    // half-written frame is left behind.
    EXPECT_EQ(spanglebytes(1, 0, tiles, 1, 0), 1);
    EXPECT_TRUE(consolehas("warning: spanglebytes outside the image"));
    EXPECT_EQ(workingcopy(), img.bytes);
    // Reading there gives the bytes up to the end and zeros past it.
    ASSERT_EQ(spanglebytes(1, 0, tiles, 0, 0), 0);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(tiles[size_t(i)], i < 56 ? img.bytes[size_t(g.spicpos + 256 + i)] : 0) << i;
    // A picture number that puts the frame before the image is refused too.
    EXPECT_EQ(spanglebytes(-200, 0, tiles, 1, 0), 1);
    EXPECT_EQ(workingcopy(), img.bytes);
}

// ---------------------------------------------------------------- the tile drawer

class TilesDrawer : public TilesTest {
protected:
    static constexpr int at = 0x9000;
    // Colour 12 is the background that the tests look for wherever nothing should have been drawn.
    void SetUp() override {
        TilesTest::SetUp();
        fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    }
    // Gives all 8 rows the same two plane bytes, so with 0x00 or 0xFF in each the whole tile has
    // one shade. It changes img, so load has to follow.
    void puttile(int offset, int lo, int hi) {
        for (int r = 0; r < 8; ++r) {
            img.bytes[size_t(offset + 2 * r)] = uint8_t(lo);
            img.bytes[size_t(offset + 2 * r + 1)] = uint8_t(hi);
        }
    }
    bool filled(int x, int y, int w, int h, platform::Colour c) const {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (platform::getPoint(g.canvasgrid, px, py) != c) return false;
        return true;
    }
};

TEST_F(TilesDrawer, PlanesGiveTheShades) {
    struct Case {
        int lo, hi, shade;
    };
    // The first byte of a row gives bit 0 of the shade and the second bit 1, so 0x00 with 0xFF is
    // shade 2.
    const Case cases[] = {{0x00, 0x00, 0}, {0xFF, 0x00, 1}, {0x00, 0xFF, 2}, {0xFF, 0xFF, 3}};
    for (const Case& c : cases) {
        puttile(at, c.lo, c.hi);
        load();
        // The case before has painted this spot. Without a fresh background its pixels could pass
        // for this case's.
        fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
        drawromtile(g.canvasgrid, at, 40, 48, g.gamecolours);
        EXPECT_TRUE(filled(40, 48, 8, 8, colour(g.gamecolours[size_t(c.shade)]))) << c.shade;
        // The tile covers x 40 to 47 and y 48 to 55. These two checks look at the ring one pixel
        // wide around it, so drawing too far on any side fails.
        EXPECT_TRUE(filled(39, 47, 10, 1, colour(12)) && filled(39, 56, 10, 1, colour(12))) << c.shade;
        EXPECT_TRUE(filled(39, 48, 1, 8, colour(12)) && filled(48, 48, 1, 8, colour(12))) << c.shade;
    }
}

TEST_F(TilesDrawer, TheColourMapComesBackWithFourEntries) {
    qvtest::putsmallpics(img, 1);
    load();
    std::vector<int> bytes = qvtest::bytesat(img, g.spicpos + 16 * 5, 16);
    // drawromtile resizes the caller's map in place: six entries are cut to the first four, and
    // two are padded with zeros. Code that keeps a longer map should pass a copy.
    ColourMap six = {10, 20, 30, 40, 50, 60};
    drawromtile(g.canvasgrid, g.spicpos + 16 * 5, 8, 8, six);
    EXPECT_EQ(six, (ColourMap{10, 20, 30, 40}));
    EXPECT_TRUE(qvtest::showstile(g.canvasgrid, bytes, 8, 8, six, colour(12)));
    ColourMap two = {g.transparentcolour, 20};
    drawromtile(g.canvasgrid, g.spicpos + 16 * 5, 24, 8, two);
    EXPECT_EQ(two, (ColourMap{g.transparentcolour, 20, 0, 0}));
    EXPECT_TRUE(qvtest::showstile(g.canvasgrid, bytes, 24, 8, two, colour(12)));
    EXPECT_FALSE(consolehas("drawqtile"));
}

TEST_F(TilesDrawer, EveryDrawReadsTheWorkingCopy) {
    puttile(at, 0xFF, 0x00);
    load();
    drawromtile(g.canvasgrid, at, 0, 0, g.gamecolours);
    EXPECT_TRUE(filled(0, 0, 8, 8, colour(g.gamecolours[1])));
    // Changes the tile from shade 1 to shade 3 after it has been drawn once. A drawer that kept
    // the decoded tile would paint the old colour again.
    writerombytes(at, std::vector<int>(16, 0xFF));
    drawromtile(g.canvasgrid, at, 0, 0, g.gamecolours);
    EXPECT_TRUE(filled(0, 0, 8, 8, colour(g.gamecolours[3])));
}

TEST_F(TilesDrawer, ABlockIsFourTilesInItsQuarters) {
    puttile(at, 0x00, 0x00);
    puttile(at + 16, 0xFF, 0x00);
    puttile(at + 32, 0x00, 0xFF);
    puttile(at + 48, 0xFF, 0xFF);
    load();
    // The fifth entry, 103, is there to be cut off, as the size check after the draw shows. Shades
    // 1 to 3 use 100 to 102. The four tiles lie 16 bytes apart and go top left, top right, bottom
    // left, bottom right.
    ColourMap pal = {g.transparentcolour, 100, 101, 102, 103};
    drawromblock(g.canvasgrid, at, 64, 80, pal);
    EXPECT_EQ(pal.size(), 4u);
    EXPECT_TRUE(filled(64, 80, 8, 8, colour(12)));   // shade 0 is transparent here
    EXPECT_TRUE(filled(72, 80, 8, 8, colour(100)));
    EXPECT_TRUE(filled(64, 88, 8, 8, colour(101)));
    EXPECT_TRUE(filled(72, 88, 8, 8, colour(102)));
}

}  // namespace
