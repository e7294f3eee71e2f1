// The large map window's own pieces: opening and closing beside the main
// window, the callback's click scaling and bounds, the scaled and unscaled
// present, the Yes/No dialog, the frame of the static picture, and the map
// editor going straight to the window.
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/input.h"
#include "map/largebrowse.h"
#include "map/largewindow.h"
#include "map/mapeditor.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;

// Fixture for tests that open the window by themselves, without the map editor around it. Each
// test sets g.largesize first and then calls open, because the window's pixel size is fixed from
// it at opening.
class LargeWindow : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mi = qvtest::makemapimage();
        loadimage(mi.image);
    }
    void TearDown() override {
        // A nonzero g.largewindow means a test ended with its window open, as
        // RawWindowPixelsAtTheWindowsEdges does. It is closed before the base class tears down the
        // screen it stands beside.
        if (g.largewindow) closelargewindow(s);
        ScreenTest::TearDown();
    }
    // Opens the window on map with the view on cell (x, y).
    void open(const std::string& map, int x = 0, int y = 0) {
        // A fresh state for every opening, so that no view position, mode or handle of the case
        // before carries over.
        s = LargeWindowState{};
        s.m.map = map;
        s.m.cursorx = x;
        s.m.cursory = y;
        ASSERT_TRUE(openlargewindow(s));
    }
    // The S key taken by the window's input.
    void toggle() {
        // The key goes the whole way: queued by script, taken into the key state by waitinput,
        // then acted on by largeinput. Both calls are needed, since waitinput alone reads the key
        // without switching the scale.
        script("key S\n");
        waitinput(1);
        EXPECT_EQ(largeinput(s), LargeAction::acted);
    }
    // Returns a copy of the grid's pixels, so later drawing does not change what a test compares.
    // A handle without a grid gives an empty GridData.
    platform::GridData grid(int handle) const {
        platform::GridData* d = platform::gridData(handle);
        return d ? *d : platform::GridData{};
    }

    qvtest::RoomImage mi;
    // A member rather than a local of each test, because TearDown needs the same state to close a
    // window left open.
    LargeWindowState s;
};

// A map of the single byte FF, the byte the other maps here end in, so there is no instruction
// before it.
const std::string endonly = std::string(1, char(0xFF));

TEST_F(LargeWindow, OpeningTakesTheFocusAndClosingGivesItBack) {
    // The window measures 568 x 424 logical pixels times the scale: 1136 x 848 at 2 and 1704 x
    // 1272 at 3. The scale switch appears only above 1, where scaled and 1:1 differ.
    struct Case {
        int largesize;
        int w, h;        // window pixels
        bool glyph;      // the scale switch is drawn
    };
    // largesize 0 (and below) counts as 1: a usable 1:1 window.
    const Case cases[] = {{2, 1136, 848, true}, {1, 568, 424, false}, {0, 568, 424, false}, {-3, 568, 424, false},
                          {3, 1704, 1272, true}};
    for (const Case& c : cases) {
        g.largesize = c.largesize;
        open(endonly);
        EXPECT_EQ(platform::selectedWindow(), g.largewindow) << c.largesize;
        EXPECT_TRUE(platform::windowShown(g.largewindow));
        EXPECT_FALSE(platform::windowShown(g.mainwindow));
        EXPECT_NE(g.largewindow, g.mainwindow);
        EXPECT_EQ(platform::gridWidth(g.largewindowgrid), c.w) << c.largesize;
        EXPECT_EQ(platform::gridHeight(g.largewindowgrid), c.h) << c.largesize;
        EXPECT_EQ(g.largewindowwidth, c.w);
        EXPECT_EQ(g.largewindowheight, c.h);
        // Drawing happens in logical pixels, so the display and canvas grids stay 568 x 424
        // whatever the scale; only the window's own grid grows.
        EXPECT_EQ(platform::gridWidth(g.largedisplaygrid), 568);
        EXPECT_EQ(platform::gridHeight(g.largecanvasgrid), 424);
        // The map image holds the whole map, not just the view: 63 x 62 cells of 16 pixels, which
        // gives 1008 x 992.
        EXPECT_EQ(platform::gridWidth(s.mapimage), 1008);
        EXPECT_EQ(platform::gridHeight(s.mapimage), 992);
        EXPECT_EQ(s.scaleglyph, c.glyph) << c.largesize;
        EXPECT_EQ(g.largeunscaled, 0);
        // The handle is kept aside because closing sets g.largewindow to 0, and the test still has
        // to ask whether that window exists.
        const int win = g.largewindow;
        closelargewindow(s);
        EXPECT_FALSE(platform::windowExists(win));
        EXPECT_EQ(g.largewindow, 0);
        EXPECT_EQ(platform::selectedWindow(), g.mainwindow) << c.largesize;
        EXPECT_TRUE(platform::windowShown(g.mainwindow));
    }
}

