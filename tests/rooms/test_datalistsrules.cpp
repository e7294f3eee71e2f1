// The manager's rules seen from outside: when Cancel asks and when it leaves
// at once, the Save refusals shown on the screen (a block without END, the
// room table and the banks in entity-list mode), Advanced add of a block read
// short, the users of records too short to hold a word and of a room pointing
// outside the regions, and the keys whose screens come later doing nothing.
#include <functional>

#include "frame/values.h"
#include "rooms/datablocks.h"
#include "rooms/datalists.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::ManagerImage;
using qvtest::roomrec;
using qvtest::wordat;

using namespace qvtest::managerblocks;

class DataListsRules : public qvtest::ScreenTest {
protected:
    // The manager tests' map image (mode 0) or entity-list image.
    void image(int mode) {
        if (mode == 0)
            qvtest::laymapimage(m);
        else
            qvtest::layentimage(m);
        loadimage(m.img);
    }
    // Runs a screen on the input alone; once the input runs out the window
    // closes. Gives the result; left is what of the input it did not take.
    int run(const std::string& input, const std::function<int()>& screen) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        const int r = screen();
        left = platform::pendingInputs();
        return r;
    }
    int manager(int mode, const std::string& input) {
        return run(input, [&] { return editdatalists(mode); });
    }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData picture(const std::string& name) const { return qvtest::readshot(dir.file(name)); }
    bool unchanged() const { return diffs(workingcopy(), m.img.bytes).empty(); }

    ManagerImage m;
    size_t left = 0;
};

