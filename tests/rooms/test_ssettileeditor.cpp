// The structural tile editor run headless on a set string of its own: each
// single-row edit checked by the set's bytes (only the edited tile may
// change), view mode, and the trigger-type chooser.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "rooms/ssettileeditor.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// The tiles the cases edit; every other byte of the set is 0x80 + its place.
constexpr int westtile = 0;     // 06 0E: basic, force west, zone 0, open to all but foot
constexpr int speechtile = 1;   // 21 10: special open/talk, speech 110
constexpr int oddtile = 2;      // 17 35: trigger type 1
// 85 is kind 2 in the top two bits and id 05 in the low six.
constexpr int soundtile = 3;    // 47 85: special block/talk, sound: sfx 05
// 5B is ride 1 in the top two bits and metatile 1B in the low six.
constexpr int ridetile = 4;     // 8C 5B: special open/enter, vehicle: island over metatile 1B
constexpr int itemtile = 5;     // 2A 33: get item

// Builds 32 tiles of two bytes, tile t at bytes 2t and 2t + 1. The filler bytes all differ, so a
// write that lands on the wrong tile shows in a comparison.
std::string testset() {
    std::string s;
    for (int i = 0; i < 64; ++i) s += char(0x80 + i);
    const int tiles[][3] = {{westtile, 0x06, 0x0E}, {speechtile, 0x21, 0x10}, {oddtile, 0x17, 0x35},
                            {soundtile, 0x47, 0x85}, {ridetile, 0x8C, 0x5B},  {itemtile, 0x2A, 0x33}};
    for (const auto& t : tiles) {
        s[size_t(2 * t[0])] = char(t[1]);
        s[size_t(2 * t[0] + 1)] = char(t[2]);
    }
    return s;
}

// Takes the set by value, so it gives back an expected set and leaves the caller's string alone.
std::string withtile(std::string s, int t, int a, int b) {
    s[size_t(2 * t)] = char(a);
    s[size_t(2 * t + 1)] = char(b);
    return s;
}

class SsetTileEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ri = qvtest::makeroomimage();
        // The image goes in before loadrooms, which is handed only the list to fill.
        loadimage(ri.image);
        loadrooms(rooms);
    }
    // Gives the editor's own result: 0 when it is left by Enter or the first button, 1 when it is
    // left by Esc, Cancel or closing the window. A saved edit lands in the caller's set.
    int edit(std::string& set, int tile, int editmode, const std::string& input, int room = 0) {
        return runscreen(input, [&] { return editssettile(set, tile, editmode, room, rooms); });
    }

    // Kept after loading so that tests can compare the working copy with it.
    qvtest::RoomImage ri;
    std::vector<std::string> rooms;
};

