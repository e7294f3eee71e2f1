// The manager's block list on data alone: start-up, Add, Delete with a
// default, Choose default, Transfer and Save, each checked by the bytes Save
// writes; the over-full refusals, the held-whole blocks and the block without
// END.
#include "frame/values.h"
#include "rooms/datablocks.h"
#include "rooms/roomrecords.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::ManagerImage;
using qvtest::roomrec;
using qvtest::wordat;

using namespace qvtest::managerblocks;

class DataBlocks : public qvtest::ScreenTest {
protected:
    // The images of managerimage.h, started in the manager.
    void mapimage() {
        recs = qvtest::laymapimage(m);
        start(mapblocks);
    }
    void entimage() {
        recs = qvtest::layentimage(m);
        start(entlistblocks);
    }
    void start(int kind) {
        loadimage(m.img);
        want = m;
        startdatalists(d, kind);
    }
    // The room pointer word of a room in the expected image.
    void repoint(int room, int word, int kind = mapblocks) {
        std::string& r = recs[size_t(room)];
        setroomword(r, kind == mapblocks ? roommapptrat : roomentptrat, word);
        want.rooms(recs);
    }
    // Save, then the whole working copy against the expected image.
    void savesas(int result) {
        EXPECT_EQ(savedatalists(d), result);
        EXPECT_EQ(diffs(workingcopy(), want.img.bytes), "");
    }

    ManagerImage m, want;
    std::vector<std::string> recs;
    DataLists d;
};

TEST_F(DataBlocks, StartUpListsTheChainWithUsers) {
    mapimage();
    ASSERT_EQ(d.blocks.size(), 4u);
    EXPECT_EQ(d.blocks[0].oldword, wordat(0xC000));
    EXPECT_EQ(d.blocks[0].contents, m0);
    EXPECT_EQ(d.blocks[0].users, (std::vector<int>{0, 2}));
    EXPECT_EQ(d.blocks[1].contents, "\xFF");
    EXPECT_TRUE(d.blocks[1].users.empty());
    EXPECT_EQ(d.blocks[3].contents, m1);
    EXPECT_EQ(d.blocks[3].users, (std::vector<int>{1, 3}));
    DataTotals t = datatotals(d);
    EXPECT_EQ(t.used, 12);
    EXPECT_EQ(t.space, 16);
}

