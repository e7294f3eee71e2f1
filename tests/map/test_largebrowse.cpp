// The large map window's browsing and wizard on its state: paging, scrolling,
// the miniature jump, the tile options and every step of the add-component
// wizard, driven through largeinput with the key or click a wait brings, and
// the render's silent tidy. The bytes of the map and of the new component are
// checked after each action.
#include "map/largebrowse.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "map/largemoves.h"
#include "platform/platform.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;
using namespace qvtest;

// Fixture that plays the window's loop by hand: key() and click() fill in what a wait would have
// left in g, call largeinput once and render if it asked for that. The tests then read s, or have
// canvas() and marks() draw the two layers and inspect the pixels.
class LargeBrowse : public ScreenTest {
protected:
    // The grids in g have to exist before the first input or render call, since those reach them
    // through the globals and not through arguments.
    void SetUp() override {
        ScreenTest::SetUp();
        g.largecanvasgrid = platform::createGrid(568, 424);
        g.largedisplaygrid = platform::createGrid(568, 424);
        g.largewindowgrid = platform::createGrid(1136, 848);
        // 63 columns by 62 rows of 16 pixels: 63 * 16 = 1008 and 62 * 16 = 992.
        s.mapimage = platform::createGrid(1008, 992);
        s.m.highlight = platform::createGrid(512, 16);
        // Every metatile of the normal strip in one colour, of the highlight
        // strip in another, so a cell of the map image shows which it came from.
        platform::clearGrid(g.stripgrid, palettecolour(40));
        // Plain colours make the metatiles of one strip look alike, so tests that must tell
        // metatiles apart paint some of them first.
        platform::clearGrid(s.m.highlight, palettecolour(41));
    }
    void TearDown() override {
        // The list holds pointers so that the variables themselves are set to 0 and no destroyed
        // handle stays behind in the globals for the next test. The base class comes last because
        // it takes down the platform state.
        for (int* grid : {&g.largecanvasgrid, &g.largedisplaygrid, &g.largewindowgrid, &s.mapimage, &s.m.highlight}) {
            platform::destroyGrid(*grid);
            *grid = 0;
        }
        ScreenTest::TearDown();
    }

    // The window's state on map, rendered once as the window's first pass does.
    void open(const std::string& map, int autotidy = 0) {
        // s.mode, s.comp and the view are left alone, so a test that needs them at the first
        // render has to set them before calling this.
        s.m.map = map;
        s.m.autotidy = autotidy;
        // Raised by hand, as an input that changes the map would do it; renderlarge lowers it
        // again.
        s.render = true;
        renderlarge(s);
    }
    // A clickgrid of 0 marks the wait as ended by a key, whose code goes in the top byte of
    // keystate: VK_RETURN, 0x0D, becomes 0x0D000000. The codes used here are below 0x80, so the
    // shift stays within a positive int.
    LargeAction key(int vk) {
        g.clickgrid = 0;
        g.keystate = vk << 24;
        const LargeAction a = largeinput(s);
        // Done before returning, so a test sees the tile grid and the map image already in step
        // with the map.
        if (s.render) renderlarge(s);
        return a;
    }
    // The actions are dropped; call key() where the returned action matters.
    void keys(std::initializer_list<int> vks) {
        for (int k : vks) key(k);
    }
    // The coordinates are those of the 568 x 424 layout in which panel and view are drawn, not
    // pixels of the window grid, which is twice that size. g.keystate still holds the last key, so
    // it is the grid in clickgrid that makes this a click.
    LargeAction click(int x, int y) {
        g.clickgrid = g.largewindowgrid;
        g.clickx = x;
        g.clicky = y;
        const LargeAction a = largeinput(s);
        if (s.render) renderlarge(s);
        return a;
    }
    // The map cell (x, y) (below 24 each) chosen in browsing with the view on
    // the top-left corner, and its tile options opened.
    void choose(int x, int y) {
        // With the view at 0, 0 a view cell and a map cell have the same numbers, which is why x
        // and y must stay below the view's 24 cells. The mode is not set here: Z opens the options
        // only from browsing.
        s.left = s.top = 0;
        s.cursorcol = x;
        s.cursorrow = y;
        key('Z');
    }
    // Draws the panel for the state as it is and returns a copy, so two pictures can be held side
    // by side. Clearing first keeps the text of an earlier mode from satisfying a check for the
    // present one.
    platform::GridData canvas() {
        s.redraw = false;
        platform::clearGrid(g.largecanvasgrid, palettecolour(g.panelcolour));
        drawlargepanel(s);
        return *platform::gridData(g.largecanvasgrid);
    }
    // The counterpart of canvas() for the layer that carries the hand, the cursors, the view's box
    // on the miniature and the running size.
    platform::GridData marks() {
        platform::clearGrid(g.largedisplaygrid, palettecolour(g.backgroundcolour));
        drawlargemarks(s);
        return *platform::gridData(g.largedisplaygrid);
    }

    LargeWindowState s;
};

// ------------------------------------------------------------ the view

