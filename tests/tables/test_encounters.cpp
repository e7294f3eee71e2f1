// Encounter records and formations: the readers and their masks, the count
// rules, the lead monster and the read-only preview.
#include "tables/encounters.h"

#include "frame/values.h"
#include "tables/encpreview.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::ScreenTest;

// Tests change img through the put helpers and must call loadimage afterwards, because the
// functions under test read the working copy and not img itself.
class Encounters : public qvtest::EncounterScreenTest {};

// readenc keeps the low seven bits of the id, so 0x93 reads record 0x13 and 0x17F reads 0x7F.
// readformation keeps the low five, so 0x25 reads formation 5 and 0x3E reads 0x1E.
TEST_F(Encounters, ReadersMaskTheirIds) {
    struct Case {
        int id, record;
    };
    for (Case c : {Case{0, 0}, {0x13, 0x13}, {0x7F, 0x7F}, {0x80, 0}, {0x93, 0x13}, {0xFF, 0x7F}, {0x17F, 0x7F}}) {
        // The string starts out longer than a record, so a reader that appended to it or overwrote
        // just its front would fail the comparison.
        std::string rec = "junk that is longer";
        readenc(c.id, rec);
        EXPECT_EQ(rec, qvtest::encrecord(c.record)) << c.id;
    }
    for (Case c : {Case{0, 0}, {5, 5}, {0x1E, 0x1E}, {0x25, 5}, {0x3E, 0x1E}, {0xFF, 0x1F}}) {
        std::string form = "x";
        readformation(c.id, form);
        ASSERT_EQ(form.size(), 3u) << c.id;
        for (int gi = 0; gi < 3; ++gi)   // place 0x1F lies past encformmax and holds what the image holds there
            EXPECT_EQ(recbyte(form, gi), img.at(qvtest::formationoffset(c.record) + gi)) << c.id << " group " << gi;
    }
    // Formations are three bytes long, which puts place 0x1F at 31 * 3 = 93 = 0x5D bytes past the
    // table's start.
    EXPECT_EQ(qvtest::formationoffset(0x1F), g.encformpos + 0x5D);
}

