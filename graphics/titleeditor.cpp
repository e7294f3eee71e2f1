/*
 * Shows a list of the 256 title codes beside the title maps and works in two steps: a code is
 * chosen in the list, then a map cell receives it. TitleEditor holds the state: assign stores the
 * code and turns map mode on, writecell stores it in a cell and turns map mode off. draw paints
 * the canvas and reads the maps afresh from the working copy, so there is no second copy to keep
 * in step. marks adds the hand or cursor on the display, so edittitle must run it after
 * canvastodisplay.
 */
#include "graphics/titleeditor.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/popup.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/pixeleditor.h"
#include "graphics/tiles.h"
#include "graphics/titletiles.h"

namespace qv {

namespace {
constexpr int listrows = 11;

// One title map and where the editor shows it.
struct TitleMap {
    int base, width, height;
    int lettery, tiley;   // y of row 0 in the letter and the tile view
    int chosenlettery, chosentiley;   // the chosen code's rows left of the maps
    // Left, top, right and bottom, all inclusive: 12 columns of 8 pixels from 152 end at 247.
    int tilebox[4];       // the tile view's background box
};

std::vector<TitleMap> titlemaps() {
    // TitleEditor::current starts at 0, so the map listed first gets the cursor first. Its box
    // begins 24 pixels above its tile view, which leaves room for the blocks that draw puts at y
    // 184.
    if (g.titletype == 1)   // Main first, then Intro
        return {{g.sagatitle2, 12, 4, 144, 208, 156, 220, {152, 184, 247, 239}},
                {g.sagatitle1, 8, 2, 80, 104, 84, 108, {152, 104, 215, 119}}};
    return {{g.ffltitle, 12, 10, 64, 160, 100, 196, {152, 160, 247, 239}}};
}

bool istitletile(int code) { return code >= 0x80 && code <= 0xBF; }

// Both views of a map share this x, and clickedcell undoes it with the same 152 and 8.
int cellx(int c) { return 152 + 8 * c; }

void drawletter(int grid, int code, int x, int y, int colour) {
    if (istitletile(code))
        drawtext(grid, std::string(1, titleletter(code - 0x80)), x, y, colour);
    else
        drawglyph(grid, g.checkerglyph, x, y, colour);
}

struct TitleEditor {
    std::vector<TitleMap> maps = titlemaps();
    // The list opens at the first title tile. scrolldown stops at top 245 and row stays within
    // 0..10, so listcode never passes 255.
    int top = 0x80, row = 0;
    bool mapmode = false;
    int chosen = 0;
    int current = 0;
    int cr = 0, cc = 0;   // the cell cursor in the current map

    int listcode() const { return top + row; }
    const TitleMap& map() const { return maps[size_t(current)]; }

