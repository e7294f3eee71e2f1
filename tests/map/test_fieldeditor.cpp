// The instruction field editor run headless on the editor state of room 0 of
// the room image: each field's chooser or map pick and the bytes it leaves,
// the alternative question, refused picks, the shown step's highlight, the
// fields as shown, positions off the grid, a colour scheme chosen inside the
// tileset chooser and a missing instruction. The field editor never writes
// to the image.
#include <string>
#include <utility>
#include <vector>

#include "frame/values.h"
#include "map/fieldeditor.h"
#include "map/mapeditor.h"
#include "map/mapstate.h"
#include "platform/platform.h"
#include "rooms/roomcanvas.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/roomimagescreen.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Fixture for driving subremap from a key and click script. A test calls edit(), or fresh() and
// then edit() for each row of a table, and afterwards reads the result from work, the view from
// the shots and the editor's own state from s.
class FieldEditor : public qvtest::RoomImageScreen {
protected:
    // The base class goes first here and last in TearDown, so the grids made by open() are
    // released while the platform state they belong to still stands.
    void SetUp() override {
        RoomImageScreen::SetUp();
        wirescreens();
    }
    void TearDown() override {
        // fresh() calls this before a table's first open(), when s.highlight is still 0, so the
        // handle is tested before it is destroyed.
        if (s.highlight) platform::destroyGrid(s.highlight);
        freeroomcanvas(s.canvas);
        RoomImageScreen::TearDown();
    }
    // A fresh program state and image for the next case of a table.
    void fresh() {
        // Runs the fixture's hooks by hand. The framework's own TearDown still follows the last
        // case, so each SetUp is paired with exactly one TearDown.
        TearDown();
        SetUp();
        // Without this reset s would keep handles of grids already destroyed, and the next case
        // would start from the last one's scheme and map. work needs no reset, since edit()
        // assigns it.
        s = MapEditorState{};
    }
    // The editor's state on map as the editor leaves it after its first
    // pass: tilesets read, strips drawn, the map split and rendered.
    void open(const std::string& map) {
        // The order matters: the room record supplies gset and sset, and these, the scheme, the
        // canvas and the highlight grid must all be in place before rebuildmapeditor draws with
        // them. Rendering comes last because it uses the split and the strips.
        s.map = map;
        s.roomid = 0;
        loadrooms(s.rooms);
        s.roomrecord = s.rooms[0];
        // Where char is signed, a record byte of 0x80 or more would turn into a negative number
        // without the cast.
        s.gset = static_cast<unsigned char>(s.roomrecord[2]);
        s.sset = static_cast<unsigned char>(s.roomrecord[3]);
        s.scheme = g.schemeclassic;
        makeroomcanvas(s.canvas);
        // One row of 32 metatiles at 16 pixels each, the same layout showsmetatile() reads.
        s.highlight = platform::createGrid(512, 16);
        rebuildmapeditor(s);
        rendermapeditor(s);
    }
    // Runs the field editor on instruction i of the map.
    int edit(const std::string& map, int i, const std::string& input) {
        // Returns subremap's result: 0 when the edit was saved, 1 when it was cancelled. The index
        // i must exist in the split, as it is used unchecked. The edit goes into work, a separate
        // copy of the map, which the test compares afterwards.
        open(map);
        work = s.map;
        const std::string instr = s.split[size_t(i)];
        return runscreen(input, [&] { return subremap(s, work, instr, i); });
    }
    // Compares the working copy of the image with the bytes it was loaded from. An empty list of
    // differences means the editor wrote nothing there.
    void unchanged() { EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), ""); }

    MapEditorState s;
    std::string work;
};

const std::string endb = bytes({0xFF});
// Y is the upper six bits of the second byte, 0x0D >> 2 = 3. X takes that byte's low two bits as
// its high part and the third byte's upper nibble as its low part: 1 * 16 + 1 = 17.
const std::string single = bytes({0x05, 0x0D, 0x10});                 // metatile 5 at X 17, Y 3
// 0x40 in the first byte marks a block, 0x80 a serial. H is split: its high four bits sit in the
// low nibble of byte 2 and its low two bits at the top of byte 3, above the six bits of W. So
// 0x10, 0x41 gives W 1, H 1, while 0x11, 0x43 gives W 3 and H 1 * 4 + 1 = 5.
const std::string block = bytes({0x45, 0x0D, 0x10, 0x41, 0x05});      // 1 x 1 outline there, alt = main
const std::string other = bytes({0x0A, 0x00, 0x00});                  // metatile 10 at 0, 0

