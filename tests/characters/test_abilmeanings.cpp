// The meanings of an ability's X and Y bytes: which codes a record gets, how
// each code shows its byte and what each entry stores.
#include <functional>
#include <string>
#include <vector>

#include "characters/meaningfield.h"
#include "characters/xymeanings.h"
#include "frame/draw.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/lookups.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// The routine keys, each given an address of its own (0x1000 + 0x10 i).
int Globals::*const routinekeys[18] = {
    &Globals::fcpotion, &Globals::fccure,   &Globals::fcremedy, &Globals::fclife,    &Globals::fcelixir,
    &Globals::fcheart,  &Globals::fcrenew,  &Globals::fcteleport, &Globals::fcssource, &Globals::fcasource,
    &Globals::fchsource, &Globals::fchero1, &Globals::fchero2,  &Globals::fchero3,   &Globals::fcairseed,
    &Globals::fcorb,    &Globals::fceraser, &Globals::fcfullcure,
};
// The highest, routine(17), is 0x1110, so the eighteen addresses differ and none equals the 0x3FFF
// that stands for an unknown routine. The index is the place in routinekeys: reordering that array
// changes which key a row such as routine(5) means.
int routine(int i) { return 0x1000 + 0x10 * i; }

// SetUp gives g a fresh state with a distinct address in all eighteen routine keys. The test below
// calls it again for each row, because some rows overwrite keys to make two of them equal.
class XYMeanings : public qvtest::LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        // This has to follow the base SetUp, so that the addresses are written into the state that
        // it prepares.
        for (int i = 0; i < 18; ++i) g.*routinekeys[i] = routine(i);
    }
};