// The hand starts on row 0, so Down n reaches row n: access type, subtype, two rows that depend on
// the layout, then foot, island, glider and bike. Those four flip bits 0 to 3, where set means
// closed: closing foot turns 0E into 0F, opening bike turns it into 06. Zone 3 adds C0 (0E to CE),
// total occlusion adds 30 (0E to 3E), and sound kind 2 with id 3F gives 80 + 3F = BF.
TEST_F(SsetTileEditor, SingleRowEditsChangeOnlyTheirTile) {
    const struct Case {
        const char* what;
        int tile;
        // Ends with the editor still open; the loop adds the key that saves or cancels.
        const char* input;
        int a, b;   // the tile's bytes after Save
    } cases[] = {
        {"basic to special gives the default speech", westtile, "key Z\nkey Down\nkey Z\n", 0x20, 0x10},
        {"basic to block/talk", westtile, "key Z\nkey Down 2\nkey Z\n", 0x40, 0x10},
        {"special to basic clears both bytes", speechtile, "key Z\nkey Up\nkey Z\n", 0x00, 0x00},
        {"special to another special keeps the bytes", speechtile, "key Z\nkey Down\nkey Z\n", 0x21, 0x10},
        {"type 1 to basic clears both bytes", oddtile, "key Z\nkey Z\n", 0x00, 0x00},
        {"type 1 to special keeps the bytes", oddtile, "key Z\nkey Down\nkey Z\n", 0x17, 0x35},
        {"subtype", westtile, "key Down\nkey Z\nkey Down 5\nkey Z\n", 0x05, 0x0E},
        {"zone 3 on 0E", westtile, "key Down 2\nkey Z\ntype 3\nkey Enter\n", 0x06, 0xCE},
        {"zone 4 refused", westtile, "key Down 2\nkey Z\ntype 4\nkey Enter\n", 0x06, 0x0E},
        {"occlusion total", westtile, "key Down 3\nkey Z\nkey Down 3\nkey Z\n", 0x06, 0x3E},
        {"occlusion top by click", westtile, "click 100 150\nkey Down 2\nkey Z\n", 0x06, 0x2E},
        {"foot closed", westtile, "key Down 4\nkey Z\n", 0x06, 0x0F},
        {"bike opened", westtile, "key Down 7\nkey Z\n", 0x06, 0x06},
        {"island opened by a click on its row", westtile, "click 100 180\n", 0x06, 0x0C},
        {"toggles of type 1 do nothing", oddtile, "key Down 4\nkey Z\nclick 100 212\n", 0x17, 0x35},
        {"toggles of a special tile do nothing", speechtile, "key Down 5\nkey Z\n", 0x21, 0x10},
        {"response kind shop", speechtile, "key Down\nkey Z\nkey Down\nkey Z\n", 0x24, 0x03},
        {"response kind sound", speechtile, "key Down\nkey Z\nkey Down 4\nkey Z\n", 0x27, 0x00},
        {"sound kind jingle keeps the id", soundtile, "key Down 2\nkey Z\nkey Down\nkey Z\n", 0x47, 0x45},
        {"sound id 3F", soundtile, "key Down 3\nkey Z\ntype 3F\nkey Enter\n", 0x47, 0xBF},
        {"sound id 0", soundtile, "key Down 3\nkey Z\ntype 0\nkey Enter\n", 0x47, 0x80},
        {"sound id 40 refused", soundtile, "key Down 3\nkey Z\ntype 40\nkey Enter\n", 0x47, 0x85},
        {"ride type bike keeps the metatile", ridetile, "key Down 2\nkey Z\nkey Down 3\nkey Z\n", 0x8C, 0xDB},
        {"metatile under the vehicle", ridetile, "key Down 3\nkey Z\nkey Down\nkey Z\n", 0x8C, 0x5C},
        {"metatile chooser cancelled", ridetile, "key Down 3\nkey Z\nkey Esc\n", 0x8C, 0x5B},
        {"get item has no parameter editor", itemtile, "key Down 2\nkey Z\n", 0x2A, 0x33},
        {"row 3 of a speech tile does nothing", speechtile, "key Down 3\nkey Z\n", 0x21, 0x10},
    };
    // Each case gets a fresh set, so no edit carries over into the next one.
    for (const Case& c : cases) {
        std::string set = testset();
        EXPECT_EQ(edit(set, c.tile, 1, std::string(c.input) + "key Enter\n"), 0) << c.what;
        // The whole string is compared, so a changed byte in a neighbouring tile fails the case
        // too.
        EXPECT_EQ(set, withtile(testset(), c.tile, c.a, c.b)) << c.what;
        // The same edit cancelled leaves the set as it was.
        set = testset();
        EXPECT_EQ(edit(set, c.tile, 1, std::string(c.input) + "key Esc\n"), 1) << c.what;
        EXPECT_EQ(set, testset()) << c.what;
    }
    // Looked for once after the loop, so it shows only that some run above printed it.
    EXPECT_TRUE(console("no edit for this response pcx"));
    // Saving writes to the set string alone; the working copy still equals the loaded image after
    // all the runs.
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(SsetTileEditor, SaveAndPreviewButtonsAndTheClickArea) {
    std::string set = testset();
    // A click below the last row (y 224..226) and one left of the fields do nothing.
    EXPECT_EQ(edit(set, westtile, 1, "click 100 225\nclick 70 180\nclick 20 60\n"), 0);
    EXPECT_EQ(set, testset());
    // Row 4 is toggled first, so there is a pending change for the Cancel button to drop.
    EXPECT_EQ(edit(set, westtile, 1, "key Down 4\nkey Z\nclick 110 60\n"), 1);   // Cancel
    EXPECT_EQ(set, testset());
    // Preview (button and Tab) of a basic tile: the notice of kind 0.
    EXPECT_EQ(edit(set, westtile, 1, "click 200 60\n" + shotline("p.bmp") + "key Enter\nkey Tab\nkey Enter\nclose\n"), 1);
    // The first Enter in the script closes this notice, Tab brings it up again and the second
    // Enter closes that one. Closing the window then ends the editor with 1.
    EXPECT_TRUE(qvtest::showsdialog(shot("p.bmp"), "No preview for", "  this type   ", 88, 92));
    EXPECT_EQ(set, testset());
}

TEST_F(SsetTileEditor, ViewModeRefusesEditsAndNeverWrites) {
    std::string set = testset();
    // The first Enter closes the refusal and the second leaves the editor, with 0 even though
    // nothing can be saved. The room passed is -1, which the screen shows as room 00.
    EXPECT_EQ(edit(set, westtile, 0, shotline("v.bmp") + "key Down 4\nkey Z\n" + shotline("n.bmp") + "key Enter\nkey Enter\n", -1), 0);
    EXPECT_EQ(set, testset());
    platform::GridData v = shot("v.bmp");
    EXPECT_TRUE(qvtest::showstext(v, "   Exit   ", 16, 56, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(v, " Preview  ", 108, 56, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(v, "editing tile 00", 16, 76, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(v, "06 0E", 152, 76, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(v, "room 00", 208, 76, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(v, " esc:exit  tab:preview", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showsdialog(shot("n.bmp"), "Cannot edit in", "  this mode   ", 88, 92));
    // The other ways out give 1, as cancelling does in edit mode.
    for (const char* input : {"key Esc\n", "click 20 60\n", "close\n"}) {
        EXPECT_EQ(edit(set, westtile, 0, input), 1) << input;
        EXPECT_EQ(set, testset()) << input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(SsetTileEditor, RowsShowTheFieldsOfEachLayout) {
    // One set serves all five shots because each run ends in Esc and leaves it unchanged.
    std::string set = testset();
    EXPECT_EQ(edit(set, westtile, 1, shotline("b.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(edit(set, oddtile, 1, shotline("t.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(edit(set, soundtile, 1, shotline("s.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(edit(set, ridetile, 1, shotline("r.bmp") + "key Esc\n"), 1);
    EXPECT_EQ(edit(set, speechtile, 1, shotline("p.bmp") + "key Esc\n"), 1);
    const platform::GridData b = shot("b.bmp"), t = shot("t.bmp"), s = shot("s.bmp"), r = shot("r.bmp"), p = shot("p.bmp");
    // Rows lie 16 pixels apart from y 100, with labels at x 16 and values at x 88.
    const int text = g.fieldtextcolour, label = g.paneltextcolour;
    EXPECT_TRUE(qvtest::showstext(b, "basic", 88, 100, text));
    EXPECT_TRUE(qvtest::showstext(b, "force west", 88, 116, text));
    EXPECT_TRUE(qvtest::showstext(b, "Encs.", 16, 132, label));
    EXPECT_TRUE(qvtest::showstext(b, "0", 88, 132, text));
    EXPECT_TRUE(qvtest::showstext(b, "none", 88, 148, text));
    EXPECT_TRUE(qvtest::showstext(b, " enter:save  esc:cancel  tab:preview", 0, 280, g.helplinetextcolour));
    // 0E: foot closed, the other three open, in the toggle colour.
    EXPECT_TRUE(qvtest::showsbox(b, g.onglyph, 88, 164, g.togglecolour, g.togglemarkcolour));
    // In 0E only foot's bit is clear, so foot's box above is on and these three are off: a box
    // that is on means allowed.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(qvtest::showsbox(b, g.offglyph, 88, 164 + 16 * i, g.togglecolour, g.togglemarkcolour));
    // Type 1: "???", laid out as basic, every vehicle allowed in the unknown colour.
    EXPECT_TRUE(qvtest::showstext(t, "???", 88, 100, text));
    EXPECT_TRUE(qvtest::showstext(t, "Occl.", 16, 148, label));
    // The low bits of 35 would close foot and glider, yet all four boxes are on: for type 1 the
    // access bits are not used.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(qvtest::showsbox(t, g.onglyph, 88, 164 + 16 * i, g.toggleunknowncolour, g.togglemarkcolour));
    // Type 4: closed to every vehicle.
    EXPECT_TRUE(qvtest::showstext(s, "special: block/talk", 88, 100, text));
    EXPECT_TRUE(qvtest::showstext(s, "sound", 88, 116, text));
    EXPECT_TRUE(qvtest::showstext(s, "Sound", 16, 128, label));
    // A label of two lines straddles its row, at y 128 and 136 around the value at 132.
    EXPECT_TRUE(qvtest::showstext(s, "  type", 16, 136, label));
    EXPECT_TRUE(qvtest::showstext(s, "sfx", 88, 132, text));
    EXPECT_TRUE(qvtest::showstext(s, "05", 88, 148, text));
    // The low bits of 85 are 5, as in the type 1 tile, but here all four boxes are off; again the
    // type decides and not the bits.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(qvtest::showsbox(s, g.offglyph, 88, 164 + 16 * i, g.toggleunknowncolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showstext(r, "island", 88, 132, text));
    EXPECT_TRUE(qvtest::showstext(r, "Under", 16, 144, label));
    EXPECT_TRUE(qvtest::showstext(r, "1B", 88, 148, text));
    EXPECT_TRUE(qvtest::showstext(p, "speech", 88, 116, text));
    // The 1 in front comes from the low digit of 21, the 10 from the second byte.
    EXPECT_TRUE(qvtest::showstext(p, "110", 88, 132, text));
}

// The rows stand for types 0, 2, 4 and 8, each 16 pixels high from y 124 to 187. A click at 187
// therefore takes type 8, while 123 and 188 miss, as does x 72. Down and Up stop at the ends and
// do not wrap.
TEST_F(SsetTileEditor, AccessChooserOpensOnTheTypeAndChoosesByKeyOrClick) {
    const struct {
        int trigger;
        const char* input;
        int result, chosen;
    } cases[] = {
        {4, "key Z\n", 0, 4},
        {1, "key Z\n", 0, 0},                   // no row for 1: the hand starts on basic
        {8, "key Down\nkey Enter\n", 0, 8},     // Down stops on the last row
        {0, "key Up\nkey Z\n", 0, 0},
        {2, "click 40 124\n", 0, 0},
        {2, "click 55 187\n", 0, 8},
        {2, "click 40 123\nclick 40 188\nclick 72 128\nkey Esc\n", 1, 2},
        {2, "click 32 80\n", 1, 2},
        {2, "close\n", 1, 2},
    };
    for (const auto& c : cases) {
        // The chooser writes its choice into this copy; after a cancel it must still hold the
        // starting type.
        int t = c.trigger;
        EXPECT_EQ(runscreen(c.input, [&] { return pickaccess(t); }), c.result) << c.input;
        EXPECT_EQ(t, c.chosen) << c.input;
    }
}

}  // namespace
