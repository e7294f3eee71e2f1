// What the Mutation menu and the ability list show: the menu's face and its
// clicks, the list's marks, uses, scroll buttons and help lines.
#include <cstdio>
#include <string>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/mutationabilities.h"
#include "tables/mutationmenu.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/mutation.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;

class MutationScreens : public qvtest::MutationScreenTest {
protected:
    // Runs screen on input; the shot taken where input says SHOT is kept.
    template <class F>
    int run(std::string input, F screen) {
        size_t at = input.find("SHOT");
        if (at != std::string::npos) input.replace(at, 4, "shot " + dir.file("s.bmp"));
        std::remove(dir.file("s.bmp").c_str());
        loadimage(img);
        int result = runscreen(input, screen);
        shot = qvtest::readshot(dir.file("s.bmp"));
        return result;
    }
    int menu(const std::string& input) {
        return run(input, [] {
            mutationmenu();
            return 0;
        });
    }
    int list(const std::string& input) { return run(input, [] { return editmutationabilities(); }); }
    bool text(const std::string& t, int x, int y, int colour) const { return qvtest::showstext(shot, t, x, y, colour); }
    // The uses cell of a row as the list draws it: its box and the uses text
    // (from x 208 on, right of where the hand may stand).
    bool showsuses(int uses, int y) const {
        int want = platform::createGrid(288, 288);
        fillbox(want, 200, y - 2, 231, y + 9, g.gamecolours[0]);
        drawgametext(want, usestext(uses), 208, y);
        bool same = true;
        for (int dy = -2; dy <= 9 && same; ++dy)
            for (int x = 208; x <= 223 && same; ++x) same = shot.at(x, y + dy) == platform::getPoint(want, x, y + dy);
        platform::destroyGrid(want);
        return same;
    }
    platform::GridData shot;
};

