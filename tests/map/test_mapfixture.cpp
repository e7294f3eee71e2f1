// The map editor's test image as the maps manager sees it: its blocks are the
// case maps and the rooms' maps in address order, the free tail is no block,
// and a Save with one map replaced leaves the image savedmapimage gives.
#include "frame/values.h"
#include "rooms/datablocks.h"
#include "tests/fixtures/maps.h"

namespace {

using namespace qv;
using namespace qvtest;

class MapFixture : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mi = makemapimage();
        loadimage(mi.image);
    }
    RoomImage mi;
};

// Block k must hold map k and have k as its one user. The Save test below depends on this, since
// it picks the block to replace by its room number.
TEST_F(MapFixture, ManagerListsTheMapsInOrderAndLeavesTheTailFree) {
    DataLists d;
    startdatalists(d, mapblocks);
    ASSERT_EQ(d.blocks.size(), mi.maps.size());
    for (size_t k = 0; k < d.blocks.size(); ++k) {
        EXPECT_EQ(d.blocks[k].contents, mi.maps[k]) << k;
        EXPECT_EQ(d.blocks[k].users, std::vector<int>{int(k)}) << k;
    }
    EXPECT_EQ(d.blocks[caseredundant].contents, hexbytes("01 00 00 02 00 00 FF"));
    const DataTotals t = datatotals(d);
    // Used space runs from the start of the maps to mapsend, so the tail behind it counts as free.
    EXPECT_EQ(t.used, mi.mapsend - g.mapstart);
    EXPECT_GT(t.space - t.used, 1000);
}

// The replacement map is five bytes longer, three bytes shorter (7 down to 4) or unchanged, so a
// Save is tried with growing, shrinking and equal data.
TEST_F(MapFixture, SaveWithOneMapReplacedGivesTheSavedImage) {
    struct Case {
        int room;
        std::string map;
    } cases[] = {
        {casesingle, casemap(casesingle).insert(0, hexbytes("40 00 00 41 80"))},
        {caseredundant, hexbytes("02 00 00 FF")},
        {casemixed, casemap(casemixed)},
    };
    for (const Case& c : cases) {
        // savedatalists changes the working copy, so each case starts from the image loaded anew.
        loadimage(mi.image);
        DataLists d;
        startdatalists(d, mapblocks);
        d.blocks[size_t(c.room)].contents = c.map;
        ASSERT_EQ(savedatalists(d), datadone) << c.room;
        EXPECT_EQ(diffs(workingcopy(), savedmapimage(mi, c.room, c.map).bytes), "") << c.room;
    }
}

TEST_F(MapFixture, LittleSpaceFormatLeavesThreeFreeBytes) {
    ASSERT_TRUE(uselittlespace(dir, mi));
    EXPECT_EQ(g.roommax, narrowroommax);
    // Loaded a second time because SetUp loaded the image before the format was switched.
    loadimage(mi.image);
    DataLists d;
    startdatalists(d, mapblocks);
    ASSERT_EQ(d.blocks.size(), mi.maps.size());
    const DataTotals t = datatotals(d);
    EXPECT_EQ(t.space - t.used, littlefree);
}

TEST(MapFixtureBytes, CaseMapsHoldTheirInstructions) {
    EXPECT_EQ(casemap(casesingle).substr(3, 3), hexbytes("05 0D 10"));
    EXPECT_EQ(casemap(caseblockalt), hexbytes("4A 08 30 82 0A FF"));
    EXPECT_EQ(casemap(caserow63).substr(3), hexbytes("07 FC 20 FF"));
    // Instruction 9 sits at 27 = 9 x 3 bytes. In 24 C0 the row is 001001 = 9 and the column 001100
    // = 12.
    EXPECT_EQ(casemap(casetrace).substr(27, 3), hexbytes("0A 24 C0"));
    EXPECT_EQ(casemap(caseendonly), hexbytes("FF"));
    EXPECT_EQ(noendmap().find(char(0xFF)), std::string::npos);
}

}  // namespace
