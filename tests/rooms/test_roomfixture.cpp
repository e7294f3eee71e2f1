// The room image the room screens' tests build on: its regions read back as
// its header says.
#include "rooms/entities.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/rooms.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::RoomImage;
using qvtest::RoomImageOptions;
using qvtest::ScreenTest;

// Builds a room image in eight variants (narrowed or not, shared record or not, filler or overrun
// tail), loads each one and reads it back through the program's own readers. Every room's record
// is read first, then its map and entity list pointers are followed and compared with the tables
// in the RoomImage. After that the map space and both entity regions are walked end to end, each
// read starting where the previous one stopped, so a gap or overlap fails the test. What remains
// behind the last entry is checked by tail kind.
class RoomFixture : public ScreenTest {};

TEST_F(RoomFixture, RecordsMapsAndListsReadBackInEveryVariant) {
    for (bool narrowed : {false, true})
        for (bool shared : {false, true})
            for (auto tail : {qvtest::SpaceTail::filler, qvtest::SpaceTail::overrun}) {
                // g outlives each pass, so the room limit is set again before every image is made.
                g.roommax = 199;
                RoomImageOptions o;
                o.narrowed = narrowed;
                o.sharedrecord = shared;
                o.tail = tail;
                RoomImage ri = qvtest::makeroomimage(o);
                loadimage(ri.image);
                SCOPED_TRACE(testing::Message() << narrowed << shared << int(tail));
                ASSERT_EQ(ri.records.size(), size_t(g.roommax) + 1);
                RomReader file;
                // Indexed by record size, 0 to 14; the sizes 8 to 14 must all have turned up by
                // the end of the room loop.
                std::vector<bool> lengths(15, false);
                for (int r = 0; r <= g.roommax; ++r) {
                    std::string rec;
                    readroom(file, r, rec);
                    ASSERT_EQ(rec, ri.records[size_t(r)]) << r;
                    lengths[rec.size()] = true;
                    std::string map;
                    EXPECT_EQ(readmapdata(file, roommapoffset(roomword(rec, roommapptrat)), map), mapreadend);
                    // Two steps: roommap gives the room's map index, maps the bytes at that index.
                    EXPECT_EQ(map, ri.maps[size_t(ri.roommap[size_t(r)])]);
                    // roomlist holds -1 for a room without entities, so it may index entat only in
                    // this branch.
                    if (roomhasentities(roombyte(rec, roomflagsat)))
                        EXPECT_EQ(roomentoffset(roomword(rec, roomentptrat)), ri.entat[size_t(ri.roomlist[size_t(r)])]);
                    else
                        EXPECT_EQ(ri.roomlist[size_t(r)], -1);
                }
                for (int n = 8; n <= 14; ++n) EXPECT_TRUE(lengths[size_t(n)]) << n;
                // Checks both ways: the two records match when shared is set and differ when it is
                // not.
                EXPECT_EQ(shared, ri.records[9] == ri.records[8]);
                // The map chain covers the space up to the tail.
                long pos = g.mapstart;
                for (size_t i = 0; i < ri.maps.size(); ++i) {
                    std::string map;
                    EXPECT_EQ(readmapdata(file, pos, map), mapreadend);
                    EXPECT_EQ(map, ri.maps[i]);
                    pos += long(map.size());
                }
                EXPECT_EQ(pos, ri.mapsend);
                // mapend is the last byte inside the space, hence the + 1: with pos at mapend - 5,
                // 6 bytes are left.
                EXPECT_GE(g.mapend + 1 - pos, 6);
                EXPECT_LE(g.mapend + 1 - pos, 9);
                std::string tailmap;
                EXPECT_EQ(readmapdata(file, pos, tailmap), tail == qvtest::SpaceTail::filler ? mapreadend : mapreadstopped);
                if (tail == qvtest::SpaceTail::overrun) {
                    EXPECT_GT(pos + long(tailmap.size()), g.mapend + 1);
                }
                // The entity lists of both regions follow one another up to the tails.
                long at[2] = {g.npc1start, g.npc2start};
                for (size_t i = 0; i < ri.entlists.size(); ++i) {
                    // A reference, so advancing p moves only the cursor of this list's region;
                    // lists of the two regions may be mixed in entlists.
                    long& p = at[ri.entregion[i]];
                    EXPECT_EQ(ri.entat[i], p) << i;
                    std::string list;
                    EXPECT_EQ(readnpcdata(file, int(p), list), 0);
                    EXPECT_EQ(list, ri.entlists[i]) << i;
                    // The cast matters where char is signed: there the byte reads as -127 and
                    // would never equal a plain 0x81.
                    EXPECT_EQ(list.back(), char(0x81)) << i;
                    p += long(list.size());
                }
                EXPECT_EQ(at[0], ri.entaend);
                EXPECT_EQ(at[1], ri.entbend);
                if (tail == qvtest::SpaceTail::overrun) {
                    // The last tail lists have no END and run past their region.
                    std::string list;
                    readnpcdata(file, int(ri.entbend), list);
                    EXPECT_NE(list.back(), char(0x81));
                    EXPECT_GT(ri.entbend + long(list.size()), g.npc2end + 1);
                    readnpcdata(file, int(ri.entaend), list);
                    EXPECT_GT(ri.entaend + long(list.size()), g.npc1end + 1);
                } else {
                    // The region ends are inclusive, so the loops test them with <=.
                    for (long p = ri.entbend; p <= g.npc2end; ++p) EXPECT_EQ(ri.image.at(p), 0xFF);
                    for (long p = ri.entaend; p <= g.npc1end; ++p) EXPECT_EQ(ri.image.at(p), 0xFF);
                    for (long p = ri.mapsend; p <= g.mapend; ++p) EXPECT_EQ(ri.image.at(p), 0xFF);
                }
                EXPECT_LE(g.npc1end + 1 - ri.entaend, 17);
                EXPECT_LE(g.npc2end + 1 - ri.entbend, 17);
                EXPECT_GE(g.npc1end + 1 - ri.entaend, 4);
                EXPECT_GE(g.npc2end + 1 - ri.entbend, 4);
            }
    // Later tests share g and must not inherit the last variant's limit.
    g.roommax = 199;
}

}  // namespace
