// The response screens run headless on the room image with shops and
// encounters: the kind chooser's rows, the parameter edit of every kind that
// has one here (checked by a and b), and the preview's notices. Nothing is
// ever written to the working copy.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/entities.h"
#include "rooms/responses.h"
#include "rooms/roomview.h"
#include "text/gametext.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shops.h"
#include "tests/harness.h"

namespace {

using namespace qv;

constexpr int editroom = 5;      // the room being edited, its Exit0 0x150
constexpr int lowroom = 6;       // a room whose Exit0 is 0x20
// Both exits count from editroom's Exit0, 0x150 + 3 and 0x150 + 4, so a different Exit0 in SetUp
// means changing these two numbers as well.
constexpr int farexit = 0x153;   // local exit 3 of editroom, leading past the rooms array
constexpr int viewexit = 0x154;  // local exit 4 of editroom, leading to room 7

// Fixture for the screens: SetUp builds an image with room, shop, encounter and exit data plus a
// separate vector of room records, and TearDown demands that both come out of each test unchanged.
// A test may see its own kind, a and b change, but not the working copy, g.editedflag or rooms.
class ResponseScreens : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.exitmax = 0x1D0;   // the exit table ends below the entity regions
        qvtest::RoomImage room = qvtest::makeroomimage();
        img = room.image;
        // All writes into img have to come before loadimage below. TearDown compares the working
        // copy with img byte by byte, so a put made after loading would be reported as a
        // difference.
        qvtest::putshops(img);
        qvtest::putencounters(img);
        putexit(farexit, 0xF0, 1, 2);
        putexit(viewexit, 7, 3, 4);
        loadimage(img);
        predrawfont();
        rooms = room.records;
        // Exit0 is held in a record's first two bytes, low byte first: 0x50 then 0x01 gives 0x150.
        // The change is made in the rooms vector and not in the image, so the local exit cases
        // hold when the screens use the records they are handed.
        rooms[editroom][0] = char(0x50);
        rooms[editroom][1] = char(0x01);
        rooms[lowroom][0] = char(0x20);
        rooms[lowroom][1] = char(0x00);
        // Copied after the Exit0 changes above, so the comparison in TearDown reports what a test
        // changed and not what SetUp did.
        stored = rooms;
    }
    // The checks run before the base TearDown, so they see the working copy and g as the test left
    // them.
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        EXPECT_EQ(g.editedflag, 0);
        EXPECT_EQ(rooms, stored);
        ScreenTest::TearDown();
    }
    // An exit takes three bytes from g.exitspos on: destination room, x, y. Exit 0x153 is number
    // 339, so its bytes lie at offsets 1017 to 1019 and those of 0x154 follow directly.
    void putexit(int n, int room, int x, int y) {
        img.put(g.exitspos + 3 * n, room);
        img.put(g.exitspos + 3 * n + 1, x);
        img.put(g.exitspos + 3 * n + 2, y);
    }

    // Kept after loading as the reference that TearDown holds the working copy against.
    qvtest::TestImage img;
    std::vector<std::string> rooms, stored;
    // Stays empty: no speech or event preview is opened in these tests, and the table is there
    // because previewresponse takes one.
    TextTable texts;
};

// Mode 0 offers ten kinds and mode 1 eleven, with treasure put in as the second row, so from there
// on the same kind sits one row lower in mode 1.
TEST_F(ResponseScreens, KindChooserRowsOfEachMode) {
    const std::vector<std::string> tiles = {"speech", "shop",  "exit",       "warp back", "sound",
                                            "fight",  "event", "vehicle",    "local exit", "special"};
    const std::vector<std::string> entities = {"speech", "treasure", "shop",  "exit",       "warp back", "sound",
                                               "fight",  "event",    "vehicle", "local exit", "special"};
    for (int mode : {0, 1}) {
        const std::vector<std::string>& names = mode == 0 ? tiles : entities;
        // 77 is a marker value: finding it again after Esc shows that a cancelled chooser has not
        // written to kind.
        int kind = 77;
        EXPECT_EQ(runscreen(shotline("k.bmp") + "key Esc\n", [&] { return pickresponsetype(kind, mode); }), 1);
        EXPECT_EQ(kind, 77);
        platform::GridData s = shot("k.bmp");
        // Rows are 16 pixels apart with their text starting at y 68, so the eleventh row of mode 1
        // is drawn at 68 + 160 = 228.
        for (size_t r = 0; r < names.size(); ++r)
            EXPECT_TRUE(qvtest::showstext(s, names[r], 104, 68 + 16 * int(r), g.listtextcolour)) << mode << " " << r;
        EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 96, 36, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
        // The lists fit one page: no scroll bars.
        EXPECT_EQ(s.at(100, 58), colour(g.panelcolour));
        EXPECT_EQ(s.at(100, 242), colour(g.panelcolour));
        // With one name less, mode 0 leaves the row at y 228 empty, and the plain list colour must
        // show there.
        if (mode == 0) {
            EXPECT_EQ(s.at(104, 68 + 16 * 10), colour(g.listcolour));
        }
    }
}

