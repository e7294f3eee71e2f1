// The structural tileset list run headless on the room image whose every
// other byte holds the pattern: through the Rooms menu, a tile edit saved
// writes the set's 64 bytes in place; the rows, the users column, the
// room-name note and choose mode. Each run compares the whole working copy.
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "rooms/ssetlist.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::RoomImage;

class SsetList : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
    RoomImage loaded(bool narrowed) {
        qvtest::RoomImageOptions o;
        o.narrowed = narrowed;
        o.sharedrecord = true;
        RoomImage ri = qvtest::makeroomimage(o);
        g.roomnames.assign(size_t(g.roommax) + 1, std::string());
        loadimage(ri.image);
        return ri;
    }
    // Edit menu, Rooms, Structural, then input in the list, then out of the
    // list and both menus.
    void fromeditmenu(const std::string& input) {
        runscreen("key Down 5\nkey Z\nkey Down 2\nkey Z\n" + input + "key Esc\nkey Esc\nkey Esc\n",
                  [] { return editmenu(); });
    }
    int choose(int& sset, int roomid, const std::string& input) {
        std::vector<std::string> rooms;
        loadrooms(rooms);
        int scheme = g.schemeclassic;
        return runscreen(input, [&] { return ssetlist(sset, 0, roomid, rooms, scheme, -1); });
    }
    static int rowy(int i) { return 68 + 16 * i; }
};

TEST_F(SsetList, SavedTileEditWritesTheSetInPlaceAndNothingElse) {
    RoomImage ri = loaded(false);
    // Set 3, tile 1 (04 44): foot closed in the tile editor, saved there and
    // in the set editor.
    fromeditmenu("key Down 3\nkey Z\nkey Down\nkey Z\nkey Down 4\nkey Z\nkey Enter\n" + shotline("e.bmp") +
                 "key Enter\n");
    ASSERT_EQ(qvtest::ssettile(3, 1), 0x0444);
    qvtest::TestImage want = ri.image;
    want.put(g.ssetstart + 64 * 3 + 3, 0x45);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    // The editor shows the edited byte before Save.
    EXPECT_TRUE(qvtest::showstext(shot("e.bmp"), "45", 96, 124, g.fieldtextcolour));
}

TEST_F(SsetList, EditorCancelledOrLeftUneditedWritesNothing) {
    RoomImage ri = loaded(false);
    // A tile edit saved, then Cancel answered Yes; a set left without edits.
    fromeditmenu("key Z\nkey Z\nkey Down 4\nkey Z\nkey Enter\nkey Esc\n" + shotline("q.bmp") + "key Z\nkey Down\nkey Z\n" +
                 "key Z\nkey Down 4\nkey Z\nkey Esc\nkey Esc\n" + shotline("l.bmp"));
    EXPECT_TRUE(qvtest::showsdialog(shot("q.bmp"), "Abandon edits ", " to tileset?  ", 92, 92));
    // With the tile edit cancelled, Esc leaves at once: the list is back.
    EXPECT_TRUE(qvtest::showstext(shot("l.bmp"), "Rooms", 88, 56, g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(SsetList, RowsShowEachSetWithItsUsersAndNoneForTheUnused) {
    RoomImage ri = loaded(true);   // rooms 0..15; room 9 shares room 8's record
    fromeditmenu(shotline("l.bmp") + "key Down 10\nkey Down 3\n" + shotline("s.bmp"));
    const platform::GridData l = shot("l.bmp"), s = shot("s.bmp");
    EXPECT_TRUE(qvtest::showstext(l, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(l, "Rooms", 88, 56, g.paneltextcolour));
    const struct {
        int row;
        const char* users;
    } rows[] = {{0, "00 "}, {7, "07 "}, {8, "08 09 "}, {9, "none"}, {10, "0A "}};
    for (const auto& r : rows) {
        EXPECT_TRUE(qvtest::showstext(l, hexdigits(r.row, 2), 40, rowy(r.row), g.listtextcolour)) << r.row;
        EXPECT_TRUE(qvtest::showstext(l, r.users, 88, rowy(r.row), g.paneltextcolour)) << r.row;
    }
    EXPECT_TRUE(qvtest::showstext(l, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(l, " esc:exit  R:room name", 0, 280, g.helplinetextcolour));
    // Down past row 10 scrolls: set 3 on top, 0x0D on the last row.
    EXPECT_TRUE(qvtest::showstext(s, "03", 40, rowy(0), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "0D", 40, rowy(10), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "0D ", 88, rowy(10), g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(SsetList, RoomNoteNamesTheFirstUserUntilEsc) {
    RoomImage ri = loaded(true);
    g.roomnames[8] = "Castle of the far north";
    // R on set 8: the note, which ignores keys other than Esc; then R on
    // set 9, which no room uses, shows nothing.
    fromeditmenu("key Down 8\nkey R\n" + shotline("n.bmp") + "key A\nkey Esc\n" + shotline("a.bmp") +
                 "key Down\nkey R\n" + shotline("u.bmp"));
    const platform::GridData n = shot("n.bmp");
    const int y = 80 + 16 * 8;
    EXPECT_TRUE(qvtest::showstext(n, "08", 44, y + 4, g.notetextcolour));
    EXPECT_TRUE(qvtest::showsglyph(n, ':', 60, y + 4, g.notetextcolour));
    EXPECT_TRUE(qvtest::showstext(n, "Castle of the far no", 76, y + 4, g.notetextcolour));
    EXPECT_EQ(n.at(36, y), colour(g.notecolour));
    EXPECT_EQ(n.at(243, y + 15), colour(g.notecolour));
    EXPECT_TRUE(qvtest::showstext(n, " esc:return to menu", 0, 272, g.helplinetextcolour));
    EXPECT_FALSE(qvtest::showstext(n, " esc:exit  R:room name", 0, 280, g.helplinetextcolour));
    // After Esc the list is back; R on set 9 leaves it as it is.
    EXPECT_TRUE(qvtest::showstext(shot("a.bmp"), "08 09 ", 88, rowy(8), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("u.bmp"), "none", 88, rowy(9), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("u.bmp"), " esc:exit  R:room name", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(SsetList, ChooseModeOpensOnTheLastPageAndHandsTheAcceptedSetBack) {
    RoomImage ri = loaded(false);
    int sset = 0x27;
    // The hand starts on 0x27; Z on the empty row below it does nothing.
    EXPECT_EQ(choose(sset, 5, shotline("c.bmp") + "key Down\nkey Z\nkey Up\nkey Z\nkey Enter\n"), 0);
    EXPECT_EQ(sset, 0x27);
    const platform::GridData c = shot("c.bmp");
    EXPECT_TRUE(qvtest::showstext(c, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(c, "20", 40, rowy(0), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(c, "27", 40, rowy(7), g.listtextcolour));
    EXPECT_FALSE(qvtest::showstext(c, "28", 40, rowy(8), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(c, " esc:cancel  R:room name", 0, 280, g.helplinetextcolour));

    // A click on row 2 opens set 0x22; its editor cancelled, the list is still
    // open; then the set above is accepted with Enter.
    sset = 0x27;
    EXPECT_EQ(choose(sset, 5, "click 40 100\nkey Esc\nkey Up 2\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(sset, 0x25);
    for (const char* input : {"key Esc\n", "click 32 32\n", "click 111 47\n", "close\n"}) {
        sset = 3;
        EXPECT_EQ(choose(sset, 5, input), 1) << input;
        EXPECT_EQ(sset, 3) << input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

}  // namespace
