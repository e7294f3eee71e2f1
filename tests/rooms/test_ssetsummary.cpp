// The rules the structural tileset screens show: the two summary lines of a
// tile, the access word, the users of each set and the room-name note.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/values.h"
#include "rooms/ssetsummary.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// The word goes by the low four bits alone, where a set bit closes one way of travel. 14 leaves
// only foot's bit clear, so it reads foot; 0x1F counts as 15 and reads block; 12 leaves two ways
// clear and reads open.
TEST(SsetSummary, AccessWordNamesTheFiveClosedPatternsAndCallsTheRestOpen) {
    const struct {
        int access;
        const char* word;
    } cases[] = {
        {15, "block"}, {14, "foot"}, {13, "island"}, {11, "glider"}, {7, "bike"},
        {0, "open"},   {1, "open"},  {12, "open"},   {6, "open"},    {0x1F, "block"},
    };
    for (const auto& c : cases) EXPECT_EQ(accessword(c.access), c.word) << c.access;
}

// In 04 4E the second byte splits into zone 1 (top two bits) and access 0xE, giving enc1/foot; the
// occlusion bits between them are not shown. In 21 A3 the 1 of the first byte goes in front of A3,
// giving speech 1A3.
TEST(SsetSummary, TileLinesForBasicUnknownAndSpecialTiles) {
    const struct {
        int a, b;
        const char *line1, *line2;
    } cases[] = {
        {0x00, 0x00, "normal /", "enc0/open"},
        {0x04, 0x4E, "south  /", "enc1/foot"},
        {0x07, 0xFF, "east   /", "enc3/block"},
        {0x06, 0x8B, "west   /", "enc2/glider"},
        {0x09, 0x07, "?\?\?/", "enc0/bike"},
        {0x0F, 0xCD, "?\?\?/", "enc3/island"},
        {0x10, 0x00, "???    /", "???"},
        {0x17, 0xFF, "???    /", "???"},
        {0x21, 0xA3, "special/", "speech 1A3"},
        {0x46, 0xFF, "special/", "warp back"},
        {0x84, 0x05, "special/", "shop 05"},
        {0xF8, 0x10, "special/", "fight 10"},
        {0x43, 0x20, "special/", "???"},         // treasure has no name of its own here
        {0x2F, 0x02, "special/", "special 02"},
    };
    for (const auto& c : cases) {
        const TileSummary s = tilesummary(c.a, c.b);
        EXPECT_EQ(s.line1, c.line1) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(s.line2, c.line2) << std::hex << c.a << " " << c.b;
    }
}

class SsetUsers : public ::testing::Test {
protected:
    void SetUp() override {
        zerovalues();
        setbuiltins();
        g.roommax = 12;
        g.roomnames.assign(13, std::string());
    }
    // A record of n bytes naming set s in byte 3.
    static std::string record(int s, size_t n = 8) {
        // The filler 0x55 lies past ssetmax, so a lookup in any other byte would find no set.
        std::string r(n, '\x55');
        if (n > 3) r[3] = char(s);
        return r;
    }
};

TEST_F(SsetUsers, UsersInRoomOrderSkippingShortRecordsAndRoomsPastRoommax) {
    std::vector<std::string> rooms;
    // Rooms 0, 3, 6, 9 and 12 name set 5 at first; replacing 3 and 6 leaves 0, 9 and 12.
    for (int r = 0; r <= 14; ++r) rooms.push_back(record(r % 3 == 0 ? 5 : 0x27));
    rooms[3] = record(5, 3);        // too short to name a set
    rooms[6] = record(0x28);        // past ssetmax: nobody's
    const SetUsers u = ssetusers(rooms);
    // An assert, because the lookups below would run outside a shorter list.
    ASSERT_EQ(u.size(), size_t(g.ssetmax + 1));
    EXPECT_EQ(u[5], (std::vector<int>{0, 9, 12}));   // 13 and 14 lie past roommax
    EXPECT_EQ(u[0x27], (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    EXPECT_TRUE(u[0].empty());
}

// Each user takes two hex digits and a blank; of the eight users in the last case, 0x0B is
// dropped.
TEST_F(SsetUsers, UsersColumnShowsNoneOrTheFirstSeven) {
    EXPECT_EQ(userscolumn({}), "none");
    EXPECT_EQ(userscolumn({0x0A}), "0A ");
    EXPECT_EQ(userscolumn({1, 2, 4, 5, 7, 8, 10, 11}), "01 02 04 05 07 08 0A ");
}

// The name is cut to 20 characters.
TEST_F(SsetUsers, NoteNamesTheFirstUserWhenItHasANameSlot) {
    g.roomnames[2] = "A very long castle name here";
    EXPECT_EQ(noteroom({2, 3}), 2);
    EXPECT_EQ(notename(2), "A very long castle n");
    EXPECT_EQ(noteroom({}), -1);
    g.roomnames.resize(2);
    EXPECT_EQ(noteroom({2}), -1);     // no slot for room 2
    EXPECT_EQ(notename(2), "");
}

// Room 0 is both a real answer and the fallback: it names set 1, while no room names set 9. Room
// 1's record is too short to count, so set 7 starts at room 2.
TEST_F(SsetUsers, FirstUserIsTheLowestRoomNamingTheSetOrRoomZero) {
    std::vector<std::string> rooms = {record(1), record(7, 3), record(7), record(7)};
    EXPECT_EQ(firstuser(rooms, 7), 2);
    EXPECT_EQ(firstuser(rooms, 1), 0);
    EXPECT_EQ(firstuser(rooms, 9), 0);
}

}  // namespace
