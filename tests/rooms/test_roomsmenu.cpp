// The Rooms menu run end to end from the edit menu, on the room image whose
// every other byte holds the pattern: Room data saved with nothing edited,
// a shared record, an over-full table, the managers saved unchanged, and the
// menu's own moves and items. Each run compares the whole working copy.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomsmenu.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::RoomImage;
using qvtest::RoomImageOptions;

class RoomsMenu : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
    RoomImage build(bool shared) {
        RoomImageOptions o;
        o.sharedrecord = shared;
        return qvtest::makeroomimage(o);
    }
    // The image with no shared record, loaded as the working copy.
    RoomImage loaded() {
        RoomImage ri = build(false);
        loadimage(ri.image);
        return ri;
    }
    // Edit menu, Rooms, then input inside the Rooms menu, then out through the
    // Rooms menu and the edit menu.
    void fromeditmenu(const std::string& input) {
        runscreen("key Down 5\nkey Z\n" + input + "key Esc\nkey Esc\n", [] { return editmenu(); });
    }
    long used(const RoomImage& ri) const {
        long n = 0;
        for (const std::string& r : ri.records) n += long(r.size());
        return n;
    }
};

TEST_F(RoomsMenu, RoomDataSavedUneditedGivesAnImagePackedInRoomOrderBack) {
    RoomImage ri = loaded();
    fromeditmenu("key Z\n" + shotline("l.bmp") + "key Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    platform::GridData s = shot("l.bmp");
    EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(used(ri)), 4), 184, 28, g.paneltextcolour));
}

TEST_F(RoomsMenu, RoomDataSavedUneditedGivesSharingRoomsACopyEach) {
    RoomImage ri = build(true);
    ASSERT_EQ(ri.records[9], ri.records[8]);
    loadimage(ri.image);
    qvtest::TestImage want = ri.image;
    want.putpacked(g.roomaddr, g.roomstart, ri.records);
    ASSERT_NE(qvtest::diffs(want.bytes, ri.image.bytes), "");
    fromeditmenu("key Z\nkey Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

TEST_F(RoomsMenu, RoomDataOverANarrowedSpaceIsRefusedAndNothingWritten) {
    RoomImage ri = build(false);
    g.roomend = int(g.roomstart + used(ri) - 2);   // one byte short
    loadimage(ri.image);
    fromeditmenu("key Z\n" + shotline("u.bmp") + "key Enter\n" + shotline("r.bmp") + "key Z\nkey Esc\n");
    platform::GridData s = shot("u.bmp");
    EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(used(ri)), 4), 184, 28, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(used(ri) - 1), 4), 224, 28, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsdialog(shot("r.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(RoomsMenu, MapsAndNpcDataSavedUnchangedWriteTheSameBytes) {
    for (int item : {3, 6}) {
        RoomImage ri = loaded();
        fromeditmenu("key Down " + std::to_string(item) + "\nkey Z\nkey Enter\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "") << item;
    }
}

TEST_F(RoomsMenu, HandMovesWithoutWrappingAndClicksOpenItemsAtOnce) {
    RoomImage ri = loaded();
    // Up on the first item stays; Down past the last stays on Encounters.
    fromeditmenu("key Up\nkey Z\n" + shotline("l.bmp") + "key Esc\n" + shotline("m.bmp") +
                 "key Down 9\nkey Up 2\nkey Z\n" + shotline("p.bmp") + "key Esc\n" +
                 // the 8 pixels below an item's box belong to it: Room data again
                 "click 150 83\n" + shotline("q.bmp") + "key Esc\n");
    EXPECT_TRUE(qvtest::showstext(shot("l.bmp"), "Description", 104, 44, g.paneltextcolour));
    platform::GridData m = shot("m.bmp");
    EXPECT_TRUE(qvtest::showstext(m, "    Exit    ", 96, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " Room data  ", 100, 64, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " Graphical  ", 100, 84, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(m, "  tilesets  ", 96, 116, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " Encounters ", 96, 232, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(m, " esc:exit", 0, 280, g.helplinetextcolour));
    // Item 5, NPC pics: the set chooser in its exit form.
    EXPECT_TRUE(qvtest::showstext(shot("p.bmp"), "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("q.bmp"), "Description", 104, 44, g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(RoomsMenu, NpcPicsRunsTheChooserAndTheSlotEditorInTurn) {
    RoomImage ri = loaded();
    // Set 2 chosen, its editor cancelled, the chooser again at set 2, left.
    fromeditmenu("key Down 5\nkey Z\nkey Down 2\nkey Z\n" + shotline("e.bmp") + "key Esc\n" + shotline("c.bmp") +
                 "key Z\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(qvtest::showstext(shot("e.bmp"), "  Save   ", 68, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("c.bmp"), "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(RoomsMenu, EncountersOpensTheEncountersMenu) {
    RoomImage ri = loaded();
    fromeditmenu("key Down 7\nkey Z\n" + shotline("e.bmp") + "key Esc\n" + shotline("m.bmp"));
    EXPECT_TRUE(qvtest::showstext(shot("e.bmp"), " Enc. lists ", 96, 124, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("m.bmp"), " Encounters ", 96, 232, g.buttontextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

// Graphical opened and left with Esc; then Structural opened, where the two
// clicks fall beside the list's button and rows and the window close at the
// end of the input leaves the list and the menu. Nothing is written.
TEST_F(RoomsMenu, GraphicalAndStructuralOpenedAndLeftWriteNothing) {
    RoomImage ri = loaded();
    runscreen("key Down\nkey Z\nkey Esc\nkey Down\nkey Z\nclick 150 160\nclick 150 30\nkey Esc\nkey Esc\n", [] {
        roomsmenu();
        return 0;
    });
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
