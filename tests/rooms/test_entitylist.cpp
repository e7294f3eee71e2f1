// The entity-list editor's working list: the split into records and kinds,
// insertion, deletion and swapping around the END row, Max, the rejoined
// bytes, NPC IDs and the picture a clone inherits.
#include <gtest/gtest.h>

#include <string>

#include "frame/values.h"
#include "rooms/entitylist.h"
#include "tests/fixtures/bytes.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Max 3: normal, clone (0x85 form), treasure, unnamed, END.
const std::string sample = bytes({0x03, 0x02, 0x35, 0x01, 0x02, 0x00, 0x10, 0x21, 0x85, 0x03, 0x44, 0xFF, 0x07,
                                  0x04, 0x05, 0x03, 0x20, 0xCF, 0x20, 0x00, 0x06, 0x07, 0x00, 0x10, 0x03, 0x81});

TEST(EntityWorkList, SplitsRecordsAndKindsAndJoinsThemBack) {
    struct Case {
        std::string list;
        int max;
        std::vector<EntityKind> kinds;
        std::string joined;
    };
    using K = EntityKind;
    const Case cases[] = {
        {sample, 3, {K::normal, K::clone, K::treasure, K::unnamed, K::end}, sample},
        // Max alone: no records.
        {bytes({0x05}), 5, {}, bytes({0x05})},
        {bytes({0x01, 0x81}), 1, {K::end}, bytes({0x01, 0x81})},
        // Bytes after END are gone; so is a record cut short at the end.
        {bytes({0x01, 0x80, 0x01, 0x02, 0x81, 0x44, 0x55}), 1, {K::clone, K::end}, bytes({0x01, 0x80, 0x01, 0x02, 0x81})},
        {bytes({0x02, 0x80, 0x01, 0x02, 0x00, 0x0F, 0x01}), 2, {K::clone}, bytes({0x02, 0x80, 0x01, 0x02})},
        // A 0x81 inside a record does not end the list.
        {bytes({0x01, 0x00, 0x0F, 0x81, 0x02, 0x00, 0x10, 0x00, 0x81}), 1, {K::normal, K::end},
         bytes({0x01, 0x00, 0x0F, 0x81, 0x02, 0x00, 0x10, 0x00, 0x81})},
        {"", 0, {}, bytes({0x00})},
    };
    for (const Case& c : cases) {
        EntityWorkList w = splitentitylist(c.list);
        EXPECT_EQ(w.max, c.max) << hexof(c.list);
        EXPECT_EQ(w.kinds, c.kinds) << hexof(c.list);
        EXPECT_EQ(w.records.size(), c.kinds.size()) << hexof(c.list);
        EXPECT_EQ(hexof(joinentitylist(w)), hexof(c.joined));
        EXPECT_EQ(entitylistsize(w), int(c.joined.size())) << hexof(c.list);
    }
}

TEST(EntityWorkList, ChangesKeepTheEndRowLast) {
    const std::string n = newlistrecord();
    const std::string a = sample.substr(1, 7), c = sample.substr(8, 3), t = sample.substr(11, 7),
                      u = sample.substr(18, 7), end = bytes({0x81});
    enum Op { ins, del, swp };
    struct Case {
        Op op;
        int index;
        bool done;
        std::string records;   // the records after the change
    };
    const Case cases[] = {
        {ins, 0, true, n + a + c + t + u + end},
        {ins, 4, true, a + c + t + u + n + end},   // before the END row
        {ins, 5, false, a + c + t + u + end},
        {ins, -1, false, a + c + t + u + end},
        {del, 0, true, c + t + u + end},
        {del, 3, true, a + c + t + end},
        {del, 4, false, a + c + t + u + end},      // END is never deleted
        {swp, 0, true, c + a + t + u + end},
        {swp, 2, true, a + c + u + t + end},
        {swp, 3, false, a + c + t + u + end},      // the record above END stays
        {swp, 4, false, a + c + t + u + end},
    };
    for (const Case& k : cases) {
        EntityWorkList w = splitentitylist(sample);
        bool done = k.op == ins ? insertentity(w, k.index, n) : k.op == del ? deleteentity(w, k.index)
                                                                            : swapentities(w, k.index);
        EXPECT_EQ(done, k.done) << k.op << " " << k.index;
        EXPECT_EQ(hexof(joinentitylist(w)), hexof(std::string(1, '\x03') + k.records)) << k.op << " " << k.index;
        ASSERT_EQ(w.kinds.size(), w.records.size());
        for (size_t i = 0; i < w.records.size(); ++i)
            EXPECT_EQ(w.kinds[i], entitykind(static_cast<unsigned char>(w.records[i][0])));
    }
}

