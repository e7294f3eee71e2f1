#include "rooms/npcpicchooser.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/smallpics.h"
#include "platform/platform.h"
#include "rooms/npcpics.h"

namespace qv {

namespace {

constexpr int strippictures = 32;   // small pictures 0..31
constexpr int cellsize = 32;        // one picture: its four frames two by two

// Five sets a page, one a row, the ids in the column at the left.
ListLayout setlayout() {
    ListLayout l;
    l.rows = 5;
    l.rowy = 56;
    l.rowstep = 40;
    l.handx = 8;
    l.column = {16, 48, 47, 247};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    // Row r covers y 44 + 40r .. 83 + 40r; 44..47 belong to the up bar and
    // 244..247 to no row.
    l.rowarea = {16, 44, 47, 243};
    return l;
}

// Every small picture with its four frames, each picture in a 32 x 32 cell.
int makepicturestrip() {
    int strip = platform::createGrid(strippictures * cellsize, cellsize);
    if (strip == 0) return 0;
    platform::clearGrid(strip, palettecolour(g.spritebgcolour));
    for (int p = 0; p < strippictures; ++p)
        for (int f = 0; f < 4; ++f) drawspic(strip, p, f, cellsize * p + 16 * (f & 1), 16 * ((f >> 1) & 1), 0);
    return strip;
}

// The cell of picture id at (x, y); an id outside the strip gets an empty cell.
void drawpicturecell(int strip, int id, int x, int y) {
    fillbox(g.canvasgrid, x, y, x + cellsize - 1, y + cellsize - 1, g.spritebgcolour);
    if (strip != 0 && id >= 0 && id < strippictures)
        platform::copyRect(g.canvasgrid, x, y, strip, cellsize * id, 0, cellsize * id + cellsize - 1, cellsize - 1);
}

void drawpicknpcpic(int strip, const ListLayout& l, const ListPosition& p, const std::string& button,
                    const std::string& helpword) {
    int c = g.canvasgrid;
    int count = g.piclistmax + 1;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 16, 95, 31, g.buttoncolour);
    drawtext(c, button, 16, 20, g.buttontextcolour);
    drawlistcolumn(c, l, p, count);
    for (int r = 0; r < l.rows; ++r) {
        int s = p.top + r;
        if (s < 0 || s > g.piclistmax) continue;
        drawtext(c, hexdigits(s, 2), 24, listrowy(l, r), g.listtextcolour);
        std::string stored(npcsetbytes, '\0');
        readromstring(npcsetoffset(s), stored);
        for (int k = 0; k < npcsetbytes; ++k)
            drawpicturecell(strip, static_cast<unsigned char>(stored[k]), 56 + 36 * k, 48 + 40 * r);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " " + helpword, 0);
}

// The strip lives while the chooser is open and goes on every way out.
struct StripGrid {
    int grid;
    ~StripGrid() {
        if (grid != 0) platform::destroyGrid(grid);
    }
};

}  // namespace

int picknpcpic(int& set, int editmode) {
    const std::string button = editmode != 0 ? "   Exit   " : "  Cancel  ";
    const std::string helpword = editmode != 0 ? "esc:exit" : "esc:cancel";
    showworking();
    StripGrid strip{makepicturestrip()};
    ListLayout l = setlayout();
    ListPosition p;
    p.top = set & 0xFC;
    p.hand = set & 3;
    int count = g.piclistmax + 1;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpicknpcpic(strip.grid, l, p, button, helpword);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();

        if (g.quitflag) return 1;
        int chosen = -1;
        if (g.clickgrid != 0) {
            if (clickin(16, 16, 95, 31)) return 1;
        } else {
            int key = keycode();
            if (key == VK_ESCAPE) return 1;
            if (key == 'Z' || key == VK_RETURN) {
                chosen = p.entry();
                redraw = true;
            }
        }
        ListInput in = listinput(l, p, count);
        if (in.event == ListEvent::scrolled) redraw = true;
        if (in.event == ListEvent::row) {
            chosen = in.entry(p);
            redraw = true;
        }
        if (chosen >= 0 && chosen <= g.piclistmax) {
            set = chosen;
            return 0;
        }
    }
}

}  // namespace qv
