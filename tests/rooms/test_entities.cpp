// Entity lists: the kinds and lengths of records, the list reader and its
// three stops, the room view's rows, and presence and NPC IDs under preview
// flags.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/romhandle.h"
#include "frame/values.h"
#include "rooms/entities.h"
#include "rooms/npcpics.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/rooms.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::TestImage;

// Builds a byte string one push_back at a time, so a 0x00 in the list is kept as data. A literal
// read as a C string would stop there, and most records here contain zeros.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

// Iterating as unsigned char keeps c >> 4 within 0 to 15. With a signed char, 0xCF would shift to
// a negative index into digits. Failed comparisons then print "CF 9A" instead of raw control
// bytes.
std::string hexof(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// ---------------------------------------------------------------- kinds

TEST(EntityKinds, KindAndLengthFromTheFirstByte) {
    struct Case {
        int b0;
        EntityKind kind;
        int length;
        const char* label;
    };
    // The values sit on both sides of each boundary. 0x81 is the one value cut out of the clone
    // range, so 0x80 and 0x82 are checked next to it, and 0xFE next to treasure's 0xFF.
    const Case cases[] = {
        {0x00, EntityKind::normal, 7, "normal"},   {0x0F, EntityKind::normal, 7, "normal"},
        {0x10, EntityKind::unnamed, 7, "???"},     {0x7F, EntityKind::unnamed, 7, "???"},
        {0x80, EntityKind::clone, 3, "clone"},     {0x81, EntityKind::end, 1, "END"},
        {0x82, EntityKind::clone, 3, "clone"},     {0xFE, EntityKind::clone, 3, "clone"},
        {0xFF, EntityKind::treasure, 7, "treasure"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entitykind(c.b0), c.kind) << c.b0;
        EXPECT_EQ(entitylength(c.b0), c.length) << c.b0;
        EXPECT_EQ(entitykindname(entitykind(c.b0)), c.label) << c.b0;
    }
}

// The first byte of a list is the Max byte and belongs to no record, so it never appears in the
// result. END is returned as a record of its own, while a record with too few bytes left is
// dropped and ends the walk.
TEST(EntityKinds, SplitWalksByLengthsKeepsEndAndDropsACutRecord) {
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::string> records;
    };
    // In the "0x81 as X" list the walk skips 0x01, takes seven bytes from 0x00 through 0x02, and
    // lands on the second 0x81. The first 0x81 is passed over as part of a record, and 0x33 after
    // END is not returned.
    const Case cases[] = {
        {"Max and END", bytes({0x01, 0x81}), {bytes({0x81})}},
        {"Max alone", bytes({0x05}), {}},
        {"0x81 as X is no END",
         bytes({0x01, 0x00, 0x0F, 0x81, 0x05, 0x00, 0x10, 0x02, 0x81, 0x33}),
         {bytes({0x00, 0x0F, 0x81, 0x05, 0x00, 0x10, 0x02}), bytes({0x81})}},
        {"clone forms and treasure",
         bytes({0x02, 0x80, 0x05, 0x47, 0xFF, 0x03, 0x04, 0x05, 0x03, 0x20, 0xCF, 0x9A, 0x01, 0x02, 0x81}),
         {bytes({0x80, 0x05, 0x47}), bytes({0xFF, 0x03, 0x04, 0x05, 0x03, 0x20, 0xCF}), bytes({0x9A, 0x01, 0x02}),
          bytes({0x81})}},
        {"a record cut short ends the split", bytes({0x01, 0x80, 0x01, 0x02, 0x00, 0x0F, 0x01}),
         {bytes({0x80, 0x01, 0x02})}},
        {"no END", bytes({0x01, 0x80, 0x01, 0x02}), {bytes({0x80, 0x01, 0x02})}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitentities(c.list), c.records) << c.what;
}

class NewEntityRecords : public ScreenTest {};

TEST_F(NewEntityRecords, DefaultsOfEachKind) {
    struct Case {
        EntityKind kind;
        int stextfirst, x, y;
        std::string want;
    };
    // Bytes 4 and 5 of a normal record hold stextfirst high byte first: 0x123 becomes 0x01, 0x23.
    // A clone loses the upper bits of y, so 0x47 is stored as 0x07, while normal and treasure
    // records keep 0x7A and 0x41 whole. Unnamed and END have no default and give an empty string.
    const Case cases[] = {
        {EntityKind::normal, 0x10, 0, 0, bytes({0x00, 0x0F, 0x00, 0x00, 0x00, 0x10, 0x00})},
        {EntityKind::normal, 0x123, 0x21, 0x7A, bytes({0x00, 0x0F, 0x21, 0x7A, 0x01, 0x23, 0x00})},
        {EntityKind::treasure, 0x10, 0x05, 0x41, bytes({0xFF, 0x00, 0x05, 0x41, 0x03, 0x00, 0xCF})},
        {EntityKind::clone, 0x10, 0x05, 0x07, bytes({0x80, 0x05, 0x07})},
        {EntityKind::clone, 0x10, 0x05, 0x47, bytes({0x80, 0x05, 0x07})},
        {EntityKind::unnamed, 0x10, 1, 2, ""},
        {EntityKind::end, 0x10, 1, 2, ""},
    };
    for (const Case& c : cases) {
        // newentityrecord gets no text number as an argument, so the global has to be set before
        // each call.
        g.stextfirst = c.stextfirst;
        EXPECT_EQ(hexof(newentityrecord(c.kind, c.x, c.y)), hexof(c.want)) << entitykindname(c.kind) << " " << c.y;
    }
}

// ---------------------------------------------------------------- readnpcdata

class ReadNpcData : public ScreenTest {
protected:
    // The image is loaded before the reader is constructed, because whether the reader has a file
    // is already settled at construction. The preset "untouched" shows that the list is replaced
    // and not appended to: the empty list must come back as "".
    std::string read(const TestImage& img, long offset, int& result) {
        loadimage(img);
        RomReader file;
        std::string npcdata = "untouched";
        result = readnpcdata(file, static_cast<int>(offset), npcdata);
        return npcdata;
    }
    static void place(TestImage& img, long offset, const std::string& list) {
        // The cast passes bytes from 0x80 up as 128 to 255, where a signed char would hand over
        // negative numbers.
        for (size_t i = 0; i < list.size(); ++i) img.put(offset + long(i), static_cast<unsigned char>(list[i]));
    }
};

TEST_F(ReadNpcData, StopsAtEndPastTheRegionOrAtTheEndOfTheImage) {
    const int end2 = 0xAFA4;   // the built-in npc2end
    const std::string normal = bytes({0x00, 0x0F, 0x81, 0x05, 0x00, 0x10, 0x02});
    const std::string clone = bytes({0x80, 0x06, 0x07});
    struct Case {
        const char* what;
        size_t size;        // the image's length
        long offset;        // where the list starts
        std::string list;   // the bytes placed there
        std::string want;   // what the reader gives
    };
    // npc2end is itself still inside the region. Max, clone and normal take 1 + 3 + 7 = 11 bytes.
    // From end2 - 10 the last one lies on end2, so the next record would start past it and reading
    // stops. From end2 - 11 the next byte is at end2 and END is still read. In the 0x100-byte
    // images the end of the image comes first: from 0xF6 only 10 bytes remain, so the normal
    // record gives 6 of its 7.
    const Case cases[] = {
        {"Max and END", 0x20000, 0xA300, bytes({0x01, 0x81, 0x44}), bytes({0x01, 0x81})},
        {"END after records; 0x81 inside a record is not END", 0x20000, 0x9860,
         bytes({0x03}) + normal + clone + bytes({0x81, 0x55}), bytes({0x03}) + normal + clone + bytes({0x81})},
        {"a record ending at npc2end stops the list, END after it unread", 0x20000, end2 - 10,
         bytes({0x02}) + clone + normal + bytes({0x81}), bytes({0x02}) + clone + normal},
        {"a record across npc2end is read whole", 0x20000, end2 - 8,
         bytes({0x02}) + clone + normal + clone + bytes({0x81}), bytes({0x02}) + clone + normal},
        {"a record ending one byte before npc2end goes on", 0x20000, end2 - 11,
         bytes({0x02}) + clone + normal + bytes({0x81, 0x00}), bytes({0x02}) + clone + normal + bytes({0x81})},
        {"the image ends inside a record", 0x100, 0xF6, bytes({0x02}) + clone + normal,
         bytes({0x02}) + clone + normal.substr(0, 6)},
        {"the image ends after a whole record", 0x100, 0xF5, bytes({0x02}) + clone + normal,
         bytes({0x02}) + clone + normal},
        {"the image ends after Max", 0x100, 0xFF, bytes({0x09}), bytes({0x09})},
        {"a list at the end of the image", 0x100, 0x100, "", ""},
    };
    for (const Case& c : cases) {
        TestImage img(c.size);
        place(img, c.offset, c.list);
        // Starting at -1 makes a result that was never assigned fail the check for 0.
        int result = -1;
        EXPECT_EQ(hexof(read(img, c.offset, result)), hexof(c.want)) << c.what;
        EXPECT_EQ(result, 0) << c.what;
    }
}

// An unopened file is the one failure reported here, with 1. The list must keep its old bytes,
// unlike a successful read, which replaces them.
TEST_F(ReadNpcData, WithoutAnOpenFileGivesOneAndLeavesTheListAlone) {
    g.tempfile = dir.file("missing.tmp");
    RomReader file;
    ASSERT_FALSE(file.ok());
    std::string npcdata = bytes({0x01, 0x81});
    EXPECT_EQ(readnpcdata(file, 0x985E, npcdata), 1);
    EXPECT_EQ(npcdata, bytes({0x01, 0x81}));
}

// Both tails of region B are tried, since a list closed by END and one stopped by the region's end
// leave the reader by different exits.
TEST_F(ReadNpcData, EveryListOfTheRoomImageInBothRegions) {
    for (qvtest::SpaceTail tail : {qvtest::SpaceTail::filler, qvtest::SpaceTail::overrun}) {
        qvtest::RoomImageOptions o;
        o.tail = tail;
        o.withpictures = false;
        qvtest::RoomImage ri = qvtest::makeroomimage(o);
        loadimage(ri.image);
        RomReader file;
        for (size_t i = 0; i < ri.entlists.size(); ++i) {
            std::string list;
            EXPECT_EQ(readnpcdata(file, int(ri.entat[i]), list), 0) << i;
            EXPECT_EQ(hexof(list), hexof(ri.entlists[i])) << "list " << i << " region " << ri.entregion[i];
        }
        if (tail == qvtest::SpaceTail::overrun) {
            // Region B's tail: no END; its last record, read whole, runs past npc2end.
            std::string list;
            // Running out of the region without an END still counts as success.
            EXPECT_EQ(readnpcdata(file, int(ri.entbend), list), 0);
            std::vector<std::string> records = splitentities(list);
            // Starts at 1 for the Max byte, which splitentities leaves out. If the sum then equals
            // the list's size, no partial record was left over at the end.
            size_t total = 1;
            for (const std::string& r : records) {
                EXPECT_NE(entitykind(static_cast<unsigned char>(r[0])), EntityKind::end);
                total += r.size();
            }
            EXPECT_EQ(total, list.size());
            // Offset of the first byte after the list. The two checks below pin the overrun: at
            // least one byte of the last record lies beyond npc2end, yet that record starts no
            // later than npc2end, which is why it was read.
            long next = ri.entbend + long(list.size());
            EXPECT_GT(next, g.npc2end + 1);
            EXPECT_LE(next - long(records.back().size()), g.npc2end);
        }
    }
}

// ---------------------------------------------------------------- parsenpcs

TEST(ParseNpcs, RowsOfPlaceAndPicture) {
    // Eight picture slots, picked by the low three bits of a full record's last byte. The values
    // differ from their indexes, so a row holding the bare index would be noticed.
    const std::string slots = bytes({0x00, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x1F});
    using Rows = std::vector<std::vector<int>>;
    struct Case {
        const char* what;
        std::string list;
        Rows rows;
    };
    // A row is X, Y, the slot's value and a two-bit number. For a full record the last two come
    // from byte 6: 0x32 gives slot 2 (0x12) and 3 from bits 4-5; 0x5E gives slot 6 (0x16) and 1. A
    // clone has no such byte: its number is the top two bits of its Y byte, so 0xCB gives Y 0x0B
    // and 3, and its picture is carried over from the last full record, or 0x00 if there was none.
    const Case cases[] = {
        {"Max and END: no rows", bytes({0x01, 0x81}), {}},
        {"a clone before any full record, then a treasure",
         bytes({0x02, 0x80, 0x05, 0x47, 0xFF, 0x03, 0x04, 0x05, 0x03, 0x20, 0xCF, 0x81}),
         {{5, 7, 0x00, 1}, {4, 5, 0x1F, 0}}},
        {"0x81 as X does not end the list",
         bytes({0x01, 0x00, 0x0F, 0x81, 0x05, 0x00, 0x10, 0x32, 0x81}), {{0x81, 5, 0x12, 3}}},
        {"a clone takes the last full record's picture, unnamed ones included",
         bytes({0x03, 0x02, 0x35, 0x01, 0x02, 0x00, 0x10, 0x14, 0x40, 0x00, 0x03, 0x09, 0x00, 0x10, 0x5E, 0xC2,
                0x0A, 0xCB, 0x81}),
         {{1, 2, 0x14, 1}, {3, 9, 0x16, 1}, {0x0A, 0x0B, 0x16, 3}}},
        {"a record cut short: the rows before it stand",
         bytes({0x02, 0x80, 0x01, 0x02, 0x00, 0x0F, 0x03, 0x04}), {{1, 2, 0x00, 0}}},
        {"no END: every record", bytes({0x01, 0x80, 0x01, 0x82}), {{1, 2, 0x00, 2}}},
    };
    for (const Case& c : cases) {
        Rows npcs;
        parsenpcs(c.list, slots, npcs);
        EXPECT_EQ(npcs, c.rows) << c.what;
    }
}

// parsenpcs adds to the rows it is given and does not clear them, so a caller that wants only the
// new rows must pass an empty vector. Max with END, Max alone and an empty string add nothing.
TEST(ParseNpcs, NoRecordLeavesTheRowsAsTheyCame) {
    std::vector<std::vector<int>> npcs{{9, 9, 9, 9}};
    parsenpcs(bytes({0x01, 0x81}), bytes({0, 1, 2, 3, 4, 5, 6, 0x1F}), npcs);
    parsenpcs(bytes({0x01}), bytes({0, 1, 2, 3, 4, 5, 6, 0x1F}), npcs);
    parsenpcs("", bytes({0, 1, 2, 3, 4, 5, 6, 0x1F}), npcs);
    EXPECT_EQ(npcs, (std::vector<std::vector<int>>{{9, 9, 9, 9}}));
}

class ParseNpcsFromImage : public ScreenTest {};

TEST_F(ParseNpcsFromImage, SlotsComeFromTheRoomsPictureSet) {
    TestImage img;
    const int set = 3;
    // A set is six bytes, so set 3 starts 18 bytes after npcpics and here holds 0x08 to 0x0D. They
    // become slots 1 to 6, between the fixed slot 0 (0x00) and slot 7 (0x1F). Slot 6 is therefore
    // 0x0D, and picture byte 0x27 gives slot 7 with 2 from bits 4-5.
    for (int k = 0; k < 6; ++k) img.put(g.npcpics + 6 * set + k, 0x08 + k);
    loadimage(img);
    // Slots 0, 1, 6 and 7 of set 3.
    std::string list = bytes({0x04, 0x00, 0x0F, 1, 1, 0, 0x10, 0x00, 0x00, 0x0F, 2, 2, 0, 0x10, 0x01, 0x00, 0x0F,
                              3, 3, 0, 0x10, 0x06, 0x00, 0x0F, 4, 4, 0, 0x10, 0x27, 0x81});
    std::vector<std::vector<int>> npcs;
    parsenpcs(list, set, npcs);
    EXPECT_EQ(npcs, (std::vector<std::vector<int>>{{1, 1, 0x00, 0}, {2, 2, 0x08, 0}, {3, 3, 0x0D, 0}, {4, 4, 0x1F, 2}}));
}

// ---------------------------------------------------------------- presence

std::string normalrecord(int flag, int cond) { return bytes({flag, cond, 1, 2, 0x00, 0x10, 0x00}); }
// Sample records for the presence tests. The first byte decides the kind; 0x80 and 0xC4 are two
// different clone forms that must be numbered alike.
const std::string unnamed = bytes({0x10, 0x00, 1, 2, 0x00, 0x10, 0x00});
const std::string clonerec = bytes({0x80, 3, 4});
const std::string clone2 = bytes({0xC4, 3, 4});
const std::string treasure = bytes({0xFF, 0x01, 5, 6, 0x03, 0x00, 0xCF});
const std::string endrec = bytes({0x81});

// One byte per flag, all zero but one. Sixteen bytes is the least that counts as flags at all, and
// flag must be 0 to 15 because the index is not checked.
PreviewFlags flagswith(int flag, int value) {
    PreviewFlags f(16, '\0');
    f[size_t(flag)] = static_cast<char>(value);
    return f;
}

TEST(NpcPresence, IncludeAndExcludeBoundaries) {
    // Flag 2 with byte 1 = 0x35: present at 3 and 4 only; 0x00 never; 0x0F
    // present below 15; 0xF0 never (include 15 is never below exclude 0).
    struct Case {
        int cond;
        std::vector<int> presentat;
    };
    // The high digit is the first value at which the record is present, the low digit the first at
    // which it no longer is. 0x53 is empty because 5 is not below 3, and no condition reaches 15,
    // since the low digit ends the range before it.
    const Case cases[] = {
        {0x35, {3, 4}},
        {0x00, {}},
        {0x0F, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {0x12, {1}},
        {0x53, {}},
        {0xEF, {14}},
    };
    for (const Case& c : cases)
        for (int v = 0; v < 16; ++v) {
            bool want = std::find(c.presentat.begin(), c.presentat.end(), v) != c.presentat.end();
            auto p = npcpresence({normalrecord(2, c.cond)}, flagswith(2, v));
            EXPECT_EQ(p[0].status, want ? NpcStatus::present : NpcStatus::absent) << c.cond << " at " << v;
            // The only record in the list takes ID 0 when present; absent records have -1.
            EXPECT_EQ(p[0].npcid, want ? 0 : -1) << c.cond << " at " << v;
        }
    // Another flag's value does not matter.
    EXPECT_EQ(npcpresence({normalrecord(2, 0x35)}, flagswith(3, 3))[0].status, NpcStatus::absent);
    // Flag 15 is the last one, so this checks the top index as well as a value inside the range.
    EXPECT_EQ(npcpresence({normalrecord(15, 0x35)}, flagswith(15, 4))[0].status, NpcStatus::present);
}

// IDs count up over present, clone and treasure records only. Absent, unnamed, END and too short
// records get -1 and use up no number, so the record after them continues the count.
TEST(NpcPresence, StatusAndIdsInListOrder) {
    // The names hold for flags that are all zero: 0x0F covers 0, while 0x12 starts at 1. Without
    // flags the conditions are not applied, so the "absent" record is expected as present in those
    // cases.
    const std::string present = normalrecord(0, 0x0F), absent = normalrecord(0, 0x12);
    struct Case {
        const char* what;
        std::vector<std::string> records;
        PreviewFlags flags;
        std::vector<NpcStatus> status;
        std::vector<int> ids;
    };
    using S = NpcStatus;
    const PreviewFlags zero(16, '\0');
    const Case cases[] = {
        {"present, absent, clone, treasure", {present, absent, clonerec, treasure, endrec}, zero,
         {S::present, S::absent, S::clone, S::treasure, S::end}, {0, -1, 1, 2, -1}},
        {"unnamed records are absent with or without flags", {unnamed, present, unnamed}, "",
         {S::absent, S::present, S::absent}, {-1, 0, -1}},
        {"without flags every normal record is present", {absent, present, clone2, endrec}, "",
         {S::present, S::present, S::clone, S::end}, {0, 1, 2, -1}},
        {"fewer than 16 flag bytes are no flags", {absent, treasure}, PreviewFlags(15, '\0'),
         {S::present, S::treasure}, {0, 1}},
        {"both clone forms count", {clone2, clonerec, absent, clone2}, zero,
         {S::clone, S::clone, S::absent, S::clone}, {0, 1, -1, 2}},
        {"a record shorter than its kind has no ID", {present, bytes({0x80, 1}), bytes({0xFF, 1, 2}), clonerec},
         zero, {S::present, S::clone, S::treasure, S::clone}, {0, -1, -1, 1}},
    };
    for (const Case& c : cases) {
        auto p = npcpresence(c.records, c.flags);
        // Stops the test on a size mismatch, since the loop indexes p, status and ids together.
        ASSERT_EQ(p.size(), c.records.size()) << c.what;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].status, c.status[i]) << c.what << " record " << i;
            EXPECT_EQ(p[i].npcid, c.ids[i]) << c.what << " record " << i;
        }
    }
}

// The reverse lookup, from an ID to the record's place in the list. The IDs here are -1, 0, -1, 1,
// 2, -1, so ID 1 is record 3.
TEST(NpcPresence, RecordOfAnNpcId) {
    const std::string present = normalrecord(0, 0x0F), absent = normalrecord(0, 0x12);
    auto p = npcpresence({absent, present, unnamed, clonerec, treasure, endrec}, PreviewFlags(16, '\0'));
    EXPECT_EQ(npcrecordindex(p, 0), 1);
    EXPECT_EQ(npcrecordindex(p, 1), 3);
    EXPECT_EQ(npcrecordindex(p, 2), 4);
    EXPECT_EQ(npcrecordindex(p, 3), -1);
    // Records without an ID store -1, and the first record here is one. Asking for -1 must still
    // find nothing rather than match it and return 0.
    EXPECT_EQ(npcrecordindex(p, -1), -1);
}

}  // namespace
