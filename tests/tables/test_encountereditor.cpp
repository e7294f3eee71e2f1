// The encounter editor: what Save writes, the formation chooser keeping
// bits 7-5, the escape flags, cancelling and what the screen shows.
#include "tables/encountereditor.h"

#include "frame/values.h"
#include "tables/encounters.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::ScreenTest;

class EncounterEditor : public qvtest::EncounterScreenTest {
protected:
    void change(qvtest::TestImage& i) override {
        // Record 0x21: monsters 0x30-0x32, Form A 0xE2 (no escape, bits 6-5
        // set), Form B 0x65 (escape allowed, bits 6-5 = 3).
        qvtest::putencrecord(i, 0x21, bytes({0x30, 0x31, 0x32, 0xE2, 0x65}));
        qvtest::putformation(i, 2, bytes({0x12, 0x00, 0x35}));
        qvtest::putformation(i, 5, bytes({0x99, 0x0A, 0x01}));
    }
    // Runs the editor on record id with the cache filled as its callers fill it.
    int edit(int id, const std::string& input) {
        predrawfont();
        return runscreen(input, [&] { return editencounter(id); });
    }
    // The image as it should be after saving rec as record 0x21.
    std::vector<uint8_t> with(const std::string& rec) const {
        qvtest::TestImage want = img;
        qvtest::putencrecord(want, 0x21, rec);
        return want.bytes;
    }
};

