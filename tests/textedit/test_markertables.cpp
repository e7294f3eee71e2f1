// The marker tables on byte arrays: what is read from the three pointer
// tables and the chest operands, which markers stand at an offset and in what
// order, their names, the two bytes a move writes for banked and plain
// pointers, the areas, and the places that are refused.
#include <string>
#include <utility>
#include <vector>

#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/markers.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/texttables.h"
#include "textedit/markertables.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class MarkerTablesTest : public qvtest::ScreenTest {
protected:
    TestImage img;
    std::vector<std::pair<long, int>> reads;   // every read: offset, count

    void configure(const std::string& extra = "") {
        ASSERT_EQ(qvtest::readtextconfig(dir, std::string(qvtest::speechformat) + qvtest::markersformat + extra), 0);
        img = qvtest::markersimage();
    }
    MarkerTables tables() {
        reads.clear();
        return readmarkertables(
            [this](long offset, int count) {
                reads.push_back({offset, count});
                std::vector<int> out(size_t(count), 0);
                for (int i = 0; i < count; ++i) out[size_t(i)] = img.at(offset + i);
                return out;
            },
            long(img.bytes.size()));
    }
    // Whether any read touched offset.
    bool wasread(long offset) const {
        for (auto [at, n] : reads)
            if (offset >= at && offset < at + n) return true;
        return false;
    }
    // Places a marker in a copy of the image as the editor does.
    TestImage placed(MarkerTables& t, Marker m, int offset) {
        TestImage out = img;
        placemarker(t, [&out](long at, int value) { out.put(at, value); }, m, offset);
        return out;
    }
};

// Every id of every kind reads as the fixture laid it out; ids below a
// kind's first id are not used, and the items follow their operands.
TEST_F(MarkerTablesTest, ReadsEveryPointerOfTheThreeTablesAndTheItems) {
    configure();
    MarkerTables t = tables();
    for (int kind : {menutexts, speechtexts, fighttexts}) {
        TextKeys k = textkeys(kind);
        ASSERT_EQ(t.offsets[size_t(kind)].size(), size_t(k.last + 1)) << kind;
        for (int id = 0; id < k.first; ++id) EXPECT_EQ(t.offsets[size_t(kind)][size_t(id)], -1) << kind << " " << id;
        for (int id = k.first; id <= k.last; ++id) {
            long p = k.addr + 2L * (id - k.first);
            EXPECT_EQ(t.offsets[size_t(kind)][size_t(id)], bankaddr(k.start, img.at(p + 1), img.at(p))) << kind << " " << id;
        }
    }
    EXPECT_EQ(t.offsets[menumarker][0], 0xEC00);
    EXPECT_EQ(t.offsets[speechmarker][16], 0x18200);
    EXPECT_EQ(t.offsets[fightmarker][0], 0xB500);
    EXPECT_EQ(t.offsets[fightmarker][1], 0xB501);
    EXPECT_TRUE(t.itemsvalid);
    EXPECT_EQ(t.offsets[itemmarker], (std::vector<int>{0x3000, 0x3040, 0x3080}));
}

// The markers at an offset: menu, speech and fight ids ascending, then the
// items; items only while their operands are valid.
TEST_F(MarkerTablesTest, MarkersAtAnOffsetInTheirOrder) {
    configure();
    MarkerTables t = tables();
    const int at = 0x1234;
    t.offsets[itemmarker][2] = at;
    t.offsets[fightmarker][7] = at;
    t.offsets[speechmarker][0x20] = at;
    t.offsets[menumarker][9] = at;
    t.offsets[itemmarker][0] = at;
    t.offsets[fightmarker][3] = at;
    t.offsets[menumarker][2] = at;
    const std::vector<Marker> want = {{menumarker, 2},   {menumarker, 9},  {speechmarker, 0x20}, {fightmarker, 3},
                                      {fightmarker, 7},  {itemmarker, 0}, {itemmarker, 2}};
    EXPECT_EQ(markersat(t, at), want);
    t.itemsvalid = false;
    EXPECT_EQ(markersat(t, at), std::vector<Marker>(want.begin(), want.end() - 2));
    EXPECT_TRUE(markersat(t, at + 1).empty());
    EXPECT_TRUE(markersat(t, -1).empty());   // the entries of unused ids never match
}

