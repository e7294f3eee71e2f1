/*
 * Runs a modal list of codes with the tile byte each one has in the image. The loop redraws the
 * canvas only when asked to, puts the hand on the display each pass, and turns a key or click into
 * a list entry whose code goes to editheart. Tile bytes are read afresh at every redraw and
 * written as soon as one is picked, so the list holds no values of its own and leaving it has
 * nothing to save.
 */
#include "textedit/hearttiles.h"

#include <vector>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/runechooser.h"
#include "text/gametext.h"
#include "textedit/runeentries.h"

namespace qv {

namespace {

// Eleven codes a page, the code in the index column and its tile byte in
// the value column beside it.
ListLayout heartlayout() {
    ListLayout l;
    // Eleven rows of 16 pixels fill y 64 to 239 exactly, so the row count, the step and the boxes
    // must change together.
    l.rows = 11;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 124;
    l.column = {100, 64, 131, 239};
    l.columncolour = g.indexcolour;
    placescrollbars(l);
    // The bars are drawn over the whole index column but take clicks only on
    // x 100..130; x 131, between the columns, is nobody's.
    l.up.x2 = l.down.x2 = 130;
    l.rowarea = {100, 64, 187, 239};
    return l;
}

void drawheartiles(const ListLayout& l, const ListPosition& p, const std::vector<int>& codes) {
    int c = g.canvasgrid;
    int count = int(codes.size());
    clearcanvas();
    fillbox(c, 84, 16, 203, 255, g.panelcolour);
    fillbox(c, 100, 32, 187, 47, g.buttoncolour);
    drawtext(c, "   Exit    ", 104, 36, g.buttontextcolour);
    fillbox(c, l.column.x1, l.column.y1, l.column.x2, l.column.y2, g.indexcolour);
    fillbox(c, 132, 64, 164, 239, g.fieldcolour);
    if (canscrollup(p)) drawscrollbar(c, 100, 56, 131, 63, g.upglyph, l.upglyphx);
    if (canscrolldown(p, l, count)) drawscrollbar(c, 100, 240, 131, 247, g.downglyph, l.downglyphx);
    for (int k = 0; k < l.rows; ++k) {
        int item = p.top + k;
        // A short list ends the page early: with five codes, rows 5 to 10 stay empty.
        if (item >= count) break;
        int code = codes[size_t(item)];
        int y = listrowy(l, k);
        int tile = rombyte(heartentry(code));
        drawtext(c, hexdigits(code, 2), 108, y, g.indextextcolour);
        drawtext(c, hexdigits(tile, 2), 140, y, g.fieldtextcolour);
        copymode(c, tile, 180, y, 1);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// The tile of a code chosen anew and written back; a cancelled picker
// writes nothing.
void editheart(int code) {
    int at = heartentry(code);
    int tile = rombyte(at);
    if (pickrune(tile, 1, 0) == 0) writerombyte(at, tile);
}

}  // namespace

void editheartiles() {
    const std::vector<int> codes = heartcodes();
    // Without codes there is no entry for the hand to stand on, so the list does not open.
    if (codes.empty()) return;
    if (!g.glyphcachevalid) predrawfont();
    const int count = int(codes.size());
    ListLayout l = heartlayout();
    ListPosition p;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawheartiles(l, p, codes);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();

        // Tested before the input is looked at, and left set so that the caller sees it too.
        if (g.quitflag) return;
        int chosen = -1;
        // True once this pass has dealt with the input itself, which keeps listinput from acting
        // on it a second time.
        bool ours = false;
        if (g.clickgrid != 0) {
            if (clickin(100, 32, 187, 47)) return;
            ours = g.clickx == 131;   // between the columns: nothing
        } else {
            int key = keycode();
            if (key == VK_ESCAPE) return;
            if (key == 'Z' || key == VK_RETURN) {
                chosen = p.entry();
                ours = true;
                // Set before the picker runs, so the list is redrawn whether or not a tile was
                // chosen.
                redraw = true;
            }
        }
        if (!ours) {
            ListInput in = listinput(l, p, count);
            if (in.event == ListEvent::scrolled) redraw = true;
            if (in.event == ListEvent::row) {
                chosen = in.entry(p);
                redraw = true;
            }
        }
        // chosen is still -1 when the input picked no row, and the upper test keeps a row below
        // the last code from indexing past the list.
        if (chosen >= 0 && chosen < count) editheart(codes[size_t(chosen)]);
    }
}

}  // namespace qv
