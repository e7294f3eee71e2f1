// The element box run headless: what it draws, view mode, the value entries
// and their refusals, the type change, the text fields and previews of a menu
// text (which name speech texts), the previews' notices and the room
// question. The box writes only into the text it is handed, never into the
// working copy.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "text/gametext.h"
#include "text/vocabulary.h"
#include "textedit/elementeditor.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/exits.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shops.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::showsdialog;
using qvtest::showstext;

constexpr int boxy = 96;   // the box top of every run

// A text of the given elements (plain runs begin with a byte of 0x80 or more)
// and its element list, as the event editor splits it.
struct Split {
    std::string text;
    std::vector<EventElement> elements;
};
Split split(const std::vector<std::string>& parts, int kind = 1) {
    Split s;
    for (const std::string& p : parts) {
        const int type = (unsigned char)p[0] >= 0x80 ? 1 : controltype(p, kind);
        s.elements.push_back({type, int(s.text.size()), int(p.size())});
        s.text += p;
    }
    return s;
}

const std::string endcode = bytes({0x00});
const std::string plainrun = bytes({0x80, 0x81});

class ElementBoxTest : public qvtest::ScreenTest {
protected:
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        EXPECT_EQ(g.editedflag, 0);
        ScreenTest::TearDown();
    }
    // Opens the box on element index of the parts; text comes back as the box left it.
    int run(std::string input, const std::vector<std::string>& parts, int index, int kind = 1, int editflag = 1,
            int roomid = -1, const std::string& entlist = "") {
        Split s = split(parts, kind);
        text = s.text;
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, [&] {
            editelement(text, kind, editflag, texts, roomid, rooms, entlist, s.elements, index, boxy);
            return 0;
        });
    }
    std::string shotfile() const { return dir.file("box.bmp"); }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }
    // The parts put together, with part k replaced.
    static std::string joined(std::vector<std::string> parts, size_t k, const std::string& part) {
        parts[k] = part;
        std::string s;
        for (const std::string& p : parts) s += p;
        return s;
    }

    qvtest::TestImage img;
    TextTable texts;
    std::vector<std::string> rooms;
    std::string text;
};

// Texts in the working copy: the speech table has a space of its own.
class ElementBoxTexts : public ElementBoxTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::speechformat), 0);
        qvtest::puttexttables(img);
        loadimage(img);
        predrawfont();
        texts = qvtest::tabletexts(speechtexts);
    }
};