// Each case starts with the hand on Type and ends by saving, so the result is 0 and work must
// equal the wanted bytes. The cases that begin with other edit index 1, which also shows that the
// instruction before the edited one keeps its bytes.
TEST_F(FieldEditor, EachFieldLeavesItsBytes) {
    // The map view is centred on the instruction, with the centre cell at (136, 108). A click at
    // (110, 120) is therefore two cells to the left, column 15, and one at (170, 174) is two right
    // and four down, (19, 7). Size counts from the first tile to the picked one inclusive: 19 - 17
    // + 1 = 3 and 7 - 3 + 1 = 5. One column left of the first tile gives W 0, which is accepted;
    // two columns left would give -1, so the selection stays open until Esc.
    const struct {
        const char* what;
        std::string map;
        int index;
        const char* keys;
        std::string want;
    } cases[] = {
        {"Type single to block", other + single + endb, 1, "key Z\nkey Down\nkey Z\nkey Enter\n",
         other + block + endb},
        {"Type block to serial", block + endb, 0, "key Z\nkey Down 2\nkey Z\nkey Enter\n",
         bytes({0x85, 0x0D, 0x10, 0x41}) + endb},
        {"Size from the last tile", block + endb, 0, "key Down\nkey Right\nkey Z\nkey Right 2\nkey Down 4\nkey Z\nkey Enter\n",
         bytes({0x45, 0x0D, 0x11, 0x43, 0x05}) + endb},
        {"Size one column left: W 0", block + endb, 0, "key Down\nkey Right\nkey Z\nkey Left\nkey Z\nkey Enter\n",
         bytes({0x45, 0x0D, 0x10, 0x40, 0x05}) + endb},
        {"Size two columns left is refused", block + endb, 0,
         "key Down\nkey Right\nkey Z\nkey Left 2\nkey Z\nkey Esc\nkey Enter\n", block + endb},
        {"Loc. at column 15 keeps H", bytes({0x45, 0x0D, 0x11, 0x43, 0x05}) + endb, 0,
         "key Down\nkey Z\nkey Left 2\nkey Enter\nkey Enter\n", bytes({0x45, 0x0C, 0xF1, 0x43, 0x05}) + endb},
        {"Loc. by a click on the map", bytes({0x45, 0x0D, 0x11, 0x43, 0x05}) + endb, 0,
         "click 110 120\nkey Enter\n", bytes({0x45, 0x0C, 0xF1, 0x43, 0x05}) + endb},
        {"Loc. by clicks on its field, the scroll strip and the map", bytes({0x45, 0x0D, 0x11, 0x43, 0x05}) + endb, 0,
         "click 100 240\nclick 60 100\nclick 60 100\nclick 140 112\nkey Enter\n",
         bytes({0x45, 0x0C, 0xF1, 0x43, 0x05}) + endb},
        {"Size by a click on the map", block + endb, 0, "click 220 240\nclick 170 174\nkey Enter\n",
         bytes({0x45, 0x0D, 0x11, 0x43, 0x05}) + endb},
        {"Loc. from the map mode's Z", other + single + endb, 1, "key Tab\nkey Up 3\nkey Z\nkey Enter\n",
         other + bytes({0x05, 0x01, 0x10}) + endb},
        {"Sub. solid", block + endb, 0, "key Down 2\nkey Z\nkey Down 2\nkey Z\nkey Enter\n",
         bytes({0x45, 0x0D, 0x10, 0x41, 0x85}) + endb},
        {"Alt. through the tileset chooser", block + endb, 0, "key Down 2\nkey Right\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         bytes({0x45, 0x0D, 0x10, 0x41, 0x06}) + endb},
        {"Tile, alt set to match: Yes", block + endb, 0, "key Right\nkey Z\nkey Down\nkey Z\nkey Z\nkey Enter\n",
         bytes({0x46, 0x0D, 0x10, 0x41, 0x06}) + endb},
        {"Tile, alt set to match: No", block + endb, 0, "key Right\nkey Z\nkey Down\nkey Z\nkey Right\nkey Z\nkey Enter\n",
         bytes({0x46, 0x0D, 0x10, 0x41, 0x05}) + endb},
        {"Tile of a block whose alt differs asks nothing", bytes({0x45, 0x0D, 0x10, 0x41, 0x07}) + endb, 0,
         "key Right\nkey Z\nkey Down\nkey Z\nkey Enter\n", bytes({0x46, 0x0D, 0x10, 0x41, 0x07}) + endb},
        {"Tile of a single", other + single + endb, 1, "key Right\nkey Z\nkey Up\nkey Z\nkey Enter\n",
         other + bytes({0x04, 0x0D, 0x10}) + endb},
        {"Tab and Esc in a selection stay on the screen", block + endb, 0, "key Down\nkey Z\nkey Tab\nkey Esc\nkey Enter\n",
         block + endb},
        {"Save without a change", other + single + endb, 1, "key Enter\n", other + single + endb},
        {"the Save button", other + single + endb, 1, "click 60 20\n", other + single + endb},
    };
    // The question about the alternative tile comes up only when a block's alt equals its old main
    // tile. That is why the block with alt 7 needs one Z fewer than the two cases that answer Yes
    // or No.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        EXPECT_EQ(edit(c.map, c.index, c.keys), 0);
        // Compared as hex text so that a failure prints readable bytes.
        EXPECT_EQ(hexof(work), hexof(c.want));
        unchanged();
    }
}

