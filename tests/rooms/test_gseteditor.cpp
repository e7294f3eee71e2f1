// The group editor of a graphical tileset run headless from the Rooms menu
// (" Graphical  ", then a set of the chooser) on the room image: group
// entries, runs of 1 and 4 from the map-tile chooser for a corner and for the
// whole metatile, Save in place through the set's pointer, and Cancel. Every
// run compares the whole working copy.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/gseteditor.h"
#include "rooms/roomsmenu.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

// A key pressed n times (nothing for 0).
std::string times(const std::string& key, int n) {
    return n > 0 ? "key " + key + " " + std::to_string(n) + "\n" : "";
}
using qvtest::gsettilebyte;

class GsetEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        ri = qvtest::makeroomimage();
    }
    // Rooms menu, Graphical tilesets, the chooser's set (Down set times from
    // set 0), the editor's input; then out of the chooser and the menu.
    // chooser: input given to the chooser before it opens the editor.
    void run(int set, const std::string& input, const std::string& chooser = "") {
        loadimage(ri.image);
        std::string down = set > 0 ? "key Down " + std::to_string(set) + "\n" : "";
        runscreen("key Down\nkey Z\n" + down + chooser + "key Z\n" + input + "key Esc\nkey Esc\n", [] {
            roomsmenu();
            return 0;
        });
    }
    static long at(int set, int m, int k) { return g.gsetstart + 130L * set + 2 + 4L * m + k; }
    // The image with metatile m of set given four new tile bytes.
    qvtest::TestImage withtiles(int set, int m, std::vector<int> b) const {
        qvtest::TestImage want = ri.image;
        for (int k = 0; k < 4; ++k) want.put(at(set, m, k), b[size_t(k)]);
        return want;
    }

    qvtest::RoomImage ri;
};

