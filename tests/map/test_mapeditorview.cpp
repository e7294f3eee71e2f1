// The map editor run headless on the map image: a bad room id, closing the
// window, the cursor from an instruction off the grid, a map without END,
// Trace, Show step with its highlight, and the image never written.
#include <set>
#include <string>

#include "frame/values.h"
#include "map/mapeditor.h"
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