TEST_F(XYMeanings, TypeRoutineAndFlagsGiveTheCodes) {
    // b0, b1 and type become the first three bytes of the record. found and address are handed
    // over beside it as the outcome of the routine lookup, and x and y are the codes expected
    // back.
    struct Case {
        const char* what;
        int b0, b1, type;
        int found, address;
        int x, y;
        // Runs after SetUp and before the call, to change routine keys for one row. The default
        // does nothing, so rows that need no change leave it out.
        std::function<void()> keys = [] {};
    };
    const int none = 0x3FFF;   // an address no key holds
    // In the rows for the flags, bits 2 to 5 of byte 0 (0x3C) mean a slot, 0x40 resists and 0x80
    // weak; in byte 1, 0x01 is defends, 0x04 the status skin and 0x10 the damage skin. A later
    // flag may replace just one code: 0x60 sets slot and resists, so X stays 31 from the slot
    // while Y turns from 41 into 33. The skins replace both. The row without a routine for type 24
    // passes fcpotion's address with found 0 and still expects Y 0, so a matching address counts
    // there only when found is set.
    const std::vector<Case> cases = {
        // The type table.
        {"type 1", 0, 0, 1, 0, 0, 1, 43},       {"type 3", 0, 0, 3, 0, 0, 0, 0},
        {"type 4", 0, 0, 4, 0, 0, 3, 0},        {"type 7", 0, 0, 7, 0, 0, 4, 5},
        {"type 8", 0, 0, 8, 0, 0, 4, 6},        {"type 9", 0, 0, 9, 0, 0, 4, 7},
        {"type 13", 0, 0, 13, 0, 0, 8, 9},      {"type 16", 0, 0, 16, 0, 0, 10, 11},
        {"type 17", 0, 0, 17, 0, 0, 12, 11},    {"type 19", 0, 0, 19, 0, 0, 12, 13},
        {"type 20", 0, 0, 20, 0, 0, 14, 15},    {"type 22", 0, 0, 22, 0, 0, 16, 17},
        {"type 23", 0, 0, 23, 0, 0, 18, 0},     {"type 25", 0, 0, 25, 0, 0, 2, 0},
        {"type 26", 0, 0, 26, 0, 0, 4, 21},     {"type 27", 0, 0, 27, 0, 0, 22, 21},
        {"type 28", 0, 0, 28, 0, 0, 4, 23},     {"type 29", 0, 0, 29, 0, 0, 24, 25},
        {"type 30", 0, 0, 30, 0, 0, 4, 26},     {"type 32", 0, 0, 32, 0, 0, 27, 13},
        {"type 34", 0, 0, 34, 0, 0, 4, 21},     {"type 35", 0, 0, 35, 0, 0, 18, 0},
        {"type 36", 0, 0, 36, 0, 0, 13, 42},    {"type 38", 0, 0, 38, 0, 0, 12, 11},
        {"type 39", 0, 0, 39, 0, 0, 28, 0},     {"type 40", 0, 0, 40, 0, 0, 29, 0},
        {"type 41", 0, 0, 41, 0, 0, 30, 0},     {"type 43", 0, 0, 43, 0, 0, 14, 15},
        {"type 44", 0, 0, 44, 0, 0, 4, 0},      {"type 46", 0, 0, 46, 0, 0, 29, 0},
        {"type 48", 0, 0, 48, 0, 0, 22, 21},    {"type 49", 0, 0, 49, 0, 0, 0, 0},
        {"type 0x3A", 0, 0, 0x3A, 0, 0, 0, 0},  {"type 0xFF", 0, 0, 0xFF, 1, routine(0), 0, 0},
        {"type 2", 0, 0, 2, 0, 0, 1, 43},       {"type 5", 0, 0, 5, 0, 0, 0, 0},
        {"type 6", 0, 0, 6, 0, 0, 4, 0},        {"type 10", 0, 0, 10, 0, 0, 4, 0},
        {"type 11", 0, 0, 11, 0, 0, 4, 0},      {"type 12", 0, 0, 12, 0, 0, 4, 0},
        {"type 14", 0, 0, 14, 0, 0, 8, 9},      {"type 15", 0, 0, 15, 0, 0, 8, 9},
        {"type 18", 0, 0, 18, 0, 0, 12, 11},    {"type 21", 0, 0, 21, 0, 0, 12, 11},
        {"type 31", 0, 0, 31, 0, 0, 22, 21},    {"type 33", 0, 0, 33, 0, 0, 0, 0},
        {"type 37", 0, 0, 37, 0, 0, 0, 0},      {"type 42", 0, 0, 42, 0, 0, 30, 0},
        {"type 45", 0, 0, 45, 0, 0, 0, 0},      {"type 47", 0, 0, 47, 0, 0, 0, 0},
        // Type 24: Y by the routine's address.
        {"type 24 without routine", 0, 0, 24, 0, routine(0), 19, 0},
        {"type 24 with fcpotion", 0, 0, 24, 1, routine(0), 19, 20},
        {"type 24 with fccure", 0, 0, 24, 1, routine(1), 19, 0},
        // Type 0: the first key equal to the address decides.
        {"type 0 without routine", 0, 0, 0, 0, routine(0), 0, 0},
        {"type 0 fcpotion", 0, 0, 0, 1, routine(0), 19, 20}, {"type 0 fccure", 0, 0, 0, 1, routine(1), 4, 0},
        {"type 0 fcremedy", 0, 0, 0, 1, routine(2), 2, 0},   {"type 0 fclife", 0, 0, 0, 1, routine(3), 2, 0},
        {"type 0 fcelixir", 0, 0, 0, 1, routine(4), 2, 0},   {"type 0 fcheart", 0, 0, 0, 1, routine(5), 0, 0},
        {"type 0 fcteleport", 0, 0, 0, 1, routine(7), 0, 0}, {"type 0 fcssource", 0, 0, 0, 1, routine(8), 36, 37},
        {"type 0 fcasource", 0, 0, 0, 1, routine(9), 36, 37}, {"type 0 fchsource", 0, 0, 0, 1, routine(10), 38, 39},
        {"type 0 fchero2", 0, 0, 0, 1, routine(12), 0, 0},   {"type 0 fcorb", 0, 0, 0, 1, routine(15), 40, 0},
        {"type 0 fcfullcure", 0, 0, 0, 1, routine(17), 0, 0}, {"type 0 unknown", 0, 0, 0, 1, none, 0, 0},
        // Keys that give nothing still decide before a later key of the same address.
        {"type 0 fcrenew before fcssource", 0, 0, 0, 1, routine(6), 0, 0, [] { g.fcssource = routine(6); }},
        {"type 0 fchero1 before fcorb", 0, 0, 0, 1, routine(11), 0, 0, [] { g.fcorb = routine(11); }},
        {"type 0 fchero3 before fcorb", 0, 0, 0, 1, routine(13), 0, 0, [] { g.fcorb = routine(13); }},
        {"type 0 fcairseed before fcorb", 0, 0, 0, 1, routine(14), 0, 0, [] { g.fcorb = routine(14); }},
        {"type 0 fceraser", 0, 0, 0, 1, routine(16), 0, 0},
        {"type 0, fcheart equal to fcorb: fcheart first", 0, 0, 0, 1, routine(5), 0, 0,
         [] { g.fcorb = routine(5); }},
        {"type 0, fcorb equal to fccure: fccure first", 0, 0, 0, 1, routine(1), 4, 0, [] { g.fcorb = routine(1); }},
        {"type 0, built-in keys all 0: fcpotion", 0, 0, 0, 1, 0, 19, 20,
         [] {
             // With all the keys at 0 and address 0 they all match, so the result shows which one
             // is compared first: the codes 19 and 20 are those of fcpotion.
             for (int i = 0; i < 18; ++i) g.*routinekeys[i] = 0;
         }},
        // The flags, each overriding what came before.
        {"defends", 0x00, 0x01, 7, 0, 0, 4, 32},
        {"slot", 0x08, 0x00, 7, 0, 0, 31, 41},
        {"every slot bit", 0x3C, 0x00, 1, 0, 0, 31, 41},
        {"slot over defends", 0x04, 0x01, 7, 0, 0, 31, 41},
        {"resists", 0x40, 0x00, 7, 0, 0, 4, 33},
        {"resists over slot", 0x60, 0x00, 7, 0, 0, 31, 33},
        {"weak", 0x80, 0x00, 7, 0, 0, 4, 34},
        {"weak over resists", 0xC0, 0x00, 7, 0, 0, 4, 34},
        {"status skin", 0xC0, 0x04, 7, 0, 0, 22, 21},
        {"status skin over slot", 0x3C, 0x05, 7, 0, 0, 22, 21},
        {"damage skin", 0x00, 0x10, 13, 0, 0, 35, 21},
        {"damage skin over status skin", 0xFC, 0x15, 0, 1, routine(8), 35, 21},
        {"other bits of byte 1 change nothing", 0x03, 0xEA, 7, 0, 0, 4, 5},
    };
    for (const Case& c : cases) {
        // Without this the keys changed by one row would still hold in the next, and the order of
        // the table would matter.
        SetUp();
        c.keys();
        // No row expects -1, so a code that xymeanings leaves unwritten shows up as a failure.
        int x = -1, y = -1;
        // The five bytes after the type are the same in all rows, so a difference in the codes
        // comes from the two flag bytes, the type, the lookup result or the keys.
        xymeanings({c.b0, c.b1, c.type, 0x11, 0x22, 0x33, 0x44, 0x55}, c.found, c.address, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

// The abilities and the stat codes are put into a local image before it is loaded. The tests then
// draw a meaning on the canvas, or run its editor from a script and look at the display through a
// screen shot.
class Meanings : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::TestImage img;
        qvtest::putabilities(img);
        // The stat codes of attributes 0..2: S, D, A.
        for (int i = 0; i < 3; ++i) img.bytes[size_t(g.daidpos + i)] = uint8_t(7 + i);
        loadimage(img);
    }
    // Gives an empty GridData when the canvas has no data, instead of dereferencing null. Call it
    // again after each redraw, as the tests below do.
    static platform::GridData canvas() {
        platform::GridData* d = platform::gridData(g.canvasgrid);
        return d ? *d : platform::GridData{};
    }
};

// Each row is drawn first and its label and value line compared; a row with input then goes
// through editmeaning with the same code, value and companion byte. This ties what is shown to
// what is stored, as the two must use opposite arithmetic.
TEST_F(Meanings, ValueLinesAndWhatEachEntryStores) {
    const int ox = 168, oy = 136, rowy = 152;
    // v is the byte being shown and edited, and x is the record's other value, which some codes
    // add in. A null line leaves the value line unchecked, as for the codes that show a name or an
    // entry box.
    struct Case {
        int code, v, x;
        const char* line;    // the value line under the label
        const char* input;   // "" : drawn only
        int stored;
        // The expected return value, which is not simply whether v differs. Typing 99 over 99
        // gives false, but choosing the same entry again in a chooser gives true, as in the rows
        // for code 27 with 0 and code 40 with 5.
        bool changed;
    };
    const int cm = 199;   // charmax
    // Code 9 shows v + x, 10 + 20 = 30, so an entry of 25 stores 25 - 20 = 5 and 15 stops at 0.
    // Code 17 shows 2 * (v + x) = 30: 41 halves to 20 and less 10 stores 10, while 9 gives 4 - 10
    // and stops at 0. Code 20 shows x to x + v, and the upper end is typed: 30 - 10 = 20. Code 38
    // shows ten times v, so 2600 becomes 260 and is held at 255. For code 2 a clear bit is a
    // status: 0xF7 lacks bit 3, which reads Blind, and ticking bit 0 in 0xFF leaves 0xFE.
    const Case cases[] = {
        // Plain decimal meanings: clamped to 0..255; code 1 as code 4.
        {4, 7, 0, "    7", "type 200\nkey Enter\n", 200, true},
        {4, 7, 0, "    7", "type 300\nkey Enter\n", 255, true},
        {1, 7, 0, "    7", "type 300\nkey Enter\n", 255, true},
        {1, 7, 0, "    7", "type 44\nkey Enter\n", 44, true},
        {13, 99, 0, "   99", "type 99\nkey Enter\n", 99, false},
        {4, 7, 0, "    7", "key Enter\n", 7, false},                  // an empty entry
        {4, 7, 0, "    7", "type 12\nkey Esc\n", 7, false},
        {8, 20, 20, "   20 +S", "type 1000\nkey Enter\n", 100, true},   // three digits only
        {24, 3, 0, "    3 +A +?", "", 3, false},
        {37, 9, 0, "    9 /attr", "", 9, false},
        {12, 10, 0, "   10 ~  15", "type 11\nkey Enter\n", 11, true},
        {19, 255, 0, "  255 ~ 382", "", 255, false},
        // Derived entries, clamped after the subtraction or division.
        {9, 10, 20, "   30 +S", "type 25\nkey Enter\n", 5, true},
        {9, 10, 20, "   30 +S", "type 15\nkey Enter\n", 0, true},
        {15, 10, 20, "   30", "type 15\nkey Enter\n", 0, true},
        {15, 10, 20, "   30", "type 999\nkey Enter\n", 255, true},
        {25, 1, 2, "    3 +A +?", "type 9\nkey Enter\n", 7, true},
        {20, 5, 10, "   10 ~  15", "type 30\nkey Enter\n", 20, true},
        {16, 10, 10, "    20", "type 41\nkey Enter\n", 20, true},
        {16, 10, 10, "    20", "type 9999\nkey Enter\n", 255, true},
        {17, 5, 10, "    30", "type 41\nkey Enter\n", 10, true},
        {17, 5, 10, "    30", "type 9\nkey Enter\n", 0, true},
        {38, 12, 0, "   120", "type 999\nkey Enter\n", 99, true},
        {38, 12, 0, "   120", "type 2600\nkey Enter\n", 255, true},
        {39, 3, 0, "    5 ~   8", "type 20\nkey Enter\n", 15, true},
        {39, 3, 0, "    5 ~   8", "type 4\nkey Enter\n", 0, true},
        {35, 7, 0, "    0 ~   7", "type 8\nkey Enter\n", 8, true},
        // Hex entries.
        {42, 0x3C, 0, "     3C", "type A5\nkey Enter\n", 0xA5, true},
        // Statuses: codes 2 and 43 name and tick the clear bits.
        {2, 0xFF, 0, "  None", "key Z\nkey Enter\n", 0xFE, true},
        {2, 0xF7, 0, "  Blind", "key Down 3\nkey Z\nkey Enter\n", 0xFF, true},
        {2, 0xF3, 0, "  Multiple", "key Z\nkey Esc\n", 0xF3, false},
        {43, 0xF7, 0, "  Blind", "key Z\nkey Enter\n", 0xF6, true},
        {22, 0x08, 0, "  Blind", "key Z\nkey Enter\n", 0x09, true},
        {22, 0x00, 0, "  None", "", 0, false},
        // Elements and creature types.
        {5, 0x04, 0, "  Elec", "key Down 2\nkey Z\nkey Enter\n", 0x00, true},
        {34, 0x81, 0, "  Multiple", "", 0x81, false},
        {21, 0x80, 0, "  Quake", "", 0x80, false},
        {6, 0x00, 0, "  None", "key Z\nkey Enter\n", 0x01, true},
        {23, 0x01, 0, "  Aquatic", "", 0x01, false},
        // Option choosers.
        {27, 1, 0, "  D", "key Down 2\nkey Z\n", 2, true},
        {27, 1, 0, "  D", "key Down 2\nkey Esc\n", 1, false},
        {27, 0, 0, "  S", "key Z\n", 0, true},   // the same value chosen again
        {41, 4, 0, "  SA", "key Down 3\nkey Z\n", 3, true},
        {41, 0, 0, "  None", "key Down 7\nkey Z\nkey Esc\n", 0, false},   // past the last value
        {41, 5, 0, "  ?", "key Z\n", 0, true},
        // The character chooser: charmax asks whether the value stands above every character.
        {18, 3, 0, nullptr, "key Down\nkey Z\n", 4, true},
        {18, cm, 0, nullptr, "key Z\nkey Z\n", 0xC8, true},
        {18, cm, 0, nullptr, "key Z\nkey Right\nkey Z\n", cm, true},   // chosen again: a change
        {18, 3, 0, nullptr, "key Esc\n", 3, false},
        // The ability chooser.
        {40, 5, 0, nullptr, "key Down\nkey Z\n", 6, true},
        {40, 5, 0, nullptr, "key Esc\n", 5, false},
        {40, 5, 0, nullptr, "key Z\n", 5, true},
        // Code 0: two hex digits in the row's own box.
        {0, 0x12, 0, nullptr, "type 7F\nkey Enter\n", 0x7F, true},
    };
    // The rows for code 18 rely on this value: with 199 as the last character the chooser goes on
    // to ask its question, which takes the second Z of their scripts.
    ASSERT_EQ(g.charmax, cm);
    ASSERT_EQ(daidname(1), "D");
    for (const Case& c : cases) {
        std::string what = "code " + std::to_string(c.code) + " v " + std::to_string(c.v) + ": " + c.input;
        // Wipes the text of the row before, which could otherwise satisfy the checks of this one.
        clearcanvas();
        drawmeaning(c.code, c.v, c.x, ox, oy);
        platform::GridData s = canvas();
        // Code 0 has its label 8 pixels lower than the other codes.
        EXPECT_TRUE(qvtest::showstext(s, meaninglabel(c.code), ox, c.code == 0 ? oy + 8 : oy, g.infotextcolour)) << what;
        if (c.line) {
            EXPECT_TRUE(qvtest::showstext(s, c.line, ox, oy + 12, g.infotextcolour)) << what;
        }
        if (!*c.input) continue;
        // Input left over from a failed row, or a quit flag still set, would otherwise spoil the
        // rows after it.
        platform::clearInput();
        g.quitflag = 0;
        script(c.input);
        int v = c.v;
        EXPECT_EQ(editmeaning(c.code, v, c.x, 3, ox, oy, rowy), c.changed) << what;
        EXPECT_EQ(v, c.stored) << what;
        // Shows that the editor took the whole script. If it returned too early, for instance
        // before a question that the script answers, the remaining keys would be counted here.
        EXPECT_EQ(platform::pendingInputs(), 0u) << what;
    }
}

// Choosing the last character in code 18 is ambiguous, so a question follows. Yes stores 0xC8 and
// No or Esc keeps the number of the character. The return value is true in all four rows, even
// where v stays as it was.
TEST_F(Meanings, FailsVsAsksBeforeStoringAboveTheLastCharacter) {
    const int ox = 168, oy = 136, rowy = 152;
    struct Case {
        int charmax;
        const char* line2;
        const char* answer;
        int stored;
    };
    // The rows with charmax 0x20 show that the value stored for Yes is the fixed 0xC8 and not
    // charmax + 1, which would be 0x21. With 199 the two are the same number. The question names
    // the character in hex, so 199 appears as C7.
    const Case cases[] = {
        {199, "above char C7?", "key Z\n", 0xC8},
        {199, "above char C7?", "key Right\nkey Z\n", 199},
        {0x20, "above char 20?", "key Z\n", 0xC8},
        {0x20, "above char 20?", "key Esc\n", 0x20},
    };
    for (const Case& c : cases) {
        std::string what = std::string(c.line2) + " " + c.answer;
        platform::clearInput();
        g.quitflag = 0;
        g.charmax = c.charmax;
        const std::string shot = dir.file("failsvs.bmp");
        // The first Z picks the character under the hand. The shot comes between that key and the
        // answer, while the question is still on the screen.
        script("key Z\nshot " + shot + "\n" + c.answer);
        clearcanvas();
        // Starting at charmax puts the chooser on the last character, so that a single Z raises
        // the question.
        int v = c.charmax;
        EXPECT_TRUE(editmeaning(18, v, 0, 3, ox, oy, rowy)) << what;
        EXPECT_EQ(v, c.stored) << what;
        EXPECT_EQ(platform::pendingInputs(), 0u) << what;
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot), "  Set value   ", c.line2, 92, 88)) << what;
    }
}

