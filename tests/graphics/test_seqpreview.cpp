// The sequence preview on the headless virtual clock: how long its pauses
// and scenes last, which scenes it plays and where, when Stop takes effect
// and how the arrows step; and the tile cell chooser: where it starts, its
// moves, and the empty rows of its last page.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/seqpreview.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;

// The animations test image with tile 0 solid shade 3, position 5 at (0, 0)
// and position 7 at (4, 2).
class SeqPreview : public qvtest::ScreenTest {
protected:
    qvtest::TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        img = qvtest::animationsimage();
        for (int i = 0; i < 16; ++i) img.bytes[size_t(g.attackpos + i)] = 0xFF;
        setpos(5, 0, 0);
        setpos(7, 4, 2);
        loadimage(img);
    }
    void setpos(int n, int x, int y) {
        img.bytes[size_t(g.atkxypos + 2 * n)] = uint8_t(y);
        img.bytes[size_t(g.atkxypos + 2 * n + 1)] = uint8_t(x);
    }
    static void key(const std::string& name, int delay = 0) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Key;
        ASSERT_TRUE(platform::keyStateForName(name, e.key));
        e.delayMs = delay;
        platform::queueInput(e);
    }
    void shot(int n, int delay) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Shot;
        e.file = dir.file("shot" + std::to_string(n) + ".bmp");
        e.delayMs = delay;
        platform::queueInput(e);
    }
    platform::GridData shotof(int n) { return qvtest::readshot(dir.file("shot" + std::to_string(n) + ".bmp")); }
    // Plays the sequence from its idle screen; returns the program time it took.
    long play(const std::string& b, const std::string& t) {
        g.quitflag = 0;
        long start = long(platform::nowMs());
        previewseq(b, t);
        EXPECT_EQ(platform::pendingInputs(), 0u);
        return long(platform::nowMs()) - start;
    }
    // The 8 x 8 box at (x, y) of a picture is all of one colour.
    static bool solid(const platform::GridData& s, int x, int y, int colour) {
        platform::Colour c = palettecolour(colour);
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx)
                if (s.at(x + dx, y + dy) != c) return false;
        return true;
    }
    // Where a Rel. position (x, y) puts its tile on the screen.
    static int relx(int x) { return 64 + 64 + x; }
    static int rely(int y) { return 84 + 24 + y; }
};

const std::string flashact = bytes({0x21, 0x48, 0x01, 0x05, 0x00, 0x03, 0x00});
const std::string flashtypes = bytes({1, 3, 4, 5, 6, 2, 0});

TEST_F(SeqPreview, StopTakesEffectAfterTheCurrentScene) {
    // Start 450, tile scene 120, screen scene 450, again, end 450; an Esc, or
    // a click on Stop, that comes during a scene stops playing at the poll
    // after it. The click's release clicks nothing in the idle screen.
    struct Case {
        int at;       // program time after Play at which the input arrives
        int clickx;   // 0: Esc, else a click at (clickx, 180)
        long stopped; // when playing stopped
    } cases[] = {
        {0, 0, 570},     {569, 0, 570},    {570, 0, 570},     {571, 0, 1020},  {1020, 0, 1020},
        {1021, 0, 1140}, {1141, 0, 1590},  {0, 100, 570},     {571, 64, 1020}, {1021, 135, 1140},
        {0, 160, 1020},  // a click on Exit stops nothing; the Esc behind it, at the next poll
    };
    for (const Case& c : cases) {
        platform::clearInput();
        key("Z");
        if (c.clickx == 0) {
            key("Esc", c.at);
        } else {
            platform::InputEvent e;
            e.x = c.clickx;
            e.y = 180;
            e.type = platform::InputEvent::Press;
            e.delayMs = c.at;
            platform::queueInput(e);
            e.type = platform::InputEvent::Release;
            e.delayMs = 0;
            platform::queueInput(e);
        }
        key("Esc");   // leaves the idle screen at once
        EXPECT_EQ(play(flashact, flashtypes), c.stopped) << "at " << c.at << " click x " << c.clickx;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(SeqPreview, PlaysEachSceneOfEveryLoopThenTheEndPause) {
    // Shots at the polls after the four scene steps, then an Esc that comes
    // after the last poll and is taken once the end pause is over.
    key("Z");
    shot(1, 570);
    shot(2, 450);
    shot(3, 120);
    shot(4, 450);
    key("Esc", 1);
    EXPECT_EQ(play(flashact, flashtypes), 450 + 2 * (120 + 450) + 450);
    for (int n : {1, 3}) {
        platform::GridData s = shotof(n);
        ASSERT_EQ(s.width, 288) << n;
        EXPECT_TRUE(solid(s, relx(0), rely(0), g.spritecolours[3])) << "the tile of position 5 in step " << n;
        EXPECT_TRUE(solid(s, 64, 84, g.gamecolours[0])) << n;
        EXPECT_TRUE(qvtest::showstext(s, "  Stop   ", 68, 176, g.buttontextcolour)) << n;
    }
    for (int n : {2, 4}) {
        platform::GridData s = shotof(n);
        ASSERT_EQ(s.width, 288) << n;
        EXPECT_TRUE(solid(s, relx(0), rely(0), g.gamecolours[1])) << "the screen scene fills the area in step " << n;
        EXPECT_TRUE(solid(s, 216, 140, g.gamecolours[1])) << n;
    }
    // Back in the idle screen with Play again.
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "  Play   ", 68, 176, g.buttontextcolour));
}

