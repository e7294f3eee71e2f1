// Map instruction lists: replaying a list onto the grid, splitting one
// instruction, the last instruction's place and reading a list from the
// working copy.
#include "rooms/mapinstr.h"

#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Everything one decodemap call fills. owner holds, for each cell, the index into the list of the
// instruction that last drew it, or -1 where none did.
struct Decoded {
    MapGrid grid{};
    MapGrid owner{};
    std::vector<std::string> instrs;
};

// limit is the index of the last instruction to draw: 0 draws only the first and -1 draws them
// all. instrs is what the list holds before the call, so a test can see whether decodemap replaced
// it or left it alone.
Decoded decode(const std::string& map, int limit = -1, std::vector<std::string> instrs = {}) {
    Decoded d;
    d.instrs = std::move(instrs);
    decodemap(map, d.grid, d.owner, d.instrs, limit);
    return d;
}

// Cells that differ from a fresh grid: (y, x) -> value / owner.
int changedcells(const Decoded& d) {
    // Value and owner are both compared, so a cell drawn with the filler value itself still counts
    // as changed.
    int n = 0;
    for (int y = 0; y < maprows; ++y)
        for (int x = 0; x < mapcols; ++x)
            if (d.grid[size_t(y)][size_t(x)] != mapfiller || d.owner[size_t(y)][size_t(x)] != -1) ++n;
    return n;
}

// The length hangs on the top two bits of the first byte alone, so the lowest and highest byte of
// a type must agree, as 0x00 and 0x3F do with 3.
TEST(MapInstr, LengthTableGivesEveryTypesLength) {
    EXPECT_EQ(mapinstrlength(0x00), 3);
    EXPECT_EQ(mapinstrlength(0x3F), 3);
    EXPECT_EQ(mapinstrlength(0x40), 5);
    EXPECT_EQ(mapinstrlength(0x80), 4);
    EXPECT_EQ(mapinstrlength(0xBF), 4);
    EXPECT_EQ(mapinstrlength(0xC0), 1);
    EXPECT_EQ(mapinstrlength(0xFF), 1);
}

TEST(MapInstr, OutlineBlockAlternatesOnItsBorderAndKeepsItsInterior) {
    // The four bytes after 0x40 are 0x0011150A, read from the top in six-bit fields: y 0, x 1, h
    // 4, w 21, then two bits of mode (0) and alt 10. The block so covers rows 0 to 3 and columns 1
    // to 21.
    Decoded d = decode(bytes({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF}));
    ASSERT_EQ(d.instrs.size(), 2u);
    EXPECT_EQ(d.instrs[0], bytes({0x40, 0x00, 0x11, 0x15, 0x0A}));
    EXPECT_EQ(d.instrs[1], bytes({0xFF}));
    for (int y = 0; y < maprows; ++y)
        for (int x = 0; x < mapcols; ++x) {
            const bool inside = y <= 3 && x >= 1 && x <= 21;
            const bool border = inside && (y == 0 || y == 3 || x == 1 || x == 21);
            // The pattern counts from the block's own corner, not from the grid's. Cell (0,1) has
            // i + j = 0 and takes alt, 10; cell (3,1) has i + j = 3 and takes main, 0.
            const int i = y, j = x - 1;
            const int want = border ? ((i + j) % 2 == 0 ? 10 : 0) : mapfiller;
            EXPECT_EQ(d.grid[size_t(y)][size_t(x)], want) << y << "," << x;
            EXPECT_EQ(d.owner[size_t(y)][size_t(x)], border ? 0 : -1) << y << "," << x;
        }
}