TEST_F(DataBlocks, SaveUnchangedKeepsEveryByte) {
    mapimage();
    savesas(datadone);
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(DataBlocks, SaveUnchangedEntityListsKeepsEveryByte) {
    entimage();
    ASSERT_EQ(d.blocks.size(), 4u);
    EXPECT_EQ(d.blocks[0].region, regiona);
    EXPECT_EQ(d.blocks[2].region, regionb);
    EXPECT_EQ(d.blocks[0].users, (std::vector<int>{0, 3}));
    savesas(datadone);
}

TEST_F(DataBlocks, RoomListTakenPacksTightlyAndRepointsEveryRoom) {
    // Room 3 points at m1's END byte, which the chain does not hold, and a
    // 3-byte gap of filler lies between m0 and m1.
    qvtest::smallformat(3, 0xC01F);
    m.chain(g.mapstart, {m0, "\xFF\xFF\xFF", m1, std::string(19, '\xFF')});
    recs = {roomrec(wordat(0xC000)), roomrec(wordat(0xC007)), roomrec(wordat(0xC000)), roomrec(wordat(0xC00C))};
    m.rooms(recs);
    start(mapblocks);
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(d.blocks[2].contents, "\xFF");
    // m0, m1 and the END shared with m1, each written whole.
    want.at(0xC004, m1 + "\xFF");
    repoint(1, wordat(0xC004));
    repoint(3, wordat(0xC00A));
    savesas(datadone);
}

TEST_F(DataBlocks, AddMakesANewMapAtTheEnd) {
    mapimage();
    EXPECT_EQ(addblock(d), 4);
    EXPECT_TRUE(d.blocks[4].isnew);
    EXPECT_FALSE(d.changed);
    want.at(0xC00C, "\xFF");
    savesas(datadone);
}

TEST_F(DataBlocks, AddReusesTheLowestFreeSlot) {
    mapimage();
    addblock(d);
    addblock(d);
    addblock(d);   // entries 4, 5, 6
    EXPECT_EQ(deleteblock(d, 6), datadone);
    EXPECT_EQ(deleteblock(d, 4), datadone);   // a new entry is emptied at once
    EXPECT_TRUE(d.blocks[4].vacant);
    EXPECT_EQ(d.pending, -1);
    EXPECT_EQ(addblock(d), 4);
    EXPECT_EQ(addblock(d), 6);
    EXPECT_EQ(addblock(d), 7);
}

TEST_F(DataBlocks, NewEntityListGoesWhereMoreIsFree) {
    entimage();
    // A is full (11 of 11), B has 14 bytes free.
    EXPECT_EQ(addblock(d), 4);
    EXPECT_EQ(d.blocks[4].contents, bytesof({0x01, 0x81}));
    EXPECT_EQ(d.blocks[4].region, regionb);
    want.at(g.npc2start + 7, bytesof({0x01, 0x81}));
    savesas(datadone);
}

TEST_F(DataBlocks, NewEntityListBytesInTheRegionWithMoreFreeBytes) {
    // After a transfer from A to B: A with more free bytes (L0 moved), and a
    // tie (the empty list moved, B narrowed to 11 bytes: 2 free in each).
    struct Case {
        const char* what;
        int moved;      // the entry transferred
        int npc2last;   // npc2end - npc2start
    };
    const Case cases[] = {
        {"A has more free", 0, 20},
        {"a tie goes to B", 1, 10},
    };
    const std::string added = bytesof({0x01, 0x81});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = ManagerImage();
        entimage();
        transferblock(d, c.moved);
        g.npc2end = g.npc2start + c.npc2last;
        EXPECT_EQ(addblock(d), 4);
        // Each region in entry order: A keeps the other of L0 and the empty
        // list, B the moved one, L1 and its empty list; the new list ends its region.
        const bool toa = c.moved == 0;
        const std::string& moved = toa ? l0 : lfill;
        want.at(g.npc1start, (toa ? lfill : l0) + (toa ? added : ""));
        want.at(g.npc2start, moved + l1 + lfill + (toa ? "" : added));
        if (toa) {
            repoint(0, wordat(g.npc2start), entlistblocks);
            repoint(3, wordat(g.npc2start), entlistblocks);
        }
        repoint(1, wordat(g.npc2start + long(moved.size())), entlistblocks);
        savesas(datadone);
    }
    g.npc2end = g.npc2start + 20;
}

TEST(DataBlockRegions, AddChoosesTheRegionWithMoreFreeBytesBOnATie) {
    struct Case {
        int spacea, useda, spaceb, usedb, want;
    };
    const Case cases[] = {
        {20, 5, 20, 10, regiona},
        {20, 10, 20, 5, regionb},
        {20, 10, 30, 20, regionb},   // a tie
        {21, 10, 30, 20, regiona},
    };
    const int keep[] = {g.npc1start, g.npc1end, g.npc2start, g.npc2end};
    for (const Case& c : cases) {
        g.npc1start = 0x9000;
        g.npc1end = 0x9000 + c.spacea - 1;
        g.npc2start = 0x9800;
        g.npc2end = 0x9800 + c.spaceb - 1;
        DataLists d;
        d.kind = entlistblocks;
        d.blocks.resize(2);
        d.blocks[0].contents.assign(size_t(c.useda), '\0');
        d.blocks[1].contents.assign(size_t(c.usedb), '\0');
        d.blocks[1].region = regionb;
        int slot = addblock(d);
        EXPECT_EQ(d.blocks[size_t(slot)].region, c.want) << c.spacea << " " << c.useda << " " << c.spaceb;
    }
    g.npc1start = keep[0];
    g.npc1end = keep[1];
    g.npc2start = keep[2];
    g.npc2end = keep[3];
}

TEST_F(DataBlocks, DeleteWithADefaultMovesEveryRoom) {
    mapimage();
    EXPECT_EQ(deleteblock(d, 0), dataselect);
    EXPECT_EQ(d.pending, 0);
    int bring = -1;
    EXPECT_EQ(choosedefault(d, 3, bring), datadone);
    EXPECT_EQ(bring, 0);
    EXPECT_TRUE(d.changed);
    EXPECT_TRUE(d.blocks[0].deleted && d.blocks[0].vacant);
    EXPECT_EQ(d.blocks[0].defaultentry, 3);
    EXPECT_TRUE(d.blocks[3].defaulttarget);
    // The fillers, then m1; all four rooms on m1's new place.
    want.at(0xC000, std::string("\xFF\xFF") + m1);
    for (int r = 0; r < 4; ++r) repoint(r, wordat(0xC002));
    savesas(datadone);
}