// The hand stops at both ends of the list instead of wrapping: in mode 1, 14 times Down rests on
// row 10, and one Up then gives row 9, local exit. Result 0 means a kind was chosen, 1 that the
// chooser was left by Esc, Cancel or closing, with kind untouched.
TEST_F(ResponseScreens, KindChooserChoices) {
    struct Case {
        int mode;
        const char* input;
        int result, kind;
    };
    // For clicks the list covers x 96 to 191 and y 64 to 239, and the row is (y - 64) / 16: y 100
    // gives row 2, shop in mode 1, and y 239 gives row 10. Cancel covers x 96 to 175 and y 32 to
    // 47, so a click at x 176 misses it and the chooser stays open until Esc.
    const Case cases[] = {
        {0, "key Z\n", 0, responsespeech},
        {0, "key Down\nkey Enter\n", 0, responseshop},
        {0, "key Down 9\nkey Z\n", 0, responsespecial},
        {1, "key Down\nkey Z\n", 0, responsetreasure},
        {1, "key Down 10\nkey Z\n", 0, responsespecial},
        {1, "key Down 14\nkey Up\nkey Z\n", 0, responselocalexit},
        {1, "key Up\nkey Z\n", 0, responsespeech},
        // The empty eleventh row of mode 0 chooses nothing.
        {0, "key Down 10\nkey Z\nkey Enter\nkey Up\nkey Z\n", 0, responsespecial},
        {0, "click 150 228\nkey Esc\n", 1, 77},
        {0, "click 96 64\n", 0, responsespeech},
        {1, "click 191 239\n", 0, responsespecial},
        {1, "click 150 100\n", 0, responseshop},
        // The scroll areas never scroll these lists.
        {1, "click 150 240\nclick 150 56\nclick 150 64\n", 0, responsespeech},
        {1, "click 96 32\n", 1, 77},
        {1, "click 175 47\n", 1, 77},
        {1, "click 176 40\nclick 192 100\nkey Esc\n", 1, 77},
        {0, "key Down 3\nkey Esc\n", 1, 77},
        {0, "close\n", 1, 77},
    };
    for (const Case& c : cases) {
        int kind = 77;
        EXPECT_EQ(runscreen(c.input, [&] { return pickresponsetype(kind, c.mode); }), c.result) << c.input;
        EXPECT_EQ(kind, c.kind) << c.mode << " " << c.input;
    }
}