TEST_F(LargeWindow, TheViewOpensOnTheCursorCell) {
    struct Case {
        int x, y;
        int left, top, col, row;
    };
    // The view shows 24 x 24 of the 63 x 62 cells, so left stops at 39 and top at 38. Cell (45,10)
    // gives left 39 and column 45 - 39 = 6. A cursor outside the map is brought to its edge first:
    // (99,-4) acts as (62,0), hence column 23 and row 0.
    const Case cases[] = {{0, 0, 0, 0, 0, 0}, {62, 61, 39, 38, 23, 23}, {20, 30, 20, 30, 0, 0},
                          {45, 10, 39, 10, 6, 0}, {99, -4, 39, 0, 23, 0}};
    for (const Case& c : cases) {
        open(endonly, c.x, c.y);
        EXPECT_EQ(s.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(s.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(s.cursorcol, c.col) << c.x << "," << c.y;
        EXPECT_EQ(s.cursorrow, c.row) << c.x << "," << c.y;
        EXPECT_EQ(s.mode, largebrowse);
        closelargewindow(s);
    }
}

TEST_F(LargeWindow, TheCallbackScalesClicksAndDropsThoseOutside) {
    struct Case {
        int largesize, unscaled;
        int x, y;            // window pixels
        bool taken;
        int lx, ly;          // logical pixels when taken
    };
    // Scaled clicks are divided by largesize and rounded down: at 3, (100,50) becomes (33,16). The
    // bounds are tested in window pixels, before the division, and differ by axis: x must be below
    // the width, while y may equal the height.
    const Case cases[] = {
        {2, 0, 40, 40, true, 20, 20},         // the Save button
        {2, 0, 0, 848, true, 0, 424},         // y equal to the window height is taken
        {2, 0, 1136, 0, false, 0, 0},         // x equal to the window width is dropped
        {2, 0, 1135, 847, true, 567, 423},
        {2, 0, -1, 10, false, 0, 0},
        {2, 0, 10, -1, false, 0, 0},
        {2, 0, 10, 849, false, 0, 0},
        {3, 0, 100, 50, true, 33, 16},
        {2, 1, 40, 40, true, 40, 40},         // 1:1: taken unscaled
        {2, 1, 1135, 0, true, 1135, 0},       // the bounds stay the window's
        {0, 0, 40, 40, true, 40, 40},         // largesize 0 counts as 1
        {0, 0, 568, 10, false, 0, 0},
        {0, 0, 10, 424, true, 10, 424},
    };
    for (const Case& c : cases) {
        g.largesize = c.largesize;
        open(endonly);
        // Set after open, because the window is expected to start with the switch at 0.
        g.largeunscaled = c.unscaled;
        // Zero means no click, so a click left by an earlier case cannot pass for one taken now.
        g.clickgrid = 0;
        // The callback is called directly with window pixels, without the platform's queue or
        // waitinput; the next test covers that route.
        largewindowevent(g.largewindow, g.mousemessage, c.x, c.y, 0);
        EXPECT_EQ(g.clickgrid != 0, c.taken) << c.largesize << " " << c.x << "," << c.y;
        if (c.taken) {
            EXPECT_EQ(g.clickgrid, g.largewindowgrid);
            EXPECT_EQ(g.clickx, c.lx) << c.largesize << " " << c.x << "," << c.y;
            EXPECT_EQ(g.clicky, c.ly) << c.largesize << " " << c.x << "," << c.y;
        }
        closelargewindow(s);
    }
}

// Raw window pixels queued through the platform reach the callback of the
// focused large window: at largesize 2 the bottom edge (y equal to the window
// height) is taken and the right edge (x equal to the window width) dropped.
TEST_F(LargeWindow, RawWindowPixelsAtTheWindowsEdges) {
    struct Case {
        const char* input;   // a dropped click is followed by a key, which ends the wait
        bool taken;
        int lx, ly;
    };
    const Case cases[] = {
        {"rawclick 40 40\n", true, 20, 20},
        {"rawclick 0 848\n", true, 0, 424},
        {"rawclick 1135 847\n", true, 567, 423},
        {"rawclick 1136 0\nkey S\n", false, 0, 0},
        {"rawclick 10 849\nkey S\n", false, 0, 0},
    };
    g.largesize = 2;
    // One window serves all the cases, and TearDown closes it.
    open(endonly);
    for (const Case& c : cases) {
        platform::clearInput();
        script(c.input);
        waitinput(1);
        // Nothing in this loop resets g.clickgrid, so the dropped clicks, which follow the taken
        // ones, also check that an old click does not outlast the next wait.
        EXPECT_EQ(g.clickgrid != 0, c.taken) << c.input;
        if (c.taken) {
            EXPECT_EQ(g.clickgrid, g.largewindowgrid) << c.input;
            EXPECT_EQ(g.clickx, c.lx) << c.input;
            EXPECT_EQ(g.clicky, c.ly) << c.input;
        } else {
            // The S is only read here and not handed to largeinput, so the scale stays at 2 for
            // the next case.
            EXPECT_EQ(keycode(), 'S') << c.input;
        }
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
        EXPECT_EQ(g.largeclosedflag, 0) << c.input;
    }
}

TEST_F(LargeWindow, TheCallbackTakesKeysAndTheCloseBox) {
    open(endonly);
    largewindowevent(g.largewindow, g.keydownmessage, 0, 0, platform::keyWord(0x41, 'a'));
    EXPECT_EQ(g.keystate, platform::keyWord(0x41, 'a'));
    // Neither an unknown message nor a key release may touch g.keystate. The 5 sent with the
    // release would show up there if it did.
    largewindowevent(g.largewindow, 0, 0, 0, 0);
    largewindowevent(g.largewindow, g.keyupmessage, 0, 0, 5);
    EXPECT_EQ(g.keystate, platform::keyWord(0x41, 'a'));
    // An odd colour over the whole window makes the refill visible: the close message has to paint
    // it with the background colour.
    platform::clearGrid(g.largewindowgrid, platform::rgb(1, 2, 3));
    largewindowevent(g.largewindow, g.closemessage, 0, 0, 0);
    // The close box raises only the window's own flag. g.quitflag stays 0, so closing this window
    // does not end the program.
    EXPECT_EQ(g.largeclosedflag, 1);
    EXPECT_EQ(g.quitflag, 0);
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 700, 500), palettecolour(g.backgroundcolour));
    // The callback raises the flag but does not lower it; that is left to the caller, here the
    // test.
    g.largeclosedflag = 0;
}

