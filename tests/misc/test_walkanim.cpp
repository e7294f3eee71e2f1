// The walk animation editor through the misc menu's "   Walk anim.   ": every
// write checked by the bytes it changes, every other byte as it was.
#include <string>
#include <utility>
#include <vector>

#include "frame/values.h"
#include "misc/miscmenu.h"
#include "misc/walkanim.h"
#include "tests/fixtures/formatfile.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/walktiles.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;
using Writes = std::vector<std::pair<long, int>>;

// Whether a shot shows the tile of bytes with its top-left at (x, y) in
// spritecolours over the colour under, its columns in reverse order when
// mirrored.
bool showstile(const platform::GridData& s, const std::vector<int>& bytes, int x, int y, bool mirrored,
               platform::Colour under) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int bit = mirrored ? c : 7 - c;
            int shade = ((bytes[size_t(2 * r)] >> bit) & 1) + 2 * ((bytes[size_t(2 * r + 1)] >> bit) & 1);
            int entry = g.spritecolours[size_t(shade)];
            platform::Colour want = entry == g.transparentcolour ? under : palettecolour(entry);
            if (s.at(x + c, y + r) != want) return false;
        }
    return true;
}

class WalkAnim : public ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(readwalktilesformat(dir), 0);
        wirescreens();
        img = walktilesimage();
        loadimage(img);
    }
    // Opens the editor from the misc menu, runs input there, then leaves the
    // editor and the menu with Esc.
    void run(const std::string& input) {
        EXPECT_EQ(runscreen("key Down 4\nkey Z\n" + input + "key Esc\nkey Esc\n", [] { return miscmenu(); }), 0);
    }
    // The working copy against the image with only these bytes written.
    std::string changed(const Writes& writes) const {
        TestImage want = img;
        for (auto [at, b] : writes) want.put(at, b);
        return diffs(workingcopy(), want.bytes);
    }
    // Tile t of small picture pic as the fixture laid it out.
    std::vector<int> tile(int pic, int t) const { return bytesat(img, g.spicpos + 256L * pic + 16L * t, 16); }
    bool previews(const platform::GridData& s, int row, int quarter, int pic, int t, bool mirrored) const {
        return showstile(s, tile(pic, t), 64 + 8 * (quarter % 2), 96 + 16 * row + 8 * (quarter / 2), mirrored,
                         colour(g.panelcolour));
    }
};

// On page 1 the mirrored copy of tile 6 writes 0x26 into the cell, by keys
// or by a click on it; the preview then shows tile 6 mirrored there.
TEST_F(WalkAnim, MirroredTileSixWritesTwentySix) {
    for (const char* picker : {"key Down\nkey Right 6\nkey Z\n", "click 210 146\n"}) {
        SCOPED_TRACE(picker);
        loadimage(img);
        run("key Z\n" + std::string(picker) + shotline("after.bmp"));
        EXPECT_EQ(changed({{0x900, 0x26}}), "");
        EXPECT_EQ(g.editedflag, 1);
        const platform::GridData s = shot("after.bmp");
        EXPECT_TRUE(showstext(s, "26", 140, 100, g.fieldtextcolour));
        EXPECT_TRUE(previews(s, 0, 0, 0, 6, true));
        EXPECT_TRUE(previews(s, 0, 1, 0, 1, false));
    }
}

// Each cell's tile byte, its column and the picker's result.
TEST_F(WalkAnim, EditsTheByteOfItsColumn) {
    struct Case {
        const char* input;
        Writes writes;
    };
    // In the picker, a click on plain tile 0 (48, 128) or mirrored tile 15 (232, 176).
    const Case cases[] = {
        {"key Right 3\nkey Down 7\nkey Z\nclick 50 130\n", {{0x91F, 0x00}}},             // page 1 E2 BR
        {"key C\nkey Down\nkey Right\nkey Z\nclick 232 176\n", {{0x925, 0x2F}}},         // page 2 S2 TR
        {"key C 2\nkey Down 2\nkey Right 3\nkey Z\nclick 50 130\n", {{0x94E, 0x00}}},    // page 3 N1 BR
        {"key X\nkey Down 7\nkey Z\nclick 50 130\n", {{0x98C, 0x00}}},                   // page 4 E2 TL
        {"key Enter\nkey Enter\n", {{0x900, 0x00}}},   // the picker opens on the cell's own tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        loadimage(img);
        run(c.input);
        EXPECT_EQ(changed(c.writes), "");
        EXPECT_EQ(g.editedflag, 1);
    }
}