TEST_F(DataBlocks, RoomsAboveFFAreUsersAndRepointed) {
    qvtest::smallformat(0x100, 0xC00F);
    g.roomaddr = 0x9000;
    m.chain(g.mapstart, {m0, "\xFF", "\xFF", m1, "\x40"});
    for (int r = 0; r <= 0x100; ++r) recs.push_back(roomrec(wordat(r == 0x100 ? 0xC006 : 0xC000)));
    m.rooms(recs);
    start(mapblocks);
    ASSERT_EQ(d.blocks.size(), 4u);
    EXPECT_EQ(d.blocks[3].users, (std::vector<int>{0x100}));
    EXPECT_EQ(d.blocks[0].users.size(), 0x100u);
    deleteblock(d, 3);
    int bring = -1;
    choosedefault(d, 0, bring);
    repoint(0x100, wordat(0xC000));
    savesas(datadone);
}

TEST_F(DataBlocks, ChoosingANewEntryAsDefaultGivesItsContents) {
    mapimage();
    EXPECT_EQ(addblock(d), 4);
    EXPECT_EQ(deleteblock(d, 3), dataselect);
    int bring = -1;
    EXPECT_EQ(choosedefault(d, 4, bring), datadone);
    EXPECT_EQ(bring, -1);
    EXPECT_FALSE(d.changed);
    EXPECT_EQ(d.blocks[3].contents, "\xFF");
    EXPECT_FALSE(d.blocks[3].deleted || d.blocks[3].vacant || d.blocks[3].isnew);
    EXPECT_EQ(d.blocks[3].users, (std::vector<int>{1, 3}));
    EXPECT_TRUE(d.blocks[4].vacant);
    want.at(0xC006, "\xFF");
    savesas(datadone);
    // (the free slot is reused by the next Add)
}

TEST_F(DataBlocks, ChooseDefaultCases) {
    mapimage();
    int bring = -1;
    deleteblock(d, 1);
    EXPECT_EQ(choosedefault(d, 5, bring), datanothing);   // past the ADD row: the selection goes on
    EXPECT_EQ(choosedefault(d, 4, bring), datanothing);   // the ADD row
    EXPECT_EQ(d.pending, 1);
    EXPECT_EQ(choosedefault(d, 1, bring), datadone);      // itself: kept as it was
    EXPECT_EQ(d.pending, -1);
    EXPECT_FALSE(d.blocks[1].deleted);
    EXPECT_FALSE(d.changed);
    // An unused block still asks for a default.
    EXPECT_EQ(deleteblock(d, 2), dataselect);
    EXPECT_EQ(enddefault(d), 2);
    EXPECT_EQ(d.pending, -1);
    EXPECT_FALSE(d.blocks[2].deleted);
}

TEST_F(DataBlocks, RefusalsChangeNothing) {
    mapimage();
    int bring = -1;
    deleteblock(d, 0);
    choosedefault(d, 3, bring);   // 0 deleted, default 3
    const DataLists before = d;
    auto same = [&] {
        ASSERT_EQ(d.blocks.size(), before.blocks.size());
        for (size_t i = 0; i < d.blocks.size(); ++i) {
            EXPECT_EQ(d.blocks[i].contents, before.blocks[i].contents) << i;
            EXPECT_EQ(d.blocks[i].deleted, before.blocks[i].deleted) << i;
            EXPECT_EQ(d.blocks[i].defaultentry, before.blocks[i].defaultentry) << i;
        }
    };
    EXPECT_EQ(deleteblock(d, 3), datadeleterefused);   // "Cannot delete ": a default target
    EXPECT_EQ(d.pending, -1);
    same();
    EXPECT_EQ(deleteblock(d, 0), datanothing);   // already deleted
    EXPECT_EQ(reselectdefault(d, 0), dataselect);
    EXPECT_EQ(choosedefault(d, 0 + 0, bring), datadone);   // itself: the selection ends, 0 stays deleted
    EXPECT_TRUE(d.blocks[0].deleted);
    EXPECT_EQ(deleteblock(d, 1), dataselect);
    EXPECT_EQ(choosedefault(d, 0, bring), datadefaultrefused);   // "Cannot default": deleted
    EXPECT_EQ(d.pending, 1);
    EXPECT_EQ(enddefault(d), 1);
    same();
    want.at(0xC000, std::string("\xFF\xFF") + m1);
    for (int r = 0; r < 4; ++r) repoint(r, wordat(0xC002));
    savesas(datadone);
}

