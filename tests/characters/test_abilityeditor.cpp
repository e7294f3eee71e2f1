// The abilities editor, run end to end through the edit menu (Abilities, the
// picker's jump to an id, the editor, and out again) on an image whose every
// byte outside the ability records, names and prices holds the pattern: each
// row writes its own bytes and nothing else changes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "characters/abilities.h"
#include "characters/abilityeditor.h"
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/fieldroutines.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::showsbox;
using qvtest::TestImage;

// The y of a row's value text: row 0, Name, is at 56 and row 10, Field, at 216.
int rowy(int row) { return 56 + 16 * row; }

// There are two ways into the editor: viamenu goes through the menus and serves the tests of what
// is written, while direct calls the editor and leaves its screen and id for inspection. Both save
// img to the working file first, so an expected image is a changed copy of img.
class AbilityEditor : public qvtest::ScreenTest {
protected:
    TestImage img;
    // Ability 0x11 with type 13 (X "Min damage:", Y "Max damage:" from X) and no flags.
    static constexpr int a = 0x11;
    // Ability 0x12: enemy group, sound 5 with the music switch on.
    static constexpr int b = 0x12;

    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        // The fixture's abilities go in first, since the two records below replace theirs for ids
        // 0x11 and 0x12.
        qvtest::putabilities(img);
        // Y is stored as the amount above X, so X 20 and Y 10 stand for a maximum of 30. 0x45 in
        // byte 7 is sound 5 with the music switch, bit 6, on and the group flag, bit 7, off.
        setrecord(img, a, {0x00, 0x00, 13, 0x05, 20, 10, 0x23, 0x45});
        setrecord(img, b, {0x01, 0x80, 6, 0x05, 20, 10, 0x00, 0xC5});
        g.currentfile = "x.gb";
        g.tempfile = dir.file("work.tmp");
    }
    static void setrecord(TestImage& w, int id, std::array<int, 8> r) {
        for (int k = 0; k < 8; ++k) w.bytes[size_t(qvtest::abilitypos(id) + k)] = uint8_t(r[size_t(k)]);
    }
    void load() {
        platform::clearInput();
        g.quitflag = 0;
        img.save(g.tempfile);
        // Marks the cached glyphs as stale for the new image; the picker fills the cache again or,
        // in direct, predrawfont does.
        g.glyphcachevalid = 0;
    }
    // at and rec return references into the image they are given, so a case can assign to its
    // expected copy; recbyte reads from img.
    static uint8_t& at(TestImage& w, long offset) { return w.bytes[size_t(offset)]; }
    static uint8_t& rec(TestImage& w, int id, int k) { return at(w, qvtest::abilitypos(id) + k); }
    int recbyte(int id, int k) const { return img.bytes[size_t(qvtest::abilitypos(id) + k)]; }

    // The edit menu's Abilities, the picker's jump to id and its choice, the
    // input in the editor, then Esc out of the editor, the picker and the menu.
    void viamenu(int id, const std::string& input) {
        load();
        // Down 2 and Z open Abilities; in the picker Tab, two hex digits and Enter jump to the id
        // and Z opens it. The input has to end back on the editor's own screen, since the three
        // Esc close one level each.
        script("key Down 2\nkey Z\nkey Tab\ntype " + hexdigits(id, 2) + "\nkey Enter\nkey Z\n" + input +
               "key Esc\nkey Esc\nkey Esc\n");
        EXPECT_EQ(editmenu(), 0);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
    // The editor itself on id (the glyph cache filled first, as the picker
    // does) until the input and a final Esc are used; the id handed back.
    int direct(int id, const std::string& input) {
        load();
        predrawfont();
        script(input + "key Esc\n");
        // editabils changes id as the user steps, so the value returned below is the ability shown
        // last.
        editabils(id);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        return id;
    }
};

// The cells from (x, y) on hold the cached glyphs of the bytes.
bool showsbytes(int x, int y, const std::string& bytes) {
    // The cache has 16 glyphs of 8 by 8 pixels in a row, so byte 0x81 is at x 8, y 64. The cast
    // keeps bytes from 0x80 up from giving negative positions.
    for (size_t i = 0; i < bytes.size(); ++i) {
        int t = uint8_t(bytes[i]);
        if (!qvtest::sameblock(g.displaygrid, x + 8 * int(i), y, g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16)))
            return false;
    }
    return true;
}

