// Two top-level windows on the headless back end: each is shown and hidden on
// its own, the focus follows show, and every queued input (keys, the mouse,
// closes, shots) goes to the focused window in that window's own pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/input.h"
#include "frame/values.h"
#include "map/largewindow.h"
#include "platform/platform.h"
#include "tests/harness.h"

namespace {

struct Received {
    int window, message, x, y, key;
    bool operator==(const Received&) const = default;
};

// A main window of 576 x 576 (the common scale 2) and a large one of
// 1136 x 848 with its own scale 2/1, both shown, the large one last; every
// message each gets is recorded.
class TwoWindows : public ::testing::Test {
protected:
    void SetUp() override {
        platform::start(platform::Backend::Headless);
        platform::clearInput();
        platform::resetExhaustedCount();
        platform::setExhaustedHandler([] { throw qvtest::InputExhausted(); });
        platform::setInputScale(2);
        keydown = platform::registerMessage("WindowKeyDown");
        close = platform::registerMessage("WindowClose");
        mainwin = platform::createWindow(100, 50, 576, 576, "Quorvantel", recorder());
        large = platform::createWindow(50, 50, 1136, 848, "Quorvantel", recorder());
        ASSERT_NE(mainwin, 0);
        ASSERT_NE(large, 0);
        platform::setWindowInputScale(large, 2, 1);
        platform::displayWindow(mainwin);
        platform::displayWindow(large);
        // No button is held from an earlier test.
        platform::queueInput({platform::InputEvent::RawRelease, 0, 0});
        platform::waitEvent();
        received->clear();
    }
    void TearDown() override {
        platform::destroyWindow(large);
        platform::destroyWindow(mainwin);
        platform::clearInput();
        platform::setInputScale(1);
    }
    platform::WindowCallback recorder() {
        auto log = received;
        return [log](int w, int m, int x, int y, int k) { log->push_back({w, m, x, y, k}); };
    }
    // Takes one queued input and delivers what it posted.
    void take() {
        platform::waitEvent();
        platform::processMessages(0);
    }
    void mouse(int& window, int& x, int& y, bool& down) {
        int state = 0;
        platform::getMouseInfo(window, x, y, state);
        down = (state & (1 << 24)) != 0;
    }

