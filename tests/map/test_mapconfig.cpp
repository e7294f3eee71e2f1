// The map editor's configuration screen on the editor's state: each row's
// action, the room and the hand-chosen tilesets, clearing the map, Tab and
// the ways out; nothing it does writes to the working copy.
#include "map/mapconfig.h"

#include <tuple>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;
using namespace qvtest;

// The room whose record the state starts from. The tests below count from it: its id shows as
// "02", and two rooms further down the list is "04".
constexpr int startroom = 2;

class MapConfig : public ScreenTest {
protected:
    void SetUp() override {
        // The order matters: loadrooms in editorstate is given no image, so the image has to be
        // loaded before the state is built.
        ScreenTest::SetUp();
        mi = makemapimage();
        loadimage(mi.image);
        s = editorstate(startroom);
    }
    // The editor's state as it opens on room's map.
    static MapEditorState editorstate(int room) {
        // Fields not set below keep their defaults; the tests count on autotidy, mini, edited and
        // customsets starting at 0.
        MapEditorState st;
        loadrooms(st.rooms);
        st.roomid = room;
        st.roomrecord = st.rooms[size_t(room)];
        // The record is a string of plain char, which may be signed. Without the cast a byte of
        // 0x80 or more could become a negative set number.
        st.gset = static_cast<unsigned char>(st.roomrecord[2]);
        st.sset = static_cast<unsigned char>(st.roomrecord[3]);
        st.scheme = g.schemeclassic;
        // The map is the same whatever room is passed, so a test can tell choosing a room from
        // loading that room's map.
        st.map = casemap(casemixed);
        return st;
    }
    // make_tuple copies the values, so a tuple taken before a run is unaffected by what the run
    // does to the state and can be compared with one taken afterwards.
    static auto fields(const MapEditorState& st) {
        return std::make_tuple(st.map, st.edited, st.roomid, st.rooms, st.roomrecord, st.gset, st.sset, st.customsets,
                               st.scheme, st.autotidy, st.mini);
    }
    // The screen works on s itself, so its changes remain for the checks after the run. The result
    // says how the screen was left: mapconfigleft or mapconfigzoom.
    int run(const std::string& input) {
        return runscreen(input, [&] { return editmapconfig(s); });
    }
    std::string shot(const char* name) const { return dir.file(name); }
    // The value row k shows in a shot.
    static bool showsvalue(const platform::GridData& p, int row, const std::string& text) {
        // Rows are 16 pixels apart, so row 2's text is looked for at y 108 + 32 = 140. The colour
        // has to match as well as the text.
        return showstext(p, text, 144, 108 + 16 * row, g.fieldtextcolour);
    }
    RoomImage mi;
    MapEditorState s;
};

