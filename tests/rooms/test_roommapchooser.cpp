// The room map chooser and its byte view, run directly on the room image:
// the block list with its users, choosing by key and click, the Advanced
// byte view, previews, and the notice for an invalid ri.
#include "rooms/roommapchooser.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/datausers.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/rooms/roomimagescreen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using platform::GridData;
using qvtest::diffs;
using qvtest::pointerword;
using qvtest::showstext;

class RoomMapChooser : public qvtest::RoomImageScreen {
protected:
    // Runs input with SHOT replaced by a shot, read afterwards.
    template <class F>
    int run(std::string input, F screen) {
        std::remove(file().c_str());
        if (size_t at = input.find("SHOT"); at != std::string::npos) input.replace(at, 4, "shot " + file());
        int result = runscreen(input, screen);
        shot = qvtest::readshot(file());
        return result;
    }
    std::string file() const { return dir.file("shot.bmp"); }
    int word(size_t map) const { return pointerword(ri.mapat[map]); }
    GridData shot;
};

// The list opens at entry 0 whatever map the room uses, each block with its
// first seven users at most.
TEST_F(RoomMapChooser, OpensAtTheFirstEntryWithItsUsers) {
    // Rooms 20..28 take map 10 too: with rooms 10..14 it has 14 users.
    for (int r = 20; r <= 28; ++r) setblockword(rooms[size_t(r)], mapblocks, word(10));
    int mapptr = word(30);
    EXPECT_EQ(run("SHOT\nkey Esc\n", [&] { return pickroommap(mapptr, 3, rooms, 0); }), 1);
    EXPECT_EQ(mapptr, word(30));
    struct Row {
        int r;
        const char* users;
    };
    for (Row row : {Row{0, "00 "}, {3, "03 "}, {8, "08 09 "}, {9, "none"}, {10, "0A 0B 0C 0D 0E 14 15 "}}) {
        int y = 68 + 16 * row.r;
        EXPECT_TRUE(showstext(shot, hexdigits(word(size_t(row.r)), 4), 40, y, g.listtextcolour)) << row.r;
        EXPECT_TRUE(showstext(shot, row.users, 96, y, g.paneltextcolour)) << row.r;
    }
    EXPECT_FALSE(showstext(shot, "16", 96 + 7 * 24, 68 + 160, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, " Advanced ", 128, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, "Rooms", 96, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot, " arrows:move  esc:cancel  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(shot, " Z:select  X:preview  tab:advanced", 0, 280, g.helplinetextcolour));
    EXPECT_NE(shot.at(40, 58), palettecolour(g.scrollcolour));
    EXPECT_EQ(shot.at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

// What each way through the list hands back: a listed word exactly, a word
// made from an address, or nothing.
TEST_F(RoomMapChooser, ChoosingFromTheListAndByAddress) {
    const long cur = ri.mapat[30];
    struct Case {
        const char* what;
        std::string input;
        int result;
        int mapptr;
    };
    const Case cases[] = {
        {"Z", "key Z\n", 0, word(0)},
        {"down and Z", "key Down 3\nkey Z\n", 0, word(3)},
        {"down past the page", "key Down 12\nkey Z\n", 0, word(12)},
        {"a click on a row", "key Down\nclick 40 100\n", 0, word(2)},
        {"a click on the last row", "click 79 239\n", 0, word(10)},
        {"scroll bars", "click 40 244\nclick 79 247\nclick 32 56\nkey Z\n", 0, word(1)},
        {"up at the top", "key Up\nclick 40 60\nkey Z\n", 0, word(0)},
        {"Esc", "key Down\nkey Esc\n", 1, word(30)},
        {"Cancel", "click 111 47\n", 1, word(30)},
        {"close", "close\n", 1, word(30)},
        {"Advanced left", "key Tab\nkey Esc\nkey Down\nkey Z\n", 0, word(1)},
        {"Advanced by a click, left by Exit", "click 128 32\nclick 16 16\nkey Esc\n", 1, word(30)},
        // The view opens on the room's map with the hand on its first byte.
        {"Advanced on the room's map", "key Tab\nkey Z\n", 0, pointerword(cur)},
        {"Advanced, the next byte", "key Tab\nkey Down\nkey Z\n", 0, pointerword(cur + 1)},
        {"Advanced, a jump", "click 207 47\nkey Tab\ntype C123\nkey Enter\nkey Z\n", 0, 0x4123},
        {"preview, then Z", "key X\nkey Esc\nkey Z\n", 0, word(0)},
    };
    for (const Case& c : cases) {
        int mapptr = word(30);
        g.quitflag = 0;
        EXPECT_EQ(run(c.input, [&] { return pickroommap(mapptr, 5, rooms, 0); }), c.result) << c.what;
        EXPECT_EQ(mapptr, c.mapptr) << c.what;
    }
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(RoomMapChooser, InvalidRoom) {
    for (int id : {-1, g.roommax + 1}) {
        int mapptr = 0x4321;
        EXPECT_EQ(run("SHOT\nkey Z\n", [&] { return pickroommap(mapptr, id, rooms, 0); }), 1) << id;
        EXPECT_EQ(mapptr, 0x4321);
        EXPECT_TRUE(qvtest::showsdialog(shot, "   Invalid    ", "   room ID    ", 92, 92)) << id;
        EXPECT_FALSE(showstext(shot, "Rooms", 96, 56, g.paneltextcolour));
    }
}

// The preview shows the block inside the room: the room view, its room id.
TEST_F(RoomMapChooser, PreviewsShowTheRoom) {
    int mapptr = word(0);
    run("key Down 4\nkey X\nSHOT\nkey Esc\nkey Esc\n", [&] { return pickroommap(mapptr, 6, rooms, 0); });
    EXPECT_TRUE(showstext(shot, "   Exit   ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, "06", 200, 212, g.fieldtextcolour));
    int offset = int(ri.mapat[7]);
    run("key X\nSHOT\nkey Esc\nkey Esc\n", [&] { return pickmapaddr(offset, rooms[2], 2, 0); });
    EXPECT_TRUE(showstext(shot, "   Exit   ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, "02", 200, 212, g.fieldtextcolour));
}

TEST_F(RoomMapChooser, ByteView) {
    const int ms = g.mapstart, me = g.mapend;
    auto jump = [](int a) { return "key Tab\ntype " + hexdigits(a, 4) + "\nkey Enter\n"; };
    struct Case {
        const char* what;
        int offset;          // where the view opens
        std::string input;   // SHOT somewhere before the end
        int top, cursor;     // the first row and the hand at SHOT
        int result, chosen;
    };
    const Case cases[] = {
        {"below the map space", 0x8005, "SHOT\nkey Z\n", ms, 0, 0, ms},
        {"in the middle of a row of eight", ms + 13, "SHOT\nkey Z\n", ms + 8, 5, 0, ms + 13},
        {"a jump outside the space", ms + 13, jump(0x8000) + jump(me + 1) + "SHOT\nkey Z\n", ms + 8, 5, 0, ms + 13},
        {"a jump", ms, jump(0xC123) + "SHOT\nkey Z\n", 0xC120, 3, 0, 0xC123},
        {"a jump cancelled", ms, "key Tab\ntype C1\nkey Esc\nSHOT\nkey Z\n", ms, 0, 0, ms},
        // Past the end: Z and X do nothing, and scrolling stops.
        {"the end", ms, jump(me) + "key Down 9\nkey Z\nkey X\nSHOT\nkey Up 4\nkey Z\n", me & ~7, 11, 0, me},
        {"scrolling", ms + 16, "key Up\nkey Up\nclick 72 40\nclick 103 247\nclick 80 240\nSHOT\nkey Z\n", ms + 15, 0, 0,
         ms + 15},
        {"up at mapstart", ms, "key Up\nclick 80 40\nSHOT\nkey Z\n", ms, 0, 0, ms},
        {"a click on a row", ms, "SHOT\nclick 80 92\n", ms, 0, 0, ms + 2},
        {"a click in a row's lower edge", ms, "SHOT\nclick 103 239\n", ms, 0, 0, ms + 11},
        {"above the rows", ms, "click 80 51\nSHOT\nkey Esc\n", ms, 0, 1, ms},
        {"Exit", ms + 3, "SHOT\nclick 111 31\n", ms, 3, 1, ms + 3},
        {"Jump by a click", ms, "click 120 16\ntype C208\nkey Enter\nSHOT\nkey Esc\n", 0xC208, 0, 1, ms},
        {"close", ms, "SHOT\nclose\n", ms, 0, 1, ms},
    };
    for (const Case& c : cases) {
        int offset = c.offset;
        g.quitflag = 0;
        EXPECT_EQ(run(c.input, [&] { return pickmapaddr(offset, rooms[1], 1, 0); }), c.result) << c.what;
        EXPECT_EQ(offset, c.result == 0 ? c.chosen : c.offset) << c.what;
        EXPECT_TRUE(showstext(shot, hexdigits(c.top, 5), 24, 56, g.indextextcolour)) << c.what;
        EXPECT_TRUE(showstext(shot, hexdigits(ri.image.at(c.top), 2), 80, 56, g.fieldtextcolour)) << c.what;
        // The hand covers the left of its row's value field.
        EXPECT_NE(shot.at(72, 56 + 16 * c.cursor + 6), palettecolour(g.fieldcolour)) << c.what;
        EXPECT_TRUE(showstext(shot, " arrows:move  LMB:select", 0, 264, g.helplinetextcolour)) << c.what;
        EXPECT_TRUE(showstext(shot, " esc:cancel  tab:jump", 0, 272, g.helplinetextcolour)) << c.what;
        EXPECT_TRUE(showstext(shot, " Z:select  X:preview", 0, 280, g.helplinetextcolour)) << c.what;
        const platform::Colour bar = palettecolour(g.scrollcolour);
        bool up = shot.at(100, 40) == bar, down = shot.at(100, 240) == bar;
        EXPECT_EQ(up, c.top > ms) << c.what;
        EXPECT_EQ(down, c.top + 12 <= me) << c.what;
    }
    EXPECT_EQ(diffs(workingcopy(), ri.image.bytes), "");
}

}  // namespace