TEST(MarkerNames, NamesOfEveryKind) {
    const std::pair<Marker, const char*> cases[] = {
        {{menumarker, 5}, "menu 05"},     {{menumarker, 0x32}, "menu 32"},  {{speechmarker, 0x10}, "speech010"},
        {{speechmarker, 0x10E}, "speech10E"}, {{fightmarker, 0x4F}, "fight 4F"}, {{fightmarker, 1}, "fight 01"},
        {{itemmarker, 0}, "item A"},      {{itemmarker, 1}, "item B"},      {{itemmarker, 2}, "item C"},
    };
    for (auto& [m, name] : cases) EXPECT_EQ(markername(m), name);
}

// The two bytes a move writes, and nothing else: a banked pointer with the
// 0x40 bit for the text tables, the plain value for an item. Read again, the
// tables give the new offset.
TEST_F(MarkerTablesTest, PointerWritesBankedAndPlain) {
    configure();
    struct Case {
        Marker m;
        int offset;
        long position;
        int low, high;
    };
    const Case cases[] = {
        {{fightmarker, 1}, 0xB500, 0xB862, 0x00, 0x75},
        {{fightmarker, 0x4F}, 0xB85F, 0xB860 + 2 * 0x4F, 0x5F, 0x78},
        {{menumarker, 0}, 0xEC00, 0xF080, 0x00, 0x6C},
        {{menumarker, 50}, 0xF07F, 0xF080 + 100, 0x7F, 0x70},
        {{speechmarker, 16}, 0x18210, 0x18000, 0x10, 0x42},
        {{speechmarker, 270}, 0x1BFFF, 0x18000 + 2 * 254, 0xFF, 0x7F},
        {{itemmarker, 0}, 0x3010, 0x701, 0x10, 0x30},   // banked it would be 10 70
        {{itemmarker, 1}, 0x30FF, 0x711, 0xFF, 0x30},
        {{itemmarker, 2}, 0x3000, 0x721, 0x00, 0x30},
    };
    for (const Case& c : cases) {
        MarkerTables t = tables();
        ASSERT_EQ(placecheck(t, c.m, c.offset), placewritten) << markername(c.m);
        PointerWrite w = pointerwrite(c.m, c.offset);
        EXPECT_EQ(w.position, c.position) << markername(c.m);
        EXPECT_EQ(w.low, c.low) << markername(c.m);
        EXPECT_EQ(w.high, c.high) << markername(c.m);
        TestImage want = img;
        want.put(c.position, c.low);
        want.put(c.position + 1, c.high);
        TestImage got = placed(t, c.m, c.offset);
        EXPECT_EQ(qvtest::diffs(got.bytes, want.bytes), "") << markername(c.m);
        EXPECT_EQ(t.offsets[size_t(c.m.kind)][size_t(c.m.id)], c.offset);
        img = got;
        EXPECT_EQ(tables().offsets[size_t(c.m.kind)][size_t(c.m.id)], c.offset) << markername(c.m);
        img = qvtest::markersimage();
    }
}

TEST_F(MarkerTablesTest, AreasOfTheFourKinds) {
    configure();
    const std::pair<int, MarkerArea> cases[] = {
        {menumarker, {0xEC00, 0xF07F}},
        {speechmarker, {0x18200, 0x1BFFF}},
        {fightmarker, {0xB500, 0xB85F}},
        {itemmarker, {0x3000, 0x30FF}},
    };
    for (auto& [kind, a] : cases) {
        EXPECT_EQ(markerarea(kind).start, a.start) << kind;
        EXPECT_EQ(markerarea(kind).end, a.end) << kind;
    }
}