// The corners are inclusive: code 4's box runs from ox + 8 to ox + 47 and is 40 pixels wide, code
// 16's is 48 and code 42's 32, all of them 12 high. Code 20's box stands 48 pixels further right
// than code 4's, where the upper end of its range is shown. Code 0 takes its height on the screen
// from rowy and its x does not depend on ox.
TEST_F(Meanings, EntryBoxesStandWhereTheirFormSays) {
    // The entry box is drawn on the display while it waits.
    struct Case {
        int code;
        int x1, y1, x2, y2;
    };
    const int ox = 168, oy = 168, rowy = 168;
    const Case cases[] = {
        {4, ox + 8, oy + 10, ox + 47, oy + 21},  {16, ox + 8, oy + 10, ox + 55, oy + 21},
        {42, ox + 8, oy + 10, ox + 39, oy + 21}, {20, ox + 56, oy + 10, ox + 95, oy + 21},
        {0, 72, rowy - 2, 103, rowy + 9},
    };
    for (const Case& c : cases) {
        platform::clearInput();
        std::string shot = dir.file("entry" + std::to_string(c.code) + ".bmp");
        // The shot has to come before Esc, since the box is there only while the entry waits for
        // input.
        script("shot " + shot + "\nkey Esc\n");
        int v = 1;
        clearcanvas();
        editmeaning(c.code, v, 0, 3, ox, oy, rowy);
        platform::GridData s = qvtest::readshot(shot);
        platform::Colour e = palettecolour(g.entrycolour);
        // Two opposite corners must have the entry colour, while the pixels just right of the box
        // and just above it must not, which fixes those two edges to the pixel.
        EXPECT_EQ(s.at(c.x1, c.y1), e) << c.code;
        EXPECT_EQ(s.at(c.x2, c.y2), e) << c.code;
        EXPECT_NE(s.at(c.x2 + 1, c.y2), e) << c.code;
        EXPECT_NE(s.at(c.x1, c.y1 - 1), e) << c.code;
    }
}

