// The characters editor, run end to end through the edit menu (Characters,
// the picker's jump to an id, the editor, and out again) on an image whose
// every byte outside the character regions holds the pattern: each row writes
// its own bytes and nothing else changes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/charactereditor.h"
#include "characters/movelists.h"
#include "characters/names.h"
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/characters.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/values.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::showsbox;
using qvtest::TestImage;

int rowy(int row) { return 32 + 16 * row; }

// Every pixel of a box in one colour.
bool plain(const platform::GridData& s, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.at(x, y) != palettecolour(colour)) return false;
    return true;
}

class CharacterEditor : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        qvtest::putcharacterswithpictures(img);
        g.currentfile = "x.gb";
        g.tempfile = dir.file("work.tmp");
    }
    void load() {
        platform::clearInput();
        g.quitflag = 0;
        img.save(g.tempfile);
        g.glyphcachevalid = 0;
    }
    uint8_t& at(TestImage& w, long offset) const { return w.bytes[size_t(offset)]; }
    uint8_t& rec(TestImage& w, int id, int k) const { return at(w, qvtest::recordpos(id) + k); }
    int recbyte(int id, int k) const { return img.bytes[size_t(qvtest::recordpos(id) + k)]; }

    // The edit menu's Characters, the picker's jump to id and its choice, the
    // input in the editor, then Esc out of the editor, the picker and the menu.
    void viamenu(int id, const std::string& input) {
        load();
        script("key Down\nkey Z\nkey Tab\ntype " + hexdigits(id, 2) + "\nkey Enter\nkey Z\n" + input +
               "key Esc\nkey Esc\nkey Esc\n");
        EXPECT_EQ(editmenu(), 0);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
    // The editor itself on id until the queued input and a final Esc are used;
    // the id it hands back. The display keeps its last picture.
    int direct(int id, const std::string& input) {
        load();
        script(input + "key Esc\n");
        editchars(id);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return id;
    }
    // Lists as the image's records give them (shared bytes read by every owner).
    std::vector<std::string> listsof(const TestImage& w) const {
        std::vector<std::string> lists;
        for (int id = 0; id <= g.charmax; ++id) {
            int start = qvtest::liststartof(w, id);
            int length = listlength(w.bytes[size_t(qvtest::recordpos(id))]);
            lists.emplace_back(w.bytes.begin() + start, w.bytes.begin() + start + length);
        }
        return lists;
    }
    // Lengthens the lists of the first characters (in place, so that they run
    // into their neighbours' bytes) until the lengths add up to total.
    void overlap(int total) {
        int now = 0;
        for (const std::string& l : listsof(img)) now += int(l.size());
        for (int id = 0; now < total && id <= g.charmax; ++id) {
            uint8_t& b0 = rec(img, id, 0);
            int add = std::min(maxmoves - listlength(b0), total - now);
            b0 = uint8_t(withlistlength(b0, listlength(b0) + add));
            now += add;
        }
    }
};

struct RowCase {
    const char* what;
    int id;
    std::string input;   // keys in the editor, from the hand on Name
    std::function<void(TestImage&)> change;
};