// A trailing Enter tells whether Cancel asked: the manager that leaves at
// once leaves it in the queue; a question takes it as Yes and leaves its box
// on the display.
TEST_F(DataListsRules, CancelAsksOnlyAfterAChosenDefaultAndNeverWhileClosing) {
    struct Case {
        int mode;
        const char* what;
        const char* input;
        bool asks;
    };
    const Case cases[] = {
        {0, "Esc after Add", "key Down 4\nkey Z\nkey Esc\n", false},
        {0, "the Cancel button after Add", "key Down 4\nkey Z\nclick 150 40\n", false},
        {0, "Esc after deleting a new entry", "key Down 4\nkey Z\nkey X\nkey Esc\n", false},
        {1, "Esc after Add", "key Down 4\nkey Z\nkey Esc\n", false},
        {1, "Esc after Transfer", "key C\nkey Esc\n", false},
        {1, "Esc after Transfer, Add and deleting the new entry", "key C\nkey Down 4\nkey Z\nkey X\nkey Esc\n", false},
        {0, "closing after a chosen default", "key X\nkey Enter\nkey Down 3\nkey Z\nclose\n", false},
        {1, "closing after a chosen default", "key X\nkey Enter\nkey Down\nkey Z\nclose\n", false},
        {0, "Esc after a chosen default", "key X\nkey Enter\nkey Down 3\nkey Z\nkey Esc\n", true},
        {1, "Esc after a chosen default", "key X\nkey Enter\nkey Down\nkey Z\nkey Esc\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.what);
        m = ManagerImage();
        image(c.mode);
        EXPECT_EQ(manager(c.mode, std::string(c.input) + "key Enter\n"), 1);
        EXPECT_EQ(left, c.asks ? 0u : 1u);
        const char* line2 = c.mode == 0 ? "   to maps?   " : " to NPC data? ";
        EXPECT_EQ(qvtest::showsdialog(qvtest::shown(), "Abandon edits ", line2, 92, 88), c.asks);
        EXPECT_TRUE(unchanged());
    }
}

// A block the image cuts off before its END (the image ends inside it) is
// held as read; Save shows the refusal and writes nothing, and the manager
// stays open (its Esc then leaves at once, the last Enter is left over).
TEST_F(DataListsRules, BlockWithoutEndIsRefusedOnTheScreen) {
    struct Case {
        int mode;
        const char* what;
        void (*build)(ManagerImage&);
    };
    const Case cases[] = {
        {0, "a map", [](ManagerImage& m) {
             qvtest::smallformat(3, 0xC01F);
             m = ManagerImage(0xC018);
             m.chain(g.mapstart, {m0, m1});
             m.at(0xC010, bytesof({0x00, 0x11, 0x15, 0x00, 0x11, 0x15, 0x00, 0x11}));
             m.rooms({roomrec(wordat(0xC000)), roomrec(wordat(0xC004)), roomrec(wordat(0xC010)),
                      roomrec(wordat(0xC000))});
         }},
        {1, "an entity list", [](ManagerImage& m) {
             qvtest::smallformat(3, 0xC00F);
             g.npc1end = g.npc1start + 10;
             g.npc2end = g.npc2start + 20;
             m = ManagerImage(size_t(g.npc2start + 8));
             m.chain(g.npc1start, {l0, lfill});
             m.chain(g.npc2start, {l1, bytesof({0x01, 0x80, 0x05})});   // its clone cut short, no END
             m.rooms({roomrec(wordat(0xC000), wordat(g.npc1start)), roomrec(wordat(0xC000), wordat(g.npc2start)),
                      roomrec(wordat(0xC000), wordat(g.npc2start + 5)),
                      roomrec(wordat(0xC000), wordat(g.npc1start), 0x00)});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build(m);
        loadimage(m.img);
        g.editedflag = 0;
        EXPECT_EQ(manager(c.mode, "key Enter\n" + shot("noend.bmp") + "key Enter\nkey Esc\nkey Enter\n"), 1);
        EXPECT_TRUE(qvtest::showsdialog(picture("noend.bmp"), "  Data block  ", " without END  ", 88, 88));
        EXPECT_EQ(left, 1u);
        EXPECT_TRUE(unchanged());
        EXPECT_EQ(g.editedflag, 0);
    }
}

// Entity-list mode: Save checks the room table and where every block and
// record would land before it writes anything; each refusal shows "  Designated
// " / "space exceeded" and leaves every byte. The images below take the room
// list (room 3's list lies outside both regions), so only the rooms' lists
// are blocks.
TEST_F(DataListsRules, EntityListSaveChecksTheRoomTableAndTheBanksFirst) {
    struct Case {
        const char* what;
        std::function<void(ManagerImage&)> build;
        const char* input;
    };
    // Lists at a, b and c for rooms 0..2; room 3 uses the empty list at 0x9000.
    auto lists = [](ManagerImage& m, long a, long b, long c) {
        m.at(a, l0);
        m.at(b, l1);
        m.at(c, l0);
        m.at(0x9000, lfill);
        return std::vector<std::string>{roomrec(wordat(0xC000), wordat(a)), roomrec(wordat(0xC000), wordat(b)),
                                        roomrec(wordat(0xC000), wordat(c)), roomrec(wordat(0xC000), wordat(0x9000))};
    };
    // Room 3 shares room 0's record: Save gives it a copy of its own. Room 2's
    // list lies outside the regions, so the room list is still taken.
    auto shared = [](ManagerImage& m, std::vector<std::string> recs) {
        recs.pop_back();
        long end = m.img.putpacked(g.roomaddr, g.roomstart, recs);
        m.img.put(g.roomaddr + 6, m.img.at(g.roomaddr));
        m.img.put(g.roomaddr + 7, m.img.at(g.roomaddr + 1));
        return end;
    };
    const Case cases[] = {
        {"the copy of a shared record passes roomend",
         [&](ManagerImage& m) {
             g.roomend = int(shared(m, lists(m, g.npc1start, g.npc2start, 0x9010)) - 1);
         },
         ""},
        {"the copy of a shared record passes the bank of roomstart",
         [&](ManagerImage& m) {
             g.roomstart = 0xC000 - 33;   // three records fill the bank to its end
             g.roomend = 0xC0FF;
             shared(m, lists(m, g.npc1start, g.npc2start, 0x9010));
         },
         ""},
        {"region B runs past the bank of npc1start",
         [&](ManagerImage& m) {
             g.npc2start = 0xBFF8;
             g.npc2end = 0xC010;
             m.rooms(lists(m, g.npc1start, 0xBFF8, 0xBFF7 + 6));
         },
         ""},
        {"region A runs past the bank of its start",
         [&](ManagerImage& m) {
             g.npc1start = 0xBFF0;
             g.npc1end = 0xC02F;
             m.rooms(lists(m, 0xBFF0, g.npc2start, 0xBFF9));
         },
         ""},
        {"region B lies past the bank of npc1start: a new list added there",
         [&](ManagerImage& m) {
             g.npc2start = 0xC100;
             g.npc2end = 0xC1FF;
             m.rooms(lists(m, g.npc1start, 0x9010, 0x9020));
         },
         "key Down 4\nkey Z\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvtest::smallformat(3, 0xC00F);
        g.roomstart = 0x9A60;
        g.roomend = 0xA2EF;
        g.npc1start = 0x985E;
        g.npc1end = g.npc1start + 0x40;
        g.npc2start = 0xA2F0;
        g.npc2end = 0xAFA4;
        m = ManagerImage();
        c.build(m);
        loadimage(m.img);
        g.editedflag = 0;
        EXPECT_EQ(manager(1, std::string(c.input) + "key Enter\n" + shot("full.bmp") + "key Enter\nkey Esc\nkey Enter\n"),
                  1);
        EXPECT_TRUE(qvtest::showsdialog(picture("full.bmp"), "  Designated  ", "space exceeded", 88, 88));
        EXPECT_EQ(left, 1u);
        EXPECT_TRUE(unchanged());
        EXPECT_EQ(g.editedflag, 0);
    }
    g.roomstart = 0x9A60;
    g.roomend = 0xA2EF;
    g.npc1start = 0x985E;
    g.npc2start = 0xA2F0;
}

// Advanced add of a block whose reader stops before its END: the block is
// read on and held whole, every byte of it; one the image ends inside is
// held as far as it exists and refuses Save.
TEST_F(DataListsRules, AdvancedAddHoldsABlockReadShortWhole) {
    struct Case {
        int mode;
        const char* what;
        long at;   // from the end of the space (mapend or npc2end)
        std::string block;
        size_t imagesize;
        int save;
    };
    const Case cases[] = {
        {0, "a map whose block instruction ends past mapend", -4,
         bytesof({0x00, 0x04, 0x10, 0x40, 0x00, 0x11, 0x15, 0x0A, 0x00, 0x04, 0x10, 0xFF}), 0x20000, datadone},
        {1, "a list whose normal record ends past npc2end", -3,
         bytesof({0x02, 0x00, 0x0F, 0x03, 0x04, 0x00, 0x10, 0x00, 0x80, 0x05, 0x06, 0x20, 0x01, 0x02, 0x03, 0x04,
                  0x05, 0x06, 0x81}),
         0x20000, datadone},
        {1, "a list the image ends inside", -3, bytesof({0x02, 0x00, 0x0F, 0x03, 0x04, 0x00, 0x10, 0x00, 0x80, 0x05}),
         0, datanoend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long at = (c.mode == 0 ? 0xC02FL : g.npc2start + 40L) + c.at;
        m = ManagerImage(c.imagesize ? c.imagesize : size_t(at) + c.block.size());
        qvtest::smallformat(3, 0xC02F);
        g.npc1end = g.npc1start + 10;
        g.npc2end = g.npc2start + 40;
        m.chain(g.mapstart, {m0, m1});
        m.chain(g.npc1start, {l0});
        m.chain(g.npc2start, {l1});
        // Room 2's map and list lie outside their spaces: the room lists are
        // taken, and the bytes before the block are not read.
        m.at(0xC100, m0);
        m.at(0x9000, lfill);
        m.at(at, c.block);
        m.rooms({roomrec(wordat(0xC000), wordat(g.npc1start)), roomrec(wordat(0xC004), wordat(g.npc2start)),
                 roomrec(wordat(0xC100), wordat(0x9000)), roomrec(wordat(0xC004), wordat(g.npc1start), 0x00)});
        loadimage(m.img);
        DataLists d;
        startdatalists(d, c.mode == 0 ? mapblocks : entlistblocks);
        int slot = -1;
        ASSERT_EQ(advancedadd(d, at, slot), datadone);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(d.blocks[size_t(slot)].contents, c.block);
        EXPECT_EQ(d.blocks[size_t(slot)].oldword, wordat(at));
        EXPECT_EQ(savecheck(d), c.save);
    }
}

// The users on records too short to hold a word, and a room whose entity
// list lies outside both regions. The chains: maps m0, two fillers and m1 at
// mapstart; lists l0, an empty list in A, l1, an empty list in B.
TEST_F(DataListsRules, UsersOfShortRecordsAndOfARoomOutsideTheRegions) {
    qvtest::smallformat(3, 0xC00B);
    g.npc1end = g.npc1start + 10;
    g.npc2end = g.npc2start + 6;
    m.chain(g.mapstart, {m0, "\xFF", "\xFF", m1});
    m.chain(g.npc1start, {l0, lfill});
    m.chain(g.npc2start, {l1, lfill});
    loadimage(m.img);
    const std::vector<int> mapchain = {wordat(0xC000), wordat(0xC004), wordat(0xC005), wordat(0xC006)};
    const std::vector<int> entchain = {wordat(g.npc1start), wordat(g.npc1start + 9), wordat(g.npc2start),
                                       wordat(g.npc2start + 5)};
    const std::string full = roomrec(wordat(0xC000), wordat(g.npc1start));
    // A word outside the spaces: only a record that holds it lists it.
    const std::string outside = roomrec(wordat(0xC800), wordat(0x9000));
    struct Case {
        const char* what;
        std::vector<std::string> rooms;
        std::vector<int> maps, lists;
    };
    const Case cases[] = {
        {"a record of 5 bytes holds no word", {full, outside.substr(0, 5)}, mapchain, entchain},
        {"a record of 10 bytes holds no list word", {full, outside.substr(0, 10)}, {wordat(0xC000), wordat(0xC800)},
         entchain},
        {"empty records hold none", {full, std::string(), std::string()}, mapchain, entchain},
        {"a room whose list lies outside both regions", {full, outside}, {wordat(0xC000), wordat(0xC800)},
         {wordat(0x9000), wordat(g.npc1start)}},
        {"no records", {}, mapchain, entchain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> ptrs = {7};
        mapusers(ptrs, c.rooms, 1);
        EXPECT_EQ(ptrs, c.maps);
        ptrs = {7};
        entlistusers(ptrs, c.rooms, 1);
        EXPECT_EQ(ptrs, c.lists);
        // containing 0 chooses the same: the rooms never use every block of
        // the chain.
        entlistusers(ptrs, c.rooms, 0);
        EXPECT_EQ(ptrs, c.lists);
    }
}

// The keys whose screens come later: the picture before and after the key is
// the same, the keys after it still act on this screen (they end it and leave
// the last Enter over), and nothing is written.
TEST_F(DataListsRules, LeftOutKeysDoNothingAndWriteNothing) {
    struct Case {
        int screen;   // 0 maps, 1 entity lists, 2 the room list in edit mode
        const char* what;
        const char* before;
        const char* key;
        const char* after;
    };
    const Case cases[] = {
        {0, "Z on a map entry with no map editor wired", "key Down 3\n", "key Z\n", "key Esc\n"},
        {0, "a click on a map entry with no map editor wired", "", "click 30 92\n", "key Esc\n"},
        {0, "Tab during default selection", "key X\nkey Enter\n", "key Tab\n", "key Esc\nkey Esc\n"},
        {1, "Tab during default selection", "key X\nkey Enter\n", "key Tab\n", "key Esc\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + c.what);
        m = ManagerImage();
        image(c.screen == 1 ? 1 : 0);
        const std::string input =
            std::string(c.before) + shot("a.bmp") + c.key + shot("b.bmp") + c.after + "key Enter\n";
        int roomid = 0;
        const int r = c.screen == 2 ? run(input, [&] { return roomlist(roomid, 1); }) : manager(c.screen, input);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(left, 1u);
        const platform::GridData a = picture("a.bmp"), b = picture("b.bmp");
        ASSERT_FALSE(a.pixels.empty());
        EXPECT_TRUE(a.pixels == b.pixels);
        EXPECT_TRUE(unchanged());
    }
}

}  // namespace