TEST_F(LargeBrowse, PagingStopsAtItsRowsAndColumns) {
    // The view shows 24 cells each way, so its last top row is 62 - 24 = 38 and its last left
    // column is 63 - 24 = 39. A page goes to the nearest stop beyond the present place: 12 goes
    // down to 13, but 13 goes on to 25.
    struct Page {
        int key, from, to;
    };
    // Paging by the arrow keys at the view's edge: row and column stops.
    const Page rows[] = {{VK_DOWN, 0, 13}, {VK_DOWN, 12, 13}, {VK_DOWN, 13, 25}, {VK_DOWN, 24, 25},
                         {VK_DOWN, 25, 38}, {VK_DOWN, 37, 38}, {VK_DOWN, 38, 38}, {VK_UP, 38, 25},
                         {VK_UP, 26, 25},   {VK_UP, 25, 13},   {VK_UP, 14, 13},   {VK_UP, 13, 0},
                         {VK_UP, 1, 0},     {VK_UP, 0, 0}};
    open(hexbytes("FF"));
    for (const Page& p : rows) {
        s.top = p.from;
        // An arrow pages only when the cursor is on the view's outer row, which is 23 going down
        // and 0 going up.
        s.cursorrow = p.key == VK_DOWN ? 23 : 0;
        // Read before the key, to be compared afterwards. From top 12 the cursor is on map row 12
        // + 23 = 35; with the top at 13 it has to sit on view row 22 to stay there.
        const int maprow = s.cursory();
        EXPECT_EQ(key(p.key), LargeAction::acted);
        EXPECT_EQ(s.top, p.to) << p.from;
        // The cursor keeps its map row as far as the view lets it.
        EXPECT_EQ(s.cursory(), std::clamp(maprow, p.to, p.to + 23)) << p.from;
    }
    // The columns have even stops, 0, 13, 26 and 39, where the rows use 0, 13, 25 and 38, because
    // the map is one column wider than it is high.
    const Page cols[] = {{VK_RIGHT, 0, 13}, {VK_RIGHT, 13, 26}, {VK_RIGHT, 25, 26}, {VK_RIGHT, 26, 39},
                         {VK_RIGHT, 38, 39}, {VK_RIGHT, 39, 39}, {VK_LEFT, 39, 26},  {VK_LEFT, 27, 26},
                         {VK_LEFT, 26, 13},  {VK_LEFT, 14, 13},  {VK_LEFT, 13, 0},   {VK_LEFT, 0, 0}};
    for (const Page& p : cols) {
        s.left = p.from;
        s.cursorcol = p.key == VK_RIGHT ? 23 : 0;
        const int mapcol = s.cursorx();
        key(p.key);
        EXPECT_EQ(s.left, p.to) << p.from;
        EXPECT_EQ(s.cursorx(), std::clamp(mapcol, p.to, p.to + 23)) << p.from;
    }
    // Inside the view the arrows move the cursor only.
    s.top = 13;
    s.left = 13;
    s.cursorrow = s.cursorcol = 5;
    // One step down and two to the right from (5, 5), well inside the view.
    keys({VK_DOWN, VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(s.top, 13);
    EXPECT_EQ(s.left, 13);
    EXPECT_EQ(s.cursorrow, 6);
    EXPECT_EQ(s.cursorcol, 7);
}

// The two points of each button are opposite corners, so its full extent is covered. The four
// buttons frame the miniature, which spans x 24 to 149 and y 264 to 387 at two pixels per cell.
TEST_F(LargeBrowse, ArrowButtonsPageTheView) {
    struct Arrow {
        int x, y, left, top;
    };
    // From left 13, top 13 each arrow button pages once.
    const Arrow arrows[] = {{24, 256, 13, 0}, {149, 263, 13, 0}, {24, 388, 13, 25}, {149, 395, 13, 25},
                            {16, 264, 0, 13}, {23, 387, 0, 13},  {150, 264, 26, 13}, {157, 387, 26, 13}};
    open(hexbytes("FF"));
    for (const Arrow& a : arrows) {
        // Set back for each click, because 13, 13 is a place from which every direction has a page
        // to go to.
        s.left = s.top = 13;
        EXPECT_EQ(click(a.x, a.y), LargeAction::acted);
        EXPECT_EQ(s.left, a.left) << a.x << "," << a.y;
        EXPECT_EQ(s.top, a.top) << a.x << "," << a.y;
    }
}

TEST_F(LargeBrowse, NumpadScrollingStopsAtTheMapsEdges) {
    open(hexbytes("FF"));
    s.cursorcol = 4;
    s.cursorrow = 7;
    // 45 presses are more than the 38 rows or 39 columns there are to scroll, so the surplus ones
    // test the stop.
    for (int i = 0; i < 45; ++i) key(VK_NUMPAD2);
    EXPECT_EQ(s.top, 38);
    for (int i = 0; i < 45; ++i) key(VK_NUMPAD6);
    EXPECT_EQ(s.left, 39);
    // The cursor kept its place in the view, so its map cell moved along.
    EXPECT_EQ(s.cursorrow, 7);
    // Left 39 plus view column 4. Paging keeps the cursor's map cell, but scrolling keeps its
    // place in the view.
    EXPECT_EQ(s.cursorx(), 43);
    key(VK_NUMPAD8);
    key(VK_NUMPAD4);
    EXPECT_EQ(s.top, 37);
    EXPECT_EQ(s.left, 38);
    for (int i = 0; i < 45; ++i) keys({VK_NUMPAD8, VK_NUMPAD4});
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.cursory(), 7);
    EXPECT_EQ(s.cursorcol, 4);
}

// A click on the miniature does not centre the view on the cell; it picks one of the four paging
// stops in each direction.
TEST_F(LargeBrowse, MiniatureClickJumpsAndTheViewBoxFollows) {
    open(hexbytes("FF"));
    s.cursorcol = 3;
    s.cursorrow = 2;
    // Map column 47, row 30 on the miniature.
    EXPECT_EQ(click(24 + 2 * 47, 264 + 2 * 30), LargeAction::acted);
    // Column 47 is in the third band, columns 32 to 47, whose stop is 26. Row 30 is the last of
    // the second band, rows 16 to 30, whose stop is 13.
    EXPECT_EQ(s.left, 26);
    EXPECT_EQ(s.top, 13);
    // The cursor's map cell (3, 2) lies left of and above the view: held inside.
    EXPECT_EQ(s.cursorcol, 0);
    EXPECT_EQ(s.cursorrow, 0);
    // The box starts at 24 + 2 * 26 = 76 and 264 + 2 * 13 = 290 and is 48 pixels wide, two for
    // each of the view's 24 cells. The points checked inside and outside show that it is a one
    // pixel frame.
    const platform::GridData d = marks();
    const platform::Colour box = palettecolour(g.altcursorcolour);
    EXPECT_EQ(d.at(76, 290), box);
    EXPECT_EQ(d.at(76 + 47, 290 + 47), box);
    EXPECT_EQ(d.at(76 + 47, 290), box);
    EXPECT_NE(d.at(77, 291), box);
    EXPECT_NE(d.at(75, 290), box);

    struct Jump {
        int mx, my, left, top;
    };
    // First and last cell of each band. The row bands change at 16, 31 and 46 where the column
    // bands change at 16, 32 and 48.
    const Jump jumps[] = {{0, 0, 0, 0},     {15, 15, 0, 0},   {16, 16, 13, 13}, {31, 30, 13, 13},
                          {32, 31, 26, 25}, {47, 45, 26, 25}, {48, 46, 39, 38}, {62, 61, 39, 38}};
    for (const Jump& j : jumps) {
        // The added 1 hits the second pixel of each cell, where the click before the table hit the
        // first, so both pixels must lead to the same cell.
        click(24 + 2 * j.mx + 1, 264 + 2 * j.my + 1);
        EXPECT_EQ(s.left, j.left) << j.mx;
        EXPECT_EQ(s.top, j.top) << j.my;
    }
    // The tile options take no jump.
    choose(5, 5);
    ASSERT_EQ(s.mode, largeoptions);
    // choose() has put the view back to 0, 0, so an unchanged left shows that the click was
    // ignored.
    EXPECT_EQ(click(24 + 2 * 47, 264 + 2 * 30), LargeAction::none);
    EXPECT_EQ(s.left, 0);
}

// S and a click on the switch do the same thing. Changing the scale also paints over the window
// grid, so nothing of the picture in the old size is left around the new one.
TEST_F(LargeBrowse, ScaleSwitchTogglesOneToOneAndClearsTheWindow) {
    open(hexbytes("FF"));
    EXPECT_EQ(key('S'), LargeAction::acted);
    EXPECT_EQ(g.largeunscaled, 1);
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 0, 0), palettecolour(215));
    // The last painted pixel of this row; the one to its right, checked next, is black.
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 570, 426), palettecolour(215));
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 571, 426), platform::rgb(0, 0, 0));
    EXPECT_EQ(click(7, 7), LargeAction::acted);
    EXPECT_EQ(g.largeunscaled, 0);
    // Without the scale switch the window is not cleared.
    s.scaleglyph = false;
    // A colour of its own, so that any clearing by the coming key would show. The scale itself
    // still changes.
    platform::clearGrid(g.largewindowgrid, palettecolour(9));
    key('S');
    EXPECT_EQ(g.largeunscaled, 1);
    EXPECT_EQ(platform::getPoint(g.largewindowgrid, 0, 0), palettecolour(9));
}