// change is applied to a copy of img to make the expected image, so a case names the bytes it
// alters and the comparison covers the rest.
struct RowCase {
    const char* what;
    int id;
    std::string input;   // keys in the editor, from the hand on Name
    std::function<void(TestImage&)> change;
};

TEST_F(AbilityEditor, EveryRowWritesItsOwnBytesAndNoOthers) {
    // Ability 0x13: sound 5 with bits 6 and 7 clear.
    const int c = 0x13;
    // With bit 6 clear, this record shows what is kept of a typed sound id when the music switch
    // is off.
    setrecord(img, c, {0x00, 0x00, 13, 0x05, 20, 10, 0x23, 0x05});
    // A name entry has eight bytes per id: seven of text and the uses count in the last, at name +
    // 7.
    const long name = qvtest::abilitypos(0) - g.adatapos + g.anamepos + 8L * a;
    const long price = qvtest::pricepos(a);
    auto nothing = [](TestImage&) {};
    // The function returned here runs later, so the inner lambda copies v and the address; a
    // reference to v would dangle by then. Negative uses are stored in two's complement: -5
    // becomes 0xFB.
    auto uses = [&](int v) { return [=](TestImage& w) { at(w, name + 7) = uint8_t(v); }; };
    auto byte = [&](int k, int v) { return [=](TestImage& w) { rec(w, a, k) = uint8_t(v); }; };
    auto priced = [&](int b0, int b1, int b2) {
        return [=](TestImage& w) {
            at(w, price) = uint8_t(b0);
            at(w, price + 1) = uint8_t(b1);
            at(w, price + 2) = uint8_t(b2);
        };
    };
    // Rows count from Name at 0, so Down 3 is Type and Down 9 the sound. Y is typed as the
    // maximum: 25 with X 20 stores 5, while 15 would give -5 and stores 0. GFX turns 0x23 into
    // 0x3B: one Down takes screen 2 to 3, and Right adds 8 to tile 3. A typed 7F keeps bit 6 only
    // with the music switch on, hence 7F for a but 3F for c.
    const std::vector<RowCase> cases = {
        {"name from the grid, the uses byte kept", a, "key Z\nkey Z\nkey Right\nkey Z\nkey Enter\n",
         [&](TestImage& w) {
             // The two Z in the grid pick 0x80 and its right neighbour 0x81. Saving pads with
             // spaces up to the seventh byte and stops before the uses byte.
             at(w, name) = 0x80;
             at(w, name + 1) = 0x81;
             for (int k = 2; k < 7; ++k) at(w, name + k) = uint8_t(g.space);
         }},
        {"name cancelled", a, "key Z\nkey Z\nkey Esc\n", nothing},
        {"uses \"-\"", a, "key Down\nkey Z\ntype -\nkey Enter\n", uses(0xFE)},
        {"uses -1", a, "key Down\nkey Z\ntype -1\nkey Enter\n", uses(0xFF)},
        {"uses -5", a, "key Down\nkey Z\ntype -5\nkey Enter\n", uses(0xFB)},
        {"uses 99", a, "key Down\nkey Z\ntype 99\nkey Enter\n", uses(99)},
        {"uses cancelled", a, "key Down\nkey Z\ntype 5\nkey Esc\n", nothing},
        {"flags: bytes 0, 1 and bit 7 of byte 7", a,
         "key Down 2\nkey Z\nkey Z\nkey Right\nkey Z\nkey Down 8\nkey Z\nkey Enter\n",
         [&](TestImage& w) {
             // The bytes start as 0x00, 0x00 and 0x45. Three Z in the flags dialog switch on one
             // bit each: bit 0 of byte 0, bit 0 of byte 1, and bit 7 of byte 7, which makes 0x45
             // into 0xC5.
             rec(w, a, 0) = 0x01;
             rec(w, a, 1) = 0x01;
             rec(w, a, 7) = 0xC5;
         }},
        {"flags cancelled", a, "key Down 2\nkey Z\nkey Z\nkey Right\nkey Z\nkey Esc\n", nothing},
        {"flags saved unchanged", a, "key Down 2\nkey Z\nkey Enter\n", nothing},
        {"type", a, "key Down 3\nkey Z\nkey Down\nkey Z\n", byte(2, 14)},
        {"type cancelled", a, "key Down 3\nkey Z\nkey Down\nkey Esc\n", nothing},
        {"alternative uses \"-\"", a, "key Down 4\nkey Z\ntype -\nkey Enter\n", byte(3, 0xFE)},
        {"alternative uses -1", a, "key Down 4\nkey Z\ntype -1\nkey Enter\n", byte(3, 0xFF)},
        {"alternative uses 77", a, "key Down 4\nkey Z\ntype 77\nkey Enter\n", byte(3, 77)},
        {"price 123456", a, "key Down 5\nkey Z\ntype 123456\nkey Enter\n", priced(0x12, 0x34, 0x56)},
        {"price 5", a, "key Down 5\nkey Z\ntype 5\nkey Enter\n", priced(0x00, 0x00, 0x05)},
        {"price cancelled", a, "key Down 5\nkey Z\ntype 5\nkey Esc\n", nothing},
        {"price of id 127", 127, "key Down 5\nkey Z\ntype 990\nkey Enter\n",
         [&](TestImage& w) {
             // 990 is 000990 in six digits, hence the bytes 00 09 90.
             at(w, qvtest::pricepos(127)) = 0x00;
             at(w, qvtest::pricepos(127) + 1) = 0x09;
             at(w, qvtest::pricepos(127) + 2) = 0x90;
         }},
        {"no price for id 128", 128, "key Down 5\nkey Z\n", nothing},
        {"X under Min damage", a, "key Down 6\nkey Z\ntype 25\nkey Enter\n", byte(4, 25)},
        {"Y under Max damage: 25 typed with X 20", a, "key Down 7\nkey Z\ntype 25\nkey Enter\n", byte(5, 5)},
        {"Y clamped at 0", a, "key Down 7\nkey Z\ntype 15\nkey Enter\n", byte(5, 0)},
        {"Y unchanged", a, "key Down 7\nkey Z\ntype 30\nkey Enter\n", nothing},
        {"X cancelled", a, "key Down 6\nkey Z\ntype 25\nkey Esc\n", nothing},
        // GFX: the screen number through its chooser, the tile number through its own.
        {"GFX through both choosers", a,
         "key Down 8\nkey Z\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Right\nkey Z\nkey Enter\n", byte(6, 0x3B)},
        {"GFX cancelled", a, "key Down 8\nkey Z\nkey Z\nkey Down\nkey Z\nkey Esc\n", nothing},
        // SFX: bits 6-0 from the sound editor, bit 7 kept.
        {"SFX 7F with the music switch on stores 7F", a,
         "key Down 9\nkey Z\nkey Z\ntype 7F\nkey Enter\nkey Enter\n", byte(7, 0x7F)},
        {"SFX 7F stores 3F", c, "key Down 9\nkey Z\nkey Z\ntype 7F\nkey Enter\nkey Enter\n",
         [&](TestImage& w) { rec(w, c, 7) = 0x3F; }},
        {"SFX music switched off", a, "key Down 9\nkey Z\nkey Down\nkey Z\nkey Enter\n", byte(7, 0x05)},
        {"SFX of 0xC5 saved unchanged", b, "key Down 9\nkey Z\nkey Enter\n", nothing},
        {"SFX of 0xC5 with a new id", b, "key Down 9\nkey Z\nkey Z\ntype 12\nkey Enter\nkey Enter\n",
         [&](TestImage& w) { rec(w, b, 7) = 0xD2; }},
        {"SFX cancelled", a, "key Down 9\nkey Z\nkey Z\ntype 12\nkey Enter\nkey Esc\n", nothing},
        // Each edit starts from the working copy as the last one left it.
        {"X, then Y from the new X", a, "key Down 6\nkey Z\ntype 30\nkey Enter\nkey Down\nkey Z\ntype 45\nkey Enter\n",
         [&](TestImage& w) {
             // The typed maximum 45 is measured from the new X: 45 - 30 = 15. Against the old X of
             // 20 it would have stored 25.
             rec(w, a, 4) = 30;
             rec(w, a, 5) = 15;
         }},
        {"Enter edits as Z does", a, "key Down 3\nkey Enter\nkey Down\nkey Z\n", byte(2, 14)},
        {"Up stops at Name", a, "key Up\nkey Down 3\nkey Z\nkey Down\nkey Z\n", byte(2, 14)},
        {"Down stops at Field", a, "key Down 20\nkey Up 7\nkey Z\nkey Down\nkey Z\n", byte(2, 14)},
    };
    // viamenu saves img again for each case, so edits don't add up. In the last case Down 20 stops
    // at row 10, and Up 7 from there is Type, where the choice of 14 proves the position.
    for (const RowCase& k : cases) {
        TestImage want = img;
        k.change(want);
        viamenu(k.id, k.input);
        // The whole image is compared, so a stray write fails the case just as a missing one does.
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.what;
    }
}