TEST(EntityWorkList, ListWithoutEndKeepsItsLastRecordAsTheEndRow) {
    // normal, clone, clone: the last clone is the END row.
    const std::string list = bytes({0x02, 0x00, 0x0F, 0x01, 0x02, 0x00, 0x10, 0x00, 0x80, 0x01, 0x01, 0x80, 0x02, 0x02});
    EntityWorkList w = splitentitylist(list);
    ASSERT_EQ(lastentity(w), 2);
    EXPECT_FALSE(deleteentity(w, 2));
    EXPECT_FALSE(swapentities(w, 1));
    EXPECT_FALSE(replaceentity(w, 2, newlistrecord()));
    EXPECT_TRUE(insertentity(w, 2, newlistrecord()));
    EXPECT_EQ(hexof(joinentitylist(w)), hexof(list.substr(0, 11) + newlistrecord() + list.substr(11)));
}

TEST(EntityWorkList, MaxTakesOneByteOnly) {
    struct Case {
        int value;
        bool taken;
        int max;
    };
    const Case cases[] = {{0, true, 0}, {17, true, 17}, {255, true, 255}, {256, false, 3}, {999, false, 3}, {-2, false, 3}};
    for (const Case& c : cases) {
        EntityWorkList w = splitentitylist(sample);
        EXPECT_EQ(setentitymax(w, c.value), c.taken) << c.value;
        EXPECT_EQ(w.max, c.max) << c.value;
        EXPECT_EQ(static_cast<unsigned char>(joinentitylist(w)[0]), c.max) << c.value;
    }
}

TEST(EntityWorkList, NewRecordIsNormalAtTheOriginWithTheFirstSpeechText) {
    EXPECT_EQ(hexof(newlistrecord()), hexof(bytes({0x00, 0x0F, 0x00, 0x00, g.stextfirst >> 8, g.stextfirst & 0xFF, 0x00})));
}

TEST(EntityWorkList, NpcIdsFollowThePreviewFlags) {
    // present (flag 2 = 3 within 3..4), absent, clone, treasure, unnamed, END.
    const std::string list = bytes({0x01, 0x02, 0x35, 0x01, 0x01, 0x00, 0x10, 0x00, 0x02, 0x12, 0x01, 0x01, 0x00,
                                    0x10, 0x00, 0x80, 0x01, 0x01, 0xFF, 0x01, 0x01, 0x01, 0x03, 0x00, 0xCF, 0x20,
                                    0x00, 0x01, 0x01, 0x00, 0x10, 0x00, 0x81});
    EntityWorkList w = splitentitylist(list);
    PreviewFlags flags(16, '\0');
    flags[2] = 3;
    std::vector<NpcPresence> s = classifynpcs(w, flags);
    ASSERT_EQ(s.size(), 6u);
    const int ids[] = {0, -1, 1, 2, -1, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[size_t(i)].npcid, ids[i]) << i;
    EXPECT_EQ(npcidindex(s, 2), 3);
    EXPECT_EQ(npcidindex(s, 3), -1);
    EXPECT_EQ(npcidindex(s, -1), -1);
    // Without flags every normal record is present.
    s = classifynpcs(w, "");
    EXPECT_EQ(s[1].npcid, 1);
    EXPECT_EQ(npcidindex(s, 3), 3);
}

TEST(EntityWorkList, CloneInheritsTheNearestNormalOrTreasurePicture) {
    // normal (pic 0x21), unnamed (pic 0x33), clone, treasure (pic 0xCF), clone, END.
    const std::string list = bytes({0x01, 0x00, 0x0F, 0x01, 0x01, 0x00, 0x10, 0x21, 0x20, 0x00, 0x01, 0x01, 0x00,
                                    0x10, 0x33, 0x80, 0x01, 0x01, 0xFF, 0x01, 0x01, 0x01, 0x03, 0x00, 0xCF, 0x80,
                                    0x02, 0x02, 0x81});
    EntityWorkList w = splitentitylist(list);
    const int expected[] = {0, 0x21, 0x21, 0x21, 0xCF, 0xCF};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(inheritedpicture(w, i), expected[i]) << i;
}

}  // namespace