// ------------------------------------------------------------ the tile options

TEST_F(LargeBrowse, DeleteComponentTakesTheOwnersInstruction) {
    const std::string map = hexbytes("05 08 30 07 0D 10 FF");   // main 5 at (3, 2), main 7 at (17, 3)
    open(map);
    choose(17, 3);
    EXPECT_EQ(s.mode, largeoptions);
    EXPECT_EQ(s.selx, 17);
    EXPECT_EQ(s.sely, 3);
    // The hand starts on Add component, so one Down brings it to Delete component.
    keys({VK_DOWN, 'Z'});
    // The three bytes of the instruction that owns the selected cell are cut out; the other
    // instruction and the end byte stay.
    EXPECT_EQ(s.m.map, hexbytes("05 08 30 FF"));
    EXPECT_EQ(s.m.edited, 1);
    EXPECT_EQ(s.mode, largebrowse);
    // tilegrid is indexed row first. The cell is filler again because key() rendered after the
    // deletion.
    EXPECT_EQ(s.m.tilegrid[3][17], mapfiller);
}

// No instruction draws at (0, 0), so the cell has no owner, which the panel shows as -1, and there
// is nothing to delete.
TEST_F(LargeBrowse, DeleteComponentOnAnUndrawnCellIsDisabled) {
    const std::string map = hexbytes("05 08 30 FF");
    open(map);
    choose(0, 0);
    ASSERT_EQ(s.mode, largeoptions);
    const platform::GridData c = canvas();
    EXPECT_TRUE(showstext(c, "Delete component ", 20, 172, g.disabledtextcolour));
    EXPECT_EQ(c.at(16, 168), palettecolour(g.disabledcolour));
    EXPECT_TRUE(showstext(c, "  Add component  ", 16, 148, g.buttontextcolour));
    EXPECT_TRUE(showstext(c, "-1", 80, 128, g.paneltextcolour));
    // Z on it and a click on it change nothing.
    keys({VK_DOWN, 'Z'});
    // The click counts as handled although the button is disabled, so the result alone does not
    // tell whether anything was done; the mode, the map and the edit count do.
    EXPECT_EQ(click(100, 175), LargeAction::acted);
    EXPECT_EQ(s.mode, largeoptions);
    EXPECT_EQ(s.m.map, map);
    EXPECT_EQ(s.m.edited, 0);
    // Esc and a click on the map view are Back to map.
    key(VK_ESCAPE);
    EXPECT_EQ(s.mode, largebrowse);
    choose(0, 0);
    click(300, 300);
    EXPECT_EQ(s.mode, largebrowse);
}

// ------------------------------------------------------------ the wizard

