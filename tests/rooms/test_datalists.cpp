// The manager screen, headless: its columns and totals, the help lines in
// each state, bringing an entry into view, the room-name note, row clicks,
// and when Cancel asks.
#include "frame/values.h"
#include "rooms/datablocks.h"
#include "rooms/datalists.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::ManagerImage;
using qvtest::roomrec;
using qvtest::showstext;
using qvtest::showsglyph;
using qvtest::wordat;

using namespace qvtest::managerblocks;

class DataListsScreen : public qvtest::ScreenTest {
protected:
    // The images of managerimage.h, loaded as the working copy.
    void mapimage() {
        qvtest::laymapimage(m);
        loadimage(m.img);
    }
    void entimage() {
        qvtest::layentimage(m);
        loadimage(m.img);
    }
    // Runs the manager on the input; once it runs out the window closes, which
    // cancels (1), and the display keeps the last picture shown.
    int run(int mode, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return editdatalists(mode);
    }
    // What the window showed at the wait after the input (a dialog included).
    platform::GridData shotafter(int mode, const std::string& input) {
        const std::string f = dir.file("shot.bmp");
        run(mode, input + "shot " + f + "\n");
        return qvtest::readshot(f);
    }
    bool text(const std::string& t, int x, int y, int colour) const { return showstext(qvtest::shown(), t, x, y, colour); }
    bool helplines(const std::string& l264, const std::string& l272, const std::string& l280) const {
        auto s = qvtest::shown();
        // Each line is drawn whole and nothing follows it.
        auto line = [&](const std::string& t, int y) {
            // The screen is 36 characters wide.
            return showstext(s, t.substr(0, 36), 0, y, g.helplinetextcolour) &&
                   (t.size() >= 36 || showsglyph(s, ' ', 8 * int(t.size()), y, g.helplinetextcolour));
        };
        return line(l264, 264) && line(l272, 272) && line(l280, 280);
    }
    bool unchanged() const { return diffs(workingcopy(), m.img.bytes).empty(); }

    ManagerImage m;
};

TEST_F(DataListsScreen, MapColumnsAndTotals) {
    mapimage();
    EXPECT_EQ(run(0, "key Esc\n"), 1);   // nothing changed: no question
    const int p = g.paneltextcolour, l = g.listtextcolour;
    EXPECT_TRUE(text("used:", 16, 16, p));
    EXPECT_TRUE(text("   12", 64, 16, p));
    EXPECT_TRUE(text("/", 104, 16, p));
    EXPECT_TRUE(text("   16", 112, 16, p));
    EXPECT_TRUE(text("   Save   ", 16, 36, g.buttontextcolour));
    EXPECT_TRUE(text("  Cancel  ", 112, 36, g.buttontextcolour));
    EXPECT_TRUE(text("Orig.", 64, 56, p) && text(" addr.", 64, 64, p));
    EXPECT_TRUE(text("Size/", 112, 56, p) && text(" Def.", 112, 64, p) && text("Rooms", 160, 56, p));
    EXPECT_TRUE(text("  0", 24, 80, l));
    EXPECT_TRUE(text("4000", 72, 80, p));
    EXPECT_TRUE(text("    4", 112, 80, p));
    EXPECT_TRUE(text("00 02 ", 160, 80, p));
    EXPECT_TRUE(text("4004", 72, 96, p));
    EXPECT_TRUE(text("none", 160, 96, p));
    EXPECT_TRUE(text("4006", 72, 128, p) && text("    6", 112, 128, p) && text("01 03 ", 160, 128, p));
    EXPECT_TRUE(text("ADD", 24, 144, l));
    EXPECT_TRUE(unchanged());
}

