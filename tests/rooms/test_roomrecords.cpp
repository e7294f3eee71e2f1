// Room records: the layout the flags give, reading one record and all of
// them, splitting a record into its fields and packing the table back.
#include "rooms/roomrecords.h"

#include <filesystem>
#include <numeric>

#include "frame/packer.h"
#include "frame/values.h"
#include "rooms/mapinstr.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/rooms.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;
using qvtest::RoomImage;
using qvtest::TestImage;

// The table fixes the layout rule: eight bytes are always there, a clear bit 7 adds three for the
// entity list, and encounter slot k is present while bit 6 - k is clear. Present slots are packed
// with no gaps, so a slot's byte depends on the slots before it. Flags 0xA0 set bits 7 and 5: no
// entity list and no slot 1, so slot 0 is at byte 8, slot 2 at byte 9 and the length is 10.
TEST(RoomLayout, LengthAndSlotsFollowFromTheFlags) {
    struct Case {
        int flags;
        int length;
        bool entities;
        int slot0, slot1, slot2;   // byte of each encounter slot, -1 absent
    } cases[] = {
        {0xFF, 8, false, -1, -1, -1},  {0xF0, 8, false, -1, -1, -1}, {0x00, 14, true, 11, 12, 13},
        {0x0F, 14, true, 11, 12, 13},  {0x80, 11, false, 8, 9, 10},  {0x70, 11, true, -1, -1, -1},
        {0x30, 12, true, 11, -1, -1},  {0x50, 12, true, -1, 11, -1}, {0x60, 12, true, -1, -1, 11},
        {0xA0, 10, false, 8, -1, 9},   {0xC3, 10, false, -1, 8, 9}, {0xE0, 9, false, -1, -1, 8},  {0x10, 13, true, 11, 12, -1},
        {0x40, 13, true, -1, 11, 12},  {0xB0, 9, false, 8, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roomlength(c.flags), c.length) << std::hex << c.flags;
        EXPECT_EQ(roomhasentities(c.flags), c.entities) << std::hex << c.flags;
        // The first slot byte is given even when no slot is present: 0xF0 still yields 8, just
        // past its eight-byte record.
        EXPECT_EQ(roomslotbase(c.flags), c.entities ? 11 : 8) << std::hex << c.flags;
        EXPECT_EQ(roomslotat(c.flags, 0), c.slot0) << std::hex << c.flags;
        EXPECT_EQ(roomslotat(c.flags, 1), c.slot1) << std::hex << c.flags;
        EXPECT_EQ(roomslotat(c.flags, 2), c.slot2) << std::hex << c.flags;
    }
    // Every flags value is tried, so that roomlength and roomslotpresent cannot drift apart: a
    // reader that takes one length while a slot is looked up by another would run into the next
    // record.
    for (int f = 0; f < 256; ++f) {
        int present = 0;
        for (int k = 0; k < 3; ++k) present += roomslotpresent(f, k);
        EXPECT_EQ(roomlength(f), 8 + present + (f & 0x80 ? 0 : 3)) << f;
    }
    // Slot numbers outside 0..2 count as absent even with flags 0x00, where every real slot is
    // present.
    EXPECT_FALSE(roomslotpresent(0x00, 3));
    EXPECT_EQ(roomslotat(0x00, -1), -1);
}