TEST_F(LargeBrowse, SingleAddedInTwoNextsAndFinish) {
    // A single has three steps: 0 position, 1 type and 2 main tile. The last one offers Finish in
    // place of Next.
    open(hexbytes("05 08 30 FF"));
    // The view cell (17, 3) clicked, then Add component.
    click(168 + 16 * 17 + 5, 16 + 16 * 3 + 9);
    ASSERT_EQ(s.mode, largeoptions);
    key('Z');
    ASSERT_EQ(s.mode, largeadding);
    // The wizard begins with a single of metatile 0 on the selected cell: row 3 and column 17 pack
    // into 0D 10.
    EXPECT_EQ(s.comp, hexbytes("00 0D 10"));
    EXPECT_EQ(s.step, 0);
    // While adding, the new component shows from the highlight strip.
    EXPECT_TRUE(sameblock(s.mapimage, 16 * 17, 16 * 3, s.m.highlight, 0, 0, 16, 16));
    EXPECT_TRUE(sameblock(s.mapimage, 16 * 3, 16 * 2, g.stripgrid, 0, 0, 16, 16));
    EXPECT_TRUE(showstext(canvas(), "  Next  ", 16, 212, g.buttontextcolour));
    key(VK_RETURN);
    EXPECT_TRUE(showstext(canvas(), "  Next  ", 16, 212, g.buttontextcolour));
    key(VK_RETURN);
    EXPECT_EQ(s.step, 2);
    const platform::GridData c = canvas();
    EXPECT_TRUE(showstext(c, " Finish ", 16, 212, g.buttontextcolour));
    EXPECT_TRUE(showstext(c, "Position", 16, 112, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "11 03", 96, 112, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "  single", 56, 128, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "00", 96, 144, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(c, g.tickglyph, 144, 112, g.tickcolour));
    EXPECT_TRUE(showsglyph(c, g.tickglyph, 144, 128, g.tickcolour));
    EXPECT_TRUE(showsglyph(c, g.dotsglyph, 144, 144, g.paneltextcolour));
    // The panel counts steps from 1, so step 2 is shown as 3. Steps already passed carry a tick
    // and the present one the dots.
    EXPECT_TRUE(showsglyph(c, '3', 56, 96, g.paneltextcolour));
    EXPECT_EQ(s.m.map, hexbytes("05 08 30 FF"));   // not counted until finished
    key(VK_RETURN);
    EXPECT_EQ(s.mode, largebrowse);
    // Finish puts the component in front of the end byte, so it is drawn last, over whatever was
    // there.
    EXPECT_EQ(s.m.map, hexbytes("05 08 30 00 0D 10 FF"));
    EXPECT_EQ(s.m.edited, 1);
    EXPECT_EQ(s.m.tilegrid[3][17], 0);
    // No longer a new component, so the render takes it from the normal strip.
    EXPECT_TRUE(sameblock(s.mapimage, 16 * 17, 16 * 3, g.stripgrid, 0, 0, 16, 16));
}

// Becoming a block adds three steps, 3 size, 4 subtype and 5 alt tile, so Finish moves from step 2
// to step 5.
TEST_F(LargeBrowse, SingleMadeABlockAndSized) {
    open(hexbytes("05 08 30 FF"));
    choose(17, 3);
    keys({'Z', VK_RETURN});   // Add component, Next: step 1
    // Edit the type: block.
    keys({VK_RIGHT, 'Z'});
    ASSERT_EQ(s.mode, largepicktype);
    // The selection opens on the type the component has at present, single.
    EXPECT_EQ(s.hand, 0);
    keys({VK_DOWN, 'Z'});
    EXPECT_EQ(s.mode, largeadding);
    EXPECT_EQ(s.hand, 0);
    // The wizard's new block is 1 x 1 and solid, with alt equal to main: 0x80 is subtype 2 with
    // metatile 0. The field editor starts a block as an outline instead.
    EXPECT_EQ(s.comp, hexbytes("40 0D 10 41 80"));
    keys({VK_RETURN, VK_RETURN});   // steps 2 and 3
    ASSERT_EQ(s.step, 3);
    // Edit the size: the cursor on the far cell, which is the first one.
    keys({VK_RIGHT, 'Z'});
    ASSERT_EQ(s.mode, largepicksize);
    // The cursor opens on the far cell, first cell plus size minus 1, so 17 + 1 - 1 = 17 for a
    // width of 1.
    EXPECT_EQ(s.cursorx(), 17);
    EXPECT_EQ(s.cursory(), 3);
    EXPECT_TRUE(showstext(marks(), "01", 32, 144, g.paneltextcolour));
    key(VK_LEFT);
    EXPECT_TRUE(showstext(marks(), "00", 32, 144, g.paneltextcolour));
    key(VK_LEFT);
    const platform::GridData d = marks();
    EXPECT_TRUE(showstext(d, "??", 32, 144, g.paneltextcolour));
    EXPECT_TRUE(showstext(d, "01", 80, 144, g.paneltextcolour));
    // Choosing such a cell keeps the selection open and the size.
    key('Z');
    EXPECT_EQ(s.mode, largepicksize);
    EXPECT_EQ(s.comp, hexbytes("40 0D 10 41 80"));
    // The cursor stands at (15, 3), so three Rights and five Downs bring it to (18, 8). W is 18 -
    // 17 + 1 = 2 and H is 8 - 3 + 1 = 6; 6 splits into 1 for the low nibble of byte 2 and 2 for
    // the top of byte 3, which gives 11 82.
    keys({VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});
    key('Z');   // (18, 8): W 2, H 6
    EXPECT_EQ(s.mode, largeadding);
    EXPECT_EQ(s.comp, hexbytes("40 0D 11 82 80"));
    // Subtype: line+.
    keys({VK_RETURN, 'Z'});
    ASSERT_EQ(s.mode, largepicksub);
    EXPECT_EQ(s.hand, 2);   // solid
    // The second entry of the list. The hand is on solid, so the 40 that follows can only come
    // from the place clicked.
    click(30, 124 + 16);
    EXPECT_EQ(s.comp, hexbytes("40 0D 11 82 40"));
    EXPECT_EQ(s.mode, largeadding);
    key(VK_RETURN);   // step 5
    EXPECT_TRUE(showstext(canvas(), " Finish ", 16, 212, g.buttontextcolour));
    key(VK_RETURN);
    EXPECT_EQ(s.m.map, hexbytes("05 08 30 40 0D 11 82 40 FF"));
}

// The frame runs from the component's first cell to the cursor, and the first cell may have been
// scrolled out of the view. Only the sides inside the view may be drawn, and nothing may spill
// above y 16, where the view begins.
TEST_F(LargeBrowse, SizeOutlineIsClippedToTheView) {
    open(hexbytes("FF"));
    s.mode = largepicksize;
    s.comp = hexbytes("40 0D 10 41 80");   // first cell (17, 3)
    s.left = 13;
    s.top = 13;   // the first cell lies above the view
    s.cursorcol = 6;
    s.cursorrow = 2;   // the cursor on (19, 15)
    const platform::GridData d = marks();
    const platform::Colour c = palettecolour(g.mapcursorcolour);
    // Pixel edges of the frame: the first cell is view column 17 - 13 = 4 and the cursor is view
    // column 6, row 2. The added 15 leads to the last pixel of the cursor's cell.
    const int x1 = 168 + 16 * 4, x2 = 168 + 16 * 6 + 15, y2 = 16 + 16 * 2 + 15;
    EXPECT_EQ(d.at(x1, 16), c);   // the left edge, cut at the view's top
    EXPECT_EQ(d.at(x2, 16), c);
    EXPECT_EQ(d.at(x1 + 5, y2), c);   // the bottom edge
    EXPECT_NE(d.at(x1 + 5, 16), c);   // no top edge: it lies above the view
    EXPECT_NE(d.at(x1, 15), c);
}

TEST_F(LargeBrowse, BackAtStepZeroAndCancelDropTheComponent) {
    const std::string map = hexbytes("05 08 30 FF");
    open(map);
    choose(17, 3);
    key('Z');
    EXPECT_TRUE(showstext(canvas(), "  Back  ", 16, 236, g.disabledtextcolour));
    // There is no step before 0, so the key must neither lower the step nor leave the wizard; the
    // click on the button is tried as well.
    key(VK_BACK);
    EXPECT_EQ(s.step, 0);
    EXPECT_EQ(s.mode, largeadding);
    click(20, 240);
    EXPECT_EQ(s.step, 0);
    // From step 1 the same key does go back, which shows that it was refused before because of the
    // step.
    key(VK_RETURN);
    key(VK_BACK);
    EXPECT_EQ(s.step, 0);
    // Cancel: the component dropped, the map untouched.
    key(VK_ESCAPE);
    EXPECT_EQ(s.mode, largebrowse);
    EXPECT_EQ(s.m.map, map);
    EXPECT_EQ(s.m.edited, 0);
    // The component had been drawn into the tile grid while adding, so the cancel has to render
    // again to give the cell back to the filler.
    EXPECT_EQ(s.m.tilegrid[3][17], mapfiller);
}

// The component lives in s.comp until Finish, so the map can be saved at any step without removing
// anything from it first.
TEST_F(LargeBrowse, SavingInMidWizardLeavesTheMapWithoutTheComponent) {
    const std::string map = hexbytes("05 08 30 FF");
    open(map);
    choose(17, 3);
    keys({'Z', VK_RETURN});
    EXPECT_EQ(click(20, 20), LargeAction::save);
    EXPECT_EQ(s.m.map, map);
    // largeinput only reports the action and leaves the mode alone, so the test can go on in the
    // wizard after a save and a cancel.
    EXPECT_EQ(click(100, 20), LargeAction::cancel);
    // Enter in the wizard is Next, not Save; Esc in browsing is Cancel.
    EXPECT_EQ(key(VK_RETURN), LargeAction::acted);
    // Set directly, to give the same two keys their browsing meaning.
    s.mode = largebrowse;
    EXPECT_EQ(key(VK_RETURN), LargeAction::save);
    EXPECT_EQ(key(VK_ESCAPE), LargeAction::cancel);
}

TEST_F(LargeBrowse, SelectionsCancelBackToTheWizard) {
    open(hexbytes("FF"));
    choose(17, 3);
    key('Z');
    // Position: Edit, then a click on the map view.
    keys({VK_RIGHT, 'Z'});
    ASSERT_EQ(s.mode, largepickpos);
    click(168 + 16 * 2, 16 + 16 * 20);
    EXPECT_EQ(s.mode, largeadding);
    // Row 20 is 20 << 2 = 0x50 and column 2 is 2 << 4 = 0x20. The metatile byte is not touched.
    EXPECT_EQ(s.comp, hexbytes("00 50 20"));   // (2, 20)
    // Every selection leaves by Esc or its Cancel button with the hand on 0.
    struct Leave {
        int step;
        bool byclick;
    };
    // The component is a single, so steps 0 to 2 are the ones it has.
    for (const Leave l : {Leave{0, false}, Leave{1, true}, Leave{2, false}}) {
        s.step = l.step;
        s.hand = 1;
        key('Z');
        // The selection modes follow the wizard's steps in order, so the mode a step opens is
        // largepickpos plus the step number. New modes must not be put between them.
        ASSERT_EQ(s.mode, largepickpos + l.step);
        if (l.byclick) click(40, 240);
        else key(VK_ESCAPE);
        EXPECT_EQ(s.mode, largeadding);
        EXPECT_EQ(s.hand, 0);
    }
    EXPECT_EQ(s.comp, hexbytes("00 50 20"));
}

// Draws the expected panel in a grid of its own and compares whole areas, so a mark left in a
// second place fails as well as one that is missing.
TEST_F(LargeBrowse, MarksOfEachModeStandOnTheHand) {
    struct Mark {
        int mode, hand;
        int x, y;        // the hand's top-left, or the outline's for the tile grid
        bool outline;
    };
    // In the wizard hand 0 is Next at the upper left and 3 is Cancel at the lower right. The tile
    // grid has eight metatiles a row from (16, 120): 9 is column 1, row 1, at (32, 136), and 31 is
    // column 7, row 3, at (128, 168).
    const Mark marks_[] = {{largeoptions, 2, 4, 196, false}, {largeadding, 3, 80, 236, false},
                           {largeadding, 0, 8, 212, false},  {largepicktype, 1, 16, 144, false},
                           {largepicksub, 3, 16, 176, false}, {largepickmain, 9, 32, 136, true},
                           {largepickalt, 31, 128, 168, true}};
    open(hexbytes("FF"));
    const int ref = platform::createGrid(568, 424);
    for (const Mark& m : marks_) {
        s.mode = m.mode;
        s.hand = m.hand;
        platform::clearGrid(ref, palettecolour(g.backgroundcolour));
        // The view's box is drawn on the miniature in each of these modes, so the expected picture
        // needs it too, here for a view at 0, 0.
        platform::drawBox(ref, 24, 264, 24 + 47, 264 + 47, palettecolour(g.altcursorcolour));
        if (m.outline) platform::drawBox(ref, m.x, m.y, m.x + 15, m.y + 15, palettecolour(g.mapcursorcolour));
        else drawhand(ref, m.x, m.y);
        marks();
        // Limited to the panel's 160 columns; the map view to the right may carry a cursor that
        // this test does not describe.
        EXPECT_TRUE(sameblock(g.largedisplaygrid, 0, 0, ref, 0, 0, 160, 400)) << m.mode << " " << m.hand;
    }
    platform::destroyGrid(ref);
}

TEST_F(LargeBrowse, PanelTextsAndHelpLineOfEachMode) {
    struct Text {
        int mode;
        const char* text;
        int x, y;
        int colour;   // 0 panel text, 1 button text, 2 list text, 3 help line text
    };
    // The same line serves the selection modes that have it in the table.
    const char* const select = " arrows:move  Z:select  LMB:select  esc:cancel select";
    const Text texts[] = {
        {largebrowse, "current tile:", 16, 104, 0},
        {largeoptions, "tile options", 16, 88, 0},
        {largeoptions, "selected tile:", 16, 104, 0},
        {largeoptions, "  Tile details   ", 20, 196, 1},
        {largeoptions, "   Back to map   ", 16, 220, 1},
        {largeoptions, " arrows:move  Z:select  LMB:select  esc:back to map", 0, 416, 3},
        {largeadding, "adding component", 16, 88, 0},
        {largeadding, "step", 16, 96, 0},
        {largeadding, "  Edit  ", 88, 212, 1},
        {largeadding, " Cancel ", 88, 236, 1},
        {largeadding, " arrows:move  Z:select  LMB:select  esc:cancel add", 0, 416, 3},
        {largepickpos, "adding component", 16, 88, 0},
        {largepickpos, "select position", 16, 104, 0},
        {largepickpos, " Cancel ", 16, 236, 1},
        {largepickpos, select, 0, 416, 3},
        {largepicktype, "select type", 16, 104, 0},
        {largepicktype, "single", 32, 128, 2},
        {largepicktype, "block", 32, 144, 2},
        {largepicktype, "serial", 32, 160, 2},
        {largepicktype, select, 0, 416, 3},
        {largepickmain, "select tile", 16, 104, 0},
        {largepickmain, " Cancel ", 16, 236, 1},
        {largepicksize, "select size", 16, 104, 0},
        {largepicksize, "W", 16, 144, 0},
        {largepicksize, "H", 64, 144, 0},
        {largepicksub, "select type", 16, 104, 0},
        {largepicksub, "outline", 32, 128, 2},
        {largepicksub, "line+", 32, 144, 2},
        {largepicksub, "solid", 32, 160, 2},
        {largepicksub, "solid+", 32, 176, 2},
        {largepickalt, "select tile", 16, 104, 0},
        {largepickalt, select, 0, 416, 3},
    };
    open(hexbytes("05 08 30 FF"));
    // The wizard modes draw from the component, so it has to be a valid block before one of them
    // is set directly.
    s.comp = hexbytes("40 0D 10 41 80");
    for (const Text& t : texts) {
        s.mode = t.mode;
        // In the order of Text's colour numbers; changing one means changing the other.
        const int colours[] = {g.paneltextcolour, g.buttontextcolour, g.listtextcolour, g.helplinetextcolour};
        EXPECT_TRUE(showstext(canvas(), t.text, t.x, t.y, colours[t.colour])) << t.mode << " " << t.text;
    }
    // The list boxes and the grid of metatiles.
    s.mode = largepicktype;
    platform::GridData c = canvas();
    // The type list has three entries and ends at y 175. The subtype list has four and is 8 pixels
    // wider, so it ends at x 95 and y 191.
    EXPECT_EQ(c.at(24, 120), palettecolour(g.listcolour));
    EXPECT_EQ(c.at(87, 175), palettecolour(g.listcolour));
    EXPECT_NE(c.at(88, 175), palettecolour(g.listcolour));
    s.mode = largepicksub;
    c = canvas();
    EXPECT_EQ(c.at(95, 191), palettecolour(g.listcolour));
    EXPECT_NE(c.at(96, 191), palettecolour(g.listcolour));
    EXPECT_NE(c.at(95, 192), palettecolour(g.listcolour));
    // The strip is one flat colour, so without this patch any metatile would match any cell of the
    // grid.
    platform::fillBox(g.stripgrid, 16 * 13, 0, 16 * 13 + 15, 15, palettecolour(50));
    s.mode = largepickalt;
    canvas();
    // Metatile 13: column 5, row 1 of the grid.
    EXPECT_TRUE(sameblock(g.largecanvasgrid, 16 + 16 * 5, 120 + 16, g.stripgrid, 16 * 13, 0, 16, 16));
    // Guards against a grid shifted by one column.
    EXPECT_FALSE(sameblock(g.largecanvasgrid, 16 + 16 * 4, 120 + 16, g.stripgrid, 16 * 13, 0, 16, 16));
}

TEST_F(LargeBrowse, StepLinesOfABlockAtItsLastStep) {
    open(hexbytes("FF"));
    // Main 7 and alt 3 drawn in colours of their own on the strip.
    platform::fillBox(g.stripgrid, 16 * 7, 0, 16 * 7 + 15, 15, palettecolour(50));
    platform::fillBox(g.stripgrid, 16 * 3, 0, 16 * 3 + 15, 15, palettecolour(51));
    s.mode = largeadding;
    // 0x82 has 2 in its top bits and W 2 below them, and with the 1 from byte 2 H is 1 * 4 + 2 =
    // 6. 0x43 is subtype 1 with metatile 3.
    s.comp = hexbytes("47 0D 11 82 43");   // (17, 3), W 2, H 6, line+, alt 3
    // Step 5 exists only for a block and shows all six lines at once, so it is set directly rather
    // than reached by keys.
    s.step = 5;
    const platform::GridData c = canvas();
    EXPECT_TRUE(showsglyph(c, '6', 56, 96, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "11 03", 96, 112, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "   block", 56, 128, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "Main tile", 16, 144, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "07", 96, 144, g.paneltextcolour));
    // The picture is 16 pixels high and the text 8, so it starts 4 pixels above its line at y 144
    // to be centred on it.
    EXPECT_TRUE(sameblock(g.largecanvasgrid, 120, 140, g.stripgrid, 16 * 7, 0, 16, 16));
    EXPECT_TRUE(showstext(c, "Size", 16, 160, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "02 06", 96, 160, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "Subtype", 16, 176, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "  line+", 80, 176, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "Alt tile", 16, 192, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, "03", 96, 192, g.paneltextcolour));
    EXPECT_TRUE(sameblock(g.largecanvasgrid, 120, 188, g.stripgrid, 16 * 3, 0, 16, 16));
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(showsglyph(c, g.tickglyph, 144, 112 + 16 * k, g.tickcolour)) << k;
    EXPECT_TRUE(showsglyph(c, g.dotsglyph, 144, 192, g.paneltextcolour));
    EXPECT_TRUE(showstext(c, " Finish ", 16, 212, g.buttontextcolour));
    EXPECT_TRUE(showstext(c, "  Back  ", 16, 236, g.buttontextcolour));
    // At step 3 the lines stop at Size, which carries the dots.
    s.step = 3;
    const platform::GridData d = canvas();
    EXPECT_TRUE(showsglyph(d, g.dotsglyph, 144, 160, g.paneltextcolour));
    // Steps still to come get no line at all, although the component already has a subtype and an
    // alt tile.
    EXPECT_FALSE(showstext(d, "Subtype", 16, 176, g.paneltextcolour));
    EXPECT_FALSE(showstext(d, "Alt tile", 16, 192, g.paneltextcolour));
    EXPECT_TRUE(showstext(d, "  Next  ", 16, 212, g.buttontextcolour));
}

TEST_F(LargeBrowse, MiniatureColoursByRowAndClassWithTheNewComponentLit) {
    // row picks the palette and cls the colour within it for a metatile. Metatile 0 keeps row 0
    // and is given class 3, so its colour differs from the other two.
    s.m.classes.row[5] = 2;
    s.m.classes.cls[5] = 1;
    s.m.classes.row[30] = 1;
    s.m.classes.cls[30] = 2;
    s.m.classes.cls[0] = 3;
    open(hexbytes("05 08 30 FF"));   // metatile 5 at (3, 2), the filler 30 elsewhere
    const auto colour = [](int row, int cls) { return palettecolour(g.schemepalettes[size_t(row)][size_t(cls)]); };
    platform::GridData c = canvas();
    // A map cell is 2 x 2 pixels on the miniature, and all four are checked.
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) {
            EXPECT_EQ(c.at(24 + 2 * 3 + dx, 264 + 2 * 2 + dy), colour(2, 1));
            EXPECT_EQ(c.at(24 + 2 * 17 + dx, 264 + 2 * 3 + dy), colour(1, 2));
        }
    // The last pixel of the last cell, (62, 61), which lies at (149, 387).
    EXPECT_EQ(c.at(24 + 2 * 62 + 1, 264 + 2 * 61 + 1), colour(1, 2));
    // Adding a single of metatile 0 at (17, 3): its cell in the highlight row.
    choose(17, 3);
    key('Z');
    ASSERT_EQ(s.mode, largeadding);
    c = canvas();
    // While it is being added, the component takes its palette from the highlight row but keeps
    // its own class, 3.
    EXPECT_EQ(c.at(24 + 2 * 17, 264 + 2 * 3), colour(g.palhighlight, 3));
    EXPECT_EQ(c.at(24 + 2 * 17 + 1, 264 + 2 * 3 + 1), colour(g.palhighlight, 3));
    EXPECT_EQ(c.at(24 + 2 * 3, 264 + 2 * 2), colour(2, 1));
    // Finished, it takes the colours of its own row.
    keys({VK_RETURN, VK_RETURN, VK_RETURN});
    ASSERT_EQ(s.mode, largebrowse);
    EXPECT_EQ(canvas().at(24 + 2 * 17, 264 + 2 * 3), colour(0, 3));
}

