// Advanced add in the manager's entity-list mode, through the Rooms menu's NPC
// data: a list chosen by its address is held in the region its address gives
// (region A for an address between the two regions), shown on its row and
// packed after that region's lists by the manager's Save. The chooser offers
// no address outside both regions.
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"
#include "tests/rooms/npcdataedits.h"

namespace {

using namespace qv;
using qvtest::diffs;

class AdvancedAddRegions : public qvtest::NpcDataEdits {};

TEST_F(AdvancedAddRegions, AListIsHeldInTheRegionOfItsAddress) {
    struct Case {
        const char* what;
        long at;      // where the list no room uses lies
        int region;   // 0 A, 1 B
    };
    const Case cases[] = {
        {"in region A's tail", r.entaend + 1, 0},
        // Between the regions lie the room pointers and records: the list sits
        // in the room space's unused tail.
        {"between the regions", r.recordsend, 0},
    };
    const std::string list = qvtest::bytesof({0x00, 0x81});
    // Region A's tail holds more than the list (at its first byte the list
    // would be read on from region A's last one and so be listed already).
    ASSERT_LE(r.entaend + 2, g.npc1end);
    ASSERT_LT(r.recordsend + 1, g.roomend);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvtest::TestImage img = r.image;
        img.put(c.at, 0x00);
        img.put(c.at + 1, 0x81);
        loadimage(img);
        run("key Tab\nkey Tab\ntype " + hexdigits(int(c.at), 4) + "\nkey Enter\nkey Z\n" + shot("added.bmp") +
            "key Enter\n");
        EXPECT_EQ(diffs(workingcopy(), packed(img, {}, list, c.region).bytes), "");
        // The new entry is the last row before ADD, at the foot of the page.
        const platform::GridData s = seen("added.bmp");
        const int y = 80 + 16 * 8;
        EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(r.entlists.size()), 3), 24, y, g.listtextcolour));
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(qvtest::pointerword(c.at), 4), 72, y, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(s, std::string(c.region ? "B" : "A") + "   2", 112, y, g.paneltextcolour));
    }
}

}  // namespace