// The record here has eight bytes, so byte 7 is its last. Words are stored low byte first: 0x34,
// 0x12 reads as 0x1234. The setters change bytes in place and do not lengthen the record.
TEST(RoomLayout, WordsAndBytesPastTheRecordReadAsZeroAndAreNotWritten) {
    std::string rec = bytes({0x34, 0x12, 5, 6, 0x00, 0x41, 0xF0, 0x99});
    EXPECT_EQ(roomword(rec, roomexit0at), 0x1234);
    EXPECT_EQ(roomword(rec, roommapptrat), 0x4100);
    EXPECT_EQ(roombyte(rec, roommusicat), 0x99);
    EXPECT_EQ(roombyte(rec, roomnpcsetat), 0);
    // A word that straddles the end keeps its low byte and takes 0 for the high one, giving
    // 0x0099.
    EXPECT_EQ(roomword(rec, 7), 0x99);
    setroomword(rec, roommapptrat, 0x4A2B);
    EXPECT_EQ(hexof(rec), hexof(bytes({0x34, 0x12, 5, 6, 0x2B, 0x4A, 0xF0, 0x99})));
    setroomword(rec, 7, 0xFFFF);   // its high byte would lie past the record
    setroomword(rec, roomentptrat, 0x1111);
    setroombyte(rec, roomnpcsetat, 3);
    EXPECT_EQ(rec.size(), 8u);
    // Byte 7 still holds 0x99, so a word that does not fit whole is dropped whole, not written by
    // half.
    EXPECT_EQ(roombyte(rec, 7), 0x99);
}

// The map word takes bytes 4 and 5 and so needs six bytes; the entity word takes bytes 9 and 10
// and needs eleven, as well as a clear bit 7. With flags 0x80 the same eleven bytes hold no entity
// word, and bytes 8 to 10 are the three encounter slots instead.
TEST(RoomLayout, PointerWordsAndEncounterBytesAreHeldOnlyWhereTheRecordReaches) {
    struct Case {
        const char* what;
        std::string rec;
        bool mapword, entword;
        int enc0, enc1, enc2;
    } cases[] = {
        {"empty", "", false, false, -1, -1, -1},
        {"five bytes", bytes({1, 2, 3, 4, 5}), false, false, -1, -1, -1},
        {"six bytes", bytes({1, 2, 3, 4, 5, 6}), true, false, -1, -1, -1},
        {"ten bytes, entity list", bytes({1, 2, 3, 4, 5, 6, 0x00, 8, 9, 10}), true, false, -1, -1, -1},
        {"eleven bytes, entity list", bytes({1, 2, 3, 4, 5, 6, 0x70, 8, 9, 10, 11}), true, true, -1, -1, -1},
        {"eleven bytes, none", bytes({1, 2, 3, 4, 5, 6, 0x80, 8, 9, 10, 11}), true, false, 9, 10, 11},
        {"slots 1 and 2 only", bytes({1, 2, 3, 4, 5, 6, 0x40, 8, 9, 10, 11, 12, 13}), true, true, -1, 12, 13},
        {"slot 2 cut off", bytes({1, 2, 3, 4, 5, 6, 0x00, 8, 9, 10, 11, 12, 13}), true, true, 12, 13, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roomholdsmapword(c.rec), c.mapword) << c.what;
        EXPECT_EQ(roomholdsentword(c.rec), c.entword) << c.what;
        // The result -1 stands both for a slot the flags leave out and for one whose byte is cut
        // off. With flags 0x00 slot 2 belongs at byte 13, which a 13-byte record does not reach.
        EXPECT_EQ(roomencounter(c.rec, 0), c.enc0) << c.what;
        EXPECT_EQ(roomencounter(c.rec, 1), c.enc1) << c.what;
        EXPECT_EQ(roomencounter(c.rec, 2), c.enc2) << c.what;
    }
}

// A pointer gives the low 14 bits of an offset, and the bank comes from the start of the space it
// leads into. The top two bits of the word are dropped, which is why 0x4123 and 0xC123 name the
// same byte.
TEST(RoomLayout, PointersLeadIntoTheirBanks) {
    EXPECT_EQ(roommapoffset(0x4123), (g.mapstart & 0x1C000) | 0x0123);
    EXPECT_EQ(roommapoffset(0xC123), (g.mapstart & 0x1C000) | 0x0123);
    EXPECT_EQ(roomentoffset(0x62F0), (g.npc1start & 0x1C000) | 0x22F0);
    EXPECT_EQ(roompointerat(3), g.roomaddr + 6);
    // The low byte comes first in the arguments: 0x60 and 0x5A make 0x5A60, whose low 14 bits are
    // 0x1A60.
    EXPECT_EQ(roomrecordoffset(0x60, 0x5A), (g.roomstart & 0x1C000) | 0x1A60);
}

