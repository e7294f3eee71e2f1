// The field-routine chooser and the advanced screen, over an image whose
// field-routine tables the format file placed. Every byte outside the tables
// holds the image pattern, so any write but the one expected shows.
#include <string>
#include <vector>

#include "characters/fieldchooser.h"
#include "characters/fieldroutines.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/fieldroutines.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::fieldentry;
using qvtest::fieldkeyaddress;
using qvtest::fieldtable1;
using qvtest::fieldtable2;

// A test calls configure() once, then load() before each screen it opens, and queues input with
// script() or keys() only after load(), because load() empties the input queue. The screen then
// runs until that input closes it, and expectwritten() compares the working copy with img.
class FieldChooser : public qvtest::ScreenTest {
protected:
    // The image as it was before the screen ran; expectwritten() takes it as the baseline, so a
    // test that needs other bytes changes them between configure() and load().
    qvtest::TestImage img;

    // Reads the format file, then builds and loads the image with the glyph
    // cache filled, as the ability picker leaves it.
    void configure(const std::string& format) {
        // The format is read first, so its values are in place when the image is built and later
        // loaded.
        ASSERT_TRUE(qvtest::readformat(dir, format));
        // A fresh image drops whatever was put into the old one. The result stays in img until
        // load() hands it to the program.
        img = qvtest::TestImage();
        qvtest::putglyphs(img);
        qvtest::putnames(img);
        qvtest::putfieldtables(img);
    }
    // Gives a case its own start: loading img again undoes the writes of the case before, and
    // clearing the quit flag and the queue keeps a closed window or unread keys from reaching the
    // next screen.
    void load() {
        loadimage(img);
        predrawfont();
        g.quitflag = 0;
        platform::clearInput();
    }
    // Each pair is an image offset and the byte expected there; all other bytes must equal img. An
    // empty list therefore means that nothing changed, and a pair that repeats the byte already in
    // img means the same for that offset.
    void expectwritten(const std::vector<std::pair<int, int>>& bytes) {
        std::vector<uint8_t> want = img.bytes;
        for (auto [at, v] : bytes) want[size_t(at)] = uint8_t(v);
        std::vector<uint8_t> now = workingcopy();
        // The sizes are checked first because the loop indexes want by the length of now.
        ASSERT_EQ(now.size(), want.size());
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != want[i]) ADD_FAILURE() << "byte " << hexdigits(int(i), 5) << " is " << int(now[i]) << ", wanted " << int(want[i]);
    }
    // Rows count from 0 at the top of the list, and x is the text's left edge in pixels. It looks
    // at the last frame shown, so the text must still have been on screen when the input ran out.
    static bool rowshows(int row, const std::string& text, int x, int colour) {
        return qvtest::showstext(qvtest::shown(), text, x, g.hexlisttop + g.hextextdy + g.hexrowheight * row, colour);
    }
};