TEST_F(AbilityEditor, ClicksChooseTheirRowWithoutMovingTheHand) {
    auto nothing = [](TestImage&) {};
    auto byte = [&](int k, int v) { return [=](TestImage& w) { rec(w, a, k) = uint8_t(v); }; };
    const long name = g.anamepos + 8L * a;
    auto blankname = [&](TestImage& w) {
        for (int k = 0; k < 7; ++k) at(w, name + k) = uint8_t(g.space);
    };
    // Row r takes clicks from y 52 + 16 * r through 67 + 16 * r: 68 is the first line of Uses, 131
    // the last of Alt. uses, and 228 is just past Field. The boxes on the right open the same
    // edits; 29 typed for Y stores 29 - 20 = 9.
    const std::vector<RowCase> cases = {
        {"type row", a, "click 80 108\nkey Down\nkey Z\n", byte(2, 14)},
        {"type box", a, "click 263 121\nkey Down\nkey Z\n", byte(2, 14)},
        {"row rule: top of Uses", a, "click 72 68\ntype 7\nkey Enter\n",
         [&](TestImage& w) { at(w, name + 7) = 7; }},
        {"row rule: bottom of Alt. uses", a, "click 143 131\ntype 7\nkey Enter\n", byte(3, 7)},
        {"name box top", a, "click 100 46\nkey Enter\nkey Z\n", blankname},
        {"name row", a, "click 143 67\nkey Enter\nkey Z\n", blankname},
        {"above the name box", a, "click 100 45\n", nothing},
        {"below the Field row", a, "click 100 228\n", nothing},
        {"summary box: the flags", a, "click 160 62\nkey Z\nkey Enter\n", byte(0, 0x01)},
        {"X box", a, "click 200 161\ntype 9\nkey Enter\n", byte(4, 9)},
        {"Y box", a, "click 263 166\ntype 29\nkey Enter\n", byte(5, 9)},
        // The hand stays on Name: Down 3 and Z then open Type.
        {"the hand stays", a, "click 80 152\ntype 9\nkey Enter\nkey Down 3\nkey Z\nkey Down\nkey Z\n",
         [&](TestImage& w) {
             // The click opens X in row 6. If it also took the hand there, Down 3 would reach row
             // 9 instead of Type, and byte 2 would stay 13.
             rec(w, a, 4) = 9;
             rec(w, a, 2) = 14;
         }},
    };
    for (const RowCase& k : cases) {
        TestImage want = img;
        k.change(want);
        viamenu(k.id, k.input);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.what;
    }
}