TEST_F(ElementBoxTexts, TheBoxAndItsHand) {
    const std::vector<std::string> parts = {plainrun, bytes({0x01, 0x0E, 0x4A}), endcode};
    run("SHOT\nkey Down 2\nkey Esc\n", parts, 1);
    platform::GridData s = shot();
    EXPECT_EQ(s.at(48, boxy), colour(g.notecolour));
    EXPECT_EQ(s.at(263, boxy + 71), colour(g.notecolour));
    EXPECT_EQ(s.at(239, boxy + 17), colour(g.detailcolour));
    EXPECT_TRUE(showstext(s, "move npc", 64, boxy + 8, g.notetextcolour));
    EXPECT_TRUE(showstext(s, "    OK    ", 56, boxy + 28, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " Preview  ", 60, boxy + 52, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "0", 200, boxy + 24, g.notetextcolour));
    EXPECT_TRUE(showstext(s, "west", 200, boxy + 40, g.notetextcolour));
    EXPECT_TRUE(showstext(s, "10", 200, boxy + 56, g.notetextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " enter:ok  tab:preview", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showshandin(s, 48, boxy + 8));
    EXPECT_EQ(text, joined(parts, 1, parts[1]));

    // The hand on a field, and a type with no preview: disabled button, no hint.
    run("key Down 2\nSHOT\nkey Enter\n", {bytes({0x11, 0x0A, 0x25}), endcode}, 0);
    s = shot();
    EXPECT_TRUE(qvtest::showshandin(s, 184, boxy + 8 + 32));
    EXPECT_TRUE(showstext(s, " Preview  ", 60, boxy + 52, g.disabledtextcolour));
    EXPECT_EQ(s.at(56, boxy + 48), colour(g.disabledcolour));
    EXPECT_TRUE(showstext(s, " enter:ok", 0, 280, g.helplinetextcolour));
    EXPECT_FALSE(showstext(s, " enter:ok  tab:preview", 0, 280, g.helplinetextcolour));
}

// View mode: Up and Down switch between OK and Preview, the fields and the
// type line take no clicks, Z on OK closes.
TEST_F(ElementBoxTexts, ViewMode) {
    const std::vector<std::string> parts = {bytes({0x16, 0x10}), bytes({0x01, 0x05, 0x10}), endcode};
    run("SHOT\nkey Down\nkey Down\nkey Up\nkey Z\n", parts, 1, 1, 0);
    EXPECT_TRUE(qvtest::showshandin(shot(), 48, boxy + 28));
    run("key Down\nSHOT\nkey Up\nkey Z\n", parts, 1, 1, 0);
    EXPECT_TRUE(qvtest::showshandin(shot(), 48, boxy + 52));
    // Field and type-line clicks open nothing: the next key reaches the box.
    run("click 200 " + std::to_string(boxy + 24) + "\nclick 100 " + std::to_string(boxy + 10) +
            "\nkey Down 3\nkey Z\nSHOT\nkey Enter\nkey Esc\n",
        parts, 1, 1, 0);
    EXPECT_TRUE(showsdialog(shot(), "   Invalid    ", "   exit ID    ", 92, 92));
    EXPECT_EQ(text, joined(parts, 1, parts[1]));
    // The OK button closes.
    run("click 60 " + std::to_string(boxy + 30) + "\n", parts, 1, 1, 0);
}

// The value entries: a value the field holds is written, one it cannot is
// refused with its notice and writes nothing.
TEST_F(ElementBoxTexts, ValueEntries) {
    struct Case {
        const char* what;
        std::string element;
        std::string input;
        std::string written;
        const char* line2;   // the refusal's second line, or null
    };
    const std::string Y1 = std::to_string(boxy + 24), Y2 = std::to_string(boxy + 40);
    const Case cases[] = {
        {"Time 200", bytes({0x16, 0x10}), "key Down\nkey Z\ntype 200\nkey Enter\n", bytes({0x16, 0xC8}), nullptr},
        {"Time 300", bytes({0x16, 0x10}), "key Down\nkey Z\ntype 300\nkey Enter\n", bytes({0x16, 0x10}),
         "  this value  "},
        {"HP -1 by a click", bytes({0x11, 0x1F, 0x05}), "click 200 " + Y2 + "\ntype -1\nkey Enter\n",
         bytes({0x11, 0x1F, 0xFF}), nullptr},
        {"HP +200", bytes({0x11, 0x1F, 0x05}), "key Down 2\nkey Z\ntype +200\nkey Enter\n", bytes({0x11, 0x1F, 0x05}),
         "  this value  "},
        {"HP -129", bytes({0x11, 0x1F, 0x05}), "key Down 2\nkey Z\ntype -129\nkey Enter\n",
         bytes({0x11, 0x1F, 0x05}), "  this value  "},
        {"ID 0x3F", bytes({0x01, 0x07, 0x85}), "key Down 2\nkey Z\ntype 3F\nkey Enter\n", bytes({0x01, 0x07, 0xBF}),
         nullptr},
        {"ID 0x40", bytes({0x01, 0x07, 0x85}), "key Down 2\nkey Z\ntype 40\nkey Enter\n", bytes({0x01, 0x07, 0x85}),
         "  this value  "},
        {"Steps 15", bytes({0x01, 0xFE, 0x7A}), "key Down 2\nkey Z\ntype 15\nkey Enter\n", bytes({0x01, 0xFE, 0x4F}),
         nullptr},
        {"Steps 16", bytes({0x01, 0xFE, 0x4A}), "key Down 2\nkey Z\ntype 16\nkey Enter\n", bytes({0x01, 0xFE, 0x4A}),
         "  this value  "},
        {"Min", bytes({0x11, 0x0A, 0x25}), "click 200 " + Y2 + "\ntype C\nkey Enter\n", bytes({0x11, 0x0A, 0xC5}),
         nullptr},
        {"a cancelled entry", bytes({0x11, 0x0A, 0x25}), "click 200 " + Y1 + "\ntype 3\nkey Esc\n",
         bytes({0x11, 0x0A, 0x25}), nullptr},
        {"Down stops at the last field", bytes({0x16, 0x10}), "key Down 3\nkey Z\ntype 7\nkey Enter\n",
         bytes({0x16, 0x07}), nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> parts = {plainrun, c.element, bytes({0x13}), endcode};
        std::string input = c.input + (c.line2 ? "SHOT\nkey Enter\n" : "") + "key Esc\n";
        std::remove(shotfile().c_str());
        run(input, parts, 1);
        EXPECT_EQ(text, joined(parts, 1, c.written)) << c.what;
        if (c.line2) {
            EXPECT_TRUE(showsdialog(shot(), "  Cannot use  ", c.line2, 88, 88)) << c.what;
        }
    }
}

// A new type replaces the element by its default bytes; the other elements
// keep theirs, and the box goes on with the new type's fields.
TEST_F(ElementBoxTexts, ChangeTypeToMoveNpc) {
    const std::vector<std::string> parts = {bytes({0x16, 0x10}), bytes({0x11, 0x1F, 0xFF}), bytes({0x11, 0x30, 0x25}),
                                            endcode};
    // Speech catalogue: row 1 opens the 01 forms, whose row 11 is "move npc".
    run("key Z\nkey Down\nkey Z\nkey Down 11\nkey Z\nSHOT\nkey Down 3\nkey Z\ntype 9\nkey Enter\nkey Esc\n", parts, 1);
    EXPECT_TRUE(showstext(shot(), "move npc", 64, boxy + 8, g.notetextcolour));
    EXPECT_EQ(text, joined(parts, 1, bytes({0x01, 0x0E, 0x09})));
    // Cancelled: nothing changes.
    run("click 100 " + std::to_string(boxy + 10) + "\nkey Esc\nkey Esc\n", parts, 1);
    EXPECT_EQ(text, joined(parts, 1, parts[1]));
}

// Text ids name speech texts: in a menu text the Text field chooses among the
// speech texts and the previews show them.
TEST_F(ElementBoxTexts, MenuTextNamesSpeechTexts) {
    TextTable menu = qvtest::tabletexts(menutexts);
    texts = menu;
    const std::vector<std::string> parts = {plainrun, bytes({0x01, 0x30, 0x05}), endcode};
    run("key Down\nkey Z\nSHOT\nkey J\ntype 10A\nkey Enter\nkey Z\nkey Esc\n", parts, 1, 0);
    EXPECT_EQ(text, joined(parts, 1, bytes({0x01, 0x01, 0x0A})));
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "010", 24, 72, g.listtextcolour));
    EXPECT_EQ(texts, menu);
    // The cited text field refuses a speech id above 0xFF.
    const std::vector<std::string> cited = {bytes({0x01, 0x09, 0x20}), endcode};
    run("key Down\nkey Z\nkey J\ntype 10A\nkey Enter\nkey Z\nSHOT\nkey Enter\nkey Esc\n", cited, 0, 0);
    EXPECT_TRUE(showsdialog(shot(), " Cannot cite  ", " this textID  ", 92, 92));
    EXPECT_EQ(text, joined(cited, 0, cited[0]));
    run("key Down\nkey Z\nkey J\ntype 0F8\nkey Enter\nkey Z\nkey Esc\n", cited, 0, 0);
    EXPECT_EQ(text, joined(cited, 0, bytes({0x01, 0x09, 0xF8})));
    // A started text's preview of speech id 0x10A: past the menu table, inside the speech one.
    run("key Tab\nkey Esc\nkey Esc\n", {bytes({0x01, 0x01, 0x0A}), endcode}, 0, 0);
    EXPECT_FALSE(consolehas("textid outside"));
    run("key Tab\nkey Esc\nkey Esc\n", {bytes({0x01, 0x01, 0xFF}), endcode}, 0, 0);
    EXPECT_TRUE(console("warning: textid outside texttable$[]"));
    EXPECT_EQ(texts, menu);
}

