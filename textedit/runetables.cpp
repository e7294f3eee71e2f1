#include "textedit/runetables.h"

#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/runechooser.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "textedit/runeentries.h"

namespace qv {

namespace {

// Eleven codes a page: the code in the index column, the code drawn in the
// code column, then the two fields. A click on the code column edits both
// lists of the row.
ListLayout runelayout() {
    ListLayout l;
    l.rows = 11;
    l.rowy = 72;
    l.rowstep = 16;
    l.column = {64, 64, 87, 239};
    l.columncolour = g.indexcolour;
    placescrollbars(l, 111);
    l.rowarea = {64, 64, 111, 239};
    return l;
}

// The two values of a row and the tiles they stand for: mode 0 the pair's
// tiles; mode 1 the menu list's byte (the tile) and the speech list's byte
// (the tile with bit 7 flipped).
struct RowValues {
    int a = 0xFF, b = 0xFF;
    int tilea() const { return a; }
    int tileb(int mode) const { return mode == superscriptmode ? b ^ 0x80 : b; }
};

RowValues readrow(int mode, int code) {
    RowValues v;
    if (mode == dualtilemode) {
        dtepair(code, v.a, v.b);
    } else {
        superbase(code, 0, v.a);
        superbase(code, 1, v.b);
    }
    return v;
}

void drawrunetables(int mode, const ListLayout& l, const ListPosition& p, const std::vector<int>& codes) {
    int c = g.canvasgrid;
    int count = int(codes.size());
    clearcanvas();
    fillbox(c, 48, 16, 239, 255, g.panelcolour);
    fillbox(c, 64, 32, 143, 47, g.buttoncolour);
    drawtext(c, "   Exit   ", 64, 36, g.buttontextcolour);
    drawtext(c, mode == dualtilemode ? "Tile1" : "ListA", 128, 56, g.paneltextcolour);
    drawtext(c, mode == dualtilemode ? "Tile2" : "ListB", 184, 56, g.paneltextcolour);
    fillbox(c, 88, 64, 111, 239, g.listcolour);
    drawlistcolumn(c, l, p, count);
    for (int k = 0; k < l.rows; ++k) {
        int item = p.top + k;
        if (item >= count) break;
        int code = codes[size_t(item)];
        int y = listrowy(l, k);
        drawtext(c, hexdigits(code, 2), 68, y, g.indextextcolour);
        drawgamechar(c, code, 92, y, 1, 0);
        RowValues v = readrow(mode, code);
        int ta = v.tilea(), tb = v.tileb(mode);
        if (mode == superscriptmode && ta != tb) drawglyph(c, '?', 100, y, g.warningcolour);
        fillbox(c, 126, y - 2, 145, y + 9, g.fieldcolour);
        fillbox(c, 182, y - 2, 201, y + 9, g.fieldcolour);
        drawtext(c, hexdigits(v.a, 2), 128, y, g.fieldtextcolour);
        drawtext(c, hexdigits(v.b, 2), 184, y, g.fieldtextcolour);
        copymode(c, ta, 160, y, 1);
        copymode(c, tb, 216, y, 1);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// One field of a code chosen anew in the rune chooser (column 1 chooses as
// for speech text) and written, one byte; in mode 1 a tile that differs from
// the other column's may go into both lists.
void editfield(int mode, int code, int column) {
    RuneEntry at;
    if (!runeentry(mode, code, at)) return;
    RowValues v = readrow(mode, code);
    int tile = column == 0 ? v.tilea() : v.tileb(mode);
    int other = column == 0 ? v.tileb(mode) : v.tilea();
    if (pickrune(tile, 1, column) != 0) return;
    bool speech = mode == superscriptmode;
    if (column == 0)
        writerombyte(at.first, tile);
    else
        writerombyte(at.second, speech ? tile ^ 0x80 : tile);
    if (!speech || tile == other) return;
    if (askyesno("Apply edit to ", "both columns? ", 92, 92, 2) != 0) return;
    if (column == 0)
        writerombyte(at.second, tile ^ 0x80);
    else
        writerombyte(at.first, tile);
}

// Both lists of a marked code set to one tile (mode 1 only).
void editbothlists(int mode, int code) {
    RuneEntry at;
    if (mode != superscriptmode || !runeentry(mode, code, at)) return;
    int tile = readrow(mode, code).tilea();
    if (pickrune(tile, 1, 0) != 0) return;
    writerombyte(at.first, tile);
    writerombyte(at.second, tile ^ 0x80);
}

}  // namespace

int editrunetables(int mode) {
    const std::vector<int> codes = runecodes(mode);
    if (codes.empty()) return 1;
    if (!g.glyphcachevalid) predrawfont();
    const int count = int(codes.size());
    ListLayout l = runelayout();
    ListPosition p;
    int column = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawrunetables(mode, l, p, codes);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 112 + 56 * column, listrowy(l, p.hand));
        presentscreen();
        waitinput();

        if (g.quitflag) return 0;
        int field = -1, both = -1;   // the item of a field edit, of a both-lists edit
        int fieldcolumn = column;
        bool ours = false;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (clickin(64, 32, 143, 47)) return 0;
            if (x >= 126 && y >= 68) {
                ours = true;
                int cc = (x - 120) / 56, row = (y - 68) / 16;
                if (cc <= 1 && row <= 10) {
                    field = p.top + row;
                    fieldcolumn = cc;
                    redraw = true;
                }
            }
        } else {
            ours = true;
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_LEFT: column = 0; break;
            case VK_RIGHT: column = 1; break;
            case 'Z':
            case VK_RETURN:
                field = p.entry();
                redraw = true;
                break;
            case 'X':
                both = p.entry();
                redraw = true;
                break;
            default: ours = false; break;
            }
        }
        if (!ours) {
            ListInput in = listinput(l, p, count);
            if (in.event == ListEvent::scrolled) redraw = true;
            if (in.event == ListEvent::row) {
                both = in.entry(p);
                redraw = true;
            }
        }
        if (field >= 0 && field < count) editfield(mode, codes[size_t(field)], fieldcolumn);
        if (both >= 0 && both < count) editbothlists(mode, codes[size_t(both)]);
    }
}

}  // namespace qv
