// Structural tilesets read from the working copy, the fields of one tile and
// the names the screens show for them.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/names.h"
#include "rooms/structtiles.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Set n's byte i: distinct for every set and every byte.
uint8_t ssetbyte(int n, int i) { return uint8_t(0x35 + 7 * n + 3 * i); }

class StructTiles : public qvtest::ScreenTest {
protected:
    // The built-in sets 0..ssetmax, and two sets' worth of bytes after them.
    TestImage sets() {
        TestImage img;
        for (int n = 0; n <= g.ssetmax + 2; ++n)
            for (int i = 0; i < ssetlength; ++i) img.put(g.ssetstart + ssetlength * n + i, ssetbyte(n, i));
        return img;
    }
    std::string expected(int n) {
        std::string s;
        for (int i = 0; i < ssetlength; ++i) s += char(ssetbyte(n, i));
        return s;
    }
};

TEST_F(StructTiles, ReadssetReadsAnySetAndWhatFollowsTheLastSilently) {
    loadimage(sets());
    platform::clearConsoleLines();
    std::string s = "left over";
    for (int n : {0, 1, g.ssetmax, g.ssetmax + 1, g.ssetmax + 2}) {
        readsset(n, s);
        EXPECT_EQ(s, expected(n)) << "set " << n;
    }
    EXPECT_TRUE(platform::consoleLines().empty());
    // Nothing was written.
    EXPECT_EQ(qvtest::diffs(workingcopy(), sets().bytes), "");
}

TEST_F(StructTiles, ReadssetPastTheEndOfTheImageGivesZeroBytes) {
    // The image ends 10 bytes into set 2.
    TestImage img(size_t(g.ssetstart + 2 * ssetlength + 10));
    for (int i = 0; i < 10; ++i) img.put(g.ssetstart + 2 * ssetlength + i, 0xA0 + i);
    loadimage(img);
    std::string s;
    readsset(2, s);
    ASSERT_EQ(s.size(), size_t(ssetlength));
    for (int i = 0; i < ssetlength; ++i) EXPECT_EQ(uint8_t(s[size_t(i)]), i < 10 ? 0xA0 + i : 0) << i;
}

TEST(StructTile, FieldsOfBasicAndSpecialTiles) {
    struct Case {
        int a, b;
        int trigger, subtype, zone, occlusion, access;
    } cases[] = {
        {0x00, 0x00, 0, 0, 0, 0, 0},   {0x07, 0xFF, 0, 7, 3, 3, 15}, {0x05, 0x6A, 0, 5, 1, 2, 10},
        {0x0F, 0x90, 0, 15, 2, 1, 0},  {0x21, 0x40, 2, 1, 1, 0, 0},  {0x8C, 0x01, 8, 12, 0, 0, 1},
        {0xF0, 0x00, 15, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        StructuralTile t{c.a, c.b};
        EXPECT_EQ(t.trigger(), c.trigger) << c.a;
        EXPECT_EQ(t.basic(), c.trigger == 0) << c.a;
        EXPECT_EQ(t.subtype(), c.subtype) << c.a;
        EXPECT_EQ(t.zone(), c.zone) << c.b;
        EXPECT_EQ(t.occlusion(), c.occlusion) << c.b;
        EXPECT_EQ(t.access(), c.access) << c.b;
    }
    StructuralTile closed{0x00, 0x05};   // foot and glider closed
    EXPECT_TRUE(closed.closedto(0));
    EXPECT_FALSE(closed.closedto(1));
    EXPECT_TRUE(closed.closedto(2));
    EXPECT_FALSE(closed.closedto(3));
    EXPECT_FALSE(closed.closedto(4));
    // Responses: speech 1 0x23, exit 1 0x45, sound kind 2 id 0x11, a vehicle
    // of ride 1 over metatile 0x1E.
    EXPECT_EQ((StructuralTile{0x21, 0x23}).speechid(), 0x123);
    EXPECT_EQ((StructuralTile{0x26, 0x45}).exitid(), 0x145);
    EXPECT_EQ((StructuralTile{0x27, 0x91}).soundkind(), 2);
    EXPECT_EQ((StructuralTile{0x27, 0x91}).soundid(), 0x11);
    EXPECT_EQ((StructuralTile{0x2C, 0x5E}).ridetype(), 1);
    EXPECT_EQ((StructuralTile{0x2C, 0x5E}).undertile(), 0x1E);
}

TEST(StructTile, TilesOfASetStringAndBytesItDoesNotHold) {
    std::string sset(ssetlength, '\0');
    for (int i = 0; i < ssetlength; ++i) sset[size_t(i)] = char(i + 1);
    StructuralTile t = structtile(sset, 31);
    EXPECT_EQ(t.a, 63);
    EXPECT_EQ(t.b, 64);
    EXPECT_EQ(structtile(sset, 0).a, 1);
    // A short string and an index outside the set read 0, nothing else.
    EXPECT_EQ(structtile(std::string(3, '\x7F'), 1).b, 0);
    EXPECT_EQ(structtile(std::string(3, '\x7F'), 1).a, 0x7F);
    EXPECT_EQ(structtile(sset, 32).a, 0);
    EXPECT_EQ(structtile(sset, -1).a, 0);
    setstructtile(sset, 5, StructuralTile{0x80, 0x3F});
    EXPECT_EQ(uint8_t(sset[10]), 0x80);
    EXPECT_EQ(uint8_t(sset[11]), 0x3F);
    std::string before = sset;
    setstructtile(sset, 32, StructuralTile{1, 1});
    EXPECT_EQ(sset, before);
}

// Every name of a structural tile's fields, exact, blanks included.
TEST(StructTileNames, EveryValueOfEveryField) {
    struct Row {
        int v;
        const char *type, *effect, *occl, *access, *sound, *foot, *ride;
    } rows[] = {
        {-1, "???", "???", "", "???", "", "", ""},
        {0, "normal ", "normal", "none", "basic", "music", "foot", "? none"},
        {1, "damage1", "damage 1", "bottom", "???", "jingle", "island", "island"},
        {2, "damage2", "damage 2", "top", "special: open/talk", "sfx", "glider", "glider"},
        {3, "damage3", "damage 3", "total", "???", "???", "bike", "bike"},
        {4, "south  ", "force south", "", "special: block/talk", "", "", ""},
        {5, "north  ", "force north", "", "???", "", "", ""},
        {6, "west   ", "force west", "", "???", "", "", ""},
        {7, "east   ", "force east", "", "???", "", "", ""},
        {8, "???", "???", "", "special: open/enter", "", "", ""},
        {9, "???", "???", "", "???", "", "", ""},
        {15, "???", "???", "", "???", "", "", ""},
        {16, "???", "???", "", "???", "", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(structtypename(r.v), r.type) << r.v;
        EXPECT_EQ(tileeffectname(r.v), r.effect) << r.v;
        EXPECT_EQ(occlusionname(r.v), r.occl) << r.v;
        EXPECT_EQ(accesstypename(r.v), r.access) << r.v;
        EXPECT_EQ(soundkindname(r.v), r.sound) << r.v;
        EXPECT_EQ(vehiclename(r.v, 0), r.foot) << r.v;
        EXPECT_EQ(vehiclename(r.v, 1), r.ride) << r.v;
        // The short subtype names fill a 7-character column; the others do not.
        EXPECT_EQ(structtypename(r.v).size(), r.v >= 0 && r.v <= 7 ? 7u : 3u) << r.v;
    }
    // Trigger types 10..14 have no name either.
    for (int t = 10; t <= 14; ++t) EXPECT_EQ(accesstypename(t), "???") << t;
}

}  // namespace