// A speech text chooses among the caller's table, as it holds the texts now.
TEST_F(ElementBoxTexts, SpeechTextChoosesInTheCallersTable) {
    texts[0x10] += "\x80\x81\x82";
    const TextTable given = texts;
    const std::vector<std::string> parts = {bytes({0x01, 0x00, 0x20}), endcode};
    run("key Down\nkey Z\nSHOT\nkey Down\nkey Z\nkey Esc\n", parts, 0, 1);
    EXPECT_EQ(text, joined(parts, 0, bytes({0x01, 0x00, 0x11})));
    EXPECT_TRUE(showstext(shot(), rightjustified(int(given[0x10].size()), 4), 72, 72, g.paneltextcolour));
    EXPECT_EQ(texts, given);
}

// The choosers hand their value to the field's write.
TEST_F(ElementBoxTexts, Choosers) {
    struct Case {
        const char* what;
        std::string element;
        std::string input;
        std::string written;
    };
    const Case cases[] = {
        {"direction north", bytes({0x01, 0x0E, 0x4A}), "key Down 2\nkey Z\nkey Down 3\nkey Z\n", bytes({0x01, 0x0E, 0xCA})},
        {"sound kind sfx", bytes({0x01, 0x07, 0x45}), "key Down\nkey Z\nkey Down 2\nkey Z\n", bytes({0x01, 0x07, 0x85})},
        {"vehicle bike", bytes({0x01, 0x0C, 0x05}), "key Down\nkey Z\nkey Down 3\nkey Z\n", bytes({0x01, 0x0C, 0xC5})},
        {"special action", bytes({0x01, 0x0F, 0x02}), "key Down\nkey Z\nkey Down 5\nkey Z\n", bytes({0x01, 0x0F, 0x05})},
        {"a cancelled chooser", bytes({0x01, 0x0E, 0x4A}), "key Down 2\nkey Z\nkey Down 3\nkey Esc\n",
         bytes({0x01, 0x0E, 0x4A})},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> parts = {plainrun, c.element, endcode};
        run(c.input + "key Esc\n", parts, 1);
        EXPECT_EQ(text, joined(parts, 1, c.written)) << c.what;
    }
}