TEST_F(DataBlocks, AdvancedAddReadsTheBlockAtAnAddress) {
    entimage();
    int slot = -1;
    EXPECT_EQ(advancedadd(d, g.npc2start, slot), datalisted);   // " This data is " / "already listed"
    EXPECT_EQ(d.blocks.size(), 4u);
    // The tail list of region B runs past npc2end: it is read on, whole.
    ASSERT_EQ(advancedadd(d, g.npc2start + 7, slot), datadone);
    EXPECT_EQ(slot, 4);
    const DataBlock& b = d.blocks[4];
    EXPECT_EQ(b.oldword, wordat(g.npc2start + 7));
    EXPECT_FALSE(b.isnew || b.vacant || b.deleted);
    EXPECT_EQ(b.region, regionb);
    EXPECT_TRUE(b.users.empty());
    EXPECT_EQ(b.contents.substr(0, 15), std::string(1, 0x05) + std::string(14, '\0'));
    EXPECT_GT(b.contents.size(), 15u);
    EXPECT_FALSE(d.changed);
    // Not during default selection.
    deleteblock(d, 0);
    EXPECT_EQ(advancedadd(d, g.npc1start + 9, slot), datanothing);
}

TEST_F(DataBlocks, TransferMovesAListToTheOtherRegion) {
    entimage();
    EXPECT_EQ(transferblock(d, 1), datadone);   // the empty list of A into B
    EXPECT_EQ(d.blocks[1].region, regionb);
    EXPECT_FALSE(d.changed);
    DataTotals t = datatotals(d);
    EXPECT_EQ(t.useda, 9);
    EXPECT_EQ(t.usedb, 9);
    // B in entry order: the moved list (entry 1), then L1 and its filler.
    want.at(g.npc2start, lfill + l1 + lfill);
    repoint(1, wordat(g.npc2start + 2), entlistblocks);
    savesas(datadone);
}

TEST_F(DataBlocks, TransferDoesNothingOnDeletedEntriesOrMaps) {
    entimage();
    deleteblock(d, 1);
    EXPECT_EQ(transferblock(d, 2), datanothing);   // during default selection
    int bring = -1;
    choosedefault(d, 0, bring);
    EXPECT_EQ(transferblock(d, 1), datanothing);   // deleted
    EXPECT_EQ(transferblock(d, 4), datanothing);   // the ADD row
    d.kind = mapblocks;
    EXPECT_EQ(transferblock(d, 0), datanothing);
}

