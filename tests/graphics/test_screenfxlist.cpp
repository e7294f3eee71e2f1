// The screen-effect screens: one definition edited on its own, as a table
// of cases, and the list reached through the real menus, checking exactly
// which bytes the working copy changed.
#include <filesystem>
#include <string>
#include <vector>

#include "frame/optionchooser.h"
#include "frame/values.h"
#include "graphics/screenfx.h"
#include "graphics/screenfxlist.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

class ScreenFxDef : public qvtest::ScreenTest {};

// In the option chooser "key Down n\nkey Z" picks type n + 1; in the popup
// (rows Edit, Insert, Delete 8 pixels apart from the clicked row's y) the
// first key shows the hand, then Down moves it.
TEST_F(ScreenFxDef, EditInsertAndDeleteOnOneDefinition) {
    struct Case {
        std::string def;
        const char* input;
        int result;
        std::string after;
    } cases[] = {
        {bytes({2, 0}), "key Down\nkey X\nkey Down 2\nkey Z\nkey Enter\n", 0, bytes({2, 3, 0})},   // insert on END
        {bytes({2, 0}), "key Down\nkey C\nkey Enter\n", 0, bytes({2, 0})},                          // delete on END
        {bytes({2, 0}), "key Z\nkey Z\nkey Enter\n", 0, bytes({1, 0})},                             // edit, first entry
        {bytes({2, 0}), "key Down\nkey Z\nkey Enter\n", 0, bytes({2, 0})},                          // edit on END
        {bytes({1, 2, 3, 0}), "key Down\nkey C\nkey Enter\n", 0, bytes({1, 3, 0})},
        {bytes({0x0A, 0}), "key Z\nkey Down 7\nkey Z\nkey Enter\n", 0, bytes({8, 0})},           // invalid replaced
        {bytes({2, 0}), "click 150 137\nkey Down 4\nkey Z\nkey Enter\n", 0, bytes({2, 5, 0})},  // a click on END inserts
        {bytes({2, 0}), "click 150 122\nkey Down\nkey Down\nkey Z\nkey Down 3\nkey Z\nkey Enter\n", 0,
         bytes({4, 2, 0})},                                                                         // popup Insert
        {bytes({2, 6, 0}), "click 150 122\nclick 110 138\nkey Enter\n", 0, bytes({6, 0})},         // popup Delete
        {bytes({2, 6, 0}), "click 150 170\nkey Z\nkey X\nkey C\nkey Enter\n", 0, bytes({2, 6, 0})},   // empty row
        {bytes({2, 0}), "key Z\nkey Z\nkey Esc\n", 1, bytes({2, 0})},                              // Esc: no question
        {bytes({2, 0}), "key X\nkey Z\nclick 180 88\n", 1, bytes({2, 0})},                          // Cancel button
        {bytes({2, 0}), "key X\nkey Esc\nclick 100 88\n", 0, bytes({2, 0})},                        // chooser cancelled; Save
        {bytes({2, 0}), "key X\nkey Z\nclose\n", 1, bytes({2, 0})},
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        std::string def = c.def;
        EXPECT_EQ(editscreendef(def, int(c.def.size()), 20, 34), c.result) << c.input;
        EXPECT_EQ(hexof(def), hexof(c.after)) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

// A definition that makes the table exceed its space asks before it is kept.
TEST_F(ScreenFxDef, SavingOverTheSpaceAsks) {
    struct Case {
        const char* answer;
        int result;
    } cases[] = {{"key Z\n", 0}, {"key Right\nkey Z\nkey Esc\n", 1}};
    for (const Case& c : cases) {
        platform::clearInput();
        script("key X\nkey Z\nkey Enter\nshot " + dir.file("q.bmp") + "\n" + c.answer);
        std::string def = bytes({2, 0});
        EXPECT_EQ(editscreendef(def, 2, 34, 34), c.result) << c.answer;
        EXPECT_EQ(hexof(def), hexof(c.result == 0 ? bytes({1, 2, 0}) : bytes({2, 0})));
        EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("q.bmp")), " Total space  ", "exceeded - OK?", 92, 88));
    }
}

class ScreenFxList : public qvtest::AnimationsMenuTest {
protected:
    // The image with the table packed anew from defs.
    void expecttable(const std::vector<std::string>& defs) {
        qvtest::TestImage t = img;
        qvtest::putscreendefs(t, defs);
        want = t.bytes;
        expectwritten();
    }
};

