// The Encounters menu and the runs through it: the three tables opened in
// edit mode, an encounter list edited and saved or abandoned, each run
// compared with the whole image.
#include "tables/encountermenu.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/values.h"
#include "tables/encounters.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class EncMenu : public qvtest::EncounterScreenTest {
protected:
    void SetUp() override {
        EncounterScreenTest::SetUp();
        predrawfont();
    }
    // Runs the menu on input; the shot (taken where input says SHOT) is kept.
    void run(std::string input) {
        size_t at = input.find("SHOT");
        if (at != std::string::npos) input.replace(at, 4, "shot " + shotfile());
        std::remove(shotfile().c_str());
        runscreen(input, [] {
            encountermenu();
            return 0;
        });
        shot = qvtest::readshot(shotfile());
    }
    std::string shotfile() const { return dir.file("menu.bmp"); }
    platform::GridData shot;
};

TEST_F(EncMenu, Face) {
    run("key Esc\n");
    EXPECT_TRUE(text("    Exit    ", 96, 92, g.buttontextcolour));
    EXPECT_TRUE(text(" Enc. lists ", 96, 124, g.buttontextcolour));
    EXPECT_TRUE(text(" Encounters ", 96, 148, g.buttontextcolour));
    EXPECT_TRUE(text(" Formations ", 96, 172, g.buttontextcolour));
    EXPECT_TRUE(text(" arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(text(" esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(pixel(80, 72), colour(g.panelcolour));
    EXPECT_EQ(pixel(207, 199), colour(g.panelcolour));
    EXPECT_EQ(pixel(79, 72), colour(g.backgroundcolour));
    EXPECT_TRUE(handat(88, 124));
}

TEST_F(EncMenu, HandStopsAtTheEnds) {
    struct Case {
        const char* input;
        int y;
    };
    for (Case c : {Case{"key Up\nkey Esc\n", 124}, {"key Down\nkey Esc\n", 148}, {"key Down 5\nkey Esc\n", 172},
                   {"key Down 5\nkey Up\nkey Esc\n", 148}, {"key Enter\nkey Down\nkey Esc\n", 148}}) {
        run(c.input);
        EXPECT_TRUE(handat(88, c.y)) << c.input;
        EXPECT_FALSE(handat(88, c.y == 124 ? 148 : 124)) << c.input;
    }
}

// Each item opens its table in edit mode on its first entry, by Z or a
// click; the menu keeps its hand when the table returns.
TEST_F(EncMenu, ItemsOpenTheirTables) {
    struct Case {
        const char* input;
        const char* face;   // a text of the table's screen
        int x, y;
        int handy;          // the menu's hand afterwards
    };
    const Case cases[] = {
        {"key Z\nSHOT\nkey Esc\nkey Esc\n", "Freq.", 92, 56, 124},
        {"click 96 120\nSHOT\nkey Esc\nkey Esc\n", "Freq.", 92, 56, 124},
        {"key Down\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "   Jump   ", 112, 20, 148},
        {"click 191 159\nSHOT\nkey Esc\nkey Esc\n", "   Jump   ", 112, 20, 124},
        {"key Down 2\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "   Exit   ", 68, 36, 172},
        {"click 150 170\nSHOT\nkey Esc\nkey Esc\n", "   Exit   ", 68, 36, 124},
    };
    for (const Case& c : cases) {
        run(c.input);
        EXPECT_TRUE(text(shot, c.face, c.x, c.y, c.face[0] == 'F' ? g.paneltextcolour : g.buttontextcolour)) << c.input;
        EXPECT_TRUE(handat(88, c.handy)) << c.input;
    }
    // Edit mode: the lists' chooser says Exit, and the encounter chooser opens on record 0.
    run("key Z\nSHOT\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(text(shot, "   Exit   ", 52, 36, g.buttontextcolour));
    EXPECT_TRUE(text(shot, "00", 60, 80, g.indextextcolour));
    run("key Down\nkey Z\nSHOT\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(text(shot, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(text(shot, " esc:exit  tab:jump", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(text(shot, "00", 24, 56, g.indextextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(EncMenu, WaysOut) {
    for (const char* input : {"key Esc\n", "close\n", "click 96 88\n", "click 191 103\n", "key Z\nclose\n",
                              "click 95 120\nclick 192 150\nclick 100 110\nkey Esc\n"})
        run(input);
}

// Edit list n from the menu: a new rate, and slot 3 through the encounter
// chooser's detail view, column B. Save writes the 8 bytes and leaves both
// the editor and the chooser: the menu is shown again.
TEST_F(EncMenu, EncListSavedThroughTheMenu) {
    const int n = 0x2B;
    // The chooser has no jump: reach list 0x2B by scrolling.
    std::string input = "key Z\nkey Down 9\nkey Down 34\nkey Z\n";   // top 0x22, hand on row 9: list 0x2B
    input += "key Up\nkey Z\ntype 5\nkey Enter\n";                     // the rate
    input += "key Down 3\nkey Z\nkey Tab\ntype 17\nkey Enter\nkey Z\nkey Right\nkey Z\n";   // slot 3: 0x97
    input += "key Enter\nSHOT\nkey Esc\n";
    run(input);
    EXPECT_TRUE(text(shot, " Enc. lists ", 96, 124, g.buttontextcolour));
    qvtest::TestImage want = img;
    std::string l = qvtest::enclistbytes(n);
    l[0] = 5;
    l[3] = char(0x97);
    qvtest::putenclist(want, n, l);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(EncMenu, AbandonedEncListWritesNothing) {
    std::string input = "key Z\nkey Down 2\nkey Z\n";   // list 2
    input += "key Z\nkey Tab\ntype 41\nkey Enter\nkey Z\nkey Right\nkey Z\n";   // slot 1: 0xC1
    input += "key Esc\nSHOT\nkey Enter\n";               // Yes: back to the chooser
    input += "key Esc\nkey Esc\n";
    run(input);
    EXPECT_TRUE(qvtest::showsdialog(shot, " Abandon enc. ", " list edits?  ", 88, 92));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
