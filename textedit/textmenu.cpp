#include "textedit/textmenu.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/tabletexts.h"
#include "textedit/hearttiles.h"
#include "textedit/namegrid.h"
#include "textedit/runetables.h"
#include "textedit/statusnames.h"
#include "textedit/textmarkers.h"
#include "textedit/texttotals.h"

namespace qv {

namespace {

// The entries, column by column: entry = 5 column + row.
enum Entry { speech, fight, menu, dualtiles, superscript, itemtexts, status, nameentry, advanced, hearttiles };

struct Label {
    const char* text;
    int dx;   // from the button's left edge
};
const Label labels[10] = {
    {"   Speech    ", 4}, {" Fight texts ", 0}, {" Menu texts  ", 4}, {" Dual tiles  ", 4}, {" Superscript ", 0},
    {" Item texts  ", 4}, {"   Status    ", 4}, {" Name entry  ", 4}, {"  Advanced   ", 4}, {" Heart tiles ", 0},
};

// The small tables whose switch says the image has them.
bool enabled(int entry) {
    switch (entry) {
    case dualtiles: return g.usesdte != 0;
    case superscript: return g.usessuper != 0;
    case hearttiles: return g.useshvt != 0;
    default: return true;
    }
}

int buttonleft(int col) { return 32 + 120 * col; }
int buttontop(int row) { return 96 + 24 * row; }

void drawtextmenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 48, 271, 223, g.panelcolour);
    fillbox(c, 96, 64, 191, 79, g.buttoncolour);
    drawtext(c, "    Exit    ", 96, 68, g.buttontextcolour);
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 5; ++row) {
            int e = 5 * col + row, x = buttonleft(col), y = buttontop(row);
            bool on = enabled(e);
            fillbox(c, x, y, x + 103, y + 15, on ? g.buttoncolour : g.disabledcolour);
            drawtext(c, labels[e].text, x + labels[e].dx, y + 4, on ? g.buttontextcolour : g.disabledtextcolour);
        }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// Reads a table, lets the table editor work on it and packs it back only
// when the editor saved it. A pack that would pass the end of the start
// key's bank or of the image is refused by the writer although the table
// fits its space; that loss of the edits is said.
void edittable(int kind) {
    TextTable texts;
    readtexts(texts, kind);
    if (kind == fighttexts && textsoverlap(texts, kind)) {
        // The texts share bytes: a repack would not fit. Yes opens the marker
        // editor over the fight-text area; the texts read are dropped unwritten.
        if (askyesno("Texts overlap!", "Advanced edit?", 92, 88, 2) == 0) {
            edittextmarkers(g.ftextstart, g.ftextend, 0);
            return;
        }
        if (g.quitflag) return;
    }
    int current = 0;
    if (tabletexts(texts, kind, 1, current) != 0) return;
    if (writetexts(texts, kind) != textswritten) showok("  Designated  ", "space exceeded", 88, 88, 2);
}

void openentry(int entry) {
    switch (entry) {
    case speech: edittable(speechtexts); break;
    case fight: edittable(fighttexts); break;
    case menu: edittable(menutexts); break;
    case dualtiles: editrunetables(0); break;
    case superscript: editrunetables(1); break;
    case itemtexts: edittextmarkers(g.cheststart, g.chestend, 1); break;
    case status: editstatusnames(); break;
    case nameentry: editnamegrid(); break;
    case advanced: edittextmarkers(0, g.filesize - 1, 0); break;
    case hearttiles: editheartiles(); break;
    default: break;
    }
}

}  // namespace

void textmenu() {
    if (!g.glyphcachevalid) predrawfont();
    int col = 0, row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawtextmenu();
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 24 + 120 * col, 100 + 24 * row);
        presentscreen();
        waitinput();

        int entry = -1;
        if (g.quitflag) return;
        if (g.clickgrid) {
            if (clickin(96, 64, 191, 79)) return;
            // The whole 120 x 24 cell of a button counts, the gaps beside
            // and below it included.
            int x = g.clickx - 32, y = g.clicky - 96;
            if (x >= 0 && y >= 0 && x / 120 <= 1 && y / 24 <= 4) entry = 5 * (x / 120) + y / 24;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 4) ++row;
                break;
            case VK_LEFT:
                if (col > 0) --col;
                break;
            case VK_RIGHT:
                if (col < 1) ++col;
                break;
            case 'Z':
            case VK_RETURN: entry = 5 * col + row; break;
            default: break;
            }
        }
        if (entry < 0) continue;
        if (enabled(entry)) openentry(entry);
        redraw = true;
    }
}

}  // namespace qv