// Places outside the kind's area, or where the pointer written would not read
// back as the place, are refused with the notice; items with invalid operands
// are not placed at all.
TEST_F(MarkerTablesTest, PlacesThatAreRefused) {
    struct Case {
        const char* what;
        std::string format;
        Marker m;
        int offset;
        int result;
    };
    const Case cases[] = {
        {"fight at its start", "", {fightmarker, 5}, 0xB500, placewritten},
        {"fight at its end", "", {fightmarker, 5}, 0xB85F, placewritten},
        {"fight a byte before", "", {fightmarker, 5}, 0xB4FF, placeoutside},
        {"fight a byte past", "", {fightmarker, 5}, 0xB860, placeoutside},
        {"fight in the menu area", "", {fightmarker, 1}, 0xEC00, placeoutside},
        {"menu in the fight area", "", {menumarker, 1}, 0xB501, placeoutside},
        {"item past the chest area", "", {itemmarker, 0}, 0x3100, placeoutside},
        {"item below it", "", {itemmarker, 2}, 0x2FFF, placeoutside},
        {"item below 0x8000", "cheststart=0x7F00\nchestend=0x80FF\n", {itemmarker, 0}, 0x7FFF, placewritten},
        {"item at 0x8000", "cheststart=0x7F00\nchestend=0x80FF\n", {itemmarker, 0}, 0x8000, placeoutside},
        {"item above 0x8000", "cheststart=0x7F00\nchestend=0x80FF\n", {itemmarker, 1}, 0x80FF, placeoutside},
        // A banked pointer holds 14 bits in the bank of its table's start.
        {"menu in its start's bank", qvtest::bankcrossformat, {menumarker, 3}, 0xFFFF, placewritten},
        {"menu past its start's bank", qvtest::bankcrossformat, {menumarker, 3}, 0x10000, placeoutside},
        // A plain pointer in bank 0 reads back in bank 0 only.
        {"item past bank 0", "cheststart=0x3F00\nchestend=0x40FF\n", {itemmarker, 0}, 0x4000, placeoutside},
        {"item in bank 0", "cheststart=0x3F00\nchestend=0x40FF\n", {itemmarker, 0}, 0x3FFF, placewritten},
    };
    for (const Case& c : cases) {
        configure(c.format);
        MarkerTables t = tables();
        EXPECT_EQ(placecheck(t, c.m, c.offset), c.result) << c.what;
    }
}

// An opcode in front of a set key that is not 0x11, or an operand that
// would pass the image's end: no item is read, shown or placed.
TEST_F(MarkerTablesTest, InvalidChestOperandsLeaveEveryItemOut) {
    struct Case {
        const char* what;
        std::string format;
        long opcode;   // changed to 0x21 when not -1
    };
    const Case cases[] = {
        {"opcode of B", "", 0x710},
        {"opcode of C", "", 0x720},
        {"operand of C at the end", "ctCaddrpos=0x1FFFF\n", -1},
    };
    for (const Case& c : cases) {
        configure(c.format);
        if (c.opcode >= 0) img.put(c.opcode, 0x21);
        MarkerTables t = tables();
        EXPECT_FALSE(t.itemsvalid) << c.what;
        EXPECT_EQ(t.offsets[itemmarker], (std::vector<int>{-1, -1, -1})) << c.what;
        EXPECT_FALSE(wasread(0x701)) << c.what;   // the operands themselves
        EXPECT_TRUE(markersat(t, 0x3000).empty()) << c.what;
        for (int id = 0; id < 3; ++id) EXPECT_EQ(placecheck(t, {itemmarker, id}, 0x3010), placeignored) << c.what;
    }
}

// An item key of 0 is absent: no marker, and its operand at offsets 0..1
// (and the opcode before it) is never read; the keys that are set are checked
// and read as usual. With every key 0 no item is there at all.
TEST_F(MarkerTablesTest, ItemKeysOfZeroAreAbsent) {
    struct Case {
        const char* what;
        std::string format;
        std::vector<int> items;
    };
    const Case cases[] = {
        {"A is 0", "ctAaddrpos=0\n", {-1, 0x3040, 0x3080}},
        {"A and C are 0", "ctAaddrpos=0\nctCaddrpos=0\n", {-1, 0x3040, -1}},
        {"all three are 0", "ctAaddrpos=0\nctBaddrpos=0\nctCaddrpos=0\n", {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        configure(c.format);
        // What offsets 0..1 would give, as a pointer into the chest area.
        img.put(0, 0x20);
        img.put(1, 0x30);
        MarkerTables t = tables();
        EXPECT_TRUE(t.itemsvalid) << c.what;
        EXPECT_EQ(t.offsets[itemmarker], c.items) << c.what;
        EXPECT_FALSE(wasread(0)) << c.what;
        EXPECT_FALSE(wasread(1)) << c.what;
        EXPECT_TRUE(markersat(t, 0x3020).empty()) << c.what;
        for (int id = 0; id < 3; ++id) {
            if (c.items[size_t(id)] >= 0) continue;
            EXPECT_EQ(markerpointer({itemmarker, id}), -1) << c.what;
            EXPECT_EQ(placecheck(t, {itemmarker, id}, 0x3010), placeignored) << c.what;
        }
    }
}

}  // namespace
