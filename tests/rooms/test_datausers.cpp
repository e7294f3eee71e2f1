// Which blocks exist and which rooms use them: the room list against the
// chain packed in the space, filler blocks, rooms pointing elsewhere, records
// too short to hold a word, and an image that ends inside the entity lists.
#include <algorithm>

#include "frame/values.h"
#include "rooms/datausers.h"
#include "rooms/roomrecords.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::ManagerImage;
using qvtest::roomrec;
using qvtest::ScreenTest;
using qvtest::wordat;

class DataUsers : public ScreenTest {};

TEST(ContainingList, ChoosesByHowTheListsHoldEachOther) {
    struct Case {
        std::vector<int> a, b;
        int containing;
        std::vector<int> want;
    };
    const Case cases[] = {
        {{1, 2}, {1, 2, 3}, 1, {1, 2, 3}},   // the chain holds every room word
        {{1, 2, 3}, {1, 2}, 1, {1, 2, 3}},   // rooms point elsewhere too
        {{1, 2, 3}, {1, 2}, 0, {1, 2}},
        {{1, 4}, {1, 2}, 1, {1, 4}},         // neither holds the other
        {{1, 4}, {1, 2}, 0, {1, 4}},
        {{}, {}, 1, {}},
        {{}, {5, 6}, 1, {5, 6}},
        {{5, 6}, {}, 1, {5, 6}},
        {{5, 6}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got = {99};
        EXPECT_EQ(containinglist(got, c.containing, c.a, c.b), 0);
        EXPECT_EQ(got, c.want) << c.a.size() << " " << c.b.size() << " " << c.containing;
    }
}

// Maps M0 (4 bytes) and M1 (6 bytes) with 0xFF filler between and after them
// in a 16-byte map space.
const std::string m0 = bytesof({0x00, 0x04, 0x10, 0xFF});
const std::string m1 = bytesof({0x40, 0x00, 0x11, 0x15, 0x0A, 0xFF});

ManagerImage mapchainimage(int room3word) {
    qvtest::smallformat(3, 0xC00F);
    ManagerImage m;
    m.chain(g.mapstart, {m0, "\xFF", "\xFF", m1, "\xFF\xFF\xFF\xFF"});
    m.rooms({roomrec(wordat(0xC000)), roomrec(wordat(0xC006)), roomrec(wordat(0xC000)), roomrec(room3word)});
    return m;
}

TEST_F(DataUsers, ChainWithFillerBlocksIsTheBlockList) {
    ManagerImage m = mapchainimage(wordat(0xC006));
    loadimage(m.img);
    std::vector<std::string> rooms;
    loadrooms(rooms);
    const std::vector<int> chain = {wordat(0xC000), wordat(0xC004), wordat(0xC005), wordat(0xC006),
                                    wordat(0xC00C), wordat(0xC00D), wordat(0xC00E), wordat(0xC00F)};
    for (int containing : {0, 1}) {
        std::vector<int> ptrs;
        mapusers(ptrs, rooms, containing);
        EXPECT_EQ(ptrs, chain) << containing;
    }
    EXPECT_EQ(blockusers(rooms, mapblocks, wordat(0xC000)), (std::vector<int>{0, 2}));
    EXPECT_EQ(blockusers(rooms, mapblocks, wordat(0xC006)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(blockusers(rooms, mapblocks, wordat(0xC004)).empty());
}

TEST_F(DataUsers, RoomsPointingOutsideTheChainGiveTheRoomList) {
    struct Case {
        int word;
        const char* what;
    };
    const Case cases[] = {
        {wordat(0xC007), "into the middle of M1"},
        {wordat(0xC800), "outside the map space"},
        {0x0006 | 0xC000, "M1's bytes under other bits 14-15"},
    };
    for (const Case& c : cases) {
        ManagerImage m = mapchainimage(c.word);
        loadimage(m.img);
        std::vector<std::string> rooms;
        loadrooms(rooms);
        std::vector<int> want = {wordat(0xC000), wordat(0xC006), c.word};
        std::sort(want.begin(), want.end());
        std::vector<int> ptrs;
        mapusers(ptrs, rooms, 1);
        EXPECT_EQ(ptrs, want) << c.what;
        mapusers(ptrs, rooms, 0);   // every chain block is not used, so the chain is not taken either
        EXPECT_EQ(ptrs, want) << c.what;
    }
}

TEST_F(DataUsers, RecordsTooShortHoldNoWord) {
    const std::vector<std::string> rooms = {
        roomrec(0x4123, 0x4456),                         // both words
        roomrec(0x4123).substr(0, 5),                     // too short for the map word
        roomrec(0x4124, 0x4457).substr(0, 10),            // bit 7 clear but no room for the entity word
        roomrec(0x4125),                                  // flags bit 7 set: no entity list
        std::string(),
    };
    g.roommax = 5;   // room 5 is missing from the records: it holds none
    struct Case {
        int room, kind;
        bool holds;
        int word;
    };
    const Case cases[] = {
        {0, mapblocks, true, 0x4123}, {0, entlistblocks, true, 0x4456}, {1, mapblocks, false, 0},
        {2, mapblocks, true, 0x4124}, {2, entlistblocks, false, 0},     {3, mapblocks, true, 0x4125},
        {3, entlistblocks, false, 0}, {4, mapblocks, false, 0},
    };
    for (const Case& c : cases) {
        int w = -1;
        EXPECT_EQ(blockword(rooms[size_t(c.room)], c.kind, w), c.holds) << c.room << " " << c.kind;
        if (c.holds) {
            EXPECT_EQ(w, c.word) << c.room;
        }
    }
    EXPECT_EQ(roomwords(rooms, mapblocks), (std::vector<int>{0x4123, 0x4124, 0x4125}));
    EXPECT_EQ(roomwords(rooms, entlistblocks), (std::vector<int>{0x4456}));
}

// Lists L0 (9 bytes) and L1 (5 bytes) with empty "00 81" lists after them,
// the regions narrowed to end on the last filler.
const std::string l0 = bytesof({0x02, 0x00, 0x0F, 0x03, 0x04, 0x00, 0x10, 0x00, 0x81});
const std::string l1 = bytesof({0x01, 0x80, 0x05, 0x06, 0x81});
const std::string lfill = bytesof({0x00, 0x81});

ManagerImage entchainimage(size_t size) {
    qvtest::smallformat(3, 0xC00F);
    g.npc1end = g.npc1start + 10;
    g.npc2end = g.npc2start + 6;
    ManagerImage m(size);
    m.chain(g.npc1start, {l0, lfill});
    m.chain(g.npc2start, {l1, lfill});
    m.rooms({roomrec(wordat(0xC000), wordat(g.npc1start)), roomrec(wordat(0xC000), wordat(g.npc2start)),
             roomrec(wordat(0xC000)), roomrec(wordat(0xC000), wordat(g.npc1start), 0x00)});
    return m;
}

TEST_F(DataUsers, EntityListChainsOfBothRegions) {
    ManagerImage m = entchainimage(0x20000);
    loadimage(m.img);
    std::vector<std::string> rooms;
    loadrooms(rooms);
    std::vector<int> ptrs;
    entlistusers(ptrs, rooms, 1);
    EXPECT_EQ(ptrs, (std::vector<int>{wordat(g.npc1start), wordat(g.npc1start + 9), wordat(g.npc2start),
                                      wordat(g.npc2start + 5)}));
    EXPECT_EQ(blockusers(rooms, entlistblocks, wordat(g.npc1start)), (std::vector<int>{0, 3}));
    EXPECT_EQ(blockusers(rooms, entlistblocks, wordat(g.npc2start)), (std::vector<int>{1}));
}

TEST_F(DataUsers, EntityChainStopsAtTheEndOfTheImage) {
    // Region B as built in (to npc2end 0xAFA4), but the image ends 8 bytes
    // into it: a one-byte list start is cut off there.
    ManagerImage m = entchainimage(size_t(0xA2F0 + 8));
    g.npc2end = 0xAFA4;
    m.at(g.npc2start + 7, bytesof({0x03}));
    loadimage(m.img);
    std::vector<std::string> rooms;
    loadrooms(rooms);
    EXPECT_EQ(entlistchain(), (std::vector<int>{wordat(g.npc1start), wordat(g.npc1start + 9), wordat(g.npc2start),
                                                wordat(g.npc2start + 5)}));
    std::vector<int> ptrs;
    entlistusers(ptrs, rooms, 1);
    EXPECT_EQ(ptrs.size(), 4u);
}

TEST(BlockEnded, MapsAndListsCloseWithTheirEnd) {
    struct Case {
        std::string bytes;
        int kind;
        bool ended;
    };
    const Case cases[] = {
        {m1, mapblocks, true},
        {"\xFF", mapblocks, true},
        {m1.substr(0, 5), mapblocks, false},
        {bytesof({0x00, 0x04, 0x10, 0x40}), mapblocks, false},   // a block cut short
        {"", mapblocks, false},
        {l0, entlistblocks, true},
        {lfill, entlistblocks, true},
        {bytesof({0x81}), entlistblocks, false},                 // only the Max byte
        {bytesof({0x02, 0x80, 0x81, 0x00}), entlistblocks, false},   // 0x81 inside a clone
        {bytesof({0x02, 0x80, 0x81, 0x00, 0x81}), entlistblocks, true},
    };
    for (const Case& c : cases) EXPECT_EQ(blockended(c.bytes, c.kind), c.ended) << c.bytes.size() << " " << c.kind;
}

}  // namespace