    void draw() const {
        int grid = g.canvasgrid;
        clearcanvas();
        fillbox(grid, 24, 8, 263, 263, g.panelcolour);
        fillbox(grid, 40, 24, 111, 39, g.buttoncolour);
        drawtext(grid, "Exit", 60, 28, g.buttontextcolour);

        fillbox(grid, 40, 64, 111, 239, g.listcolour);
        for (int i = 0; i < listrows && top + i <= 255; ++i) {
            int code = top + i, y = 68 + 16 * i;
            drawtext(grid, hexdigits(code, 2), 48, y, g.listtextcolour);
            drawtitlechar(grid, code, 80, y);
            if (istitletile(code)) drawletter(grid, code, 96, y, g.listtextcolour);
        }
        bool up = top > 0, down = top + listrows <= 255;
        // A bar with nothing to scroll to is painted over in the panel colour.
        if (up) drawscrollbar(grid, 40, 56, 111, 63, g.upglyph, 72);
        else fillbox(grid, 40, 56, 111, 63, g.panelcolour);
        if (down) drawscrollbar(grid, 40, 240, 111, 247, g.downglyph, 72);
        else fillbox(grid, 40, 240, 111, 247, g.panelcolour);

        if (g.titletype == 1) {
            drawtext(grid, "Intro", 152, 64, g.paneltextcolour);
            drawtext(grid, "Main", 152, 128, g.paneltextcolour);
        }
        for (const TitleMap& m : maps) {
            // The box is filled before the cells are drawn, so codes that draw nothing (0xC0-0xEF)
            // appear as plain background.
            fillbox(grid, m.tilebox[0], m.tilebox[1], m.tilebox[2], m.tilebox[3], g.gamecolours[0]);
            std::vector<int> cells(size_t(m.width * m.height));
            readrombytes(m.base, cells);
            for (int r = 0; r < m.height; ++r)
                for (int c = 0; c < m.width; ++c) {
                    int code = cells[size_t(m.width * r + c)];
                    drawletter(grid, code, cellx(c), m.lettery + 8 * r, g.paneltextcolour);
                    drawtitlechar(grid, code, cellx(c), m.tiley + 8 * r);
                }
        }
        // Title tiles 0..15 as four 16x16 blocks side by side. They lie inside the box of the 12 x
        // 4 map, so they must come after the loop above, whose fill would cover them.
        if (g.titletype == 1)
            for (int k = 0; k < 4; ++k) drawromblock(grid, g.titlepos + 64 * k, 168 + 16 * k, 184, g.gamecolours);

        if (mapmode) {
            const TitleMap& m = map();
            drawletter(grid, chosen, 120, m.chosenlettery, g.paneltextcolour);
            drawglyph(grid, g.rightglyph, 136, m.chosenlettery, g.paneltextcolour);
            drawtitlechar(grid, chosen, 120, m.chosentiley);
            drawglyph(grid, g.rightglyph, 136, m.chosentiley, g.paneltextcolour);
            drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
            drawhelpline(grid, std::string(" esc:cancel") + (g.titletype == 1 ? "  tab:switch" : ""), 0);
        } else {
            drawhelpline(grid, " arrows:move  esc:exit  LMB:select", 1);
            drawhelpline(grid, std::string(" Z:assign") + (istitletile(listcode()) ? "  X:edit" : ""), 0);
        }
    }

    void marks() const {
        int d = g.displaygrid;
        if (!mapmode) {
            drawhand(d, 64, 68 + 16 * row);
            return;
        }
        // The frame runs one pixel outside the 8x8 cell and leaves the cell's own pixels visible.
        auto frame = [&](int x, int y, int colour) {
            drawline(d, x - 1, y - 1, x + 8, y - 1, colour);
            drawline(d, x - 1, y + 8, x + 8, y + 8, colour);
            drawline(d, x - 1, y - 1, x - 1, y + 8, colour);
            drawline(d, x + 8, y - 1, x + 8, y + 8, colour);
        };
        // One cursor position is marked twice, in the letter view and in the tile view of the
        // current map.
        frame(cellx(cc), map().lettery + 8 * cr, g.cursorcolour);
        frame(cellx(cc), map().tiley + 8 * cr, g.altcursorcolour);
    }

    void scrollup() {
        if (top > 0) --top;
    }
    void scrolldown() {
        if (top + listrows <= 255) ++top;
    }
    void assign(int code) {
        chosen = code;
        mapmode = true;
    }
    // Opens title tile code - 0x80 in the pixel editor and writes it back when saved.
    void edittile(int code) {
        // The X key arrives here for whatever code is under the hand, so codes without a title
        // tile are turned away here.
        if (!istitletile(code)) return;
        // Sixteen bytes a tile: code 0x85 is tile 5, at titlepos + 80.
        int offset = g.titlepos + 16 * (code - 0x80);
        std::vector<int> tile(16);
        readrombytes(offset, tile);
        if (editgraph(tile, 12, 1, 1, 3) == 0) writerombytes(offset, tile);
    }
    // Writes the chosen code into cell (r, c) of map m, which stays inside it.
    void writecell(int m, int r, int c) {
        const TitleMap& t = maps[size_t(m)];
        // A refused cell returns before mapmode is cleared, so the user stays in the map with the
        // code still chosen.
        if (r < 0 || c < 0 || r >= t.height || c >= t.width) return;
        // Cells lie row after row: with width 12, cell (1, 2) is at base + 14.
        writerombyte(t.base + t.width * r + c, chosen);
        mapmode = false;
    }
    // The map cell under a click, in either view of any map.
    bool clickedcell(int x, int y, int& m, int& r, int& c) const {
        // Division rounds toward zero, so without this test x 145..151 would count as column 0.
        // The test y >= view below does the same for rows.
        if (x < 152) return false;
        for (size_t i = 0; i < maps.size(); ++i)
            for (int view : {maps[i].lettery, maps[i].tiley}) {
                int rr = (y - view) / 8, cc2 = (x - 152) / 8;
                if (y >= view && rr < maps[i].height && cc2 < maps[i].width) {
                    m = int(i);
                    r = rr;
                    c = cc2;
                    return true;
                }
            }
        return false;
    }
    void switchmap() {
        if (maps.size() < 2) return;
        // Toggles between indexes 0 and 1, which relies on there being exactly two maps. From cell
        // (3, 11) of the 12 x 4 map the limits below lead to cell (1, 7) of the 8 x 2 map.
        current = 1 - current;
        // A cursor beyond the smaller map moves to its nearest cell.
        if (cr >= map().height) cr = map().height - 1;
        if (cc >= map().width) cc = map().width - 1;
    }

