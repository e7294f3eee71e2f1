// The encounter chooser: its pages, the jump, the detail view of both
// variants in select mode and what each way out gives back.
#include "tables/encchooser.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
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

int rowy(int r) { return 56 + 16 * r; }

class EncChooser : public qvtest::EncounterScreenTest {
protected:
    void change(qvtest::TestImage& i) override {
        qvtest::putencrecord(i, 0x13, bytes({0x20, 0x21, 0x22, 0x83, 0x64}));
        qvtest::putformation(i, 3, bytes({0x12, 0x34, 0x56}));
        qvtest::putformation(i, 4, bytes({0x00, 0x05, 0xAB}));
    }
    void SetUp() override {
        EncounterScreenTest::SetUp();
        predrawfont();
    }
    // Runs the chooser in select mode; the image must be left as it was.
    int pick(int& encid, const std::string& input) {
        std::vector<uint8_t> before = workingcopy();
        int r = runscreen(input, [&] { return pickenc(encid, 0); });
        EXPECT_EQ(qvtest::diffs(workingcopy(), before), "") << input;
        EXPECT_EQ(g.editedflag, 0) << input;
        return r;
    }
    // The row whose hand place differs from the canvas (the hand is drawn on the display only).
    int handrow() const {
        int found = -1;
        for (int r = 0; r < 12; ++r)
            if (!qvtest::sameblock(g.displaygrid, 8, rowy(r), g.canvasgrid, 8, rowy(r), 16, 16))
                found = found < 0 ? r : 99;
        return found;
    }
    // The index column holds the record number top + r on every row that has one.
    void expectpage(int top, const std::string& input) const {
        for (int r = 0; r < 12; ++r) {
            bool blank = true;
            for (int x = 24; x < 40 && blank; ++x)
                for (int y = rowy(r); y < rowy(r) + 8 && blank; ++y)
                    blank = pixel(x, y) == colour(g.indexcolour);
            if (top + r <= 0x7F) {
                EXPECT_TRUE(text(hexdigits(top + r, 2), 24, rowy(r), g.indextextcolour)) << input << " row " << r;
                for (int gi = 0; gi < 3; ++gi)
                    EXPECT_TRUE(qvtest::showsname(img.at(qvtest::encrecordoffset(top + r) + gi), 56 + 72 * gi, rowy(r)))
                        << input << " row " << r << " group " << gi;
            } else {
                EXPECT_TRUE(blank) << input << " row " << r;
            }
        }
    }
};