TEST_F(ElementBoxTexts, PreviewNotices) {
    struct Case {
        const char* what;
        std::string element;
        const char *line1, *line2;
        int x1, x2;
    };
    const Case cases[] = {
        {"a warp past exitmax", bytes({0x01, 0x05, 0x10}), "   Invalid    ", "   exit ID    ", 92, 92},
        {"a vehicle exit past exitmax", bytes({0x01, 0x3B, 0x40}), "   Invalid    ", "   exit ID    ", 92, 92},
        {"a sound", bytes({0x01, 0x07, 0x45}), "Cannot preview", "   in v1.00   ", 88, 88},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> parts = {c.element, endcode};
        run("key Tab\nSHOT\nkey Enter\nkey Esc\n", parts, 0);
        EXPECT_TRUE(showsdialog(shot(), c.line1, c.line2, c.x1, c.x2)) << c.what;
        EXPECT_EQ(text, joined(parts, 0, c.element)) << c.what;
    }
}

// The room image with its exit table: rooms for the room question.
class ElementBoxRooms : public ElementBoxTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::RoomImage ri = qvtest::makeexitimage();
        img = ri.image;
        qvtest::putshops(img);
        qvtest::putencounters(img);
        loadimage(img);
        predrawfont();
        rooms = ri.records;
    }
};

// Flag 0 is 0, so the second record is absent: NPC IDs 0, none, 1, 2.
const std::string npclist = bytes({0x03, 0x00, 0x0F, 0x01, 0x02, 0x00, 0x10, 0x21, 0x00, 0x12, 0x02, 0x02, 0x00, 0x10,
                                   0x00, 0x80, 0x03, 0x44, 0xFF, 0x07, 0x04, 0x05, 0x03, 0x09, 0xCF, 0x81});

TEST_F(ElementBoxRooms, RoomQuestion) {
    const std::string movenpc = bytes({0x01, 0x3E, 0x4A});
    const std::string cite = bytes({0x01, 0x09, 0x10});
    // No room: the notice, then the room list; cancelled, nothing is written.
    run("key Down\nkey Z\nSHOT\nkey Enter\nkey Esc\nkey Esc\n", {movenpc, endcode}, 0);
    EXPECT_TRUE(showsdialog(shot(), "Room undefined", " Select room  ", 88, 92));
    EXPECT_EQ(text, movenpc + endcode);
    // A cited text before: the room in two hex digits is asked about; Yes
    // uses it (with the caller's entity list) and the NPC chosen is written.
    run("key Down\nkey Z\nSHOT\nkey Z\nkey Down 3\nkey Z\nkey Esc\n", {cite, movenpc, endcode}, 1, 1, 1, 3, npclist);
    EXPECT_TRUE(showsdialog(shot(), "Room uncertain", "Using 03 - OK?", 88, 88));
    EXPECT_EQ(text, cite + bytes({0x01, 0x2E, 0x4A}) + endcode);
    // No: the room list, cancelled: nothing is written.
    run("key Down\nkey Z\nkey Right\nkey Z\nkey Esc\nkey Esc\n", {cite, movenpc, endcode}, 1, 1, 1, 3, npclist);
    EXPECT_EQ(text, cite + movenpc + endcode);
    // The mark stays while the box is open: after Yes and a cancelled
    // choice of NPC the question comes again.
    run("key Down\nkey Z\nkey Z\nkey Esc\nkey Z\nSHOT\nkey Esc\nkey Esc\nkey Esc\n", {cite, movenpc, endcode}, 1, 1, 1,
        3, npclist);
    EXPECT_TRUE(showsdialog(shot(), "Room uncertain", "Using 03 - OK?", 88, 88));
    EXPECT_EQ(text, cite + movenpc + endcode);
}

