// Story config end to end: Misc -> Story config on the code-site image, each
// action's effect on the whole working copy, the screen's pages and notices,
// and one run from the main menu through " Save ROM ".
#include <filesystem>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/misc/codescreentest.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

// Story config cases on the shared code-site fixture. Expected edits are written as runs, each an
// address in the image and the hex bytes that should stand there afterwards.
class StoryConfig : public CodeScreenTest {
protected:
    // Story config is row 0 of the misc menu, where the cursor starts, so one Z opens it and the
    // inputs below begin inside the screen.
    StoryConfig() : CodeScreenTest("key Z\n") {}
};

// Clicks are tried just outside the boxes: item 1's box starts at x 184 and covers y 102 to 113,
// so 183, 101 and 114 miss it. In the guild list row 26 gives guild 2, while rows 0, 22 and 23 are
// refused, which is why those inputs end with an extra Z to dismiss the notice.
TEST_F(StoryConfig, EachActionChangesOnlyItsOperands) {
    const struct {
        const char* what;
        std::string input;
        // The bytes that should differ from the original image. An empty list means the action
        // must write nothing, and a value kept at several sites needs one run for each site.
        std::vector<CodeRun> want;
        bool closes = false;   // the input ends with the window closed
    } cases[] = {
        {"speech 0x11 from the list opened at 0x12", "key Z\nkey Up\nkey Z\n", {{0x201, "11"}}},
        {"speech list left", "key Z\nkey Esc\n", {}},
        {"item 9 field 2", at(9) + "key Right\nkey Z\ntype 7\nkey Enter\n", {{0x211, "07"}}},
        {"item 9 field 1", at(9) + "key Z\ntype 9\nkey Enter\n", {{0x213, "09"}}},
        {"item 9 field 2 and back to 1", at(9) + "key Right\nkey Left\nkey Z\ntype 9\nkey Enter\n", {{0x213, "09"}}},
        {"Right on a one-field item stays on field 1", "key Right\nkey Z\nkey Up\nkey Z\n", {{0x201, "11"}}},
        {"a digit field takes one hex digit", at(7) + "key Z\ntype C\nkey Enter\n", {{0x284, "0C"}, {0x291, "0C"}}},
        {"item 8 at both sites", at(8) + "key Z\ntype 4\nkey Enter\n", {{0x2A1, "04"}, {0x296, "04"}}},
        {"flag and crystal, field 2", at(17) + "key Right\nkey Z\ntype A\nkey Enter\n", {{0x321, "0A"}}},
        {"four crystals flag at both sites", at(20) + "key Z\ntype 5\nkey Enter\n", {{0x353, "05"}, {0x359, "05"}}},
        {"four crystals value at both sites", at(20) + "key Right\nkey Z\ntype 6\nkey Enter\n",
         {{0x351, "06"}, {0x35E, "06"}}},
        {"hex byte", at(18) + "key Z\ntype 4c\nkey Enter\n", {{0x331, "4C"}}},
        {"decimal 255", at(22) + "key Z\ntype 255\nkey Enter\n", {{0x371, "FF"}}},
        {"decimal 256 is dropped", at(22) + "key Z\ntype 256\nkey Enter\n", {}},
        {"an empty entry", at(22) + "key Z\nkey Enter\n", {}},
        {"decimal at four sites", at(23) + "key Z\ntype 7\nkey Enter\n",
         {{0x381, "07"}, {0x385, "07"}, {0x389, "07"}, {0x38D, "07"}}},
        {"guild 2", at(1) + "key Z\nkey Down 26\nkey Z\n", {{0x222, "02"}}},
        {"a shop is refused", at(1) + "key Z\nkey Z\nkey Z\n", {}},
        {"the inn is refused", at(1) + "key Z\nkey Down 22\nkey Z\nkey Z\n", {}},
        {"room 6 from the list opened at room 5", at(2) + "key Z\nkey Down\nkey Z\n", {{0x234, "06"}}},
        {"eraser room", at(14) + "key Z\nkey Z\n", {}},
        {"tile 2 of the statue room's set", at(3) + "key Z\nkey Down 2\nkey Z\n", {{0x241, "02"}}},
        {"limits fix on", at(25) + "key Z\n",
         {{0x1E3, "FE 63 38 03 3E 63 77 C3 34 12 5D 54 11 E6 03 CD 68 01 30 02 E5 D1 E1 C3 B3 03"},
          {0x3A4, "C3 E3 01"},
          {0x3B0, "C3 ED 01"}}},
        {"limits fix on and off", at(25) + "key Z\nkey Z\n", {}},
        {"fullcure fix on", at(26) + "key Z\n", {{0x3C0, "F0 CD C6 08 6F 26 CC 5E 2C 56 D6 02"}}},
        {"fullcure fix on and off", at(26) + "key Z\nkey Enter\n", {}},
        {"a click on a field edits it", "click 190 176\ntype 7\nkey Enter\n", {{0x251, "07"}}},
        {"a click on field 2", "click 250 176\ntype 9\nkey Enter\n", {{0x256, "09"}}},
        {"a click does not move the hand", "click 250 176\ntype 9\nkey Enter\nkey Z\nkey Up\nkey Z\n", {{0x256, "09"}, {0x201, "11"}}},
        {"a click left of the field does nothing", "click 183 104\n", {}},
        {"a click 40 pixels right of it does nothing", "click 224 104\n", {}},
        {"a click between rows does nothing", "click 190 101\nclick 190 114\n", {}},
        {"the window closed in a chooser", at(2) + "key Z\nkey Down\nclose\n", {}, true},
    };
    // Each case is judged against the original image, not against what the case before left. The
    // second case expects no change at all although the first has just put 11 at 0x201, so every
    // round has to start from a freshly loaded image.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After a close no further key may be needed, so this case hands the screen exactly its
        // own input, with the Z that opens Story config put in front by hand.
        if (c.closes) {
            loadimage(img);
            runscreen("key Z\n" + c.input, [] { return miscmenu(); });
        } else {
            run(c.input);
        }
        // An empty string means no difference. The whole working copy is compared, so a stray
        // write far from the item fails the case too.
        EXPECT_EQ(changed(c.want), "");
    }
}

