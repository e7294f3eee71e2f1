// The text menu on its own: its picture with the entries that follow their
// switches, the hand, the click cells, the ways out, and the fight-text
// overlap question. The tables it opens are tested through the menus.
#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"
#include "textedit/textmenu.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;

const char* const labels[10] = {"   Speech    ", " Fight texts ", " Menu texts  ", " Dual tiles  ", " Superscript ",
                                " Item texts  ", "   Status    ", " Name entry  ", "  Advanced   ", " Heart tiles "};

class TextMenu : public qvtest::ScreenTest {
protected:
    qvtest::TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::puttexttables(img);
    }
    std::string shotfile() const { return dir.file("menu.bmp"); }
    void run(std::string input) {
        loadimage(img);
        qvtest::placeshot(input, "SHOT", shotfile());
        runscreen(input, [] {
            textmenu();
            return 0;
        });
    }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }
};

TEST_F(TextMenu, DisabledEntriesFollowTheirSwitches) {
    struct Case {
        int usesdte, usessuper, useshvt;
    };
    const Case cases[] = {{1, 1, 0}, {0, 0, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        g.usesdte = c.usesdte;
        g.usessuper = c.usessuper;
        g.useshvt = c.useshvt;
        // With the built-in font matrix no code has a dual-tile or marked
        // kind; with heartbase past the heart codes none has a heart-tile
        // entry either, so the table screens return at once.
        g.heartbase = 0x4E;
        // Z on every entry that opens no table: the menu stays and only redraws.
        // Name entry and Status open their screens, and Advanced and Item
        // texts the marker editor, which Esc leaves.
        run("key Down 3\nkey Z\nkey Down\nkey Z\nkey Right\nkey Z\nkey Up\nkey Z\nkey Esc\nkey Up\nkey Z\nkey Esc\n"
            "key Up\nkey Z\nkey Esc\nkey Up\nkey Z\nkey Esc\nSHOT\nkey Esc\n");
        platform::GridData s = shot();
        const std::string what = std::to_string(c.usesdte) + std::to_string(c.usessuper) + std::to_string(c.useshvt);
        for (int e = 0; e < 10; ++e) {
            int col = e / 5, row = e % 5;
            bool off = (e == 3 && !c.usesdte) || (e == 4 && !c.usessuper) || (e == 9 && !c.useshvt);
            bool flush = e == 1 || e == 4 || e == 9;
            int x = 32 + 120 * col, y = 96 + 24 * row;
            EXPECT_TRUE(showstext(s, labels[e], x + (flush ? 0 : 4), y + 4,
                                  off ? g.disabledtextcolour : g.buttontextcolour))
                << what << " " << e;
            // The button's corners, and the panel just outside them.
            EXPECT_EQ(s.at(x, y), colour(off ? g.disabledcolour : g.buttoncolour)) << what << " " << e;
            EXPECT_EQ(s.at(x + 103, y + 15), colour(off ? g.disabledcolour : g.buttoncolour)) << what << " " << e;
            EXPECT_EQ(s.at(x + 104, y + 16), colour(g.panelcolour)) << what << " " << e;
        }
        EXPECT_TRUE(showstext(s, "    Exit    ", 96, 68, g.buttontextcolour)) << what;
        EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour)) << what;
        EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour)) << what;
        EXPECT_TRUE(qvtest::showshandin(s, 144, 100)) << what;
        EXPECT_EQ(workingcopy(), img.bytes) << what;
        EXPECT_EQ(g.editedflag, 0) << what;
    }
}

// The hand moves inside the grid without wrapping.
TEST_F(TextMenu, TheHandStaysInsideTheGrid) {
    struct Case {
        const char* keys;
        int col, row;
    };
    const Case cases[] = {
        {"key Up\nkey Left\n", 0, 0},
        {"key Down 9\n", 0, 4},
        {"key Right 3\nkey Down 2\n", 1, 2},
        {"key Right\nkey Down 7\nkey Left\nkey Up\n", 0, 3},
    };
    for (const Case& c : cases) {
        run(std::string(c.keys) + "SHOT\nkey Esc\n");
        EXPECT_TRUE(qvtest::showshandin(shot(), 24 + 120 * c.col, 100 + 24 * c.row)) << c.keys;
    }
}

// The ways out: Esc, the Exit button at its edges and the window's close.
TEST_F(TextMenu, WaysOut) {
    for (const char* input : {"key Esc\n", "click 96 64\n", "click 191 79\n", "key Down\nclose\n"}) {
        run(input);
        EXPECT_EQ(workingcopy(), img.bytes) << input;
    }
}

// A click chooses the entry of the 120 x 24 cell under it, the gaps beside
// and below the button included, without moving the hand; the fight-text
// entry shows it by its question over texts that share bytes, the speech and
// menu entries by their table. Clicks outside the cells, and beside the Exit
// button, do nothing.
TEST_F(TextMenu, ClickCellsIncludeTheGaps) {
    img = qvtest::TestImage();
    qvtest::puttexttables(img);
    qvtest::putsharedfighttexts(img);
    enum Opens { nothing, fightquestion, table, statusnames };
    struct Case {
        int x, y;
        Opens opens;
    };
    const Case cases[] = {
        {32, 120, fightquestion}, {135, 135, fightquestion}, {136, 130, fightquestion},
        {151, 143, fightquestion}, {100, 140, fightquestion},
        // The speech cell at its right and bottom gaps, the menu cell below
        // its button.
        {151, 119, table}, {135, 112, table}, {40, 163, table}, {151, 167, table},
        {31, 130, nothing}, {60, 95, nothing}, {152, 130, statusnames}, {95, 70, nothing},
        {192, 70, nothing}, {160, 216, nothing}, {272, 100, nothing},
    };
    for (const Case& c : cases) {
        std::string click = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        std::remove(shotfile().c_str());
        // Yes to the question drops the texts and opens the marker editor,
        // which Esc leaves; Esc leaves an unchanged table.
        run(click + "SHOT\n" + (c.opens == fightquestion ? "key Z\nkey Esc\n" : c.opens != nothing ? "key Esc\n" : "") +
            "key Esc\n");
        platform::GridData s = shot();
        EXPECT_EQ(showsdialog(s, "Texts overlap!", "Advanced edit?", 92, 88), c.opens == fightquestion)
            << c.x << " " << c.y;
        EXPECT_EQ(showstext(s, "used:", 16, 16, g.paneltextcolour), c.opens == table) << c.x << " " << c.y;
        EXPECT_EQ(showstext(s, "   Exit   ", 104, 36, g.buttontextcolour), c.opens == statusnames) << c.x << " " << c.y;
        if (c.opens != fightquestion) {
            EXPECT_EQ(showstext(s, "   Speech    ", 36, 100, g.buttontextcolour), c.opens == nothing)
                << c.x << " " << c.y;
        }
        EXPECT_EQ(workingcopy(), img.bytes) << c.x << " " << c.y;
    }
}

}  // namespace
