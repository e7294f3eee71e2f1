// The large map window's configuration screen on the window's state: the
// copies it works on, written back only by "  Save config  ", the room and
// the hand-chosen sets, the scheme list, the toggles and the ways out.
#include "map/largeconfig.h"

#include <map>
#include <tuple>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "tests/fixtures/waithook.h"
#include "tests/map/largefixture.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using namespace qvtest;

// Each test here feeds a script of keys and clicks to largeconfig, working on the fixture's state
// s, and then reads the outcome from s and from the display image. A typical case reopens s on a
// start room, takes a snapshot with fields, runs the script and compares, so cases in a table do
// not depend on each other. Wait hooks step in while the script runs, to take pictures, close the
// window or swap a path, and are keyed by how many inputs are still queued. Several tests end by
// comparing the working copy with the image's bytes, because the screen changes the state and not
// the file.
class LargeConfig : public LargeStateTest {
protected:
    // largeconfig reports through s, so the 0 handed to runscreen is just a filler result. The
    // caller must have put s in the wanted starting state first.
    void run(const std::string& input) {
        runscreen(input, [&] {
            largeconfig(s);
            return 0;
        });
    }
    // Runs the screen and keeps what the display image held at each wait,
    // by the number of inputs still queued once the wait had taken its own.
    std::map<size_t, platform::GridData> runshots(const std::string& input) {
        std::map<size_t, platform::GridData> shots;
        // emplace keeps the first picture for a given count, so a later wait with the same number
        // pending does not replace it. A picture shows the screen before the input just taken has
        // had its effect: with four inputs, key 3 holds the screen as it opened.
        WaitHook hook([&](size_t pending) { shots.emplace(pending, largeshown()); });
        run(input);
        return shots;
    }
    // make_tuple copies the values, so a snapshot taken before a run stays as it was while s
    // changes. The order matters: the toggle test overwrites entries 5, 6, 12, 13 and 14 by number
    // (scheme, autotidy, screenedge, npcframes, entrances), so a field inserted earlier in the
    // list shifts them.
    static auto fields(const LargeWindowState& st) {
        const RoomFields& r = st.room;
        return std::make_tuple(st.m.roomid, st.m.roomrecord, st.m.gset, st.m.sset, st.m.customsets, st.m.scheme,
                               st.m.autotidy, r.exit0, r.flags, r.npcdata, r.npcset, r.entptr, st.screenedge,
                               st.npcframes, st.entrances, st.m.map, st.m.edited, st.m.rooms);
    }
    // The room-id box's text and whether the "?" after it shows.
    static bool showsroom(const platform::GridData& p, const std::string& id, bool custom) {
        // The second half compares with custom instead of just looking for the glyph, so passing
        // false demands that the "?" is absent.
        return showstext(p, id, 120, 104, g.notetextcolour) &&
               showsglyph(p, '?', 136, 104, g.warningcolour) == custom;
    }
    // Checked after leaving by cancel as well as by save: the screen has painted over the window's
    // picture, so both ways out ask for it to be built and drawn again.
    void expectrequests() {
        EXPECT_TRUE(s.rebuild);
        EXPECT_TRUE(s.render);
    }
};