    // false: leave the editor.
    bool listclick(int x, int y) {
        if (clickin(40, 24, 111, 39)) return false;
        if (clickin(40, 56, 111, 63)) {
            scrollup();
        } else if (clickin(40, 240, 111, 247)) {
            scrolldown();
        } else if (clickin(40, 64, 111, 238) && (y - 64) / 16 < listrows && top + (y - 64) / 16 <= 255) {
            // Rows are 16 pixels high from y 64, so a click at y 100 gives row 2.
            row = (y - 64) / 16;
            int code = listcode();
            // Without a title tile there is nothing to edit, so the menu is skipped and the code
            // goes straight to the maps.
            if (!istitletile(code)) {
                assign(code);
                return true;
            }
            // The help line depends on the code under the hand, which has just moved, so the
            // canvas is brought up to date before the menu opens.
            draw();
            int yy = 68 + 16 * row;
            int item = popupmenu(41, yy, 64, {" Assign ", " Edit   ", " Cancel "}, 2);
            if (item == 0) assign(code);
            if (item == 1) edittile(code);
            // The menu and the pixel editor take input of their own, so the quit flag is tested
            // again once they return.
            if (g.quitflag) return false;
        }
        return true;
    }
    bool listkey(int k) {
        switch (k) {
        case VK_UP:
            // The hand moves first; the list scrolls only when the hand is already on the edge
            // row.
            if (row > 0)
                --row;
            else
                scrollup();
            break;
        case VK_DOWN:
            if (row < listrows - 1)
                ++row;
            else
                scrolldown();
            break;
        case 'Z':
        case VK_RETURN: assign(listcode()); break;
        case 'X': edittile(listcode()); break;
        case VK_ESCAPE: return false;
        default: break;
        }
        return !g.quitflag;
    }
    bool mapclick(int x, int y) {
        // The Exit button leaves the whole editor even in map mode, whereas Esc in mapkey only
        // returns to the list.
        if (clickin(40, 24, 111, 39)) return false;
        // These are set only when clickedcell returns true.
        int m, r, c;
        if (clickedcell(x, y, m, r, c)) {
            // The click may fall in the map that is not current, so the map and the cursor follow
            // it before the cell is written.
            current = m;
            cr = r;
            cc = c;
            writecell(m, r, c);
        }
        return true;
    }
    bool mapkey(int k) {
        switch (k) {
        case VK_UP:
            if (cr > 0) --cr;
            break;
        case VK_DOWN:
            if (cr < map().height - 1) ++cr;
            break;
        case VK_LEFT:
            if (cc > 0) --cc;
            break;
        case VK_RIGHT:
            if (cc < map().width - 1) ++cc;
            break;
        case VK_TAB: switchmap(); break;
        case 'Z':
        case VK_RETURN: writecell(current, cr, cc); break;
        // Goes back to the list without writing; the hand is still on the same code.
        case VK_ESCAPE: mapmode = false; break;
        default: break;
        }
        return true;
    }
};
}  // namespace

void edittitle() {
    TitleEditor e;
    for (;;) {
        e.draw();
        canvastodisplay();
        e.marks();
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        bool going;
        // An input is either a click or a key, and the mode picks its handler. A false result ends
        // the editor; changes made so far are already in the working copy.
        if (g.clickgrid)
            going = e.mapmode ? e.mapclick(g.clickx, g.clicky) : e.listclick(g.clickx, g.clicky);
        else
            going = e.mapmode ? e.mapkey(keycode()) : e.listkey(keycode());
        if (!going) return;
    }
}

}  // namespace qv
