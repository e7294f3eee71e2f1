// The Sound menu: its face, the hand, and the items opened by keys and clicks.
#include "tables/soundmenu.h"

#include <cstdio>
#include <string>

#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/sound.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::showstext;

class SoundMenu : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsound(img);
        loadimage(img);
    }
    // Runs the menu; SHOT takes a shot there, read afterwards.
    void run(std::string input) {
        std::remove(file().c_str());
        if (size_t at = input.find("SHOT"); at != std::string::npos) input.replace(at, 4, "shot " + file());
        runscreen(input, [] {
            soundmenu();
            return 0;
        });
        shot = qvtest::readshot(file());
    }
    std::string file() const { return dir.file("shot.bmp"); }
    bool handat(int x, int y) const {
        return !qvtest::sameblock(g.displaygrid, x, y, g.canvasgrid, x, y, 16, 16);
    }
    qvtest::TestImage img;
    platform::GridData shot;
};

TEST_F(SoundMenu, Face) {
    run("key Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "    Exit    ", 96, 104, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "   Music    ", 100, 132, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " (advanced) ", 96, 140, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Sound FX  ", 96, 156, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " (advanced) ", 96, 164, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(pixel(80, 84), colour(g.panelcolour));
    EXPECT_EQ(pixel(207, 187), colour(g.panelcolour));
    EXPECT_EQ(pixel(79, 84), colour(g.backgroundcolour));
    EXPECT_EQ(pixel(207, 188), colour(g.backgroundcolour));
    EXPECT_EQ(pixel(96, 100), colour(g.buttoncolour));
    EXPECT_EQ(pixel(191, 171), colour(g.buttoncolour));
    EXPECT_EQ(pixel(191, 172), colour(g.panelcolour));
    EXPECT_TRUE(handat(88, 136));
}

// Each item opens its editor (by Z, Enter or a click on it); the menu keeps
// its hand when the editor returns. Clicks in a gap or off the items do nothing.
TEST_F(SoundMenu, ItemsOpenTheirEditors) {
    struct Case {
        const char* input;
        const char* label;   // the first row's marker label in the editor, "" for none opened
        int handy;           // the menu's hand afterwards
    };
    const Case cases[] = {
        {"key Z\nSHOT\nkey Esc\nkey Esc\n", "music 0a", 136},
        {"key Enter\nSHOT\nkey Esc\nkey Esc\n", "music 0a", 136},
        {"key Down\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "sound 1a", 160},
        {"key Down 3\nkey Up\nkey Z\nSHOT\nkey Esc\nkey Esc\n", "music 0a", 136},
        {"click 96 132\nSHOT\nkey Esc\nkey Esc\n", "music 0a", 136},
        {"click 191 171\nSHOT\nkey Esc\nkey Esc\n", "sound 1a", 136},
        {"click 150 148\nclick 150 172\nclick 95 140\nclick 192 160\nclick 150 131\nSHOT\nkey Esc\n", "", 136},
        {"key Down\nclick 150 187\nSHOT\nkey Esc\n", "", 160},
    };
    for (const Case& c : cases) {
        run(c.input);
        std::string l = c.label;
        bool editor = showstext(shot, " select byte", 0, 264, g.helplinetextcolour);
        EXPECT_EQ(editor, !l.empty()) << c.input;
        // The first row that carries a marker: music 0a on row 1, sound 1a on row 0.
        if (!l.empty()) {
            EXPECT_TRUE(showstext(shot, l, 200, l[0] == 'm' ? 72 : 56, g.fieldtextcolour)) << c.input;
        }
        EXPECT_TRUE(handat(88, c.handy)) << c.input;
    }
}

TEST_F(SoundMenu, LeavingByExitAndByClose) {
    for (const char* input : {"click 96 100\n", "click 191 115\n", "key Down\nkey Z\nclose\n", "close\n"}) {
        run(input);
        g.quitflag = 0;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

}  // namespace