TEST_F(EncounterEditor, SaveWritesTheFiveBytesOfTheRecord) {
    struct Case {
        const char* input;
        int result;
        std::string rec;   // record 0x21 afterwards
    };
    const Case cases[] = {
        // A monster chosen through the character list.
        {"key Z\nkey Down\nkey Z\nkey Enter\n", 0, bytes({0x31, 0x31, 0x32, 0xE2, 0x65})},
        {"key Down 2\nkey Z\nkey Up 2\nkey Z\nclick 56 24\n", 0, bytes({0x30, 0x31, 0x30, 0xE2, 0x65})},
        // Formation 7 for Form A 0xE2 keeps bits 7-5: 0xE7.
        {"key Down 3\nkey Z\nkey Down 5\nkey Z\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0xE7, 0x65})},
        {"key Down 5\nkey Z\nkey Up 5\nkey Z\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0xE2, 0x60})},
        // The escape flags.
        {"key Down 4\nkey Z\nkey Z\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        {"key Down 4\nkey Z\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0x62, 0x65})},
        {"key Down 9\nkey Z\nclick 135 39\n", 0, bytes({0x30, 0x31, 0x32, 0xE2, 0xE5})},
        // Choosers left without a choice change nothing; Save writes all the same.
        {"key Z\nkey Esc\nkey Down 3\nkey Z\nkey Esc\nkey Down 2\nkey Z\nclick 68 32\nkey Enter\n", 0,
         bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        {"key Enter\n", 0, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        // Clicks act on their row without moving the hand: row 6, then Z on row 0.
        {"click 250 150\nkey Z\nkey Down\nkey Z\nkey Enter\n", 0, bytes({0x31, 0x31, 0x32, 0xE2, 0xE5})},
        {"click 0 116\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0x62, 0x65})},
        {"click 100 51\nclick 100 164\nclick 140 30\nkey Enter\n", 0, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        // Cancel writes nothing and does not ask.
        {"key Down 4\nkey Z\nkey Esc\n", 1, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        {"key Down 4\nkey Z\nclick 152 24\n", 1, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        {"key Down 4\nkey Z\nclick 231 39\n", 1, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
        {"key Z\nkey Down\nkey Z\nclose\n", 1, bytes({0x30, 0x31, 0x32, 0xE2, 0x65})},
    };
    for (const Case& c : cases) {
        loadimage(img);
        EXPECT_EQ(edit(0x21, c.input), c.result) << c.input;
        EXPECT_EQ(qvtest::diffs(workingcopy(), with(c.rec)), "") << c.input;
        EXPECT_EQ(g.editedflag, c.result == 0 ? 1 : 0) << c.input;
    }
}

TEST_F(EncounterEditor, ShowsTheRecordAndBothVariants) {
    edit(0x21, "key Esc\n");
    const char* labels[7] = {"Char 1", "Char 2", "Char 3", "Form A", "NoEsc A", "Form B", "NoEsc B"};
    for (int r = 0; r < 7; ++r) EXPECT_TRUE(text(labels[r], 56, 56 + 16 * r, g.paneltextcolour)) << r;
    EXPECT_TRUE(text("30", 128, 56, g.fieldtextcolour));
    EXPECT_TRUE(text("32", 128, 88, g.fieldtextcolour));
    EXPECT_TRUE(text("02", 128, 104, g.fieldtextcolour));   // 0xE2 shows its formation only
    EXPECT_TRUE(text("05", 128, 136, g.fieldtextcolour));   // 0x65 as 05
    EXPECT_TRUE(qvtest::showsbox(qvtest::shown(), g.onglyph, 128, 120, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(qvtest::shown(), g.offglyph, 128, 152, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(text("A", 160, 168, g.paneltextcolour));
    EXPECT_TRUE(text("B", 208, 168, g.paneltextcolour));
    EXPECT_TRUE(text("enc ID:", 88, 184, g.paneltextcolour));
    EXPECT_TRUE(text("21", 156, 184, g.indextextcolour));
    EXPECT_TRUE(text("A1", 204, 184, g.indextextcolour));
    EXPECT_EQ(pixel(163, 196), colour(g.dividercolour));
    EXPECT_EQ(pixel(211, 199), colour(g.dividercolour));
    for (int gi = 0; gi < 3; ++gi) EXPECT_TRUE(qvtest::showsname(0x30 + gi, 64, 208 + 16 * gi)) << gi;
    const char* counta[3] = {"1~2", "0~0", "3~5"};
    const char* countb[3] = {"9~9", "0~A", "0~1"};
    for (int gi = 0; gi < 3; ++gi) {
        EXPECT_TRUE(text(counta[gi], 152, 208 + 16 * gi, g.fieldtextcolour)) << gi;
        EXPECT_TRUE(text(countb[gi], 200, 208 + 16 * gi, g.fieldtextcolour)) << gi;
    }
    EXPECT_TRUE(text("   Save   ", 56, 28, g.buttontextcolour));
    EXPECT_TRUE(text("  Cancel  ", 152, 28, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showshand(112, 56));
    // The corners of the panel, buttons, value fields, id boxes, monster box and count boxes.
    const int bg = g.backgroundcolour, panel = g.panelcolour, button = g.buttoncolour, field = g.fieldcolour,
              index = g.indexcolour, shade0 = g.gamecolours[0];
    EXPECT_EQ(qvtest::wrongspots({{40, 8, panel}, {247, 263, panel}, {39, 8, bg}, {248, 263, bg}, {40, 264, bg},
                                  {56, 24, button}, {135, 39, button}, {136, 39, panel}, {152, 24, button},
                                  {231, 39, button}, {232, 39, panel}, {120, 54, field}, {151, 65, field},
                                  {119, 54, panel}, {152, 65, panel}, {120, 102, field}, {151, 113, field},
                                  {120, 101, panel}, {120, 134, field}, {151, 145, field}, {154, 182, index},
                                  {173, 193, index}, {153, 182, panel}, {174, 193, panel}, {202, 182, index},
                                  {221, 193, index}, {222, 193, panel}, {56, 200, shade0}, {135, 249, shade0},
                                  {55, 200, panel}, {136, 249, panel}, {56, 250, panel}, {144, 200, field},
                                  {183, 249, field}, {184, 249, panel}, {192, 200, field}, {231, 249, field},
                                  {232, 249, panel}, {231, 250, panel}}),
              "");
}

TEST_F(EncounterEditor, TheCopyShowsEveryChangeAtOnce) {
    // Form A becomes formation 5: its counts show under A before saving.
    edit(0x21, "key Down 3\nkey Z\nkey Down 3\nkey Z\nkey Down\nkey Z\nkey Esc\n");
    EXPECT_TRUE(text("05", 128, 104, g.fieldtextcolour));
    EXPECT_TRUE(text("9~9", 152, 208, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsbox(qvtest::shown(), g.offglyph, 128, 120, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showshand(112, 56 + 16 * 4));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(EncounterEditor, TheHandStopsAtTheEnds) {
    for (auto [moves, row] : {std::pair{"key Up\n", 0}, {"key Down 6\n", 6}, {"key Down 12\n", 6},
                              {"key Down 3\nkey Up\n", 2}}) {
        edit(0, std::string(moves) + "key Esc\n");
        EXPECT_TRUE(qvtest::showshand(112, 56 + 16 * row)) << moves;
    }
}

}  // namespace

namespace {

class EncounterEditorIds : public EncounterEditor {};

TEST_F(EncounterEditorIds, WritesWhereItRead) {
    // The last record is written in place; an id with the variant bit reads
    // and writes record id & 0x7F, never past the 128 records.
    struct Case {
        int id, record;
    };
    for (Case c : {Case{0x7F, 0x7F}, {0x85, 0x05}, {0xFF, 0x7F}}) {
        loadimage(img);
        EXPECT_EQ(edit(c.id, "key Down 4\nkey Z\nkey Enter\n"), 0);
        qvtest::TestImage want = img;
        std::string rec = qvtest::encrecord(c.record);
        rec[3] = char(rec[3] ^ 0x80);
        qvtest::putencrecord(want, c.record, rec);
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.id;
    }
}

}  // namespace
