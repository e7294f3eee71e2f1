// Game text in the game's glyphs: tile sources, the glyph cache, the kinds of
// codes, names and the uses of abilities.
#include <functional>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::TestImage;
using qvtest::sameblock;

const char* const nopredraw = "warning: copymode invoked without predrawing";

// Tests patch img.bytes first, then call load, then change g (kinds, bases, switches) and only
// then predraw or draw. A patch to img after load would not reach the working copy that the
// drawing code reads.
class GameText : public qvtest::ScreenTest {
protected:
    TestImage img;

    // Puts the image into the working copy, as a load does (the cache is invalid).
    void load() {
        loadimage(img);
    }
    platform::Colour at(int grid, int x, int y) const { return platform::getPoint(grid, x, y); }
    // Checks columns x1 to x1 + w - 1 and rows y1 to y1 + h - 1 and stops at the first pixel that
    // differs. An area of width or height 0 passes.
    bool allof(int grid, int x1, int y1, int w, int h, platform::Colour c) const {
        for (int y = y1; y < y1 + h; ++y)
            for (int x = x1; x < x1 + w; ++x)
                if (at(grid, x, y) != c) return false;
        return true;
    }
    // The 8x8 cell at (x, y) shows the planes in gamecolours.
    void expectplanes(int grid, int x, int y, const std::vector<int>& lo, const std::vector<int>& hi,
                      const std::string& what) const {
        // lo and hi need eight entries, one byte per pixel row from the top. The ASSERT leaves
        // only this helper at the first wrong pixel; the calling test goes on.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                // Bit 7 is the leftmost pixel; the low plane counts 1 and the high plane 2. With
                // lo 0x80 and hi 0x80 column 0 gets shade 3, with hi alone shade 2.
                int shade = ((lo[size_t(r)] >> (7 - c)) & 1) + 2 * ((hi[size_t(r)] >> (7 - c)) & 1);
                ASSERT_EQ(at(grid, x + c, y + r), colour(g.gamecolours[size_t(shade)]))
                    << what << " row " << r << " column " << c;
            }
    }
    // The cell of the cache that holds tile t.
    bool iscached(int grid, int x, int y, int t) const {
        // The cache has 16 tiles to a row, each 8 pixels wide and high. Tile 0x85 is 133, so
        // column 5 and row 8, which puts its cell at (40, 64).
        return sameblock(grid, x, y, g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16));
    }
};

TEST_F(GameText, UsesTextByCount) {
    // Digit d is tile numbase + d, so a fixed base makes the expected bytes below readable: 42
    // becomes 0x84, 0x82.
    g.numbase = 0x80;
    const int sp = g.space, dash = g.usedash;
    struct Case {
        int uses, first, second;
    };
    // One digit gets a space in front, 10 to 99 fill both cells, and larger counts are held at 99.
    // Of the negative counts -1 gives two spaces and -2 a space and the dash; from -3 down the
    // text is 99 again.
    const Case cases[] = {
        {5, sp, 0x85},    {0, sp, 0x80},      {9, sp, 0x89},      {10, 0x81, 0x80}, {42, 0x84, 0x82},
        {99, 0x89, 0x89}, {100, 0x89, 0x89},  {127, 0x89, 0x89},  {-1, sp, sp},     {-2, sp, dash},
        {-3, 0x89, 0x89}, {-128, 0x89, 0x89},
    };
    for (const Case& c : cases) {
        std::string t = usestext(c.uses);
        // An ASSERT, because the next two lines index both bytes.
        ASSERT_EQ(t.size(), 2u) << c.uses;
        // char may be signed, and then 0x85 would compare as -123; the cast keeps the tile number.
        EXPECT_EQ(uint8_t(t[0]), c.first) << c.uses;
        EXPECT_EQ(uint8_t(t[1]), c.second) << c.uses;
    }
}

TEST_F(GameText, AbilityUsesIsASignedByte) {
    // Stored bytes from 0x80 up stand for the value minus 256: 0xFF reads as -1, 0xFE as -2 and
    // 0x80 as -128.
    const int stored[] = {0xFF, 0x80, 0x7F, 0x05, 0x00, 0xFE};
    const int uses[] = {-1, -128, 127, 5, 0, -2};
    for (int id = 0; id < 6; ++id) qvtest::putabilityname(img, 40 + id, qvtest::abilityname(id), stored[id]);
    load();
    for (int id = 0; id < 6; ++id) {
        // 99 is none of the expected counts, so a call that leaves u untouched fails.
        int u = 99;
        abilityuses(40 + id, u);
        EXPECT_EQ(u, uses[id]) << id;
    }
}