TEST_F(CharacterEditor, EveryRowWritesItsOwnBytesAndNoOthers) {
    const int c = 0x11;
    const long name = g.cnamepos + 8L * c;
    auto nothing = [](TestImage&) {};
    const std::vector<RowCase> cases = {
        {"name from the grid", c, "key Z\nkey Z\nkey Right\nkey Z\nkey Enter\n",
         [&](TestImage& w) {
             at(w, name) = 0x80;
             at(w, name + 1) = 0x81;
             for (int k = 2; k < 8; ++k) at(w, name + k) = uint8_t(g.space);
         }},
        {"blank name, confirmed", c, "key Z\nkey Enter\nkey Z\n",
         [&](TestImage& w) {
             for (int k = 0; k < 8; ++k) at(w, name + k) = uint8_t(g.space);
         }},
        {"name cancelled", c, "key Z\nkey Z\nkey Esc\n", nothing},
        {"HP index", c, "key Down\nkey Z\nkey Down\nkey Z\n", [&](TestImage& w) { rec(w, c, 1) = 0x12; }},
        {"HP cancelled", c, "key Down\nkey Z\nkey Down\nkey Esc\n", nothing},
        {"HP amount edited, index kept", c, "key Down\nkey Z\nkey X\ntype 4660\nkey Enter\nkey Esc\n",
         [&](TestImage& w) {
             at(w, g.hpvalues + 2 * 0x11) = 0x34;
             at(w, g.hpvalues + 2 * 0x11 + 1) = 0x12;
         }},
        {"S 255", c, "key Down 2\nkey Z\ntype 255\nkey Enter\n", [&](TestImage& w) { rec(w, c, 2) = 0xFF; }},
        {"S 0", c, "key Down 2\nkey Z\ntype 0\nkey Enter\n", [&](TestImage& w) { rec(w, c, 2) = 0; }},
        {"S 256", c, "key Down 2\nkey Z\ntype 256\nkey Enter\n", nothing},
        {"S 300", c, "key Down 2\nkey Z\ntype 300\nkey Enter\n", nothing},
        {"S empty", c, "key Down 2\nkey Z\nkey Enter\n", nothing},
        {"S cancelled", c, "key Down 2\nkey Z\ntype 12\nkey Esc\n", nothing},
        {"D", c, "key Down 3\nkey Z\ntype 17\nkey Enter\n", [&](TestImage& w) { rec(w, c, 3) = 17; }},
        {"A", c, "key Down 4\nkey Z\ntype 200\nkey Enter\n", [&](TestImage& w) { rec(w, c, 4) = 200; }},
        {"M", c, "key Down 5\nkey Z\ntype 1\nkey Enter\n", [&](TestImage& w) { rec(w, c, 5) = 1; }},
        {"G index keeps the spare nibble", c, "key Down 6\nkey Z\nkey Down\nkey Z\n",
         [&](TestImage& w) { rec(w, c, 6) = uint8_t((recbyte(c, 6) & 0xF0) | 2); }},
        {"G amount edited, index kept", c, "key Down 6\nkey Z\nkey X\ntype 1234\nkey Enter\nkey Esc\n",
         [&](TestImage& w) {
             at(w, g.goldvalues + 2) = 0x12;
             at(w, g.goldvalues + 3) = 0x34;
         }},
        {"race", c, "key Down 7\nkey Z\nkey Down 2\nkey Z\n",
         [&](TestImage& w) { rec(w, c, 0) = uint8_t((recbyte(c, 0) & 0x3F) | 0x80); }},
        {"race 0", c, "key Down 7\nkey Z\nkey Z\n", [&](TestImage& w) { rec(w, c, 0) = uint8_t(recbyte(c, 0) & 0x3F); }},
        {"race: a row past the races", c, "key Down 7\nkey Z\nkey Down 5\nkey Z\nkey Esc\n", nothing},
        {"meat drop", c, "key Down 8\nkey Z\ntype 5\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 0) = uint8_t((recbyte(c, 0) & 0xF8) | 5); }},
        {"meat drop 7", c, "key Down 8\nkey Z\ntype 7\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 0) = uint8_t(recbyte(c, 0) | 7); }},
        {"meat drop 8", c, "key Down 8\nkey Z\ntype 8\nkey Enter\n", nothing},
        {"meat drop 9", c, "key Down 8\nkey Z\ntype 9\nkey Enter\n", nothing},
        {"move list: an id inserted and every list repacked", c, "key Down 9\nkey Z\nkey X\nkey Enter\n",
         [&](TestImage& w) {
             std::vector<std::string> lists = qvtest::movelists();
             lists[size_t(c)].insert(0, 1, '\0');
             qvtest::putmovelists(w, lists);
         }},
        {"move list cancelled", c, "key Down 9\nkey Z\nkey X\nkey Esc\n", nothing},
        {"small picture keeps the meat level", c, "key Down 10\nkey Z\nkey Down\nkey Z\n",
         [&](TestImage& w) { at(w, g.spidmlpos + c) = uint8_t(0x20 | qvtest::meatlevel(c)); }},
        {"small picture cancelled", c, "key Down 10\nkey Z\nkey Down\nkey Esc\n", nothing},
        {"large picture", 3, "key Down 11\nkey Z\nkey Down\nkey Right\nkey Z\n",
         [&](TestImage& w) { at(w, g.lpidpos + 3) = 0x32; }},
        {"large picture cancelled", 3, "key Down 11\nkey Z\nkey Down\nkey Esc\n", nothing},
        {"creature types of an odd id: bits 3-0", c, "key Down 12\nkey Z\nkey Z\nkey Down\nkey Z\nkey Enter\n",
         [&](TestImage& w) {
             uint8_t& b = at(w, g.crtypepos + 8);
             b = uint8_t((b & 0xF0) | (qvtest::crtypeset(c) ^ 3));
         }},
        {"creature types of an even id: bits 7-4", 0x10, "key Down 12\nkey Z\nkey Z\nkey Enter\n",
         [&](TestImage& w) {
             uint8_t& b = at(w, g.crtypepos + 8);
             b = uint8_t((b & 0x0F) | (qvtest::crtypeset(0x10) ^ 1) << 4);
         }},
        {"creature types cancelled", c, "key Down 12\nkey Z\nkey Z\nkey Esc\n", nothing},
        {"spare nibble keeps the gold index", c, "key Down 13\nkey Z\ntype A\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 6) = uint8_t(0xA0 | (recbyte(c, 6) & 0x0F)); }},
        {"spare nibble 0", c, "key Down 13\nkey Z\ntype 0\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 6) = uint8_t(recbyte(c, 6) & 0x0F); }},
        {"spare nibble cancelled", c, "key Down 13\nkey Z\ntype 7\nkey Esc\n", nothing},
        // Each edit starts from the working copy as the last one left it.
        {"gold index, then the spare nibble", c, "key Down 6\nkey Z\nkey Down 3\nkey Z\nkey Down 7\nkey Z\ntype 3\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 6) = 0x34; }},
        {"Enter chooses as Z does", c, "key Down 2\nkey Enter\ntype 9\nkey Enter\n", [&](TestImage& w) { rec(w, c, 2) = 9; }},
        {"Up stops at Name", c, "key Up\nkey Down 2\nkey Z\ntype 9\nkey Enter\n", [&](TestImage& w) { rec(w, c, 2) = 9; }},
        {"Down stops at the spare nibble", c, "key Down 20\nkey Z\ntype 9\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 6) = uint8_t(0x90 | (recbyte(c, 6) & 0x0F)); }},
    };
    ASSERT_EQ(recbyte(c, 1), 0x11);
    ASSERT_EQ(recbyte(c, 6), 0x51);
    for (const RowCase& k : cases) {
        TestImage want = img;
        k.change(want);
        viamenu(k.id, k.input);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.what;
    }
}

TEST_F(CharacterEditor, StepsStopAtTheFirstAndLastId) {
    struct Case {
        int id;
        std::string step;
        int edited;   // whose S the entry after the step writes
    };
    const int last = g.charmax;
    const Case cases[] = {
        {0, "key Left\n", 0},           {last, "key Right\n", last},    {5, "key Left\n", 4},
        {5, "key Right\n", 6},          {5, "key Right\nkey Right\nkey Left\n", 6},
        {0, "click 44 16\n", 0},        {last, "click 60 16\n", last},  {5, "click 51 23\n", 4},
        {5, "click 67 23\n", 6},        {last - 1, "click 60 16\nclick 60 16\n", last},
    };
    for (const Case& k : cases) {
        TestImage want = img;
        rec(want, k.edited, 2) = 99;
        viamenu(k.id, k.step + "key Down 2\nkey Z\ntype 99\nkey Enter\n");
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.id << " " << k.step;
    }
    // The hand keeps its row while the id changes; the id shown last is handed back.
    TestImage want = img;
    rec(want, 7, 3) = 42;
    EXPECT_EQ(direct(5, "key Down 3\nkey Right\nkey Right\nkey Z\ntype 42\nkey Enter\n"), 7);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(CharacterEditor, StepBoxesAreDisabledAtTheEnds) {
    struct Case {
        int id;
        bool back, forward;
    };
    const Case cases[] = {{0, false, true}, {1, true, true}, {g.charmax, true, false}};
    for (const Case& k : cases) {
        direct(k.id, k.id == 0 ? "key Left\n" : k.id == g.charmax ? "key Right\n" : "");
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(k.id, 2), 24, 16, g.paneltextcolour)) << k.id;
        EXPECT_TRUE(showsbox(s, g.leftglyph, 44, 16, k.back ? g.buttoncolour : g.disabledcolour,
                             k.back ? g.buttontextcolour : g.disabledtextcolour))
            << k.id;
        EXPECT_TRUE(showsbox(s, g.rightglyph, 60, 16, k.forward ? g.buttoncolour : g.disabledcolour,
                             k.forward ? g.buttontextcolour : g.disabledtextcolour))
            << k.id;
    }
}

TEST_F(CharacterEditor, ShowsEveryValueOfTheRecord) {
    // The examples of the rows: HP index 5 with 120 HP, gold index 3 with 100
    // gold, no creature types.
    const int c = 0x11;
    rec(img, c, 1) = 5;
    qvtest::putbyte(img, g.hpvalues + 10, 120);
    qvtest::putbyte(img, g.hpvalues + 11, 0);
    rec(img, c, 6) = 0xC3;
    qvtest::putbyte(img, g.goldvalues + 6, 0x01);
    qvtest::putbyte(img, g.goldvalues + 7, 0x00);
    qvtest::putbyte(img, g.crtypepos + 8, img.bytes[size_t(g.crtypepos + 8)] & 0xF0);
    direct(c, "");
    platform::GridData s = qvtest::shown();
    const int race = recbyte(c, 0) >> 6;
    struct Line {
        int row;
        std::string text;
    };
    const Line lines[] = {
        {1, "05:  120"},
        {2, rightjustified(recbyte(c, 2), 3)},
        {3, rightjustified(recbyte(c, 3), 3)},
        {4, rightjustified(recbyte(c, 4), 3)},
        {5, rightjustified(recbyte(c, 5), 3)},
        {6, " 3:  100"},
        {7, racename(race)},
        {8, std::to_string(recbyte(c, 0) & 7)},
        {10, hexdigits(qvtest::smallpicid(c), 2)},
        {11, hexdigits(qvtest::largepicid(c), 2)},
        {12, "0: Neutral"},
        {13, "C"},
    };
    ASSERT_EQ(racename(race), "Mutant");
    for (const Line& l : lines)
        EXPECT_TRUE(qvtest::showstext(s, l.text, 80, rowy(l.row), g.fieldtextcolour)) << l.row << " " << l.text;
    EXPECT_TRUE(plain(s, 144, 48, 151, 55, g.fieldcolour));   // no "?" for a table entry
    EXPECT_TRUE(qvtest::showstext(s, "Exit", 204, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Edit", 96, 176, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Meat", 24, rowy(8) - 4, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " used", 24, rowy(13) + 4, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));

    // A set of two or more creature types.
    direct(0x10, "");
    s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, hexdigits(qvtest::crtypeset(0x10), 1) + ": " + crtypename(qvtest::crtypeset(0x10)),
                                  80, rowy(12), g.fieldtextcolour));
}

TEST_F(CharacterEditor, HpIndexPastTheTableReadsOnAndIsMarked) {
    // Character 0x24 has HP index 0x20: the word 64 bytes past the table.
    const int c = 0x24;
    ASSERT_EQ(recbyte(c, 1), 0x20);
    int amount = img.bytes[size_t(g.hpvalues + 64)] | img.bytes[size_t(g.hpvalues + 65)] << 8;
    direct(c, "");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "20:" + rightjustified(amount, 5), 80, 48, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, '?', 144, 48, g.warningcolour));

    // It is kept: choosing it again writes it unchanged, the next index moves on.
    viamenu(c, "key Down\nkey Z\nkey Z\n");
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    TestImage want = img;
    rec(want, c, 1) = 0x21;
    viamenu(c, "key Down\nkey Z\nkey Down\nkey Z\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(CharacterEditor, RefusedEntryLeavesTheScreenAsItWas) {
    const int c = 0x11;
    direct(c, "");
    platform::GridData before = qvtest::shown();
    for (const char* input : {"key Down 2\nkey Z\ntype 300\nkey Enter\nkey Up 2\n",
                              "key Down 8\nkey Z\ntype 9\nkey Enter\nkey Up 8\n",
                              "key Down 13\nkey Z\nkey Esc\nkey Up 13\n"}) {
        direct(c, input);
        EXPECT_TRUE(qvtest::shown().pixels == before.pixels) << input;
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << input;
    }
    // An accepted value is shown from the working copy.
    direct(c, "key Down 2\nkey Z\ntype 255\nkey Enter\n");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "255", 80, rowy(2), g.fieldtextcolour));
    EXPECT_EQ(qvtest::readbytes(g.tempfile)[size_t(qvtest::recordpos(c) + 2)], 0xFF);
}