TEST_F(ScreenFxList, TheListShowsSizesAndTheFirstTwoEffects) {
    runmenu(ScreenFx, "shot " + shot("l.bmp") + "\nkey Esc\n", false);
    platform::GridData s = qvtest::readshot(shot("l.bmp"));
    ASSERT_EQ(s.width, 288);
    int text = g.paneltextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "used:", 168, 20, text));
    EXPECT_TRUE(qvtest::showstext(s, " 33/ 34", 216, 20, text));
    // Definition 2 (02 06 00) in row 1, 4 (01 02 03 00) in row 3, 10 (0A 00) in row 9.
    EXPECT_TRUE(qvtest::showstext(s, "2", 32, 72, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "3", 88, 72, text));
    EXPECT_TRUE(qvtest::showstext(s, "quake", 112, 72, text));
    EXPECT_TRUE(qvtest::showstext(s, "shake", 184, 72, text));
    EXPECT_FALSE(qvtest::showsglyph(s, g.dotsglyph, 256, 72, text));
    EXPECT_TRUE(qvtest::showstext(s, "fade", 112, 104, text));
    EXPECT_TRUE(qvtest::showstext(s, "quake", 184, 104, text));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 256, 104, text));
    EXPECT_TRUE(qvtest::showstext(s, "A", 32, 200, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "invalid", 112, 200, text));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

// Insert "flash" before the first byte of definition 2, opened by a click
// on its row: every definition after it moves one byte on, and so do their
// pointers. The cursor stays on definition 1, whose byte Z and C then delete.
TEST_F(ScreenFxList, AnInsertRepacksTheDefinitionsAndTheirPointers) {
    runmenu(ScreenFx, "click 30 75\nkey X\nkey Down 2\nkey Z\nkey Enter\nkey Z\nkey C\nkey Enter\nkey Enter\n",
        true);
    std::vector<std::string> defs = qvtest::screenfxdefs();
    defs[1] = bytes({0});
    defs[2] = bytes({3, 2, 6, 0});
    expecttable(defs);
    EXPECT_EQ(g.editedflag, 1);
}

// Two bytes more than the space holds: the definition screen asks, the list
// refuses to save, and Esc with Yes leaves the image as it was.
TEST_F(ScreenFxList, OverTheSpaceTheListRefusesAndTheEditsAreAbandoned) {
    runmenu(ScreenFx, "key Down 3\nkey Z\nkey X\nkey Z\nkey X\nkey Z\nkey Enter\nshot " + shot("q.bmp") +
                          "\nkey Z\nkey Enter\nshot " + shot("ok.bmp") + "\nkey Z\nkey Esc\nshot " + shot("ab.bmp") +
                          "\nkey Right\nkey Z\nkey Esc\nkey Z\n",
        false);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("q.bmp")), " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("ok.bmp")), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("ab.bmp")), "Abandon screen", "  FX edits?   ", 88, 92));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

// Definition 10 holds the invalid byte 0x0A: Delete on its END row does
// nothing, Edit replaces the byte; Esc in the definition screen asks nothing.
TEST_F(ScreenFxList, AnInvalidByteIsReplacedByEdit) {
    runmenu(ScreenFx, "key Down 9\nkey Z\nshot " + shot("d.bmp") +
                          "\nkey Down\nkey C\nkey Up\nkey Z\nkey Down 4\nkey Z\nkey Enter\n"
                          "key Z\nkey X\nkey Z\nkey Esc\nkey Enter\n",
        true);
    platform::GridData s = qvtest::readshot(shot("d.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "0A", 80, 120, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "invalid", 152, 120, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "END", 112, 136, g.paneltextcolour));
    std::vector<std::string> defs = qvtest::screenfxdefs();
    defs[10] = bytes({5, 0});
    expecttable(defs);
}

// Esc after a saved change asks; No stays and the table can still be saved.
TEST_F(ScreenFxList, TheAbandonQuestion) {
    runmenu(ScreenFx, "key Z\nkey Z\nkey Down\nkey Z\nkey Enter\nkey Esc\nkey Right\nkey Z\nkey Enter\n", true);
    std::vector<std::string> defs = qvtest::screenfxdefs();
    defs[1] = bytes({2, 0});
    expecttable(defs);
}

// The working copy goes away while the list is open (while the option
// chooser names the types): saving writes nothing and shows the notice.
TEST_F(ScreenFxList, AFailedSaveShowsTheNotice) {
    std::string kept = g.tempfile, gone = dir.file("gone.tmp");
    optionnames().screenfxname = [&](int type) {
        if (std::filesystem::exists(kept)) std::filesystem::rename(kept, gone);
        return screenfxname(type);
    };
    runmenu(ScreenFx, "key Z\nkey Z\nkey Down\nkey Z\nkey Enter\nkey Enter\nshot " + shot("n.bmp") + "\nkey Z\n", true);
    optionnames().screenfxname = screenfxname;
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("n.bmp")), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(qvtest::diffs(qvtest::readbytes(gone), img.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

}  // namespace
