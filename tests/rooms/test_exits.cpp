// Exit records and the labels of the exits list, on bytes: the reader at
// the table's end, the local exits a structural tileset names, the room an
// exit names (never looked up outside the rooms array), and the label rules
// as one table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/exits.h"
#include "tests/fixtures/exits.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::exitformatmax;

// Adds nothing to ScreenTest but the suite's name. Tests that need an image build and load it
// themselves, so none relies on another having run.
class Exits : public qvtest::ScreenTest {};

// Takes ints so that a braced list can hold values above 0x7F without narrowing errors. Appending
// one char at a time keeps embedded zero bytes, which a C string would end at.
std::string bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s += char(b);
    return s;
}

TEST_F(Exits, ReadExitGivesTheRecordUpToExitmaxAndZerosPastIt) {
    qvtest::RoomImage ri = qvtest::makeexitimage();
    loadimage(ri.image);
    // First, middle and last valid exits. The string starts as junk, so a match also proves the
    // old contents were replaced, not appended to.
    for (int n : {0, 0x43, exitformatmax}) {
        std::string e = "junk";
        EXPECT_EQ(readexit(n, e), 0) << n;
        EXPECT_EQ(e, bytes({qvtest::exitbyte(n, 0), qvtest::exitbyte(n, 1), qvtest::exitbyte(n, 2)})) << n;
    }
    std::string e = "junk";
    // One past the limit returns 1 yet still leaves three bytes in the string, so a caller that
    // indexes the record stays inside it.
    EXPECT_EQ(readexit(exitformatmax + 1, e), 1);
    EXPECT_EQ(e, std::string(3, '\0'));
    // The image stays loaded and only the limit changes, so exit 1 now fails because of g.exitmax,
    // not the data. The limit is inclusive: 0 still admits exit 0.
    g.exitmax = 0;   // the built-in value: only exit 0 reads
    EXPECT_EQ(readexit(1, e), 1);
    EXPECT_EQ(readexit(0, e), 0);
}

TEST_F(Exits, OnlyTilesWhoseAIsExactly8DNameALocalExitByTheLowNibbleOfB) {
    // 32 tiles of two bytes, A then B; tile 31 fills bytes 62 and 63.
    std::string sset(64, '\0');
    auto tile = [&](int t, int a, int b) {
        sset[size_t(2 * t)] = char(a);
        sset[size_t(2 * t + 1)] = char(b);
    };
    tile(0, 0x8D, 0xF3);    // local exit 3, high nibble ignored
    tile(5, 0x8D, 0x0F);    // 15
    tile(31, 0x8D, 0x20);   // 0
    // Each of these four has its own nibble, 4 to 7, so a looser test on A would set a bit that no
    // valid tile sets.
    tile(7, 0x8C, 0x04);    // other specials and basics name nothing
    tile(8, 0x0D, 0x05);
    tile(9, 0x9D, 0x06);
    tile(10, 0x4D, 0x07);
    // Bit k stands for local exit k, so 3, 15 and 0 give 0x8009.
    EXPECT_EQ(localexits(sset), (1u << 3) | (1u << 15) | 1u);
}

TEST_F(Exits, TheScanSkipsShortRecordsAndRoomsPastTheArray) {
    qvtest::RoomImage ri = qvtest::makeexitimage();
    qvtest::putlocalexit(ri, 3, 4, 0x12);
    loadimage(ri.image);
    // Exit0 is low byte first: 0x34, 0x01 reads as 0x134. Byte 3 picks tileset 3, which was given
    // local exit 2 above. Four bytes are therefore enough, while the three of room 1 are too few.
    std::vector<std::string> rooms = {bytes({1, 0, 0, 3}), bytes({2, 0, 0}), bytes({0x34, 0x01, 0, 3, 0, 0, 0, 0})};
    // Skipped rooms leave no gap: the second result is room 2, so callers must use the room field
    // and not the position.
    std::vector<RoomExits> got = scanlocalexits(rooms, {0, 1, 2, 3, 500, -1});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].room, 0);
    EXPECT_EQ(got[0].exit0, 1);
    EXPECT_EQ(got[0].locals, 1u << 2);
    EXPECT_EQ(got[1].room, 2);
    EXPECT_EQ(got[1].exit0, 0x134);
    EXPECT_EQ(got[1].locals, 1u << 2);
}

TEST_F(Exits, AnExitsRoomOutsideTheArrayIsAnEmptyRecord) {
    // The filler is non-empty, so returning a neighbour's record for a bad index could not pass as
    // the empty one.
    std::vector<std::string> rooms(16, std::string(8, '\x11'));
    rooms[15] = "fifteen!";
    EXPECT_EQ(exitroomrecord(rooms, 15), "fifteen!");
    for (int room : {16, 0xC7, 0xC8, 0xFF, -1}) EXPECT_EQ(exitroomrecord(rooms, room), "") << room;
    std::vector<std::string> whole(size_t(g.roommax) + 1, "r");
    EXPECT_EQ(exitroomrecord(whole, g.roommax), "r");
    EXPECT_EQ(exitroomrecord(whole, g.roommax + 1), "");
}

// One call of exitlabel: n is the exit to label, exit0 is -1 when there is no room in hand to take
// it from, and what names the case on failure.
struct LabelCase {
    const char* what;
    int mode, roomid, exit0, n;
    std::vector<RoomExits> scanned;
    std::string text;
    bool highlighted;
};