TEST_F(LargeWindow, PresentIsScaledOrUnscaledAtTheTopLeft) {
    g.largesize = 2;
    open(endonly);
    platform::clearGrid(g.largedisplaygrid, platform::rgb(10, 20, 30));
    // At scale 2 each logical pixel covers a 2 x 2 block: (5,7) fills (10,14) to (11,15), and the
    // last one, (567,423), ends at (1135,847), the window's last pixel.
    platform::drawPoint(g.largedisplaygrid, 5, 7, platform::rgb(200, 0, 0));
    platform::drawPoint(g.largedisplaygrid, 567, 423, platform::rgb(0, 200, 0));
    presentlarge();
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 10, 14), platform::rgb(200, 0, 0));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 11, 15), platform::rgb(200, 0, 0));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 1135, 847), platform::rgb(0, 200, 0));

    // 1:1 on (S): the window is filled around the image, which sits at (0,0).
    toggle();
    EXPECT_EQ(g.largeunscaled, 1);
    // The switch itself paints the surroundings, before any present: a narrow edge in colour 215
    // just outside the image, then black.
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 569, 425), palettecolour(215));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 571, 200), platform::rgb(0, 0, 0));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 800, 800), platform::rgb(0, 0, 0));
    // Unscaled, the present copies the image alone. Pixel (10,14), red while scaled, now shows the
    // plain fill, and the edge at column 568 survives.
    presentlarge();
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 5, 7), platform::rgb(200, 0, 0));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 567, 423), platform::rgb(0, 200, 0));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 10, 14), platform::rgb(10, 20, 30));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 568, 100), palettecolour(215));

    toggle();
    EXPECT_EQ(g.largeunscaled, 0);
    presentlarge();
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 1135, 847), platform::rgb(0, 200, 0));
}

