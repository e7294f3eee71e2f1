#include "tables/encountermenu.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "tables/encchooser.h"
#include "tables/enclisteditor.h"
#include "tables/formations.h"

namespace qv {

namespace {
const char* const items[3] = {" Enc. lists ", " Encounters ", " Formations "};

int itemy(int i) { return 120 + 24 * i; }

void drawencountermenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 80, 72, 207, 199, g.panelcolour);
    fillbox(c, 96, 88, 191, 103, g.buttoncolour);
    drawtext(c, "    Exit    ", 96, 92, g.buttontextcolour);
    for (int i = 0; i < 3; ++i) {
        fillbox(c, 96, itemy(i), 191, itemy(i) + 15, g.buttoncolour);
        drawtext(c, items[i], 96, itemy(i) + 4, g.buttontextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

// Each table opens on its first entry in edit mode; what it gives back is not used.
void openitem(int i) {
    switch (i) {
    case 0: {
        int list = 0;
        pickenclist(list, 1);
        break;
    }
    case 1: {
        int encid = 0;
        pickenc(encid, 1);
        break;
    }
    case 2: {
        int formid = 0;
        pickformation(formid, 1);
        break;
    }
    default: break;
    }
}
}  // namespace

void encountermenu() {
    int sel = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawencountermenu();
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 88, itemy(sel) + 4);
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        int open = -1;
        if (g.clickgrid) {
            if (clickin(96, 88, 191, 103)) return;
            for (int i = 0; i < 3; ++i)
                if (clickin(96, itemy(i), 191, itemy(i) + 15)) open = i;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (sel > 0) --sel;
                break;
            case VK_DOWN:
                if (sel < 2) ++sel;
                break;
            case 'Z': open = sel; break;
            case VK_ESCAPE: return;
            default: break;
            }
        }
        if (open >= 0) {
            openitem(open);
            redraw = true;
            if (g.quitflag) return;
        }
    }
}

}  // namespace qv
