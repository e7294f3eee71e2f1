// Encounter lists: the reader, the rate rule and its text, the monsters of a
// slot, the list chooser in both modes and the list editor.
#include "tables/enclists.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/encchooser.h"
#include "tables/enclisteditor.h"
#include "tables/encounters.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::ScreenTest;

// Drives the encounter list code through scripted key and mouse input and checks the return value,
// the drawn screen and the bytes of the working copy. The first two tests call the rate and
// monster helpers directly; the others run on a fixture whose img holds the expected data. Tests
// that need special records change img first and then reload, because the code under test reads
// the loaded copy. After a run, the working copy is compared with an image built by hand, so a
// stray write anywhere in it fails the test as well as a wrong byte in the list.
std::string hex2(int v) { return hexdigits(v, 2); }

// The count for a rate r of 1 or more is the number of odd multiples of r up to 255. Rate 0x20
// gives 32, 96, 160 and 224, so 4; by the formula, 255 / 32 = 7 and (7 + 1) / 2 = 4. Rate 0 cannot
// go through that division and has its own result, 256.
TEST(EncRate, CountsAndTexts) {
    struct Case {
        int rate, count;
        const char* text;
    };
    // 85 and 86 sit on either side of a step: 3 * 85 = 255 still counts, giving 2, while 3 * 86 =
    // 258 is too large, leaving 1. The texts pad the count to three places so that the column
    // lines up.
    const Case cases[] = {
        {0, 256, "256/256"}, {1, 128, "128/256"}, {2, 64, " 64/256"},  {3, 43, " 43/256"},
        {4, 32, " 32/256"},  {0x20, 4, "  4/256"}, {64, 2, "  2/256"}, {85, 2, "  2/256"},
        {86, 1, "  1/256"},  {0x80, 1, "  1/256"}, {0xFF, 1, "  1/256"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encratecount(c.rate), c.count) << c.rate;
        EXPECT_EQ(encratetext(c.rate), c.text) << c.rate;
    }
    // Every rate from 1 on counts the odd multiples below 256.
    for (int r = 1; r < 256; ++r) EXPECT_EQ(encratecount(r), (255 / r + 1) / 2) << r;
}