// One instruction's bytes from its fields.
std::string instr(int type, int main, int y, int x, int h = 0, int w = 0, int mode = 0, int alt = 0) {
    // The fields are packed from the top bit down and not masked, so y, x, h, w and alt must stay
    // within 0..63 and mode within 0..3, or they spill into their neighbours. The casts to
    // unsigned matter: a y of 32 or more shifted by 26 does not fit a signed 32-bit int.
    const uint32_t v = uint32_t(y) << 26 | uint32_t(x) << 20 | uint32_t(h) << 14 | uint32_t(w) << 8 |
                       uint32_t(mode) << 6 | uint32_t(alt);
    std::string s(1, char(type << 6 | main));
    // Bytes go out highest first, and the type's length decides how many. A single therefore
    // carries only y and x: instr(0, 1, 2, 3) packs to 0x08300000 and gives 01 08 30. h, w, mode
    // and alt passed for a shorter type are dropped.
    for (int k = 1; k < mapinstrlength(type << 6); ++k) s += char(v >> (32 - 8 * k));
    return s;
}

struct CellCase {
    const char* what;
    std::string map;
    int y, x;         // the cell looked at
    int value;        // its value
    int changed;      // cells the list changes
};

TEST(MapInstr, SmallInstructionsDrawTheirCells) {
    // The fields reach 63 but the grid ends at row 61 and column 62, so cells beyond it must be
    // skipped. The 4x4 block at (60,61) keeps just rows 60 and 61 of columns 61 and 62, 4 cells.
    // In the plus modes main + 1 wraps at 32, so main 31 gives 0, while a single stores 45 as it
    // is.
    const CellCase cases[] = {
        {"1x1 line+ block: main + 1", instr(1, 12, 5, 6, 1, 1, modelineplus, 40), 5, 6, 13, 1},
        {"1x1 outline block: alt", instr(1, 12, 5, 6, 1, 1, modeoutline, 40), 5, 6, 40, 1},
        {"1x1 solid block: main", instr(1, 12, 5, 6, 1, 1, modesolid, 40), 5, 6, 12, 1},
        {"1x1 solid+ block: main + 1", instr(1, 31, 5, 6, 1, 1, modesolidplus, 40), 5, 6, 0, 1},
        {"single at the last cell", instr(0, 7, 61, 62), 61, 62, 7, 1},
        {"single on row 62", instr(0, 7, 62, 10), 61, 10, mapfiller, 0},
        {"single on column 63", instr(0, 7, 10, 63), 10, 62, mapfiller, 0},
        {"single above 31 kept", instr(0, 45, 0, 0), 0, 0, 45, 1},
        {"block of width 0", instr(1, 3, 0, 0, 4, 0, modesolid, 4), 0, 0, mapfiller, 0},
        {"serial of height 0", instr(2, 3, 0, 0, 0, 4), 0, 0, mapfiller, 0},
        {"block cut by the grid's edge", instr(1, 3, 60, 61, 4, 4, modesolid, 4), 61, 62, 3, 4},
    };
    for (const CellCase& c : cases) {
        Decoded d = decode(c.map + char(0xFF));
        EXPECT_EQ(d.grid[size_t(c.y)][size_t(c.x)], c.value) << c.what;
        EXPECT_EQ(changedcells(d), c.changed) << c.what;
        // The instruction and END are both listed even when nothing of the instruction lands on
        // the grid.
        EXPECT_EQ(d.instrs.size(), 2u) << c.what;
    }
}

TEST(MapInstr, SerialRunStoresItsNumbersAndWrapsWhenDrawn) {
    // The grid keeps main plus the run number unwrapped, 31, 32, 33. Whoever draws the cell has to
    // mask it with 31, which makes the last one 1.
    Decoded d = decode(instr(2, 31, 3, 4, 1, 3) + char(0xFF));
    EXPECT_EQ(d.grid[3][4], 31);
    EXPECT_EQ(d.grid[3][5], 32);
    EXPECT_EQ(d.grid[3][6], 33);
    EXPECT_EQ(d.grid[3][6] & 31, 1);
    EXPECT_EQ(changedcells(d), 3);
    // Run numbers count across rows and restart every 32 cells.
    Decoded e = decode(instr(2, 2, 0, 0, 3, 20) + char(0xFF));
    // With 20 cells a row, cell (1,0) is number 20 and (1,12) is number 32, which restarts at 0
    // and gives main, 2. Cell (2,19) is number 59, so 59 % 32 = 27 gives 29.
    EXPECT_EQ(e.grid[1][0], 2 + 20);
    EXPECT_EQ(e.grid[1][12], 2 + 0);
    EXPECT_EQ(e.grid[2][19], 2 + (59 % 32));
}

