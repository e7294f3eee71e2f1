// The wait for input and the click rules, through queued input.
#include "frame/input.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class Input : public ScreenTest {};

TEST_F(Input, ClickIsReportedAtThePressPoint) {
    // Press, move, release: one click, at the point where the button went down.
    platform::queueInput({platform::InputEvent::Press, 100, 40});
    platform::queueInput({platform::InputEvent::Move, 150, 90});
    platform::queueInput({platform::InputEvent::Release, 150, 90});
    waitinput();
    EXPECT_EQ(g.clickgrid, g.windowgrid);
    EXPECT_EQ(g.clickx, 100);
    EXPECT_EQ(g.clicky, 40);
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(Input, ClickEdgesOfTheWindow) {
    // Window pixels come through the callback as they are; clicks are logical.
    struct Case {
        int x, y;
        bool click;
        int cx, cy;
    };
    const Case cases[] = {
        {g.windowwidth, 10, false, 0, 0},
        {g.windowwidth - 1, 0, true, 287, 0},
        {0, g.windowheight, true, 0, 288},
        {-1, 5, false, 0, 0},
        {5, g.windowheight + 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        g.clickgrid = 0;
        windowevent(g.mainwindow, g.mousemessage, c.x, c.y, 0);
        EXPECT_EQ(g.clickgrid != 0, c.click) << c.x << "," << c.y;
        if (c.click) {
            EXPECT_EQ(g.clickx, c.cx);
            EXPECT_EQ(g.clicky, c.cy);
        }
    }
}

TEST_F(Input, ScaleThreeGivesLogicalPixels) {
    g.screensize = 3;
    g.windowwidth = g.windowheight = 864;
    windowevent(g.mainwindow, g.mousemessage, 863, 0, 0);
    EXPECT_EQ(g.clickgrid, g.windowgrid);
    EXPECT_EQ(g.clickx, 287);
}

TEST_F(Input, OfTwoKeysOnlyTheLastStays) {
    platform::postMessage(g.mainwindow, g.keydownmessage, 0, 0, platform::keyWord('A', 'a'));
    platform::postMessage(g.mainwindow, g.keydownmessage, 0, 0, platform::keyWord('B', 'b'));
    waitinput(0);
    EXPECT_EQ(keycode(), 'B');
    EXPECT_EQ(typedchar(), 'b');
}

TEST_F(Input, WaitModes) {
    // Mode 0 with nothing queued returns at once with nothing.
    waitinput(0);
    EXPECT_EQ(g.keystate, 0);
    EXPECT_EQ(g.clickgrid, 0);
    EXPECT_EQ(g.quitflag, 0);

    // Mode 1 takes one input per wait.
    keys("Down Z");
    waitinput();
    EXPECT_EQ(keycode(), VK_DOWN);
    EXPECT_EQ(typedchar(), -1);
    waitinput();
    EXPECT_EQ(keycode(), 'Z');

    // After a close every wait returns at once and clears nothing.
    script("close\nkey X\n");
    waitinput();
    EXPECT_EQ(g.quitflag, 1);
    g.keystate = 12345;
    waitinput();
    EXPECT_EQ(g.keystate, 12345);
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

TEST_F(Input, APollTakesWhatIsPendingUpToTheFirstInput) {
    // Mouse movement does not use up a poll; the key behind it arrives.
    platform::queueInput({platform::InputEvent::Move, 10, 10});
    platform::queueInput({platform::InputEvent::Move, 20, 20});
    keys("Esc A");
    waitinput(0);
    EXPECT_EQ(keycode(), VK_ESCAPE);
    EXPECT_EQ(platform::pendingInputs(), 1u);
    // A press and its release, both pending, give the click in one poll.
    platform::queueInput({platform::InputEvent::Press, 30, 40});
    platform::queueInput({platform::InputEvent::Release, 30, 40});
    waitinput(0);
    EXPECT_EQ(keycode(), 'A');
    waitinput(0);
    EXPECT_EQ(g.clickgrid, g.windowgrid);
    EXPECT_EQ(g.clickx, 30);
    EXPECT_EQ(g.clicky, 40);
}

TEST_F(Input, HandCursorUnlessSwitchedOff) {
    g.handcursor = 77;
    keys("A");
    waitinput();
    EXPECT_EQ(platform::currentCursor(), 77);
    platform::setCursor(5);
    g.nofflhand = 1;
    keys("A");
    waitinput();
    EXPECT_EQ(platform::currentCursor(), 5);
}

TEST_F(Input, ExhaustedInputClosesThenGivesUp) {
    // With nothing left, each wait gets a close; after ten the handler runs.
    for (int i = 0; i < 10; ++i) {
        g.quitflag = 0;
        waitinput();
        EXPECT_EQ(g.quitflag, 1);
    }
    g.quitflag = 0;
    EXPECT_THROW(waitinput(), qvtest::InputExhausted);
}

TEST_F(Input, ScriptedWaitAdvancesProgramTime) {
    int64_t before = platform::nowMs();
    script("wait 250\nkey A\nkey B\n");
    waitinput();
    EXPECT_EQ(platform::nowMs() - before, 250);
    // In mode 0 the next key is not there until its time has come.
    waitinput(0);
    EXPECT_EQ(g.keystate, 0);
    platform::sleepMs(250);
    waitinput(0);
    EXPECT_EQ(keycode(), 'B');
}

}  // namespace