TEST_F(MutationScreens, MenuFace) {
    menu("SHOT\nkey Esc\n");
    EXPECT_TRUE(text("     Exit     ", 88, 92, g.buttontextcolour));
    EXPECT_TRUE(text("  Mutations   ", 92, 124, g.buttontextcolour));
    EXPECT_TRUE(text(" Gain values  ", 92, 148, g.buttontextcolour));
    EXPECT_TRUE(text(" Ability list ", 88, 172, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(shot.at(72, 72), colour(g.panelcolour));
    EXPECT_EQ(shot.at(215, 199), colour(g.panelcolour));
    EXPECT_EQ(shot.at(71, 72), colour(g.backgroundcolour));
    EXPECT_EQ(shot.at(216, 199), colour(g.backgroundcolour));
}

TEST_F(MutationScreens, MenuOpensWhatIsClickedOrChosen) {
    struct Case {
        const char* what;
        const char* input;       // SHOT stands in the editor expected
        const char* heading;     // a text of that editor
        int x, y;
    };
    const Case cases[] = {
        // The gap under " Gain values " does nothing; a click on it opens it.
        {"clicked", "click 100 137\nclick 199 159\nSHOT\nkey Esc\nclick 88 88\n", "Min", 168, 104},
        {"clicked last", "click 88 183\nSHOT\nkey Esc\nclick 199 103\n", "Most to least likely", 56, 56},
        {"Enter", "key Down\nkey Enter\nSHOT\nkey Esc\nkey Esc\n", "Min", 168, 104},
        {"Down stops", "key Down 5\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "Most to least likely", 56, 56},
        // The hand keeps its place after the editor returns.
        {"hand kept", "key Down\nkey Z\nkey Esc\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "Min", 168, 104},
        {"first", "key Up\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "Freq.", 200, 72},
    };
    for (const Case& c : cases) {
        menu(c.input);
        EXPECT_TRUE(text(c.heading, c.x, c.y, g.paneltextcolour)) << c.what;
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
    }
}

TEST_F(MutationScreens, AbilityListFirstPage) {
    EXPECT_EQ(list("SHOT\nkey Esc\n"), 1);
    EXPECT_TRUE(text("   Save   ", 56, 36, g.buttontextcolour));
    EXPECT_TRUE(text("  Cancel  ", 152, 36, g.buttontextcolour));
    EXPECT_TRUE(text("Ability", 128, 72, g.paneltextcolour));
    EXPECT_TRUE(text("Learn", 196, 72, g.paneltextcolour));
    EXPECT_TRUE(text("with", 200, 80, g.paneltextcolour));
    EXPECT_TRUE(text("Most to least likely", 56, 56, g.paneltextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_FALSE(text(" enter:save  esc:cancel  X:auto", 0, 280, g.helplinetextcolour));
    // No scroll-up button on the first page; the scroll-down one shows.
    EXPECT_EQ(shot.at(60, 82), colour(g.panelcolour));
    EXPECT_EQ(shot.at(60, 238), colour(g.scrollcolour));
    std::string l = qvtest::mutationlist();
    for (int j = 0; j < 9; ++j) {
        int y = 96 + 16 * j, ability = static_cast<unsigned char>(l[size_t(2 * j)]);
        EXPECT_TRUE(text(rightjustified(j, 2), 64, y, g.indextextcolour)) << j;
        EXPECT_TRUE(text(hexdigits(ability, 2), 96, y, g.listtextcolour)) << j;
        EXPECT_EQ(qvtest::showsglyph(shot, '?', 224, y, g.warningcolour), j % 5 == 2) << j;
    }
    EXPECT_TRUE(showsuses(qvtest::ownuses(3), 96));
}

TEST_F(MutationScreens, AbilityListLastPage) {
    // Entries 30 and 31 learn with -1 and -2, against their abilities' own uses.
    EXPECT_EQ(list("key Down 40\nkey Right\nSHOT\nkey Esc\n"), 1);
    EXPECT_TRUE(text(" enter:save  esc:cancel  X:auto", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(shot.at(60, 82), colour(g.scrollcolour));
    EXPECT_EQ(shot.at(60, 238), colour(g.panelcolour));
    EXPECT_TRUE(text("23", 64, 96, g.indextextcolour));
    EXPECT_TRUE(text("31", 64, 224, g.indextextcolour));
    EXPECT_TRUE(showsuses(-1, 208));
    EXPECT_TRUE(showsuses(-2, 224));
    EXPECT_TRUE(qvtest::showsglyph(shot, '?', 224, 208, g.warningcolour));
    EXPECT_TRUE(qvtest::showsglyph(shot, '?', 224, 224, g.warningcolour));
}

TEST_F(MutationScreens, ANewAbilityOrAutoClearsTheMark) {
    struct Case {
        const char* what;
        const char* input;
        int row;
        int uses;
    };
    const Case cases[] = {
        {"chosen", "key Down 2\nkey Z\nkey Tab\ntype 2A\nkey Enter\nkey Z\nSHOT\nkey Esc\nkey Z\n", 2, 42},
        {"auto", "key Down 7\nkey X\nSHOT\nkey Esc\nkey Z\n", 7, qvtest::ownuses(7 * 7 + 3)},
        {"typed", "key Right\nkey Z\ntype -\nkey Enter\nSHOT\nkey Esc\nkey Z\n", 0, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list(c.input), 1) << c.what;
        int y = 96 + 16 * c.row;
        EXPECT_EQ(qvtest::showsglyph(shot, '?', 224, y, g.warningcolour), c.uses == -2) << c.what;
        EXPECT_TRUE(showsuses(c.uses, y)) << c.what;
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
    }
}

// A list whose last bytes would lie past the end of the image: Save writes
// none of it, says why and stays in the editor with the edits.
class MutationListPastTheImage : public MutationScreens {
protected:
    size_t imagesize() const override { return size_t(g.mutateabil) + 40; }
};

TEST_F(MutationListPastTheImage, SaveWritesNothing) {
    EXPECT_EQ(list("key Right\nkey Z\ntype 9\nkey Enter\nkey Enter\nSHOT\nkey Enter\nkey Esc\nkey Enter\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(shot, "This list lies", "past the image", 88, 88));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