TEST(MapInstr, SpecialCornersCountOnlyTheCornersDrawn) {
    // line+ 3x4 block: corners main+1..main+4 in scan order, the interior kept.
    Decoded d = decode(instr(1, 30, 0, 0, 3, 4, modelineplus, 5) + char(0xFF));
    // Unlike serial numbers, corner values are wrapped before they are stored: main 30 gives 31,
    // then 32, 33 and 34 become 0, 1 and 2.
    EXPECT_EQ(d.grid[0][0], 31);
    EXPECT_EQ(d.grid[0][3], 0);
    EXPECT_EQ(d.grid[2][0], 1);
    EXPECT_EQ(d.grid[2][3], 2);
    EXPECT_EQ(d.grid[1][1], mapfiller);
    EXPECT_EQ(d.owner[1][1], -1);
    EXPECT_EQ(d.grid[0][1], 30);   // i + j odd on an edge: main
    EXPECT_EQ(d.grid[1][0], 30);
    EXPECT_EQ(d.grid[1][3], 5);    // i + j even: alt
    // solid+ with its right column outside the grid: the corners left are main+1, main+2.
    Decoded e = decode(instr(1, 8, 10, 60, 2, 4, modesolidplus, 20) + char(0xFF));
    // Columns 60 to 63 are asked for and 63 is off the grid. The lower left corner gets main + 2 =
    // 10 and not main + 3, because the missing upper right corner uses up no number.
    EXPECT_EQ(e.grid[10][60], 9);
    EXPECT_EQ(e.grid[11][60], 10);
    // The parity is the other way round from line+: here an even i + j takes main and an odd one
    // alt.
    EXPECT_EQ(e.grid[10][61], 20);   // i + j odd: alt
    EXPECT_EQ(e.grid[11][61], 8);
}

TEST(MapInstr, LaterInstructionsOverwriteAndOwnTheirCells) {
    // Main and alt are both 1, so the whole block is 1 whatever the parity, and the 9 in its
    // middle can only come from the single.
    const std::string map = instr(1, 1, 0, 0, 3, 3, modesolid, 1) + instr(0, 9, 1, 1) + char(0xFF);
    Decoded all = decode(map, -1);
    EXPECT_EQ(all.grid[1][1], 9);
    EXPECT_EQ(all.owner[1][1], 1);
    EXPECT_EQ(all.owner[0][0], 0);
    Decoded first = decode(map, 0);
    EXPECT_EQ(first.grid[1][1], 1);
    EXPECT_EQ(first.owner[1][1], 0);
    EXPECT_EQ(first.instrs.size(), 3u);   // every instruction is listed all the same
    Decoded none = decode(instr(0, 9, 1, 1) + instr(0, 9, 2, 2) + char(0xFF), 0);
    EXPECT_EQ(none.grid[2][2], mapfiller);
    EXPECT_EQ(none.grid[1][1], 9);
}

TEST(MapInstr, CutShortAndEmptyListsDrawOnlyWholeInstructions) {
    // Four entries that no case's map could produce: a size of 4 afterwards means the list was not
    // touched. It is replaced once one whole instruction, END included, has been read.
    const std::vector<std::string> before = {"x", "y", "z", "w"};
    struct Case {
        const char* what;
        std::string map;
        size_t instrs;   // size of instrs afterwards
        int changed;
    } cases[] = {
        {"empty", "", 4, 0},
        {"first instruction cut short", bytes({0x40, 0x00, 0x11}), 4, 0},
        {"last instruction cut short", instr(0, 5, 1, 1) + bytes({0x80, 0x00}), 1, 1},
        {"no END", instr(0, 5, 1, 1) + instr(0, 6, 2, 2), 2, 2},
        {"END alone", bytes({0xC0}), 1, 0},
        {"bytes after END", bytes({0xFF}) + instr(0, 5, 1, 1), 1, 0},
    };
    for (const Case& c : cases) {
        Decoded d = decode(c.map, -1, before);
        EXPECT_EQ(d.instrs.size(), c.instrs) << c.what;
        EXPECT_EQ(changedcells(d), c.changed) << c.what;
        if (c.instrs == 4) {
            EXPECT_EQ(d.instrs, before) << c.what;
        }
    }
}