TEST_F(MapConfig, RowsChangeTheirState) {
    struct Case {
        const char* what;
        std::string input;
        int autotidy, mini, scheme, sset;
    };
    const int sset = s.sset;
    // The click cases probe the edges of the rows' area, x from 136 to 231 and y from 104 to 199,
    // which is six rows of 16. A click at y 190 gives (190 - 104) / 16 = 5, the Mode row. In the
    // case left without a choice, the first Esc closes the scheme list and the second leaves the
    // screen.
    const Case cases[] = {
        {"Z on Auto tidy", "key Z\nkey Esc\n", 1, 0, 0, sset},
        {"Enter twice on Auto tidy", "key Enter\nkey Enter\nkey Esc\n", 0, 0, 0, sset},
        {"a click on Mode's box, the hand staying on Auto tidy", "click 150 190\nkey Z\nkey Esc\n", 1, 1, 0, sset},
        {"a click at the top right of the rows' area: Auto tidy", "click 231 104\nkey Esc\n", 1, 0, 0, sset},
        {"a click at the bottom right of the rows' area: Mode", "click 231 199\nkey Esc\n", 0, 1, 0, sset},
        {"a click left of the value boxes does nothing", "click 135 104\nkey Esc\n", 0, 0, 0, sset},
        {"a click below the last row does nothing", "click 200 200\nkey Esc\n", 0, 0, 0, sset},
        {"a click above the first row does nothing", "click 200 103\nkey Esc\n", 0, 0, 0, sset},
        {"Down past the last row stays on Mode", "key Down 7\nkey Z\nkey Esc\n", 0, 1, 0, sset},
        {"Up past the first row stays on Auto tidy", "key Up\nkey Z\nkey Esc\n", 1, 0, 0, sset},
        {"Cols. chooses the third scheme", "key Down 4\nkey Z\nkey Down 2\nkey Z\nkey Esc\n", 0, 0, 2, sset},
        {"Cols. left without a choice", "key Down 4\nkey Z\nkey Esc\nkey Esc\n", 0, 0, 0, sset},
        {"SSetID chooses the next set", "key Down 3\nkey Z\nkey Down\nkey Z\nkey Enter\nkey Esc\n", 0, 0, 0, sset + 1},
        {"the Exit button", "key Z\nclick 140 84\n", 1, 0, 0, sset},
        {"the window closed", "key Z\nclose\n", 1, 0, 0, sset},
    };
    for (const Case& c : cases) {
        // Auto tidy and Mode are toggles, so a state carried over from the previous case would
        // turn the expected values round.
        s = editorstate(startroom);
        EXPECT_EQ(run(c.input), mapconfigleft) << c.what;
        EXPECT_EQ(s.autotidy, c.autotidy) << c.what;
        EXPECT_EQ(s.mini, c.mini) << c.what;
        EXPECT_EQ(s.scheme, c.scheme) << c.what;
        EXPECT_EQ(s.sset, c.sset) << c.what;
        EXPECT_EQ(s.customsets, c.sset != sset ? 1 : 0) << c.what;
        EXPECT_EQ(s.map, casemap(casemixed)) << c.what;
        EXPECT_EQ(s.edited, 0) << c.what;
    }
    // The image is loaded once for the whole loop, so one comparison here covers what the cases
    // leave behind.
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(MapConfig, GraphicalSetShowsRoomUnknownUntilARoomIsChosenAgain) {
    const int room = startroom + 2;
    // After a choice the hand is still on its row, so a single Up goes from GSetID to RoomID. The
    // room list opens on the current room 2, and Down 2 reaches room 4.
    run("key Down 2\nkey Z\nkey Down\nkey Z\nshot " + shot("gset.bmp") +
        "\nkey Up\nkey Z\nkey Down 2\nkey Z\nshot " + shot("room.bmp") + "\nkey Esc\n");
    const platform::GridData afterset = readshot(shot("gset.bmp"));
    EXPECT_TRUE(showsvalue(afterset, 1, "??"));
    EXPECT_TRUE(showsvalue(afterset, 2, "03"));

    const platform::GridData afterroom = readshot(shot("room.bmp"));
    EXPECT_TRUE(showsvalue(afterroom, 1, "04"));
    const std::string& rec = mi.records[size_t(room)];
    EXPECT_EQ(s.roomid, room);
    // Choosing a room ends the hand-chosen state: both sets come from bytes 2 and 3 of its record,
    // replacing the set picked before.
    EXPECT_EQ(s.customsets, 0);
    EXPECT_EQ(s.roomrecord, rec);
    EXPECT_EQ(s.gset, static_cast<unsigned char>(rec[2]));
    EXPECT_EQ(s.sset, static_cast<unsigned char>(rec[3]));
    EXPECT_TRUE(showsvalue(afterroom, 2, "04"));
    // The map stays the one being edited; no room record and no byte of the
    // image changed, the rooms' own map pointers included.
    EXPECT_EQ(s.map, casemap(casemixed));
    EXPECT_EQ(s.rooms, mi.records);
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

TEST_F(MapConfig, TabAsksForZoomAndChangesNothing) {
    const auto before = fields(s);
    // The script has no Esc, because Tab itself closes the screen.
    EXPECT_EQ(run("key Tab\n"), mapconfigzoom);
    EXPECT_EQ(fields(s), before);
}

TEST_F(MapConfig, BackspaceClearsTheMapOnYesOnly) {
    const auto before = fields(s);
    // The question opens on Yes, so Right moves to No before Z. The screen then stays open and
    // needs the Esc; after Yes, in the next run, it closes by itself.
    EXPECT_EQ(run("key Backspace\nkey Right\nkey Z\nkey Esc\n"), mapconfigleft);
    EXPECT_EQ(fields(s), before);

    EXPECT_EQ(run("key Backspace\nshot " + shot("ask.bmp") + "\nkey Z\n"), mapconfigleft);
    EXPECT_TRUE(showsdialog(readshot(shot("ask.bmp")), "  Delete all  ", "instructions? ", 88, 92));
    // A cleared map is not empty: it keeps the FF that ends a map.
    EXPECT_EQ(s.map, hexbytes("FF"));
    EXPECT_EQ(s.edited, 1);
    EXPECT_EQ(diffs(workingcopy(), mi.image.bytes), "");
}

// The whole screen as it opens on the hand-chosen sets with Auto tidy on, and
// with the hand moved to SSetID: every pixel against the picture laid out
// here from the screen's table of elements.
TEST_F(MapConfig, WholePictureWithTheHandOnItsRow) {
    s.autotidy = 1;
    s.customsets = 1;
    s.gset = 0x0B;
    s.sset = 0x2C;
    s.scheme = 1;
    s.mini = 1;
    run("shot " + shot("row0.bmp") + "\nkey Down 3\nshot " + shot("row3.bmp") + "\nkey Esc\n");
    struct Value {
        // The last x of the value's box, inclusive. Characters are 8 wide with 8 of margin on both
        // sides, and the box fits the longest value: Mode's ends at 144 + 6 * 8 + 8 - 1 = 199,
        // room for "scroll" though "mini" is shown.
        int right;
        std::string text;
    };
    const Value values[] = {{159, "Y"}, {167, "??"}, {167, "0B"}, {167, "2C"}, {215, schemename(1)}, {199, "mini"}};
    // Row 0's label is empty here because its two lines are drawn separately above the loop.
    const char* const labels[] = {"", "RoomID", "GSetID", "SSetID", "Cols. ", "Mode"};
    for (int row : {0, 3}) {
        const int want = platform::createGrid(288, 288);
        fillbox(want, 0, 0, 287, 287, g.backgroundcolour);
        fillbox(want, 56, 60, 231, 211, g.panelcolour);
        fillbox(want, 104, 76, 183, 91, g.buttoncolour);
        drawtext(want, "   Exit   ", 104, 80, g.buttontextcolour);
        drawtext(want, "Auto", 72, 104, g.paneltextcolour);
        drawtext(want, "  tidy", 72, 112, g.paneltextcolour);
        // Drawn before the boxes, since GSetID's box (y 138 to 149) must cover its middle. What
        // stays visible is y 134 to 137 and 150 to 153, the gaps to the boxes above and below.
        drawline(want, 148, 134, 148, 153, g.dividercolour);
        for (int k = 0; k < 6; ++k) {
            drawtext(want, labels[k], 72, 108 + 16 * k, g.paneltextcolour);
            fillbox(want, 136, 106 + 16 * k, values[k].right, 117 + 16 * k, g.fieldcolour);
            drawtext(want, values[k].text, 144, 108 + 16 * k, g.fieldtextcolour);
        }
        fillbox(want, 0, 272, 287, 287, g.helplinecolour);
        drawtext(want, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour);
        drawtext(want, " esc:exit  backspace:clear all", 0, 280, g.helplinetextcolour);
        drawhand(want, 128, 108 + 16 * row);
        const platform::GridData p = readshot(shot(row == 0 ? "row0.bmp" : "row3.bmp"));
        const platform::GridData* w = platform::gridData(want);
        ASSERT_TRUE(w != nullptr);
        // Stops the test on a size mismatch, as the loop below uses one index for both pixel
        // arrays.
        ASSERT_EQ(p.pixels.size(), w->pixels.size()) << row;
        // Differences are counted so that a bad picture gives one failure with a total, not one
        // for every pixel.
        int wrong = 0;
        for (size_t i = 0; i < p.pixels.size(); ++i) wrong += p.pixels[i] != w->pixels[i];
        EXPECT_EQ(wrong, 0) << "hand on row " << row;
        platform::destroyGrid(want);
    }
}

TEST_F(MapConfig, LinkLineShowsBetweenTheSetBoxes) {
    run("shot " + shot("open.bmp") + "\nkey Esc\n");
    const platform::GridData p = readshot(shot("open.bmp"));
    // y 135 and 151 lie in the gaps beside GSetID's box, where the line shows. y 140 is inside
    // that box and y 133 is the last row of RoomID's, so both have the field colour.
    EXPECT_EQ(p.at(148, 135), colour(g.dividercolour));
    EXPECT_EQ(p.at(148, 151), colour(g.dividercolour));
    EXPECT_EQ(p.at(148, 140), colour(g.fieldcolour));
    EXPECT_EQ(p.at(148, 133), colour(g.fieldcolour));
    EXPECT_TRUE(showsvalue(p, 0, "N"));
    EXPECT_TRUE(showsvalue(p, 1, "02"));
    EXPECT_TRUE(showsvalue(p, 4, "classic"));
    EXPECT_TRUE(showsvalue(p, 5, "scroll"));
}

}  // namespace
