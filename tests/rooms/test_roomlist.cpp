// The room list run headless: its rows, names cut short, scrolling, jump,
// choosing, and Save of the whole table, each checked by what it shows and
// by the whole working copy.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomlist.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/roomviewimage.h"

namespace {

using namespace qv;
using qvtest::RoomViewImage;

class RoomList : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        room = RoomViewImage();   // laid out by the values just set up
    }
    int run(int& id, int editmode, const std::string& input) {
        return runscreen(input, [&] { return roomlist(id, editmode); });
    }
    int rowy(int k) const { return 60 + 16 * k; }

    RoomViewImage room;
};

TEST_F(RoomList, RowsShowNumberSizeAndNameCutAfterTwentyCharacters) {
    g.roomnames[0] = "abcdefghijklmnopqrst";    // 20: whole
    g.roomnames[1] = "abcdefghijklmnopqrstu";   // 21: 19 and the two dots
    g.roomnames[2] = "Castle";
    loadimage(room.img);
    int id = 0;
    EXPECT_EQ(run(id, 1, shotline("a.bmp") + "key Esc\n"), 1);
    platform::GridData s = shot("a.bmp");
    const int sizes[4] = {11, 8, 14, 11};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(k, 2), 32, rowy(k), g.listtextcolour)) << k;
        EXPECT_TRUE(qvtest::showstext(s, rightjustified(sizes[k], 2), 72, rowy(k), g.paneltextcolour)) << k;
    }
    EXPECT_TRUE(qvtest::showstext(s, "abcdefghijklmnopqrst", 104, rowy(0), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "abcdefghijklmnopqrs", 104, rowy(1), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 256, rowy(1), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Castle", 104, rowy(2), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "used:", 184, 20, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  44", 184, 28, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "2192", 224, 28, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Size", 64, 44, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel  X:preview", 0, 272, g.helplinetextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
}

TEST_F(RoomList, ChooseModeHasNoSizesAndChoosesByKeyClickAndEnter) {
    loadimage(room.img);
    int id = 0;
    EXPECT_EQ(run(id, 0, shotline("c.bmp") + "key Down 2\nkey Z\n"), 0);
    EXPECT_EQ(id, 2);
    platform::GridData s = shot("c.bmp");
    EXPECT_FALSE(qvtest::showstext(s, "Size", 64, 44, g.paneltextcolour));
    EXPECT_FALSE(qvtest::showstext(s, "11", 72, rowy(0), g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 24, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel  X:preview", 0, 272, g.helplinetextcolour));

    id = 1;   // opens with room 1 on top; a click on row 2 chooses room 3, the hand stays
    EXPECT_EQ(run(id, 0, "click 40 " + std::to_string(rowy(2)) + "\n"), 0);
    EXPECT_EQ(id, 3);
    id = 0;
    EXPECT_EQ(run(id, 0, "key Down\nkey Enter\n"), 0);
    EXPECT_EQ(id, 1);
    // The button row cancels from x 24 to 103, past the box's end at 87.
    for (int x : {24, 87, 103}) {
        id = 2;
        EXPECT_EQ(run(id, 0, "click " + std::to_string(x) + " 28\n"), 1) << x;
        EXPECT_EQ(id, 2);
    }
    id = 2;   // x 104..183 does nothing in choose mode
    EXPECT_EQ(run(id, 0, "click 120 28\nkey Esc\n"), 1);
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
}

TEST_F(RoomList, OutOfRangeStartOpensAtRoomZeroAndEmptyRowsDoNothing) {
    loadimage(room.img);
    int id = 300;
    EXPECT_EQ(run(id, 0, "key Z\n"), 0);
    EXPECT_EQ(id, 0);
    id = 3;   // the last room alone on its page; Down onto an empty row, Z and a click there do nothing
    EXPECT_EQ(run(id, 0, "key Down\nkey Z\nclick 40 " + std::to_string(rowy(4)) + "\nkey Esc\n"), 1);
    EXPECT_EQ(id, 3);
}

TEST_F(RoomList, ScrollsAndJumps) {
    g.roommax = 0x20;
    g.roomnames.assign(0x21, std::string());
    loadimage(room.img);
    int id = 0;
    // Down to the last row, then once more: the page scrolls by one.
    EXPECT_EQ(run(id, 0, "key Down 11\n" + shotline("s.bmp") + "key Z\n"), 0);
    EXPECT_EQ(id, 11);
    platform::GridData s = shot("s.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "01", 32, rowy(0), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "0B", 32, rowy(10), g.listtextcolour));
    EXPECT_EQ(s.at(26, 46), palettecolour(g.scrollcolour));   // scroll-up bar now shown

    id = 0;   // the bars: down twice, up once
    EXPECT_EQ(run(id, 0, "click 40 240\nclick 40 240\nclick 40 48\nkey Z\n"), 0);
    EXPECT_EQ(id, 1);

    id = 0;   // jump to 0x10: rooms 0x10..0x1A, the hand on 0x10
    EXPECT_EQ(run(id, 0, "key Down 3\nkey Tab\ntype 10\nkey Enter\n" + shotline("j.bmp") + "key Z\n"), 0);
    EXPECT_EQ(id, 0x10);
    s = shot("j.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "10", 32, rowy(0), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "1A", 32, rowy(10), g.listtextcolour));

    id = 0;   // a jump past roommax changes nothing
    EXPECT_EQ(run(id, 0, "key Down 2\nkey J\ntype 21\nkey Enter\nkey Z\n"), 0);
    EXPECT_EQ(id, 2);
}

TEST_F(RoomList, RoomsAboveFFShowInThreeHexDigits) {
    g.roommax = 0x104;
    g.roomnames.assign(0x105, std::string());
    loadimage(room.img);
    int id = 0xFA;   // rooms 0xFA..0x104 on the page
    EXPECT_EQ(run(id, 0, shotline("h.bmp") + "key Down 6\nkey Z\n"), 0);
    EXPECT_EQ(id, 0x100);
    platform::GridData s = shot("h.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "FF", 32, rowy(5), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "100", 32, rowy(6), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "104", 32, rowy(10), g.listtextcolour));
}

TEST_F(RoomList, SaveOfAnUneditedPackedTableWritesTheSameBytes) {
    loadimage(room.img);
    int id = 0;
    EXPECT_EQ(run(id, 1, "key Enter\n"), 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(id, 0);
}

TEST_F(RoomList, SaveGivesRoomsThatShareARecordACopyEach) {
    // Room 2 points at room 1's record; room 3's record follows room 1's.
    RoomViewImage shared;
    const std::vector<std::string>& recs = shared.records;
    for (long i = g.roomstart; i < g.roomstart + 44; ++i) shared.img.put(i, qvtest::patternbyte(uint32_t(i)));
    shared.img.putpacked(g.roomaddr, g.roomstart, std::vector<std::string>{recs[0], recs[1], recs[3]});
    shared.img.put(g.roomaddr + 6, shared.img.at(g.roomaddr + 4));
    shared.img.put(g.roomaddr + 7, shared.img.at(g.roomaddr + 5));
    shared.img.put(g.roomaddr + 4, shared.img.at(g.roomaddr + 2));
    shared.img.put(g.roomaddr + 5, shared.img.at(g.roomaddr + 3));
    loadimage(shared.img);

    qvtest::TestImage want = shared.img;
    want.putpacked(g.roomaddr, g.roomstart,
                   std::vector<std::string>{recs[0], recs[1], recs[1], recs[3]});
    int id = 0;
    EXPECT_EQ(run(id, 1, "click 40 28\n"), 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

TEST_F(RoomList, OverFullTableIsRefusedAndNothingWritten) {
    g.roomend = g.roomstart + 44 - 2;   // one byte short of the 44 the records take
    loadimage(room.img);
    int id = 0;
    EXPECT_EQ(run(id, 1, shotline("u.bmp") + "key Enter\n" + shotline("r.bmp") + "key Z\nkey Esc\n"), 1);
    platform::GridData s = shot("u.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "  44", 184, 28, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  43", 224, 28, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsdialog(shot("r.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);

    g.roomend = g.roomstart + 44 - 1;   // exactly full: written
    EXPECT_EQ(run(id, 1, "key Enter\n"), 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
}

TEST_F(RoomList, ClosingTheWindowLeavesAtOnce) {
    loadimage(room.img);
    int id = 0;
    EXPECT_EQ(run(id, 1, "close\n"), 1);
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
}

}  // namespace

namespace {

using namespace qv;

class RoomListPreview : public qvtest::ScreenTest {};

// X opens the view on the room under the hand, at cell 0, 0 or, with
// maplastcmd set, at the map's last instruction; both modes, nothing written.
TEST_F(RoomListPreview, OpensTheViewAtTheStartOrTheLastInstruction) {
    qvtest::RoomViewImage room;
    loadimage(room.img);
    for (int editmode : {1, 0})
        for (int last : {0, 1}) {
            g.maplastcmd = last;
            int id = 0;
            std::string shot = dir.file("v.bmp");
            EXPECT_EQ(runscreen("key X\nshot " + shot + "\nkey Esc\nkey Esc\n", [&] { return roomlist(id, editmode); }),
                      1);
            platform::GridData s = qvtest::readshot(shot);
            EXPECT_TRUE(qvtest::showstext(s, last ? "X02" : "X00", 160, 20, g.paneltextcolour)) << editmode << last;
            EXPECT_TRUE(qvtest::showstext(s, last ? "Y05" : "Y00", 200, 20, g.paneltextcolour)) << editmode << last;
            EXPECT_TRUE(qvtest::showstext(s, last ? "T1F" : "T1E", 160, 28, g.paneltextcolour)) << editmode << last;
            EXPECT_TRUE(qvtest::showstext(s, "00", 200, 212, g.fieldtextcolour));
        }
    EXPECT_EQ(qvtest::diffs(workingcopy(), room.img.bytes), "");
}

}  // namespace