TEST_F(GameText, ReadCharacterFillsTheRecordItIsGiven) {
    load();
    // The size of the vector says how many bytes are read, while the place of the record does not
    // depend on it: character 7 starts at 7 * 9 = 63 for a short record too. The filler -1 can't
    // be mistaken for a byte.
    for (size_t n : {9u, 6u, 1u}) {
        std::vector<int> record(n, -1);
        readcharacter(7, record);
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(record[i], img.bytes[size_t(g.cdatapos + 63) + i]) << n << " " << i;
    }
}

TEST_F(GameText, DirectTilesComeFromTheirSources) {
    qvtest::putglyphs(img);
    qvtest::putbordertiles(img);
    qvtest::puthearttiles(img);
    qvtest::putcrystaltiles(img);
    load();
    struct Case {
        int tile, offset;
        bool glyph;
    };
    // Glyph tiles take 8 bytes and the others 16, counted from the first tile of their source.
    // 0x85 is glyph 5, at 5 * 8 = 40; 0xFA is border tile 3, at 3 * 16 = 48; 0x65 is crystal tile
    // 5, at 80.
    const Case cases[] = {
        {0x85, g.textpos + 40, true},         {0x80, g.textpos, true},
        {0xF6, g.textpos + 8 * 0x76, true},   {0xF7, g.borderpos, false},
        {0xFA, g.borderpos + 48, false},      {0x65, g.crystalpos + 80, false},
        {0x60, g.crystalpos, false},          {0x72, g.heartpos + 32, false},
        {0x7F, g.heartpos + 16 * 15, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a tile left by the case before can't pass for this one.
        platform::clearGrid(g.canvasgrid, colour(12));
        EXPECT_EQ(copymode(g.canvasgrid, c.tile, 8, 8, 0), 1) << c.tile;
        std::vector<int> lo(8), hi(8);
        for (int r = 0; r < 8; ++r) {
            // A glyph has one byte per row, used for both planes, so it shows only shades 0 and 3.
            // The other tiles interleave their planes: row r has its low byte at 2 * r and its
            // high byte right after it.
            lo[size_t(r)] = img.bytes[size_t(c.offset + (c.glyph ? r : 2 * r))];
            hi[size_t(r)] = img.bytes[size_t(c.offset + (c.glyph ? r : 2 * r + 1))];
        }
        expectplanes(g.canvasgrid, 8, 8, lo, hi, "tile " + std::to_string(c.tile));
        // The tile covers 8 to 15 both ways; these are the pixels diagonally next to its first and
        // last corner, which must keep the background.
        EXPECT_EQ(at(g.canvasgrid, 7, 7), colour(12));
        EXPECT_EQ(at(g.canvasgrid, 16, 16), colour(12));
    }
    EXPECT_FALSE(consolehas("warning"));
}

// Codes whose tile would lie in front of its source show the checker and read nothing there.
TEST_F(GameText, TilesWithoutASourceShowTheChecker) {
    load();
    struct Case {
        const char* what;
        int tile;
        std::function<void()> setup;
    };
    // The first tile lies one below the crystal base 0x60. The other three have a source until the
    // setup raises its base past them, as with 0x62 when crysvbase becomes 0x68.
    const Case cases[] = {
        {"below crysvbase", 0x5F, [] {}},
        {"raised crysvbase", 0x62, [] { g.crysvbase = 0x68; }},
        {"glyph below normalbase", 0x81, [] { g.normalbase = 0x90; }},
        {"border below borderbase", 0xF7, [] { g.borderbase = 0xF9; }},
    };
    // Each setup may move a base, so every case starts again from this copy and the last restore
    // undoes the final one.
    const qv::Globals saved = g;
    for (const Case& c : cases) {
        g = saved;
        c.setup();
        platform::clearGrid(g.canvasgrid, colour(12));
        // The checker counts as a drawn tile, so the result is 1 here as well.
        EXPECT_EQ(copymode(g.canvasgrid, c.tile, 0, 0, 0), 1) << c.what;
        for (int r = 0; r < 8; ++r)
            for (int x = 0; x < 8; ++x) {
                // The checker has one bit per pixel. Set bits show gamecolours[2], clear bits
                // leave what was on the grid, here colour 12.
                bool ink = (g.uifont[size_t(8 * g.checkerglyph + r)] >> (7 - x)) & 1;
                EXPECT_EQ(at(g.canvasgrid, x, r), colour(ink ? g.gamecolours[2] : 12)) << c.what;
            }
    }
    g = saved;
    // Drawing only reads the working copy: after all cases the file still equals the image that
    // was loaded.
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
}

TEST_F(GameText, CacheHoldsEveryTileAsDrawnDirectly) {
    qvtest::putglyphs(img);
    qvtest::putbordertiles(img);
    qvtest::puthearttiles(img);
    qvtest::putcrystaltiles(img);
    load();
    predrawfont();
    EXPECT_EQ(g.glyphcachevalid, 1);
    int scratch = platform::createGrid(8, 8);
    for (int t = 0; t < 256; ++t) {
        // The ground must be the panel colour, as in the cache. Tiles that leave pixels untouched,
        // such as the checker, would otherwise differ from their cached cells.
        platform::clearGrid(scratch, colour(g.panelcolour));
        copymode(scratch, t, 0, 0, 0);
        EXPECT_TRUE(iscached(scratch, 0, 0, t)) << t;
    }
    platform::destroyGrid(scratch);
    EXPECT_FALSE(consolehas("warning"));
}

TEST_F(GameText, PredrawFontFillsTheCacheOnce) {
    load();
    clearcanvas();
    predrawfont();
    // The Working notice on the canvas.
    EXPECT_EQ(at(g.canvasgrid, 90, 134), colour(g.panelcolour));
    // A second call draws neither the notice nor the cache.
    platform::clearGrid(g.canvasgrid, colour(12));
    // This wipes the cached tiles but leaves glyphcachevalid at 1. predrawfont goes by that flag
    // and not by the pixels, so the wiped grid must stay as it is.
    platform::clearGrid(g.glyphcachegrid, colour(12));
    predrawfont();
    EXPECT_TRUE(allof(g.canvasgrid, 0, 0, 288, 288, colour(12)));
    EXPECT_TRUE(allof(g.glyphcachegrid, 0, 0, 128, 128, colour(12)));
    // After a load it draws them again.
    g.glyphcachevalid = 0;
    predrawfont();
    EXPECT_EQ(at(g.canvasgrid, 90, 134), colour(g.panelcolour));
    EXPECT_FALSE(allof(g.glyphcachegrid, 0, 0, 128, 128, colour(12)));
}

TEST_F(GameText, TileOfAKindThatDrawsNothing) {
    load();
    // The kind has to change before predrawfont. Afterwards the cache would still hold the glyph
    // drawn for the old kind, and the cell would not be empty.
    g.fontmatrix[0x90] = uint8_t(g.kindcontrol);
    predrawfont();
    platform::clearGrid(g.canvasgrid, colour(12));
    // From the cache: its empty cell, a block of the panel colour.
    EXPECT_EQ(copymode(g.canvasgrid, 0x90, 8, 8, 1), 1);
    // Copying from the cache takes the whole block, so even an empty cell overwrites the
    // background and counts as drawn.
    EXPECT_TRUE(allof(g.canvasgrid, 8, 8, 8, 8, colour(g.panelcolour)));
    // Directly: nothing.
    platform::clearGrid(g.canvasgrid, colour(12));
    EXPECT_EQ(copymode(g.canvasgrid, 0x90, 8, 8, 0), 0);
    // No tile above 255, from the cache or not.
    EXPECT_EQ(copymode(g.canvasgrid, 0x100, 8, 8, 1), 0);
    EXPECT_EQ(copymode(g.canvasgrid, 0x110, 8, 8, 0), 0);
    EXPECT_TRUE(allof(g.canvasgrid, 0, 0, 288, 288, colour(12)));
}

TEST_F(GameText, DrawingFromAnInvalidCacheWarnsPerTileAndReadsTheImage) {
    qvtest::putglyphs(img);
    qvtest::putcharactername(img, 3, qvtest::charactername(3));
    load();
    // Drawn directly into a grid of its own (the Working notice of the predraw overwrites the canvas).
    int direct = platform::createGrid(72, 8);
    platform::clearGrid(direct, colour(12));
    // The load left the cache invalid, so each of the eight characters is read from the image and
    // logs one warning.
    drawcharactername(direct, 3, 0, 0, 0);
    EXPECT_EQ(countconsole(nopredraw), 8);
    predrawfont();
    platform::clearGrid(g.displaygrid, colour(12));
    drawcharactername(g.displaygrid, 3, 0, 0, 0);
    // Still 8: drawing from the filled cache adds no warning.
    EXPECT_EQ(countconsole(nopredraw), 8);
    // The width of 72 takes in a ninth cell, which must show the background in both grids.
    EXPECT_TRUE(sameblock(direct, 0, 0, g.displaygrid, 0, 0, 72, 8));
    platform::destroyGrid(direct);
}

// Each kind of code through drawgamechar, against the tiles and glyphs it should draw.
TEST_F(GameText, KindsOfCodes) {
    // A pair is two bytes, and 0x52 is the third code of its set, so its pair starts at 2 * 2 = 4.
    // In the same way 0xC3 is the fourth of set 2 and starts at 6.
    img.bytes[size_t(g.dte1pos + 4)] = 0x81;   // pair of 0x52
    img.bytes[size_t(g.dte1pos + 5)] = 0x82;
    img.bytes[size_t(g.dte2pos + 6)] = 0x83;   // pair of 0xC3
    img.bytes[size_t(g.dte2pos + 7)] = 0x84;
    img.bytes[size_t(g.dbclmpos + 1)] = 0x86;  // base of 0x4F, menu
    // Speech bases are stored in the lower half and drawn 0x80 higher: 0x06 shows tile 0x86, the
    // same tile that the menu list names directly.
    img.bytes[size_t(g.dbclspos + 1)] = 0x06;  // base of 0x4F, speech
    img.bytes[size_t(g.dbclspos + 2)] = 0x90;  // base of 0x50, speech: none in the lower half
    img.bytes[size_t(g.hbclmpos + 1)] = 0x87;  // base of 0x77, menu
    img.bytes[size_t(g.heartvtpos + 1)] = 0x66;
    load();
    predrawfont();

    // One expected draw, placed relative to (16, 24). With glyph set, n goes to drawglyph in the
    // field text colour; otherwise n is a tile copied from the cache.
    struct Prim {
        bool glyph;
        int n, dx, dy;
    };
    struct Case {
        const char* what;
        int code, textkind;
        std::function<void()> setup;
        int cells;
        std::vector<Prim> draws;
    };
    // Returns a setup to run later, so it must hold code and k by value; both parameters are gone
    // by the time the case runs.
    auto kind = [](int code, int k) { return [=] { g.fontmatrix[size_t(code)] = uint8_t(k); }; };
    const int checker = 0xC0;
    // The cell count follows the kind, not what is drawn: a dual-tile code takes two cells with
    // pairs switched off, and a dakuon code without a usable base still takes one. Hearts in menus
    // and fights lie 0x30 above their code, control labels 0x80 above, and marks go one cell
    // higher, at dy -8.
    const Case cases[] = {
        {"none", 0x4E, 0, [] {}, 1, {{true, checker, 0, 0}}},
        {"normal", 0x85, 0, [] {}, 1, {{false, 0x85, 0, 0}}},
        {"border", 0xF9, 1, [] {}, 1, {{false, 0xF9, 0, 0}}},
        {"heart in a menu", 0x40, 0, [] {}, 1, {{false, 0x70, 0, 0}}},
        {"heart in a fight", 0x4D, 2, [] {}, 1, {{false, 0x7D, 0, 0}}},
        {"heart in speech", 0x40, 1, [] {}, 1, {{true, checker, 0, 0}}},
        {"heart through the table", 0x41, 0, [] { g.useshvt = 1; }, 1, {{false, 0x66, 0, 0}}},
        {"heart below the table's base", 0x3F, 0,
         [&] { kind(0x3F, 2)(); g.useshvt = 1; }, 1, {{true, checker, 0, 0}}},
        {"control", 0x0A, 0, [] {}, 1, {{true, 0x8A, 0, 0}}},
        {"dual tile 1", 0x52, 0, kind(0x52, 5), 2, {{false, 0x81, 0, 0}, {false, 0x82, 8, 0}}},
        {"dual tile 2", 0xC3, 1, kind(0xC3, 6), 2, {{false, 0x83, 0, 0}, {false, 0x84, 8, 0}}},
        {"dual tile off", 0x52, 0, [&] { kind(0x52, 5)(); g.usesdte = 0; }, 2,
         {{false, 0xFF, 0, 0}, {false, 0xFF, 8, 0}}},
        {"dakuon in a menu", 0x4F, 0, kind(0x4F, 7), 1, {{false, 0x86, 0, 0}, {false, 0xF0, 0, -8}}},
        {"dakuon in speech", 0x4F, 1, kind(0x4F, 7), 1, {{false, 0x86, 0, 0}, {false, 0xF0, 0, -8}}},
        {"dakuon in speech, upper base", 0x50, 1, kind(0x50, 7), 1, {}},
        {"dakuon off, menu", 0x4F, 0, [&] { kind(0x4F, 7)(); g.usessuper = 0; }, 1,
         {{false, 0xFF, 0, 0}, {false, 0xF0, 0, -8}}},
        {"dakuon off, speech", 0x4F, 1, [&] { kind(0x4F, 7)(); g.usessuper = 0; }, 1, {}},
        {"handakuon in a menu", 0x77, 0, kind(0x77, 8), 1, {{false, 0x87, 0, 0}, {false, 0xF1, 0, -8}}},
        {"unknown kind", 0x85, 0, kind(0x85, 9), 1, {}},
        {"beyond the matrix", 0x100, 0, [] {}, 0, {}},
    };
    // Copied after predrawfont, so each restore keeps the cache marked valid. Kinds changed by a
    // setup don't alter the cached tiles, which is why the expected draws can use them.
    const qv::Globals saved = g;
    for (const Case& c : cases) {
        g = saved;
        c.setup();
        // The canvas takes the real drawing and the display grid the expected one. Both need the
        // same background, as the whole area is compared.
        platform::clearGrid(g.canvasgrid, colour(12));
        platform::clearGrid(g.displaygrid, colour(12));
        EXPECT_EQ(drawgamechar(g.canvasgrid, c.code, 16, 24, 1, c.textkind), c.cells) << c.what;
        for (const Prim& p : c.draws) {
            if (p.glyph)
                drawglyph(g.displaygrid, p.n, 16 + p.dx, 24 + p.dy, g.fieldtextcolour);
            else
                copymode(g.displaygrid, p.n, 16 + p.dx, 24 + p.dy, 1);
        }
        // The 48 by 48 area holds the cell, a second cell to its right, the mark above and a
        // margin, so a stray or missing tile shows. An empty list of draws demands an untouched
        // background.
        EXPECT_TRUE(sameblock(g.canvasgrid, 0, 0, g.displaygrid, 0, 0, 48, 48)) << c.what;
    }
    g = saved;
    EXPECT_FALSE(consolehas("warning"));
}

TEST_F(GameText, TextAdvancesByCells) {
    img.bytes[size_t(g.dte1pos + 4)] = 0x81;
    img.bytes[size_t(g.dte1pos + 5)] = 0x82;
    load();
    g.fontmatrix[0x52] = uint8_t(g.kinddte1);
    predrawfont();
    platform::clearGrid(g.canvasgrid, colour(12));
    // A control code shows its label and its operand as a character.
    EXPECT_EQ(drawgametext(g.canvasgrid, std::string("\x85\x52\x16\x83", 4), 0, 8), 5);
    EXPECT_TRUE(iscached(g.canvasgrid, 0, 8, 0x85));
    EXPECT_TRUE(iscached(g.canvasgrid, 8, 8, 0x81));
    EXPECT_TRUE(iscached(g.canvasgrid, 16, 8, 0x82));
    platform::clearGrid(g.displaygrid, colour(12));
    drawglyph(g.displaygrid, 0x80 + 0x16, 24, 8, g.fieldtextcolour);
    EXPECT_TRUE(sameblock(g.canvasgrid, 24, 8, g.displaygrid, 24, 8));
    EXPECT_TRUE(iscached(g.canvasgrid, 32, 8, 0x83));
    // The sixth cell stays clear, so the returned count matches what was drawn.
    EXPECT_TRUE(allof(g.canvasgrid, 40, 8, 8, 8, colour(12)));
}

TEST_F(GameText, NamesReadTheirFields) {
    qvtest::putglyphs(img);
    qvtest::putcharactername(img, 0x21, qvtest::charactername(0x21));
    qvtest::putabilityname(img, 0x30, qvtest::abilityname(0x30), 42);
    load();
    predrawfont();
    platform::clearGrid(g.canvasgrid, colour(12));
    drawcharactername(g.canvasgrid, 0x21, 0, 0, 0);
    // The last argument switches the uses on; the same name is drawn without them at y 16 and with
    // them at y 32.
    drawabilityname(g.canvasgrid, 0x30, 0, 16, 0, 0);
    drawabilityname(g.canvasgrid, 0x30, 0, 32, 0, 1);
    std::string cname = qvtest::charactername(0x21), aname = qvtest::abilityname(0x30);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(iscached(g.canvasgrid, 8 * i, 0, uint8_t(cname[size_t(i)]))) << i;
    // A character name is eight bytes, so the ninth cell keeps the background.
    EXPECT_TRUE(allof(g.canvasgrid, 64, 0, 8, 8, colour(12)));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(iscached(g.canvasgrid, 8 * i, 16, uint8_t(aname[size_t(i)]))) << i;
        EXPECT_TRUE(iscached(g.canvasgrid, 8 * i, 32, uint8_t(aname[size_t(i)]))) << i;
    }
    // Without uses seven cells, with them nine: 42 shows as 4, 2.
    EXPECT_TRUE(allof(g.canvasgrid, 56, 16, 24, 8, colour(12)));
    EXPECT_TRUE(iscached(g.canvasgrid, 56, 32, 0x84));
    EXPECT_TRUE(iscached(g.canvasgrid, 64, 32, 0x82));
    EXPECT_TRUE(allof(g.canvasgrid, 72, 32, 8, 8, colour(12)));
}