// The NPC preview of a move shows the caller's entity list of its own room
// with the moved NPC marked.
TEST_F(ElementBoxRooms, NpcPreviewUsesTheCallersList) {
    const std::vector<std::string> parts = {bytes({0x11, 0x30, 0x25}), bytes({0x11, 0x31, 0x23}),
                                            bytes({0x01, 0x2E, 0x4A}), endcode};
    run("key Tab\nSHOT\nkey Esc\nkey Esc\n", parts, 2, 1, 0, 3, npclist);
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "2", 24, 148, g.warningcolour));
    EXPECT_TRUE(showstext(s, "treasure 09", 176, 148, g.infotextcolour));
    // The flags set earlier in the text: flag 2 is 5 + 3.
    EXPECT_TRUE(showstext(s, "0080000000000000", 72, 56, g.fieldtextcolour));
    EXPECT_EQ(text, joined(parts, 0, parts[0]));
}

// A warp earlier in the text moves the room whose Exit0 places the local
// exits; a warp to the last entrance leaves no room.
TEST_F(ElementBoxRooms, EarlierWarpsMoveTheRoom) {
    const std::string local = bytes({0x01, 0x0D, 0x07});
    const std::string choose65 = "key Down\nkey Z\nkey Tab\ntype 65\nkey Enter\nkey Z\nkey Esc\n";
    // Room 5's Exit0 is 0x0A; exit 0x10 leads to room 49, whose Exit0 is 0x62.
    run(choose65, {local, endcode}, 0, 1, 1, 5);
    EXPECT_EQ(text, bytes({0x01, 0x0D, 0x5B, 0x00}));
    run(choose65, {bytes({0x01, 0x05, 0x10}), local, endcode}, 1, 1, 1, 5);
    EXPECT_EQ(text, bytes({0x01, 0x05, 0x10, 0x01, 0x0D, 0x03, 0x00}));
    run("key Down\nkey Z\nSHOT\nkey Enter\nkey Esc\nkey Esc\n", {bytes({0x01, 0x06, 0xFF}), local, endcode}, 1, 1, 1,
        5);
    EXPECT_TRUE(showsdialog(shot(), "Room undefined", " Select room  ", 88, 92));
    EXPECT_EQ(text, bytes({0x01, 0x06, 0xFF}) + local + endcode);
}

// A warp earlier in the text also moves the room whose entity list the NPC
// ID field chooses from and whose tiles the get-vehicle Under tile field
// offers: exit 5 leads to room 16 (0x10), not the caller's room 3.
TEST_F(ElementBoxRooms, EarlierWarpMovesTheRoomOfNpcAndTileFields) {
    const std::string warp5 = bytes({0x01, 0x05, 0x05});
    struct Case {
        const char* what;
        std::string element;
        std::string input;
        int x, y;   // where the chooser shows its room
    };
    const Case cases[] = {
        {"NPC ID", bytes({0x01, 0x3E, 0x4A}), "key Down\nkey Z\n", 72, 40},
        {"get-vehicle Under tile", bytes({0x01, 0x0C, 0x45}), "key Down 2\nkey Z\n", 216, 72},
    };
    for (const Case& c : cases) {
        std::remove(shotfile().c_str());
        run(c.input + "SHOT\nkey Esc\nkey Esc\n", {warp5, c.element, endcode}, 1, 1, 1, 3, npclist);
        EXPECT_TRUE(showstext(shot(), "10", c.x, c.y, g.fieldtextcolour)) << c.what;
        EXPECT_EQ(text, warp5 + c.element + endcode) << c.what;
        std::remove(shotfile().c_str());
        run(c.input + "SHOT\nkey Esc\nkey Esc\n", {c.element, endcode}, 0, 1, 1, 3, npclist);
        EXPECT_TRUE(showstext(shot(), "03", c.x, c.y, g.fieldtextcolour)) << c.what;
    }
}

}  // namespace