TEST_F(AbilityEditor, StepsStopAtTheFirstAndLastIdAndThePickerReopensThere) {
    struct Case {
        int id;
        std::string step;
        int edited;   // whose type the choice after the step writes
    };
    const int last = g.abilmax;
    // At either end a step outward does nothing and doesn't wrap: Left on 0 still edits 0. The
    // clicks hit the edges of the two step buttons; from last - 1 the second forward click has no
    // effect.
    const Case cases[] = {
        {0, "key Left\n", 0},       {last, "key Right\n", last},  {5, "key Left\n", 4},
        {5, "key Right\n", 6},      {0, "click 44 40\n", 0},      {last, "click 67 47\n", last},
        {5, "click 51 47\n", 4},    {5, "click 60 40\n", 6},      {last - 1, "click 60 40\nclick 60 40\n", last},
    };
    for (const Case& k : cases) {
        TestImage want = img;
        // The type serves as a marker: the case raises it by one and sees whose record changed.
        int t = recbyte(k.edited, 2);
        // The type chooser opens with the hand on the type; Down moves to the next.
        ASSERT_LT(t, 48) << k.edited;
        // The check above makes t + 1 a valid choice: from 48, Down would reach an empty row and
        // nothing would be chosen.
        rec(want, k.edited, 2) = uint8_t(t + 1);
        viamenu(k.id, k.step + "key Down 3\nkey Z\nkey Down\nkey Z\n");
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << k.id << " " << k.step;
    }
    // The id shown last is handed back, and the picker reopens on it.
    TestImage want = img;
    // Right 2 from 5 ends on 7. Z in the picker then opens its current entry, so the change lands
    // in ability 7 only if the editor's last id came back to it.
    rec(want, 7, 2) = uint8_t(recbyte(7, 2) + 1);
    load();
    script("key Down 2\nkey Z\nkey Tab\ntype 05\nkey Enter\nkey Z\nkey Right 2\nkey Esc\n"
           "key Z\nkey Down 3\nkey Z\nkey Down\nkey Z\nkey Esc\nkey Esc\nkey Esc\n");
    EXPECT_EQ(editmenu(), 0);
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    // Down 3 first puts the hand on Type, which shows that stepping doesn't depend on the row: 5,
    // 6, 7, then back to 6.
    EXPECT_EQ(direct(5, "key Down 3\nkey Right\nkey Right\nkey Left\n"), 6);
}