// largesettype rewrites the component in place. New parts start at size 1 x 1, subtype solid and
// alt equal to main, while parts the old type already had are kept. Going to a single also clears
// the low nibble of byte 2, which held H's high bits, so 11 becomes 10. A serial of width 0 gets
// width 1 as a block, with its H of 2 kept: 80 becomes 81.
TEST(LargeWizardBytes, ChooseTypeByTheWizardsRule) {
    struct TypeCase {
        const char* what;
        std::string from;
        int type;
        std::string to;
    };
    const TypeCase cases[] = {
        {"single to block", hexbytes("07 0D 10"), mapblock, hexbytes("47 0D 10 41 87")},
        {"single to serial", hexbytes("07 0D 10"), mapserial, hexbytes("87 0D 10 41")},
        {"single to single", hexbytes("07 0D 10"), mapsingle, hexbytes("07 0D 10")},
        {"block keeps its size, alt and mode", hexbytes("47 0D 11 82 C3"), mapblock, hexbytes("47 0D 11 82 C3")},
        {"block to single", hexbytes("47 0D 11 82 C3"), mapsingle, hexbytes("07 0D 10")},
        {"block to serial keeps the size", hexbytes("47 0D 11 82 C3"), mapserial, hexbytes("87 0D 11 82")},
        {"serial of width 0 to block", hexbytes("87 0D 10 80"), mapblock, hexbytes("47 0D 10 81 87")},
        {"a single's alt and mode come back to block", hexbytes("07 0D 10"), mapblock, hexbytes("47 0D 10 41 87")},
    };
    for (const TypeCase& c : cases) {
        std::string comp = c.from;
        largesettype(comp, c.type);
        EXPECT_EQ(comp, c.to) << c.what;
    }
}

