// The exits list run headless on the exit image (pattern bytes everywhere
// no region claims): the notice without exit data, the rows and their labels
// in each mode, jumping and scrolling, Edit through the room list and the
// room view, and Preview of an exit whose room lies past the rooms array.
// Every run compares the whole working copy.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/exitlist.h"
#include "rooms/roomrecords.h"
#include "rooms/roomsmenu.h"
#include "rooms/roomview.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::exitbyte;
using qvtest::RoomImage;

class ExitList : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        ri = qvtest::makeexitimage();
    }
    void load() {
        loadimage(ri.image);
        rooms = ri.records;
    }
    // Through the Rooms menu: " Exits list " is its fifth item.
    int frommenu(const std::string& input) {
        return runscreen("key Down 4\nkey Z\n" + input + "key Esc\n", [] {
            roomsmenu();
            return 0;
        });
    }
    int run(int& id, int mode, int roomid, const std::string& input) {
        return runscreen(input, [&] { return exitlist(id, mode, roomid, rooms); });
    }
    static int rowy(int k) { return 68 + 16 * k; }
    static std::string record(int n) {
        return hexdigits(exitbyte(n, 0), 2) + " " + hexdigits(exitbyte(n, 1), 2) + " " + hexdigits(exitbyte(n, 2), 2);
    }
    // The label area of a row holds exactly this text in the panel's text
    // colour (blanks: no label at all).
    static bool label(const platform::GridData& s, int k, const std::string& text) {
        std::string padded = text + std::string(11 - text.size(), ' ');
        return qvtest::showstext(s, padded, 168, rowy(k), g.paneltextcolour);
    }

    RoomImage ri;
    std::vector<std::string> rooms;
};