// Rev on page 3: 0x21 becomes 0x00 and 0x10 becomes 0x20, and the previews
// follow; on pages 1 and 2 the Rev column has nothing to edit.
TEST_F(WalkAnim, RevToggle) {
    run("key C 2\nkey Left\n" + shotline("before.bmp") + "key Z\nkey Down\nkey Z\n" + shotline("after.bmp"));
    EXPECT_EQ(changed({{0x940, 0x00}, {0x945, 0x20}}), "");
    const platform::GridData before = shot("before.bmp"), after = shot("after.bmp");
    EXPECT_TRUE(showstext(before, "21", 108, 100, g.fieldtextcolour));
    EXPECT_TRUE(showstext(before, "10", 108, 116, g.fieldtextcolour));
    EXPECT_TRUE(showstext(after, "00", 108, 100, g.fieldtextcolour));
    EXPECT_TRUE(showstext(after, "20", 108, 116, g.fieldtextcolour));
    for (int q = 0; q < 4; ++q) {
        EXPECT_TRUE(previews(before, 0, q, 0, q, true)) << q;
        EXPECT_TRUE(previews(after, 0, q, 0, q, false)) << q;
        EXPECT_TRUE(previews(before, 1, q, 0, 4 + q, false)) << q;
        EXPECT_TRUE(previews(after, 1, q, 0, 4 + q, true)) << q;
    }
    for (const char* input : {"key Left\nkey Z\nclick 110 100\n", "key C\nkey Left\nkey Z\n"}) {
        SCOPED_TRACE(input);
        loadimage(img);
        run(std::string(input) + shotline("na.bmp"));
        EXPECT_EQ(changed({}), "");
        EXPECT_EQ(g.editedflag, 0);
        EXPECT_TRUE(showstext(shot("na.bmp"), "--", 108, 100, g.fieldtextcolour));
        EXPECT_EQ(shot("na.bmp").at(104, 98), colour(g.nafieldcolour));
    }
}

// Leaving the picker without a choice rewrites the record unchanged: the
// bytes stay, the image counts as edited. Closing the window there returns
// through the picker and leaves the screen and the menu.
TEST_F(WalkAnim, PickerLeftWithoutAChoice) {
    for (const char* input : {"key Z\nkey Esc\n", "key Down\nkey Z\nclick 60 100\n", "key C 2\nkey Z\nkey Esc\n"}) {
        SCOPED_TRACE(input);
        loadimage(img);
        run(input);
        EXPECT_EQ(changed({}), "");
        EXPECT_EQ(g.editedflag, 1);
    }
    loadimage(img);
    EXPECT_EQ(runscreen("key Down 4\nkey Z\nkey Right 2\nkey Z\nclose\n", [] { return miscmenu(); }), 0);
    EXPECT_EQ(changed({}), "");
    EXPECT_EQ(g.editedflag, 1);
}