TEST(MapInstr, DecodingStartsFromAFreshGrid) {
    Decoded d;
    // Even an empty map must clear the grid and the owners, although it leaves instrs as it was.
    for (auto& row : d.grid) row.fill(3);
    for (auto& row : d.owner) row.fill(7);
    decodemap("", d.grid, d.owner, d.instrs, -1);
    EXPECT_EQ(changedcells(d), 0);
}

TEST(MapInstr, UnpackComponentSplitsEveryField) {
    struct Case {
        std::string comp;
        MapComponent want;
    } cases[] = {
        {"", {mapendtype, 63, 0, 0, 0, 0, 0, 0}},
        {bytes({0x45, 0xFF}), {mapblock, 5, 0, 0, 0, 0, 0, 0}},
        {bytes({0x40, 0x00, 0x11, 0x15, 0x0A}), {mapblock, 0, 0, 1, 4, 21, 0, 10}},
        {bytes({0x07, 0xF7, 0xE0}), {mapsingle, 7, 61, 62, 0, 0, 0, 0}},
        {bytes({0xBF, 0x05, 0x47, 0xC3}), {mapserial, 63, 1, 20, 31, 3, 0, 0}},
        {bytes({0x40, 0xFF, 0xFF, 0xFF, 0xFF}), {mapblock, 0, 63, 63, 63, 63, 3, 63}},
        {bytes({0xFF}), {mapendtype, 63, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // An empty string unpacks like a lone 0xFF, as END with main 63. A block of two bytes
        // keeps its type and main, but every other field is 0, even though the second byte 0xFF
        // holds all the bits of y.
        MapComponent m = unpackcomponent(c.comp);
        const MapComponent& w = c.want;
        EXPECT_EQ(m.type, w.type) << hexof(c.comp);
        EXPECT_EQ(m.main, w.main) << hexof(c.comp);
        EXPECT_EQ(m.y, w.y) << hexof(c.comp);
        EXPECT_EQ(m.x, w.x) << hexof(c.comp);
        EXPECT_EQ(m.h, w.h) << hexof(c.comp);
        EXPECT_EQ(m.w, w.w) << hexof(c.comp);
        EXPECT_EQ(m.mode, w.mode) << hexof(c.comp);
        EXPECT_EQ(m.alt, w.alt) << hexof(c.comp);
    }
}

TEST(MapInstr, LastComponentIsThePlaceOfTheLastInstructionBeforeEnd) {
    struct Case {
        const char* what;
        std::string map;
        int x, y;
    } cases[] = {
        {"END only", bytes({0xFF}), 0, 0},
        {"empty", "", 0, 0},
        {"block last", instr(0, 1, 2, 3) + instr(1, 0, 5, 17, 2, 2) + char(0xFF), 17, 5},
        {"single after a serial", instr(2, 0, 9, 9, 1, 1) + instr(0, 1, 61, 62) + char(0xFF), 62, 61},
        {"block cut after its third byte", instr(0, 1, 2, 3) + instr(1, 0, 5, 17, 2, 2).substr(0, 3), 17, 5},
        {"last piece shorter than three bytes", instr(0, 1, 2, 3) + bytes({0x40, 0x00}), 3, 2},
        {"instructions after END", instr(0, 1, 2, 3) + char(0xFF) + instr(0, 1, 9, 9), 3, 2},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that 0, 0 is really written when there is no instruction. Three
        // bytes are enough for a place, since y and x end within the third; a shorter last piece
        // is passed over and the instruction before it counts.
        int x = -1, y = -1;
        lastmapcomp(c.map, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST(MapInstr, CellsLieInsideTheCanvasFrame) {
    int px = 0, py = 0;
    // Row comes before column going in, but x before y coming out. Cells are 16 pixels apart:
    // column 62 is at 80 + 16 * 62 = 1072 and row 61 at 64 + 16 * 61 = 1040.
    mapcellxy(0, 0, px, py);
    EXPECT_EQ(px, 80);
    EXPECT_EQ(py, 64);
    mapcellxy(61, 62, px, py);
    EXPECT_EQ(px, 1072);
    EXPECT_EQ(py, 1040);
}

class MapRead : public qvtest::ScreenTest {
protected:
    // Puts bytes at offset into an image of size bytes and loads it.
    void load(long offset, const std::string& b, size_t size = 0x20000) {
        qvtest::TestImage img(size);
        // Where plain char is signed, a byte from 0x80 up would reach put as a negative number
        // without the cast.
        for (size_t i = 0; i < b.size(); ++i) img.put(offset + long(i), static_cast<unsigned char>(b[i]));
        loadimage(img);
    }
};

TEST_F(MapRead, StopsAtEndPastTheSpaceOrAtTheEndOfTheImage) {
    // Eight bytes, a single at 0xC000 and a block at 0xC003, so END lies at 0xC008. An instruction
    // is read whole if its first byte is at or before mapend: with mapend 0xC005 the block still
    // comes complete, with 0xC007 END is no longer read.
    const std::string two = instr(0, 1, 2, 3) + instr(1, 4, 5, 6, 7, 8);
    struct Case {
        const char* what;
        long offset;         // where the bytes go and the read starts
        std::string bytes;
        long mapend;
        size_t size;         // of the image
        int result;
        std::string map;
    } cases[] = {
        {"END", 0xC000, two + char(0xFF) + "\x01\x02", 0xEBFF, 0x20000, mapreadend, two + char(0xFF)},
        {"END at once", 0xC000, bytes({0xC5}), 0xEBFF, 0x20000, mapreadend, bytes({0xC5})},
        {"last byte at mapend", 0xC000, two + char(0xFF), 0xC000 + 7, 0x20000, mapreadstopped, two},
        {"last byte before mapend", 0xC000, two + char(0xFF), 0xC000 + 8, 0x20000, mapreadend, two + char(0xFF)},
        {"instruction across mapend", 0xC000, two + char(0xFF), 0xC000 + 5, 0x20000, mapreadstopped, two},
        {"image ends inside an instruction", 0xFFF9, instr(0, 1, 2, 3) + instr(1, 4, 5, 6, 7, 8), 0xFFFFF, 0x10000,
         mapreadstopped, instr(0, 1, 2, 3) + instr(1, 4, 5, 6, 7, 8).substr(0, 4)},
        {"image ends after an instruction", 0xFFFD, instr(0, 1, 2, 3), 0xFFFFF, 0x10000, mapreadstopped,
         instr(0, 1, 2, 3)},
        {"offset past the image", 0x10000, "", 0xFFFFF, 0x10000, mapreadstopped, ""},
    };
    for (const Case& c : cases) {
        load(c.offset, c.bytes, c.size);
        // The limit reaches readmapdata through this global, so it has to be set before each read.
        g.mapend = int(c.mapend);
        RomReader file;
        std::string map = "old";
        EXPECT_EQ(readmapdata(file, c.offset, map), c.result) << c.what;
        EXPECT_EQ(hexof(map), hexof(c.map)) << c.what;
    }
}

TEST_F(MapRead, NoOpenFileLeavesTheMapAlone) {
    g.tempfile = dir.file("missing.tmp");
    RomReader file;
    std::string map = "kept";
    // The result is the same as for an offset past the image, but there the map comes back empty
    // and here it keeps its old content. A caller cannot tell the two apart by the result.
    EXPECT_EQ(readmapdata(file, 0xC000, map), mapreadstopped);
    EXPECT_EQ(map, "kept");
}

}  // namespace