// Runs editresponseid once per case and compares the result and both bytes. Result 1 covers a
// cancelled chooser as well as a refused id, and in either case a and b must keep the values they
// came with.
TEST_F(ResponseScreens, EditResponseIdByKind) {
    struct Case {
        int kind, a, b, roomid;
        const char* input;
        int result, wanta, wantb;
    };
    // Worked numbers: typing exit 123 sets the low nibble of a to 5 + 1 and b to 0x23, the high
    // nibble 8 staying. Local exit 160 is stored as 0x160 - 0x150 = 0x10. In lowroom 11F gives
    // 0xFF, the largest that fits b, while 120 would need 0x100 and is refused; the extra Enter
    // closes that notice. Sound and vehicle start on their first row whatever b holds, so one Down
    // turns 0xA5 into 0x65.
    const Case cases[] = {
        // Exits: bit 8 of the id goes into the low nibble of a as 5 + bit.
        {responseexit, 0x85, 0x00, editroom, "key Tab\ntype 123\nkey Enter\nkey Z\n", 0, 0x86, 0x23},
        {responseexit, 0x86, 0x99, editroom, "key Tab\ntype 23\nkey Enter\nkey Z\n", 0, 0x85, 0x23},
        {responseexit, 0x86, 0x05, editroom, "key Z\n", 0, 0x86, 0x05},
        {responseexit, 0x86, 0x05, editroom, "key Esc\n", 1, 0x86, 0x05},
        // Local exits, relative to the room's Exit0 0x150 (opened at 0x153).
        {responselocalexit, 0x8D, 0x03, editroom, "key Z\n", 0, 0x8D, 0x03},
        {responselocalexit, 0x8D, 0x03, editroom, "key Down\nkey Z\n", 0, 0x8D, 0x04},
        {responselocalexit, 0x8D, 0x03, editroom, "key Tab\ntype 160\nkey Enter\nkey Z\n", 0, 0x8D, 0x10},
        {responselocalexit, 0x8D, 0x03, editroom, "key Tab\ntype 14F\nkey Enter\nkey Z\nkey Enter\n", 1, 0x8D, 0x03},
        {responselocalexit, 0x8D, 0x03, lowroom, "key Tab\ntype 11F\nkey Enter\nkey Z\n", 0, 0x8D, 0xFF},
        {responselocalexit, 0x8D, 0x03, lowroom, "key Tab\ntype 120\nkey Enter\nkey Z\nkey Enter\n", 1, 0x8D, 0x03},
        {responselocalexit, 0x8D, 0x03, editroom, "key Esc\n", 1, 0x8D, 0x03},
        // No room in hand: Exit0 counts as 0.
        {responselocalexit, 0x8D, 0x03, -1, "key Up\nkey Z\n", 0, 0x8D, 0x02},
        // The sound kind and the ride type in bits 7-6, bits 5-0 kept.
        {responsesound, 0x87, 0xA5, editroom, "key Down\nkey Z\n", 0, 0x87, 0x65},
        {responsesound, 0x87, 0xA5, editroom, "key Esc\n", 1, 0x87, 0xA5},
        {responsevehicle, 0x4C, 0x2A, editroom, "key Down 3\nkey Z\n", 0, 0x4C, 0xEA},
        {responsevehicle, 0x4C, 0x6A, editroom, "key Z\n", 0, 0x4C, 0x2A},
        // The table choosers, each handing its id back into b.
        {responseshop, 0x24, 0x77, editroom, "key Down 3\nkey Enter\n", 0, 0x24, 0x06},
        {responseshop, 0x24, 0x77, editroom, "key Esc\n", 1, 0x24, 0x77},
        {responsefight, 0x28, 0x13, editroom, "key Down\nkey Z\nkey Right\nkey Z\n", 0, 0x28, 0x94},
        {responsefight, 0x28, 0x13, editroom, "key Esc\n", 1, 0x28, 0x13},
        {responsetreasure, 0x23, 0x1D, editroom, "key Tab\ntype FF\nkey Enter\nkey Z\n", 0, 0x23, 0xFF},
        {responsetreasure, 0x23, 0x1D, editroom, "key Esc\n", 1, 0x23, 0x1D},
        {responsespecial, 0x8F, 0x03, editroom, "key Down\nkey Z\n", 0, 0x8F, 0x04},
        {responsespecial, 0x8F, 0x03, editroom, "key Esc\n", 1, 0x8F, 0x03},
    };
    for (const Case& c : cases) {
        // editresponseid changes a and b in place, so each case works on copies and the table
        // keeps its starting values.
        int a = c.a, b = c.b;
        EXPECT_EQ(runscreen(c.input, [&] { return editresponseid(c.kind, a, b, c.roomid, rooms, 2); }), c.result)
            << c.kind << " " << c.input;
        EXPECT_EQ(a, c.wanta) << c.kind << " " << c.input;
        EXPECT_EQ(b, c.wantb) << c.kind << " " << c.input;
    }
    // KindsWithoutAnEditor expects this console line for kinds that have no editor, so its absence
    // shows that no case above ended up on that path.
    EXPECT_FALSE(consolehas("no edit"));
}