TEST_F(Exits, LabelRules) {
    const std::vector<RoomExits> two = {{3, 0x100, 1u << 2}, {0x2B, 0x100, 1u << 2}};
    // Both rooms reach exit 0x0E: 0x0A + 4 and 0x09 + 5. Room 0x50 comes first here, while the
    // higher room comes last in the list above, so the winner must be picked by number, not by
    // list order.
    const std::vector<RoomExits> far = {{0x50, 0x0A, (1u << 1) | (1u << 4)}, {0x0F, 0x09, 1u << 5}};
    // Teleports count from 1 in decimal, so exit 0x16 is 23; vehicles are the hex offset from
    // 0x50. Mode 3 labels n - exit0 from 0 to FF in two columns: 0x45 - 0x30 gives 15, and 0x12F
    // is the last to fit.
    const LabelCase cases[] = {
        {"exit 0 is the new game's", 0, 0, -1, 0, {}, "T1/new game", false},
        {"teleport 2", 0, 0, -1, 1, {}, "Teleport 2", false},
        {"last teleport", 0, 0, -1, 0x16, {}, "Teleport 23", false},
        {"no label after the teleports", 0, 0, -1, 0x17, {}, "", false},
        {"vehicle A", 0, 0, -1, 0x5A, {}, "Vehicle A", false},
        {"first vehicle", 0, 0, -1, 0x50, {}, "Vehicle 0", false},
        {"last vehicle", 0, 0, -1, 0x5F, {}, "Vehicle F", false},
        {"past the vehicles", 0, 0, -1, 0x60, {}, "", false},
        {"vehicles in mode 4", 4, 0, -1, 0x5A, {}, "Vehicle A", false},
        {"no teleports in mode 4", 4, 0, -1, 3, {}, "", false},
        {"no labels in mode 2", 2, 0, -1, 0x5A, {}, "", false},
        {"none in mode 2 at 0", 2, 0, -1, 0, {}, "", false},
        {"no vehicles in mode 1", 1, 5, 0x200, 0x5A, {}, "", false},
        {"the higher room of two sharing Exit0", 0, 0, -1, 0x102, two, "R2B Local 2", false},
        {"a local exit beats a teleport, the highest room wins", 0, 0, -1, 0x0E, far, "R50 Local 4", false},
        {"the higher room beats a higher k", 0, 0, -1, 0x0E, {{0x0F, 0x09, 1u << 5}, {0x10, 0x0E, 1u}}, "R10 Local 0", false},
        {"a local exit beats a vehicle", 0, 0, -1, 0x5A, {{0x20, 0x58, 1u << 2}}, "R20 Local 2", false},
        {"local exit 1 of the far room", 0, 0, -1, 0x0B, far, "R50 Local 1", false},
        {"local exit F", 0, 0, -1, 0x19, {{7, 0x0A, 1u << 15}}, "R07 Local F", false},
        {"mode 1 Exit0 highlighted", 1, 0x18, 0x30, 0x30, {{0x18, 0x30, 0}}, "R18 Local 0", true},
        {"mode 1 Exit0 beats a local exit", 1, 0x18, 0x30, 0x30, {{0x40, 0x2E, 1u << 2}}, "R18 Local 0", true},
        {"mode 1 local exit", 1, 0x18, 0x30, 0x33, {{0x18, 0x30, 1u << 3}}, "R18 Local 3", false},
        {"mode 1 no relative label", 1, 0x18, 0x30, 0x31, {{0x18, 0x30, 0}}, "", false},
        {"mode 3 relative F with a blank", 3, 0x18, 0x30, 0x3F, {{0x18, 0x30, 0}}, "R18 Local F", false},
        {"mode 3 relative 15 without a blank", 3, 0x18, 0x30, 0x45, {{0x18, 0x30, 0}}, "R18 Local15", false},
        {"mode 3 relative 0", 3, 0x18, 0x30, 0x30, {{0x18, 0x30, 0}}, "R18 Local 0", false},
        {"mode 3 relative FF", 3, 0x18, 0x30, 0x12F, {{0x18, 0x30, 0}}, "R18 LocalFF", false},
        {"mode 3 past FF", 3, 0x18, 0x30, 0x130, {{0x18, 0x30, 0}}, "", false},
        {"mode 3 below Exit0", 3, 0x18, 0x30, 0x2F, {{0x18, 0x30, 0}}, "", false},
        {"mode 3 room outside the table", 3, 0x1C8, -1, 0x40, {}, "", false},
        {"mode 3 room -1", 3, -1, -1, 0x40, {}, "", false},
        {"mode 3 tileset label first", 3, 0x18, 0x30, 0x32, {{0x18, 0x30, 1u << 2}}, "R18 Local 2", false},
        {"mode 3 no teleports", 3, 0x18, 0x100, 0x05, {{0x18, 0x100, 0}}, "", false},
    };
    for (const LabelCase& c : cases) {
        // A fresh context for each case, with the scan results put in by hand, so no image or
        // rooms array is needed.
        ExitLabelContext ctx;
        ctx.mode = c.mode;
        ctx.roomid = c.roomid;
        ctx.exit0 = c.exit0;
        ctx.scanned = c.scanned;
        ExitLabel l = exitlabel(c.n, ctx);
        EXPECT_EQ(l.text, c.text) << c.what;
        EXPECT_EQ(l.highlighted, c.highlighted) << c.what;
    }
}

}  // namespace