TEST_F(Meanings, DotsAndNameBoxes) {
    const int ox = 168, oy = 136;
    clearcanvas();
    drawmeaning(3, 0x85, 0, ox, oy);
    platform::GridData s = canvas();
    // 0x85 has bits 0, 2 and 7 set, so dots are expected at ox + 16, ox + 32 and ox + 72.
    // Comparing with set also makes a dot at one of the five clear bits a failure.
    for (int b = 0; b < 8; ++b) {
        bool set = (0x85 >> b) & 1;
        EXPECT_EQ(qvtest::showsglyph(s, g.dotglyph, ox + 16 + 8 * b, oy + 12, elementdotcolour(b)), set) << b;
    }
    EXPECT_EQ(elementdotcolour(0), 144);
    EXPECT_EQ(elementdotcolour(7), 162);

    clearcanvas();
    drawmeaning(18, 5, 0, ox, oy);
    s = canvas();
    EXPECT_TRUE(qvtest::showstext(s, "Fails vs:", ox, oy, g.infotextcolour));
    // The name box is 64 pixels wide, from ox + 16 to ox + 79. The pixel at ox + 80 is already
    // outside it, and there code 18 has its plus sign.
    EXPECT_EQ(s.at(ox + 16, oy + 8), palettecolour(g.gamecolours[0]));
    EXPECT_EQ(s.at(ox + 79, oy + 8), palettecolour(g.gamecolours[0]));
    EXPECT_NE(s.at(ox + 80, oy + 8), palettecolour(g.gamecolours[0]));
    EXPECT_TRUE(qvtest::showsglyph(s, '+', ox + 80, oy + 16, g.infotextcolour));

    clearcanvas();
    drawmeaning(40, 5, 0, ox, oy);
    s = canvas();
    EXPECT_TRUE(qvtest::showstext(s, "Requires:", ox, oy, g.infotextcolour));
    EXPECT_EQ(s.at(ox + 16, oy + 8), palettecolour(g.gamecolours[0]));
    EXPECT_NE(s.at(ox + 80, oy + 16), palettecolour(g.infotextcolour));
}

}  // namespace
