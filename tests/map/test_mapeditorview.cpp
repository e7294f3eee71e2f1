// The map editor run headless on the map image: a bad room id, closing the
// window, the cursor from an instruction off the grid, a map without END,
// Trace, Show step with its highlight, and the image never written.
#include <set>
#include <string>

#include "frame/values.h"
#include "map/mapeditor.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"
#include "rooms/schemes.h"
#include "rooms/structtiles.h"
#include "platform/platform.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::casemap;
using qvtest::hexbytes;

class MapEditorView : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        mi = qvtest::makemapimage();
        loadimage(mi.image);
    }
    // Runs the editor on map for room 0 with a roomy space; once the input
    // runs out the window closes, which cancels.
    int edit(std::string& map, const std::string& input, int roomid = 0) {
        return runscreen(input, [&] { return editmap(map, long(map.size()), 100, 1000, roomid); });
    }
    bool text(const std::string& t, int x, int y, int colour) const {
        return qvtest::showstext(qvtest::shown(), t, x, y, colour);
    }
    // The colours of the 16 x 16 cell whose top-left is (x, y) on the display.
    static std::set<platform::Colour> cellcolours(int x, int y) {
        platform::GridData d = qvtest::shown();
        std::set<platform::Colour> out;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) out.insert(d.at(x + c, y + r));
        return out;
    }
    static std::vector<platform::Colour> cell(int x, int y) {
        platform::GridData d = qvtest::shown();
        std::vector<platform::Colour> out;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) out.push_back(d.at(x + c, y + r));
        return out;
    }
    qvtest::RoomImage mi;
};

TEST_F(MapEditorView, BadRoomIdGivesOneAndShowsNothing) {
    for (int room : {-1, g.roommax + 1}) {
        std::string map = casemap(qvtest::casesingle);
        const std::string before = map;
        EXPECT_EQ(edit(map, "", room), 1);
        EXPECT_TRUE(console("warning: editmap called with bad roomid"));
        EXPECT_EQ(map, before);
    }
}

TEST_F(MapEditorView, ClosingTheWindowCancelsWithoutAskingAfterAnEdit) {
    std::string map = casemap(qvtest::casesingle);
    const std::string before = map;
    EXPECT_EQ(edit(map, "key C\nclose\n"), 1);
    EXPECT_EQ(map, before);
    EXPECT_EQ(workingcopy(), mi.image.bytes);
}

TEST_F(MapEditorView, LastInstructionOffTheGridPlacesTheCursorInside) {
    g.maplastcmd = 1;
    std::string map = casemap(qvtest::caserow63);
    EXPECT_EQ(edit(map, "key Esc\n"), 1);
    // Row 63 is clamped to 61 (3D); column 2 stays.
    EXPECT_TRUE(text("02", 212, 28, g.paneltextcolour));
    EXPECT_TRUE(text("3D", 252, 28, g.paneltextcolour));
    // The list opened on END (index 2: list top 0, the hand on row 2).
    EXPECT_TRUE(text("FF", 60, 116, g.listtextcolour));
}