// A cancel is reported as 1 from wherever it comes: after a type has already been changed, by the
// button, or by closing the window in the middle of a position selection. In the last case the
// first two Escs each close a chooser and the third one leaves the editor.
TEST_F(FieldEditor, CancelPathsReportCancelled) {
    const struct {
        const char* what;
        const char* keys;
    } cases[] = {
        {"Esc", "key Z\nkey Down\nkey Z\nkey Esc\n"},
        {"the Cancel button", "click 160 20\n"},
        {"a closed window", "key Down\nkey Z\nclose\n"},
        {"a cancelled chooser, then Esc", "key Z\nkey Esc\nkey Right\nkey Z\nkey Esc\nkey Esc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        EXPECT_EQ(edit(block + endb, 0, c.keys), 1);
        unchanged();
    }
}

TEST_F(FieldEditor, AltQuestionAsksWithItsTwoLines) {
    // The shot is taken while the question is open. Z then answers it and Esc cancels the editor,
    // hence the result 1.
    EXPECT_EQ(edit(block + endb, 0, "key Right\nkey Z\nkey Down\nkey Z\n" + shotline("q.bmp") + "key Z\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(shot("q.bmp"), " Set alt tile ", "  to match?   ", 88, 92));
}

// The list entries are 16 pixels apart, at y 92, 108 and 124, so a fourth entry would have its
// text at y 140.
TEST_F(FieldEditor, TypeOffersSingleBlockAndSerialOnly) {
    EXPECT_EQ(edit(block + endb, 0, "key Z\n" + shotline("t.bmp") + "key Down 3\nkey Z\nkey Esc\nkey Esc\n"), 1);
    const platform::GridData t = shot("t.bmp");
    EXPECT_TRUE(qvtest::showstext(t, "single", 112, 92, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(t, "block", 112, 108, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(t, "serial", 112, 124, g.listtextcolour));
    EXPECT_FALSE(qvtest::showstext(t, "END", 112, 140, g.listtextcolour));
    // Looking for the word END alone would miss an entry with other text or another colour, so the
    // whole 64 x 8 area of a fourth entry must be plain list colour. ASSERT stops at the first bad
    // pixel instead of reporting up to 512 of them.
    for (int y = 140; y < 148; ++y)
        for (int x = 112; x < 176; ++x) ASSERT_EQ(t.at(x, y), colour(g.listcolour)) << x << "," << y;
}

// Loc. shows X before Y and Size shows W before H, both in hex, so column 17, row 3 reads "11 03".
// The flag sized tells whether Size applies, which it does for a block and a serial; isblock tells
// the same of Sub. and Alt., which only a block has.
TEST_F(FieldEditor, FieldsShowTheInstructionAndWhatDoesNotApply) {
    const struct {
        std::string instr;
        const char *type, *tile, *loc, *size, *sub, *alt;
        bool sized, isblock;
    } cases[] = {
        {bytes({0x45, 0x0D, 0x11, 0x43, 0x85}), "block", "05", "11 03", "03 05", "solid", "05", true, true},
        {bytes({0x85, 0x0D, 0x11, 0x43}), "serial", "05", "11 03", "03 05", "n/a", "--", true, false},
        {single, "single", "05", "11 03", "n/a", "n/a", "--", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        fresh();
        EXPECT_EQ(edit(c.instr + endb, 0, shotline("f.bmp") + "key Esc\n"), 1);
        const platform::GridData f = shot("f.bmp");
        EXPECT_TRUE(qvtest::showstext(f, "current", 88, 204, g.fieldtextcolour));
        // These two numbers are the view's position, not the instruction's. They agree with Loc.
        // because the view opens centred on the instruction.
        EXPECT_TRUE(qvtest::showstext(f, "11", 192, 204, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(f, "03", 232, 204, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.type, 88, 220, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.tile, 208, 220, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.loc, 88, 236, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.size, 208, 236, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.sub, 88, 252, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(f, c.alt, 208, 252, g.fieldtextcolour));
        // The points lie inside the fields but beside their text, so they read the background,
        // which is what tells an applicable field from one that does not apply.
        EXPECT_EQ(f.at(250, 235), colour(c.sized ? g.fieldcolour : g.nafieldcolour));
        EXPECT_EQ(f.at(150, 251), colour(c.isblock ? g.fieldcolour : g.nafieldcolour));
        EXPECT_EQ(f.at(230, 251), colour(c.isblock ? g.fieldcolour : g.nafieldcolour));
        EXPECT_EQ(f.at(230, 219), colour(g.fieldcolour));
        EXPECT_TRUE(qvtest::showstext(f, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(f, " enter:save  esc:cancel  tab:switch", 0, 280, g.helplinetextcolour));
    }
}

// Whether the 16 x 16 cell at (x, y) of a shot is metatile m of a strip
// (inside the cell's edges, where a selection mark may lie).
bool showsmetatile(const platform::GridData& p, int x, int y, int strip, int m) {
    // Metatile m starts at x = 16 * m on the strip. The strip is read as it stands at the time of
    // this call, after the run, while the shot holds the colours of the moment it was taken; the
    // colour scheme test depends on that difference.
    for (int r = 1; r < 15; ++r)
        for (int c = 1; c < 15; ++c)
            if (p.at(x + c, y + r) != platform::getPoint(strip, 16 * m + c, r)) return false;
    return true;
}

// The same cell is compared with two strips: the highlight strip when the edited instruction is
// shown as the current step, and the normal one when it is shown as part of the final map. With
// the step left out, metatile 10 beneath it comes to light.
TEST_F(FieldEditor, ShowModesDrawTheEditedStepHighlightedOrLeaveItOut) {
    // Instruction 1 draws metatile 5 over instruction 0's metatile 10 at the
    // view centre; the cell right of it is instruction 0's alone.
    const std::string under = bytes({0x4A, 0x0D, 0x10, 0x42, 0x8A});   // 1 x 2 solid of 10 at X 17, Y 3
    // Up from Type reaches the show field, where Z changes the mode. Down 2 then reaches Loc.,
    // whose selection draws the map without the edited instruction; Esc out of the selection
    // brings the current view back before the last Esc cancels the editor.
    const std::string input = shotline("current.bmp") + "key Up\nkey Z\n" + shotline("final.bmp") +
                              "key Z\n" + "key Down 2\nkey Z\n" + shotline("previous.bmp") + "key Esc\n" +
                              shotline("back.bmp") + "key Esc\n";
    EXPECT_EQ(edit(under + single + endb, 1, input), 1);
    const platform::GridData current = shot("current.bmp"), fin = shot("final.bmp"), previous = shot("previous.bmp"),
                             back = shot("back.bmp");
    EXPECT_TRUE(showsmetatile(current, 136, 108, s.highlight, 5));
    // Shows that the two strips differ for this metatile. If they were alike, the check before
    // this one would pass without any highlighting.
    EXPECT_FALSE(showsmetatile(current, 136, 108, g.stripgrid, 5));
    EXPECT_TRUE(showsmetatile(current, 152, 108, g.stripgrid, 10));
    EXPECT_TRUE(showsmetatile(fin, 136, 108, g.stripgrid, 5));
    EXPECT_TRUE(qvtest::showstext(fin, "final", 88, 204, g.fieldtextcolour));
    EXPECT_TRUE(showsmetatile(previous, 136, 108, g.stripgrid, 10));
    EXPECT_TRUE(qvtest::showstext(previous, "previous", 88, 204, g.fieldtextcolour));
    // The help line proves that this shot was taken inside the first tile selection.
    EXPECT_TRUE(qvtest::showstext(previous, " select first tile      esc:cancel", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showsmetatile(back, 136, 108, s.highlight, 5));
    EXPECT_TRUE(qvtest::showstext(back, "current", 88, 204, g.fieldtextcolour));
}

TEST_F(FieldEditor, SchemeChosenInTheTilesetChooserRecoloursTheMap) {
    // Tile opens the chooser; its colour field (Tab, Z) picks "white"; Esc
    // leaves it with no tile chosen. The map is drawn again in white.
    const std::string under = bytes({0x4A, 0x0D, 0x10, 0x42, 0x8A});
    // The first Esc closes the chooser and the second cancels the editor, so the after shot shows
    // the editor itself, redrawn while it is still running.
    const std::string input = shotline("before.bmp") + "key Right\nkey Z\nkey Tab\nkey Z\nkey Down\nkey Z\nkey Esc\n" +
                              shotline("after.bmp") + "key Esc\n";
    EXPECT_EQ(edit(under + single + endb, 1, input), 1);
    // The new scheme stays in the state although the edit as a whole was cancelled.
    EXPECT_EQ(s.scheme, g.schemewhite);
    // The strip is white by now, so a shot taken under the classic scheme must not match it, while
    // the one taken after the change must.
    EXPECT_FALSE(showsmetatile(shot("before.bmp"), 152, 108, g.stripgrid, 10));
    EXPECT_TRUE(showsmetatile(shot("after.bmp"), 152, 108, g.stripgrid, 10));
    EXPECT_TRUE(showsmetatile(shot("after.bmp"), 136, 108, s.highlight, 5));
}

// Nothing comes before instruction 0, so with it left out its cell falls back to the filler
// metatile.
TEST_F(FieldEditor, PreviousOnTheFirstInstructionDrawsNothing) {
    EXPECT_EQ(edit(single + endb, 0, "key Down\nkey Z\n" + shotline("p.bmp") + "key Esc\nkey Esc\n"), 1);
    EXPECT_TRUE(showsmetatile(shot("p.bmp"), 136, 108, g.stripgrid, mapfiller));
}

// Only the listed pixels are checked. They are corners of 16 x 16 cells: the centre cell spans 136
// to 151 across and 108 to 123 down, and two steps to the right move the first tile's corner from
// x 136 to 136 - 32 = 104.
TEST_F(FieldEditor, EachModeDrawsItsCursorAndHelpLines) {
    const struct {
        const char* what;
        const char* keys;
        std::vector<std::pair<int, int>> marks;   // pixels in the map cursor colour
        const char *line1, *line2;
        // Map mode is left together with the editor by one Esc; a selection takes one Esc for
        // itself and a second for the editor.
        const char* out;
    } cases[] = {
        {"map", "key Tab\n", {{136, 108}, {151, 108}, {136, 123}, {151, 123}}, " arrows:scroll  Z:loc  LMB:select",
         " enter:save  esc:cancel  tab:switch", "key Esc\n"},
        {"first tile", "key Down\nkey Z\n", {{136, 108}, {136, 123}, {151, 108}}, " select first tile      esc:cancel",
         " arrows:scroll  Z:select  LMB:select", "key Esc\nkey Esc\n"},
        // Two cells right of the first tile, whose corner shows at (104, 108).
        {"last tile", "key Down\nkey Right\nkey Z\nkey Right 2\n",
         {{151, 108}, {151, 123}, {136, 123}, {104, 108}, {104, 123}, {119, 108}}, " select last tile       esc:cancel",
         " arrows:scroll  Z:select  LMB:select", "key Esc\nkey Esc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        EXPECT_EQ(edit(block + endb, 0, c.keys + shotline("m.bmp") + c.out), 1);
        const platform::GridData m = shot("m.bmp");
        for (const auto& [x, y] : c.marks) EXPECT_EQ(m.at(x, y), colour(g.mapcursorcolour)) << x << "," << y;
        EXPECT_TRUE(qvtest::showstext(m, c.line1, 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(m, c.line2, 0, 280, g.helplinetextcolour));
    }
}

// The map is 63 columns by 62 rows, but the packed fields can hold positions up to 63, so the view
// is held to columns 0 to 62 (3E) and rows 0 to 61 (3D). For the last case the far tile is at 60 +
// 10 - 1 = 69 and 50 + 20 - 1 = 69, and both are pulled back to the edge. In the first two the
// position byte is 0xFF, which ends the map only where an instruction would start.
TEST_F(FieldEditor, PositionsOffTheGridPlaceTheViewInsideIt) {
    const struct {
        const char* what;
        std::string instr;
        const char* keys;
        const char *x, *y;
        const char* out = "key Esc\nkey Esc\n";   // a selection ends, then the editor
    } cases[] = {
        // A single at row 63, column 63: the view opens on row 61, column 62.
        {"entry", bytes({0x05, 0xFF, 0xF0}), "", "3E", "3D", "key Esc\n"},
        // Loc. of the same.
        {"Loc.", bytes({0x05, 0xFF, 0xF0}), "key Down\nkey Z\n", "3E", "3D"},
        // A block at 0, 0 of size 0 x 0: its last tile lies before the grid.
        {"Size before the grid", bytes({0x45, 0x00, 0x00, 0x00, 0x05}), "key Down\nkey Right\nkey Z\n", "00", "00"},
        // A block at 60, 50 of 10 x 20 reaches past it.
        {"Size past the grid", bytes({0x45, 0xCB, 0xC5, 0x0A, 0x05}), "key Down\nkey Right\nkey Z\n", "3E", "3D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        EXPECT_EQ(edit(c.instr + endb, 0, c.keys + shotline("v.bmp") + c.out), 1);
        const platform::GridData v = shot("v.bmp");
        EXPECT_TRUE(qvtest::showstext(v, c.x, 192, 204, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(v, c.y, 232, 204, g.paneltextcolour));
    }
}

TEST_F(FieldEditor, AnInstructionMissingFromTheListShowsAsEndAndTileDoesNothing) {
    // edit() takes its instruction from the split, so it cannot pass one the map lacks. Here block
    // is handed over with index 1 for a map that holds nothing but the end byte.
    open(endb);
    work = s.map;
    const int r = runscreen(shotline("m.bmp") + "key Right\nkey Z\nkey Enter\n",
                            [&] { return subremap(s, work, block, 1); });
    // Z on Tile must open no chooser; otherwise Enter would go to the chooser rather than save.
    // The save then returns 0 with the map as it was.
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(console("warning: subremap substrings array does not contain ecid"));
    const platform::GridData m = shot("m.bmp");
    EXPECT_TRUE(qvtest::showstext(m, "END", 88, 220, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(m, "--", 208, 220, g.fieldtextcolour));
    // Tile is drawn as not applicable here, the one place in these tests where it is.
    EXPECT_EQ(m.at(230, 219), colour(g.nafieldcolour));
    EXPECT_TRUE(qvtest::showstext(m, "n/a", 88, 236, g.fieldtextcolour));
    EXPECT_EQ(hexof(work), hexof(endb));
}

}  // namespace
