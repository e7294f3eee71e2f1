// The manager's entity lists edited end to end, through the edit menu and
// the Rooms menu's NPC data on the whole room image: each change made in the
// list editor (Z on an entry), checked in the whole image after the manager's
// Enter with every room re-pointed; Advanced add by address (maps too); and a
// list handed back over the space, which the manager's Save then refuses.
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/datalists.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"
#include "tests/rooms/npcdataedits.h"

namespace {

using namespace qv;
using qvtest::diffs;

using qvtest::NpcDataEdits;

TEST_F(NpcDataEdits, EachEditReachesTheImageOnSave) {
    struct Case {
        const char* what;
        const char* input;   // in the list editor, opened on entry 0
        std::string list;    // list 0 as saved
    };
    const std::string unchanged = r.entlists[0];
    const Case cases[] = {
        {"insert by X", "key X\nkey Enter\n", max + newrec() + n0 + c1 + t2 + c3 + end},
        {"insert by a click on the END row", "click 100 164\nkey Enter\n", max + n0 + c1 + t2 + c3 + newrec() + end},
        {"delete", "key C\nkey Enter\n", max + c1 + t2 + c3 + end},
        {"the first record swaps with the second", "key V\nkey Enter\n", max + c1 + n0 + t2 + c3 + end},
        {"the record above END does not move", "key Down 3\nkey V\nkey Enter\n", unchanged},
        {"Max 17", "key M\ntype 17\nkey Enter\nkey Enter\nkey Enter\n", "\x11" + n0 + c1 + t2 + c3 + end},
        {"Max 256 is refused", "key M\ntype 256\nkey Enter\nkey Enter\n", unchanged},
        {"saved with no change", "key Enter\n", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadimage(r.image);
        // Spare list 3 (no users) deleted onto entry 0 first: region A then has
        // room for a longer list.
        run("key Down 3\nkey X\nkey Enter\nkey Up 3\nkey Z\nkey Up 3\nkey Z\n" + std::string(c.input) + "key Enter\n");
        EXPECT_EQ(diffs(workingcopy(), packed(r.image, {{0, c.list}, {3, ""}}).bytes), "");
        // The same edit alone, when the list keeps its length, keeps every other byte.
        if (c.list.size() > unchanged.size()) continue;
        loadimage(r.image);
        run(std::string("key Z\n") + c.input + "key Enter\n");
        EXPECT_EQ(diffs(workingcopy(), packed(r.image, {{0, c.list}}).bytes), "");
        if (c.list == unchanged) {
            EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
        }
        EXPECT_EQ(g.editedflag, 1);
    }
}

TEST_F(NpcDataEdits, MaxAboveSixteenShowsItsNoticeAndMark) {
    loadimage(r.image);
    run("key Z\nkey M\ntype 17\nkey Enter\n" + shot("notice.bmp") + "key Enter\n" + shot("mark.bmp") +
        "key Esc\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(seen("notice.bmp"), " Only sixteen ", " will appear  ", 88, 92));
    EXPECT_TRUE(qvtest::showstext(seen("mark.bmp"), " 17", 72, 72, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(seen("mark.bmp"), '?', 96, 72, g.warningcolour));
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
}

TEST_F(NpcDataEdits, OverTheSpaceYesThenSaveIsRefused) {
    // Region A has 4 bytes left: a new record does not fit.
    loadimage(r.image);
    run("key Z\nkey X\nkey Enter\n" + shot("ask.bmp") + "key Enter\nkey Enter\n" + shot("refused.bmp") +
        "key Enter\nkey Esc\nkey Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(seen("ask.bmp"), " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_TRUE(qvtest::showsdialog(seen("refused.bmp"), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    // No keeps the editor open; Cancel there leaves the list as it was.
    loadimage(r.image);
    run("key Z\nkey X\nkey Enter\nkey Right\nkey Enter\n" + shot("stays.bmp") + "key Esc\nkey Enter\n");
    EXPECT_TRUE(qvtest::showstext(seen("stays.bmp"), " Z:edit  X:insert  C:delete  V:swap", 0, 280,
                                  g.helplinetextcolour));
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
}

TEST_F(NpcDataEdits, AdvancedAddTakesItsRegionFromItsAddress) {
    // A list no room uses and no chain reaches, in region B's tail.
    qvtest::TestImage img = r.image;
    const long tail = r.entbend + 1;
    img.put(tail, 0x00);
    img.put(tail + 1, 0x81);
    loadimage(img);
    const std::string jump = "key Tab\nkey Tab\ntype " + hexdigits(int(tail), 4) + "\nkey Enter\nkey Z\n";
    run(jump + shot("added.bmp") + "key Enter\n");
    // Held in B: packed after region B's lists (in A it would land after region A's).
    EXPECT_EQ(diffs(workingcopy(), packed(img, {}, qvtest::bytesof({0x00, 0x81})).bytes), "");
    const int entry = int(r.entlists.size());
    const platform::GridData s = seen("added.bmp");
    // The new entry is the last row before ADD, at the foot of the page.
    EXPECT_TRUE(qvtest::showstext(s, rightjustified(entry, 3), 24, 80 + 16 * 8, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "B   2", 112, 80 + 16 * 8, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, hexdigits(qvtest::pointerword(tail), 4), 72, 80 + 16 * 8, g.paneltextcolour));

    // An address already listed: the notice, and nothing is added.
    loadimage(r.image);
    const std::string listed = "key Tab\nkey Tab\ntype " + hexdigits(int(r.entat[5]), 4) + "\nkey Enter\nkey Z\n";
    run(listed + shot("listed.bmp") + "key Enter\n" + shot("after.bmp") + "key Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(seen("listed.bmp"), " This data is ", "already listed", 88, 88));
    EXPECT_TRUE(qvtest::showstext(seen("after.bmp"), "  0", 24, 80, g.listtextcolour));
    EXPECT_EQ(diffs(workingcopy(), r.image.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace

namespace {

TEST_F(NpcDataEdits, AChestListEditReachesTheImageOnSave) {
    // The lowest chest id is list 0's: Z there opens list 0, C drops its first record.
    loadimage(r.image);
    run("key V\nkey Z\nkey C\nkey Enter\nkey Esc\nkey Esc\n" + shot("ask.bmp") + "key Right\nkey Enter\nkey Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(seen("ask.bmp"), "Abandon edits ", " to NPC data? ", 92, 88));
    EXPECT_EQ(diffs(workingcopy(), packed(r.image, {{0, max + c1 + t2 + c3 + end}}).bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

}  // namespace

namespace {

class MapAdvancedAdd : public qvtest::ScreenTest {};

TEST_F(MapAdvancedAdd, ChoosesByAddressInTheMapSpace) {
    // The small map image: m0 at C000, two fillers, m1 at C006.
    qvtest::ManagerImage m;
    qvtest::laymapimage(m);
    loadimage(m.img);
    auto run = [&](const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return editdatalists(0);
    };
    // C001 lies inside m0: a new entry under its own word, after the four.
    const std::string f = dir.file("added.bmp");
    EXPECT_EQ(run("key Tab\nkey Down\nkey Z\nshot " + f + "\nkey Esc\n"), 1);
    platform::GridData s = qvtest::readshot(f);
    EXPECT_TRUE(qvtest::showstext(s, "  4", 24, 144, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "4001", 72, 144, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "none", 160, 144, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "ADD", 24, 160, g.listtextcolour));
    // C006 is m1's word: listed already.
    const std::string l = dir.file("listed.bmp");
    EXPECT_EQ(run("key Tab\nkey Tab\ntype C006\nkey Enter\nkey Z\nshot " + l + "\nkey Enter\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(l), " This map is  ", "already listed", 92, 88));
    EXPECT_EQ(diffs(workingcopy(), m.img.bytes), "");
}

}  // namespace

namespace {

class EntityPreview : public qvtest::ScreenTest {};

TEST_F(EntityPreview, XDuringDefaultSelectionViewsTheListOverItsFirstUser) {
    qvtest::ManagerImage m;
    qvtest::layentimage(m);
    loadimage(m.img);
    // Entry 0 deleted, so the selection runs; X on entry 2 (L1, room 1's).
    const std::string f = dir.file("view.bmp");
    g.quitflag = 0;
    platform::clearInput();
    script("key X\nkey Enter\nkey Down 2\nkey X\nshot " + f + "\nkey Esc\n" + "shot " + dir.file("back.bmp") +
           "\nkey Esc\nkey Esc\n");
    EXPECT_EQ(editdatalists(1), 1);
    const platform::GridData s = qvtest::readshot(f);
    EXPECT_TRUE(qvtest::showstext(s, "  Exit  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "01", 72, 40, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "n/a", 72, 56, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  1", 72, 72, g.fieldtextcolour));   // L1's Max
    // Back in the selection.
    EXPECT_TRUE(qvtest::showstext(qvtest::readshot(dir.file("back.bmp")), " select npc data to default to", 0, 264,
                                  g.helplinetextcolour));
    EXPECT_EQ(diffs(workingcopy(), m.img.bytes), "");
}

}  // namespace
