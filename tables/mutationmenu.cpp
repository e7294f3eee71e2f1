/*
 * Shows three buttons and opens the matching editor for each, by handing a drawing function and an
 * opening function to the shared button menu.
 */
#include "tables/mutationmenu.h"

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tables/mutationabilities.h"
#include "tables/mutationfreq.h"
#include "tables/mutationgains.h"

namespace qv {

namespace {

struct MenuLabel {
    const char* text;
    int x;
};

// Order matters: label i stands on the button that openitem(i) serves, so a new entry must be
// placed alike in both.
const MenuLabel labels[3] = {{"  Mutations   ", 92}, {" Gain values  ", 92}, {" Ability list ", 88}};

const ButtonMenu menu{88, 199, 120, 3, 80, true, false};

void drawmutationmenu() {
    drawbuttonmenu(menu, "     Exit     ", 88, " esc:cancel");
    for (int i = 0; i < 3; ++i)
        drawtext(g.canvasgrid, labels[i].text, labels[i].x, menubuttontop(menu, i) + 4, g.buttontextcolour);
}

void openitem(int i) {
    switch (i) {
    case 0: editmutationfreq(); break;
    case 1: editmutationgains(); break;
    case 2: editmutationabilities(); break;
    default: break;
    }
}

}  // namespace

void mutationmenu() { runbuttonmenu(menu, drawmutationmenu, openitem); }

}  // namespace qv