TEST_F(LargeConfig, SaveConfigWritesBackTheTogglesAndTheScheme) {
    struct Case {
        const char* what;
        std::string input;
        int edge, npcs, entrances, tidy, scheme;
    };
    // The hand starts on Room ID and Down passes Customise, Col., the four toggles and Clear all,
    // so "key Down 3" lands on Screen edge. The clicks probe the borders: toggle rows take x from
    // 56 to 151, so 55 and 152 miss. Scheme rows start 4 pixels above their text, so y 100 is the
    // top of row 1, whose text is at 88 + 16 = 104.
    const Case cases[] = {
        {"Enter at once", "key Enter\n", 0, 0, 0, 0, 0},
        {"the four toggles by keys", "key Down 3\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         1, 1, 1, 1, 0},
        {"a toggle flipped twice", "key Down 4\nkey Z\nkey Z\nkey Enter\n", 0, 0, 0, 0, 0},
        {"the toggles by clicks anywhere on their rows, then the Save button",
         "click 120 152\nclick 56 168\nclick 151 184\nclick 100 200\nclick 24 48\n", 1, 1, 1, 1, 0},
        {"Save's bottom-right corner", "click 60 168\nclick 143 63\n", 0, 1, 0, 0, 0},
        {"clicks beside the rows do nothing", "click 55 152\nclick 100 99\nclick 152 168\nclick 100 228\nkey Enter\n",
         0, 0, 0, 0, 0},
        {"Up stops at Room ID, Down at Clear all", "key Up 2\nkey Down 3\nkey Z\nkey Down 9\nkey Up\nkey Z\nkey Enter\n",
         1, 0, 0, 1, 0},
        {"the scheme list by keys", "key Down 2\nkey Z\nkey Down 2\nkey Z\nkey Enter\n", 0, 0, 0, 0, 2},
        {"the scheme list's Enter, hand stopped at access", "key Down 2\nkey Z\nkey Down 6\nkey Enter\nkey Enter\n", 0,
         0, 0, 0, 4},
        {"a click on the scheme list's last row", "click 100 136\nclick 40 148\nkey Enter\n", 0, 0, 0, 0, 4},
        {"a click on the list's second row's top", "key Down 2\nkey Z\nkey Down 3\nclick 127 100\nkey Enter\n", 0, 0,
         0, 0, 1},
        {"Esc leaves the scheme list unchanged", "key Down 2\nkey Z\nkey Down\nkey Esc\nkey Enter\n", 0, 0, 0, 0, 0},
        {"its Cancel button too", "click 100 136\nkey Down\nclick 40 48\nkey Enter\n", 0, 0, 0, 0, 0},
        {"Up stops at classic", "click 100 136\nkey Up\nkey Z\nkey Enter\n", 0, 0, 0, 0, 0},
        {"the room chooser left keeps the room", "key Z\nkey Down 2\nkey Esc\nkey Enter\n", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = openstate(startroom);
        // The expectation starts from the state as opened and replaces just the five values a case
        // may change, so a side effect on the room, the map or the sets also fails the comparison.
        auto want = fields(s);
        std::get<5>(want) = c.scheme;
        std::get<6>(want) = c.tidy;
        std::get<12>(want) = c.edge;
        std::get<13>(want) = c.npcs;
        std::get<14>(want) = c.entrances;
        run(c.input);
        EXPECT_EQ(fields(s), want);
        expectrequests();
    }
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(LargeConfig, ChoosingARoomHandsBackItsRecordTilesetsAndEntities) {
    // The window opened on hand-chosen sets: "?" after the room id.
    s.m.customsets = 1;
    // A set differing by hand from the room's record, together with customsets, gives the room
    // choice below something to undo.
    s.m.gset = 0x0B;
    run("key Esc\n");
    EXPECT_TRUE(showsroom(largeshown(), "03", true));

    // The chooser opens on the current room, 3, so two Downs reach room 5.
    const int room = 5;
    const std::string& rec = mi.records[size_t(room)];
    // Bytes 2, 3 and 8 of the record are read below, so a short record has to stop the test here.
    ASSERT_GE(rec.size(), 11u);
    // If both rooms shared an entity list, the pointer and list checks below would pass even when
    // nothing had been reloaded.
    ASSERT_NE(mi.roomlist[size_t(room)], mi.roomlist[size_t(startroom)]);
    run("key Z\nkey Down 2\nkey Z\nkey Enter\n");
    EXPECT_TRUE(showsroom(largeshown(), "05", false));
    EXPECT_EQ(s.m.roomid, room);
    EXPECT_EQ(s.m.roomrecord, rec);
    EXPECT_EQ(s.m.customsets, 0);
    // Without the cast, a record byte of 80 hex or more could turn negative where char is signed
    // and would not match the int field.
    EXPECT_EQ(s.m.gset, static_cast<unsigned char>(rec[2]));
    EXPECT_EQ(s.m.sset, static_cast<unsigned char>(rec[3]));
    EXPECT_EQ(s.room.exit0, 2 * room);
    EXPECT_EQ(s.room.flags, roomflags(room));
    EXPECT_EQ(s.room.npcset, static_cast<unsigned char>(rec[8]));
    // The lookup takes two steps: roomlist gives the number of the room's entity list, and entat
    // gives that list's place in the image, from which the pointer word is made.
    EXPECT_EQ(s.room.entptr, pointerword(mi.entat[size_t(mi.roomlist[size_t(room)])]));
    EXPECT_EQ(s.room.npcdata, mi.entlists[size_t(mi.roomlist[size_t(room)])]);
    // The map being edited stays; nothing is written.
    EXPECT_EQ(s.m.map, casemap(casemixed));
    // Choosing another room does not count as an edit of the map, so the window has no map change
    // to ask about on this account.
    EXPECT_EQ(s.m.edited, 0);
    EXPECT_EQ(s.m.rooms, mi.records);
    expectrequests();
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

// Opens Customise, goes straight back and saves. Writing the copies back unaltered must leave
// every compared field as it was, the custom mark included.
TEST_F(LargeConfig, SavingWithoutChoosingARoomKeepsTheSameRecordAndEntities) {
    const auto before = fields(s);
    run("key Down\nkey Z\nkey Esc\nkey Enter\n");
    EXPECT_EQ(fields(s), before);
}

TEST_F(LargeConfig, CustomiseRowsChooseByHandAndMarkTheSetsCustom) {
    const int gset = s.m.gset, sset = s.m.sset, npcset = s.room.npcset, entptr = s.room.entptr;
    // Two things below rely on list 0: it is the expected list when a case gives -1, and one Down
    // in the chooser has to arrive at list 1.
    ASSERT_EQ(mi.roomlist[size_t(startroom)], 0);
    struct Case {
        const char* what;
        std::string input;
        int gset, sset, npcset;
        int list;   // the entity list chosen (index into the image's lists), -1 the room's own
        int custom;
    };
    // Each input runs inside Customise, since the loop puts the keys that open it in front and
    // those that leave and save behind. Choosing is what sets the custom mark, even when the value
    // stays the same: in "Down stops at pics" the second Z accepts the current set and custom
    // still becomes 1. Rows start 4 pixels above their text, so the pics row, with text at 128,
    // ends at y 139 and a click at 140 misses.
    const Case cases[] = {
        {"GSet: the next set", "key Z\nkey Down\nkey Z\n", gset + 1, sset, npcset, -1, 1},
        {"GSet chooser left", "key Z\nkey Esc\n", gset, sset, npcset, -1, 0},
        {"NPC list chooser left", "key Down 2\nkey Z\nkey Down\nkey Esc\n", gset, sset, npcset, -1, 0},
        {"pics chooser left", "key Down 3\nkey Z\nkey Down\nkey Esc\n", gset, sset, npcset, -1, 0},
        {"SSet: the next set", "key Down\nkey Z\nkey Down\nkey Z\nkey Enter\n", gset, sset + 1, npcset, -1, 1},
        {"NPC list: the second list", "key Down 2\nkey Z\nkey Down\nkey Z\n", gset, sset, npcset, 1, 1},
        {"NPC list by a click on its row", "click 151 108\nkey Down\nkey Z\n", gset, sset, npcset, 1, 1},
        {"pics: the next set", "key Down 3\nkey Enter\nkey Down\nkey Z\n", gset, sset, npcset + 1, -1, 1},
        {"Down stops at pics", "key Down 5\nkey Z\nkey Z\n", gset, sset, npcset, -1, 1},
        {"a click on GSet's box", "click 96 76\nkey Down\nkey Z\n", gset + 1, sset, npcset, -1, 1},
        {"a click below the rows does nothing", "click 100 140\nclick 95 80\n", gset, sset, npcset, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = openstate(startroom);
        run("key Down\nkey Z\n" + c.input + "key Esc\nkey Enter\n");
        EXPECT_EQ(s.m.gset, c.gset);
        EXPECT_EQ(s.m.sset, c.sset);
        EXPECT_EQ(s.room.npcset, c.npcset);
        EXPECT_EQ(s.room.entptr, c.list < 0 ? entptr : pointerword(mi.entat[size_t(c.list)]));
        // The pointer and the list's contents are checked separately, because a new pointer with
        // the old contents would leave the state inconsistent.
        EXPECT_EQ(s.room.npcdata, mi.entlists[size_t(c.list < 0 ? 0 : c.list)]);
        EXPECT_EQ(s.m.customsets, c.custom);
        EXPECT_EQ(s.m.roomid, startroom);
        EXPECT_EQ(s.m.roomrecord, mi.records[size_t(startroom)]);
        EXPECT_TRUE(showsroom(largeshown(), "03", c.custom == 1));
    }
    // Back by its button.
    s = openstate(startroom);
    // The click is on the Back button's bottom-right pixel, which still counts as inside; Enter
    // then saves from the configuration panel.
    run("key Down\nkey Z\nkey Z\nkey Down\nkey Z\nclick 127 63\nkey Enter\n");
    EXPECT_EQ(s.m.gset, gset + 1);
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

// A list pointer chosen while the working copy cannot be opened: the pointer
// is taken, the sets count as chosen by hand and the entity list stays.
TEST_F(LargeConfig, ChosenListPointerWithTheWorkingCopyGoneKeepsTheList) {
    const std::string list = s.room.npcdata;
    // Were the two lists equal, keeping the old one could not be told from loading the new one.
    ASSERT_NE(list, mi.entlists[1]);
    const std::string kept = g.tempfile;
    {
        // The chooser's Z is taken with two inputs still to come.
        WaitHook hook([&](size_t pending) {
            // The hook acts in the wait that takes the Z, before the choice is carried out. "key
            // Down 2" counts as two inputs, so the script has nine, and after the seventh, the Z,
            // two are left: Esc and Enter.
            if (pending == 2) g.tempfile = dir.file("missing.tmp");
            if (pending < 2) g.tempfile = kept;
        });
        run("key Down\nkey Z\nkey Down 2\nkey Z\nkey Down\nkey Z\nkey Esc\nkey Enter\n");
    }
    // Puts the path back even if no later wait did, since workingcopy is read below.
    g.tempfile = kept;
    EXPECT_EQ(s.room.entptr, pointerword(mi.entat[1]));
    EXPECT_EQ(s.room.npcdata, list);
    EXPECT_EQ(s.m.customsets, 1);
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(LargeConfig, CancelConfigDropsEveryCopy) {
    // The script touches each kind of copy before leaving, so a cancel that forgot one would show.
    // The hand carries on from where it was: after Customise it is on that row, one Down reaches
    // Col., and three Downs in the list go from scheme 0 to 3.
    const std::string changes =
        "key Z\nkey Down 2\nkey Z\n"                   // room 5
        "key Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Esc\n"   // a GSet by hand
        "key Down\nkey Z\nkey Down 3\nkey Z\n"         // scheme currents
        "key Down\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\n";   // the toggles
    struct Case {
        const char* what;
        std::string out;
        bool closelarge;
    };
    const Case cases[] = {
        {"Esc", "key Esc\n", false},
        {"the Cancel config button", "click 143 87\n", false},
        {"the main window closed", "close\n", false},
        {"the large window closed", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = openstate(startroom);
        const auto before = fields(s);
        {
            WaitHook hook([&](size_t pending) {
                // For this way out the script has no leaving key. The flag is raised in the wait
                // that takes the last toggle's Z, so the screen has to notice the closing by
                // itself.
                if (c.closelarge && pending == 0) g.largeclosedflag = 1;
            });
            run(changes + c.out);
        }
        // The flag is global and would close the next case's screen too if it stayed set.
        g.largeclosedflag = 0;
        EXPECT_EQ(fields(s), before);
        expectrequests();
    }
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(LargeConfig, SubPanelsGiveWayWhenTheWindowCloses) {
    struct Case {
        const char* what;
        std::string input;
    };
    // Both scripts stop inside a sub-panel with a change already made, a GSet in one and the
    // Screen edge toggle in the other. Closing must pass out through both levels and drop that
    // change.
    const Case cases[] = {
        {"in Customise after a choice", "key Down\nkey Z\nkey Z\nkey Down\nkey Z\nkey Down\n"},
        {"in the scheme list", "key Down 3\nkey Z\nkey Up\nkey Z\nkey Down\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s = openstate(startroom);
        const auto before = fields(s);
        {
            WaitHook hook([&](size_t pending) {
                if (pending == 0) g.largeclosedflag = 1;
            });
            run(c.input);
        }
        g.largeclosedflag = 0;
        EXPECT_EQ(fields(s), before);
    }
}

TEST_F(LargeConfig, EntityListPointerZeroShowsDashes) {
    s = openstate(0);
    ASSERT_EQ(s.room.entptr, 0);
    // Of the four inputs, the first Esc is taken with one left, and at that wait Customise is
    // still on the screen. Picture 1 is therefore the one with the NPC list row, at y 80 + 16 * 2
    // = 112.
    auto shots = runshots("key Down\nkey Z\nkey Esc\nkey Esc\n");
    ASSERT_TRUE(shots.count(1));
    EXPECT_TRUE(showstext(shots[1], "----", 104, 112, g.notetextcolour));
    s = openstate(startroom);
    shots = runshots("key Down\nkey Z\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(showstext(shots[1], hexdigits(s.room.entptr, 4), 104, 112, g.notetextcolour));
}

// Every pixel of the three panels, against the picture laid out here from
// their tables; around the left panel the last display image stays.
TEST_F(LargeConfig, PanelsWholePictureWithTheHand) {
    s.screenedge = 1;
    s.m.autotidy = 1;
    s.m.scheme = g.schemecurrents;
    s.m.customsets = 1;
    const int before = 100;   // what the window's last pass showed
    // A single known colour under everything makes stray drawing outside the panel and the help
    // line visible as wrong pixels.
    platform::clearGrid(g.largedisplaygrid, palettecolour(before));
    const auto shots = runshots("key Down 2\nkey Down 5\nkey Up 6\nkey Z\nkey Down 3\nkey Esc\nkey Down\nkey Z\nkey Esc\n"
                                "key Esc\n");
    // Clearing first also wipes the previous shot's panel and hand, which lets one grid serve for
    // all the shots.
    auto base = [&](int grid, const std::string& help) {
        platform::clearGrid(grid, palettecolour(before));
        fillbox(grid, 16, 40, 151, 247, g.notecolour);
        fillbox(grid, 0, 416, 567, 423, g.helplinecolour);
        drawtext(grid, help, 0, 416, g.helplinetextcolour);
    };
    auto config = [&](int grid) {
        base(grid, " arrows:move  Z:select  LMB:select  enter:save  esc:cancel");
        auto button = [&](int x1, int y1, int x2, int y2, const char* t, int tx, int ty) {
            fillbox(grid, x1, y1, x2, y2, g.buttoncolour);
            drawtext(grid, t, tx, ty, g.buttontextcolour);
        };
        button(24, 48, 143, 63, "  Save config  ", 24, 52);
        button(24, 72, 143, 87, " Cancel config ", 24, 76);
        drawtext(grid, " Room ID", 24, 104, g.notetextcolour);
        fillbox(grid, 112, 102, 143, 113, g.detailcolour);
        drawtext(grid, "03", 120, 104, g.notetextcolour);
        drawglyph(grid, '?', 136, 104, g.warningcolour);
        button(56, 116, 143, 131, " Customise ", 56, 120);
        drawtext(grid, "Col.", 24, 136, g.notetextcolour);
        fillbox(grid, 64, 134, 143, 145, g.detailcolour);
        drawtext(grid, "currents", 72, 136, g.notetextcolour);
        const char* labels[] = {"Screen edge", "NPC frames", "Entrances", "Auto tidy"};
        // Follows from the state set at the top: screenedge and autotidy are 1, the middle two
        // keep their opening value of 0.
        const bool on[] = {true, false, false, true};
        for (int k = 0; k < 4; ++k) {
            drawtext(grid, labels[k], 24, 152 + 16 * k, g.notetextcolour);
            fillbox(grid, 120, 152 + 16 * k, 127, 159 + 16 * k, g.togglecolour);
            drawglyph(grid, on[k] ? g.onglyph : g.offglyph, 120, 152 + 16 * k, g.togglemarkcolour);
        }
        button(56, 212, 143, 227, " Clear all ", 56, 216);
    };
    auto customise = [&](int grid) {
        base(grid, " arrows:move  Z:select  LMB:select  esc:back");
        fillbox(grid, 40, 48, 127, 63, g.buttoncolour);
        drawtext(grid, "   Back    ", 44, 52, g.buttontextcolour);
        const char* labels[] = {"GSet", "SSet", "NPC list", " - pics "};
        // Read from s after the run, which is sound here because the script leaves by Esc and so s
        // still holds what the panel showed.
        const std::string values[] = {hexdigits(s.m.gset, 2), hexdigits(s.m.sset, 2), hexdigits(s.room.entptr, 4),
                                      hexdigits(s.room.npcset, 2)};
        for (int r = 0; r < 4; ++r) {
            const int y = 80 + 16 * r;
            drawtext(grid, labels[r], 24, y, g.notetextcolour);
            // Glyphs are 8 pixels wide, so the pointer's four digits from x 104 reach 135 and need
            // the wider box; two digits end at 119 and fit in the one ending at 127.
            fillbox(grid, 96, y - 2, r == 2 ? 143 : 127, y + 9, g.detailcolour);
            drawtext(grid, values[r], 104, y, g.notetextcolour);
        }
    };
    auto schemes = [&](int grid) {
        base(grid, " arrows:move  Z:select  LMB:select  esc:cancel");
        fillbox(grid, 40, 48, 127, 63, g.buttoncolour);
        drawtext(grid, "  Cancel   ", 44, 52, g.buttontextcolour);
        fillbox(grid, 40, 80, 127, 167, g.detailcolour);
        for (int i = 0; i < 5; ++i) drawtext(grid, schemename(i), 52, 88 + 16 * i, g.notetextcolour);
    };
    struct Shot {
        const char* what;
        // The number queued after the wait took its input, so a shot shows the effect of the
        // inputs before that one. Pending 14 is the wait that takes the first Up, with the hand
        // still on Clear all after seven Downs.
        size_t pending;
        int panel;   // 0 configuration, 1 Customise, 2 schemes
        int handx, handy;
    };
    // Inputs: Down x7, Up x6, Z, Down x3, Esc, Down, Z, Esc, Esc: 22.
    const Shot shotsat[] = {
        {"opened: hand on Room ID", 21, 0, 104, 104},
        {"on Customise", 20, 0, 48, 120},
        {"on Col.", 19, 0, 56, 136},
        {"on Clear all", 14, 0, 48, 216},
        {"on Customise again", 8, 0, 48, 120},
        {"Customise opened", 7, 1, 88, 80},
        {"Customise, hand on pics", 4, 1, 88, 128},
        {"back on the configuration", 3, 0, 48, 120},
        {"on Col. again", 2, 0, 56, 136},
        {"the scheme list at currents", 1, 2, 36, 88 + 16 * 3},
        {"back from the scheme list", 0, 0, 56, 136},
    };
    const int want = platform::createGrid(568, 424);
    for (const Shot& sh : shotsat) {
        SCOPED_TRACE(sh.what);
        ASSERT_TRUE(shots.count(sh.pending));
        if (sh.panel == 0) config(want);
        else if (sh.panel == 1) customise(want);
        else schemes(want);
        // Drawn last because the hand lies on top of the panel.
        drawhand(want, sh.handx, sh.handy);
        const platform::GridData& p = shots.at(sh.pending);
        const platform::GridData* w = platform::gridData(want);
        // The loop indexes both pixel arrays with one counter, so their sizes must agree first.
        ASSERT_EQ(p.pixels.size(), w->pixels.size());
        int wrong = 0;
        // Counting the differences gives one failure per shot with its extent, where a check on
        // each pixel could print thousands.
        for (size_t i = 0; i < p.pixels.size(); ++i) wrong += p.pixels[i] != w->pixels[i];
        EXPECT_EQ(wrong, 0);
    }
    platform::destroyGrid(want);
}

}  // namespace