TEST_F(AbilityEditor, StepButtonsAreDisabledAtTheEnds) {
    struct Case {
        int id;
        bool back, forward;
    };
    // Ids 0 and 1 stand on either side of the limit for stepping back, so a limit that is one off
    // would show.
    const Case cases[] = {{0, false, true}, {1, true, true}, {g.abilmax, true, false}};
    for (const Case& k : cases) {
        direct(k.id, "");
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(k.id, 2), 24, 40, g.paneltextcolour)) << k.id;
        EXPECT_TRUE(showsbox(s, g.leftglyph, 44, 40, k.back ? g.buttoncolour : g.disabledcolour,
                             k.back ? g.buttontextcolour : g.disabledtextcolour))
            << k.id;
        EXPECT_TRUE(showsbox(s, g.rightglyph, 60, 40, k.forward ? g.buttoncolour : g.disabledcolour,
                             k.forward ? g.buttontextcolour : g.disabledtextcolour))
            << k.id;
    }
}

TEST_F(AbilityEditor, ShowsEveryValueOfTheRecord) {
    struct Case {
        int id;
        std::array<int, 8> record;
        int uses;
        std::vector<std::pair<int, std::string>> rows;   // row, value text
        std::array<std::string, 4> summary;
        std::string type1, type2, xlabel, xline, ylabel, yline;
    };
    // The X and Y fields show the stored bytes in hex, 20 as 14 and 10 as 0A, while the box beside
    // Y shows the maximum, 20 + 10 = 30. The sound field shows the low seven bits of byte 7, so
    // 0xC5 reads 45 and 0x80 reads 00. Id 0x80 is the first without a price.
    const Case cases[] = {
        {a, {0x00, 0x00, 13, 0xFE, 20, 10, 0x23, 0xC5}, 0xFF,
         {{3, "0D"}, {5, std::to_string(qvtest::itemprice(a))}, {6, "14"}, {7, "0A"}, {8, "23"}, {9, "45"}, {10, "n/a"}},
         {"Usable: N", "", "", ""}, "Glass sword", "", "Min damage:", "   20 +S", "Max damage:", "   30 +S"},
        // Group target in the summary; a body slot overrides the type's meanings.
        {0x22, {0x09, 0x80, 7, 0x05, 3, 7, 0x00, 0x80}, 5,
         {{3, "07"}, {9, "00"}}, {"Usable: C", "Enemy group", "", "Body slot"}, "Critical", "        (E)", "D+:",
         "    3", "Raises:", "  ?"},
        {0x80, {0x02, 0x08, 0x3A, 0x00, 0, 0, 0, 0}, 0, {{3, "3A"}, {5, "n/a"}}, {"Usable: F", "", "Reflects", ""},
         "", "", "Not used", "", "Not used", ""},
    };
    for (const Case& k : cases) {
        setrecord(img, k.id, k.record);
        // The uses count lives with the name, outside the eight-byte record, and has to be in img
        // before direct saves it.
        at(img, g.anamepos + 8L * k.id + 7) = uint8_t(k.uses);
        direct(k.id, "");
        platform::GridData s = qvtest::shown();
        std::string what = hexdigits(k.id, 2);
        for (const auto& [row, text] : k.rows)
            EXPECT_TRUE(qvtest::showstext(s, text, 80, rowy(row), g.fieldtextcolour)) << what << " row " << row;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(qvtest::showstext(s, k.summary[size_t(i)], 168, 64 + 8 * i, g.infotextcolour)) << what << i;
        EXPECT_TRUE(qvtest::showstext(s, k.type1, 168, 104, g.infotextcolour)) << what;
        EXPECT_TRUE(qvtest::showstext(s, k.type2, 168, 112, g.infotextcolour)) << what;
        // A label without a value line stands 8 pixels lower, at y 144 rather than 136 for X and
        // 176 rather than 168 for Y.
        bool xlabelonly = k.xline.empty(), ylabelonly = k.yline.empty();
        EXPECT_TRUE(qvtest::showstext(s, k.xlabel, 168, xlabelonly ? 144 : 136, g.infotextcolour)) << what;
        EXPECT_TRUE(qvtest::showstext(s, k.xline, 168, 148, g.infotextcolour)) << what;
        EXPECT_TRUE(qvtest::showstext(s, k.ylabel, 168, ylabelonly ? 176 : 168, g.infotextcolour)) << what;
        EXPECT_TRUE(qvtest::showstext(s, k.yline, 168, 180, g.infotextcolour)) << what;
        // Name, uses and alternative uses in the game's glyphs, from the cache.
        EXPECT_TRUE(showsbytes(80, rowy(0), qvtest::abilityname(k.id))) << what;
        // The expected text comes from usestext and signeduses themselves, so this line and the
        // next check place and glyphs, not wording.
        EXPECT_TRUE(showsbytes(80, rowy(1), usestext(signeduses(k.uses)))) << what;
        EXPECT_TRUE(showsbytes(80, 120, usestext(signeduses(k.record[3])))) << what;
        // A type without a name leaves its box empty.
        if (k.type1.empty()) {
            // Empty lines give the text checks above no characters to compare, so the box is
            // scanned pixel by pixel.
            bool plain = true;
            for (int y = 102; y <= 121; ++y)
                for (int x = 160; x <= 263; ++x) plain = plain && s.at(x, y) == palettecolour(g.infocolour);
            EXPECT_TRUE(plain) << what;
        }
        // Without a field routine the field box is filled in the n/a colour.
        EXPECT_EQ(s.at(160, 214), palettecolour(g.nafieldcolour)) << what;
        EXPECT_EQ(s.at(72, 214), palettecolour(g.nafieldcolour)) << what;
        // Row 5 is the price, its text at y 136 and its box from two pixels above. Ids from 128 up
        // have no price, so theirs has the n/a colour.
        EXPECT_EQ(s.at(72, 134), palettecolour(k.id < 128 ? g.fieldcolour : g.nafieldcolour)) << what;
    }
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "Exit", 196, 44, g.buttontextcolour));
    EXPECT_FALSE(console("warning: copymode invoked without predrawing"));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "Alt. ", 24, 116, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " esc:exit", 0, 280, g.helplinetextcolour));
}

}  // namespace

