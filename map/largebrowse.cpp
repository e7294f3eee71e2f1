/*
 * Draws the map window and turns each key or click into a change of one LargeWindowState.
 * rebuildlargetiles prepares the tile pictures and asks a render, renderlarge decodes the map into
 * grids, split list and map image and asks a redraw, and then drawlargepanel paints the fixed
 * picture of the mode and drawlargemarks the moving parts above it. largeinput sends one input to
 * the handler for the current mode, which changes the state and raises the flags again. A
 * component being added lives in s.comp and enters s.m.map only at Finish, so leaving the wizard
 * early costs the map nothing.
 */
#include "map/largebrowse.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/largeconfig.h"
#include "map/largemoves.h"
#include "map/largeoverlays.h"
#include "map/mapops.h"
#include "map/maptidy.h"
#include "map/names.h"
#include "platform/platform.h"
#include "map/tiledetails.h"
#include "rooms/roomcanvas.h"

namespace qv {

namespace {

// Where the map view and the miniature lie on the canvas.
constexpr int viewx = 168, viewy = 16, viewx2 = 551, viewy2 = 399;
// The area is 126 by 124 pixels, which at 2 pixels a cell holds 63 columns and 62 rows. Drawing,
// the view box and the click test all rely on that factor of 2.
constexpr int minix = 24, miniy = 264, minix2 = 149, miniy2 = 387;

std::string padleft(const std::string& t, size_t n) { return t.size() >= n ? t : std::string(n - t.size(), ' ') + t; }

void text(int grid, const std::string& t, int x, int y) { drawtext(grid, t, x, y, g.paneltextcolour); }

void button(int grid, int x1, int y1, int x2, int y2, const std::string& label, int tx, int ty, bool enabled = true) {
    fillbox(grid, x1, y1, x2, y2, enabled ? g.buttoncolour : g.disabledcolour);
    drawtext(grid, label, tx, ty, enabled ? g.buttontextcolour : g.disabledtextcolour);
}

// x and y are copies, so bringing them into the map before indexing leaves the caller's position
// as it was.
int cellof(const MapGrid& grid, int x, int y) {
    clampmappos(x, y);
    return grid[size_t(y)][size_t(x)];
}

// The index the new component has in the split list while adding.
bool isnewcomp(const LargeWindowState& s, int owner) {
    // The new component is the last step before the end of the list. This holds only while the
    // split list comes from a render made in largeadding, since that render decodes the map with
    // the component put in.
    return s.mode == largeadding && owner >= 0 && owner == s.m.endindex() - 1;
}

void drawxytc(int grid) {
    drawglyph(grid, 'X', 16, 120, g.paneltextcolour);
    drawglyph(grid, 'Y', 64, 120, g.paneltextcolour);
    drawglyph(grid, 'T', 16, 128, g.paneltextcolour);
    drawglyph(grid, 'C', 64, 128, g.paneltextcolour);
}

// Shared by the fixed panel, for the selected cell, and by the marks, for the cursor cell.
// Position and tile are in hex but the owner is decimal, so a cell without an owner shows -1.
void drawcellvalues(const LargeWindowState& s, int grid, int x, int y) {
    text(grid, hexdigits(x, 2), 32, 120);
    text(grid, hexdigits(y, 2), 80, 120);
    text(grid, hexdigits(cellof(s.m.tilegrid, x, y), 2), 32, 128);
    text(grid, std::to_string(cellof(s.m.ownergrid, x, y)), 80, 128);
}

// Paints from the decoded grids, not from the map image, so it is only as fresh as the last
// renderlarge. Each cell becomes a block of 2 by 2 pixels in a single colour, looked up by the
// palette row and class of its metatile.
void drawminiature(const LargeWindowState& s, int c) {
    fillbox(c, minix, miniy, minix2, miniy2, g.spritebgcolour);
    const auto& pals = g.schemepalettes;
    for (int r = 0; r < maprows; ++r)
        for (int col = 0; col < mapcols; ++col) {
            const int t = s.m.tilegrid[size_t(r)][size_t(col)] & 31;
            int row = s.m.classes.row[t];
            const int cls = s.m.classes.cls[t];
            // Only the row is swapped, so the new component keeps its class and stands out by
            // palette alone.
            if (isnewcomp(s, s.m.ownergrid[size_t(r)][size_t(col)])) row = g.palhighlight;
            int colour = 0;
            // A row or class outside the loaded palettes leaves colour 0 instead of indexing past
            // the end.
            if (row >= 0 && size_t(row) < pals.size() && cls >= 0 && size_t(cls) < pals[size_t(row)].size())
                colour = pals[size_t(row)][size_t(cls)];
            fillbox(c, minix + 2 * col, miniy + 2 * r, minix + 2 * col + 1, miniy + 2 * r + 1, colour);
        }
}

// Shows the steps reached so far, with a tick on those before s.step and dots on the current one.
// Lines are 16 pixels apart from y 112, so step 5 lies at 192 and still ends above the buttons at
// 208.
void drawsteplines(const LargeWindowState& s, int c) {
    const MapComponent k = unpackcomponent(s.comp);
    for (int i = 0; i <= s.step && i <= 5; ++i) {
        const int y = 112 + 16 * i;
        switch (i) {
        case 0:
            text(c, "Position", 16, y);
            text(c, hexdigits(k.x, 2) + " " + hexdigits(k.y, 2), 96, y);
            break;
        case 1:
            text(c, "Type", 16, y);
            text(c, padleft(mapcmdtypename(k.type), 8), 56, y);
            break;
        case 2:
            text(c, "Main tile", 16, y);
            text(c, hexdigits(k.main, 2), 96, y);
            copymetatile(c, g.stripgrid, k.main & 31, 120, y - 4);
            break;
        case 3:
            text(c, "Size", 16, y);
            text(c, hexdigits(k.w, 2) + " " + hexdigits(k.h, 2), 96, y);
            break;
        case 4:
            text(c, "Subtype", 16, y);
            text(c, padleft(mapsubtypename(k.mode), 7), 80, y);
            break;
        case 5:
            text(c, "Alt tile", 16, y);
            text(c, hexdigits(k.alt, 2), 96, y);
            copymetatile(c, g.stripgrid, k.alt & 31, 120, y - 4);
            break;
        }
        if (i < s.step)
            drawglyph(c, g.tickglyph, 144, y, g.tickcolour);
        else
            drawglyph(c, g.dotsglyph, 144, y, g.paneltextcolour);
    }
}

const char* helptext(int mode) {
    switch (mode) {
    case largebrowse: return " arrows:move  Z:select  LMB:select  enter:save  esc:cancel  tab:config";
    case largeoptions: return " arrows:move  Z:select  LMB:select  esc:back to map";
    case largeadding: return " arrows:move  Z:select  LMB:select  esc:cancel add";
    default: return " arrows:move  Z:select  LMB:select  esc:cancel select";
    }
}

}  // namespace

// The tilesets must be read before the two strips are drawn from them. The map image still holds
// the old pictures afterwards, which is why a render is asked for here.
void rebuildlargetiles(LargeWindowState& s) {
    platform::clearGrid(g.largewindowgrid, palettecolour(g.backgroundcolour));
    readmaptiles(s.m);
    drawmapstrip(s.m);
    drawhighlightstrip(s.m);
    s.rebuild = false;
    s.render = true;
}

void renderlarge(LargeWindowState& s) {
    // Tidying may change s.m.map, so it has to come before the map is copied into work and decoded
    // below. The test is on the mode alone, so it also runs while one of the wizard's selections
    // is open.
    if (s.mode != largeadding && s.m.autotidy &&
        tidysteps(s.m.map, s.m.split, s.m.tilegrid, s.m.ownergrid) > 0)
        s.m.edited = 1;
    // While adding, the component is put into a temporary map, so s.m.map stays as it was. The
    // grids and split list then describe work rather than s.m.map, and another render is needed
    // once the wizard is left.
    const std::string work = s.mode == largeadding ? largeinsert(s.m.map, s.comp) : s.m.map;
    s.m.split.clear();
    decodemap(work, s.m.tilegrid, s.m.ownergrid, s.m.split, -1);
    for (int r = 0; r < maprows; ++r)
        for (int c = 0; c < mapcols; ++c) {
            const bool lit = isnewcomp(s, s.m.ownergrid[size_t(r)][size_t(c)]);
            copymetatile(s.mapimage, lit ? s.m.highlight : g.stripgrid, s.m.tilegrid[size_t(r)][size_t(c)] & 31,
                         canvascell * c, canvascell * r);
        }
    // The overlays go into the same image as the cells, so they must be drawn after them or the
    // tiles would cover them.
    drawlargeoverlays(s);
    s.render = false;
    s.redraw = true;
}

void drawlargepanel(LargeWindowState& s) {
    const int c = g.largecanvasgrid;
    drawminiature(s, c);
    switch (s.mode) {
    case largebrowse:
        text(c, "now browsing map", 16, 88);
        text(c, "current tile:", 16, 104);
        drawxytc(c);
        drawlargelegend(s, c);
        button(c, 16, 232, 79, 247, " Config ", 16, 236);
        break;
    case largeoptions: {
        text(c, "tile options", 16, 88);
        text(c, "selected tile:", 16, 104);
        drawxytc(c);
        drawcellvalues(s, c, s.selx, s.sely);
        // An owner of -1 means that no component made this cell, so there is nothing to delete.
        // tilebutton makes the same test, so the greyed button also does nothing when it is
        // chosen.
        const bool owned = cellof(s.m.ownergrid, s.selx, s.sely) != -1;
        button(c, 16, 144, 151, 159, "  Add component  ", 16, 148);
        button(c, 16, 168, 151, 183, "Delete component ", 20, 172, owned);
        button(c, 16, 192, 151, 207, "  Tile details   ", 20, 196);
        button(c, 16, 216, 151, 231, "   Back to map   ", 16, 220);
        break;
    }
    case largeadding:
        text(c, "adding component", 16, 88);
        text(c, "step", 16, 96);
        drawglyph(c, '1' + std::clamp(s.step, 0, 8), 56, 96, g.paneltextcolour);
        drawsteplines(s, c);
        // The label follows the same largecomplete test as nextorfinish, so it tells which of the
        // two the button will do.
        button(c, 16, 208, 79, 223, largecomplete(s) ? " Finish " : "  Next  ", 16, 212);
        button(c, 88, 208, 151, 223, "  Edit  ", 88, 212);
        button(c, 16, 232, 79, 247, "  Back  ", 16, 236, s.step > 0);
        button(c, 88, 232, 151, 247, " Cancel ", 88, 236);
        break;
    // The selections share this title and a Cancel button that leads back to the wizard, not out
    // of it. The inner switch adds what is special to each.
    default:
        text(c, "adding component", 16, 88);
        button(c, 16, 232, 79, 247, " Cancel ", 16, 236);
        switch (s.mode) {
        case largepickpos:
            text(c, "select position", 16, 104);
            drawxytc(c);
            drawlargelegend(s, c);
            break;
        case largepicktype:
            text(c, "select type", 16, 104);
            fillbox(c, 24, 120, 87, 175, g.listcolour);
            // The text of row i starts at 128 + 16 * i, while clickinput counts its rows from 124,
            // so each clickable band begins 4 pixels above its text.
            for (int i = 0; i < 3; ++i) drawtext(c, mapcmdtypename(i), 32, 128 + 16 * i, g.listtextcolour);
            break;
        case largepickmain:
        case largepickalt:
            text(c, "select tile", 16, 104);
            // Eight tiles to a row. Tile 19 is column 3 of row 2 and lands at x 64, y 152; the
            // marks and clickinput use the same layout and must change with it.
            for (int i = 0; i < metatilecount; ++i)
                copymetatile(c, g.stripgrid, i, 16 + 16 * (i % 8), 120 + 16 * (i / 8));
            break;
        case largepicksize:
            text(c, "select size", 16, 104);
            drawxytc(c);
            drawlargelegend(s, c);
            drawglyph(c, 'W', 16, 144, g.paneltextcolour);
            drawglyph(c, 'H', 64, 144, g.paneltextcolour);
            break;
        case largepicksub:
            text(c, "select type", 16, 104);
            fillbox(c, 24, 120, 95, 191, g.listcolour);
            for (int i = 0; i < 4; ++i) drawtext(c, mapsubtypename(i), 32, 128 + 16 * i, g.listtextcolour);
            break;
        default: break;
        }
        break;
    }
    drawtext(c, helptext(s.mode), 0, 416, g.helplinetextcolour);
}

void drawlargemarks(LargeWindowState& s) {
    const int d = g.largedisplaygrid;
    // The view is 24 cells wide and high, hence 48 miniature pixels. With left 10 and top 5 the
    // box runs from 44, 274 to 91, 321.
    platform::drawBox(d, minix + 2 * s.left, miniy + 2 * s.top, minix + 2 * s.left + 47, miniy + 2 * s.top + 47,
                      palettecolour(g.altcursorcolour));
    const int px = viewx + 16 * s.cursorcol, py = viewy + 16 * s.cursorrow;
    switch (s.mode) {
    case largebrowse:
    case largepickpos:
        platform::drawBox(d, px, py, px + 15, py + 15, palettecolour(g.mapcursorcolour));
        drawcellvalues(s, d, s.cursorx(), s.cursory());
        break;
    case largeoptions:
        platform::drawBox(d, px, py, px + 15, py + 15, palettecolour(158));
        // The tile option buttons are 24 pixels apart, so hand 0 to 3 points at the button with
        // the same number in tilebutton.
        drawhand(d, 4, 148 + 24 * s.hand);
        break;
    // Bit 0 of the hand is the right column and bit 1 the lower row. Hand 3 gives x 80 and y 236,
    // beside Cancel.
    case largeadding: drawhand(d, 8 + 72 * (s.hand & 1), 212 + 12 * (s.hand & 2)); break;
    case largepicktype:
    case largepicksub: drawhand(d, 16, 128 + 16 * s.hand); break;
    case largepickmain:
    case largepickalt: {
        const int x = 16 + 16 * (s.hand % 8), y = 120 + 16 * (s.hand / 8);
        platform::drawBox(d, x, y, x + 15, y + 15, palettecolour(g.mapcursorcolour));
        break;
    }
    case largepicksize: {
        drawcellvalues(s, d, s.cursorx(), s.cursory());
        const MapComponent k = unpackcomponent(s.comp);
        // Both end cells count: a component starting at column 5 with the cursor on column 8 has
        // width 4. A cursor far enough left of or above the start makes the value negative, shown
        // as question marks.
        const int w = s.cursorx() - k.x + 1, h = s.cursory() - k.y + 1;
        text(d, w < 0 ? "??" : hexdigits(w, 2), 32, 144);
        text(d, h < 0 ? "??" : hexdigits(h, 2), 80, 144);
        // The outline from the first cell's top-left corner to the cursor
        // cell's bottom-right one, each edge only where it lies in the view.
        const platform::Colour col = palettecolour(g.mapcursorcolour);
        // The first cell may have been scrolled out of the view. With k.x 10 and left 12, x1 is
        // 136, left of the view's 168, so the left edge is not drawn and the horizontal lines
        // start at 168.
        const int x1 = viewx + 16 * (k.x - s.left), y1 = viewy + 16 * (k.y - s.top);
        const int x2 = px + 15, y2 = py + 15;
        // min and max put the ends in order, since the cursor may lie left of or above the first
        // cell; the clamp then keeps the lines off the panel and frame.
        const int lx = std::clamp(std::min(x1, x2), viewx, viewx2), hx = std::clamp(std::max(x1, x2), viewx, viewx2);
        const int ly = std::clamp(std::min(y1, y2), viewy, viewy2), hy = std::clamp(std::max(y1, y2), viewy, viewy2);
        if (y1 >= viewy && y1 <= viewy2) platform::drawLine(d, lx, y1, hx, y1, col);
        if (y2 >= viewy && y2 <= viewy2) platform::drawLine(d, lx, y2, hx, y2, col);
        if (x1 >= viewx && x1 <= viewx2) platform::drawLine(d, x1, ly, x1, hy, col);
        if (x2 >= viewx && x2 <= viewx2) platform::drawLine(d, x2, ly, x2, hy, col);
        break;
    }
    default: break;
    }
}

namespace {

// ------------------------------------------------------------ the actions

void torender(LargeWindowState& s) { s.render = true; }

// The 1:1 switch: when it turns on while the scale switch is shown, the
// window's grid is cleared to black and filled in colour 215 around the
// unscaled image; clicks follow the new scale.
void toggleunscaled(const LargeWindowState& s) {
    g.largeunscaled = 1 - g.largeunscaled;
    if (g.largeunscaled && s.scaleglyph) {
        platform::clearGrid(g.largewindowgrid, platform::rgb(0, 0, 0));
        platform::fillBox(g.largewindowgrid, 0, 0, 570, 426, palettecolour(215));
    }
    // Clicks must be converted with the scale now on show, or they would hit the wrong cells. Size
    // and unit are held to at least 1 so that a zero setting never reaches the window.
    const int size = std::max(g.largesize, 1), unit = std::max(g.largeunit, 1);
    if (g.largewindow)
        platform::setWindowInputScale(g.largewindow, g.largeunscaled ? 1 : size, g.largeunscaled ? 1 : unit);
}

// The view cell (col, row) chosen by Z or a click.
void selectcell(LargeWindowState& s, int col, int row) {
    // A click moves the cursor to the clicked cell too, so the keys carry on from there. For Z the
    // cursor is already at that cell and nothing moves.
    if (s.mode == largebrowse || s.mode == largepickpos || s.mode == largepicksize) {
        s.cursorcol = col;
        s.cursorrow = row;
    }
    // View cells become map cells by adding the scroll position: column 3 with left 10 is map
    // column 13.
    const int x = s.left + col, y = s.top + row;
    switch (s.mode) {
    case largebrowse:
        s.selx = x;
        s.sely = y;
        s.mode = largeoptions;
        s.hand = 0;
        break;
    case largepickpos:
        largesetposition(s.comp, x, y);
        s.mode = largeadding;
        torender(s);
        break;
    case largepicksize:
        // When the size is refused the mode stays largepicksize, so another corner can be chosen.
        if (largesetsize(s.comp, x, y)) {
            s.mode = largeadding;
            torender(s);
        }
        break;
    default: break;
    }
}

// r counts the buttons from the top, and the hand and the mouse both use it. Add and Delete ask
// for a render because they change what is drawn; the other two only change the mode.
void tilebutton(LargeWindowState& s, int r) {
    switch (r) {
    case 0:   // Add component
        s.comp = largenewcomp(s.selx, s.sely);
        s.step = 0;
        s.mode = largeadding;
        torender(s);
        break;
    case 1: {   // Delete component
        const int owner = cellof(s.m.ownergrid, s.selx, s.sely);
        if (owner == -1) break;
        // The owner is an index into the split list of the last render, so it is checked against
        // the end before use. The map is marked edited only when a step was really removed.
        if (owner >= 0 && owner < s.m.endindex() && deletemapstep(s.m.map, s.m.split, owner)) s.m.edited = 1;
        s.mode = largebrowse;
        torender(s);
        break;
    }
    case 2:   // Tile details
        // The tile is only looked at here, so the result is not used; choosetile passes 1 instead
        // and acts on the answer.
        largetiledetails(s, cellof(s.m.tilegrid, s.selx, s.sely) & 31, 0);
        s.mode = largebrowse;
        break;
    default:   // Back to map
        s.mode = largebrowse;
        break;
    }
}

// Until the component is complete this only moves to the next step. Finish is the one place where
// s.comp is written into s.m.map; the render after it rebuilds the grids and split list from the
// longer map.
void nextorfinish(LargeWindowState& s) {
    if (!largecomplete(s)) {
        ++s.step;
        return;
    }
    s.m.map = largeinsert(s.m.map, s.comp);
    s.m.edited = 1;
    s.mode = largebrowse;
    torender(s);
}

// Opens the selection for the current step with the hand or cursor on the value the component has
// now, so confirming at once keeps that choice.
void editstep(LargeWindowState& s) {
    const MapComponent k = unpackcomponent(s.comp);
    switch (s.step) {
    case 0: s.mode = largepickpos; break;
    case 1: s.mode = largepicktype; s.hand = std::clamp(k.type, 0, 2); break;
    case 2: s.mode = largepickmain; s.hand = k.main & 31; break;
    case 3:
        s.mode = largepicksize;
        // Puts the cursor on the component's last column: x 5 and width 3 with left 0 give column
        // 7. A width of 0 counts as 1, and a corner outside the view is pulled to its nearest
        // edge.
        s.cursorcol = std::clamp(k.x + std::max(k.w, 1) - 1 - s.left, 0, largeviewcells - 1);
        s.cursorrow = std::clamp(k.y + std::max(k.h, 1) - 1 - s.top, 0, largeviewcells - 1);
        break;
    case 4: s.mode = largepicksub; s.hand = k.mode & 3; break;
    default: s.mode = largepickalt; s.hand = k.alt & 31; break;
    }
    // The mode is no longer largeadding, so this render shows the map without the new component.
    // It comes back when backtowizard asks for the next one.
    torender(s);
}

// s.m.map never held the component, so clearing s.comp is enough to drop it. The render is still
// needed, because the grids and split list may still include it.
void cancelcomp(LargeWindowState& s) {
    s.mode = largebrowse;
    s.comp = std::string(3, '\0');
    s.step = 0;
    torender(s);
}

void wizardbutton(LargeWindowState& s, int b) {
    switch (b) {
    case 0: nextorfinish(s); break;
    case 1: editstep(s); break;
    // Going back lowers only the step; the values already chosen stay in s.comp.
    case 2: if (s.step > 0) --s.step; break;
    default: cancelcomp(s); break;
    }
}

// Hand 0 is Next or Finish, so after a selection a single Z goes on to the next step.
void backtowizard(LargeWindowState& s) {
    s.mode = largeadding;
    s.hand = 0;
    torender(s);
}

void choosetype(LargeWindowState& s, int t) {
    largesettype(s.comp, t);
    backtowizard(s);
}

void choosesubtype(LargeWindowState& s, int sub) {
    largesetsubtype(s.comp, sub);
    backtowizard(s);
}

// Serves both the main and the alternative tile. s.step goes to largesettile along with the tile
// so that the two can be told apart.
void choosetile(LargeWindowState& s, int t) {
    if (largetiledetails(s, t, 1) != 1) return;   // not accepted: the selection stays open
    largesettile(s.comp, s.step, t);
    backtowizard(s);
}

// The modes in which the map cursor is live and the arrow and number pad keys move it or the view.
bool browsing(const LargeWindowState& s) {
    return s.mode == largebrowse || s.mode == largepickpos || s.mode == largepicksize;
}

// ------------------------------------------------------------ clicks and keys

LargeAction clickinput(LargeWindowState& s) {
    // Tests run from the general to the special. The scale switch, save, cancel, paging, map view
    // and miniature come first and are tried in every mode; after them, areas that overlap on the
    // panel are told apart by mode.
    const int x = g.clickx, y = g.clicky;
    if (clickin(0, 0, 7, 7)) toggleunscaled(s);
    else if (clickin(16, 16, 79, 31)) return LargeAction::save;
    else if (clickin(88, 16, 151, 31)) return LargeAction::cancel;
    else if (clickin(24, 256, 149, 263)) largepageup(s);
    else if (clickin(24, 388, 149, 395)) largepagedown(s);
    else if (clickin(16, 264, 23, 387)) largepageleft(s);
    else if (clickin(150, 264, 157, 387)) largepageright(s);
    else if (clickin(viewx, viewy, viewx2, viewy2)) {
        // With the options open, a click on the map only closes them; a second click is needed to
        // select another cell.
        if (s.mode == largeoptions) s.mode = largebrowse;
        else selectcell(s, (x - viewx) / 16, (y - viewy) / 16);
    } else if (clickin(minix, miniy, minix2, miniy2)) {
        if (s.mode == largeoptions) return LargeAction::none;
        largejump(s, (x - minix) / 2, (y - miniy) / 2);
    } else if (s.mode == largebrowse && clickin(16, 232, 79, 247)) {
        largeconfig(s);
    } else if (s.mode == largeoptions && clickin(16, 144, 151, 231) && (y - 144) % 24 < 16) {
        // Buttons are 16 high in steps of 24, and the remainder test leaves out the gaps. A click
        // at y 170 is 26 below the first top, so button 1; y 162 is 18 below and hits nothing.
        tilebutton(s, (y - 144) / 24);
    } else if (s.mode == largeadding && (clickin(16, 208, 79, 223) || clickin(88, 208, 151, 223) ||
                                         clickin(16, 232, 79, 247) || clickin(88, 232, 151, 247))) {
        // Column gives bit 0 and row bit 1, the same numbering as the hand: a click at 100, 240
        // gives 3, Cancel.
        wizardbutton(s, (x >= 88 ? 1 : 0) + (y >= 232 ? 2 : 0));
    } else if (s.mode >= largepickpos && clickin(16, 232, 79, 247)) {
        // The >= test in this branch relies on the selection modes coming after the others in the
        // enum. A new mode placed behind them would get this Cancel button as well.
        backtowizard(s);
    } else if (s.mode == largepicktype && clickin(24, 124, 87, 171)) {
        choosetype(s, (y - 124) / 16);
    } else if (s.mode == largepicksub && clickin(24, 124, 95, 187)) {
        choosesubtype(s, (y - 124) / 16);
    } else if ((s.mode == largepickmain || s.mode == largepickalt) && clickin(16, 120, 143, 183)) {
        // The inverse of the layout in drawlargepanel: a click at 70, 155 is row 2, column 3, so
        // tile 19.
        choosetile(s, 8 * ((y - 120) / 16) + (x - 16) / 16);
    } else {
        return LargeAction::none;
    }
    return LargeAction::acted;
}

// Tries the scale key first, then the map keys if the cursor is live, then the keys of the mode. A
// key that nobody takes returns none, so no redraw is asked.
LargeAction keyinput(LargeWindowState& s) {
    const int k = keycode();
    if (k == 'S') {
        toggleunscaled(s);
        return LargeAction::acted;
    }
    // Keys not handled here fall through to the mode's own switch below, which is how Enter, Esc
    // and Tab still work while browsing.
    if (browsing(s)) {
        switch (k) {
        case VK_UP: largecursor(s, 0, -1); return LargeAction::acted;
        case VK_DOWN: largecursor(s, 0, 1); return LargeAction::acted;
        case VK_LEFT: largecursor(s, -1, 0); return LargeAction::acted;
        case VK_RIGHT: largecursor(s, 1, 0); return LargeAction::acted;
        case VK_NUMPAD8: largescroll(s, 0, -1); return LargeAction::acted;
        case VK_NUMPAD2: largescroll(s, 0, 1); return LargeAction::acted;
        case VK_NUMPAD4: largescroll(s, -1, 0); return LargeAction::acted;
        case VK_NUMPAD6: largescroll(s, 1, 0); return LargeAction::acted;
        case 'Z': selectcell(s, s.cursorcol, s.cursorrow); return LargeAction::acted;
        default: break;
        }
    }
    switch (s.mode) {
    case largebrowse:
        if (k == VK_RETURN) return LargeAction::save;
        if (k == VK_ESCAPE) return LargeAction::cancel;
        if (k == VK_TAB) {
            largeconfig(s);
            return LargeAction::acted;
        }
        return LargeAction::none;
    case largeoptions:
        switch (k) {
        case VK_UP: if (s.hand > 0) --s.hand; break;
        case VK_DOWN: if (s.hand < 3) ++s.hand; break;
        case 'Z':
        case VK_RETURN: tilebutton(s, s.hand); break;
        case VK_ESCAPE: s.mode = largebrowse; break;
        default: return LargeAction::none;
        }
        return LargeAction::acted;
    case largeadding:
        switch (k) {
        // Setting or clearing one bit moves within the 2 by 2 buttons without wrapping: up from
        // hand 3 gives 1, and up again stays at 1.
        case VK_UP: s.hand &= ~2; break;
        case VK_DOWN: s.hand |= 2; break;
        case VK_LEFT: s.hand &= ~1; break;
        case VK_RIGHT: s.hand |= 1; break;
        case 'Z': wizardbutton(s, s.hand & 3); break;
        // Enter, Backspace and Esc press a fixed button wherever the hand is; only Z follows the
        // hand.
        case VK_RETURN: wizardbutton(s, 0); break;
        case VK_BACK: wizardbutton(s, 2); break;
        case VK_ESCAPE: wizardbutton(s, 3); break;
        default: return LargeAction::none;
        }
        return LargeAction::acted;
    default: break;
    }
    // The selections, modes 4 to 9.
    if (k == VK_ESCAPE) {
        backtowizard(s);
        return LargeAction::acted;
    }
    const bool choose = k == 'Z' || k == VK_RETURN;
    switch (s.mode) {
    case largepickpos:
        // Z was already taken by the map keys above, so only Enter remains to confirm the
        // position.
        if (k != VK_RETURN) return LargeAction::none;
        selectcell(s, s.cursorcol, s.cursorrow);
        return LargeAction::acted;
    case largepicktype:
    case largepicksub: {
        const int last = s.mode == largepicktype ? 2 : 3;
        if (k == VK_UP) s.hand = std::max(s.hand - 1, 0);
        else if (k == VK_DOWN) s.hand = std::min(s.hand + 1, last);
        else if (choose && s.mode == largepicktype) choosetype(s, std::clamp(s.hand, 0, last));
        else if (choose) choosesubtype(s, std::clamp(s.hand, 0, last));
        else return LargeAction::none;
        return LargeAction::acted;
    }
    case largepickmain:
    case largepickalt:
        // Up and down move a whole row of 8 and stop at the top and bottom rows. Left and right
        // run on across row ends, so right from tile 7 goes to tile 8, but they stop at 0 and 31.
        if (k == VK_UP) { if (s.hand > 7) s.hand -= 8; }
        else if (k == VK_DOWN) { if (s.hand < 24) s.hand += 8; }
        else if (k == VK_LEFT) { if (s.hand > 0) --s.hand; }
        else if (k == VK_RIGHT) { if (s.hand < 31) ++s.hand; }
        else if (choose) choosetile(s, std::clamp(s.hand, 0, 31));
        else return LargeAction::none;
        return LargeAction::acted;
    default: return LargeAction::none;
    }
}

}  // namespace

LargeAction largeinput(LargeWindowState& s) {
    // Checked before any input is read, so closing the window or quitting ends as a cancel in
    // every mode, even halfway through the wizard.
    if (g.quitflag || g.largeclosedflag) return LargeAction::cancel;
    const LargeAction a = g.clickgrid ? clickinput(s) : keyinput(s);
    // Only an input that was carried out asks for a redraw. Save and cancel go back to the caller
    // as they are.
    if (a == LargeAction::acted) s.redraw = true;
    return a;
}

}  // namespace qv
