// The sound dialog of an ability: the id entry, the Music toggle, the
// notice of Preview and the byte handed back, whose bit 7 the abilities
// editor keeps as it was.
#include <string>

#include "characters/abilsound.h"
#include "frame/values.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;

// img stays a member so that run can compare the working copy with the bytes that were loaded. The
// dialog hands its result back through byte7 alone and must leave the image as it was, whether it
// is saved or cancelled.
class AbilSound : public qvtest::ScreenTest {
protected:
    qvtest::TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putglyphs(img);
        qvtest::putnames(img);
        loadimage(img);
        predrawfont();
    }
    // byte7 goes in as the starting value and comes back as the dialog left it. The checks in here
    // hold for every script: all its input is used up and no byte of the image has changed.
    int run(int& byte7, const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = editabilsfx(byte7, 5);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        EXPECT_EQ(workingcopy(), img.bytes) << input;
        return result;
    }
};

TEST_F(AbilSound, TheIdAndTheMusicSwitch) {
    // A result of 0 means saved. 1 means left by Esc, by closing the window or by Cancel, and then
    // after equals the starting byte although Music was switched on before.
    struct Case {
        const char* what;
        int byte7;
        const char* input;
        int result, after;
    };
    // The low six bits are the id and 0x40 is Music. A typed 7F is cut to 3F, so an entry cannot
    // switch Music on, and 12 typed beside Music gives 0x40 + 0x12 = 0x52. The row with three
    // clicks on the toggle and its label needs all three to count: an odd number ends with Music
    // on, 0x45. In the Preview row, Tab and the click each raise the notice, an Enter closes it
    // each time, and the last Enter saves.
    const Case cases[] = {
        // bit 7 comes back clear: the abilities editor ORs in its own, so
        // 0xC5 is written back as 0xC5
        {"saved unchanged", 0xC5, "key Enter\n", 0, 0x45},
        {"the id keeps its six bits", 0x00, "key Z\ntype 7F\nkey Enter\nkey Enter\n", 0, 0x3F},
        {"an id beside the music switch", 0x40, "key Z\ntype 12\nkey Enter\nkey Enter\n", 0, 0x52},
        {"a click on the id box", 0x05, "click 135 161\ntype 2A\nkey Enter\nclick 40 125\n", 0, 0x2A},
        {"a cancelled entry keeps the id", 0x05, "key Z\ntype 2A\nkey Esc\nkey Enter\n", 0, 0x05},
        {"Music on", 0x05, "key Down\nkey Z\nkey Enter\n", 0, 0x45},
        {"Music off", 0xC5, "key Down\nkey Z\nkey Enter\n", 0, 0x05},
        {"Music twice", 0x05, "key Down\nkey Z\nkey Z\nkey Enter\n", 0, 0x05},
        {"Up goes back to the id", 0x05, "key Down\nkey Up\nkey Z\ntype 1\nkey Enter\nkey Enter\n", 0, 0x01},
        {"clicks on the toggle and its label", 0x05, "click 104 174\nclick 167 185\nclick 150 180\nkey Enter\n", 0, 0x45},
        {"a click beside the toggle", 0x05, "click 168 180\nclick 120 186\nkey Enter\n", 0, 0x05},
        {"Esc", 0x05, "key Down\nkey Z\nkey Esc\n", 1, 0x05},
        {"closing the window", 0x05, "key Down\nkey Z\nclose\n", 1, 0x05},
        {"the Cancel button", 0x05, "key Down\nkey Z\nclick 112 120\n", 1, 0x05},
        {"Preview only tells", 0x05, "key Tab\nkey Enter\nclick 200 130\nkey Enter\nkey Enter\n", 0, 0x05},
    };
    for (const Case& c : cases) {
        int byte7 = c.byte7;
        EXPECT_EQ(run(byte7, c.input), c.result) << c.what;
        EXPECT_EQ(byte7, c.after) << c.what;
    }
}

TEST_F(AbilSound, TheScreenShowsTheIdTheToggleAndTheNotice) {
    int byte7 = 0x00;
    // The first shot is taken after the entry and the toggle, so it shows the id already cut to
    // 3F. The second follows Tab directly, while the notice is still open; Enter closes it and Esc
    // leaves the dialog.
    run(byte7, "key Z\ntype 7F\nkey Enter\nkey Down\nkey Z\nshot " + dir.file("on.bmp") + "\nkey Tab\nshot " +
                   dir.file("note.bmp") + "\nkey Enter\nkey Esc\n");
    platform::GridData on = qvtest::readshot(dir.file("on.bmp"));
    EXPECT_TRUE(qvtest::showstext(on, "3F", 112, 152, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(on, g.onglyph, 112, 176, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showstext(on, "Music", 128, 176, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(on, "Preview ", 196, 124, g.disabledtextcolour));
    EXPECT_EQ(on.at(194, 122), qv::palettecolour(g.disabledcolour));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("note.bmp")), "Cannot preview", "sound in v1.00", 88, 88));
}

}  // namespace
