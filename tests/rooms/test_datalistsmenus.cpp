// The manager end to end, through the edit menu and the Rooms menu, on the
// whole room image: Enter with nothing changed keeps every byte of an image
// packed as chains, and packs the blocks tightly, re-pointing every room, when
// a room points into another room's map.
#include <algorithm>
#include <map>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/rooms.h"
#include "tests/harness.h"
#include "tests/rooms/roomimagescreen.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;

class ManagerMenus : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
    // Opens the edit menu, Rooms, then the Rooms menu item at y, and runs input there.
    void run(int itemy, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script("key Down 5\nkey Z\nclick 140 " + std::to_string(itemy) + "\n" + input + "key Esc\nkey Esc\n");
        editmenu();
    }
    // The whole room image with no shared record.
    static qvtest::RoomImage unshared() { return qvtest::makeroomimage(qvtest::unsharedrecords()); }
    static constexpr int mapsy = 140, npcdatay = 212;
};

TEST_F(ManagerMenus, MapsUnchangedKeepEveryByte) {
    qvtest::RoomImage r = unshared();
    loadimage(r.image);
    run(mapsy, "key Enter\n");
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(ManagerMenus, NpcDataUnchangedKeepEveryByte) {
    qvtest::RoomImage r = unshared();
    loadimage(r.image);
    run(npcdatay, "key Enter\n");
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(ManagerMenus, RoomIntoAnotherMapPacksTightlyAndRepointsEveryRoom) {
    qvtest::RoomImage r = unshared();
    // Room 0 points at the END byte of map 1, inside room 1's map.
    const long into = r.mapat[1] + long(r.maps[1].size()) - 1;
    qvtest::TestImage img = r.image;
    img.put(r.recordat[0] + roommapptrat, qvtest::pointerword(into) & 0xFF);
    img.put(r.recordat[0] + roommapptrat + 1, qvtest::pointerword(into) >> 8);
    loadimage(img);

    // The expected image: the blocks the rooms use, in ascending word order,
    // packed from mapstart; every room on its block's new place.
    std::vector<long> used;
    for (int room = 0; room <= g.roommax; ++room) used.push_back(room == 0 ? into : r.mapat[size_t(r.roommap[size_t(room)])]);
    std::vector<long> blocks = used;
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    qvtest::TestImage want = img;
    long pos = g.mapstart;
    std::map<long, long> moved;
    for (long b : blocks) {
        std::string bytes;
        if (b == into) {
            bytes = "\xFF";
        } else {
            for (size_t k = 0; k < r.maps.size(); ++k)
                if (r.mapat[k] == b) bytes = r.maps[k];
        }
        moved[b] = pos;
        for (char c : bytes) want.put(pos++, static_cast<unsigned char>(c));
    }
    for (int room = 0; room <= g.roommax; ++room) {
        int w = qvtest::pointerword(moved[used[size_t(room)]]);
        want.put(r.recordat[size_t(room)] + roommapptrat, w & 0xFF);
        want.put(r.recordat[size_t(room)] + roommapptrat + 1, w >> 8);
    }
    run(mapsy, "key Enter\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(ManagerMenus, CancelThroughTheMenusWritesNothing) {
    qvtest::RoomImage r = qvtest::makeroomimage();
    loadimage(r.image);
    run(mapsy, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Esc\nkey Enter\n");   // Yes: the edits are dropped
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