// These setters change only their own bits. Position 62, 61 packs into F7 E1: 61 << 2 is F4, plus
// 3 from the column, then E for its low bits beside the old nibble 1. Size 63 x 62 gives 0F BF, as
// 62 is 15 * 4 + 2. The tile setter's second argument is the wizard step, 2 for main and 5 for
// alt; setting main also moves a block's alt, even one that differed. A far cell just left of the
// first one, which would mean W 0, is refused.
TEST(LargeWizardBytes, MetatileSubtypeSizeAndPosition) {
    struct Edit {
        const char* what;
        std::string from;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(std::string&);
        std::string to;
    };
    const Edit edits[] = {
        {"main tile of a block, alt follows", hexbytes("47 0D 11 82 C3"),
         [](std::string& c) { largesettile(c, 2, 0x1A); }, hexbytes("5A 0D 11 82 DA")},
        {"main tile of a single", hexbytes("07 0D 10"), [](std::string& c) { largesettile(c, 2, 0x1F); },
         hexbytes("1F 0D 10")},
        {"alt tile", hexbytes("47 0D 11 82 C3"), [](std::string& c) { largesettile(c, 5, 0x11); },
         hexbytes("47 0D 11 82 D1")},
        {"subtype", hexbytes("47 0D 11 82 C3"), [](std::string& c) { largesetsubtype(c, 1); },
         hexbytes("47 0D 11 82 43")},
        {"subtype of a serial does nothing", hexbytes("87 0D 10 41"), [](std::string& c) { largesetsubtype(c, 1); },
         hexbytes("87 0D 10 41")},
        {"position keeps H's high bits", hexbytes("47 0D 11 82 C3"),
         [](std::string& c) { largesetposition(c, 62, 61); }, hexbytes("47 F7 E1 82 C3")},
        {"size 63 x 62", hexbytes("47 00 00 41 C3"), [](std::string& c) { largesetsize(c, 62, 61); },
         hexbytes("47 00 0F BF C3")},
        {"size refused left of the first cell", hexbytes("47 0D 10 41 80"),
         [](std::string& c) { EXPECT_FALSE(largesetsize(c, 16, 3)); }, hexbytes("47 0D 10 41 80")},
        {"size refused above the first cell", hexbytes("47 0D 10 41 80"),
         [](std::string& c) { EXPECT_FALSE(largesetsize(c, 20, 2)); }, hexbytes("47 0D 10 41 80")},
        {"size refused for a single", hexbytes("07 0D 10"), [](std::string& c) { EXPECT_FALSE(largesetsize(c, 20, 5)); },
         hexbytes("07 0D 10")},
    };
    for (const Edit& e : edits) {
        std::string comp = e.from;
        e.change(comp);
        EXPECT_EQ(comp, e.to) << e.what;
    }
    // The insertion point is before the end byte, also when that is the only byte of the map.
    EXPECT_EQ(largeinsert(hexbytes("05 08 30 FF"), hexbytes("00 0D 10")), hexbytes("05 08 30 00 0D 10 FF"));
    EXPECT_EQ(largeinsert(hexbytes("FF"), hexbytes("00 0D 10")), hexbytes("00 0D 10 FF"));
}