// A new entity list starts with set 0 and a pointer to npc1start, its high byte carrying 0x40.
// Encounter bytes are kept by position, not by slot: going from 0x00 to 0x20 removes slot 1, yet A
// and B stay and C goes, so slot 2 now reads B. Turning slot 0 on before slot 1 likewise hands
// slot 0 the old B and leaves slot 1 with 0.
TEST(RoomLayout, NewFlagsRebuildTheRecord) {
    // These are the six bytes ahead of the flags byte, which a rebuild must carry over unchanged.
    const std::string head = bytes({1, 2, 3, 4, 5, 0x41});
    struct Case {
        const char* what;
        std::string rec;
        int flags;
        std::string want;
    } cases[] = {
        {"entity list turned on", head + bytes({0xF0, 0x77}), 0x70,
         head + bytes({0x70, 0x77, 0x00, g.npc1start & 0xFF, ((g.npc1start >> 8) & 0x3F) | 0x40})},
        {"entity list turned off", head + bytes({0x70, 0x77, 9, 8, 7}), 0xF0, head + bytes({0xF0, 0x77})},
        {"slot 1 off keeps a and b", head + bytes({0x00, 0x77, 9, 8, 7, 0xA, 0xB, 0xC}), 0x20,
         head + bytes({0x20, 0x77, 9, 8, 7, 0xA, 0xB})},
        {"slot 0 on in front of slot 1", head + bytes({0xD0, 0x77, 0xB}), 0x90, head + bytes({0x90, 0x77, 0xB, 0})},
        {"flow changed only", head + bytes({0x80, 0x77, 0xA, 0xB, 0xC, 0xD}), 0x83,
         head + bytes({0x83, 0x77, 0xA, 0xB, 0xC})},
        {"short record", bytes({1, 2}), 0x00, bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    // The result has exactly the length the new flags give: the stray 0xD after an 11-byte record
    // is cut off, and a two-byte record is filled up with zeros to 14.
    for (const Case& c : cases) EXPECT_EQ(hexof(rebuildroom(c.rec, c.flags)), hexof(c.want)) << c.what;
}

// The image last loaded is kept in ri, so that a test can compare the working copy and the decoded
// records with what was put in.
class RoomRecords : public qvtest::ScreenTest {
protected:
    void use(const RoomImage& r) {
        ri = r;
        loadimage(ri.image);
    }
    std::vector<std::string> load() {
        // The array starts with one junk element, which would show up in the comparisons if
        // loadrooms added to the array rather than replacing its contents.
        std::vector<std::string> rooms{"x"};
        loadrooms(rooms);
        return rooms;
    }
    RoomImage ri;
};

// Flags 0x73 have bit 7 clear and bits 4 to 6 set: 8 + 3 bytes and no encounter slots.
TEST_F(RoomRecords, ReadRoomTakesTheLengthItsFlagsGive) {
    use(qvtest::makeroomimage());
    RomReader file;
    // Room 3 (flags 0x73): 11 bytes, though the next room's record follows at once.
    std::string rec;
    readroom(file, 3, rec);
    EXPECT_EQ(rec.size(), 11u);
    EXPECT_EQ(ri.recordat[4], ri.recordat[3] + 11);
    EXPECT_EQ(rec, ri.records[3]);
    // Room 9 points at room 8's record, so reading it must give the same bytes.
    readroom(file, 9, rec);
    EXPECT_EQ(rec, ri.records[8]);
}

// The image is 0x9A70 bytes long, so 0x9A6F is its last offset. A record that is not wholly inside
// must come back empty, not shortened or padded.
TEST_F(RoomRecords, ReadRoomInventsNothingPastTheImage) {
    // An image that ends inside the room area: room 0 whole, room 1's record
    // cut by the end, room 2's flags past it, room 3's pointer past it.
    TestImage img(0x9A70);
    const long r0 = 0x9A60, r1 = 0x9A68, r2 = 0x9A6C, r3 = 0xBA00;
    auto point = [&](int room, long at) {
        img.put(g.roomaddr + 2 * room, bankedlow(at));
        img.put(g.roomaddr + 2 * room + 1, bankedhigh(at));
    };
    point(0, r0);
    point(1, r1);
    point(2, r2);
    point(3, r3);
    img.put(r0 + 6, 0xF0);   // 8 bytes: 0x9A60..0x9A67
    img.put(r1 + 6, 0x00);   // 14 bytes from 0x9A68 would end at 0x9A75
    img.put(r2 + 6, 0xF0);   // its flags would be at 0x9A72
    loadimage(img);
    RomReader file;
    // The old text is put back before the failing reads so that an empty result proves readroom
    // cleared it; a leftover record could otherwise be taken for this room's.
    std::string rec = "old";
    readroom(file, 0, rec);
    EXPECT_EQ(rec.size(), 8u);
    readroom(file, 1, rec);
    EXPECT_EQ(rec, "");
    rec = "old";
    readroom(file, 2, rec);
    EXPECT_EQ(rec, "");
    rec = "old";
    readroom(file, 3, rec);
    EXPECT_EQ(rec, "");
    rec = "old";
    readroom(file, 0x4000, rec);   // its pointer lies past the image
    EXPECT_EQ(rec, "");
    // A record whose last byte is the image's last byte is read.
    img.put(r1 + 6, 0xFF);   // 8 bytes: 0x9A68..0x9A6F
    loadimage(img);
    RomReader again;
    readroom(again, 1, rec);
    EXPECT_EQ(rec.size(), 8u);
    // A reader whose file does not exist must also leave the record empty.
    g.tempfile = dir.file("missing.tmp");
    RomReader none;
    rec = "old";
    readroom(none, 0, rec);
    EXPECT_EQ(rec, "");
}

TEST_F(RoomRecords, LoadRoomsSizesTheArrayToEveryRoom) {
    for (bool narrowed : {false, true}) {
        g.roommax = 199;
        qvtest::RoomImageOptions o;
        o.narrowed = narrowed;
        use(qvtest::makeroomimage(o));
        std::vector<std::string> rooms = load();
        // The size is asserted first: the array must run from room 0 to roommax inclusive, one
        // more than roommax.
        ASSERT_EQ(rooms.size(), size_t(g.roommax) + 1);
        EXPECT_EQ(rooms, ri.records);
    }
}

TEST_F(RoomRecords, DecodeRoomFillsEveryField) {
    use(qvtest::makeroomimage());
    const int r = 13;   // 14 bytes: entity list and three encounter slots
    RoomFields f;
    // A stale value is planted so that the zero expected below shows decoderoom resetting the
    // field while maplastcmd is off.
    f.lastx = 9;
    ASSERT_EQ(decoderoom(ri.records[size_t(r)], f), roomdecoded);
    EXPECT_EQ(f.exit0, 2 * r);
    EXPECT_EQ(f.gset, r % 16);
    EXPECT_EQ(f.sset, r % (g.ssetmax + 1));
    EXPECT_EQ(f.mapptr, qvtest::pointerword(ri.mapat[size_t(ri.roommap[size_t(r)])]));
    EXPECT_EQ(f.map, ri.maps[size_t(ri.roommap[size_t(r)])]);
    EXPECT_EQ(f.lastx, 0);   // maplastcmd is off
    EXPECT_EQ(f.lasty, 0);
    EXPECT_EQ(f.flags, qvtest::roomflags(r));
    EXPECT_EQ(f.music, 0x80 + r);
    EXPECT_EQ(f.npcset, r % (g.piclistmax + 1));
    EXPECT_EQ(f.entptr, qvtest::pointerword(ri.entat[size_t(ri.roomlist[size_t(r)])]));
    EXPECT_EQ(f.npcdata, ri.entlists[size_t(ri.roomlist[size_t(r)])]);

    // The same struct is decoded again with maplastcmd on; the place is now taken from the map's
    // last instruction, checked against lastmapcomp and against fixed numbers.
    g.maplastcmd = 1;
    ASSERT_EQ(decoderoom(ri.records[size_t(r)], f), roomdecoded);
    int x = 0, y = 0;
    lastmapcomp(f.map, x, y);
    EXPECT_EQ(f.lastx, x);
    EXPECT_EQ(f.lasty, y);
    // Room 13 uses map 10, whose last instruction is a block at Y 10, X 10.
    EXPECT_EQ(f.lastx, 10);
    EXPECT_EQ(f.lasty, 10);
}

// Decoding has two thresholds. Below eight bytes nothing is filled in, not even the flags: the
// seven-byte case holds 0xFF at byte 6 yet reports 0. From eight bytes the leading fields and the
// map are read, and then a clear bit 7 asks for eleven. A caller that gets roomtooshort may
// therefore hold a partly filled struct.
TEST_F(RoomRecords, DecodeRoomOfShortRecords) {
    use(qvtest::makeroomimage());
    const int mapword = qvtest::pointerword(ri.mapat[2]);
    const std::string head = bytes({0x05, 0x01, 3, 4, mapword & 0xFF, mapword >> 8});
    struct Case {
        const char* what;
        std::string rec;
        int result;
        bool map;       // the map was read
        int flags;
    } cases[] = {
        {"empty", "", roomtooshort, false, 0},
        {"seven bytes", head + bytes({0xFF}), roomtooshort, false, 0},
        {"eight bytes, no entity list", head + bytes({0xFF, 0x22}), roomdecoded, true, 0xFF},
        {"eight bytes, entity list wanted", head + bytes({0x7F, 0x22}), roomtooshort, true, 0x7F},
        {"ten bytes, entity list wanted", head + bytes({0x70, 0x22, 1, 2}), roomtooshort, true, 0x70},
    };
    // Map 2 ends on a block at Y 2, X 2: with maplastcmd set its place is
    // filled before the record is found too short for its entity list.
    for (int lastcmd : {0, 1})
        for (const Case& c : cases) {
            g.maplastcmd = lastcmd;
            RoomFields f;
            // Old entity values are planted because a record that stops short must clear them, or
            // the previous room's list would seem to belong to this one.
            f.npcset = 7;
            f.npcdata = "old";
            EXPECT_EQ(decoderoom(c.rec, f), c.result) << c.what;
            EXPECT_EQ(f.map, c.map ? ri.maps[2] : "") << c.what;
            EXPECT_EQ(f.exit0, c.map ? 0x105 : 0) << c.what;
            EXPECT_EQ(f.gset, c.map ? 3 : 0) << c.what;
            EXPECT_EQ(f.sset, c.map ? 4 : 0) << c.what;
            EXPECT_EQ(f.mapptr, c.map ? mapword : 0) << c.what;
            EXPECT_EQ(f.lastx, c.map && lastcmd ? 2 : 0) << c.what;
            EXPECT_EQ(f.lasty, c.map && lastcmd ? 2 : 0) << c.what;
            EXPECT_EQ(f.flags, c.flags) << c.what;
            EXPECT_EQ(f.music, c.map ? 0x22 : 0) << c.what;
            // The ten-byte case does have a byte 8, with value 1, but npcset stays 0: the entity
            // fields are filled together or not at all.
            EXPECT_EQ(f.npcset, 0) << c.what;
            EXPECT_EQ(f.entptr, 0) << c.what;
            EXPECT_EQ(f.npcdata, "") << c.what;
        }
    g.maplastcmd = 0;
    // An unopened working copy leaves the map and the list empty; the record decodes.
    g.tempfile = dir.file("missing.tmp");
    RoomFields f;
    EXPECT_EQ(decoderoom(ri.records[13], f), roomdecoded);
    EXPECT_EQ(f.map, "");
    EXPECT_EQ(f.npcdata, "");
    EXPECT_EQ(f.music, 0x80 + 13);
}

TEST_F(RoomRecords, LoadThenWriteLeavesAPackedImageUnchanged) {
    for (auto tail : {qvtest::SpaceTail::filler, qvtest::SpaceTail::overrun}) {
        qvtest::RoomImageOptions o;
        // A shared record would be written once for each room and push the later ones along, so
        // the bytes could match only without sharing.
        o.sharedrecord = false;
        o.tail = tail;
        use(qvtest::makeroomimage(o));
        EXPECT_EQ(writerooms(load()), roomswritten);
        EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
        // A write marks the image as edited and its checksum as stale even when no byte has
        // changed.
        EXPECT_EQ(g.editedflag, 1);
        EXPECT_EQ(g.checksumgood, 0);
        EXPECT_FALSE(consolehas("warning"));
    }
}

TEST_F(RoomRecords, SharedRecordIsWrittenTwice) {
    use(qvtest::makeroomimage());
    std::vector<std::string> rooms = load();
    EXPECT_EQ(writerooms(rooms), roomswritten);
    // Every room now has a record of its own, packed in room order: the
    // records after room 8 move on by room 8's length.
    TestImage want = ri.image;
    long pos = want.putpacked(g.roomaddr, g.roomstart, ri.records);
    // The packed end moves by exactly one extra copy of room 8's record, the one room 9 now has
    // for itself.
    EXPECT_EQ(pos, ri.recordsend + long(ri.records[8].size()));
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    std::vector<std::string> again = load();
    EXPECT_EQ(again, ri.records);
}

TEST_F(RoomRecords, ShorterArraysLeaveTheLaterPointersAndEmptyRecordsShareOne) {
    use(qvtest::makeroomimage(qvtest::RoomImageOptions{true, false}));
    std::vector<std::string> rooms = load();
    // Rooms 0 to 5 are handed over, so the pointers from room 6 on must keep their old bytes even
    // though the records beneath them may be overwritten.
    rooms.resize(6);
    rooms[0] = rooms[1] = rooms[2] = "";
    EXPECT_EQ(writerooms(rooms), roomswritten);
    TestImage want = ri.image;
    want.putpacked(g.roomaddr, g.roomstart, rooms);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    // An empty record does not advance the write position, so rooms 0 to 2 point at the same
    // place, and room 3, the first with data, starts there too.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(workingcopy()[size_t(g.roomaddr + 2 * r)], workingcopy()[size_t(g.roomaddr)]);
        EXPECT_EQ(workingcopy()[size_t(g.roomaddr + 2 * r + 1)], workingcopy()[size_t(g.roomaddr + 1)]);
    }
}

// count records whose lengths add up to total, as even as they can be.
std::vector<std::string> recordsoftotal(long total, int count) {
    std::vector<std::string> rooms(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        // The remainder is spread one byte at a time over the first records: a total of 10 over 4
        // records gives 3, 3, 2, 2.
        const long n = total / count + (r < total % count ? 1 : 0);
        // Neighbouring records are filled with different characters, so one written to the wrong
        // place shows up in the comparison.
        rooms[size_t(r)] = std::string(size_t(n), char(0x30 + r % 64));
    }
    return rooms;
}

TEST_F(RoomRecords, TableThatFillsTheSpaceIsWrittenAndOneByteMoreIsRefused) {
    use(qvtest::makeroomimage(qvtest::RoomImageOptions{false, false}));
    // roomend is the last usable byte, hence the + 1: 0xA2EF - 0x9A60 + 1 is 2192 bytes.
    const long total = g.roomend - g.roomstart + 1;
    std::vector<std::string> full = recordsoftotal(total, g.roommax + 1);
    EXPECT_EQ(roomsneeded(full), total);
    EXPECT_EQ(writerooms(full), roomswritten);
    TestImage want = ri.image;
    want.putpacked(g.roomaddr, g.roomstart, full);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_FALSE(consolehas("warning"));

    // One byte more in the last record: refused, nothing written, the flags kept.
    loadimage(ri.image);
    std::vector<std::string> over = full;
    over.back() += 'x';
    EXPECT_EQ(writerooms(over), roomsrefused);
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_TRUE(consolehas("room data need " + std::to_string(total + 1) + " bytes"));

    // The working copy cannot be opened: nothing is written anywhere.
    const std::string kept = g.tempfile;
    g.tempfile = dir.file("missing.tmp");
    EXPECT_EQ(writerooms(full), roomsunopened);
    // A failed open must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_TRUE(console("warning: writerooms cannot open the working copy; nothing written"));
    // The real name is put back so that the last comparison reads the original working copy again.
    g.tempfile = kept;
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(RoomRecords, EmptyRecordAfterAFullSpaceIsWrittenWithTheWarning) {
    // Only an empty record can start past roomend in a table that fits: its
    // pointer names the byte after the space and the console says so.
    use(qvtest::makeroomimage(qvtest::RoomImageOptions{false, false}));
    const long total = g.roomend - g.roomstart + 1;
    // The whole space is shared out among roommax records, which leaves the last room to be the
    // empty one.
    std::vector<std::string> rooms = recordsoftotal(total, g.roommax);
    rooms.push_back("");
    EXPECT_EQ(writerooms(rooms), roomswritten);
    TestImage want = ri.image;
    long pos = want.putpacked(g.roomaddr, g.roomstart, rooms);
    EXPECT_EQ(pos, g.roomend + 1L);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_TRUE(console("warning: writing room data outside designated space; 0x0A2F0"));
    // The warning must come once, not again for each byte or pointer written.
    EXPECT_EQ(countconsole("warning: writing room data outside designated space; 0x0A2F0"), 1);
}

// The table must end by the nearest of three limits: roomend, the end of roomstart's bank, which a
// 14-bit pointer cannot leave, and the end of the image. In the bank cases roomend 0xC100 would
// allow 9889 bytes, but the bank stops at 9632, so 9633 are refused. In the image cases the space
// allows 2192, but the image ends after 1440.
TEST_F(RoomRecords, TableMayNotLeaveTheBankOrTheImage) {
    use(qvtest::makeroomimage(qvtest::RoomImageOptions{true, false}));
    struct Case {
        const char* what;
        long roomend;
        size_t imagesize;
        long needed;
        int result;
    } cases[] = {
        // roomend past the bank of roomstart (0x8000..0xBFFF): the bank's end is the limit.
        {"up to the bank's end", 0xC100, 0x20000, 0xC000 - 0x9A60, roomswritten},
        {"one byte past the bank", 0xC100, 0x20000, 0xC000 - 0x9A60 + 1, roomsrefused},
        // roomend past the image's end.
        {"up to the image's end", 0xA2EF, 0xA000, 0xA000 - 0x9A60, roomswritten},
        {"one byte past the image", 0xA2EF, 0xA000, 0xA000 - 0x9A60 + 1, roomsrefused},
    };
    for (const Case& c : cases) {
        TestImage img(c.imagesize);
        loadimage(img);
        g.roomend = int(c.roomend);
        const std::vector<std::string> rooms = recordsoftotal(c.needed, g.roommax + 1);
        EXPECT_EQ(writerooms(rooms), c.result) << c.what;
        if (c.result != roomswritten) {
            EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
        } else {
            // Here it is enough that something was written; the exact bytes of a packed table are
            // compared in the tests above.
            EXPECT_NE(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
        }
    }
}

}  // namespace