TEST_F(CharacterEditor, ClicksChooseTheirRowWithoutMovingTheHand) {
    const int c = 0x11;
    auto stat = [&](int id, int k, int v) { return [=, this](TestImage& w) { rec(w, id, k) = uint8_t(v); }; };
    auto nothing = [](TestImage&) {};
    const long name = g.cnamepos + 8L * c;
    auto blankname = [&](TestImage& w) {
        for (int k = 0; k < 8; ++k) at(w, name + k) = uint8_t(g.space);
    };
    const std::vector<RowCase> cases = {
        {"S box", c, "click 80 70\ntype 7\nkey Enter\n", stat(c, 2, 7)},
        {"row rule: top of S", c, "click 72 60\ntype 7\nkey Enter\n", stat(c, 2, 7)},
        {"row rule: bottom of M", c, "click 151 123\ntype 7\nkey Enter\n", stat(c, 5, 7)},
        // The hand stays on Name: Down and Z then open HP.
        {"the hand stays", c, "click 80 70\ntype 7\nkey Enter\nkey Down\nkey Z\nkey Down\nkey Z\n",
         [&](TestImage& w) {
             rec(w, c, 2) = 7;
             rec(w, c, 1) = 0x12;
         }},
        {"name box top", c, "click 100 22\nkey Enter\nkey Z\n", blankname},
        {"name row", c, "click 151 43\nkey Enter\nkey Z\n", blankname},
        {"spare nibble", c, "click 72 251\ntype B\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 6) = uint8_t(0xB0 | (recbyte(c, 6) & 15)); }},
        {"Abils button", c, "click 100 176\nkey X\nkey Enter\n",
         [&](TestImage& w) {
             std::vector<std::string> lists = qvtest::movelists();
             lists[size_t(c)].insert(0, 1, '\0');
             qvtest::putmovelists(w, lists);
         }},
        {"move-list panel", c, "click 263 169\nkey C\nkey Enter\n",
         [&](TestImage& w) {
             std::vector<std::string> lists = qvtest::movelists();
             lists[size_t(c)].erase(0, 1);
             qvtest::putmovelists(w, lists);
         }},
        {"creature types past the box", c, "click 175 220\nkey Z\nkey Enter\n",
         [&](TestImage& w) { at(w, g.crtypepos + 8) = uint8_t((at(w, g.crtypepos + 8) & 0xF0) | (qvtest::crtypeset(c) ^ 1)); }},
        {"creature types row", c, "click 100 235\nkey Z\nkey Enter\n",
         [&](TestImage& w) { at(w, g.crtypepos + 8) = uint8_t((at(w, g.crtypepos + 8) & 0xF0) | (qvtest::crtypeset(c) ^ 1)); }},
        {"small picture", c, "click 191 207\nkey Down\nkey Z\n",
         [&](TestImage& w) { at(w, g.spidmlpos + c) = uint8_t(0x20 | qvtest::meatlevel(c)); }},
        {"large picture", 3, "click 200 255\nkey Down\nkey Z\n", [&](TestImage& w) { at(w, g.lpidpos + 3) = 0x22; }},
        {"above the name box", c, "click 100 21\n", nothing},
        {"left of the boxes", c, "click 71 70\n", nothing},
        {"right of the boxes", c, "click 152 70\n", nothing},
        {"right of the Type box", c, "click 176 225\n", nothing},
        {"below the rows", c, "click 100 252\n", nothing},
        {"between the pictures", c, "click 195 200\n", nothing},
        {"the help lines", c, "click 100 280\n", nothing},
    };
    for (const RowCase& k : cases) {
        TestImage want = img;
        k.change(want);
        viamenu(k.id, k.input);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.what;
    }
}

TEST_F(CharacterEditor, LeavingHandsBackTheIdShown) {
    // Esc, the Exit button and closing the window all leave; nothing is written.
    for (const char* leave : {"key Esc\n", "click 176 16\n", "click 263 31\n", "close\n"}) {
        load();
        script(std::string("key Right\n") + leave);
        int id = 5;
        editchars(id);
        EXPECT_EQ(id, 6) << leave;
        EXPECT_EQ(platform::pendingInputs(), 0u) << leave;
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << leave;
    }
    // Closed while a value is being entered: the entry is dropped and the
    // edit menu, whose window is closing, is left too.
    load();
    script("key Down\nkey Z\nkey Z\nkey Down 2\nkey Z\ntype 12\nclose\n");
    EXPECT_EQ(editmenu(), 0);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    // The picker reopens on the id the editor shows last.
    TestImage want = img;
    rec(want, 8, 2) = 3;
    viamenu(5, "key Right 3\nkey Esc\nkey Z\nkey Down 2\nkey Z\ntype 3\nkey Enter\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(CharacterEditor, OverlappingListsAskFirst) {
    // Lists that share bytes: their lengths add up to two more than the space.
    const int space = movespace();
    overlap(space + 2);
    ASSERT_EQ(listlength(recbyte(0, 0)), 8);
    std::vector<std::string> lists = listsof(img);
    const std::string shot = dir.file("shot.bmp");

    // Yes: the arranger on character 0, nothing written.
    viamenu(0, "key Down 9\nkey Z\nshot " + shot + "\nkey Z\nshot " + dir.file("arranger.bmp") + "\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot), "Lists overlap!", "Advanced edit?", 92, 88));
    EXPECT_TRUE(qvtest::showstext(qvtest::readshot(dir.file("arranger.bmp")), " up/down:move  right:lists  tab:jump", 0,
                                  264, g.helplinetextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");

    // No: the simple editor, which refuses to save while the used count is
    // above the space: one id deleted is not enough, two are.
    viamenu(0, "key Down 9\nkey Z\nkey Right\nkey Z\nkey C\nkey Enter\nshot " + shot +
                   "\nkey Z\nkey C\nkey Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot), "  Designated  ", "space exceeded", 88, 88));
    TestImage want = img;
    lists[0].erase(0, 2);
    int end = qvtest::putmovelists(want, lists);
    EXPECT_EQ(end, g.movesend + 1);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");

    // No, then cancelled: nothing written.
    viamenu(0, "key Down 9\nkey Z\nkey Right\nkey Z\nkey Enter\nkey Z\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

// A pack the writer refuses after the editor let it pass (the records or the
// lists do not fit the image) is told as a space that does not fit: the
// editor stays open with the edit in place, and nothing is written.
TEST_F(CharacterEditor, ARefusedPackKeepsTheEditorOpenAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> layout;   // format values and image size
        const char* console;            // part of the writer's console line
    };
    const Case cases[] = {
        {"records 150..199 past the end of the image", [] { g.cdatapos = 0x20000 - 9 * 150; },
         "character records lie outside the image"},
        {"the image ends inside the designated space", [&] { img = TestImage(0x1B400); }, "to 0x1B3FF;"},
    };
    const std::string notice = dir.file("notice.bmp"), after = dir.file("after.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qv::Globals saved = g;
        img = TestImage();
        c.layout();
        qvtest::putcharacterswithpictures(img);
        platform::clearConsoleLines();
        const std::string list = qvtest::movelist(5);
        ASSERT_EQ(list.size(), 8u);
        // Delete the first id, Save: the notice; its OK: the editor again; Esc cancels.
        viamenu(5, "key Down 9\nkey Z\nkey C\nkey Enter\nshot " + notice + "\nkey Enter\nshot " + after +
                       "\nkey Esc\n");
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(notice), "  Designated  ", "space exceeded", 88, 88));
        platform::GridData s = qvtest::readshot(after);
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(uint8_t(list[1]), 2), 104, 120, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showsglyph(s, '+', 80, 120 + 16 * 7, g.indextextcolour));   // seven ids left
        EXPECT_TRUE(consolehas(c.console));
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
        EXPECT_EQ(g.editedflag, 0);
        g = saved;
    }
}

// The simple editor measures the lists against the room up to the end of the
// bank of movesstart when the designated space runs past it.
TEST_F(CharacterEditor, ADesignatedSpaceCrossingItsBankCountsUpToTheBankEnd) {
    struct Case {
        int start, end;      // movesstart, movesend: both cross 0x1BFFF
        const char* space;   // as the editor shows it
        bool fits;           // the 900 bytes of the lists fit up to the bank end
    };
    const Case cases[] = {{0x1BC00, 0x1C400, "1024", true}, {0x1BD00, 0x1C500, " 768", false}};
    const std::string shot = dir.file("editor.bmp"), notice = dir.file("notice.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        const qv::Globals saved = g;
        g.movesstart = c.start;
        g.movesend = c.end;
        img = TestImage();
        qvtest::putcharacterswithpictures(img);
        std::vector<std::string> lists = qvtest::movelists();
        const std::string input = "key Down 9\nkey Z\nshot " + shot + "\nkey C\nkey Enter\n";
        viamenu(5, c.fits ? input : input + "shot " + notice + "\nkey Enter\nkey Esc\n");
        platform::GridData s = qvtest::readshot(shot);
        EXPECT_TRUE(qvtest::showstext(s, " 900", 120, 24, c.fits ? g.paneltextcolour : g.warningcolour));
        EXPECT_TRUE(qvtest::showstext(s, c.space, 160, 24, g.paneltextcolour));
        TestImage want = img;
        if (c.fits) {
            lists[5].erase(0, 1);
            EXPECT_EQ(qvtest::putmovelists(want, lists), c.start + 899);
        } else {
            EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(notice), "  Designated  ", "space exceeded", 88, 88));
        }
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
        g = saved;
    }
    // The writer refuses the same pack and names the bank end it met.
    g.movesstart = 0x1BD00;
    g.movesend = 0x1C500;
    img = TestImage();
    qvtest::putcharacters(img);
    load();
    platform::clearConsoleLines();
    EXPECT_EQ(writemovelists(qvtest::movelists()), movesexceeded);
    EXPECT_TRUE(consolehas("from 0x1BD00 to 0x1BFFF;"));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(CharacterEditor, ArrangerOpensDirectlyWhenSet) {
    overlap(movespace() + 2);
    g.aalists = 1;
    const std::string shot = dir.file("shot.bmp");
    viamenu(0, "key Down 9\nkey Z\nshot " + shot + "\nkey Esc\n");
    platform::GridData s = qvtest::readshot(shot);
    EXPECT_FALSE(qvtest::showsdialog(s, "Lists overlap!", "Advanced edit?", 92, 88));
    EXPECT_TRUE(qvtest::showstext(s, " up/down:move  right:lists  tab:jump", 0, 264, g.helplinetextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");

    // Also for lists that fit, where the simple editor would open: an ability
    // byte changed in place, no list repacked.
    qvtest::putmovelists(img, qvtest::movelists());
    TestImage want = img;
    at(want, qvtest::liststartof(img, 0)) = 0x0D;
    viamenu(0, "key Down 9\nkey Z\nkey Z\nkey Tab\ntype 0D\nkey Enter\nkey Z\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

}  // namespace
