// Fight tweaks end to end: Misc -> Fight tweaks on the code-site image, each
// action's effect on the whole working copy, the pages, and one run from the
// main menu through " Save ROM ".
#include <algorithm>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/values.h"
#include "tests/misc/codescreentest.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using namespace qvtest;

class FightTweaks : public CodeScreenTest {
protected:
    // These keys lead from the misc menu into the screen, so the inputs below start on item 0 of
    // the first page.
    FightTweaks() : CodeScreenTest("key Down\nkey Z\n") {}
};

// The wanted runs are laid over the untouched image and compared with the whole working copy, so a
// stray write anywhere fails too. Saw fix 2 covers 27 bytes from 0x189D5 and ends at 0x189EF,
// right before saw fix 3 at 0x189F0; switching fix 2 off with one byte too many would damage the
// call of fix 3.
TEST_F(FightTweaks, EachActionChangesOnlyItsOperands) {
    const struct {
        const char* what;
        // A page holds seven items, 24 pixels apart from y 80. After at(14) the third page is
        // open, so a click at y 128 hits its row 2, which is item 16, the same rate that at(16)
        // reaches by key. Rates are typed in decimal: 33 is written as 21, and 50 as 32.
        std::string input;
        std::vector<CodeRun> want;
    } cases[] = {
        {"saw fix 1 on", "key Z\n", {{0x18A04, "38"}}},
        {"saw fix 2 on", at(1) + "key Z\n",
         {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 47 7F 7F"}}},
        {"saw fix 2 and 3 on", at(1) + "key Z\nkey Down\nkey Z\n",
         {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 47 7F 7F"},
          {0x189F0, "CD C6 40"}}},
        {"saw fix 3 on, then saw fix 2 on and off: its call stays", at(2) + "key Z\nkey Up\nkey Z\nkey Z\n",
         {{0x189F0, "CD C6 40"}}},
        {"explode fixes on", at(3) + "key Z\n", {{0x18EBB, "9F D0"}, {0x18EC3, "B8 30"}}},
        {"magic def fix on", at(6) + "key Z\n", {{0x18C0F, "78 CD 12 34 E5"}}},
        {"mutate fix on: each site keeps its call", at(14) + "key Z\n",
         {{0x19220, "CD 10 41 5F"}, {0x19228, "CD 20 42 5F"}}},
        {"a rate", at(16) + "key Z\ntype 33\nkey Enter\n", {{0x18732, "21"}}},
        {"256 writes nothing", at(16) + "key Z\ntype 256\nkey Enter\n", {}},
        {"the mirror limit at both copies", at(24) + "key Z\ntype 50\nkey Enter\n", {{0x19088, "32"}, {0x1908C, "32"}}},
        {"an ability", at(25) + "key Z\nkey Down\nkey Z\n", {{0x1914A, "12"}}},
        {"an ability at two sites", at(27) + "key Z\nkey Down 2\nkey Z\n", {{0x19271, "15"}, {0x19279, "15"}}},
        {"the ability list left", at(25) + "key Z\nkey Esc\n", {}},
        {"a fight text", at(32) + "key Z\nkey Up\nkey Z\n", {{0x18E65, "04"}}},
        {"Right turns the page", "key Right\nkey Z\n", {{0x18E78, "28"}}},
        {"Right and Left", "key Right\nkey Left\nkey Z\n", {{0x18A04, "38"}}},
        {"Left on the first page", "key Left\nkey Z\n", {{0x18A04, "38"}}},
        {"Right past the last page", "key Right 6\nkey Left\nkey Z\ntype 9\nkey Enter\n", {{0x190D1, "09"}}},
        {"the empty row of the last page", "key C 4\nkey Down 6\nkey Z\n", {}},
        {"a click on the toggle", "click 224 80\n", {{0x18A04, "38"}}},
        {"a click on a rate field", at(14) + "click 250 128\ntype 1\nkey Enter\n", {{0x18732, "01"}}},
        {"a click left of the column", "click 215 80\n", {}},
        {"a click 40 right of it", "click 256 80\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each run begins with the unedited image, so the rows do not depend on their order.
        run(c.input);
        EXPECT_EQ(changed(c.want), "");
    }
}

TEST_F(FightTweaks, EveryToggleOnAndOffGivesTheImageBack) {
    // What one press writes on the whole image, then a second press gives it back.
    const std::vector<CodeRun> on[15] = {
        {{0x18A04, "38"}},
        {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 47 7F 7F"}},
        {{0x189F0, "CD C6 40"}},
        {{0x18EBB, "9F D0"}, {0x18EC3, "B8 30"}},
        {{0x19201, "06"}, {0x19205, "04"}, {0x19209, "02"}},
        {{0x18553, "28"}},
        {{0x18C0F, "78 CD 12 34 E5"}},
        {{0x18E78, "28"}},
        {{0x18990, "CD F3 40"}},
        {{0x18D51, "79"}},
        {{0x19211, "20"}},
        {{0x18AD2, "B8"}},
        {{0x18DCC, "80 47"}},
        {{0x187CB, "D8"}},
        {{0x19220, "CD 10 41 5F"}, {0x19228, "CD 20 42 5F"}},
    };
    // Items 0 to 14 are the toggles, and the item number is also the index into on. An item added
    // among them shifts both.
    for (int item = 0; item <= 14; ++item) {
        SCOPED_TRACE(item);
        run(at(item) + "key Z\n");
        EXPECT_EQ(changed(on[item]), "");
        // One run with two presses, not a second run on top of the first. The off press must
        // restore the image's own bytes, including those of sites that lie apart, such as the
        // three of item 4.
        run(at(item) + "key Z\nkey Z\n");
        EXPECT_EQ(changed({}), "");
    }
}

TEST_F(FightTweaks, FormsTheScreenShows) {
    // Item 8 in state 2 shows on; a press writes the off routine.
    TestImage state2 = with(img, {{0x18991, "E4 40"}});
    // The pictures before and after the press come from the same run. Item 8 is row 1 of its page,
    // hence y 104 in the checks.
    run(at(8) + shotline("x.bmp") + "key Z\n" + shotline("y.bmp"), state2);
    EXPECT_TRUE(showsbox(shot("x.bmp"), g.onglyph, 224, 104, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(showsbox(shot("y.bmp"), g.offglyph, 224, 104, g.togglecolour, g.togglemarkcolour));
    EXPECT_EQ(changed({}), "");
    // Mutate fix on at both sites, with different calls: off turns each round.
    TestImage mutated = with(img, {{0x19220, "CD 10 41 5F"}, {0x19228, "CD 20 42 5F"}});
    // The two sites call different addresses, 4110 and 4220, so the off press has to work from
    // what each site holds and cannot copy one to the other.
    run(at(14) + shotline("m.bmp") + "key Z\n", mutated);
    EXPECT_TRUE(showsbox(shot("m.bmp"), g.onglyph, 224, 80, g.togglecolour, g.togglemarkcolour));
    EXPECT_EQ(changed({}), "");
    // Copies of the mirror limit that differ show "  ?" and Z says so.
    TestImage limit = with(img, {{0x1908C, "64"}});
    // The first Z brings up the notice, the picture catches it, and the second Z closes it so that
    // the rest of the script reaches the screen again.
    run(at(24) + shotline("l.bmp") + "key Z\n" + shotline("n.bmp") + "key Z\n", limit);
    EXPECT_TRUE(showstext(shot("l.bmp"), "  ?", 224, 152, g.fieldtextcolour));
    EXPECT_EQ(shot("l.bmp").at(216, 150), colour(g.nafieldcolour));
    EXPECT_TRUE(showsdialog(shot("n.bmp"), " Unrecognised ", " code in ROM  ", 88, 92));
    // The comparison starts from limit, the image this run was given. Against the plain image the
    // differing copy itself would count as a change.
    EXPECT_EQ(changed({}, limit), "");
    // Explode fixes with site 1 on and site 2 off shows site 2's state; a
    // press turns both sites on.
    TestImage half = with(img, {{0x18EBB, "9F"}});
    run(at(3) + shotline("e.bmp") + "key Z\n", half);
    EXPECT_TRUE(showsbox(shot("e.bmp"), g.offglyph, 224, 152, g.togglecolour, g.togglemarkcolour));
    // Compared with the plain image, so the 9F that half already held is part of the wanted run.
    // The press sets both sites to on; flipping each one would have switched the first off.
    EXPECT_EQ(changed({{0x18EBB, "9F D0"}, {0x18EC3, "B8 30"}}), "");
    // Saw fix 2 in neither form: a grey toggle.
    TestImage saw = with(img, {{0x189DE, "91"}});
    // 0x189DE is the tenth of saw fix 2's 27 bytes. One byte that fits neither form is enough for
    // the whole site to count as unrecognised, and the presses must then leave it alone.
    run(shotline("s.bmp") + "key Down\nkey Z\nkey Z\n", saw);
    EXPECT_TRUE(showsbox(shot("s.bmp"), g.offglyph, 224, 104, g.toggleunknowncolour, g.togglemarkcolour));
    EXPECT_EQ(changed({}, saw), "");
}

// Closing the window inside a chooser writes nothing and leaves the screen.
TEST_F(FightTweaks, WindowClosedInAChooser) {
    // One input for each kind of chooser, the ability list and the fight texts. In both the cursor
    // has already moved to another entry, so a write on closing would show.
    for (const std::string& input : {at(25) + "key Z\nkey Down\nclose\n", at(32) + "key Z\nkey Up\nclose\n"}) {
        SCOPED_TRACE(input);
        // The script has to end at the close, so it goes to runscreen directly, and the image is
        // loaded here for each pass.
        loadimage(img);
        EXPECT_EQ(runscreen("key Down\nkey Z\n" + input, [] { return miscmenu(); }), 0);
        EXPECT_EQ(changed({}), "");
    }
}

TEST_F(FightTweaks, Pages) {
    // C turns the page forward, two at a time, so a single run gives pictures of the first, third
    // and fifth page.
    run(shotline("p0.bmp") + "key C 2\n" + shotline("p2.bmp") + "key C 2\n" + shotline("p4.bmp"));
    const platform::GridData p0 = shot("p0.bmp");
    // A label of two lines stands 4 pixels above and 4 below the row's y of 80; a label of one
    // line, as at 152, stands on it.
    EXPECT_TRUE(showstext(p0, "saw fix 1", 32, 76, g.paneltextcolour));
    EXPECT_TRUE(showstext(p0, " (test atk > D)", 32, 84, g.paneltextcolour));
    EXPECT_TRUE(showstext(p0, "explode fixes", 32, 152, g.paneltextcolour));
    for (int r = 0; r < 7; ++r)
        EXPECT_TRUE(showsbox(p0, g.offglyph, 224, 80 + 24 * r, g.togglecolour, g.togglemarkcolour)) << r;
    const platform::GridData p2 = shot("p2.bmp");
    EXPECT_TRUE(showstext(p2, "Page 3", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(p2, "critical hit rate", 32, 128, g.paneltextcolour));
    EXPECT_TRUE(showstext(p2, " 20", 224, 128, g.fieldtextcolour));
    // These three pixels fix the field's edges: it starts at x 216, two pixels above the text, and
    // ends at x 255, y 137. The clicks at 215 and 256 in the first test fall just outside the same
    // columns.
    EXPECT_EQ(p2.at(216, 126), colour(g.fieldcolour));
    EXPECT_EQ(p2.at(255, 137), colour(g.fieldcolour));
    EXPECT_NE(p2.at(256, 137), colour(g.fieldcolour));
    EXPECT_TRUE(showstext(p2, " 10", 224, 104, g.fieldtextcolour));
    const platform::GridData p4 = shot("p4.bmp");
    EXPECT_TRUE(showstext(p4, "Page 5", 120, 56, g.paneltextcolour));
    EXPECT_TRUE(showstext(p4, "14", 224, 80, g.fieldtextcolour));       // item 28
    EXPECT_TRUE(showstext(p4, "05", 224, 176, g.fieldtextcolour));      // item 32
    EXPECT_TRUE(showstext(p4, "conf. expiry text", 32, 200, g.paneltextcolour));
    EXPECT_TRUE(showstext(p4, "06", 224, 200, g.fieldtextcolour));
    // No arrow to the right, since this is the last page: 34 items fill four pages of seven and
    // leave six for the fifth.
    EXPECT_FALSE(showsglyph(p4, g.rightglyph, 176, 56, g.scrollarrowcolour));
}

// Without a format file the keys whose built-in value is 0 leave their items
// unrecognised; the others find their sites at the built-in offsets.
class FightTweaksNoFormat : public ScreenTest {};

TEST_F(FightTweaksNoFormat, ItemsWithKeyZeroAreUnrecognised) {
    wirescreens();
    TestImage img = makeroomimage().image;
    putcodesites(img);
    loadimage(img);
    std::string input = "key Down\nkey Z\n";
    for (int p = 0; p < 5; ++p) input += "shot " + dir.file("p" + std::to_string(p) + ".bmp") + "\nkey C\n";
    // Z on an item without a site (page 1's enemy conf fix) says so.
    input += "key X 4\nkey Down 4\nkey Z\nshot " + dir.file("z.bmp") + "\nkey Z\n";
    runscreen(input + "key Esc\nkey Esc\n", [] { return miscmenu(); });
    EXPECT_TRUE(showsdialog(readshot(dir.file("z.bmp")), " Unrecognised ", " code in ROM  ", 88, 92));
    // Every item of the screen is checked against this list, so a site that is found when it
    // should not be fails as well as one that is missed.
    const std::vector<int> zero = {4, 10, 14, 15, 17, 18, 26, 27, 28, 31};
    for (int i = 0; i < 34; ++i) {
        const platform::GridData s = readshot(dir.file("p" + std::to_string(i / 7) + ".bmp"));
        // Item 31, for example, is on the fifth page in row 3, at y 80 + 72 = 152.
        int y = 80 + 24 * (i % 7);
        bool unknown = std::find(zero.begin(), zero.end(), i) != zero.end();
        if (i <= 14) {
            EXPECT_TRUE(showsbox(s, g.offglyph, 224, y, unknown ? g.toggleunknowncolour : g.togglecolour,
                                 g.togglemarkcolour))
                << i;
        } else {
            EXPECT_EQ(s.at(216, y - 2), colour(unknown ? g.nafieldcolour : g.fieldcolour)) << i;
            if (unknown) {
                // Items 15 to 24 are number fields three characters wide, and from 25 on the
                // fields have two, so the question marks differ.
                EXPECT_TRUE(showstext(s, i <= 24 ? "  ?" : "??", 224, y, g.fieldtextcolour)) << i;
            }
        }
    }
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(FightTweaks, EditsReachTheSavedFile) {
    g.dontcheck = 1;
    loadimage(img);
    // The starting file is saved before any edit, so whatever the saved copy has beyond it came
    // through the screens.
    img.save(dir.file("game.gb"));
    g.currentfile = dir.file("game.gb");
    // The cursor keeps its row when the page turns. From item 1, three presses of C lead to row 1
    // of the fourth page, and Down 2 to row 3, which is 21 + 3 = item 24, the mirror limit. The
    // three Esc then close the screen, the misc menu and the edit menu, and the remaining keys
    // save under a new name.
    runscreen("key Down\nkey Z\nclick 160 208\nkey Down\nkey Z\n" + at(1) + "key Z\nkey C 3\nkey Down 2\nkey Z\ntype 50\nkey Enter\n" +
                  "key Esc\nkey Esc\nkey Esc\nkey Down\nkey Z\nkey X\ntype saved.gb\nkey Enter\nkey Down\nkey Z\n",
              [] {
                  mainmenu();
                  return 0;
              });
    TestImage want = with(img, {{0x189D5, "CD 29 4A CD 11 41 91 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45 47 7F 7F"},
                                {0x19088, "32"},
                                {0x1908C, "32"}});
    // The whole file is compared, so the save may add no change of its own.
    EXPECT_EQ(diffs(readbytes(dir.file("saved.gb")), want.bytes), "");
}

}  // namespace