// ------------------------------------------------------------ the silent tidy

TEST_F(LargeBrowse, SilentTidyDeletesOnlyWithAutoTidyAndNotWhileAdding) {
    // Two singles on the same cell make the first one invisible, so the render may drop it. The
    // component under construction must not cause deletions, which is why adding mode holds the
    // tidy back even when it is switched on.
    struct TidyCase {
        const char* what;
        std::string map;
        int autotidy, mode;
        std::string after;
        int edited;
    };
    const TidyCase cases[] = {
        {"every instruction draws", hexbytes("05 08 30 07 0D 10 FF"), 1, largebrowse,
         hexbytes("05 08 30 07 0D 10 FF"), 0},
        {"overdrawn, auto tidy on", hexbytes("01 00 00 02 00 00 FF"), 1, largebrowse, hexbytes("02 00 00 FF"), 1},
        {"overdrawn, auto tidy off", hexbytes("01 00 00 02 00 00 FF"), 0, largebrowse,
         hexbytes("01 00 00 02 00 00 FF"), 0},
        {"overdrawn while adding", hexbytes("01 00 00 02 00 00 FF"), 1, largeadding,
         hexbytes("01 00 00 02 00 00 FF"), 0},
        {"overdrawn in the size selection", hexbytes("01 00 00 02 00 00 FF"), 1, largepicksize,
         hexbytes("02 00 00 FF"), 1},
    };
    for (const TidyCase& c : cases) {
        // The new state below would lose these two handles, and TearDown could then no longer
        // destroy their grids.
        const int image = s.mapimage, highlight = s.m.highlight;
        s = LargeWindowState{};
        s.mapimage = image;
        s.m.highlight = highlight;
        // Set before open(), because the tidy happens in the render that open() runs and depends
        // on the mode.
        s.mode = c.mode;
        s.comp = hexbytes("03 F7 E0");   // (62, 61), clear of the cases' cells
        open(c.map, c.autotidy);
        EXPECT_EQ(s.m.map, c.after) << c.what;
        // A tidy that deletes something counts as an edit; one that finds nothing to delete must
        // leave the count at 0.
        EXPECT_EQ(s.m.edited, c.edited) << c.what;
        // The render always hands over to the redraw and clears its own flag, whether or not the
        // map changed.
        EXPECT_TRUE(s.redraw) << c.what;
        EXPECT_FALSE(s.render) << c.what;
    }
}

}  // namespace