TEST_F(Encounters, ReadersFollowTheFormatValues) {
    // The positions move before the records are put, because the fixture works out its offsets
    // from the same values in g. In the other order the bytes would land in the old tables.
    g.encdatapos = 0x1000;
    g.encformpos = 0x2000;
    qvtest::putencrecord(img, 2, bytes({1, 2, 3, 4, 5}));
    qvtest::putformation(img, 7, bytes({0x11, 0x22, 0x33}));
    loadimage(img);
    std::string rec, form;
    // Both ids carry bits above their masks: 0x82 reads record 2 and 0x27 reads formation 7, so
    // masking still applies at the moved positions.
    readenc(0x82, rec);
    readformation(0x27, form);
    EXPECT_EQ(rec, bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(form, bytes({0x11, 0x22, 0x33}));
}

// A group byte holds the minimum in its high nibble and the maximum in its low one. A nibble above
// 9 is bad by itself, and a minimum above the maximum makes both bad: 0x52 has two valid digits
// but 5 > 2, while 0x3A spoils just the maximum. Equal counts such as 0x55 pass.
TEST_F(Encounters, CountsAndBadGroups) {
    struct Case {
        int group;
        const char* text;
        bool badmin, badmax;
    };
    const Case cases[] = {
        {0x00, "0~0", false, false}, {0x13, "1~3", false, false}, {0x99, "9~9", false, false},
        {0xAB, "A~B", true, true},   {0x3A, "3~A", false, true},  {0x52, "5~2", true, true},
        {0xA0, "A~0", true, true},   {0x0F, "0~F", false, true},  {0x90, "9~0", true, true},
        {0x55, "5~5", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counttext(c.group), c.text) << c.group;
        EXPECT_EQ(badminimum(c.group), c.badmin) << c.group;
        EXPECT_EQ(badmaximum(c.group), c.badmax) << c.group;
    }
    EXPECT_FALSE(anybadgroup(bytes({0x00, 0x99, 0x13})));
    // One bad group is enough, even in the last place.
    EXPECT_TRUE(anybadgroup(bytes({0x00, 0x99, 0x3A})));
}

TEST_F(Encounters, FormationBytes) {
    // The low five bits are the formation and bit 7 is the no-escape flag. 0xE3 gives 3 with the
    // flag set; 0x65 gives 5 with it clear, although bits 6 and 5 are set.
    EXPECT_EQ(formationid(0xE3), 3);
    EXPECT_TRUE(noescape(0xE3));
    EXPECT_FALSE(noescape(0x65));
    EXPECT_EQ(formationid(0x65), 5);
    // Replacing the formation must keep bits 7-5: 0xE2 keeps 0xE0 and takes 7, giving 0xE7.
    EXPECT_EQ(withformation(0xE2, 7), 0xE7);
    EXPECT_EQ(withformation(0x7F, 0), 0x60);
    std::string rec = bytes({1, 2, 3, 0x81, 0x42});
    // Bit 7 of the encounter id picks the form byte: clear reads byte 3 of the record, set reads
    // byte 4.
    EXPECT_EQ(encformbyte(rec, 0x05), 0x81);
    EXPECT_EQ(encformbyte(rec, 0x85), 0x42);
}

// Group n of the formation belongs to byte n of the record. The result is the byte of the first
// group with a nonzero minimum, or -1 when no group has to appear.
TEST_F(Encounters, LeadMonsterIsTheFirstGroupThatMustAppear) {
    std::string rec = bytes({0x21, 0x22, 0x23, 0, 0});
    struct Case {
        std::string form;
        int lead;
    };
    const Case cases[] = {
        {bytes({0x00, 0x20, 0x10}), 0x22},   // minimums 0, 2, 1: byte 1
        {bytes({0x09, 0x25, 0x11}), 0x22},   // group 1 may appear but need not
        {bytes({0x11, 0x99, 0x99}), 0x21},   // the first wins over larger ones
        {bytes({0x00, 0x00, 0x33}), 0x23},
        {bytes({0x00, 0x00, 0x00}), -1},
        {bytes({0x00, 0x05, 0x00}), -1},     // only the minimums decide
    };
    for (const Case& c : cases) EXPECT_EQ(leadmonster(rec, c.form), c.lead);
}

TEST_F(Encounters, LeadMonsterOfAnIdReadsItsVariant) {
    // Record 9: Form A formation 3 (bits 7-5 set), Form B formation 4.
    qvtest::putencrecord(img, 9, bytes({0x30, 0x31, 0x32, 0xE3, 0x64}));
    qvtest::putformation(img, 3, bytes({0x00, 0x20, 0x10}));
    qvtest::putformation(img, 4, bytes({0x00, 0x00, 0x00}));
    loadimage(img);
    // Id 0x09 takes form byte 0xE3, so formation 3. Its group 0 has minimum 0 and group 1 has
    // minimum 2, which leads to record byte 1, 0x31.
    EXPECT_EQ(encleadmonster(0x09), 0x31);
    // Bit 7 turns to form byte 0x64, so formation 4, whose minimums are all zero.
    EXPECT_EQ(encleadmonster(0x89), -1);
    EXPECT_EQ(encleadmonster(0x189 & 0xFF), -1);
    // A formation id past encformmax is read like any other.
    qvtest::putencrecord(img, 10, bytes({0x40, 0x41, 0x42, 0x1F, 0x1F}));
    qvtest::putformation(img, 0x1F, bytes({0x00, 0x00, 0x12}));
    loadimage(img);
    EXPECT_EQ(encleadmonster(10), 0x42);
}

class EncPreview : public Encounters {
protected:
    // Runs the preview of encid with the cache filled as its callers fill it.
    void run(int encid, const std::string& input) {
        // The preview draws from the glyph cache without filling it, so the cache has to be ready
        // before the script starts.
        predrawfont();
        // This snapshot is taken after the cache is filled and just before the preview, so a
        // difference found below can come from the preview alone.
        std::vector<uint8_t> before = workingcopy();
        runscreen(input, [&] {
            previewenc(encid);
            return 0;
        });
        EXPECT_EQ(qvtest::diffs(workingcopy(), before), "") << input;
        EXPECT_EQ(g.editedflag, 0);
    }
};

// Id 0x85 is record 5 with bit 7 set, so form byte 0xE6 applies: formation 6, and no escape
// because its bit 7 is set. Form A holds 0x03, so a preview that ignored the variant would show
// other counts and a Y.
TEST_F(EncPreview, ShowsTheVariantTheIdNames) {
    qvtest::putencrecord(img, 5, bytes({0x10, 0x11, 0x12, 0x03, 0xE6}));
    qvtest::putformation(img, 6, bytes({0x00, 0x05, 0xAB}));
    loadimage(img);
    run(0x85, "key Esc\n");
    EXPECT_TRUE(text("enc id: 85", 84, 112, g.paneltextcolour));
    EXPECT_TRUE(text("0~0", 172, 136, g.fieldtextcolour));
    EXPECT_TRUE(text("0~5", 172, 152, g.fieldtextcolour));
    EXPECT_TRUE(text("A~B", 172, 168, g.fieldtextcolour));
    EXPECT_TRUE(text("can escape: N", 84, 184, g.paneltextcolour));
    EXPECT_TRUE(text("   Exit   ", 104, 92, g.buttontextcolour));
    EXPECT_TRUE(text(" esc:exit  Z:exit  LMB:select", 0, 280, g.helplinetextcolour));
    for (int gi = 0; gi < 3; ++gi) EXPECT_TRUE(qvtest::showsname(0x10 + gi, 92, 136 + 16 * gi)) << gi;
    EXPECT_TRUE(qvtest::showshand(96, 92));
    // The corners of the panel, the button, the monster box and the count box.
    const int bg = g.backgroundcolour, panel = g.panelcolour, button = g.buttoncolour, shade0 = g.gamecolours[0],
              field = g.fieldcolour;
    // The spots pair corner pixels inside a box with neighbours one pixel outside it, so a box
    // that is off by one in size or place is caught.
    EXPECT_EQ(qvtest::wrongspots({{68, 72, panel}, {219, 207, panel}, {67, 72, bg}, {220, 207, bg}, {68, 208, bg},
                                  {104, 88, button}, {183, 103, button}, {103, 88, panel}, {184, 103, panel},
                                  {84, 128, shade0}, {163, 177, shade0}, {83, 128, panel}, {84, 178, panel},
                                  {164, 128, field}, {203, 177, field}, {204, 177, panel}, {203, 178, panel}}),
              "");
}

// 0x63 has bits 6 and 5 set but bit 7 clear. It still names formation 3, and the escape line must
// look at bit 7 alone.
TEST_F(EncPreview, FormAWithBitsSixAndFiveShowsAnEscape) {
    qvtest::putencrecord(img, 5, bytes({0x10, 0x11, 0x12, 0x63, 0xE6}));
    qvtest::putformation(img, 3, bytes({0x12, 0x34, 0x56}));
    loadimage(img);
    run(0x05, "key Z\n");
    EXPECT_TRUE(text("enc id: 05", 84, 112, g.paneltextcolour));
    EXPECT_TRUE(text("1~2", 172, 136, g.fieldtextcolour));
    EXPECT_TRUE(text("5~6", 172, 168, g.fieldtextcolour));
    EXPECT_TRUE(text("can escape: Y", 84, 184, g.paneltextcolour));
}

TEST_F(EncPreview, EndsOnItsKeysClicksAndClose) {
    // The two single clicks are opposite corners of the Exit button. The last script first sends
    // keys and clicks that must not end the preview, then leaves with Esc.
    for (const char* input : {"key Esc\n", "key Z\n", "key Enter\n", "close\n", "click 104 88\n", "click 183 103\n",
                              "key A\nkey Down\nclick 50 50\nclick 204 150\nkey Esc\n"})
        run(0x13, input);
}

TEST_F(EncPreview, ClicksOnTheRowsAnswerThatItCannotEdit) {
    // The first two points are opposite corners of the answering area, x 84 to 203 and y 128 to
    // 191; the third lies on the escape line.
    for (const char* at : {"84 128", "203 191", "150 184"}) {
        std::string shot = dir.file("notice.bmp");
        // Z closes the notice and Esc then ends the preview, so the notice must not end the
        // preview itself.
        run(0x13, std::string("click ") + at + "\nshot " + shot + "\nkey Z\nkey Esc\n");
        platform::GridData s = qvtest::readshot(shot);
        EXPECT_TRUE(qvtest::showsdialog(s, " Preview mode ", " Cannot edit  ", 88, 92)) << at;
        // Removing the shot keeps a later pass from reading an old picture if its own shot is not
        // written.
        std::remove(shot.c_str());
    }
    // Just outside the rows and the escape line: no notice, the preview waits on.
    for (const char* at : {"83 150", "204 150", "150 127", "150 192", "103 95"}) {
        std::string shot = dir.file("nonotice.bmp");
        run(0x13, std::string("click ") + at + "\nkey A\nshot " + shot + "\nkey Esc\n");
        platform::GridData s = qvtest::readshot(shot);
        EXPECT_FALSE(qvtest::showsdialog(s, " Preview mode ", " Cannot edit  ", 88, 92)) << at;
        // The id line is still on screen, so the missing notice is not explained by the preview
        // having ended.
        EXPECT_TRUE(qvtest::showstext(s, "enc id: 13", 84, 112, g.paneltextcolour)) << at;
        std::remove(shot.c_str());
    }
}

}  // namespace

namespace {

// Built on the plain screen fixture, so the test puts the encounter data in its own image and
// controls the state of the glyph cache.
class EncPreviewCache : public qvtest::ScreenTest {};

TEST_F(EncPreviewCache, DrawsFromTheCacheWithoutFillingIt) {
    qvtest::TestImage img;
    qvtest::putencounters(img);
    loadimage(img);
    // The cache is marked invalid after loading and right before the run, so the flag checked
    // afterwards shows whether the preview filled it.
    qv::g.glyphcachevalid = 0;
    runscreen("key Esc\n", [] {
        qv::previewenc(3);
        return 0;
    });
    EXPECT_EQ(qv::g.glyphcachevalid, 0);
    EXPECT_FALSE(consolehas("Working"));
}

}  // namespace
