/*
 * Offers the two sound data editors as a button menu. runbuttonmenu is given the layout, the
 * drawing function and the action; the item number it passes to openitem goes on unchanged as the
 * editor's mode, so the order of the buttons matters.
 */
#include "tables/soundmenu.h"

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tables/soundeditor.h"

namespace qv {

namespace {

const ButtonMenu menu{96, 191, 132, 2, 88, true, false};

void drawsoundmenu() {
    int c = g.canvasgrid;
    drawbuttonmenu(menu, "    Exit    ", 96, " esc:cancel");
    drawtext(c, "   Music    ", 100, 132, g.buttontextcolour);
    drawtext(c, " (advanced) ", 96, 140, g.buttontextcolour);
    drawtext(c, "  Sound FX  ", 96, 156, g.buttontextcolour);
    drawtext(c, " (advanced) ", 96, 164, g.buttontextcolour);
}

// Item 0 edits the music data, item 1 the sound effects.
void openitem(int item) { editsounddata(item); }

}  // namespace

void soundmenu() { runbuttonmenu(menu, drawsoundmenu, openitem); }

}  // namespace qv
