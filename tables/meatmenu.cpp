#include "tables/meatmenu.h"

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tables/meatcalc.h"
#include "tables/meattableeditor.h"
#include "tables/outcomelists.h"
#include "tables/picflavours.h"
#include "text/pickers.h"

namespace qv {

namespace {

struct MenuLabel {
    const char* text;
    int x;
};

// The captions of the five buttons; those with a leading blank of their own
// sit 4 pixels further right.
const MenuLabel labels[] = {
    {" Combinations ", 88}, {" Meat levels  ", 92}, {"Outcome lists ", 92}, {" Pic flavours ", 88}, {"  Calculator  ", 88},
};

enum Item { combinations, meatlevels, outcomelists, picflavours, calculator, items };

// Buttons 112 wide from x 88, the first at y 96 under Exit at 64; Return does nothing.
const ButtonMenu menu{88, 199, 96, items, 76, false, false};

void drawmeatmenu() {
    drawbuttonmenu(menu, "     Exit     ", 88, " esc:cancel");
    for (int i = 0; i < items; ++i)
        drawtext(g.canvasgrid, labels[i].text, labels[i].x, menubuttontop(menu, i) + 4, g.buttontextcolour);
}

// Each screen opens on its first entry; what it gives back is not used.
void openitem(int item) {
    switch (item) {
    case combinations: editmeattable(); break;
    case meatlevels: {
        int sel = 0;
        pickcharacter(sel, 1, 1);
        break;
    }
    case outcomelists: {
        int list = 0;
        editoutcomelists(list, 1);
        break;
    }
    case picflavours: editpicflavours(); break;
    case calculator: {
        int outcome = 0;
        meatcalculator(0, 0, outcome, 0);
        break;
    }
    default: break;
    }
}

}  // namespace

int meatmenu() {
    runbuttonmenu(menu, drawmeatmenu, openitem);
    return 0;
}

}  // namespace qv