TEST_F(EncChooser, OpensOnThePageOfTheRecord) {
    int encid = 0x93;
    EXPECT_EQ(pick(encid, "key Esc\n"), 1);
    EXPECT_EQ(encid, 0x93);
    expectpage(0x10, "0x93");
    EXPECT_EQ(handrow(), 3);
    EXPECT_TRUE(text("  Cancel  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(text("   Jump   ", 112, 20, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:cancel  tab:jump", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(pixel(17, 41), colour(g.scrollcolour));
    EXPECT_EQ(pixel(17, 249), colour(g.scrollcolour));
}

TEST_F(EncChooser, DetailViewShowsBothVariants) {
    int encid = 0x93;
    std::string shot = dir.file("detail.bmp");
    EXPECT_EQ(pick(encid, "key Z\nshot " + shot + "\nkey Right\nkey Z\n"), 0);
    EXPECT_EQ(encid, 0x93);
    platform::GridData s = qvtest::readshot(shot);
    EXPECT_TRUE(text(s, "  Cancel  ", 52, 92, g.buttontextcolour));
    EXPECT_TRUE(text(s, "enc ID:", 160, 88, g.paneltextcolour));
    EXPECT_TRUE(text(s, "13", 160, 104, g.indextextcolour));
    EXPECT_TRUE(text(s, "93", 208, 104, g.indextextcolour));
    const char* a[3] = {"1~2", "3~4", "5~6"};
    const char* b[3] = {"0~0", "0~5", "A~B"};
    for (int gi = 0; gi < 3; ++gi) {
        EXPECT_TRUE(text(s, a[gi], 156, 128 + 16 * gi, g.fieldtextcolour)) << gi;
        EXPECT_TRUE(text(s, b[gi], 204, 128 + 16 * gi, g.fieldtextcolour)) << gi;
    }
    EXPECT_TRUE(text(s, "can escape:", 52, 176, g.paneltextcolour));
    EXPECT_TRUE(text(s, "N", 156, 176, g.paneltextcolour));
    EXPECT_TRUE(text(s, "Y", 204, 176, g.paneltextcolour));
    EXPECT_TRUE(text(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(164, 116), colour(g.dividercolour));
    EXPECT_EQ(s.at(212, 119), colour(g.dividercolour));
    std::remove(shot.c_str());
}

TEST_F(EncChooser, DetailNamesFromTheCache) {
    int encid = 0x13;
    // The detail view is left on the screen by closing the window inside it.
    EXPECT_EQ(pick(encid, "key Z\nclose\n"), 1);
    EXPECT_EQ(encid, 0x13);
    for (int gi = 0; gi < 3; ++gi) EXPECT_TRUE(qvtest::showsname(0x20 + gi, 60, 128 + 16 * gi)) << gi;
    // The hand starts on column A; Right puts it on column B.
    auto handat = [](int x) { return !qvtest::sameblock(g.displaygrid, x, 104, g.canvasgrid, x, 104, 8, 16); };
    EXPECT_TRUE(handat(144));
    EXPECT_FALSE(handat(192));
    EXPECT_EQ(pick(encid, "key Z\nkey Right\nkey Right\nclose\n"), 1);
    EXPECT_FALSE(handat(144));
    EXPECT_TRUE(handat(192));
    EXPECT_EQ(pick(encid, "key Z\nkey Right\nkey Left\nclose\n"), 1);
    EXPECT_TRUE(handat(144));
    EXPECT_EQ(encid, 0x13);
}

// Every way through the chooser, seen through what it gives back.
TEST_F(EncChooser, ChoicesJumpsAndEdges) {
    struct Case {
        int start;
        const char* input;
        int result, chosen;
    };
    const Case cases[] = {
        {0x93, "key Z\nkey Z\n", 0, 0x13},
        {0x93, "key Z\nkey Right\nkey Z\n", 0, 0x93},
        {0x93, "key Z\nkey Right\nkey Left\nkey Enter\n", 0, 0x13},
        {0x93, "key Enter\nkey Right\nkey Right\nkey Enter\n", 0, 0x93},
        {0x00, "key Up\nkey Z\nkey Z\n", 0, 0x00},
        {0x13, "key Up 4\nkey Z\nkey Z\n", 0, 0x0F},
        {0x13, "key Down 9\nkey Z\nkey Z\n", 0, 0x1C},
        // Scrolling down stops with records 0x74-0x7F shown.
        {0x70, "key Down 20\nkey Z\nkey Z\n", 0, 0x7F},
        {0x70, "key Down 20\nkey Up 11\nkey Z\nkey Z\n", 0, 0x74},
        // A jump to 0x7F shows 0x78-0x7F; the empty rows act on nothing.
        {0x05, "key Tab\ntype 7F\nkey Enter\nkey Z\nkey Z\n", 0, 0x7F},
        {0x05, "key Tab\ntype 7F\nkey Enter\nkey Down 4\nkey Z\nkey Enter\nkey Esc\n", 1, 0x05},
        {0x05, "key Tab\ntype 7F\nkey Enter\nclick 100 240\nkey Esc\n", 1, 0x05},
        {0x05, "key Tab\ntype 85\nkey Enter\nkey Z\nkey Z\n", 0, 0x05},
        {0x05, "key Tab\ntype F0\nkey Enter\nkey Z\nkey Right\nkey Z\n", 0, 0xF0},
        {0x05, "key J\ntype 2a\nkey Enter\nkey Z\nkey Z\n", 0, 0x2A},
        {0x05, "click 150 20\ntype 31\nkey Enter\nkey Z\nkey Z\n", 0, 0x31},
        {0x05, "key Tab\nkey Esc\nkey Z\nkey Z\n", 0, 0x05},
        // Clicks on rows act on the row; the hand stays for the keys.
        {0x13, "click 100 56\nkey Z\n", 0, 0x10},
        {0x13, "click 271 247\nkey Z\nkey Z\n", 0, 0x13},
        {0x13, "click 16 239\nkey Right\nkey Z\n", 0, 0x9B},
        {0x13, "click 47 40\nkey Z\nkey Z\n", 0, 0x12},
        {0x13, "click 16 255\nkey Z\nkey Z\n", 0, 0x14},
        {0x03, "click 20 44\nkey Z\nkey Z\n", 0, 0x03},
        {0x7F, "click 20 250\nkey Z\nkey Z\n", 0, 0x7F},
        // Clicks in the detail view.
        {0x13, "key Z\nclick 158 102\n", 0, 0x13},
        {0x13, "key Z\nclick 225 113\n", 0, 0x93},
        {0x13, "key Z\nkey Right\nclick 150 169\n", 0, 0x13},
        {0x13, "key Z\nclick 235 120\n", 0, 0x93},
        {0x13, "key Z\nclick 190 150\nclick 100 180\nkey Esc\nkey Esc\n", 1, 0x13},
        {0x13, "key Z\nclick 131 103\nkey Esc\n", 1, 0x13},
        // Ways out.
        {0x13, "key Esc\n", 1, 0x13},
        {0x13, "click 95 31\n", 1, 0x13},
        {0x13, "close\n", 1, 0x13},
        {0x13, "key Z\nkey Right\nclose\n", 1, 0x13},
        {0x13, "key Tab\nclose\n", 1, 0x13},
    };
    for (const Case& c : cases) {
        int encid = c.start;
        EXPECT_EQ(pick(encid, c.input), c.result) << c.input;
        EXPECT_EQ(encid, c.chosen) << c.input;
    }
}

TEST_F(EncChooser, PagesAfterJumpsAndScrolls) {
    struct Case {
        int start;
        const char* input;
        int top, hand;
        bool up, down;
    };
    const Case cases[] = {
        {0x93, "key Esc\n", 0x10, 3, true, true},
        {0x05, "key Tab\ntype 7F\nkey Enter\nkey Esc\n", 0x78, 7, true, false},
        {0x70, "key Down 20\nkey Esc\n", 0x74, 11, true, false},
        {0x70, "key Down 15\nkey Esc\n", 0x74, 11, true, false},
        {0x70, "key Down 14\nkey Esc\n", 0x73, 11, true, true},
        {0x00, "key Up\nkey Esc\n", 0x00, 0, false, true},
        {0x13, "click 20 44\nclick 20 44\nkey Esc\n", 0x0E, 3, true, true},
    };
    for (const Case& c : cases) {
        int encid = c.start;
        pick(encid, c.input);
        expectpage(c.top, c.input);
        EXPECT_EQ(handrow(), c.hand) << c.input;
        EXPECT_EQ(pixel(17, 41) == colour(g.scrollcolour), c.up) << c.input;
        EXPECT_EQ(pixel(17, 249) == colour(g.scrollcolour), c.down) << c.input;
    }
}

// Leaving the detail view without a choice: the same page, the hand on the
// row that opened it, whatever column the detail view held.
TEST_F(EncChooser, BackFromTheDetailViewKeepsPageAndRow) {
    struct Case {
        const char* input;
        int hand;
    };
    const Case cases[] = {
        {"key Down 2\nkey Z\nkey Esc\nkey Esc\n", 5},
        {"key Down 2\nkey Z\nkey Right\nkey Esc\nkey Esc\n", 5},
        {"key Up 3\nkey Z\nkey Right\nclick 52 88\nkey Esc\n", 0},
        {"click 200 170\nkey Right\nkey Esc\nkey Esc\n", 7},
        {"click 200 60\nkey Esc\nkey Esc\n", 0},
    };
    for (const Case& c : cases) {
        int encid = 0x93;
        EXPECT_EQ(pick(encid, c.input), 1) << c.input;
        EXPECT_EQ(encid, 0x93) << c.input;
        expectpage(0x10, c.input);
        EXPECT_EQ(handrow(), c.hand) << c.input;
    }
    // And the keys go on from that row.
    int encid = 0x93;
    EXPECT_EQ(pick(encid, "click 200 170\nkey Esc\nkey Down\nkey Z\nkey Right\nkey Z\n"), 0);
    EXPECT_EQ(encid, 0x98);
}

TEST_F(EncChooser, EditModeFace) {
    int encid = 0x93;
    EXPECT_EQ(runscreen("key Esc\n", [&] { return pickenc(encid, 1); }), 1);
    EXPECT_EQ(encid, 0x93);
    EXPECT_TRUE(text("   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:exit  tab:jump", 0, 280, g.helplinetextcolour));
    expectpage(0x10, "edit");
}

// Edit mode opens the encounter editor on the row's record; a saved record
// shows in the list at once, and the chooser still gives 1 with encid kept.
TEST_F(EncChooser, EditModeOpensTheEditor) {
    int encid = 0x93;
    // Char 1 of record 0x13 becomes character 5, saved with Enter.
    std::string input = "key Z\nkey Z\nkey Tab\ntype 05\nkey Enter\nkey Z\nkey Enter\n";
    EXPECT_EQ(runscreen(input + "key Esc\n", [&] { return pickenc(encid, 1); }), 1);
    EXPECT_EQ(encid, 0x93);
    qvtest::TestImage want = img;
    want.put(qvtest::encrecordoffset(0x13), 5);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_TRUE(qvtest::showsname(5, 56, rowy(3)));
    EXPECT_EQ(handrow(), 3);
    // A cancelled editor writes nothing; a click on a row edits that row's record.
    loadimage(img);
    predrawfont();
    EXPECT_EQ(runscreen("click 200 60\nkey Z\nkey Tab\ntype 05\nkey Enter\nkey Z\nkey Esc\nclose\n",
                        [&] { return pickenc(encid, 1); }),
              1);
    EXPECT_EQ(encid, 0x93);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(EncChooser, DrawsFromTheCacheWithoutFillingIt) {
    g.glyphcachevalid = 0;
    int encid = 0;
    runscreen("key Esc\n", [&] { return pickenc(encid, 0); });
    EXPECT_EQ(g.glyphcachevalid, 0);
}

}  // namespace