TEST_F(ExitList, WithoutExitDataItSaysSoAndLeaves) {
    g.exitmax = 0;   // the built-in value
    load();
    frommenu(shotline("n.bmp") + "key Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(shot("n.bmp"), "Unable to edit", "  exit data   ", 88, 92));
    int id = 5;
    EXPECT_EQ(run(id, 2, 0, "key Enter\n"), 1);
    EXPECT_EQ(id, 5);
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(ExitList, EditModeShowsRecordsTeleportsVehiclesAndLocalExits) {
    // Rooms 3 and 0x2B share Exit0 0x100 and tileset 3, which names local
    // exit 2: the higher room labels exit 0x102. Room 4 (Exit0 8, tileset 4)
    // names local exit 1, which labels exit 9 before its teleport label;
    // room 0x2C (Exit0 0x58, tileset 4 too) labels exit 0x59 before its vehicle.
    qvtest::setexit0(ri, 3, 0x100);
    qvtest::setexit0(ri, 0x2B, 0x100);
    qvtest::putlocalexit(ri, 3, 6, 0xF2);
    qvtest::putlocalexit(ri, 4, 0, 0x01);
    load();
    frommenu(shotline("a.bmp") + "key Down 10\nkey Down\n" + shotline("b.bmp") + "key Tab\ntype 5A\nkey Enter\n" +
             shotline("c.bmp") + "key J\ntype 102\nkey Enter\n" + shotline("d.bmp") + "key Esc\n");
    platform::GridData a = shot("a.bmp"), b = shot("b.bmp"), c = shot("c.bmp"), d = shot("d.bmp");
    EXPECT_TRUE(qvtest::showstext(a, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "   Jump   ", 120, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(a, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(a, " esc:exit  tab:jump  X:preview", 0, 280, g.helplinetextcolour));
    for (int k = 0; k <= 10; ++k) {
        EXPECT_TRUE(qvtest::showstext(a, hexdigits(k, 3), 40, rowy(k), g.indextextcolour)) << k;
        EXPECT_TRUE(qvtest::showstext(a, record(k), 80, rowy(k), g.listtextcolour)) << k;
    }
    struct Row {
        const platform::GridData* shot;
        int k;
        std::string text;
    };
    const Row rows[] = {
        {&a, 0, "T1/new game"}, {&a, 1, "Teleport 2"}, {&a, 9, "R04 Local 1"}, {&a, 10, "Teleport 11"},
        // one scroll: rows 1..11
        {&b, 10, "Teleport 12"},
        // 0x5A: top 0x58, hand row 2
        {&c, 0, "Vehicle 8"}, {&c, 1, "R2C Local 1"}, {&c, 2, "Vehicle A"}, {&c, 7, "Vehicle F"}, {&c, 8, ""},
        // 0x102: top 0x100
        {&d, 0, ""}, {&d, 2, "R2B Local 2"}, {&d, 3, ""},
    };
    for (const Row& r : rows) EXPECT_TRUE(label(*r.shot, r.k, r.text)) << r.text << " row " << r.k;
    // Teleport 23 on 0x16 and nothing on 0x17, after scrolling down to them.
    frommenu("key Down 10\nkey Down 13\n" + shotline("e.bmp") + "key Esc\n");
    platform::GridData e = shot("e.bmp");   // rows 0x0D..0x17
    EXPECT_TRUE(label(e, 9, "Teleport 23"));
    EXPECT_TRUE(label(e, 10, ""));
    EXPECT_TRUE(qvtest::showstext(e, "017", 40, rowy(10), g.indextextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(ExitList, OpensOnTheExitsPageWithTheHandOnIt) {
    load();
    int id = 0x13;
    EXPECT_EQ(run(id, 2, 0, shotline("o.bmp") + "key Z\n"), 0);
    EXPECT_EQ(id, 0x13);
    platform::GridData o = shot("o.bmp");
    EXPECT_TRUE(qvtest::showstext(o, "010", 40, rowy(0), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(o, "01A", 40, rowy(10), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(o, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(o, " esc:cancel  tab:jump  X:preview", 0, 280, g.helplinetextcolour));
    // Mode 2 labels nothing, not even exit 0x10..0x16's teleports.
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(label(o, k, "")) << k;
    // A click on a row chooses it; the last page ends at exitmax, and rows
    // past it, jumps past it and the hand on them do nothing.
    id = 0x1D3;
    EXPECT_EQ(run(id, 4, 0, "click 100 " + std::to_string(rowy(5) + 11) + "\n"), 0);
    EXPECT_EQ(id, 0x1D5);
    id = 0x1D3;
    EXPECT_EQ(run(id, 4, 0,
                  "key Down 10\nkey Z\nclick 100 " + std::to_string(rowy(10)) + "\nkey Tab\ntype 1DA\nkey Enter\n" +
                      shotline("p.bmp") + "key Esc\n"),
              1);
    EXPECT_EQ(id, 0x1D3);
    // The Jump button: top 0x1D0, the hand on 0x1D5.
    id = 0;
    EXPECT_EQ(run(id, 2, 0, "click 150 40\ntype 1D5\nkey Enter\nkey Z\n"), 0);
    EXPECT_EQ(id, 0x1D5);
    platform::GridData p = shot("p.bmp");
    EXPECT_TRUE(qvtest::showstext(p, "1D9", 40, rowy(9), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(p, record(0x1D9), 80, rowy(9), g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(p, "   ", 40, rowy(10), g.indextextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(ExitList, ChooseModesLabelForTheirPurpose) {
    // Room 0x18 has Exit0 0x30 and tileset 0x18, which names local exit 2;
    // room 0x19's tileset names local exit 1, but mode 1 and 3 scan only the
    // room in hand.
    qvtest::putlocalexit(ri, 0x18, 9, 0x02);
    qvtest::putlocalexit(ri, 0x19, 9, 0x01);
    load();
    int id = 0x30;
    EXPECT_EQ(run(id, 1, 0x18, shotline("m1.bmp") + "key Down 2\nkey Z\n"), 0);
    EXPECT_EQ(id, 0x32);
    platform::GridData m1 = shot("m1.bmp");
    EXPECT_TRUE(qvtest::showstext(m1, "R18 Local 0", 168, rowy(0), g.infotextcolour));
    EXPECT_EQ(m1.at(166, rowy(0) - 2), colour(g.infocolour));
    EXPECT_EQ(m1.at(257, rowy(0) + 9), colour(g.infocolour));
    EXPECT_TRUE(label(m1, 1, ""));
    EXPECT_TRUE(label(m1, 2, "R18 Local 2"));
    EXPECT_TRUE(label(m1, 3, ""));   // room 0x19's local exit 1 is not scanned
    id = 0x3F;
    EXPECT_EQ(run(id, 3, 0x18, shotline("m3.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(id, 0x3F);
    platform::GridData m3 = shot("m3.bmp");   // rows 0x38..0x42
    EXPECT_TRUE(label(m3, 7, "R18 Local F"));
    EXPECT_TRUE(label(m3, 10, "R18 Local12"));
    id = 0x45;
    run(id, 3, 0x18, shotline("m3b.bmp") + "key Esc\n");
    platform::GridData m3b = shot("m3b.bmp");   // rows 0x40..0x4A
    EXPECT_TRUE(label(m3b, 5, "R18 Local15"));
    id = 0x30;
    run(id, 3, 0x18, shotline("m3c.bmp") + "key Esc\n");
    platform::GridData m3c = shot("m3c.bmp");
    EXPECT_TRUE(label(m3c, 0, "R18 Local 0"));
    EXPECT_TRUE(label(m3c, 2, "R18 Local 2"));
    // A room in hand outside the table has no Exit0: no relative labels.
    for (int room : {-1, g.roommax + 1}) {
        id = 0x30;
        run(id, 3, room, shotline("m3d.bmp") + "key Esc\n");
        platform::GridData m3d = shot("m3d.bmp");
        for (int k = 0; k <= 10; ++k) EXPECT_TRUE(label(m3d, k, "")) << room << " row " << k;
    }
    id = 0x58;
    run(id, 4, 0x18, shotline("m4.bmp") + "key Esc\n");
    platform::GridData m4 = shot("m4.bmp");
    EXPECT_TRUE(label(m4, 2, "Vehicle A"));
    EXPECT_TRUE(label(m4, 8, ""));
    id = 0;
    run(id, 4, 0x18, shotline("m4b.bmp") + "key Esc\n");
    EXPECT_TRUE(label(shot("m4b.bmp"), 0, ""));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(ExitList, EditWritesTheThreeBytesAtOnceAfterBothChoices) {
    load();
    // Exit 3: room 0x0A, X 8, Y 0x18. The room list opens at 0x0A; two rows
    // down is room 0x0C; in its view one cell right gives X 9.
    const int n = 3;
    ASSERT_EQ(exitbyte(n, 0), 0x0A);
    frommenu("key Down 3\nkey Z\nkey Down 2\nkey Z\nkey Right\n" + shotline("v.bmp") + "key Z\n" + shotline("w.bmp") +
             "key Esc\n");
    qvtest::TestImage want = ri.image;
    want.put(g.exitspos + 3 * n, 0x0C);
    want.put(g.exitspos + 3 * n + 1, exitbyte(n, 1) + 1);
    want.put(g.exitspos + 3 * n + 2, exitbyte(n, 2));
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_TRUE(qvtest::showstext(shot("v.bmp"), "  Cancel  ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("w.bmp"), "0C " + hexdigits(exitbyte(n, 1) + 1, 2) + " " + hexdigits(exitbyte(n, 2), 2),
                                  80, rowy(3), g.listtextcolour));
}

TEST_F(ExitList, CancellingEitherChoiceWritesNothing) {
    const char* inputs[] = {
        "key Down 3\nkey Z\nkey Esc\n",                       // the room list
        "key Down 3\nkey Z\nkey Down 2\nkey Z\nkey Right\nkey Esc\n",   // the room view
        "key Down 3\nkey Z\nkey Z\nclick 100 28\n",           // the view's Cancel button
    };
    for (const char* input : inputs) {
        load();
        g.editedflag = 0;
        frommenu(std::string(input) + "key Esc\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "") << input;
        EXPECT_EQ(g.editedflag, 0) << input;
    }
}

TEST_F(ExitList, AnExitsRoomPastTheArrayPreviewsAsAnEmptyMap) {
    // Exit 0x43 names room 0xCA, above roommax: previewed and edited as an
    // empty record (tilesets 0, no map: metatile 30 everywhere).
    const int n = 0x43;
    ASSERT_GT(exitbyte(n, 0), g.roommax);
    load();
    int id = n;
    EXPECT_EQ(run(id, 2, 0, "key X\n" + shotline("x.bmp") + "key Esc\nkey Esc\n"), 1);
    int x = exitbyte(n, 1), y = exitbyte(n, 2), scheme = g.schemeclassic;
    runscreen(shotline("y.bmp") + "key Esc\n", [&] {
        return viewroom(exitbyte(n, 0), "", "", 0, 0, 0, 0, viewposition, x, y, scheme);
    });
    platform::GridData got = shot("x.bmp"), want = shot("y.bmp");
    ASSERT_EQ(got.pixels.size(), 288u * 288u);
    EXPECT_TRUE(got.pixels == want.pixels);
    // An exit inside the table previews its room's record from the array:
    // exit 3 names room 0x0A.
    id = 3;
    run(id, 2, 0, "key X\n" + shotline("r.bmp") + "key Esc\nkey Esc\n");
    RoomFields f;
    ASSERT_EQ(decoderoom(ri.records[0x0A], f), roomdecoded);
    ASSERT_FALSE(f.map.empty());
    x = exitbyte(3, 1);
    y = exitbyte(3, 2);
    runscreen(shotline("r2.bmp") + "key Esc\n", [&] {
        return viewroom(0x0A, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewposition, x, y, scheme);
    });
    ASSERT_EQ(shot("r.bmp").pixels.size(), 288u * 288u);
    EXPECT_TRUE(shot("r.bmp").pixels == shot("r2.bmp").pixels);
    EXPECT_FALSE(shot("r.bmp").pixels == shot("x.bmp").pixels);
    // A shorter rooms array: room 0x20 lies past it.
    rooms.resize(0x20);
    id = 0x0A;   // exit 0x0A names room 0x1F; exit 0x0B room 0x22
    ASSERT_EQ(exitbyte(0x0B, 0), 0x22);
    run(id, 2, 0, "key Down\nkey X\n" + shotline("z.bmp") + "key Esc\nkey Esc\n");
    x = exitbyte(0x0B, 1);
    y = exitbyte(0x0B, 2);
    runscreen(shotline("z2.bmp") + "key Esc\n", [&] {
        return viewroom(0x22, "", "", 0, 0, 0, 0, viewposition, x, y, scheme);
    });
    ASSERT_EQ(shot("z.bmp").pixels.size(), 288u * 288u);
    EXPECT_TRUE(shot("z.bmp").pixels == shot("z2.bmp").pixels);
    // Editing it: the room list opens at room 0 (0xCA is not a room), the
    // view of room 0 chooses, and the bytes go in.
    load();
    id = n;
    EXPECT_EQ(run(id, 0, 0, "key Z\nkey Z\nkey Z\nkey Esc\n"), 1);
    qvtest::TestImage want2 = ri.image;
    want2.put(g.exitspos + 3 * n, 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want2.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

}  // namespace