// X and C wrap: page 1 and page 4 are neighbours; the arrows do the same.
TEST_F(WalkAnim, PagesWrap) {
    run(shotline("p1.bmp") + "key X\n" + shotline("p4.bmp") + "key C\n" + shotline("c1.bmp") + "key C 2\n" +
        shotline("p3.bmp") + "click 250 70\n" + shotline("a4.bmp") + "click 250 70\n" + shotline("a1.bmp") +
        "click 34 70\n" + shotline("b4.bmp"));
    const struct {
        const char* shot;
        const char* title;
    } pages[] = {
        {"p1.bmp", "    Page 1: PC walking    "}, {"p4.bmp", "    Page 4: NPC frozen    "},
        {"c1.bmp", "    Page 1: PC walking    "}, {"p3.bmp", "    Page 3: NPC normal    "},
        {"a4.bmp", "    Page 4: NPC frozen    "}, {"a1.bmp", "    Page 1: PC walking    "},
        {"b4.bmp", "    Page 4: NPC frozen    "},
    };
    for (const auto& p : pages) EXPECT_TRUE(showstext(shot(p.shot), p.title, 40, 68, g.paneltextcolour)) << p.shot;
    const platform::GridData p1 = shot("p1.bmp"), p4 = shot("p4.bmp");
    EXPECT_TRUE(showstext(p1, "   Exit   ", 32, 48, g.buttontextcolour));
    EXPECT_TRUE(showstext(p1, "Preview pic", 128, 48, g.paneltextcolour));
    EXPECT_TRUE(showstext(p1, "Rev", 104, 84, g.paneltextcolour));
    EXPECT_TRUE(showstext(p1, "BR", 236, 84, g.paneltextcolour));
    EXPECT_TRUE(showstext(p1, " tab:change pic", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(showsglyph(p1, 'E', 32, 212, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(p1, '2', 40, 212, g.paneltextcolour));
    EXPECT_TRUE(showstext(p1, "13", 140, 116, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p4, "A0", 108, 212, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p4, "0D", 236, 212, g.fieldtextcolour));
    EXPECT_EQ(changed({}), "");
    EXPECT_EQ(g.editedflag, 0);
}

// The grid's click rules: a field's whole 32-pixel column counts, the gaps
// between rows do not.
TEST_F(WalkAnim, ClickRules) {
    struct Case {
        const char* click;
        Writes writes;   // the cell's byte after a choice of plain tile 0
    };
    const Case cases[] = {
        {"click 164 134\n", {{0x908, 0x00}}},   // the gap between TL and TR of N1 edits TL
        {"click 136 130\n", {{0x908, 0x00}}},   // TL's top-left pixel
        {"click 167 141\n", {{0x908, 0x00}}},   // the last pixel of TL's column
        {"click 168 130\n", {{0x909, 0x00}}},   // TR's first
        {"click 271 235\n", {}},                // past row 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        loadimage(img);
        run(std::string(c.click) + (c.writes.empty() ? "" : "click 50 130\n"));
        EXPECT_EQ(changed(c.writes), "");
    }
    // One pixel above a field, or below it, nothing opens.
    for (const char* click : {"click 140 129\n", "click 140 142\n", "click 103 132\n"}) {
        SCOPED_TRACE(click);
        loadimage(img);
        run(click);
        EXPECT_EQ(changed({}), "");
        EXPECT_EQ(g.editedflag, 0);
    }
}

// In modes 0 and 1 (pages 3 and 4) the mirrored block is neither shown nor
// chosen: Right stops at column 3, a click there does nothing, Z on it is
// ignored.
TEST_F(WalkAnim, RightHalfRefusedOnNpcPages) {
    struct Case {
        const char* input;
        Writes writes;
    };
    const Case cases[] = {
        // S2 of page 3 (flags 0x10, mode 0): TL 0x04 opens at row 1, column 0.
        {"key C 2\nkey Down\nkey Z\nkey Right 5\nkey Z\n", {{0x946, 0x07}}},
        {"key C 2\nkey Down\nkey Z\nclick 210 146\nkey Esc\n", {}},
        // S1 of page 3 (flags 0x21, mode 1).
        {"key C 2\nkey Z\nclick 160 130\nkey Left\nkey Z\n", {}},
        // The tile byte 0x21 in page 4's S2 TL (flags 0x24): the hand opens in
        // the right half, where Z does nothing; Left twice reaches tile 3.
        {"key X\nkey Down\nkey Z\nkey Z\nkey Left 2\nkey Z\n", {{0x96E, 0x03}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        loadimage(img);
        run(c.input);
        EXPECT_EQ(changed(c.writes), "");
    }
    // The left block is drawn mirrored in mode 1, plain in mode 0, and no right block.
    loadimage(img);
    run("key C 2\nkey Z\n" + shotline("m1.bmp") + "key Esc\nkey Down\nkey Z\n" + shotline("m0.bmp") + "key Esc\n");
    const platform::GridData m1 = shot("m1.bmp"), m0 = shot("m0.bmp");
    for (int t = 0; t < 16; ++t) {
        int x = 48 + 24 * (t % 4), y = 128 + 16 * (t / 4);
        EXPECT_TRUE(showstile(m1, tile(0, t), x, y, true, colour(g.panelcolour))) << t;
        EXPECT_TRUE(showstile(m0, tile(0, t), x, y, false, colour(g.panelcolour))) << t;
        EXPECT_EQ(m0.at(160 + 24 * (t % 4) + 3, y + 3), colour(g.panelcolour)) << t;
    }
    EXPECT_TRUE(showstext(m0, "  Cancel  ", 48, 100, g.buttontextcolour));
    EXPECT_TRUE(showstext(m0, " esc:cancel", 0, 280, g.helplinetextcolour));
}

// Page 1's picker: both blocks, the hand at the cell's tile (0x13: row 0,
// column 3).
TEST_F(WalkAnim, PickerOnPageOne) {
    run("key Down\nkey Z\n" + shotline("p.bmp") + "key Z\n");
    const platform::GridData p = shot("p.bmp");
    for (int t = 0; t < 16; ++t) {
        int y = 128 + 16 * (t / 4);
        EXPECT_TRUE(showstile(p, tile(0, t), 48 + 24 * (t % 4), y, false, colour(g.panelcolour))) << t;
        EXPECT_TRUE(showstile(p, tile(0, t), 160 + 24 * (t % 4), y, true, colour(g.panelcolour))) << t;
    }
    // Z on the start position gives tile 3 (bit 4 of 0x13 is dropped).
    EXPECT_EQ(changed({{0x904, 0x03}}), "");
}

// The previews: the field's picture on pages 1, 3 and 4, the vehicle picture
// from the code site on page 2, each changed apart with Tab.
TEST_F(WalkAnim, PreviewPicturesPerPage) {
    run(shotline("p1.bmp") + "key C\n" + shotline("p2.bmp") + "key C\n" + shotline("p3.bmp") +
        "key Tab\nkey Down\nkey Right\nkey Z\n" + shotline("t3.bmp") + "key X\n" + shotline("t2.bmp") +
        "key Tab\nkey Down\nkey Z\n" + shotline("u2.bmp") + "key X\n" + shotline("u1.bmp"));
    const platform::GridData p1 = shot("p1.bmp"), p2 = shot("p2.bmp"), p3 = shot("p3.bmp");
    EXPECT_TRUE(showstext(p1, "00", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p2, "05", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p3, "00", 232, 48, g.fieldtextcolour));
    // Page 1: 0x13 is tile 19, past the picture into the next; 0x27 is tile 7 mirrored.
    EXPECT_TRUE(previews(p1, 1, 0, 1, 3, false));
    EXPECT_TRUE(previews(p1, 1, 3, 0, 7, true));
    EXPECT_TRUE(previews(p1, 4, 2, 1, 1, true));
    // Page 2: bits 7-6 do not count; 0x61 and 0xA3 are mirrored.
    EXPECT_TRUE(previews(p2, 0, 0, 5, 0, false));
    EXPECT_TRUE(previews(p2, 0, 1, 5, 1, true));
    EXPECT_TRUE(previews(p2, 0, 2, 5, 2, false));
    EXPECT_TRUE(previews(p2, 0, 3, 5, 3, true));
    EXPECT_TRUE(previews(p2, 2, 0, 5, 8, false));
    // Page 3: the whole byte; 0x10..0x13 are tiles 0..3 of picture 1, 0x20..0x23 of picture 2.
    for (int q = 0; q < 4; ++q) {
        EXPECT_TRUE(previews(p3, 4, q, 1, q, false)) << q;
        EXPECT_TRUE(previews(p3, 5, q, 2, 3 - q, true)) << q;
    }
    // Tab on page 3 chose picture 3; page 2 keeps the vehicle picture, and
    // choosing 7 there leaves page 1's 3.
    const platform::GridData t3 = shot("t3.bmp"), t2 = shot("t2.bmp"), u2 = shot("u2.bmp"), u1 = shot("u1.bmp");
    EXPECT_TRUE(showstext(t3, "03", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(previews(t3, 0, 0, 3, 0, true));
    EXPECT_TRUE(showstext(t2, "05", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(showstext(u2, "07", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(previews(u2, 0, 0, 7, 0, false));
    EXPECT_TRUE(showstext(u1, "03", 232, 48, g.fieldtextcolour));
    EXPECT_TRUE(previews(u1, 0, 0, 3, 0, false));
    EXPECT_EQ(changed({}), "");
    EXPECT_EQ(g.editedflag, 0);
}

// The picker draws in the picture of the field: the vehicle picture on page 2.
TEST_F(WalkAnim, PickerUsesTheShownPicture) {
    run("key C\nkey Z\n" + shotline("v.bmp") + "key Esc\n");
    EXPECT_TRUE(showstile(shot("v.bmp"), tile(5, 6), 48 + 24 * 2, 144, false, colour(g.panelcolour)));
}

// The vehicle preview picture from the code site. With the key at 0 the
// site is never read: offset 0 holds the instruction, and still the picture
// is 0. The sum is taken in 8 bits as the game does (0xFF gives 0), and a
// site running past the image's end is not read.
class WalkAnimNoVehicleSite : public ScreenTest {};

TEST_F(WalkAnimNoVehicleSite, VehiclePictureIsZero) {
    struct Case {
        const char* key;   // the format line of the site, "" for none
        long site;
        int first, second;
        const char* shown;
        int pic;   // the picture page 2 previews
    };
    const Case cases[] = {
        {"", 0, 0xC6, 0x09, "00", 0},
        {"mcvehicpic=0x790\n", 0x790, 0xC6, 0xFF, "00", 0},
        {"mcvehicpic=0x1FFFE\n", 0x1FFFE, 0xC6, 0x06, "07", 7},
        {"mcvehicpic=0x1FFFF\n", 0x1FFFF, 0xC6, -1, "00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        ASSERT_EQ(readformatfile(dir, "w.txt", std::string("walktiles=0x900\n") + c.key), 0);
        ASSERT_EQ(g.mcvehicpic, c.site);
        wirescreens();
        TestImage img = walktilesimage();
        img.put(c.site, c.first);
        if (c.second >= 0) img.put(c.site + 1, c.second);
        loadimage(img);
        runscreen("key Down 4\nkey Z\nkey C\n" + shotline("v.bmp") + "key Esc\nkey Esc\n", [] { return miscmenu(); });
        const platform::GridData v = shot("v.bmp");
        EXPECT_TRUE(showstext(v, c.shown, 232, 48, g.fieldtextcolour));
        // S1's TL byte 0x40 is tile 0, drawn plain.
        EXPECT_TRUE(showstile(v, bytesat(img, g.spicpos + 256L * c.pic, 16), 64, 96, false, colour(g.panelcolour)));
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    }
}

// Without walktiles in the format file: the notice, result 1, nothing read or written.
class WalkAnimNotGiven : public ScreenTest {};

TEST_F(WalkAnimNotGiven, CannotEdit) {
    wirescreens();
    TestImage img = walktilesimage();
    loadimage(img);
    ASSERT_EQ(g.walktilesgiven, 0);
    runscreen("key Down 4\nkey Z\n" + shotline("n.bmp") + "key Enter\nkey Esc\n", [] { return miscmenu(); });
    EXPECT_TRUE(showsdialog(shot("n.bmp"), " Cannot edit  ", "walk anim data", 92, 88));
    EXPECT_EQ(runscreen("key Z\n", [] { return editwalkanim(); }), 1);
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace

namespace {

// A table whose key points at the image's last bytes: the records are shown
// where the key points (what lies past the end shows 0 and is not read), and
// a record that does not lie whole inside the image is refused with a notice
// before the picker or the toggle acts, so nothing is written in part and the
// image does not count as edited. A record ending on the last byte is edited.
class WalkAnimAtTheEnd : public ScreenTest {};

TEST_F(WalkAnimAtTheEnd, RecordsPastTheEndAreRefused) {
    struct Case {
        const char* key;
        const char* input;
        Writes writes;   // none: the notice
    };
    const Case cases[] = {
        {"walktiles=0x1FFFE\n", "key Right\nkey Z\n", {}},           // S1 TR: its byte lies inside, the record does not
        {"walktiles=0x1FFFE\n", "key Z\n", {}},                       // S1 TL
        {"walktiles=0x1FFFE\n", "key Down\nkey Z\n", {}},            // S2, wholly past the end
        {"walktiles=0x1FFFE\n", "key C 2\nkey Left\nkey Z\n", {}},  // Rev on page 3
        {"walktiles=0x1FFFC\n", "key Right\nkey Z\nclick 50 130\n", {{0x1FFFD, 0x00}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.input);
        platform::clearConsoleLines();
        ASSERT_EQ(readformatfile(dir, "w.txt", std::string(c.key)), 0);
        wirescreens();
        TestImage img = walktilesimage();
        img.put(0x1FFFC, 0x0B);
        img.put(0x1FFFD, 0x0C);
        img.put(0x1FFFE, 0x07);
        img.put(0x1FFFF, 0x29);
        loadimage(img);
        const bool refused = c.writes.empty();
        runscreen("key Down 4\nkey Z\n" + shotline("e.bmp") + c.input + (refused ? shotline("n.bmp") + "key Enter\n" : "") +
                      "key Esc\nkey Esc\n",
                  [] { return miscmenu(); });
        TestImage want = img;
        for (auto [at, b] : c.writes) want.put(at, b);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
        EXPECT_EQ(workingcopy().size(), img.bytes.size());
        EXPECT_EQ(g.editedflag, refused ? 0 : 1);
        EXPECT_EQ(consolehas("does not fit the image; nothing written"), refused);
        EXPECT_FALSE(consolehas("past the end of the image"));
        if (refused) {
            EXPECT_TRUE(showsdialog(shot("n.bmp"), "This row lies ", "past the image", 88, 88));
            const platform::GridData e = shot("e.bmp");
            EXPECT_TRUE(showstext(e, "07", 140, 100, g.fieldtextcolour));
            EXPECT_TRUE(showstext(e, "29", 172, 100, g.fieldtextcolour));
            EXPECT_TRUE(showstext(e, "00", 204, 100, g.fieldtextcolour));   // past the end
        }
    }
}

}  // namespace