// These kinds return 1 at once with a and b unchanged. The input script is empty because no screen
// is expected to open, and the console line is what tells the two groups of cases apart.
TEST_F(ResponseScreens, KindsWithoutAnEditor) {
    struct Case {
        int kind, a, b;
        bool line;
    };
    const Case cases[] = {
        {responsewarpback, 0x86, 0xFF, true},
        {responsegetitem, 0x8A, 0x11, true},
        {responsenone, 0x82, 0x10, true},
        // Speech and event wait for the text editors: nothing happens yet.
        {responsespeech, 0x81, 0x05, false},
        {responseevent, 0x89, 0x05, false},
    };
    for (const Case& c : cases) {
        // The count below is per case; without clearing, the third case would find three lines
        // instead of one.
        platform::clearConsoleLines();
        int a = c.a, b = c.b;
        EXPECT_EQ(runscreen("", [&] { return editresponseid(c.kind, a, b, editroom, rooms, 2); }), 1) << c.kind;
        EXPECT_EQ(a, c.a) << c.kind;
        EXPECT_EQ(b, c.b) << c.kind;
        EXPECT_EQ(countconsole("no edit for this response pcx"), c.line ? 1 : 0) << c.kind;
    }
}

// 0x14F lies one below Exit0 0x150, so the offset would be -1. The case table above already covers
// the result and the bytes; here the shot is taken between the Z that is refused and the Enter
// that closes the notice, to see its wording.
TEST_F(ResponseScreens, LocalExitOutsideTheRoomsExitsIsRefused) {
    int a = 0x8D, b = 0x03;
    EXPECT_EQ(runscreen("key Tab\ntype 14F\nkey Enter\nkey Z\n" + shotline("n.bmp") + "key Enter\n",
                        [&] { return editresponseid(responselocalexit, a, b, editroom, rooms, 2); }),
              1);
    EXPECT_TRUE(qvtest::showsdialog(shot("n.bmp"), "  Cannot use  ", "  this exit   ", 88, 92));
}