TEST_F(SeqPreview, FrameDelayScalesEveryPause) {
    // 30 frames of start pause and 8 of the tile scene at 2 ms a frame.
    g.framedelay = 2;
    key("Z");
    key("Esc", 60 + 16);
    key("Esc");
    EXPECT_EQ(play(flashact, flashtypes), 60 + 16);
}

TEST_F(SeqPreview, RndSceneMovesByPass) {
    // One act of 4 loops with one Rnd. scene of position 7 (4, 2).
    const std::string b = bytes({0x40, 0x88, 0x01, 0x07, 0x00, 0x00});
    const std::string t = bytes({1, 3, 4, 5, 6, 0});
    key("Z");
    shot(0, 570);
    shot(1, 120);
    shot(2, 120);
    shot(3, 120);
    key("Esc", 1);
    EXPECT_EQ(play(b, t), 450 + 4 * 120 + 450);
    const int basex = 64 + 56 + 4, basey = 84 + 8 + 2;
    for (int q = 0; q < 4; ++q) {
        platform::GridData s = shotof(q);
        ASSERT_EQ(s.width, 288) << q;
        int x = basex + (q & 1 ? 32 : 0), y = basey + (q & 2 ? 32 : 0);
        EXPECT_TRUE(solid(s, x, y, g.spritecolours[3])) << "pass " << q;
        for (int other = 0; other < 4; ++other) {
            if (other == q) continue;
            EXPECT_FALSE(solid(s, basex + (other & 1 ? 32 : 0), basey + (other & 2 ? 32 : 0), g.spritecolours[3]))
                << "pass " << q << " quadrant " << other;
        }
    }
    // The idle screen shows the scene as pass 0.
    platform::clearInput();
    key("Right");
    key("Esc");
    play(b, t);
    EXPECT_TRUE(solid(qvtest::shown(), basex, basey, g.spritecolours[3]));
    EXPECT_FALSE(solid(qvtest::shown(), basex + 32, basey + 32, g.spritecolours[3]));
}

TEST_F(SeqPreview, ActWithNoLoopsPlaysOnceAndSaysSo) {
    const std::string b = bytes({0x01, 0x48, 0x01, 0x05, 0x00, 0x03, 0x00});
    key("Z");
    key("Esc", 10000);
    EXPECT_EQ(play(b, flashtypes), 10000);
    EXPECT_EQ(countconsole("preview sequence: act with 0 loops"), 1);
    platform::clearInput();
    key("Z");
    // After one pass of both scenes and the end pause: a second pass would
    // have taken it at its poll at 1590.
    key("Esc", 1471);
    EXPECT_EQ(play(b, flashtypes), 1471);
}

TEST_F(SeqPreview, ArrowsStepBetweenTileScenes) {
    const std::string b = bytes({0x10, 0x48, 0x01, 0x05, 0x00, 0x00});
    const std::string t = bytes({1, 3, 4, 5, 6, 0});
    const std::string two = bytes({0x11, 0x48, 0x00, 0x03, 0x48, 0x01, 0x05, 0x00, 0x00});
    const std::string twotypes = bytes({1, 3, 4, 2, 3, 4, 5, 6, 0});
    struct Case {
        const char* what;
        const std::string &b, &t;
        std::string keys;
        int cursor;
        bool tile;   // the tile of position 5 is drawn
    } cases[] = {
        {"starts on byte 0 and draws nothing", b, t, "", 0, false},
        {"Right reaches the tile scene", b, t, "Right", 1, true},
        {"then the last byte, which draws nothing", b, t, "Right Right", 5, false},
        {"Right stays on the last byte", b, t, "Right Right Right", 5, false},
        {"Left comes back to the tile scene", b, t, "Right Right Left", 1, true},
        {"and to 0", b, t, "Right Right Left Left", 0, false},
        {"Left stays on 0", b, t, "Left", 0, false},
        {"the step buttons", b, t, "click 90 158", 1, true},
        {"screen scenes are passed over", two, twotypes, "Right Right", 4, true},
        {"back past the screen scene", two, twotypes, "Right Right Left", 1, false},
    };
    for (const Case& c : cases) {
        platform::clearInput();
        if (c.keys.rfind("click", 0) == 0) script(c.keys + "\n");
        else if (!c.keys.empty()) keys(c.keys);
        key("Esc");
        play(c.b, c.t);
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, qv::rightjustified(c.cursor, 3), 152, 156, g.paneltextcolour)) << c.what;
        EXPECT_EQ(solid(s, relx(0), rely(0), g.spritecolours[3]), c.tile) << c.what;
    }
}

