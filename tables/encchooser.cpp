/*
 * Lets the user page through the encounter records and either edit them or pick one variant.
 * pickenc runs the loop: it redraws the list only when something changed it, takes buttons and
 * keys first, and leaves the remaining input to chosenentry. In select mode a chosen row goes on
 * to detailview, whose column becomes the variant bit of the id; in edit mode it goes to
 * editencounter and the loop carries on. The views draw on the same canvas, so the list must be
 * redrawn after either one.
 */
#include "tables/encchooser.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/chooserlist.h"
#include "tables/encboxes.h"
#include "tables/enclists.h"
#include "tables/encounters.h"
#include "tables/encountereditor.h"
#include "tables/fieldrow.h"
#include "text/gametext.h"

namespace qv {

namespace {

// The row area starts at the index column but reaches x 271, so a click on a monster name selects
// its row too.
ListLayout chooserlayout() { return indexcolumnlayout({16, 48, 47, 247}, 12, {16, 48, 271, 247}); }


void drawlistview(const ListLayout& l, const ListPosition& p, bool edit) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    drawfieldbutton(c, edit ? "   Exit   " : "  Cancel  ", 16, 16);
    drawfieldbutton(c, "   Jump   ", 112, 16);
    drawlistcolumn(c, l, p, encrecordcount);
    fillbox(c, 48, 48, 271, 247, gameshade(0));
    // One handle for the page's records and names: a page is 12 records and 36 names.
    RomReader rom;
    // The second test ends a short last page: opened at record 0x7F, the top is 0x78 and only 8 of
    // the 12 rows are filled.
    for (int r = 0; r < l.rows && p.top + r < encrecordcount; ++r) {
        int n = p.top + r, y = listrowy(l, r);
        drawtext(c, hexdigits(n, 2), 24, y, g.indextextcolour);
        for (int gi = 0; gi < 3; ++gi) {
            // A byte past the end of the file peeks as a negative value; it is taken as id 0 so
            // that the name offset stays valid.
            int id = rom.peek(encrecordpos(n) + gi);
            drawgametext(c, bytesat(rom, long(g.cnamepos) + 8L * (id < 0 ? 0 : id), 8), 56 + 72 * gi, y);
        }
    }
    drawhelpline(c, edit ? " arrows:move  Z:edit  LMB:select" : " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, edit ? " esc:exit  tab:jump" : " esc:cancel  tab:jump", 0);
}

void drawdetail(int n, const std::string& rec) {
    int c = g.canvasgrid;
    fillbox(c, 36, 72, 251, 199, g.panelcolour);
    drawfieldbutton(c, "  Cancel  ", 52, 88);
    drawtext(c, "enc ID:", 160, 88, g.paneltextcolour);
    drawmonsterbox(c, 52, 120, rec);
    drawtext(c, "can escape:", 52, 176, g.paneltextcolour);
    for (int col = 0; col < 2; ++col) {
        // Both columns share the monsters of rec and differ in the formation byte: for record 5
        // the left box shows id 05 with form byte A, the right one 85 with form byte B.
        int x = 48 * col, formbyte = recbyte(rec, col ? encformbyte_b : encformbyte_a);
        drawidbox(c, 158 + x, 102, n + encvariantbit * col, 164 + x);
        std::string form;
        readformation(formationid(formbyte), form);
        drawcountbox(c, 148 + x, 120, form);
        drawtext(c, noescape(formbyte) ? "N" : "Y", 156 + x, 176, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// Both variants of record n side by side: the column chosen (0 Form A, 1
// Form B), or -1 when the user went back to the list or closed the window.
int detailview(int n) {
    std::string rec;
    readenc(n, rec);
    drawdetail(n, rec);
    int col = 0;
    for (;;) {
        canvastodisplay();
        // The hand goes on the display after the canvas is copied there, so it can move without
        // drawing the view again.
        drawhand(g.displaygrid, 144 + 48 * col, 104);
        presentscreen();
        waitinput();
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            if (clickin(52, 88, 131, 103)) return -1;
            // The id box and the count box of a column both choose it; these limits must follow
            // the positions used in drawdetail.
            for (int k = 0; k < 2; ++k)
                if (clickin(158 + 48 * k, 102, 177 + 48 * k, 113) || clickin(148 + 48 * k, 120, 187 + 48 * k, 169))
                    return k;
            continue;
        }
        switch (keycode()) {
        case VK_LEFT: col = 0; break;
        case VK_RIGHT: col = 1; break;
        case 'Z':
        case VK_RETURN: return col;
        case VK_ESCAPE: return -1;
        default: break;
        }
    }
}

}  // namespace

int pickenc(int& encid, int editmode) {
    const bool edit = editmode != 0;
    const ListLayout l = chooserlayout();
    // The variant bit is dropped, so id 0x85 opens on record 5.
    ListPosition p = pageat(encid & 0x7F);
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawlistview(l, p, edit);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        int act = -1;   // the row acted on
        bool jump = false;
        if (g.clickgrid) {
            if (clickin(16, 16, 95, 31)) return 1;
            if (clickin(112, 16, 191, 31)) jump = true;
        } else {
            switch (keycode()) {
            case VK_TAB:
            case 'J': jump = true; break;
            case 'Z':
            case VK_RETURN: act = p.hand; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (jump) {
            int v = 0;
            if (askvalue(v, 0, 2, 2, 208, 239, 17, 30, 8, 3) == 0) {
                p = pageat(v & 0x7F);
                redraw = true;
            }
            if (g.quitflag) return 1;
            // The jump is used up here; passing it on would let the list take the same input a
            // second time.
            continue;
        }
        // With act still -1, chosenentry hands the input to the list, which may move the hand or
        // scroll; the result is then -1 and the loop goes round.
        int n = chosenentry(l, p, encrecordcount, act, redraw);
        if (n < 0) continue;
        if (edit) {
            editencounter(n);
            redraw = true;
            if (g.quitflag) return 1;
            continue;
        }
        int col = detailview(n);
        if (col >= 0) {
            encid = n + encvariantbit * col;
            return 0;
        }
        // detailview gives -1 both for going back and for a closed window, and only the flag tells
        // them apart.
        if (g.quitflag) return 1;
        // Back from the detail view: the same page, the hand on the row chosen.
        p.hand = n - p.top;
        redraw = true;
    }
}

}  // namespace qv