// pickfieldcmd() takes its start from address and returns the choice through it: 0 with a new
// address, or 1 with the address untouched.
TEST_F(FieldChooser, ChoosesAKnownRoutineFromItsStartEntry) {
    struct Case {
        const char* what;
        int address;          // the address the chooser opens at
        const char* input;
        int result, chosen;   // chosen: the known routine picked, -1 unchanged
    };
    // The list holds entries 0 to 17 on ten rows and opens on a multiple of 8. Ten Downs from
    // entry 0 take the hand to row 9 and then scroll once, giving entry 10. From entry 17, on row
    // 1, eight Downs reach row 9, which would be entry 25; Z is ignored there, so the case still
    // needs its Esc.
    const Case cases[] = {
        {"starts on the routine at the address", fieldkeyaddress(5), "key Z\n", 0, 5},
        {"an unknown address starts on entry 0", 0x1001, "key Enter\n", 0, 0},
        {"second page: first entry 8, row 4", fieldkeyaddress(12), "key Down\nkey Z\n", 0, 13},
        {"last page: first entry 16, row 1", fieldkeyaddress(17), "key Up 2\nkey Z\n", 0, 15},
        {"Down at row 9 scrolls", fieldkeyaddress(0), "key Down 10\nkey Z\n", 0, 10},
        {"scrolling stops at the last entry", fieldkeyaddress(0), "key Down 30\nkey Z\n", 0, 17},
        {"Up at row 0 scrolls back", fieldkeyaddress(9), "key Up 2\nkey Z\n", 0, 7},
        {"a row past the last entry chooses nothing", fieldkeyaddress(17), "key Down 8\nkey Z\nkey Esc\n", 1, -1},
        {"a click on a row", fieldkeyaddress(0), "click 100 120\n", 0, 3},
        {"a click near a row's top", fieldkeyaddress(0), "click 100 64\n", 0, 0},
        {"the scroll-down bar", fieldkeyaddress(0), "click 100 235\nclick 100 72\n", 0, 1},
        {"the scroll-up bar at the top does nothing", fieldkeyaddress(0), "click 100 60\nclick 100 72\n", 0, 0},
        {"between the buttons: nothing", fieldkeyaddress(0), "click 141 40\nkey Z\n", 0, 0},
        {"Esc", fieldkeyaddress(2), "key Down\nkey Esc\n", 1, -1},
        {"Cancel", fieldkeyaddress(2), "click 70 40\n", 1, -1},
        {"closing the window", fieldkeyaddress(2), "close\n", 1, -1},
        {"Advanced, then its Exit", fieldkeyaddress(2), "key Tab\nkey Esc\n", 1, -1},
        {"the Advanced button", fieldkeyaddress(2), "click 150 40\nkey Esc\n", 1, -1},
    };
    configure(qvtest::fieldformat(true, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        script(c.input);
        int address = c.address;
        EXPECT_EQ(pickfieldcmd(address), c.result);
        EXPECT_EQ(address, c.chosen < 0 ? c.address : fieldkeyaddress(c.chosen));
        // Input left over would mean that the screen closed earlier than the case intends.
        EXPECT_EQ(platform::pendingInputs(), 0u);
        // The chooser itself writes nothing, even after a choice; storing the address is left to
        // setfieldroutine().
        expectwritten({});
    }
}

// The opposite of fieldcmdname(), which names a shared address by its first key. The appended line
// has to override the address fieldformat() gives that key.
TEST_F(FieldChooser, AnAddressOfTwoKeysStartsOnTheLaterOne) {
    // fcorb (15) at fclife's (3) address: the hand starts on 15, so Down picks 16.
    configure(qvtest::fieldformat(true, true) + "fcorb = " + std::to_string(fieldkeyaddress(3)) + "\n");
    load();
    keys("Down Z");
    int address = fieldkeyaddress(3);
    EXPECT_EQ(pickfieldcmd(address), 0);
    EXPECT_EQ(address, fieldkeyaddress(16));
}

TEST_F(FieldChooser, TheChosenRoutineIsWrittenAsTheAbilitysPlainPointer) {
    // The chooser opens on the ability's own routine (entry 0 for an unknown
    // one) and the hand moves two rows down.
    struct Case {
        int id, position, chosen;
    };
    // An entry is two bytes, so id 3 lies at 6, id 0x17 at 0x2E, and id 0x85, the sixth of table
    // 2, at 10. The choosers open on entries 3, 5 and 0, hence 5, 7 and 2 after two Downs.
    const Case cases[] = {{3, fieldtable1 + 6, 5}, {0x17, fieldtable1 + 0x2E, 7}, {0x85, fieldtable2 + 10, 2}};
    configure(qvtest::fieldformat(true, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        load();
        script("key Down 2\nkey Z\n");
        int found = 0, address = 0, position = 0;
        // The address found here is both where the chooser starts and the variable that carries
        // the choice on to setfieldroutine().
        fieldroutine(c.id, found, address, position);
        ASSERT_EQ(pickfieldcmd(address), 0);
        EXPECT_TRUE(setfieldroutine(c.id, address));
        int a = fieldkeyaddress(c.chosen);
        // The pointer is stored low byte first, as the bare 16-bit address with no bank bits
        // added.
        expectwritten({{c.position, a & 0xFF}, {c.position + 1, a >> 8}});
    }
}

// ---------------------------------------------------------------- the advanced screen

TEST_F(FieldChooser, MovingAMarkerWritesTheNewPosition) {
    struct Case {
        const char* what;
        int address;
        std::string input;
        std::vector<std::pair<int, int>> written;
    };
    // Offsets of the two-byte entries of ids 7, 18 and 0, so twice the id from the table's start.
    const int entry7 = fieldtable1 + 14, entry18 = fieldtable1 + 36, entry0 = fieldtable1;
    // The start address stands on row 2, so a first Z takes its marker, and a click on row 5 means
    // three bytes further: 0x1777 becomes 0x177A. Esc in position mode only drops the marker and
    // returns to its row, which is why Down 4, Esc, Z, Up ends one below the start and not three
    // above. A second Esc leaves the screen, while Exit and closing the window leave at once.
    // After the refused jump the marker is put down where it was, so the expected bytes are the
    // old ones.
    const Case cases[] = {
        {"jump to 1234 and place", fieldkeyaddress(7), "key Z\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Esc\n",
         {{entry7, 0x34}, {entry7 + 1, 0x12}}},
        {"a click on the marker, a click on a value", fieldkeyaddress(7),
         "click 150 80\nclick 80 " + std::to_string(48 + 16 * 5 + 4) + "\nkey Esc\n",
         {{entry7, (fieldkeyaddress(7) + 3) & 0xFF}, {entry7 + 1, (fieldkeyaddress(7) + 3) >> 8}}},
        {"Down moves the position", fieldkeyaddress(7), "key Enter\nkey Down\nkey Enter\nkey Esc\n",
         {{entry7, (fieldkeyaddress(7) + 1) & 0xFF}, {entry7 + 1, (fieldkeyaddress(7) + 1) >> 8}}},
        {"Esc in position mode writes nothing", fieldkeyaddress(7), "key Z\nkey Down\nkey Esc\nkey Esc\n", {}},
        {"Esc, then the marker is taken again", fieldkeyaddress(7), "key Z\nkey Down 4\nkey Esc\nkey Z\nkey Up\nkey Z\nkey Esc\n",
         {{entry7, (fieldkeyaddress(7) - 1) & 0xFF}, {entry7 + 1, (fieldkeyaddress(7) - 1) >> 8}}},
        {"Exit in position mode writes nothing", fieldkeyaddress(7),
         "key Z\nkey Down\nclick " + std::to_string(g.hexbuttonx + 4) + " " + std::to_string(g.hexbuttony + 4) + "\n", {}},
        {"closing the window in position mode", fieldkeyaddress(7), "key Z\nkey Down\nclose\n", {}},
        {"a row without markers takes nothing", fieldkeyaddress(7), "key Down\nkey Z\nkey Down\nkey Z\nkey Esc\n", {}},
        {"a jump past the first bank is refused", fieldkeyaddress(7), "key Z\nkey Tab\ntype 4000\nkey Enter\nkey Z\nkey Esc\n",
         {{entry7, fieldkeyaddress(7) & 0xFF}, {entry7 + 1, fieldkeyaddress(7) >> 8}}},
        // ids 0 and 18 share a routine: the chooser takes the second
        {"the marker chooser, second entry", fieldkeyaddress(0), "key Z\nkey Down\nkey Z\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Esc\n",
         {{entry18, 0x34}, {entry18 + 1, 0x12}}},
        {"the marker chooser, first entry", fieldkeyaddress(0), "key Z\nkey Up\nkey Enter\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Esc\n",
         {{entry0, 0x34}, {entry0 + 1, 0x12}}},
        {"the marker chooser, a click on the second name", fieldkeyaddress(0),
         "key Z\nclick 220 " + std::to_string(48 + 8 + 32 + 16 + 20) + "\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Esc\n",
         {{entry18, 0x34}, {entry18 + 1, 0x12}}},
        {"the marker chooser: Down past the names chooses nothing", fieldkeyaddress(0), "key Z\nkey Down 3\nkey Z\nkey Esc\nkey Esc\n", {}},
        {"the marker chooser: Esc", fieldkeyaddress(0), "key Z\nkey Esc\nkey Z\nkey Esc\nkey Esc\n", {}},
    };
    configure(qvtest::fieldformat(true, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        script(c.input);
        movefieldmarkers(c.address);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        expectwritten(c.written);
    }
}

// Checks that the view is drawn from the changed bytes, which a comparison of the working copy
// alone would not show.
TEST_F(FieldChooser, TheHexViewShowsTheMovedPointer) {
    // id 7's entry lies at fieldtable1 + 14; after the move the view jumps there.
    configure(qvtest::fieldformat(true, true));
    load();
    // The second jump puts the entry's low byte on row 0 and its high byte on row 1. Four digits
    // are enough, as the entry lies in the first bank.
    script("key Z\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Tab\ntype " + hexdigits(fieldtable1 + 14, 4) +
           "\nkey Enter\nkey Esc\n");
    movefieldmarkers(fieldkeyaddress(7));
    EXPECT_TRUE(rowshows(0, "34", g.hexvaluex1 + 8, g.fieldtextcolour));
    EXPECT_TRUE(rowshows(1, "12", g.hexvaluex1 + 8, g.fieldtextcolour));
    EXPECT_TRUE(rowshows(0, hexdigits(fieldtable1 + 14, 5), 24, g.indextextcolour));
}

TEST_F(FieldChooser, TheAdvancedScreenShowsItsStartAndTheMarkers) {
    struct Case {
        int address, top;
    };
    // The view starts two bytes before the address, held within the first bank: 1 would give -1
    // and becomes 0, while 0x3FFF and 0x7000 both stop at 0x3FF4, which leaves the twelve
    // addresses up to 0x3FFF.
    const Case cases[] = {{1, 0}, {0x1777, 0x1775}, {0x3FFF, 0x4000 - 12}, {0x7000, 0x4000 - 12}};
    configure(qvtest::fieldformat(true, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        load();
        keys("Esc");
        movefieldmarkers(c.address);
        EXPECT_TRUE(rowshows(0, hexdigits(c.top, 5), 24, g.indextextcolour));
    }
    // id 7 alone at 0x1777: its row holds a marker and no dots; ids 0 and 18
    // share 0x1000: the dots follow the first name.
    load();
    keys("Esc");
    movefieldmarkers(0x1777);
    // The top of row 2, where the start address stands. The pixel just below it lies in the
    // marker, and the one four pixels above belongs to row 1, which has none.
    const int y = g.hexlisttop + 2 * g.hexrowheight;
    EXPECT_EQ(pixel(113, y + 1), colour(g.gamecolours[0]));
    EXPECT_EQ(pixel(113, y - 4), colour(g.listcolour));
    EXPECT_FALSE(rowshows(2, std::string(1, char(g.dotsglyph)), 184, g.fieldtextcolour));
    load();
    keys("Esc");
    movefieldmarkers(0x1000);
    EXPECT_TRUE(qvtest::showsglyph(qvtest::shown(), g.dotsglyph, 184, y + g.hextextdy, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " select ability marker to move", 0, 264, g.helplinetextcolour));
}

// ---------------------------------------------------------------- the per-table given flag

TEST_F(FieldChooser, WithOnlyTableOneIdsOfTableTwoHaveNoRoutine) {
    // The built-in fcaddr2pos is 0: the image's first 14 bytes hold what would
    // read as the entries of ids 0x80..0x86, each pointing into the code bank.
    configure(qvtest::fieldformat(true, false));
    // Done after configure() and before load(), so these bytes are part of the baseline. Id 0x82,
    // for example, would read 02 30 at offsets 4 and 5, which is 0x3002.
    for (int k = 0; k < 7; ++k) {
        img.bytes[size_t(2 * k)] = uint8_t((0x3000 + k) & 0xFF);
        img.bytes[size_t(2 * k + 1)] = uint8_t((0x3000 + k) >> 8);
    }
    for (int id = 0x80; id <= 0x86; ++id) {
        load();
        int found = -1, address = -1, position = -1;
        fieldroutine(id, found, address, position);
        EXPECT_EQ(found, 0) << id;
        // the chooser's choice is not written for them
        keys("Z");
        // The chooser still opens because table 1 was given; it is setfieldroutine() that turns
        // the id down, by returning false.
        ASSERT_EQ(pickfieldcmd(address), 0);
        EXPECT_FALSE(setfieldroutine(id, address)) << id;
        expectwritten({});
    }
    // No marker at 0x3000..0x3006; taking and placing there writes nothing.
    load();
    script("key Z\nkey Down\nkey Z\nkey Down\nkey Z\nclick 150 90\nclick 80 90\nkey Esc\n");
    movefieldmarkers(0x3002);
    // A marker on row 2 would show the first game colour here instead of the list's own.
    EXPECT_EQ(pixel(113, g.hexlisttop + 2 * g.hexrowheight + 1), colour(g.listcolour));
    EXPECT_EQ(platform::pendingInputs(), 0u);
    expectwritten({});
}

TEST_F(FieldChooser, WithNeitherTableThereIsNothingToEdit) {
    configure(qvtest::fieldformat(false, false));
    load();
    // One key is enough to dismiss the message that appears in place of the list.
    keys("Enter");
    int address = fieldkeyaddress(3);
    EXPECT_EQ(pickfieldcmd(address), 1);
    EXPECT_EQ(address, fieldkeyaddress(3));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::shown(), "Unable to edit", "  field data  ", 88, 88));
    load();
    keys("Enter");
    movefieldmarkers(fieldkeyaddress(3));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::shown(), "Unable to edit", "  field data  ", 88, 88));
    EXPECT_EQ(platform::pendingInputs(), 0u);
    // Without a table the setter refuses by its return value, whatever the address.
    EXPECT_FALSE(setfieldroutine(3, 0x1234));
    expectwritten({});
}

}  // namespace
