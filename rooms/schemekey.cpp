/*
 * Draws a small box that names the colours of a colouring scheme and waits until the user closes
 * it. legendentries pairs five palette rows with labels; schemekey fetches the colours of each row
 * through schemepalette, draws a dot and a label per entry on canvasgrid, then presents the screen
 * once and waits for input.
 */
#include "rooms/schemekey.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "rooms/schemes.h"

namespace qv {

namespace {

struct LegendEntry {
    int row;
    const char* label;
};

// The five entries of a legend, in the order of the cells (0,1) (0,2)
// (1,0) (1,1) (1,2); cell (0,0) holds the Close button.
void legendentries(int scheme, LegendEntry (&e)[5]) {
    // The rows have to match the ones basicrow in schemes.cpp picks, or the legend names the wrong
    // colour: walk is palclass1 in both places.
    if (scheme == g.schemeencs) {
        e[0] = {g.palclass0, "no enc."};
        e[1] = {g.palclass1, "encs. 1"};
        e[2] = {g.palclass2, "encs. 2"};
        e[3] = {g.palclass3, "encs. 3"};
        e[4] = {g.palspecial, "special"};
    } else if (scheme == g.schemecurrents) {
        e[0] = {g.palclass0, "south  "};
        e[1] = {g.palclass1, "west   "};
        e[2] = {g.palclass2, "north  "};
        e[3] = {g.palclass3, "east   "};
        e[4] = {g.palspecial, "special"};
    } else if (scheme == g.schemeaccess) {
        e[0] = {g.palclass1, "walk   "};
        e[1] = {g.palclass0, "ride   "};
        e[2] = {g.palclass2, "both   "};
        e[3] = {g.palclass3, "damage "};
        e[4] = {g.palspecial, "special"};
    } else {
        // A scheme without labels of its own gets blank ones, with dots coloured from row 0.
        for (auto& one : e) one = {0, ""};
    }
}

}  // namespace

int schemekey(int scheme, int x, int y, int helplines) {
    if (scheme == g.schemeclassic || scheme == g.schemewhite) {
        showok("  No key for  ", " this scheme  ", 88, 92, helplines);
        return 0;
    }
    const int c = g.canvasgrid;
    fillbox(c, 0, g.logicalheight - 8 * helplines, g.logicalwidth - 1, g.logicalheight - 1, g.helplinecolour);
    fillbox(c, x, y, x + 255, y + 47, g.notecolour);
    fillbox(c, x + 12, y + 8, x + 83, y + 23, g.buttoncolour);
    drawtext(c, "  Close  ", x + 12, y + 12, g.buttontextcolour);

    LegendEntry entries[5];
    legendentries(scheme, entries);
    const int cells[5][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    ColourMap pal;
    for (int n = 0; n < 5; ++n) {
        int i = cells[n][0], j = cells[n][1];
        schemepalette(entries[n].row, pal);
        // Columns are 80 pixels apart and rows 16: the last entry, cell (1, 2), has its dot at x +
        // 172, y + 32. Colour 1 of the row serves as the sample.
        drawglyph(c, g.dotglyph, x + 12 + 80 * j, y + 16 + 16 * i, pal[1]);
        drawtext(c, entries[n].label, x + 28 + 80 * j, y + 16 + 16 * i, g.notetextcolour);
    }
    drawtext(c, " esc:close", 0, helplines > 1 ? g.logicalheight - 16 : g.logicalheight - 8,
             g.helplinetextcolour);

    canvastodisplay();
    presentscreen();
    for (;;) {
        waitinput(1);
        // A click anywhere closes the legend, not just one on Close. The quit flag stays set for
        // the caller to test.
        if (g.quitflag || g.clickgrid) return 0;
        if (keycode() == VK_ESCAPE) return 0;
    }
}

}  // namespace qv