// A formation byte holds the minimum count in its high nibble and the maximum in its low nibble.
// Only the maximum decides whether a group may appear: 0x05 (0 to 5) yields its monster, while
// 0xF0, with maximum 0, yields -1 despite its minimum of 15.
TEST(EncSlot, MonstersOfTheGroupsThatMayAppear) {
    std::string rec = bytes({0x10, 0x11, 0x12, 0x03, 0x84});
    EXPECT_EQ(slotmonsters(rec, bytes({0x00, 0x00, 0x00})), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(slotmonsters(rec, bytes({0x00, 0x05, 0x00})), (std::array<int, 3>{-1, 0x11, -1}));
    EXPECT_EQ(slotmonsters(rec, bytes({0x11, 0xF0, 0x0A})), (std::array<int, 3>{0x10, -1, 0x12}));
}

class EncLists : public qvtest::EncounterScreenTest {
protected:
    // The base fixture has to be set up first; the font is then drawn ahead because the screens
    // expect their caller to have filled that cache.
    void SetUp() override {
        EncounterScreenTest::SetUp();
        predrawfont();
    }
    // Call this after changing img, since the screens and readers work on the loaded copy and
    // would otherwise still see the old bytes. It also undoes what a saving run wrote.
    void reload() {
        loadimage(img);
        predrawfont();
    }
    // Reads from img and not from the working copy, so it gives the bytes as they were loaded even
    // after an editor has run. Appending byte by byte keeps zero bytes in the string.
    std::string list(int n) const {
        std::string s;
        for (int i = 0; i < 8; ++i) s += char(img.at(qvtest::enclistoffset(n) + i));
        return s;
    }
};

TEST_F(EncLists, ReaderGivesZerosOutsideTheLists) {
    EXPECT_EQ(g.enclistmax, 0x8C);
    // The first list, one in the middle and the last valid one. The junk in l shows that the
    // reader replaces the old contents instead of adding to them.
    for (int n : {0, 7, 0x8C}) {
        std::string l = "junk";
        readenclist(n, l);
        EXPECT_EQ(l, qvtest::enclistbytes(n)) << n;
    }
    // List 0x8D would lie over the first encounter record, which is not zero.
    ASSERT_NE(img.at(g.encdatapos), 0);
    // Zeros for 0x8D can only come from the range check, because the bytes at that place are known
    // not to be zero.
    for (int n : {-1, -8, 0x8D, 0x100}) {
        std::string l = "junk that is longer";
        readenclist(n, l);
        EXPECT_EQ(l, std::string(8, '\0')) << n;
    }
    // Lowering the limit shows that the reader follows g.enclistmax at run time and that the limit
    // itself is still a valid list: 4 gives zeros, 3 gives its bytes.
    g.enclistmax = 3;
    std::string l;
    readenclist(4, l);
    EXPECT_EQ(l, std::string(8, '\0'));
    readenclist(3, l);
    EXPECT_EQ(l, qvtest::enclistbytes(3));
}

// Byte 0 of a list is the rate and byte 1 the first slot. Slot byte 0x05 means record 5, Form A,
// here formation 1: group 1 has minimum 0, so the sample is group 2's 0x21. In 0x85 the top bit
// selects Form B, the empty formation 2, so there is no sample, and the usable 0x05 in the next
// slot is not tried.
TEST_F(EncLists, SampleIsTheLeadOfSlotOne) {
    qvtest::putencrecord(img, 5, bytes({0x20, 0x21, 0x22, 0x01, 0x02}));
    qvtest::putformation(img, 1, bytes({0x00, 0x21, 0x35}));
    qvtest::putformation(img, 2, bytes({0x00, 0x00, 0x00}));
    qvtest::putenclist(img, 0, bytes({0x10, 0x05, 0x85, 0, 0, 0, 0, 0}));
    qvtest::putenclist(img, 1, bytes({0x10, 0x85, 0x05, 0, 0, 0, 0, 0}));
    reload();
    std::string l;
    readenclist(0, l);
    EXPECT_EQ(enclistsample(l), 0x21);
    readenclist(1, l);
    EXPECT_EQ(enclistsample(l), -1);
    EXPECT_EQ(encslotmonsters(0x85), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(encslotmonsters(0x05), (std::array<int, 3>{-1, 0x21, 0x22}));
}

TEST_F(EncLists, ChooserRowsShowRateAndSample) {
    // List 3's first slot has no group that must appear: its sample is "?".
    qvtest::putencrecord(img, 9, bytes({0x20, 0x21, 0x22, 0x01, 0x02}));
    // Groups 1 and 3 may appear here (0 to 5 and 0 to 9), but with minimum 0 neither must, which
    // is enough to leave the sample at -1.
    qvtest::putformation(img, 2, bytes({0x05, 0x00, 0x09}));
    qvtest::putenclist(img, 3, bytes({0x20, 0x89, 0, 0, 0, 0, 0, 0}));
    reload();
    int n = 3;
    // Leaving with Esc returns 1 and keeps n. The checks below look at the last screen drawn.
    EXPECT_EQ(runscreen("key Esc\n", [&] { return pickenclist(n, 1); }), 1);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(text("   Exit   ", 52, 36, g.buttontextcolour));
    EXPECT_TRUE(text("Freq.", 92, 56, g.paneltextcolour));
    EXPECT_TRUE(text("Sample", 164, 56, g.paneltextcolour));
    EXPECT_TRUE(text(" esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(handat(44, 80 + 16 * 3));
    for (int r = 0; r < 10; ++r) {
        std::string l = list(r);
        EXPECT_TRUE(text(hex2(r), 60, 80 + 16 * r, g.indextextcolour)) << r;
        EXPECT_TRUE(text(encratetext(uint8_t(l[0])), 92, 80 + 16 * r, g.infotextcolour)) << r;
        int sample = enclistsample(l);
        if (sample < 0)
            EXPECT_TRUE(qvtest::showsglyph(qvtest::shown(), '?', 164, 80 + 16 * r, g.warningcolour)) << r;
        else
            EXPECT_TRUE(qvtest::showsname(sample, 164, 80 + 16 * r)) << r;
    }
    EXPECT_EQ(enclistsample(list(3)), -1);
    EXPECT_TRUE(text("  4/256", 92, 80 + 16 * 3, g.infotextcolour));
    EXPECT_FALSE(pixel(53, 65) == colour(g.scrollcolour));   // top 0: no scroll-up bar
    EXPECT_TRUE(pixel(53, 241) == colour(g.scrollcolour));
}

// Paging edges and the row a choice acts on, seen through the list number
// the viewer hands back on Accept (select mode).
TEST_F(EncLists, ChooserPagingAndClicks) {
    // start is the list the chooser opens on, result is 0 for a choice and 1 for leaving, and
    // chosen is the list number afterwards, which must equal start when the result is 1.
    struct Case {
        int start;
        const char* input;
        int result, chosen;
    };
    // The page opens at the start number rounded down to a multiple of 8, so 0x13 gives top 0x10
    // with the hand on row 3. Up 4 uses three steps to reach row 0 and one to scroll, ending on
    // 0x0F. Down 9 takes six steps to row 9 and three scrolls, so top 0x13 plus 9 is 0x1C. Clicks
    // on the scroll bars move the page under a hand that stays on its row: 0x12 or 0x14.
    const Case cases[] = {
        {0x13, "key Z\nkey Enter\n", 0, 0x13},
        {0x13, "key Tab\nkey Enter\n", 0, 0x13},
        {0x13, "key Up 4\nkey Z\nkey Enter\n", 0, 0x0F},
        {0x13, "key Down 9\nkey Z\nkey Enter\n", 0, 0x1C},
        {0x00, "key Up\nkey Z\nkey Enter\n", 0, 0x00},
        // Scrolling down stops where the last row holds enclistmax.
        {0x80, "key Down 20\nkey Z\nkey Enter\n", 0, 0x8C},
        {0x80, "key Down 12\nkey Up 9\nkey Z\nkey Enter\n", 0, 0x83},
        // Opened on 0x8C, the page from 0x88: rows past enclistmax act on nothing.
        {0x8C, "key Down 6\nkey Z\nkey Esc\n", 1, 0x8C},
        {0x13, "click 100 72\nkey Enter\n", 0, 0x10},
        {0x13, "click 239 231\nkey Enter\n", 0, 0x19},
        {0x13, "click 239 239\nkey Esc\n", 1, 0x13},
        {0x13, "click 52 66\nkey Z\nkey Enter\n", 0, 0x12},
        {0x13, "click 83 244\nkey Z\nkey Enter\n", 0, 0x14},
        {0x13, "click 240 100\nclick 60 50\nkey Esc\n", 1, 0x13},
        {0x13, "click 52 32\n", 1, 0x13},
        {0x13, "click 131 47\n", 1, 0x13},
        {0x13, "close\n", 1, 0x13},
        {0x13, "key Z\nkey Esc\nkey Esc\n", 1, 0x13},
    };
    for (const Case& c : cases) {
        int n = c.start;
        EXPECT_EQ(runscreen(c.input, [&] { return pickenclist(n, 0); }), c.result) << c.input;
        EXPECT_EQ(n, c.chosen) << c.input;
    }
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(EncLists, SelectModeViewsPreviewsAndWritesNothing) {
    // Taken before the run, so the comparisons below cover the entire working copy and not just
    // list 0x21.
    std::vector<uint8_t> before = workingcopy();
    int n = 0x21;
    std::string l = list(0x21);
    std::string shot = dir.file("preview.bmp");
    // Z on slot 2 previews it; Z on the rate does nothing; Accept hands the list back.
    int r = runscreen("key Z\nkey Down 2\nkey Z\nshot " + shot + "\nkey Esc\nkey Up 3\nkey Z\nkey Tab\nkey Z\nkey Esc\nkey Enter\n",
                      [&] { return pickenclist(n, 0); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(n, 0x21);
    // The preview is gone by the end of the run, so it is checked in the shot taken while it was
    // open. Slot 2 is byte 3 of the list, after the rate and slots 0 and 1.
    platform::GridData s = qvtest::readshot(shot);
    EXPECT_TRUE(qvtest::showstext(s, "enc id: " + hex2(uint8_t(l[3])), 84, 112, g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), before), "");
    EXPECT_EQ(g.editedflag, 0);

    // The viewer's own face.
    runscreen("key Z\nkey Esc\nkey Esc\n", [&] { return pickenclist(n, 0); });
    EXPECT_TRUE(text("  Cancel  ", 52, 36, g.buttontextcolour));
    EXPECT_TRUE(text(" esc:cancel", 0, 280, g.helplinetextcolour));
    runscreen("key Z\nkey Esc\nkey Esc\n", [&] { return editenclist(0x21, 0); });
    EXPECT_TRUE(text("  Accept  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:preview  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" enter:accept  esc:cancel", 0, 280, g.helplinetextcolour));
    // A click on a slot previews it, a click on the rate does nothing.
    r = runscreen("click 20 50\nclick 200 130\nshot " + shot + "\nkey Esc\nclick 20 20\n",
                  [&] { return editenclist(0x21, 0); });
    EXPECT_EQ(r, 0);
    s = qvtest::readshot(shot);
    EXPECT_TRUE(qvtest::showstext(s, "enc id: " + hex2(uint8_t(l[2])), 84, 112, g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), before), "");
    // Z or a click on the rate opens no entry: the field and the help lines
    // stay as they were, and Enter accepts at once.
    for (const char* input : {"key Up\nkey Z\n", "click 20 50\n", "click 47 44\n"}) {
        // Removing the old shot keeps a picture from the previous run from passing the checks if
        // this run takes none.
        std::remove(shot.c_str());
        EXPECT_EQ(runscreen(std::string(input) + "shot " + shot + "\nkey Enter\n", [&] { return editenclist(0x21, 0); }), 0)
            << input;
        s = qvtest::readshot(shot);
        EXPECT_TRUE(qvtest::showstext(s, hex2(uint8_t(l[0])), 24, 48, g.fieldtextcolour)) << input;
        EXPECT_EQ(s.at(17, 47), colour(g.fieldcolour)) << input;
        EXPECT_TRUE(qvtest::showstext(s, " enter:accept  esc:cancel", 0, 280, g.helplinetextcolour)) << input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), before), "");
    std::remove(shot.c_str());
}

TEST_F(EncLists, EditorShowsTheListAndItsSlots) {
    qvtest::putencrecord(img, 5, bytes({0x20, 0x21, 0x22, 0x01, 0x02}));
    qvtest::putformation(img, 1, bytes({0x00, 0x00, 0x00}));
    // Group 1 is 0 to 1, group 2 is 0 to 0 and group 3 is 1 to 3, so slot 1 shows names in the
    // first and third columns and leaves the middle one blank.
    qvtest::putformation(img, 2, bytes({0x01, 0x00, 0x13}));
    qvtest::putenclist(img, 4, bytes({0x20, 0x05, 0x85, 0x13, 0, 0, 0, 0xFF}));
    reload();
    runscreen("key Esc\n", [&] { return editenclist(4, 1); });
    EXPECT_TRUE(text("   Save   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(text("  Cancel  ", 112, 20, g.buttontextcolour));
    EXPECT_TRUE(text("20", 24, 48, g.fieldtextcolour));
    EXPECT_TRUE(text("Overall enc rate   4/256", 64, 48, g.paneltextcolour));
    EXPECT_TRUE(text("Possible encounters", 16, 64, g.paneltextcolour));
    EXPECT_TRUE(text(" (most to least likely)", 16, 72, g.paneltextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(handat(8, 96));
    // Slot 0 (0x05, Form A, every maximum 0): an empty monster box.
    EXPECT_TRUE(text("05", 24, 96, g.fieldtextcolour));
    // Scans the box pixel by pixel, so that any leftover of a name is found; ASSERT stops at the
    // first wrong pixel instead of reporting thousands.
    for (int x = 48; x <= 271; ++x)
        for (int y = 88; y <= 105; ++y) ASSERT_EQ(pixel(x, y), colour(g.gamecolours[0])) << x << "," << y;
    // Slot 1 (0x85, Form B): groups 1 and 3.
    EXPECT_TRUE(text("85", 24, 120, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsname(0x20, 56, 120));
    EXPECT_TRUE(qvtest::showsname(0x22, 200, 120));
    EXPECT_EQ(pixel(128, 120), colour(g.gamecolours[0]));
    EXPECT_TRUE(text("FF", 24, 96 + 24 * 6, g.fieldtextcolour));
}

// Where the hand goes, seen through what the Z that follows changes: on the
// rate a new rate, on a slot that slot's encounter in its Form B variant.
TEST_F(EncLists, EditorHandMoves) {
    const int n = 4;
    // Each slot holds its own number plus 1, so the changed byte tells which slot the hand was on.
    qvtest::putenclist(img, n, bytes({0x20, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}));
    reload();
    struct Case {
        const char* moves;
        int slot;   // -1 the rate
    };
    // The hand stops at both ends instead of wrapping: a second Up stays on the rate, and Down 9
    // stops at slot 6. Tab switches between the rate and the slot last used, so two Tabs from slot
    // 4 return there.
    const Case cases[] = {
        {"", 0},
        {"key Up\n", -1},
        {"key Up\nkey Up\n", -1},
        {"key Up\nkey Down\n", 0},
        {"key Down 9\n", 6},
        {"key Down 4\nkey Tab\n", -1},
        {"key Down 4\nkey Tab\nkey Tab\n", 4},
        {"key Down 3\nkey Up\n", 2},
        {"key Tab\nkey Down\n", 0},
    };
    for (const Case& c : cases) {
        // On a slot, the first Z opens the encounter chooser, the second its detail view, Right
        // goes to Form B and the third Z takes it. The last Enter saves in both cases.
        std::string input = std::string(c.moves) + "key Z\n" +
                            (c.slot < 0 ? "type 99\nkey Enter\n" : "key Z\nkey Right\nkey Z\n") + "key Enter\n";
        EXPECT_EQ(runscreen(input, [&] { return editenclist(n, 1); }), 0) << c.moves;
        qvtest::TestImage want = img;
        // Slot -1 lands on byte 0, the rate. For slot 4 it is byte 5, which goes from 0x05 to
        // 0x85.
        want.put(qvtest::enclistoffset(n) + c.slot + 1, c.slot < 0 ? 0x99 : 0x80 | (c.slot + 1));
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.moves;
        reload();
    }
}

// Down 3 from the rate passes slots 0 and 1 and stops on slot 2, which is byte 3. Record 0x42 with
// the Form B bit 0x80 is stored as 0xC2. One Enter in the editor ends the chooser too, with result
// 0.
TEST_F(EncLists, SaveWritesTheEightBytesAndReturnsToTheCaller) {
    const int n = 0x23;
    // Rate 3C, then slot 2 through the chooser: a jump to record 0x42 and column B.
    std::string input =
        "key Z\n"
        "key Up\nkey Z\ntype 3C\nkey Enter\n"
        "key Down 3\nkey Z\nkey Tab\ntype 42\nkey Enter\nkey Z\nkey Right\nkey Z\n"
        "key Enter\n";
    int chosen = n;
    int r = runscreen(input, [&] { return pickenclist(chosen, 1); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(chosen, n);
    qvtest::TestImage want = img;
    std::string l = qvtest::enclistbytes(n);
    l[0] = char(0x3C);
    l[3] = char(0xC2);
    qvtest::putenclist(want, n, l);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(EncLists, SaveWritesAlsoWhenNothingChanged) {
    for (const char* input : {"key Enter\n", "click 30 20\n", "click 95 31\n", "key Z\nkey Esc\nkey Enter\n"}) {
        // A save in the previous round left the flag at 1, so it is cleared to show that this run
        // sets it even though no byte differs.
        g.editedflag = 0;
        EXPECT_EQ(runscreen(input, [&] { return editenclist(0x8C, 1); }), 0) << input;
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << input;
        EXPECT_EQ(g.editedflag, 1) << input;
    }
}

TEST_F(EncLists, CancelAfterAChangeAsks) {
    const int n = 6;
    std::string shot = dir.file("ask.bmp");
    struct Case {
        const char* input;
        int result;
        bool asks;
    };
    // Yes is preselected in the question, so Enter abandons the edits; Right moves to No, which
    // goes back to the editor with the change still in place.
    const Case cases[] = {
        // Yes: nothing written.
        {"key Z\nkey Tab\ntype 42\nkey Enter\nkey Z\nkey Right\nkey Z\nkey Esc\nSHOT\nkey Enter\n", 1, true},
        {"key Up\nkey Z\ntype 7\nkey Enter\nclick 150 20\nSHOT\nkey Enter\n", 1, true},
        // No keeps the change, which Save then writes.
        {"key Up\nkey Z\ntype 7\nkey Enter\nkey Esc\nSHOT\nkey Right\nkey Z\nkey Enter\n", 0, true},
        // A cancelled entry or chooser marks nothing.
        {"key Up\nkey Z\nkey Esc\nkey Esc\n", 1, false},
        {"key Z\nkey Esc\nkey Esc\n", 1, false},
        {"key Z\nkey Z\nkey Esc\nkey Esc\nkey Esc\n", 1, false},
        // Closing the window drops the change without asking.
        {"key Up\nkey Z\ntype 7\nkey Enter\nclose\n", 1, false},
    };
    for (const Case& c : cases) {
        std::string input = c.input;
        // SHOT stands for the shot command because the file's path is known only at run time. Rows
        // without it leave no file behind, and their dialog check must come out false.
        size_t at = input.find("SHOT");
        if (at != std::string::npos) input.replace(at, 4, "shot " + shot);
        std::remove(shot.c_str());
        g.editedflag = 0;
        EXPECT_EQ(runscreen(input, [&] { return editenclist(n, 1); }), c.result) << c.input;
        platform::GridData s = qvtest::readshot(shot);
        EXPECT_EQ(qvtest::showsdialog(s, " Abandon enc. ", " list edits?  ", 88, 92), c.asks) << c.input;
        qvtest::TestImage want = img;
        if (c.result == 0) {
            std::string l = qvtest::enclistbytes(n);
            // The one row that saves typed 7 as the rate. A new row with result 0 must make the
            // same change or this expected list no longer fits.
            l[0] = 7;
            qvtest::putenclist(want, n, l);
        }
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.input;
        EXPECT_EQ(g.editedflag, c.result == 0 ? 1 : 0) << c.input;
        // Restores the bytes for the next row, since a saving row has changed the working copy.
        reload();
    }
    std::remove(shot.c_str());
}

// Esc in the editor goes back to the chooser with the hand still on 0x30. Down then moves to 0x31,
// and saving there must hand back 0x31, not the list opened first.
TEST_F(EncLists, CancellingTheEditorStaysInTheChooser) {
    int n = 0x30;
    EXPECT_EQ(runscreen("key Z\nkey Esc\nkey Down\nkey Z\nkey Enter\n", [&] { return pickenclist(n, 1); }), 0);
    EXPECT_EQ(n, 0x31);
}

}  // namespace