// The first input starts at speech 0x12 and goes 240 down to 0x102, which no longer fits the
// one-byte operand at 0x201.
TEST_F(StoryConfig, RefusalsShowTheirNotice) {
    const struct {
        const char* what;
        std::string input;   // ends with the notice shown
        const char* line1;
        const char* line2;
    } cases[] = {
        {"speech above 0xFF", "key Z\nkey Down 240\nkey Z\n", "  Cannot use  ", " this speech  "},
        {"a shop for the guild", at(1) + "key Z\nkey Z\n", "  Cannot use  ", "  this shop   "},
        {"house of life for the guild", at(1) + "key Z\nkey Down 23\nkey Z\n", "  Cannot use  ", "  this shop   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The shot has to come before the last Z, because that key dismisses the notice.
        run(c.input + shotline("n.bmp") + "key Z\n");
        EXPECT_TRUE(showsdialog(shot("n.bmp"), c.line1, c.line2, 88, 92));
        EXPECT_EQ(changed({}), "");
    }
    // A decimal entry above 255 is dropped without a notice.
    run(at(22) + "key Z\ntype 256\nkey Enter\n" + shotline("d.bmp"));
    // Looks at the place where the refusals above put their notice, so a dialog of that kind would
    // be found here.
    EXPECT_FALSE(showsdialog(shot("d.bmp"), "  Cannot use  ", "  this text   ", 88, 92));
    // Item 22 is row 1 of page 4, so its text is at y 80 + 24 = 104. The old value 5 is still
    // there, padded to the three characters of a decimal field.
    EXPECT_TRUE(showstext(shot("d.bmp"), "  5", 192, 104, g.fieldtextcolour));
}

// The room operand is one byte: with more than 256 rooms the higher ones
// would name another room, so they are refused.
TEST_F(StoryConfig, RoomAbove255IsRefused) {
    // Raises the highest room number so that the list reaches past 0xFF; both runs below depend on
    // it.
    g.roommax = 0x120;
    // The list opens at room 5, the value item 2 holds, so 251 down is 256 = 0x100, the first room
    // that does not fit in a byte.
    run(at(2) + "key Z\nkey Down 251\nkey Z\n" + shotline("r.bmp") + "key Z\n");
    EXPECT_TRUE(showsdialog(shot("r.bmp"), "  Cannot use  ", "  this room   ", 88, 92));
    EXPECT_EQ(changed({}), "");
    // One step less gives 5 + 250 = 255, the last room that can be stored, so the two runs pin the
    // limit from both sides.
    run(at(2) + "key Z\nkey Down 250\nkey Z\n");
    EXPECT_EQ(changed({{0x234, "FF"}}), "");
}

// Item 3's tile list depends on the room held by item 2, so each case alters item 2's code and
// then checks which room and which tiles the chooser shows.
TEST_F(StoryConfig, TileChooserOpensOnTheStatueRoomsSet) {
    struct Case {
        const char* what;
        std::vector<CodeRun> change;
        int room, set;
    };
    // The modulo keeps the set within 0 to g.ssetmax. In the second case the byte at 0x233, just
    // before the room operand, is changed, so the stored 5 must be ignored and room 0 used.
    const Case cases[] = {
        {"item 2's room", {}, 5, 5 % (g.ssetmax + 1)},
        {"item 2 unrecognised: room 0", {{0x233, "00"}}, 0, 0},
        {"a room past the list: no record, set 0", {{0x234, "FA"}}, 0xFA, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestImage base = with(img, c.change);
        // The shot is taken as the chooser opens, with the list at its top. Two rows down is then
        // tile 2, which is stored at 0x241 whatever the set is.
        run(at(3) + "key Z\n" + shotline("t.bmp") + "key Down 2\nkey Z\n", base);
        EXPECT_EQ(changed({{0x241, "02"}}, base), "");
        const platform::GridData t = shot("t.bmp");
        // The room number is shown as item 2 gives it, so 0xFA appears as FA even though the list
        // has no such room.
        EXPECT_TRUE(showstext(t, hexdigits(c.room, 2), 216, 72, g.fieldtextcolour));
        int set = c.set;
        for (int i = 0; i < 2; ++i) {
            // One value carries two bytes, the high one drawn at x 72 and the low one at x 96;
            // 0x1A2B would show as 1A and 2B.
            int ab = ssettile(set, i);
            EXPECT_TRUE(showstext(t, hexdigits(ab >> 8, 2), 72, 100 + 24 * i, g.fieldtextcolour)) << i;
            EXPECT_TRUE(showstext(t, hexdigits(ab & 0xFF, 2), 96, 100 + 24 * i, g.fieldtextcolour)) << i;
        }
    }
}

TEST_F(StoryConfig, LimitsFixNeedsItsFreeSpace) {
    // The free space holds something: the item is not recognised and Z says so.
    TestImage base = with(img, {{0x1F0, "01"}});
    // Address 0x1F0 lies inside the 26 bytes from 0x1E3 to 0x1FC that the fix fills when switched
    // on. Writing it would destroy the 01 put there, so Z must refuse.
    run(at(25) + "key Z\n" + shotline("u.bmp") + "key Z\n", base);
    EXPECT_TRUE(showsdialog(shot("u.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    // Compared with the altered image, since the 01 at 0x1F0 is part of the starting state and
    // must survive.
    EXPECT_EQ(changed({}, base), "");
}

// Code changed under an item (an opcode, one copy of a value, a fix in
// neither form): the field shows unrecognised and Z says so, writing nothing.
TEST_F(StoryConfig, ChangedCodeShowsUnrecognised) {
    const struct {
        const char* what;
        CodeRun change;
        int item;
        // The text expected in field 1, with one question mark for each hex digit, or a single one
        // padded to three characters for decimals.
        const char* field;   // nullptr: a toggle
    } cases[] = {
        {"item 0's opcode", {0x200, "00"}, 0, "??"},
        {"item 7's copies differ", {0x291, "08"}, 7, "?"},
        {"item 20's second copy of field 2", {0x35E, "03"}, 20, "?"},
        {"item 23's last copy", {0x38D, "0B"}, 23, "  ?"},
        {"fullcure fix in neither form", {0x3CB, "04"}, 26, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestImage base = with(img, {c.change});
        // The first shot shows the field before any key touches it, the second the notice that Z
        // brings up; the last Z dismisses it.
        run(at(c.item) + shotline("s.bmp") + "key Z\n" + shotline("z.bmp") + "key Z\n", base);
        const platform::GridData s = shot("s.bmp");
        // Seven items fill a page, so item 23 is row 23 % 7 = 2, at y 80 + 48 = 128.
        int y = 80 + 24 * (c.item % 7);
        if (c.field) {
            // For item 20 the copies of field 2 differ, yet this checks field 1: one mismatch
            // makes the whole item unrecognised.
            EXPECT_TRUE(showstext(s, c.field, 192, y, g.fieldtextcolour));
            EXPECT_EQ(s.at(184, y - 2), colour(g.nafieldcolour));
        } else {
            // A toggle has no text for an unknown state. It shows the off glyph on a colour of its
            // own, which tells it from a fix that is really off.
            EXPECT_TRUE(showsbox(s, g.offglyph, 192, y, g.toggleunknowncolour, g.togglemarkcolour));
        }
        EXPECT_TRUE(showsdialog(shot("z.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
        EXPECT_EQ(changed({}, base), "");
    }
}

// The hand reaches the empty seventh row of the last page, and Z there does
// nothing.
TEST_F(StoryConfig, EmptyLastRow) {
    // The 27 items leave six for page 4, rows 0 to 5. Row 6 has its text line at y 224, and the
    // hand is looked for 8 pixels lower, at 232.
    run("key C 3\nkey Down 6\n" + shotline("h.bmp") + "key Z\n" + shotline("z.bmp"));
    EXPECT_NE(shot("h.bmp").at(180, 232), colour(g.panelcolour));
    const platform::GridData z = shot("z.bmp");
    EXPECT_NE(z.at(180, 232), colour(g.panelcolour));
    // An empty row must not be taken for an unrecognised item, so Z brings no notice here.
    EXPECT_FALSE(showsdialog(z, " Unrecognised ", " code in ROM  ", 88, 92));
    EXPECT_TRUE(showstext(z, "Page 4", 120, 56, g.paneltextcolour));
    EXPECT_EQ(changed({}), "");
}

// The Exit button leaves from any page; the misc menu's Esc then ends the run.
TEST_F(StoryConfig, ExitButtonLeaves) {
    // The two clicks are opposite corners of the button: its ten characters of 8 pixels fill x 32
    // to 111.
    for (const char* input : {"click 32 32\n", "key C 2\nclick 111 47\n"}) {
        SCOPED_TRACE(input);
        loadimage(img);
        // A single Esc follows, for the misc menu, because the button has already closed Story
        // config.
        runscreen("key Z\n" + std::string(input) + "key Esc\n", [] { return miscmenu(); });
        EXPECT_EQ(changed({}), "");
    }
}

TEST_F(StoryConfig, PagesShowWhatTheImageHolds) {
    // The fourth C is pressed on page 4 and must leave it there. X 3 then returns to page 1,
    // PageDown and PageUp cancel out, and the clicks on the right and left arrows go to page 2 and
    // back.
    run(shotline("p0.bmp") + "key C\n" + shotline("p1.bmp") + "key C\n" + shotline("p2.bmp") + "key C\n" +
        shotline("p3.bmp") + "key C\n" + shotline("p3b.bmp") + "key X 3\n" + shotline("b0.bmp") +
        "key PageDown\nkey PageUp\nclick 176 56\n" + shotline("c1.bmp") + "click 104 56\n" + shotline("c0.bmp"));
    const platform::GridData p0 = shot("p0.bmp");
    EXPECT_TRUE(showstext(p0, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(p0, "Page 1", 120, 56, g.paneltextcolour));
    // A page arrow is drawn only where there is a page to turn to, so the left one is missing here
    // and the right one on page 4.
    EXPECT_FALSE(showsglyph(p0, g.leftglyph, 104, 56, g.scrollarrowcolour));
    EXPECT_TRUE(showsbox(p0, g.rightglyph, 176, 56, g.scrollcolour, g.scrollarrowcolour));
    EXPECT_TRUE(showstext(p0, "new game speech id", 32, 80, g.paneltextcolour));
    EXPECT_TRUE(showstext(p0, "12", 192, 80, g.fieldtextcolour));
    // A field's box reaches 8 pixels past its text on both sides and 2 above and below. Two digits
    // at x 192 give 192 - 8 = 184 to 192 + 16 + 7 = 215.
    EXPECT_EQ(p0.at(184, 78), colour(g.fieldcolour));
    EXPECT_EQ(p0.at(215, 89), colour(g.fieldcolour));
    EXPECT_NE(p0.at(216, 89), colour(g.fieldcolour));
    EXPECT_TRUE(showstext(p0, "03", 192, 104, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p0, "05", 192, 128, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p0, "1A", 192, 152, g.fieldtextcolour));
    // A label of two lines is centred on its row: 4 pixels above and below the field's y of 176.
    EXPECT_TRUE(showstext(p0, "flag to set when", 32, 172, g.paneltextcolour));
    EXPECT_TRUE(showstext(p0, " using hero item 1", 32, 180, g.paneltextcolour));
    EXPECT_FALSE(showstext(p0, "1", 192, 176, g.fieldtextcolour));   // flag 0x21 shows two digits
    EXPECT_TRUE(showstext(p0, "21", 192, 176, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p0, " = ", 208, 176, g.paneltextcolour));
    EXPECT_TRUE(showstext(p0, "1", 240, 176, g.fieldtextcolour));
    // Field 2 follows the same rule with one digit at x 240: 240 - 8 = 232 to 240 + 8 + 7 = 255.
    EXPECT_EQ(p0.at(232, 174), colour(g.fieldcolour));
    EXPECT_EQ(p0.at(255, 185), colour(g.fieldcolour));
    EXPECT_TRUE(showstext(p0, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(p0, " esc:exit  X:prev page  C:next page", 0, 280, g.helplinetextcolour));
    const platform::GridData p1 = shot("p1.bmp");
    EXPECT_TRUE(showstext(p1, "Page 2", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showsbox(p1, g.leftglyph, 104, 56, g.scrollcolour, g.scrollarrowcolour));
    EXPECT_TRUE(showstext(p1, "7", 192, 80, g.fieldtextcolour));
    const platform::GridData p2 = shot("p2.bmp");
    EXPECT_TRUE(showstext(p2, "C", 192, 128, g.fieldtextcolour));   // item 16
    EXPECT_TRUE(showstext(p2, " > 0~3", 208, 128, g.paneltextcolour));
    // Item 17 has two fields joined by a fixed text, so the row reads D=n+4.
    EXPECT_TRUE(showstext(p2, "D", 192, 152, g.fieldtextcolour));
    EXPECT_TRUE(showstext(p2, "=n+", 208, 152, g.paneltextcolour));
    EXPECT_TRUE(showstext(p2, "4", 240, 152, g.fieldtextcolour));
    const platform::GridData p3 = shot("p3.bmp");
    EXPECT_TRUE(showstext(p3, "Page 4", 120, 56, g.paneltextcolour));
    EXPECT_FALSE(showsglyph(p3, g.rightglyph, 176, 56, g.scrollarrowcolour));
    EXPECT_TRUE(showstext(p3, " 10", 192, 128, g.fieldtextcolour));   // item 23
    EXPECT_TRUE(showsbox(p3, g.offglyph, 192, 176, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(showsbox(p3, g.offglyph, 192, 200, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(showstext(p3, "attr/hp source", 32, 172, g.paneltextcolour));
    EXPECT_TRUE(showstext(p3, " limits (99/999)", 32, 180, g.paneltextcolour));
    // The seventh row of the last page is empty.
    for (int x = 32; x < 256; ++x) EXPECT_EQ(p3.at(x, 228), colour(g.panelcolour)) << x;
    // Past the last page C does nothing; X goes back; Page Down, Page Up and
    // the page buttons turn too.
    EXPECT_TRUE(showstext(shot("p3b.bmp"), "Page 4", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot("b0.bmp"), "Page 1", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot("c1.bmp"), "Page 2", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot("c0.bmp"), "Page 1", 120, 56, g.paneltextcolour));
    // Turning pages and drawing fields must not write to the working copy.
    EXPECT_EQ(changed({}), "");
}

TEST_F(StoryConfig, ToggledOnShowsOn) {
    // Item 26 is switched on while item 25 is already on, so the second shot is taken with both
    // fixes in the image.
    run(at(25) + "key Z\n" + shotline("on.bmp") + "key Down\nkey Z\n" + shotline("both.bmp"));
    EXPECT_TRUE(showsbox(shot("on.bmp"), g.onglyph, 192, 176, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(showsbox(shot("both.bmp"), g.onglyph, 192, 200, g.togglecolour, g.togglemarkcolour));
}

TEST_F(StoryConfig, HandFollowsTheField) {
    // Item 4 is row 4 at y 176 and has two fields; the row above, at y 152, has one. The probes
    // lie 8 pixels lower, at 184 and 160, and x 180 and 228 are 48 apart, like the fields at 192
    // and 240.
    run(at(4) + shotline("f1.bmp") + "key Right\n" + shotline("f2.bmp") + "key Up\n" + shotline("f3.bmp"));
    // The hand stands left of field 1, then of field 2, then (a one-field
    // row reached) back at field 1.
    EXPECT_NE(shot("f1.bmp").at(180, 184), colour(g.panelcolour));
    EXPECT_EQ(shot("f2.bmp").at(180, 184), colour(g.panelcolour));
    EXPECT_NE(shot("f2.bmp").at(228, 184), colour(g.panelcolour));
    EXPECT_NE(shot("f3.bmp").at(180, 160), colour(g.panelcolour));
    EXPECT_EQ(shot("f3.bmp").at(228, 160), colour(g.panelcolour));
}

// With no format file every Story config key but mccapwrite is 0: every
// field shows unrecognised and Z tells so.
class StoryConfigNoKeys : public ScreenTest {
protected:
    // Unlike the fixture above, this one builds its image directly on ScreenTest. The code sites
    // are put in all the same, so the question marks come from the absent keys and not from absent
    // code.
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        img = makeroomimage().image;
        putcodesites(img);
        loadimage(img);
    }
    // Keeps the image as loaded, to compare the working copy with at the end.
    TestImage img;
};

TEST_F(StoryConfigNoKeys, EveryFieldIsUnrecognised) {
    std::string input = "key Z\n";
    // Takes one shot of each of the four pages. The C after the last shot finds no further page.
    for (int p = 0; p < 4; ++p) input += "shot " + dir.file("p" + std::to_string(p) + ".bmp") + "\nkey C\n";
    for (int item : {0, 4, 16, 22, 25}) {
        // The moves in at() count from the first item. Three pages back and six rows up are the
        // longest way there, so they serve wherever the previous round ended.
        input += "key X 3\nkey Up 6\n" + at(item) + "key Z\nshot " + dir.file("z" + std::to_string(item) + ".bmp") +
                 "\nkey Z\n";
    }
    // One Esc leaves Story config, the other the misc menu.
    runscreen(input + "key Esc\nkey Esc\n", [] { return miscmenu(); });
    // One entry for each item in order, as wide as its first field. The last two are toggles,
    // which have no text and are checked by their box instead.
    const char* const expected[27] = {"??", "??", "??", "??", "?",  "?",  "?",  "?",  "?",  "?",  "??", "?",  "?",
                                      "??", "??", "??", "?",  "?",  "??", "?",  "?",  "??", "  ?", "  ?", "  ?", "", ""};
    for (int i = 0; i < 27; ++i) {
        // Item i is on page i / 7, row i % 7: item 23 is read from p3.bmp at y 128.
        const platform::GridData s = readshot(dir.file("p" + std::to_string(i / 7) + ".bmp"));
        int y = 80 + 24 * (i % 7);
        if (i >= 25) {
            EXPECT_TRUE(showsbox(s, g.offglyph, 192, y, g.toggleunknowncolour, g.togglemarkcolour)) << i;
            continue;
        }
        EXPECT_TRUE(showstext(s, expected[i], 192, y, g.fieldtextcolour)) << i;
        EXPECT_EQ(s.at(184, y - 2), colour(g.nafieldcolour)) << i;
    }
    for (int item : {0, 4, 16, 22, 25})
        EXPECT_TRUE(showsdialog(readshot(dir.file("z" + std::to_string(item) + ".bmp")), " Unrecognised ",
                                " code in ROM  ", 88, 92))
            << item;
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

// One run from the main menu: Edit ROM, Misc, Story config, three edits,
// out and " Save ROM ": the saved file is the image with those bytes changed.
TEST_F(StoryConfig, EditsReachTheSavedFile) {
    g.dontcheck = 1;
    loadimage(img);
    // The image is also written out as a file, so that the current file named below exists with
    // the same bytes as the working copy.
    img.save(dir.file("game.gb"));
    g.currentfile = dir.file("game.gb");
    // From item 9, row 2 of page 2, C 2 keeps the row and lands on item 23, and Down 2 reaches
    // item 25, the limits fix. The three Escs then lead back to the main menu for the save under a
    // new name.
    runscreen("key Down\nkey Z\nclick 160 208\nkey Z\n" + std::string("key Z\nkey Up\nkey Z\n") + at(9) +
                  "key Right\nkey Z\ntype 7\nkey Enter\nkey C 2\nkey Down 2\nkey Z\n" +
                  "key Esc\nkey Esc\nkey Esc\nkey Down\nkey Z\nkey X\ntype saved.gb\nkey Enter\nkey Down\nkey Z\n",
              [] {
                  mainmenu();
                  return 0;
              });
    // Three edits give five runs, because switching on the limits fix changes three places.
    TestImage want = with(img, {{0x201, "11"},
                                {0x211, "07"},
                                {0x1E3, "FE 63 38 03 3E 63 77 C3 34 12 5D 54 11 E6 03 CD 68 01 30 02 E5 D1 E1 C3 B3 03"},
                                {0x3A4, "C3 E3 01"},
                                {0x3B0, "C3 ED 01"}});
    // The comparison covers the whole saved file, so the check bytes at 0x14E and 0x14F must also
    // be as they were in the image.
    EXPECT_EQ(diffs(readbytes(dir.file("saved.gb")), want.bytes), "");
}

}  // namespace
