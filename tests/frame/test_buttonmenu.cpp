// The button menu's input: the arrows stay within the buttons, Return opens only
// where the menu takes it, and a click between two buttons opens the upper one
// only where the menu says so.
#include "frame/buttonmenu.h"
#include "frame/input.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class ButtonMenuInput : public ScreenTest {
protected:
    // Runs the queued input through buttonmenuchoice, one input at a time.
    std::vector<int> feed(const std::string& input, const ButtonMenu& m, int& sel) {
        std::vector<int> got;
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        while (platform::pendingInputs() > 0) {
            waitinput(1);
            got.push_back(buttonmenuchoice(m, sel));
        }
        return got;
    }
};

TEST_F(ButtonMenuInput, ArrowsStayWithinTheButtonsAndZOpensTheChosenOne) {
    ButtonMenu m{96, 191, 120, 3, 88, true, false};
    int sel = 0;
    auto got = feed("key Up\nkey Down 4\nkey Z\nkey Esc\n", m, sel);
    EXPECT_EQ(got, (std::vector<int>{menunothing, menunothing, menunothing, menunothing, menunothing, 2, menuexit}));
    EXPECT_EQ(sel, 2);
}

TEST_F(ButtonMenuInput, ReturnOpensOnlyWhereTheMenuTakesIt) {
    ButtonMenu m{96, 191, 120, 3, 88, true, false};
    int sel = 1;
    EXPECT_EQ(feed("key Enter\n", m, sel), std::vector<int>{1});
    m.returnselects = false;
    EXPECT_EQ(feed("key Enter\n", m, sel), std::vector<int>{menunothing});
}

TEST_F(ButtonMenuInput, ClicksOnExitButtonsAndGaps) {
    ButtonMenu m{96, 191, 120, 3, 88, true, false};
    int sel = 0;
    // Exit, button 1's last row, the gap under it, past the last button, left of the column.
    const std::string clicks = "click 191 88\nclick 150 159\nclick 150 160\nclick 150 192\nclick 95 130\n";
    EXPECT_EQ(feed(clicks, m, sel), (std::vector<int>{menuexit, 1, menunothing, menunothing, menunothing}));
    m.gapsopen = true;
    EXPECT_EQ(feed(clicks, m, sel), (std::vector<int>{menuexit, 1, 1, menunothing, menunothing}));
    EXPECT_EQ(sel, 0);   // clicks leave the hand where it is
}

}  // namespace