TEST_F(ResponseScreens, PreviewNotices) {
    // Of these fields, helplines is handed to previewresponse, while blanked is how many help
    // lines must be painted over afterwards. The two agree for exits and local exits, but not for
    // kinds without a preview.
    struct Case {
        int kind, a, b, roomid, helplines;
        const char *line1, *line2;
        int x1, x2, blanked;
    };
    // The first index after the last room; together with -1 it tries both ends of the room id
    // check.
    const int past = int(rooms.size());
    // The invalid exit ids are worked out as 0x100 + 0xFE = 0x1FE for the exit and 0x150 + 0x81 =
    // 0x1D1 for the local exit. The second is just one above g.exitmax, 0x1D0, so it pins down the
    // upper limit.
    const Case cases[] = {
        {responseexit, 0x05, 0x10, -1, 1, "Invalid roomID", "Cannot preview", 88, 88, 1},
        {responselocalexit, 0x0D, 0x03, -1, 2, "Invalid roomID", "Cannot preview", 88, 88, 2},
        {responseexit, 0x05, 0x10, past, 0, "Invalid roomID", "Cannot preview", 88, 88, 0},
        {responseexit, 0x06, 0xFE, editroom, 2, "   Invalid    ", "   exitID     ", 92, 92, 2},
        {responselocalexit, 0x0D, 0x81, editroom, 1, "   Invalid    ", "   exitID     ", 92, 92, 1},
        // Exit 0x153 leads to room 0xF0, past the rooms array: named directly
        // and as local exit 3 of the room with Exit0 0x150.
        {responseexit, 0x06, 0x53, editroom, 0, "Invalid roomID", " in exit data ", 92, 88, 0},
        {responselocalexit, 0x8D, 0x03, editroom, 2, "Invalid roomID", " in exit data ", 92, 88, 2},
        // The kinds without a preview always blank two help lines.
        {responsesound, 0x07, 0x41, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
        {responsetreasure, 0x03, 0x41, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
        {responsewarpback, 0x06, 0xFF, editroom, 1, "No preview for", "  this type   ", 88, 92, 2},
        {responsegetitem, 0x0A, 0x41, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
        {responsevehicle, 0x0C, 0x41, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
        {responsespecial, 0x0F, 0x02, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
        {responsenone, 0x0B, 0x02, editroom, 0, "No preview for", "  this type   ", 88, 92, 2},
    };
    for (const Case& c : cases) {
        // Repainted for each case, since help lines blanked by the case before would otherwise
        // still be on the display and be counted for this one.
        fillbox(g.displaygrid, 0, 0, 287, 287, g.backgroundcolour);
        runscreen(shotline("p.bmp") + "key Enter\n", [&] {
            previewresponse(c.kind, c.a, c.b, c.helplines, c.roomid, rooms, "", texts);
            return 0;
        });
        platform::GridData s = shot("p.bmp");
        EXPECT_TRUE(qvtest::showsdialog(s, c.line1, c.line2, c.x1, c.x2)) << c.kind << " " << c.roomid;
        // Comparing two truth values checks both directions: a line that should be blanked is, and
        // one that should not be is left alone. The lower line, at y 280, goes first and the upper
        // one, at y 272, goes when two are asked for.
        EXPECT_EQ(s.at(200, 281) == colour(g.helplinecolour), c.blanked >= 1) << c.kind << " " << c.roomid;
        EXPECT_EQ(s.at(200, 273) == colour(g.helplinecolour), c.blanked >= 2) << c.kind << " " << c.roomid;
    }
}

TEST_F(ResponseScreens, ExitPreviewShowsTheDestinationRoom) {
    // Local exit 4 of the room with Exit0 0x150 is exit 0x154: room 7.
    for (int kind : {responselocalexit, responseexit}) {
        // Both pairs name the same exit: a 0x06 with b 0x54 is 0x100 + 0x54, and the local offset
        // 4 is added to Exit0 0x150. The two kinds must therefore show the same room and cell.
        const int a = kind == responseexit ? 0x06 : 0x0D, b = kind == responseexit ? 0x54 : 0x04;
        runscreen(shotline("v.bmp") + "key Esc\n", [&] {
            previewresponse(kind, a, b, 2, editroom, rooms, "", texts);
            return 0;
        });
        platform::GridData s = shot("v.bmp");
        EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 64, 24, g.buttontextcolour)) << kind;
        EXPECT_TRUE(qvtest::showstext(s, "07", 200, 212, g.fieldtextcolour)) << kind;
        // The exit's cell (3, 4) under the cursor, in the classic scheme.
        EXPECT_TRUE(qvtest::showstext(s, "X03", 160, 20, g.paneltextcolour)) << kind;
        EXPECT_TRUE(qvtest::showstext(s, "Y04", 200, 20, g.paneltextcolour)) << kind;
        EXPECT_TRUE(qvtest::showstext(s, "classic", 112, 244, g.fieldtextcolour)) << kind;
    }
}

// Compares pictures of the room view in pairs, so no particular pixels have to be known: the
// handed entity list may change the picture just when the room being edited is also the exit's
// destination.
TEST_F(ResponseScreens, ExitPreviewShowsUnsavedEntitiesOfTheRoomBeingEdited) {
    // An NPC at the exit's cell (3, 4) of room 7, the destination of exit 0x154.
    const std::string entlist = (std::string("\x01") += newentityrecord(EntityKind::normal, 3, 4)) += "\x81";
    // Opens the preview and returns the colours of the view area alone, leaving out the buttons
    // and fields around it so that they cannot affect the comparison.
    auto window = [&](int roomid, const std::string& list) {
        runscreen(shotline("w.bmp") + "key Esc\n", [&] {
            previewresponse(responseexit, 0x06, 0x54, 2, roomid, rooms, list, texts);
            return 0;
        });
        platform::GridData s = shot("w.bmp");
        std::vector<platform::Colour> px;
        for (int y = roomviewbox::viewy; y < roomviewbox::viewy + roomviewbox::viewh; ++y)
            for (int x = roomviewbox::viewx; x < roomviewbox::viewx + roomviewbox::vieww; ++x) px.push_back(s.at(x, y));
        return px;
    };
    // This local hides the fixture's member of the same name and holds pixels, not records. An
    // empty list gives the picture to compare with, and the last check shows that room 7 with an
    // empty list looks the same as it does while another room is edited.
    const std::vector<platform::Colour> stored = window(7, "");
    EXPECT_NE(window(7, entlist), stored);
    EXPECT_EQ(window(editroom, entlist), stored);   // another room's edits are not shown
    EXPECT_EQ(window(editroom, ""), stored);
}

}  // namespace