TEST_F(DataBlocks, OverFullSpacesRefuseAndWriteNothing) {
    struct Case {
        const char* what;
        int kind;
        void (*change)(DataLists&);
    };
    const Case cases[] = {
        {"map space", mapblocks, [](DataLists& d) { d.blocks[3].contents.insert(0, 5, '\0'); }},
        {"region A", entlistblocks, [](DataLists& d) { transferblock(d, 2); }},
        {"region B", entlistblocks, [](DataLists& d) { d.blocks[2].contents.insert(1, 15, '\x80'); }},
        {"room table", mapblocks, [](DataLists&) { g.roomend = g.roomstart + 4 * 8 - 2; }},
        {"map space past its bank", mapblocks, [](DataLists&) { g.mapstart = 0xBFF8; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = ManagerImage();
        g.npc1start = 0x985E;
        g.mapstart = 0xC000;
        g.roomend = 0xA2EF;
        if (c.kind == mapblocks)
            mapimage();
        else
            entimage();
        c.change(d);
        g.editedflag = 0;
        savesas(dataspaceexceeded);
        EXPECT_EQ(g.editedflag, 0);
    }
    g.mapstart = 0xC000;
}

TEST_F(DataBlocks, SharedRoomRecordMakesTheTableTooLong) {
    // Rooms 2 and 3 share one record and the records fill the space exactly:
    // each room gets a copy of its own, one record too many.
    qvtest::smallformat(3, 0xC00F);
    m.chain(g.mapstart, {m0, "\xFF", "\xFF", m1, "\x40"});
    recs = {roomrec(wordat(0xC000)), roomrec(wordat(0xC006)), roomrec(wordat(0xC000))};
    long end = m.img.putpacked(g.roomaddr, g.roomstart, recs);
    m.img.put(g.roomaddr + 6, m.img.at(g.roomaddr + 4));
    m.img.put(g.roomaddr + 7, m.img.at(g.roomaddr + 5));
    g.roomend = int(end - 1);
    start(mapblocks);
    EXPECT_EQ(d.rooms.size(), 4u);
    savesas(dataspaceexceeded);
    g.roomend = int(end + 7);   // room for the copy: room 3 gets it after room 2's
    want.img.put(g.roomaddr + 6, int(end & 0xFF));
    want.img.put(g.roomaddr + 7, int(((end >> 8) & 0x3F) | 0x40));
    want.at(end, recs[2]);
    savesas(datadone);
    g.roomend = 0xA2EF;
}

TEST_F(DataBlocks, BlockReadShortIsHeldWholeAndSavedWhole) {
    // Room 2's map begins 6 bytes before mapend and its serial instruction
    // ends past it; its END follows at mapend + 2.
    qvtest::smallformat(3, 0xC01F);
    const std::string held = bytesof({0x00, 0x11, 0x15, 0x80, 0x01, 0x02, 0x03, 0xFF});
    m.chain(g.mapstart, {m0, std::string(16, '\xFF'), m1, held});
    recs = {roomrec(wordat(0xC000)), roomrec(wordat(0xC014)), roomrec(wordat(0xC01A)), roomrec(wordat(0xC000))};
    m.rooms(recs);
    start(mapblocks);
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(d.blocks[2].contents, held);
    want.at(0xC004, m1 + held);
    repoint(1, wordat(0xC004));
    repoint(2, wordat(0xC00A));
    savesas(datadone);
}

TEST_F(DataBlocks, EntityListReadShortIsHeldWhole) {
    entimage();
    // Room 2 gets a list that begins at npc2end - 1 and ends 5 bytes later.
    const std::string tail = bytesof({0x01, 0x80, 0x07, 0x08, 0x81});
    const long at = g.npc2end - 1;
    want = m;
    m.at(at, tail);
    recs[2] = roomrec(wordat(0xC000), wordat(at));
    m.rooms(recs);
    start(entlistblocks);
    bool found = false;
    for (const DataBlock& b : d.blocks)
        if (b.oldword == wordat(at)) {
            found = true;
            EXPECT_EQ(b.contents, tail);
            EXPECT_EQ(b.region, regionb);
        }
    EXPECT_TRUE(found);
    // The room list is taken: L0 in A; L1 and the whole list in B, packed.
    want.at(g.npc2start + 5, tail);
    repoint(2, wordat(g.npc2start + 5), entlistblocks);
    savesas(datadone);
}

TEST_F(DataBlocks, BlockWithoutEndRefusesSaveUntilDeleted) {
    // The image ends inside the map space, in room 2's map.
    qvtest::smallformat(3, 0xC01F);
    m = ManagerImage(0xC018);
    const std::string cut = bytesof({0x00, 0x11, 0x15, 0x00, 0x11, 0x15, 0x00, 0x11});
    m.chain(g.mapstart, {m0, m1});
    m.at(0xC010, cut);
    recs = {roomrec(wordat(0xC000)), roomrec(wordat(0xC004)), roomrec(wordat(0xC010)), roomrec(wordat(0xC000))};
    m.rooms(recs);
    start(mapblocks);
    ASSERT_EQ(d.blocks.size(), 3u);
    EXPECT_EQ(d.blocks[2].contents, cut);
    g.editedflag = 0;
    savesas(datanoend);
    EXPECT_EQ(g.editedflag, 0);
    // Deleted, with m0 as its default, the rest is written.
    EXPECT_EQ(deleteblock(d, 2), dataselect);
    int bring = -1;
    choosedefault(d, 0, bring);
    repoint(2, wordat(0xC000));
    savesas(datadone);
}

}  // namespace
