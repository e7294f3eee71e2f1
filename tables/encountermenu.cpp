#include "tables/encountermenu.h"

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tables/encchooser.h"
#include "tables/enclisteditor.h"
#include "tables/formations.h"

namespace qv {

namespace {
const char* const items[3] = {" Enc. lists ", " Encounters ", " Formations "};

const ButtonMenu menu{96, 191, 120, 3, 88, false, false};

void drawencountermenu() {
    drawbuttonmenu(menu, "    Exit    ", 96, " esc:cancel");
    for (int i = 0; i < 3; ++i) drawtext(g.canvasgrid, items[i], 96, menubuttontop(menu, i) + 4, g.buttontextcolour);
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

void encountermenu() { runbuttonmenu(menu, drawencountermenu, openitem); }

}  // namespace qv