TEST_F(MapEditorView, AMapWithoutEndGetsOneAndAddGoesBeforeIt) {
    const std::string noend = qvtest::noendmap();   // a single, a block, a block cut short
    const std::string closed = noend.substr(0, 8) + "\xFF";
    std::string map = noend;
    // Shown with an END row; saved unchanged, the map ends with FF.
    EXPECT_EQ(edit(map, "key Enter\n"), 0);
    EXPECT_EQ(map, closed);
    // Add at the cursor (0, 0), saved in the field editor and then.
    map = noend;
    EXPECT_EQ(edit(map, "key Tab\nkey Z\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(map, noend.substr(0, 8) + hexbytes("40 00 00 41 80 FF"));
    // Cancelled, the map is as it came.
    map = noend;
    EXPECT_EQ(edit(map, "key Esc\n"), 1);
    EXPECT_EQ(map, noend);
}

TEST_F(MapEditorView, TraceGoesToTheInstructionThatDrewTheCell) {
    // Instruction 9 drew row 9, column 12.
    std::string map = casemap(qvtest::casetrace);
    EXPECT_EQ(edit(map, "key Tab\nkey Right 12\nkey Down 9\nkey C\nkey Esc\n"), 1);
    EXPECT_TRUE(text("  8", 20, 68, g.indextextcolour));
    EXPECT_TRUE(text("  9", 20, 92, g.indextextcolour));
    EXPECT_TRUE(text(" Z:edit  X:insert  C:delete  V:show", 0, 280, g.helplinetextcolour));
    const auto handed = cell(44, 92);
    // Cell 0, 0 was drawn by none: Trace does nothing, the map keeps the focus.
    EXPECT_EQ(edit(map, "key Tab\nkey C\nkey Esc\n"), 1);
    EXPECT_TRUE(text("  0", 20, 68, g.indextextcolour));
    EXPECT_TRUE(text(" Z:add  X:details  C:trace", 0, 280, g.helplinetextcolour));
    // The hand showed on row 1 the first time, not now.
    EXPECT_NE(cell(44, 92), handed);
}

TEST_F(MapEditorView, ShowStepDrawsItInTheHighlightAndStopsThere) {
    // Instruction 2 drew row 2, column 5; instruction 3 row 3, column 6.
    std::string map = casemap(qvtest::casetrace);
    const std::vector<int>& row = g.schemepalettes[size_t(g.palhighlight)];
    const std::set<platform::Colour> highlight = {colour(row[0]), colour(row[1]), colour(row[2]), colour(row[3])};
    auto inhighlight = [&](const std::set<platform::Colour>& got) {
        for (platform::Colour c : got)
            if (!highlight.count(c)) return false;
        return true;
    };
    // V on row 2: the cursor goes to its cell, drawn at (180, 124).
    EXPECT_EQ(edit(map, "key Down 2\nkey V\nkey Esc\n"), 1);
    EXPECT_TRUE(text("interim", 164, 220, g.fieldtextcolour));
    EXPECT_TRUE(text("  2", 244, 220, g.fieldtextcolour));
    EXPECT_TRUE(text("05", 212, 28, g.paneltextcolour) && text("02", 252, 28, g.paneltextcolour));
    EXPECT_TRUE(inhighlight(cellcolours(180, 124)));
    // Instruction 3's cell shows the filler, as the cell left of the cursor.
    EXPECT_EQ(cell(196, 140), cell(164, 124));

    // V again on the same row: off; the same cell in its own colours, and
    // instruction 3 drawn again.
    EXPECT_EQ(edit(map, "key Down 2\nkey V\nkey V\nkey Esc\n"), 1);
    EXPECT_TRUE(text("final", 164, 220, g.fieldtextcolour));
    EXPECT_FALSE(inhighlight(cellcolours(180, 124)));
    EXPECT_NE(cell(196, 140), cell(164, 124));
}

TEST_F(MapEditorView, JumpAndTheShowFieldClampAnInstructionOffTheGrid) {
    // Instruction 1 of the row-63 case names row 63, column 2.
    std::string map = casemap(qvtest::caserow63);
    EXPECT_EQ(edit(map, "key Down\nkey J\nkey Esc\n"), 1);
    EXPECT_TRUE(text("02", 212, 28, g.paneltextcolour) && text("3D", 252, 28, g.paneltextcolour));
    EXPECT_TRUE(text(" Z:add  X:details  C:trace", 0, 280, g.helplinetextcolour));
    // The Show field: step 1 entered; then a click turns it off again.
    EXPECT_EQ(edit(map, "click 200 222\ntype 1\nkey Enter\nkey Esc\n"), 1);
    EXPECT_TRUE(text("02", 212, 28, g.paneltextcolour) && text("3D", 252, 28, g.paneltextcolour));
    EXPECT_TRUE(text("  1", 244, 220, g.fieldtextcolour));
    EXPECT_EQ(edit(map, "click 200 222\ntype 1\nkey Enter\nclick 200 222\nkey Esc\n"), 1);
    EXPECT_TRUE(text("final", 164, 220, g.fieldtextcolour));
}

TEST_F(MapEditorView, MiniModeShowsTheWholeMapAndOffersOnlyItsOwnKeys) {
    // Map focus first, then mini through the configuration screen's view row.
    const std::string mini = "key Tab\nkey K\nkey Down 5\nkey Z\nkey Esc\n";
    std::string map = casemap(qvtest::casetrace);
    // The arrows, Z and a click on the map area do nothing in mini mode.
    EXPECT_EQ(edit(map, mini + "key Right\nkey Down\nkey Z\nclick 180 124\nkey Enter\n"), 0);
    EXPECT_EQ(map, casemap(qvtest::casetrace));
    EXPECT_EQ(edit(map, mini + "key Esc\n"), 1);
    const platform::GridData d = qvtest::shown();
    const bool hand = cell(108, 68) != cell(108, 100);
    auto at = [&](int x, int y) { return d.at(x, y); };
    auto says = [&](const std::string& t, int x, int y) {
        return qvtest::showstext(d, t, x, y, g.helplinetextcolour);
    };

    // Every cell a 2 x 2 box at (124 + 2X, 68 + 2Y) in the colour of its
    // metatile's class in its palette row under the classic scheme.
    std::vector<std::string> rooms;
    loadrooms(rooms);
    std::string sset;
    readsset(static_cast<unsigned char>(rooms[0][3]), sset);
    const MetatileClasses cl = tileclasses(g.schemeclassic, sset);
    MapGrid tiles{}, owners{};
    std::vector<std::string> split;
    decodemap(map, tiles, owners, split, -1);
    int wrong = 0;
    for (int y = 0; y < maprows; ++y)
        for (int x = 0; x < mapcols; ++x) {
            const int t = tiles[size_t(y)][size_t(x)] & 31;
            const platform::Colour want =
                colour(g.schemepalettes[size_t(cl.row[t])][size_t(cl.cls[t])]);
            for (int k = 0; k < 4; ++k)
                if (d.at(124 + 2 * x + k % 2, 68 + 2 * y + k / 2) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // Around the picture the map area keeps its background; no readout and
    // no scroll buttons; the hand at (108, 68) and mini's help lines.
    EXPECT_EQ(at(110, 194), colour(g.spritebgcolour));
    EXPECT_EQ(at(252, 100), colour(g.spritebgcolour));
    EXPECT_FALSE(qvtest::showstext(d, "X", 196, 28, g.paneltextcolour));
    EXPECT_EQ(at(102, 62), colour(g.panelcolour));
    EXPECT_EQ(at(270, 62), colour(g.panelcolour));
    EXPECT_EQ(at(110, 54), colour(g.panelcolour));
    EXPECT_EQ(at(110, 206), colour(g.panelcolour));
    EXPECT_TRUE(hand);
    EXPECT_TRUE(says(" LMB:select  K:config", 0, 264));
    EXPECT_TRUE(says(" enter:save  esc:cancel  tab:switch", 0, 272));
    EXPECT_TRUE(says(" S:return to scroll mode", 0, 280));

    // Tab leaves the map for the list, but the list cannot go back to it.
    EXPECT_EQ(edit(map, mini + "key Tab\nkey Tab\nkey Esc\n"), 1);
    EXPECT_TRUE(text(" Z:edit  X:insert  C:delete  V:show", 0, 280, g.helplinetextcolour));
    // S returns to scroll mode: the readout and the map keys are back.
    EXPECT_EQ(edit(map, mini + "key S\nkey Esc\n"), 1);
    EXPECT_TRUE(text("X", 196, 28, g.paneltextcolour));
    EXPECT_TRUE(text(" Z:add  X:details  C:trace", 0, 280, g.helplinetextcolour));
}

TEST_F(MapEditorView, TheReadoutShowsTheCursorCell) {
    struct Case {
        const char* name;
        const char* map;
        const char* keys;
        const char* x;
        const char* y;
        const char* tile;
        const char* owner;
    };
    const Case cases[] = {
        {"a main above 31 shows whole", "25 00 00 FF", "", "00", "00", "25", "  0"},
        {"a cell nothing drew", "25 00 00 FF", "key Tab\nkey Right\n", "01", "00", "1E", " -1"},
        {"the second instruction's cell", "25 00 00 05 0D 10 FF", "key Tab\nkey Right 17\nkey Down 3\n", "11",
         "03", "05", "  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string map = hexbytes(c.map);
        EXPECT_EQ(edit(map, std::string(c.keys) + "key Esc\n"), 1);
        EXPECT_TRUE(text("X", 196, 28, g.paneltextcolour) && text(c.x, 212, 28, g.paneltextcolour));
        EXPECT_TRUE(text("Y", 236, 28, g.paneltextcolour) && text(c.y, 252, 28, g.paneltextcolour));
        EXPECT_TRUE(text("T", 196, 36, g.paneltextcolour) && text(c.tile, 212, 36, g.paneltextcolour));
        EXPECT_TRUE(text("C", 236, 36, g.paneltextcolour) && text(c.owner, 244, 36, g.paneltextcolour));
    }
}

TEST_F(MapEditorView, TheZoomRequestOnlyPrintsItsLine) {
    std::string map = casemap(qvtest::casesingle);
    // Nothing changed: Esc then leaves without a question.
    EXPECT_EQ(edit(map, "key K\nkey Tab\nkey Esc\n"), 1);
    EXPECT_TRUE(console("zoom edit not ready"));
    EXPECT_EQ(map, casemap(qvtest::casesingle));
}

TEST_F(MapEditorView, TheImageIsNeverWritten) {
    // Another room's tilesets chosen, an edit saved: only the map string changes.
    std::string map = casemap(qvtest::casesingle);
    EXPECT_EQ(edit(map, "key K\nkey Down\nkey Z\nkey Down\nkey Z\nkey Esc\nkey C\nkey Enter\n"), 0);
    EXPECT_EQ(map, casemap(qvtest::casesingle).substr(3));
    EXPECT_EQ(workingcopy(), mi.image.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
