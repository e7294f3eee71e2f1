// The room record editor's edits on bytes: a flags change rebuilding the
// record and an encounter choice stored after it, the space figures, the rows
// that may act, and an undersized record opened directly.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/roomeditor.h"
#include "rooms/roomrebuild.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Built-in format values: the entity list turned on points at npc1start.
class RoomEditorBytes : public ::testing::Test {
protected:
    void SetUp() override {
        zerovalues();
        setbuiltins();
    }
};

// The flags editor hands back new flags; then, when slot is 0..2, the Encs row
// of that slot chooses id. -1: no choice.
TEST_F(RoomEditorBytes, FlagsChangeThenEncounterChoice) {
    const std::string head = bytes({0x10, 0x00, 0x03, 0x04, 0x21, 0x43});
    struct Case {
        const char* what;
        std::string rec;
        int flags, slot, id;
        std::string want;
        bool stored;
    };
    const Case cases[] = {
        {"entity list on: 00 5E 58 with the built-in npc1start", head + bytes({0xF0, 0x99}), 0x70, -1, 0,
         head + bytes({0x70, 0x99, 0x00, 0x5E, 0x58}), false},
        {"entity list off: the three bytes go", head + bytes({0x72, 0x99, 5, 6, 7}), 0xF2, -1, 0,
         head + bytes({0xF2, 0x99}), false},
        {"slot 1 off keeps a and b, drops c", head + bytes({0x80, 0x99, 0xA, 0xB, 0xC}), 0xA0, -1, 0,
         head + bytes({0xA0, 0x99, 0xA, 0xB}), false},
        {"slot 0 on in front of a slot-1 id", head + bytes({0xD0, 0x99, 0xB}), 0x90, -1, 0,
         head + bytes({0x90, 0x99, 0xB, 0x00}), false},
        {"slots 1 and 2: Encs2 is the first byte", head + bytes({0xC0, 0x99, 0xB, 0xC}), 0xC0, 1, 0x55,
         head + bytes({0xC0, 0x99, 0x55, 0xC}), true},
        {"slots 1 and 2: Encs3 is the second byte", head + bytes({0xC0, 0x99, 0xB, 0xC}), 0xC0, 2, 0x55,
         head + bytes({0xC0, 0x99, 0xB, 0x55}), true},
        {"with an entity list the slots start at 11", head + bytes({0x50, 0x99, 1, 2, 3, 0xB}), 0x50, 1, 0x66,
         head + bytes({0x50, 0x99, 1, 2, 3, 0x66}), true},
        {"an absent slot is not stored", head + bytes({0xC0, 0x99, 0xB, 0xC}), 0xC0, 0, 0x55,
         head + bytes({0xC0, 0x99, 0xB, 0xC}), false},
    };
    for (const Case& c : cases) {
        std::string rec = c.rec;
        if (c.flags != roombyte(rec, roomflagsat)) rec = rebuildroom(rec, c.flags);
        if (c.slot >= 0) {
            EXPECT_EQ(setroomslot(rec, c.slot, c.id), c.stored) << c.what;
        }
        EXPECT_EQ(hexof(rec), hexof(c.want)) << c.what;
    }
}

// A record cut short of what its flags promise: the missing fields read 0,
// Pics and NPCs act from 9 and 11 bytes on, a slot past the end is not stored.
TEST_F(RoomEditorBytes, RecordsShortOfTheirFlags) {
    struct Case {
        std::string rec;
        bool pics, npcs;
        int shown[3];
    };
    const Case cases[] = {
        {bytes({0, 0, 0, 0, 0, 0, 0x00, 0}), false, false, {0, 0, 0}},
        {bytes({0, 0, 0, 0, 0, 0, 0x00, 0, 7}), true, false, {0, 0, 0}},
        {bytes({0, 0, 0, 0, 0, 0, 0x00, 0, 7, 1, 0x40, 9}), true, true, {9, 0, 0}},
        {bytes({0, 0, 0, 0, 0, 0, 0x80, 0, 7, 8, 9, 10}), false, false, {7, 8, 9}},
        {bytes({0, 0, 0, 0, 0, 0, 0xF0, 0}), false, false, {-1, -1, -1}},
        {bytes({0, 0, 0, 0, 0, 0, 0xA0, 0, 4}), false, false, {4, -1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roomeditspics(c.rec), c.pics) << hexof(c.rec);
        EXPECT_EQ(roomeditsnpcs(c.rec), c.npcs) << hexof(c.rec);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(roomslotshown(c.rec, slot), c.shown[slot]) << hexof(c.rec) << slot;
            std::string rec = c.rec;
            const bool reaches = roomslotat(roombyte(rec, roomflagsat), slot) >= 0 &&
                                 size_t(roomslotat(roombyte(rec, roomflagsat), slot)) < rec.size();
            EXPECT_EQ(setroomslot(rec, slot, 0x33), reaches) << hexof(c.rec) << slot;
            EXPECT_EQ(rec.size(), c.rec.size());
        }
    }
}

TEST_F(RoomEditorBytes, SpaceWithTheEditedRecord) {
    struct Case {
        long used, stored;
        std::string edited;
        long total;
        RoomSpace want;
    };
    const Case cases[] = {
        {2000, 8, std::string(11, '\0'), 2192, {11, 2003, false}},
        {2192, 8, std::string(8, '\0'), 2192, {8, 2192, false}},
        {2192, 8, std::string(9, '\0'), 2192, {9, 2193, true}},
        {2300, 14, std::string(8, '\0'), 2192, {8, 2294, true}},
    };
    for (const Case& c : cases) {
        const RoomSpace s = roomspace(c.used, c.stored, c.edited, c.total);
        EXPECT_EQ(s.current, c.want.current);
        EXPECT_EQ(s.used, c.want.used);
        EXPECT_EQ(s.exceeded, c.want.exceeded) << c.used << " " << c.edited.size();
    }
    bool padded = false;
    EXPECT_EQ(roomeditcopy(bytes({1, 2, 3}), padded), bytes({1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(padded);
    EXPECT_EQ(roomeditcopy(std::string(8, 'a'), padded), std::string(8, 'a'));
    EXPECT_FALSE(padded);
}

class RoomEditorShort : public qvtest::ScreenTest {};

// An undersized record: the warning, and Save hands back the record padded to 8.
TEST_F(RoomEditorShort, UndersizedRecordIsPaddedWithAWarning) {
    loadimage(qvtest::TestImage());
    std::vector<std::string> rooms(size_t(g.roommax) + 1, std::string(8, '\xF0'));
    rooms[2] = bytes({1, 2, 3});
    std::string rec = rooms[2];
    EXPECT_EQ(runscreen("key Enter\n", [&] { return editroom(2, rec, 8 * 199 + 3, 2192, rooms); }), 0);
    EXPECT_EQ(rec, bytes({1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(console("warning: roomdata edit with undersized data string!"));
    EXPECT_EQ(rooms[2], bytes({1, 2, 3}));
    // Closing the window cancels at once.
    rec = rooms[2];
    EXPECT_EQ(runscreen("close\n", [&] { return editroom(2, rec, 8 * 199 + 3, 2192, rooms); }), 1);
    EXPECT_EQ(rec, bytes({1, 2, 3}));
}

}  // namespace