// Names are menu texts: drawgametext hands every byte text kind 0, so a
// heart code shows its tile (not the checker of speech) and a dakuon code
// its base from the menu list (not the speech list).
TEST_F(GameText, NamesDrawHeartAndDakuonCodesAsMenuText) {
    qvtest::putglyphs(img);
    qvtest::puthearttiles(img);
    img.bytes[size_t(g.dbclmpos + 1)] = 0x86;   // base of 0x4F in menus
    img.bytes[size_t(g.dbclspos + 1)] = 0x07;   // in speech it would be tile 0x87
    // The length is given so that exactly the eight bytes of a character name are taken. The
    // ability name below has seven and drops the last 0xFF.
    const std::string name("\x85\x40\x4F\x4D\x86\xFF\xFF\xFF", 8);
    qvtest::putcharactername(img, 0x21, name);
    qvtest::putabilityname(img, 0x30, name.substr(0, 7), 5);
    load();
    g.fontmatrix[0x4F] = uint8_t(g.kinddakuon);
    predrawfont();
    platform::clearGrid(g.canvasgrid, colour(12));
    // The dakuon mark is drawn 8 pixels above its row. With names at y 16 and 40 the marks fall at
    // 8 and 32, inside the canvas and clear of the other name.
    drawcharactername(g.canvasgrid, 0x21, 0, 16, 0);
    drawabilityname(g.canvasgrid, 0x30, 0, 40, 0, 0);
    for (int y : {16, 40}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(iscached(g.canvasgrid, 0, y, 0x85));
        EXPECT_TRUE(iscached(g.canvasgrid, 8, y, 0x70));    // heart 0x40: tile 0x40 + 0x30
        EXPECT_TRUE(iscached(g.canvasgrid, 16, y, 0x86));   // dakuon 0x4F: the menu base
        EXPECT_TRUE(iscached(g.canvasgrid, 16, y - 8, g.dakuten));
        EXPECT_TRUE(iscached(g.canvasgrid, 24, y, 0x7D));   // heart 0x4D
        EXPECT_TRUE(iscached(g.canvasgrid, 32, y, 0x86));
    }
    EXPECT_FALSE(consolehas("warning"));
}

}  // namespace