namespace {

// The field row over tables placed by a format file.
class AbilityFieldRow : public AbilityEditor {
protected:
    // Reads a format that places one, both or neither of the tables, then builds the image anew.
    // The fresh image drops the changes of the case before and also the two records made by SetUp.
    void configure(bool table1, bool table2) {
        ASSERT_TRUE(qvtest::readformat(dir, qvtest::fieldformat(table1, table2)));
        img = TestImage();
        qvtest::putabilities(img);
        qvtest::putfieldtables(img);
        g.currentfile = "x.gb";
        g.tempfile = dir.file("work.tmp");
    }
    TestImage pointer(int id, int address) const {
        TestImage w = img;
        // Each table has two bytes per id, and the second counts from 0 again at id 0x80: id 8 is
        // 16 bytes into table 1, id 0x81 two bytes into table 2. The address is stored low byte
        // first, 0x1234 as 34 12.
        long at = id >= 0x80 ? qvtest::fieldtable2 + 2 * (id - 0x80) : qvtest::fieldtable1 + 2 * id;
        w.bytes[size_t(at)] = uint8_t(address & 0xFF);
        w.bytes[size_t(at) + 1] = uint8_t(address >> 8);
        return w;
    }
};

TEST_F(AbilityFieldRow, ChooserAndAdvancedScreenWriteTheEntry) {
    // Has to come before the list of cases, because pointer copies img while that list is being
    // built.
    configure(true, false);
    struct Case {
        const char* what;
        int id;
        std::string input;
        TestImage want;
    };
    // Ability 8 starts on the routine known for 8, so Down chooses that of 9 and Up that of 7. In
    // the advanced screen Z takes hold of a marker and Tab lets an address be typed; Esc in that
    // state drops the move, and the next Esc leaves the screen.
    const std::vector<Case> cases = {
        {"a known routine chosen", 8, "key Down 10\nkey Z\nkey Down\nkey Z\n", pointer(8, qvtest::fieldkeyaddress(9))},
        {"the field box chooses too", 8, "click 200 220\nkey Up\nkey Z\n", pointer(8, qvtest::fieldkeyaddress(7))},
        {"chooser cancelled", 8, "key Down 10\nkey Z\nkey Down\nkey Esc\n", img},
        {"a marker moved to 0x1234", 8, "key Down 10\nkey Z\nkey Tab\nkey Z\nkey Tab\ntype 1234\nkey Enter\nkey Z\nkey Esc\n",
         pointer(8, 0x1234)},
        {"Esc in position mode", 8, "key Down 10\nkey Z\nkey Tab\nkey Z\nkey Esc\nkey Esc\n", img},
        // Table 2 was not given: its ids have no routine and nothing opens.
        {"an id of table 2", 0x80, "key Down 10\nkey Z\nclick 200 220\n", img},
    };
    for (const Case& k : cases) {
        viamenu(k.id, k.input);
        EXPECT_EQ(diffs(workingcopy(), k.want.bytes), "") << k.what;
    }
}

TEST_F(AbilityFieldRow, ShowsTheRoutineOrNa) {
    struct Case {
        bool table1, table2;
        int id, byte0;
        std::string address, name;   // "" address: "n/a"
    };
    // Bit 1 of byte 0 is field use: 0x02 has just that bit and shows the routine's name, while
    // 0xFD has the other seven and shows "(unusable)" beside the same address. An id whose own
    // table isn't placed shows n/a even if the other table is there.
    const Case cases[] = {
        {true, false, 8, 0x02, hexdigits(qvtest::fieldkeyaddress(8), 4), "Attr up (S)"},
        {true, false, 8, 0xFD, hexdigits(qvtest::fieldkeyaddress(8), 4), "(unusable)"},
        {true, true, 0x81, 0x02, hexdigits(qvtest::fieldentry(0x81), 4), "unknown"},
        {true, false, 0x81, 0x02, "", ""},
        {false, true, 8, 0x02, "", ""},
        {false, false, 8, 0x02, "", ""},
    };
    for (const Case& k : cases) {
        configure(k.table1, k.table2);
        // Comes after configure, which replaces img, and before direct, which saves it.
        img.bytes[size_t(qvtest::abilitypos(k.id))] = uint8_t(k.byte0);
        direct(k.id, "");
        platform::GridData s = qvtest::shown();
        std::string what = hexdigits(k.id, 2) + (k.table1 ? " table 1" : "") + (k.table2 ? " table 2" : "");
        bool na = k.address.empty();
        EXPECT_TRUE(qvtest::showstext(s, na ? "n/a" : k.address, 80, 216, g.fieldtextcolour)) << what;
        EXPECT_EQ(s.at(72, 214), palettecolour(na ? g.nafieldcolour : g.fieldcolour)) << what;
        // Without a routine the box on the right takes the n/a colour as well, so both halves of
        // the row are checked.
        EXPECT_EQ(s.at(263, 225), palettecolour(na ? g.nafieldcolour : g.infocolour)) << what;
        if (!na) {
            EXPECT_TRUE(qvtest::showstext(s, k.name, 168, 216, g.infotextcolour)) << what;
        }
    }
}

}  // namespace