    std::shared_ptr<std::vector<Received>> received = std::make_shared<std::vector<Received>>();
    int mainwin = 0, large = 0, keydown = 0, close = 0;
};

TEST_F(TwoWindows, FocusIsTheMostRecentlyShownWindowStillVisible) {
    int never = platform::createWindow(0, 0, 8, 8, "never shown", nullptr);
    EXPECT_EQ(platform::selectedWindow(), large) << "created after the show, never shown: no focus";
    platform::hideWindow(large);
    EXPECT_FALSE(platform::windowShown(large));
    EXPECT_EQ(platform::selectedWindow(), mainwin);
    platform::displayWindow(large);
    EXPECT_EQ(platform::selectedWindow(), large);
    platform::hideWindow(mainwin);   // not the focused one: the focus stays
    EXPECT_EQ(platform::selectedWindow(), large);
    platform::displayWindow(mainwin);
    EXPECT_EQ(platform::selectedWindow(), mainwin);
    platform::hideWindow(mainwin);
    EXPECT_EQ(platform::selectedWindow(), large);
    // Destroying the focused window leaves only hidden ones: the one shown
    // last has the focus, never the one never shown.
    int grid = platform::windowGrid(large);
    platform::destroyWindow(large);
    EXPECT_EQ(platform::selectedWindow(), mainwin);
    EXPECT_EQ(platform::gridData(grid), nullptr) << "the window's grid goes with it";
    platform::destroyWindow(mainwin);
    EXPECT_EQ(platform::selectedWindow(), 0);
    platform::destroyWindow(never);
}

TEST_F(TwoWindows, MessagesGoToEachWindowsOwnCallback) {
    platform::postMessage(mainwin, 77, 1, 2, 3);
    platform::postMessage(large, 78, 4, 5, 6);
    platform::processMessages(0);
    EXPECT_EQ(*received, (std::vector<Received>{{mainwin, 77, 1, 2, 3}, {large, 78, 4, 5, 6}}));

    // A queued key goes to the focused window: the large one, then, once it
    // is hidden, the main one.
    received->clear();
    int a = platform::keyWord('A', 'a');
    platform::queueInput({platform::InputEvent::Key, 0, 0, a});
    platform::queueInput({platform::InputEvent::Key, 0, 0, a});
    take();
    platform::hideWindow(large);
    take();
    EXPECT_EQ(*received, (std::vector<Received>{{large, keydown, 0, 0, a}, {mainwin, keydown, 0, 0, a}}));
}

TEST_F(TwoWindows, QueuedMousePositionsTakeTheFocusedWindowsScale) {
    using T = platform::InputEvent;
    struct Case {
        const char* what;
        int num, den;   // the large window's scale; 0: none of its own
        T::Type type;
        int x, y;
        int wx, wy;     // window pixel that arrives
        bool down;      // the button after it (a move keeps it)
    };
    const Case cases[] = {
        {"scale 2", 2, 1, T::Press, 20, 20, 40, 40, true},
        {"1:1", 1, 1, T::Press, 20, 20, 20, 20, true},
        {"3/2 rounds up", 3, 2, T::Move, 7, 8, 11, 12, true},
        {"none of its own: the common 2", 0, 0, T::Release, 5, 6, 10, 12, false},
        {"raw pixels are not scaled", 2, 1, T::RawPress, 41, 849, 41, 849, true},
        {"negative", 3, 2, T::Press, -3, -1, -4, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::setWindowInputScale(large, c.num, c.den);
        platform::queueInput({c.type, c.x, c.y});
        platform::waitEvent();
        int w = 0, x = 0, y = 0;
        bool down = false;
        mouse(w, x, y, down);
        EXPECT_EQ(w, large);
        EXPECT_EQ(x, c.wx);
        EXPECT_EQ(y, c.wy);
        EXPECT_EQ(down, c.down);
        if (c.num == 3 && c.x >= 0) {
            // The window's own division by the scale gives the logical pixel back.
            EXPECT_EQ(x * 2 / 3, c.x);
            EXPECT_EQ(y * 2 / 3, c.y);
        }
    }
    // The main window keeps the common scale whatever the large one has.
    platform::hideWindow(large);
    platform::queueInput({T::RawRelease, 0, 0});
    platform::queueInput({T::Press, 9, 10});
    platform::waitEvent();
    platform::waitEvent();
    int w = 0, x = 0, y = 0;
    bool down = false;
    mouse(w, x, y, down);
    EXPECT_EQ(w, mainwin);
    EXPECT_EQ(x, 18);
    EXPECT_EQ(y, 20);
}

TEST_F(TwoWindows, RawScriptCommandsGiveWindowPixels) {
    std::string error;
    ASSERT_TRUE(platform::queueScript("rawpress 41 40\nrawrelease 3 4\nRawClick 1135 848\n", error)) << error;
    EXPECT_EQ(platform::pendingInputs(), 4u);
    const int expect[][3] = {{41, 40, 1}, {3, 4, 0}, {1135, 848, 1}, {1135, 848, 0}};
    for (const auto& e : expect) {
        platform::waitEvent();
        int w = 0, x = 0, y = 0;
        bool down = false;
        mouse(w, x, y, down);
        EXPECT_EQ(w, large);
        EXPECT_EQ(x, e[0]);
        EXPECT_EQ(y, e[1]);
        EXPECT_EQ(down, e[2] == 1);
    }
    for (const char* bad : {"rawclick 1\n", "rawpress a b\n", "rawrelease 1 2 3\n"}) {
        EXPECT_FALSE(platform::queueScript(bad, error)) << bad;
        EXPECT_EQ(error.rfind("script line 1: ", 0), 0u) << error;
    }
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(TwoWindows, AClickNeedsThePressWindowStillSelected) {
    using T = platform::InputEvent;
    qv::g.mousemessage = platform::registerMessage("WindowInferredMouse");
    qv::g.presswindow = qv::g.pressx = qv::g.pressy = qv::g.pressflag = 0;
    qv::g.nofflhand = 1;
    auto clicks = [&] {
        std::vector<Received> c;
        for (const Received& r : *received)
            if (r.message == qv::g.mousemessage) c.push_back(r);
        return c;
    };
    // Pressed in the large window, released after the main window was shown: no click.
    platform::queueInput({T::RawPress, 40, 40});
    platform::waitEvent();
    qv::pollmouse();
    platform::displayWindow(mainwin);
    platform::queueInput({T::RawRelease, 40, 40});
    platform::waitEvent();
    qv::pollmouse();
    platform::processMessages(0);
    EXPECT_TRUE(clicks().empty());
    // Shown again, the large window has the focus: its press and release click,
    // at the press point, in its window pixels.
    platform::displayWindow(large);
    platform::queueInput({T::Press, 20, 21});
    platform::queueInput({T::Release, 60, 60});
    for (int i = 0; i < 2; ++i) {
        platform::waitEvent();
        qv::pollmouse();
    }
    platform::processMessages(0);
    EXPECT_EQ(clicks(), (std::vector<Received>{{large, qv::g.mousemessage, 40, 42, 0}}));
}

TEST_F(TwoWindows, ExhaustedClosesGoToTheLargeWindowFirst) {
    // The large window's close ends it, as a closed window ends its loop.
    platform::destroyWindow(large);
    large = platform::createWindow(50, 50, 1136, 848, "Quorvantel", [this](int w, int m, int x, int y, int k) {
        received->push_back({w, m, x, y, k});
        if (m == close) platform::destroyWindow(w);
    });
    platform::displayWindow(large);
    int closed = large;
    take();
    take();
    EXPECT_EQ(*received, (std::vector<Received>{{closed, close, 0, 0, 0}, {mainwin, close, 0, 0, 0}}));
    EXPECT_EQ(platform::exhaustedCloses(), 2u);
    EXPECT_FALSE(platform::windowExists(closed));
}

// At a scale such as 3/2 the window shows at each window pixel the logical
// pixel that a click there gives (window pixel x 2 / 3).
TEST(WindowScale, ScaledCopyShowsWhatAClickThereGives) {
    int logical = platform::createGrid(8, 6), window = platform::createGrid(12, 9);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) platform::drawPoint(logical, x, y, platform::rgb(x, y, 7));
    platform::copyScaled(window, logical);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(platform::getPoint(window, x, y), platform::rgb(x * 2 / 3, y * 2 / 3, 7)) << x << "," << y;
    platform::destroyGrid(logical);
    platform::destroyGrid(window);
}

TEST_F(TwoWindows, AShotSavesTheFocusedWindowAtItsSize) {
    qvtest::TempDir dir;
    platform::clearGrid(platform::windowGrid(large), platform::rgb(1, 2, 3));
    platform::drawPoint(platform::windowGrid(large), 1135, 847, platform::rgb(200, 100, 50));
    platform::clearGrid(platform::windowGrid(mainwin), platform::rgb(9, 9, 9));
    platform::queueInput({platform::InputEvent::Shot, 0, 0, 0, dir.file("large.bmp")});
    platform::queueInput({platform::InputEvent::Nothing});
    platform::waitEvent();
    platform::hideWindow(large);
    platform::queueInput({platform::InputEvent::Shot, 0, 0, 0, dir.file("main.bmp")});
    platform::queueInput({platform::InputEvent::Nothing});
    platform::waitEvent();
    platform::GridData shot;
    ASSERT_TRUE(platform::loadBmp(dir.file("large.bmp"), shot));
    EXPECT_EQ(shot.width, 1136);
    EXPECT_EQ(shot.height, 848);
    EXPECT_EQ(shot.pixels, platform::gridData(platform::windowGrid(large))->pixels);
    ASSERT_TRUE(platform::loadBmp(dir.file("main.bmp"), shot));
    EXPECT_EQ(shot.width, 576);
    EXPECT_EQ(shot.height, 576);
    EXPECT_EQ(shot.at(0, 0), platform::rgb(9, 9, 9));
}

}  // namespace

namespace {

using namespace qv;

class LargeWindowPixels : public qvtest::ScreenTest {};

// Raw window pixels of the large window at largesize 2 reach its callback
// through the mouse poll: each is taken at window pixel / 2, y equal to the
// window height is still taken and x equal to its width is dropped; a
// script click in logical pixels arrives as that logical pixel.
TEST_F(LargeWindowPixels, ClicksAreScaledAndBoundedByTheWindow) {
    g.largesize = 2;
    LargeWindowState s;
    s.m.map = "\xFF";
    ASSERT_TRUE(openlargewindow(s));
    ASSERT_EQ(platform::selectedWindow(), g.largewindow);
    ASSERT_EQ(g.largewindowwidth, 1136);
    ASSERT_EQ(g.largewindowheight, 848);
    struct Case {
        const char* line;
        bool taken;
        int x, y;   // logical pixel of a taken click
    };
    const Case cases[] = {
        {"rawclick 40 40", true, 20, 20},       {"rawclick 41 43", true, 20, 21},
        {"rawclick 0 848", true, 0, 424},       {"rawclick 1135 847", true, 567, 423},
        {"rawclick 1136 0", false, 0, 0},       {"rawclick 0 849", false, 0, 0},
        {"rawclick -1 5", false, 0, 0},         {"click 567 423", true, 567, 423},
        {"click 21 20", true, 21, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        g.quitflag = 0;
        platform::clearInput();
        // A dropped click leaves the wait to the key after it.
        script(std::string(c.line) + "\nkey Space\n");
        waitinput(1);
        if (c.taken) {
            EXPECT_EQ(g.clickgrid, g.largewindowgrid);
            EXPECT_EQ(g.clickx, c.x);
            EXPECT_EQ(g.clicky, c.y);
            EXPECT_EQ(platform::pendingInputs(), 1u);
        } else {
            EXPECT_EQ(g.clickgrid, 0);
            EXPECT_EQ(keycode(), 0x20);
        }
        EXPECT_EQ(platform::exhaustedCloses(), 0u);
    }
    platform::clearInput();
    closelargewindow(s);
    EXPECT_EQ(platform::selectedWindow(), g.mainwindow);
}

}  // namespace