TEST_F(SeqPreview, TypesShorterThanBytesLimitTheWalk) {
    // The types stop before the pair: the scene draws no tile.
    key("Right");
    key("Esc");
    play(bytes({0x10, 0x48, 0x01, 0x05, 0x00, 0x00}), bytes({1, 3, 4}));
    EXPECT_TRUE(console("seq/type length mismatch!"));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "  2", 184, 156, g.paneltextcolour));
    EXPECT_FALSE(solid(qvtest::shown(), relx(0), rely(0), g.spritecolours[3]));
}

TEST_F(SeqPreview, LeavesByExitCloseAndEsc) {
    for (const char* input : {"click 160 180\n", "close\n", "key Esc\n"}) {
        platform::clearInput();
        script(input);
        play(flashact, flashtypes);
    }
}

class QtileChooser : public SeqPreview {
protected:
    int pick(int& cell, const std::string& input) {
        return runscreen(input, [&] { return pickqtile(cell); });
    }
};

TEST_F(QtileChooser, WhereItStartsAndWhatItChooses) {
    struct Case {
        const char* what;
        int cell;
        std::string input;
        int result, chosen;
    } cases[] = {
        {"0x4B starts on column 1, page 8, row 3", 0x4B, "key Z\n", 0, 0x4B},
        {"the page starts at a multiple of 8", 0x4B, "key Up 3\nkey Z\n", 0, 0x48},
        {"up from row 0 scrolls by one tile", 0x4B, "key Up 4\nkey Z\n", 0, 0x47},
        {"down to row 9, then scrolling", 0x00, "key Down 10\nkey Enter\n", 0, 0x0A},
        {"left and right keep to the four columns", 0x05, "key Right 5\nkey Z\n", 0, 0xC5},
        {"left stops at column 0", 0x85, "key Left 3\nkey Z\n", 0, 0x05},
        {"a click on a cell of column 2", 0x00, "click 150 110\n", 0, 0x82},
        {"a click on the up bar at the top does nothing", 0x00, "click 100 66\nkey Z\n", 0, 0x00},
        {"the up bar scrolls", 0x10, "click 100 66\nkey Z\n", 0, 0x0F},
        {"the down bar scrolls", 0x10, "click 100 234\nkey Z\n", 0, 0x11},
        {"Esc", 0x10, "key Down\nkey Esc\n", 1, 0x10},
        {"the Cancel button", 0x10, "click 40 40\n", 1, 0x10},
        {"close", 0x10, "close\n", 1, 0x10},
    };
    for (const Case& c : cases) {
        int cell = c.cell;
        EXPECT_EQ(pick(cell, c.input), c.result) << c.what;
        EXPECT_EQ(cell, c.chosen) << c.what;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(QtileChooser, TheLastPageRefusesItsEmptyRows) {
    int cell = 0x7C;   // tile 60 of column 1: the page 56..63
    EXPECT_EQ(pick(cell, "key Down 5\nkey Z\nkey Down\nkey Z\nkey Up 2\nkey Z\n"), 0);
    EXPECT_EQ(cell, 0x7F) << "rows 8 and 9 and a Down at row 9 do nothing";
    platform::GridData s = qvtest::shown();
    EXPECT_FALSE(solid(s, 32, 232, g.scrollcolour)) << "no scroll-down bar";
    EXPECT_TRUE(qvtest::showstext(s, "FF", 40 + 56 * 3, 76 + 16 * 7, g.listtextcolour));
    EXPECT_TRUE(solid(s, 40, 76 + 16 * 8, g.listcolour)) << "row 8 is empty";
    for (const char* click : {"click 40 204\n", "click 220 220\n"}) {
        cell = 0x3C;
        EXPECT_EQ(pick(cell, std::string(click) + "key Esc\n"), 1) << click;
        EXPECT_EQ(cell, 0x3C) << click;
    }
}

}  // namespace