TEST_F(GsetEditor, TheScreenShowsGroupsRowsNotesTilesAndBytes) {
    loadimage(ri.image);
    runscreen(shotline("a.bmp") + "key Down 31\n" + shotline("b.bmp") + "key Esc\n", [] { return editgsetgroups(2); });
    platform::GridData a = shot("a.bmp"), b = shot("b.bmp");
    struct Text {
        const platform::GridData* shot;
        std::string text;
        int x, y, colour;
    };
    const Text texts[] = {
        {&a, "   Save   ", 16, 20, g.buttontextcolour},
        {&a, "  Cancel  ", 112, 20, g.buttontextcolour},
        {&a, "Groups", 16, 48, g.paneltextcolour},
        {&a, "2", 80, 48, g.fieldtextcolour},
        {&a, "3", 112, 48, g.fieldtextcolour},
        {&a, "4", 144, 48, g.fieldtextcolour},
        {&a, "5", 176, 48, g.fieldtextcolour},
        {&a, "00", 24, 80, g.indextextcolour},
        {&a, "FLOW", 16, 88, g.indextextcolour},
        {&a, "01", 24, 104, g.indextextcolour},
        {&a, "    ", 16, 112, g.indextextcolour},
        {&a, "06", 24, 224, g.indextextcolour},
        {&a, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour},
        {&a, " enter:save  esc:cancel  tab:switch", 0, 280, g.helplinetextcolour},
        // Down 31: top 25, metatiles 0x19..0x1F
        {&b, "19", 24, 80, g.indextextcolour},
        {&b, "1E", 24, 200, g.indextextcolour},
        {&b, "FILL", 16, 208, g.indextextcolour},
        {&b, "1F", 24, 224, g.indextextcolour},
        {&b, "RIDE", 16, 232, g.indextextcolour},
    };
    for (const Text& t : texts) EXPECT_TRUE(qvtest::showstext(*t.shot, t.text, t.x, t.y, t.colour)) << t.text;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(qvtest::showstext(a, hexdigits(gsettilebyte(2, 1, k), 2), 184 + 24 * k, 104, g.paneltextcolour)) << k;
        EXPECT_TRUE(qvtest::showstext(b, hexdigits(gsettilebyte(2, 0x1F, k), 2), 184 + 24 * k, 224, g.paneltextcolour)) << k;
    }
    // The scroll boxes: only down on the first page, only up on the last.
    EXPECT_EQ(a.at(16, 248), colour(g.scrollcolour));
    EXPECT_NE(a.at(16, 64), colour(g.scrollcolour));
    EXPECT_EQ(b.at(16, 64), colour(g.scrollcolour));
    EXPECT_NE(b.at(16, 248), colour(g.scrollcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(GsetEditor, AGroupEntryWritesItsNibbleAndEightOrMoreIsRefusedSilently) {
    struct Case {
        int group;
        std::string typed;   // "" cancels the entry
        int byte0, byte1;    // what set 2 then holds (it starts with groups 2 3 4 5)
    };
    const Case cases[] = {
        {0, "7", 0x73, 0x45}, {1, "0", 0x20, 0x45}, {2, "6", 0x23, 0x65}, {3, "1", 0x23, 0x41},
        {0, "8", 0x23, 0x45}, {3, "F", 0x23, 0x45}, {1, "", 0x23, 0x45},
    };
    for (const Case& c : cases) {
        std::string entry = c.typed.empty() ? "key Esc\n" : "type " + c.typed + "\nkey Enter\n";
        // Tab to the group fields, Right to the group, Z, the entry; then
        // Down (ignored there) and Enter saves. A refused value shows no
        // notice: the Enter after it is the editor's own.
        run(2, "key Tab\n" + times("Right", c.group) + shotline("f.bmp") + "key Z\n" + entry + shotline("g.bmp") +
                   "key Down\nkey Enter\n");
        qvtest::TestImage want = ri.image;
        want.put(g.gsetstart + 130L * 2, c.byte0);
        want.put(g.gsetstart + 130L * 2 + 1, c.byte1);
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.group << " " << c.typed;
        platform::GridData s = shot("g.bmp");
        EXPECT_TRUE(qvtest::showstext(s, "   Save   ", 16, 20, g.buttontextcolour)) << c.typed;
        int shown = c.group < 2 ? (c.group == 0 ? c.byte0 >> 4 : c.byte0 & 15) : (c.group == 2 ? c.byte1 >> 4 : c.byte1 & 15);
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(shown, 1), 80 + 32 * c.group, 48, g.fieldtextcolour)) << c.typed;
        // A refused or cancelled entry leaves the screen exactly as it was
        // before it: no notice, no change.
        if (c.byte0 == 0x23 && c.byte1 == 0x45) {
            platform::GridData f = shot("f.bmp");
            ASSERT_EQ(f.pixels.size(), 288u * 288u);
            EXPECT_TRUE(f.pixels == s.pixels) << c.group << " " << c.typed;
        }
    }
    // A click on a group field edits that group.
    run(2, "click 140 50\ntype 0\nkey Enter\nkey Enter\n");
    qvtest::TestImage want = ri.image;
    want.put(g.gsetstart + 130L * 2 + 1, 0x05);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

TEST_F(GsetEditor, ARunOfFourForAnyCornerFillsTheMetatileFromTL) {
    // Metatile 3 of set 1 (row 3); the chooser opens on the corner's byte c
    // and Right takes the run of 4 starting at c & ~3.
    for (int k = 0; k < 4; ++k) {
        int c = gsettilebyte(1, 3, k) & ~3;
        for (bool click : {false, true}) {
            std::string pick = click ? "click " + std::to_string(80 + 24 * k + 12) + " " + std::to_string(80 + 24 * 3 + 4) + "\n"
                                     : "key Down 3\n" + times("Right", k) + "key Z\n";
            run(1, pick + "key Right\nkey Z\nkey Enter\n");
            EXPECT_EQ(qvtest::diffs(workingcopy(), withtiles(1, 3, {c, c + 1, c + 2, c + 3}).bytes), "")
                << "corner " << k << (click ? " clicked" : "");
        }
    }
}

TEST_F(GsetEditor, ARunOfOneForACornerOrTheWholeMetatile) {
    // Metatile 9 of set 0 (scrolled: Down 9 puts it on row 6 with top 3).
    const int m = 9;
    std::vector<int> b(4);
    for (int k = 0; k < 4; ++k) b[size_t(k)] = gsettilebyte(0, m, k);
    ASSERT_LT(b[0] + 3, 256);
    // Corner BR: its own byte plus 2.
    run(0, "key Down 9\nkey Right 3\nkey Z\nkey Down 2\nkey Z\nkey Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), withtiles(0, m, {b[0], b[1], b[2], b[3] + 2}).bytes), "");
    // T: the whole metatile, the chooser opened on TL; a run of 1 fills all four.
    run(0, "key Down 9\nkey T\nkey Down 3\nkey Z\nkey Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), withtiles(0, m, {b[0] + 3, b[0] + 3, b[0] + 3, b[0] + 3}).bytes), "");
    // A click on the index column is T; a run of 4 from TL's block.
    int c = b[0] & ~3;
    run(0, "key Down 9\nclick 30 " + std::to_string(80 + 24 * 6) + "\nkey Right\nkey Z\nkey Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), withtiles(0, m, {c, c + 1, c + 2, c + 3}).bytes), "");
    // Cancelling the tile chooser changes nothing, and Save then writes the
    // same bytes back.
    run(0, "key Z\nkey Esc\nkey Enter\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(GsetEditor, SaveWritesWhereThePointerPointsAndSetsSharingItShowTheChange) {
    // Set 5's pointer is set 4's: both name the bytes at set 4's place.
    const long p4 = g.gsetaddr + 8, p5 = g.gsetaddr + 10;
    ri.image.put(p5, ri.image.at(p4));
    ri.image.put(p5 + 1, ri.image.at(p4 + 1));
    loadimage(ri.image);
    // Set 5 (the chooser then shows 4 and 5), group 0 of it to 7.
    run(5, "key Tab\nkey Z\ntype 7\nkey Enter\nkey Enter\n" + shotline("after.bmp"), shotline("before.bmp"));
    qvtest::TestImage want = ri.image;
    want.put(g.gsetstart + 130L * 4, 0x75);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    platform::GridData after = shot("after.bmp");
    ASSERT_EQ(after.pixels.size(), 288u * 288u);
    EXPECT_TRUE(qvtest::showstext(after, "04", 56, 84, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(after, "05", 56, 156, g.listtextcolour));
    // Both pictures are the same, and differ from what set 4 showed before
    // (tile bytes 0x00..0x3F of group 0 are now drawn from group 7).
    int same = 0, changed = 0;
    platform::GridData before = shot("before.bmp");
    ASSERT_TRUE(qvtest::showstext(before, "05", 56, 156, g.listtextcolour));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            same += after.at(112 + x, 84 + y) == after.at(112 + x, 156 + y);
            changed += after.at(112 + x, 84 + y) != before.at(112 + x, 84 + y);
        }
    EXPECT_EQ(same, 64 * 128);
    EXPECT_GT(changed, 0);
}

TEST_F(GsetEditor, CancelAsksOnlyAfterAChange) {
    // No change: Esc leaves at once (the next Esc leaves the chooser).
    run(3, "key Esc\n" + shotline("c.bmp"));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    platform::GridData c = shot("c.bmp");   // back in the chooser, no question
    EXPECT_TRUE(qvtest::showstext(c, "   Exit   ", 48, 52, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(c, "02", 56, 84, g.listtextcolour));
    // A change: Esc asks; No stays with the change (saved afterwards); Yes
    // drops it.
    run(3, "key Z\nkey Down\nkey Z\nkey Esc\n" + shotline("q.bmp") + "key Right\nkey Z\nkey Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(shot("q.bmp"), "Abandon edits ", " to tileset?  ", 92, 92));
    std::vector<int> b(4);
    for (int k = 0; k < 4; ++k) b[size_t(k)] = gsettilebyte(3, 0, k);
    EXPECT_EQ(qvtest::diffs(workingcopy(), withtiles(3, 0, {b[0] + 1, b[1], b[2], b[3]}).bytes), "");
    run(3, "key Z\nkey Down\nkey Z\nclick 150 20\nkey Z\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(GsetEditor, EditorDirectlyGivesSavedOrCancelled) {
    loadimage(ri.image);
    EXPECT_EQ(runscreen("key Esc\n", [] { return editgsetgroups(6); }), 1);
    EXPECT_EQ(runscreen("click 50 20\n", [] { return editgsetgroups(6); }), 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    // Closing the window after a change drops it without a question.
    g.editedflag = 0;
    EXPECT_EQ(runscreen("key Z\nkey Down\nkey Z\nclose\n", [] { return editgsetgroups(6); }), 1);
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