TEST_F(LargeWindow, OneToOneWithoutTheScaleSwitchLeavesTheWindowAlone) {
    g.largesize = 1;
    open(endonly);
    platform::clearGrid(g.largewindowgrid, platform::rgb(9, 9, 9));
    // At largesize 1 the image already fills the window, so S flips the flag but has no
    // surroundings to paint; the marker colour must stay.
    toggle();
    EXPECT_EQ(g.largeunscaled, 1);
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 500, 400), platform::rgb(9, 9, 9));
}

TEST_F(LargeWindow, TheYesNoDialog) {
    // The result is 0 for Yes and 1 for No. Enter and Z take the choice under the hand, while Esc
    // and the close box mean No wherever it is. A click on a button answers at once without moving
    // the hand, so the last choice shown can differ from the result. The click at x 284 falls
    // between the buttons and is ignored, as is the A key.
    struct Case {
        const char* input;
        int result;
        int hand;   // the choice the hand showed last
    };
    // Logical pixels of the large window: Yes (236..275, 212..227), No (292..331).
    const Case cases[] = {
        {"key Enter\n", 0, 0},
        {"key Z\n", 0, 0},
        {"key Right\nkey Enter\n", 1, 1},
        {"key Right\nkey Left\nkey Z\n", 0, 0},
        {"key Esc\n", 1, 0},
        {"key Right\nkey Esc\n", 1, 1},
        {"click 240 215\n", 0, 0},
        {"click 331 227\n", 1, 0},
        {"click 284 220\nkey Right\nclick 236 212\n", 0, 1},
        {"key A\nkey Right\nkey Z\n", 1, 1},
        {"close\n", 1, 0},
    };
    for (const Case& c : cases) {
        open(endonly);
        // The dialog is drawn on the display grid only. A canvas of plain background lets the
        // check at the end of the loop show that nothing was drawn into it.
        platform::clearGrid(g.largecanvasgrid, palettecolour(g.backgroundcolour));
        // The last two arguments are the x positions of the two text lines, each placed
        // separately.
        const int r = runscreen(c.input, [] { return askyesnolarge(" Total space  ", "exceeded - OK?", 232, 228); });
        EXPECT_EQ(r, c.result) << c.input;
        const platform::GridData d = grid(g.largedisplaygrid);
        EXPECT_TRUE(qvtest::showstext(d, " Total space  ", 232, 188, g.dialogtextcolour)) << c.input;
        EXPECT_TRUE(qvtest::showstext(d, "exceeded - OK?", 228, 196, g.dialogtextcolour)) << c.input;
        EXPECT_TRUE(qvtest::showstext(d, " Yes ", 236, 216, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(d, " No  ", 296, 216, g.buttontextcolour));
        EXPECT_EQ(d.at(212, 172), palettecolour(g.dialogcolour));
        EXPECT_EQ(d.at(355, 243), palettecolour(g.dialogcolour));
        EXPECT_EQ(d.at(0, 416), palettecolour(g.helplinecolour));
        // The hand is where the last choice put it: drawing it there again
        // changes nothing.
        const int handx = 228 + 56 * c.hand;
        // The hand is at x 228 for Yes and 228 + 56 = 284 for No. It is drawn again on a copy, so
        // the display grid under test stays as the dialog left it.
        const int scratch = platform::createGrid(568, 424);
        platform::copyGrid(scratch, g.largedisplaygrid);
        drawhand(scratch, handx, 216);
        EXPECT_TRUE(qvtest::sameblock(scratch, handx, 216, g.largedisplaygrid, handx, 216, 16, 16)) << c.input;
        platform::destroyGrid(scratch);
        // The canvas is untouched.
        EXPECT_EQ(platform::getPoint(g.largecanvasgrid, 240, 200), palettecolour(g.backgroundcolour));
        // The close case leaves the flag raised, and it must not reach another opening.
        g.largeclosedflag = 0;
        closelargewindow(s);
    }
}

TEST_F(LargeWindow, TheFrameOfTheStaticPicture) {
    struct Case {
        int x, y;              // the cursor cell the view opens on
        long total, space;     // the figures (the map is 4 bytes)
        bool left, right, up, down;
    };
    // An arrow is on while the view can still move that way. The view at (38,37) is one cell short
    // of the limits 39 and 38, so right and down are still on; at (62,61) it rests on both limits
    // and they are off.
    const Case cases[] = {
        {0, 0, 100, 200, false, true, false, true},
        {62, 61, 100, 104, true, false, true, false},
        {30, 20, 100, 103, true, true, true, true},
        {38, 37, 0, 0, true, true, true, true},
    };
    const std::string map = qvtest::hexbytes("05 08 30 FF");
    for (const Case& c : cases) {
        g.largesize = 2;
        open(map, c.x, c.y);
        // The map is 4 bytes long as well, so there is no change in length to count and the total
        // is expected just as given.
        s.m.origlen = 4;
        s.m.total = c.total;
        s.m.space = c.space;
        // A marked pixel in the map image at the view's top-left cell.
        platform::drawPoint(s.mapimage, 16 * s.left + 5, 16 * s.top + 7, platform::rgb(1, 250, 3));
        // The view is 24 x 16 = 384 pixels square and starts at (168,16) in the window. Offsets
        // 5,7 and 383,383 therefore land on (173,23) and (551,399), which checks both its place
        // and its far corner.
        platform::drawPoint(s.mapimage, 16 * s.left + 383, 16 * s.top + 383, platform::rgb(4, 250, 6));
        // Draws into the canvas grid, not the display, so the checks below read the canvas.
        drawlargeframe(s);
        const platform::GridData d = grid(g.largecanvasgrid);
        const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(d.at(173, 23), platform::rgb(1, 250, 3)) << what;
        EXPECT_EQ(d.at(551, 399), platform::rgb(4, 250, 6)) << what;
        // Two pixels outside the view on each side lies its border, in the sprite background
        // colour.
        EXPECT_EQ(d.at(166, 14), palettecolour(g.spritebgcolour));
        EXPECT_EQ(d.at(553, 401), palettecolour(g.spritebgcolour));
        EXPECT_EQ(d.at(8, 8), palettecolour(g.panelcolour));
        EXPECT_EQ(d.at(559, 407), palettecolour(g.panelcolour));
        EXPECT_EQ(d.at(562, 410), palettecolour(g.backgroundcolour));
        EXPECT_TRUE(qvtest::showsbox(d, g.scaleglyph, 0, 0, -1, 215));
        EXPECT_TRUE(qvtest::showstext(d, "  Save  ", 16, 20, g.buttontextcolour));
        EXPECT_TRUE(qvtest::showstext(d, " Cancel ", 88, 20, g.buttontextcolour));
        EXPECT_EQ(d.at(79, 31), palettecolour(g.buttoncolour));
        // An arrow that is off is still drawn, with the same glyph in the disabled pair of
        // colours.
        auto arrow = [&](int glyph, int x, int y, bool on) {
            return qvtest::showsbox(d, glyph, x, y, on ? g.scrollcolour : g.disabledcolour,
                                    on ? g.scrollarrowcolour : g.disabledtextcolour);
        };
        EXPECT_TRUE(arrow(g.leftglyph, 16, 322, c.left)) << what;
        EXPECT_TRUE(arrow(g.rightglyph, 150, 322, c.right)) << what;
        EXPECT_TRUE(arrow(g.upglyph, 83, 256, c.up)) << what;
        EXPECT_TRUE(arrow(g.downglyph, 83, 388, c.down)) << what;
        // The arrow's colour runs well past its glyph: (16,387) is 65 rows below the top of the
        // left one and (149,395) is far to the right of the down one.
        EXPECT_EQ(d.at(16, 387), palettecolour(c.left ? g.scrollcolour : g.disabledcolour));
        EXPECT_EQ(d.at(149, 395), palettecolour(c.down ? g.scrollcolour : g.disabledcolour));
        EXPECT_TRUE(qvtest::showstext(d, "current", 16, 40, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(d, "   4", 120, 40, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(d, "total", 16, 56, g.paneltextcolour));
        // Only a total above the space takes the warning colour; equal figures, like 0 of 0, keep
        // the panel's.
        const bool over = c.total > c.space;
        EXPECT_TRUE(qvtest::showstext(d, qv::rightjustified(int(c.total), 5), 64, 56,
                                      over ? g.warningcolour : g.paneltextcolour))
            << what;
        // Characters are 8 pixels wide, so the five of the total, from x 64, end just before 104,
        // and the space figure follows at 112.
        EXPECT_TRUE(qvtest::showsglyph(d, 0x2F, 104, 56, g.paneltextcolour));
        EXPECT_TRUE(qvtest::showstext(d, qv::rightjustified(int(c.space), 5), 112, 56, g.paneltextcolour));
        EXPECT_EQ(d.at(16, 76), palettecolour(g.dividercolour));
        EXPECT_EQ(d.at(151, 76), palettecolour(g.dividercolour));
        EXPECT_EQ(d.at(567, 416), palettecolour(g.helplinecolour));
        closelargewindow(s);
    }
}

TEST_F(LargeWindow, TheMapEditorGoesStraightToTheWindowWithMapLargeWindowOn) {
    g.maplrgwin = 1;
    const std::string before = qvtest::casemap(qvtest::casesingle);
    // The close box: no question, result 1, the map as it was, the flag cleared
    // by the editor and the main window back with the focus.
    std::string map = before;
    const int r = runscreen("close\n", [&] { return editmap(map, long(map.size()), 100, 200, qvtest::casesingle); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(map, before);
    EXPECT_EQ(g.largeclosedflag, 0);
    EXPECT_EQ(g.largewindow, 0);
    EXPECT_EQ(g.quitflag, 0);
    EXPECT_EQ(platform::selectedWindow(), g.mainwindow);
}

}  // namespace

namespace {

using namespace qv;

// No window opens in this test, so it needs neither the state nor the closing that LargeWindow
// provides.
class LargeWindowTooLarge : public qvtest::ScreenTest {};

TEST_F(LargeWindowTooLarge, AWindowThatCannotBeMadeCancelsAndShowsTheMainWindow) {
    qvtest::RoomImage mi = qvtest::makemapimage();
    loadimage(mi.image);
    // 100000 asks for a window 56,800,000 pixels wide, and with 0x7FFFFFFF the product with 568 no
    // longer fits a 32-bit int. Both must end in the same refusal.
    for (int size : {100000, 0x7FFFFFFF}) {
        g.largesize = size;
        std::string map = qvtest::casemap(qvtest::casesingle), rec;
        std::vector<std::string> rooms{"a", "b"};
        int room = 1, gset = 2, sset = 3, custom = 0, scheme = 0, tidy = 1;
        // The script is empty because the call has to return by itself, without waiting for a key.
        const int r = runscreen("", [&] {
            return editmaplarge(map, 9, 9, 20, room, rooms, rec, gset, sset, custom, scheme, tidy, 0, 0);
        });
        // The result is the same 1 as for a cancelled window, so the caller keeps its map; the
        // map, the room list and the room number must come back as they went in.
        EXPECT_EQ(r, 1) << size;
        EXPECT_TRUE(console("warning: the large map window cannot be opened at largesize " + std::to_string(size)));
        EXPECT_EQ(map, qvtest::casemap(qvtest::casesingle));
        EXPECT_EQ(rooms, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(room, 1);
        EXPECT_EQ(g.largewindow, 0);
        // The main window has to be shown and hold the focus again, or the user would be left
        // without a window to work in.
        EXPECT_EQ(platform::selectedWindow(), g.mainwindow);
        EXPECT_TRUE(platform::windowShown(g.mainwindow));
    }
}

}  // namespace