namespace {

// The choosers that work on rooms and exits, and what they write.
TEST_F(ElementBoxRooms, ExitAndTileChoosers) {
    struct Case {
        const char* what;
        std::string element;
        std::string input;
        std::string written;
        const char* line1 = nullptr;   // a notice shown at SHOT
        const char* line2 = nullptr;
    };
    const Case cases[] = {
        {"an exit", bytes({0x01, 0x05, 0x00}), "key Down\nkey Z\nkey Tab\ntype 123\nkey Enter\nkey Z\n",
         bytes({0x01, 0x06, 0x23})},
        {"a local exit of the room, whose Exit0 is 0x0A", bytes({0x01, 0x0D, 0x07}),
         "key Down\nkey Z\nkey Tab\ntype 0F\nkey Enter\nkey Z\n", bytes({0x01, 0x0D, 0x05})},
        {"a vehicle's tile where its exit leads past the rooms", bytes({0x01, 0x0B, 0x45}),
         "key Down 3\nkey Z\nSHOT\nkey Enter\n", bytes({0x01, 0x0B, 0x45}), "Invalid roomID", " in exit data "},
        {"a vehicle's tile in the room of exit 0x55", bytes({0x01, 0x5B, 0xC5}), "key Down 3\nkey Z\nkey Z\n",
         bytes({0x01, 0x5B, 0xC0})},
        {"the tile under a vehicle got in the current room", bytes({0x01, 0x0C, 0x45}), "key Down 2\nkey Z\nkey Z\n",
         bytes({0x01, 0x0C, 0x40})},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> parts = {plainrun, c.element, endcode};
        std::remove(shotfile().c_str());
        run(c.input + "key Esc\n", parts, 1, 1, 1, 5);
        EXPECT_EQ(text, joined(parts, 1, c.written)) << c.what;
        if (c.line1) {
            EXPECT_TRUE(showsdialog(shot(), c.line1, c.line2, 88, 88)) << c.what;
        }
    }
}

// The first pass draws the box over the canvas as the event editor left it;
// after a preview that drew screens the canvas is the list's empty frame.
TEST_F(ElementBoxRooms, PreviewsRedrawTheEmptyFrame) {
    struct Case {
        const char* what;
        std::string element;
        std::string input;   // from the box to back in the box
    };
    const Case cases[] = {
        {"an exit's room at its cell", bytes({0x01, 0x05, 0x03}), "key Tab\nkey Esc\n"},
        {"a local exit's room", bytes({0x01, 0x0D, 0x03}), "key Tab\nkey Esc\n"},
        {"the NPCs of the room", bytes({0x1A}), "key Tab\nkey Esc\n"},
        {"a shop", bytes({0x01, 0x04, 0x02}), "key Tab\nkey Esc\n"},
        {"a fight", bytes({0x01, 0x08, 0x81}), "key Tab\nkey Esc\n"},
        {"the room list cancelled", bytes({0x1A}), "key Tab\nkey Esc\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        const bool question = std::string(c.what) == "the room list cancelled";
        platform::clearGrid(g.canvasgrid, palettecolour(3));
        std::string input = "SHOT\n" + c.input + "key Esc\n";
        run(input, {plainrun, c.element, endcode}, 1, 1, 1, question ? -1 : 5);
        EXPECT_EQ(shot().at(20, 70), colour(3)) << c.what;
        input = (question ? "key Tab\nkey Enter\nkey Esc\n" : c.input) + "SHOT\nkey Esc\n";
        run(input, {plainrun, c.element, endcode}, 1, 1, 1, question ? -1 : 5);
        platform::GridData s = shot();
        EXPECT_EQ(s.at(20, 70), colour(g.listcolour)) << c.what;
        EXPECT_EQ(s.at(100, 70), colour(g.infocolour)) << c.what;
        EXPECT_EQ(s.at(10, 10), colour(g.panelcolour)) << c.what;
        EXPECT_EQ(s.at(2, 2), colour(g.backgroundcolour)) << c.what;
        EXPECT_EQ(s.at(48, boxy), colour(g.notecolour)) << c.what;
    }
}

}  // namespace