TEST_F(DataListsScreen, OverfullTotalInWarningColourNewAndDeletedRows) {
    mapimage();
    std::string add5 = "key Down 4\n";
    for (int k = 0; k < 5; ++k) add5 += "key Z\nkey Down\n";
    // Five new maps: 17 of 16 bytes. Save is refused and nothing is written.
    EXPECT_EQ(run(0, add5 + "key Enter\nkey Enter\n"), 1);
    EXPECT_TRUE(text("   17", 64, 16, g.warningcolour));
    EXPECT_TRUE(text("   16", 112, 16, g.paneltextcolour));
    EXPECT_TRUE(unchanged());
    {
        auto shot = shotafter(0, add5 + "key Enter\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "  Designated  ", "space exceeded", 88, 88));
    }
    // A new row, and entry 1 deleted with entry 0 as its default.
    EXPECT_EQ(run(0, "key Down 4\nkey Z\nkey Up 3\nkey X\nkey Enter\nkey Up\nkey Z\n"), 1);
    EXPECT_TRUE(text("----", 72, 144, g.paneltextcolour));
    EXPECT_TRUE(text("    1", 112, 144, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(qvtest::shown(), g.arrowglyph, 112, 96, g.warningcolour));
    EXPECT_TRUE(text("0", 120, 96, g.paneltextcolour));
    EXPECT_TRUE(text("   12", 64, 16, g.paneltextcolour));
}

TEST_F(DataListsScreen, EntityColumnsAndTotals) {
    entimage();
    EXPECT_EQ(run(1, "key Esc\n"), 1);
    const int p = g.paneltextcolour;
    EXPECT_TRUE(text("A", 72, 16, p) && text("  11", 88, 16, p) && text("/", 120, 16, p) && text("  11", 128, 16, p));
    EXPECT_TRUE(text("B", 176, 16, p) && text("   7", 192, 16, p) && text("/", 224, 16, p) && text("  21", 232, 16, p));
    EXPECT_TRUE(text("585E", 72, 80, p));
    EXPECT_TRUE(text("A   9", 112, 80, p));
    EXPECT_TRUE(text("00 03 ", 160, 80, p));
    EXPECT_TRUE(text("B   5", 112, 112, p));
}

TEST_F(DataListsScreen, HelpLinesInEachState) {
    struct Case {
        int mode;
        const char* input;
        const char* l264;
        const char* l272;
        const char* l280;
    };
    const Case cases[] = {
        {0, "", " arrows:move  LMB:select", " enter:save  esc:cancel  R:room name", " Z:edit  X:delete  tab:advanced"},
        {0, "key Down 4\n", " arrows:move  LMB:select", " enter:save  esc:cancel  R:room name", " Z:add  tab:advanced"},
        {1, "", " arrows:move  LMB:select  V:chests", " enter:save  esc:cancel  R:room name  C:transfer",
         " Z:edit  X:delete  tab:advanced"},
        {1, "key Down 4\n", " arrows:move  LMB:select  V:chests", " enter:save  esc:cancel  R:room name",
         " Z:add  tab:advanced"},
        {1, "key Down 6\n", " arrows:move  LMB:select  V:chests", " enter:save  esc:cancel  R:room name",
         " Z:edit  X:delete  tab:advanced"},   // an empty row past ADD
        {0, "key X\nkey Enter\n", " select a map to default to", " arrows:move  Z:select  LMB:select",
         " esc:cancel  X:preview  R:room name"},
        {1, "key X\nkey Enter\n", " select npc data to default to", " arrows:move  Z:select  LMB:select",
         " esc:cancel  X:preview  R:room name"},
    };
    for (const Case& c : cases) {
        m = ManagerImage();
        if (c.mode == 0)
            mapimage();
        else
            entimage();
        EXPECT_EQ(run(c.mode, c.input), 1);
        EXPECT_TRUE(helplines(c.l264, c.l272, c.l280)) << c.mode << " " << c.input;
    }
}

TEST_F(DataListsScreen, DefaultSelectionMessages) {
    mapimage();
    {
        auto shot = shotafter(0, "key X\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, " Select a map ", "to default to ", 88, 92));
    }
    {   // 3 is now a default target
        auto shot = shotafter(0, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Down 3\nkey X\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Cannot delete ", "a default map ", 92, 92));
    }
    {   // Edit on the deleted entry 0
        auto shot = shotafter(0, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Z\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Select new map", "to default to ", 88, 92));
    }
    {
        auto shot = shotafter(0, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Down\nkey X\nkey Enter\nkey Up\nkey Z\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Cannot default", "to deleted map", 88, 88));
    }
}

TEST_F(DataListsScreen, PreviewShowsTheEntryOverItsFirstUser) {
    mapimage();
    g.maplastcmd = 1;
    // Entry 3 (m1, rooms 1 and 3) in the view of room 1, at the place of
    // room 1's own last instruction: m1's top-left corner holds alt 0x0A.
    auto shot = shotafter(0, "key X\nkey Enter\nkey Down 3\nkey X\n");
    EXPECT_TRUE(showstext(shot, "   Exit   ", 64, 24, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot, "01", 200, 212, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot, "X01", 160, 20, g.paneltextcolour) && showstext(shot, "T0A", 160, 28, g.paneltextcolour));
    // Entry 1 (a filler, no users) over room 0 at m0's place: the filler draws nothing there.
    shot = shotafter(0, "key X\nkey Enter\nkey Down\nkey X\n");
    EXPECT_TRUE(showstext(shot, "00", 200, 212, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot, "Y01", 200, 20, g.paneltextcolour) && showstext(shot, "T1E", 160, 28, g.paneltextcolour));
    // Esc leaves the view and the selection goes on; nothing is written.
    EXPECT_EQ(run(0, "key X\nkey Enter\nkey Down\nkey X\nkey Esc\nkey Esc\nkey Esc\n"), 1);
    EXPECT_TRUE(unchanged());
}

TEST_F(DataListsScreen, FirstFiveUsersAndRoomsAboveFF) {
    // 257 rooms: 0..0xFF on m0, 0x100 on m1.
    qvtest::smallformat(0x100, 0xC00F);
    g.roomaddr = 0x9000;
    m.chain(g.mapstart, {m0, "\xFF", "\xFF", m1, "\x40"});
    std::vector<std::string> recs;
    for (int r = 0; r <= 0x100; ++r) recs.push_back(roomrec(wordat(r < 0x100 ? 0xC000 : 0xC006)));
    m.rooms(recs);
    loadimage(m.img);
    g.roomnames[0x100] = "High";
    EXPECT_EQ(run(0, "key Down 3\nkey R\n"), 1);
    EXPECT_TRUE(text("00 01 02 03 04 ", 160, 80, g.paneltextcolour));
    EXPECT_FALSE(text("05", 280, 80, g.paneltextcolour));
    EXPECT_TRUE(text("100", 28, 144, g.notetextcolour));
    EXPECT_TRUE(text("High", 60, 144, g.notetextcolour));
    EXPECT_EQ(run(0, "key Esc\n"), 1);
    EXPECT_TRUE(text("100 ", 160, 128, g.paneltextcolour));
}

TEST_F(DataListsScreen, TwentyEntriesBringTheDeletedOneIntoView) {
    qvtest::smallformat(3, 0xC013);
    m.chain(g.mapstart, {std::string(20, '\xFF'), "\x40"});
    m.rooms({roomrec(wordat(0xC000)), roomrec(wordat(0xC000)), roomrec(wordat(0xC00F)), roomrec(wordat(0xC000))});
    loadimage(m.img);
    // Down to entry 15, delete it, back to the top, entry 2 as its default.
    EXPECT_EQ(run(0, "key Down 15\nkey X\nkey Enter\nkey Up 15\nkey Down 2\nkey Z\n"), 1);
    EXPECT_TRUE(text(" 11", 24, 80, g.listtextcolour));
    EXPECT_TRUE(text(" 15", 24, 144, g.listtextcolour));
    EXPECT_TRUE(showsglyph(qvtest::shown(), g.arrowglyph, 112, 144, g.warningcolour));
    EXPECT_TRUE(text("2", 120, 144, g.paneltextcolour));
    EXPECT_TRUE(text("ADD", 24, 224, g.listtextcolour));   // the last row shown
    // The hand is beside entry 15: Z there starts its default selection again.
    {
        auto shot = shotafter(0, "key Down 15\nkey X\nkey Enter\nkey Up 15\nkey Down 2\nkey Z\nkey Z\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Select new map", "to default to ", 88, 92));
    }
    // Esc ends a selection with the pending entry on top; a short list keeps top at 0.
    EXPECT_EQ(run(0, "key Down 15\nkey X\nkey Enter\nkey Esc\n"), 1);
    EXPECT_TRUE(text(" 15", 24, 80, g.listtextcolour));
}

TEST_F(DataListsScreen, ClicksOnRowsActWithoutMovingTheHand) {
    mapimage();
    // The hand on entry 2; a click above the rows does nothing, one on row 4
    // (ADD) adds and brings the hand to the new entry; a click on row 1 edits
    // entry 1 (nothing yet for maps) and leaves the hand, so X deletes entry 4.
    EXPECT_EQ(run(0, "key Down 2\nclick 30 75\nclick 30 140\nclick 30 92\nkey X\n"), 1);
    // Entry 4 was deleted at once: a free slot of no bytes.
    EXPECT_TRUE(text("----", 72, 144, g.paneltextcolour) && text("    0", 112, 144, g.paneltextcolour));
    EXPECT_TRUE(text("ADD", 24, 160, g.listtextcolour));
    // A click on row 1 while the hand is on row 2: X then deletes entry 2,
    // and Esc puts the pending entry on top.
    EXPECT_EQ(run(0, "key Down 2\nclick 30 92\nkey X\nkey Enter\nkey Esc\n"), 1);
    EXPECT_TRUE(text("  2", 24, 80, g.listtextcolour));
    // Three entries and ADD: the hand can reach row 9, where Z does nothing.
    EXPECT_EQ(run(0, "key Down 9\nkey Z\nkey Esc\n"), 1);
    EXPECT_TRUE(unchanged());
}

TEST_F(DataListsScreen, RoomNameNote) {
    mapimage();
    g.roomnames[0] = "The long name of room zero";
    EXPECT_EQ(run(0, "key R\n"), 1);
    auto s = qvtest::shown();
    EXPECT_EQ(s.at(20, 92), colour(g.notecolour));
    EXPECT_EQ(s.at(227, 107), colour(g.notecolour));
    EXPECT_TRUE(text("00", 28, 96, g.notetextcolour));
    EXPECT_TRUE(text(":", 44, 96, g.notetextcolour));
    EXPECT_TRUE(text("The long name of roo", 60, 96, g.notetextcolour));
    EXPECT_TRUE(text(" esc:return to menu", 0, 272, g.helplinetextcolour));
    // Other keys keep the note; Esc ends it.
    EXPECT_EQ(run(0, "key R\nkey A\nkey Esc\nkey Esc\n"), 1);
    // No users: nothing happens; a first user without a name shows an empty name.
    EXPECT_EQ(run(0, "key Down\nkey R\n"), 1);
    EXPECT_EQ(qvtest::shown().at(100, 108), colour(g.panelcolour));
    EXPECT_EQ(run(0, "key Down 3\nkey R\n"), 1);
    EXPECT_TRUE(text("01:", 28, 144, g.notetextcolour));
    EXPECT_TRUE(text("                    ", 60, 144, g.notetextcolour));
    // The window closing ends the note and the manager.
    EXPECT_EQ(run(0, "key R\nclose\n"), 1);
}

TEST_F(DataListsScreen, CancelAsksOnlyAfterAChosenDefault) {
    mapimage();
    EXPECT_EQ(run(0, "key Down 4\nkey Z\nkey Esc\n"), 1);               // after Add
    EXPECT_EQ(run(0, "key Down 4\nkey Z\nkey X\nkey Esc\n"), 1);        // after deleting a new entry
    {
        auto shot = shotafter(0, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Esc\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Abandon edits ", "   to maps?   ", 92, 88));
    }
    EXPECT_EQ(run(0, "key X\nkey Enter\nkey Down 3\nkey Z\nkey Esc\nkey Esc\nclick 150 40\nkey Enter\n"), 1);
    EXPECT_EQ(run(0, "key X\nkey Enter\nkey Down 3\nkey Z\nclose\n"), 1);   // closing never asks
    EXPECT_TRUE(unchanged());
    entimage();
    EXPECT_EQ(run(1, "key C\nkey Esc\n"), 1);   // after Transfer
    {
        auto shot = shotafter(1, "key X\nkey Enter\nkey Down\nkey Z\nkey Esc\n");
        EXPECT_TRUE(qvtest::showsdialog(shot, "Abandon edits ", " to NPC data? ", 92, 88));
    }
    EXPECT_TRUE(unchanged());
}

TEST_F(DataListsScreen, EnterSavesAlsoDuringDefaultSelection) {
    mapimage();
    EXPECT_EQ(run(0, "key X\nkey Enter\nkey Enter\n"), 0);
    EXPECT_TRUE(unchanged());   // the pending entry is written as it was
    EXPECT_EQ(g.editedflag, 1);
    // The Save button, after a transfer in entity-list mode.
    m = ManagerImage();
    entimage();
    EXPECT_EQ(run(1, "key Down\nkey C\nclick 20 40\n"), 0);
    EXPECT_EQ(workingcopy()[size_t(g.npc2start)], 0x00);
    EXPECT_EQ(workingcopy()[size_t(g.npc2start + 1)], 0x81);
}

}  // namespace
