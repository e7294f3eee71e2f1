// The structural tileset editor run headless on the room image: the page
// and its summaries, opening on the last tile, the pick mode with and
// without the caller's set, accept mode's preview, and the preview fields.
// The image is compared whole after every run: only Save may write.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "rooms/gsets.h"
#include "rooms/roomrecords.h"
#include "rooms/schemes.h"
#include "rooms/sseteditor.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

class SsetEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        ri = qvtest::makeroomimage();
        loadimage(ri.image);
        loadrooms(rooms);
    }
    int run(int set, int& tile, int roomid, int mode, const std::string& input, const std::string& setbytes = "",
            int gset = -1) {
        return runscreen(input, [&] { return editsset(set, tile, roomid, mode, rooms, scheme, setbytes, gset); });
    }
    static int rowy(int i) { return 100 + 24 * i; }
    void unchanged() { EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), ""); }

    qvtest::RoomImage ri;
    std::vector<std::string> rooms;
    int scheme = 0;
};

TEST_F(SsetEditor, OpenedOnTileThirtyOneShowsTheLastPageWithTwoEmptyRows) {
    int tile = 31;
    // Down twice reaches the empty row 5; Z there chooses nothing; Up 3 and Z
    // choose tile 30.
    EXPECT_EQ(run(7, tile, 0, ssetpick, shotline("p.bmp") + "key Down 2\nkey Z\nkey Up 3\nkey Z\n"), 0);
    EXPECT_EQ(tile, 30);
    const platform::GridData p = shot("p.bmp");
    EXPECT_TRUE(qvtest::showstext(p, "1C", 40, rowy(0), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(p, "1E", 40, rowy(2), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(p, "FILL", 32, rowy(2) + 8, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(p, "1F", 40, rowy(3), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(p, "RIDE", 32, rowy(3) + 8, g.indextextcolour));
    EXPECT_FALSE(qvtest::showstext(p, "20", 40, rowy(4), g.indextextcolour));
    EXPECT_EQ(p.at(200, rowy(4)), colour(g.panelcolour));
    EXPECT_TRUE(qvtest::showstext(p, "  Cancel  ", 32, 36, g.buttontextcolour));
    EXPECT_EQ(p.at(130, 40), colour(g.panelcolour));   // one button only
    EXPECT_TRUE(qvtest::showstext(p, " arrows:move  LMB:select  tab:config", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(p, " esc:cancel  Z:select  X:details", 0, 280, g.helplinetextcolour));
    unchanged();
}

// Whether the 16 x 16 metatile on the display at row i is tile t of the
// set drawn from graphical set gset in the scheme's colours.
::testing::AssertionResult showsmetatile(const std::string& set, int t, int gset, int scheme, int i) {
    std::string bytes;
    readgset(gset, bytes);
    DecodedTileset tiles;
    decodegset(bytes, tiles);
    int row = 0, cls = 0;
    tileclass(scheme, uint8_t(set[size_t(2 * t)]), uint8_t(set[size_t(2 * t + 1)]), row, cls);
    ColourMap pal;
    schemepalette(row, pal);
    fillbox(g.canvasgrid, 0, 0, 15, 15, g.backgroundcolour);
    for (int k = 0; k < 4; ++k) drawromtile(g.canvasgrid, g.maptilepos + 16 * tiles[size_t(t)][size_t(k)], 8 * (k & 1), 8 * (k >> 1), pal);
    if (qvtest::sameblock(g.canvasgrid, 0, 0, g.displaygrid, 128, 100 + 24 * i, 16, 16)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "metatile " << t << " of gset " << gset << " not at row " << i;
}

std::string storedset(int n) {
    std::string s;
    for (int t = 0; t < 32; ++t) {
        s += char(qvtest::ssettile(n, t) >> 8);
        s += char(qvtest::ssettile(n, t) & 0xFF);
    }
    return s;
}

TEST_F(SsetEditor, RowsShowNumberBytesMetatileAndSummary) {
    int tile = 24;   // set 3 from tile 24: two basic tiles, the three special types, type 1
    EXPECT_EQ(run(3, tile, 2, ssetaccept, shotline("a.bmp") + "key Esc\n"), 1);
    const platform::GridData a = shot("a.bmp");
    const struct {
        const char *line1, *line2;
    } rows[] = {
        {"damage3/", "enc0/glider"}, {"south  /", "enc1/open"}, {"special/", "shop 13"},
        {"special/", "warp back"},   {"special/", "sound 03"},  {"???    /", "???"},
    };
    for (int i = 0; i < 6; ++i) {
        const int t = 24 + i, ab = qvtest::ssettile(3, t);
        EXPECT_TRUE(qvtest::showstext(a, hexdigits(t, 2), 40, rowy(i), g.indextextcolour)) << t;
        EXPECT_TRUE(qvtest::showstext(a, hexdigits(ab >> 8, 2), 72, rowy(i), g.fieldtextcolour)) << t;
        EXPECT_TRUE(qvtest::showstext(a, hexdigits(ab & 0xFF, 2), 96, rowy(i), g.fieldtextcolour)) << t;
        EXPECT_TRUE(qvtest::showstext(a, rows[i].line1, 160, rowy(i), g.paneltextcolour)) << t;
        EXPECT_TRUE(qvtest::showstext(a, rows[i].line2, 160, rowy(i) + 8, g.paneltextcolour)) << t;
        EXPECT_TRUE(showsmetatile(storedset(3), t, 2, g.schemeclassic, i));   // room 2's graphical set
    }
    EXPECT_TRUE(qvtest::showstext(a, "  Accept  ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "  Cancel  ", 128, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "Preview as:", 32, 56, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "classic", 88, 72, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "02", 216, 72, g.fieldtextcolour));
    EXPECT_EQ(a.at(210, 71), colour(g.nafieldcolour));   // a room given by the caller cannot change
    EXPECT_TRUE(qvtest::showstext(a, " enter:accept  esc:cancel  Z:preview", 0, 280, g.helplinetextcolour));
    unchanged();
}

TEST_F(SsetEditor, PickModeShowsTheCallersSetOnlyWhenItIsSixtyFourBytes) {
    std::string own(64, '\0');
    for (int i = 0; i < 64; ++i) own[size_t(i)] = char(0xF0 - i);
    const struct {
        std::string setbytes;
        std::string shown;
    } cases[] = {{own, own}, {std::string(), storedset(5)}, {own.substr(0, 63), storedset(5)}, {own + "x", storedset(5)}};
    for (const auto& c : cases) {
        int tile = 2;
        EXPECT_EQ(run(5, tile, 0, ssetpick, shotline("p.bmp") + "key Esc\n", c.setbytes), 1);
        EXPECT_EQ(tile, 2);
        const platform::GridData p = shot("p.bmp");
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(qvtest::showstext(p, hexdigits(uint8_t(c.shown[size_t(2 * i)]), 2), 72, rowy(i), g.fieldtextcolour))
                << c.setbytes.size() << " " << i;
            EXPECT_TRUE(qvtest::showstext(p, hexdigits(uint8_t(c.shown[size_t(2 * i + 1)]), 2), 96, rowy(i), g.fieldtextcolour))
                << c.setbytes.size() << " " << i;
        }
    }
    // A click on a row chooses it without moving the hand; rows 4 and 5 of
    // the page from 0x1C hold nothing.
    int tile = 9;
    EXPECT_EQ(run(5, tile, 0, ssetpick, "click 40 148\n"), 0);
    EXPECT_EQ(tile, 10);
    tile = 31;
    EXPECT_EQ(run(5, tile, 0, ssetpick, "click 100 200\nclick 140 239\nkey Enter\nclick 200 40\nclick 40 40\n"), 1);
    EXPECT_EQ(tile, 31);
    unchanged();
}

TEST_F(SsetEditor, PickModeMovesScrollsAndChooses) {
    const struct {
        int tile;
        const char* input;
        int chosen;
    } cases[] = {
        {0, "key Down 6\nkey Z\n", 6},                   // Down on row 5 scrolls by one
        {0, "key Up\nkey Z\n", 0},                       // nothing above tile 0
        {5, "key Up 2\nkey Z\n", 3},                     // page from 4, hand on row 1
        {5, "key Up 3\nkey Z\n", 2},                     // row 0 scrolls up
        {8, "click 40 240\nclick 100 100\n", 9},         // the lower bar scrolls, the row is clicked
        {8, "click 119 95\nkey Z\n", 7},                 // the upper bar scrolls, the hand keeps its row
        {0, "click 40 90\nclick 40 88\nkey Z\n", 0},     // the hidden upper bar does nothing
        {28, "click 40 247\nclick 143 119\n", 28},       // at the end nothing scrolls
        {12, "key Tab\nkey Down\nkey Tab\nkey Down\nkey Z\n", 13},   // the fields hold no rows
    };
    for (const auto& c : cases) {
        int tile = c.tile;
        EXPECT_EQ(run(5, tile, 0, ssetpick, c.input), 0) << c.input;
        EXPECT_EQ(tile, c.chosen) << c.input;
    }
    unchanged();
}

TEST_F(SsetEditor, MetatileUnderAVehicleIsPickedFromTheSetAsTheCallerHoldsIt) {
    // Set 24's tile 28 is a vehicle over metatile 18: with its ride type
    // changed but not saved, the chooser (on the page from 18) still shows
    // the caller's bytes of tile 28 on its row 4.
    ASSERT_EQ(qvtest::ssettile(24, 28), 0x8C18);
    int tile = 28;
    EXPECT_EQ(run(24, tile, 0, ssetedit,
                  "key Z\nkey Down 2\nkey Z\nkey Down 3\nkey Z\nkey Down\nkey Z\n" + shotline("u.bmp") +
                      "key Up\nkey Z\nkey Enter\nkey Enter\n"),
              0);
    const platform::GridData u = shot("u.bmp");
    EXPECT_TRUE(qvtest::showstext(u, "18", 40, rowy(0), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(u, "8C", 72, rowy(4), g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(u, "18", 96, rowy(4), g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(u, "  Cancel  ", 32, 36, g.buttontextcolour));
    // Saved: ride type bike over metatile 17 (Up from 18).
    qvtest::TestImage want = ri.image;
    want.put(g.ssetstart + 64 * 24 + 57, 0xD7);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

TEST_F(SsetEditor, PickModeDetailsOpenTheTileEditorInViewMode) {
    int tile = 1;
    EXPECT_EQ(run(5, tile, 0, ssetpick, "key X\n" + shotline("d.bmp") + "key Z\n" + shotline("n.bmp") + "key Enter\nkey Esc\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showstext(shot("d.bmp"), "editing tile 01", 16, 76, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(shot("d.bmp"), "   Exit   ", 16, 56, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showsdialog(shot("n.bmp"), "Cannot edit in", "  this mode   ", 88, 92));
    unchanged();
}

TEST_F(SsetEditor, AcceptModePreviewsTheTileAndAcceptsWithEnter) {
    int tile = 0;
    EXPECT_EQ(run(3, tile, 2, ssetaccept, "key Z\n" + shotline("n.bmp") + "key Enter\nkey Enter\n"), 0);
    EXPECT_TRUE(qvtest::showsdialog(shot("n.bmp"), "No preview for", "  this type   ", 88, 92));
    tile = 0;
    EXPECT_EQ(run(3, tile, 2, ssetaccept, "click 40 40\n"), 0);
    EXPECT_EQ(run(3, tile, 2, ssetaccept, "click 200 40\n"), 1);
    EXPECT_EQ(run(3, tile, 2, ssetaccept, "close\n"), 1);
    unchanged();
}

TEST_F(SsetEditor, PreviewFieldsTakeTheFocusWithTabAndChangeSchemeAndRoom) {
    int tile = 0;
    // Room given by the caller: the Room field writes its console line.
    platform::clearConsoleLines();
    EXPECT_EQ(run(3, tile, 2, ssetaccept,
                  "key Tab\n" + shotline("f.bmp") + "key Right\nkey Z\nclick 220 75\nkey Left\nkey Z\nkey Down 4\nkey Z\n" +
                      shotline("s.bmp") + "key Tab\nkey Esc\n"),
              1);
    EXPECT_EQ(countconsole("ssetcmdroom but varymode is false"), 2);
    EXPECT_EQ(scheme, 4);   // the chosen scheme goes back to the caller
    const platform::GridData f = shot("f.bmp"), s = shot("s.bmp");
    EXPECT_TRUE(qvtest::showstext(f, " arrows:move  LMB:select  tab:list", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(f, " enter:accept  esc:cancel  Z:edit", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "access", 88, 72, g.fieldtextcolour));
    EXPECT_TRUE(showsmetatile(storedset(3), 0, 2, 4, 0));

    // roomid -1: the lowest room using set 3 (room 3), and a Room that
    // changes; room 4's graphical set replaces the one the caller gave.
    scheme = g.schemeclassic;
    tile = 0;
    EXPECT_EQ(run(3, tile, -1, ssetedit, shotline("v.bmp") + "click 220 75\nkey Down\nkey Z\n" + shotline("r.bmp") + "key Esc\n", "", 9), 1);
    const platform::GridData v = shot("v.bmp"), r = shot("r.bmp");
    EXPECT_TRUE(qvtest::showstext(v, "03", 216, 72, g.fieldtextcolour));
    EXPECT_EQ(v.at(210, 71), colour(g.fieldcolour));
    EXPECT_TRUE(qvtest::showstext(v, "   Save   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(v, " enter:save  esc:cancel  Z:edit", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(r, "04", 216, 72, g.fieldtextcolour));
    EXPECT_TRUE(showsmetatile(storedset(3), 0, 4, g.schemeclassic, 0));
    unchanged();
}

TEST_F(SsetEditor, EditsAreKeptOnNoWrittenBySaveAndLostOnClose) {
    // Tile 1 of set 3 (04 44) gets foot closed in the tile editor each time.
    const std::string edit = "key Down\nkey Z\nkey Down 4\nkey Z\nkey Enter\n";
    const struct {
        const char* input;
        int result;
        bool written;
    } cases[] = {
        {"key Esc\nkey Right\nkey Z\nkey Enter\n", 0, true},   // No: back in the editor, then Save
        {"key Esc\nkey Esc\nclick 40 40\n", 0, true},            // Esc on the question is No
        {"key Esc\nkey Z\n", 1, false},                          // Yes
        {"close\n", 1, false},                                    // no question while closing
        {"click 130 40\nkey Enter\n", 1, false},                 // the Cancel button asks too
    };
    for (const auto& c : cases) {
        loadimage(ri.image);
        int tile = 0;
        EXPECT_EQ(run(3, tile, -1, ssetedit, edit + c.input), c.result) << c.input;
        qvtest::TestImage want = ri.image;
        if (c.written) want.put(g.ssetstart + 64 * 3 + 3, 0x45);
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.input;
    }
}

TEST_F(SsetEditor, SetThatNoRoomUsesPreviewsRoomZero) {
    qvtest::RoomImageOptions o;
    o.narrowed = true;   // rooms 0..15 use sets 0..15 only
    ri = qvtest::makeroomimage(o);
    loadimage(ri.image);
    loadrooms(rooms);
    int tile = 0;
    EXPECT_EQ(run(0x20, tile, -1, ssetedit, shotline("z.bmp") + "key Esc\n"), 1);
    EXPECT_TRUE(qvtest::showstext(shot("z.bmp"), "00", 216, 72, g.fieldtextcolour));
    unchanged();
}

}  // namespace
