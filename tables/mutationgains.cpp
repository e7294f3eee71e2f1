/*
 * Draws the five gain bytes of a mutation as a table of hex byte, minimum and maximum, and lets
 * the user change one field at a time. The outer loop draws the table and ends with one entry; the
 * inner loop moves the hand and waits until a key or click names a field. The entry writes to the
 * working copy, and the next drawing reads the bytes back from there.
 */
#include "tables/mutationgains.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/fieldrow.h"
#include "tables/mutations.h"

namespace qv {

namespace {

enum { bytecolumn, mincolumn, maxcolumn, columns };

int rowy(int row) { return 120 + 16 * row; }
int columnx(int col) { return 112 + 56 * col; }

FieldBox gainbox(int row, int col) { return fieldonrow(columnx(col), columnx(col) + 31, rowy(row), 8); }

// The editor's picture on the canvas, from the gain bytes in the working copy;
// gives the bytes drawn.
MutationGains drawmutationgains() {
    int c = g.canvasgrid;
    MutationGains gains = readgains();
    clearcanvas();
    fillbox(c, 16, 64, 271, 207, g.panelcolour);
    drawfieldbutton(c, "   Exit   ", 32, 80);
    drawfieldlabel(c, "Effect", 32, 104);
    drawfieldlabel(c, "Min", 168, 104);
    drawfieldlabel(c, "Max", 224, 104);
    for (int r = 0; r < mutationgaincount; ++r) {
        int y = rowy(r), b = gains.b[size_t(r)];
        drawfieldlabel(c, gainlabel(r), 32, y);
        drawhexfield(c, gainbox(r, bytecolumn), b, 2);
        drawfield(c, gainbox(r, mincolumn), rightjustified(gainmin(b), 2));
        drawfield(c, gainbox(r, maxcolumn), gainmaxtext(b));
        drawglyph(c, '~', 208, y, g.paneltextcolour);
        if (gainmarked(b)) drawbadmark(c, 136, y);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
    return gains;
}

// The field under a click: false outside the boxes.
bool clickedfield(int& row, int& col) {
    // Columns start 56 apart but boxes are 32 wide, so a remainder of 32 or more is a gap. A click
    // at (170, 140) gives x = 58 and y = 24: row 1, column 1, the second gain's minimum.
    int x = g.clickx - 112, y = g.clicky - 116;
    if (x < 0 || g.clickx > 271 || y < 0 || g.clicky > 207 || x % 56 >= 32) return false;
    row = y / 16;
    col = x / 56;
    // The lowest pixels let through, y 80 to 91, divide to row 5, which has no gain.
    return row < mutationgaincount && col < columns;
}

// The entry of one field; a value that fits is written at once.
void editgain(int row, int col, int byte) {
    FieldBox f = gainbox(row, col);
    int value = 0;
    if (askvalue(value, col == bytecolumn ? 0 : 1, 2, 2, f.x1, f.x2, f.y1, f.y2, f.tx - f.x1, f.ty - f.y1) != 0)
        return;
    // byte is a private copy: with 0x25, a minimum of 7 makes 0x75, while 16 is refused and
    // nothing is written.
    bool fits = true;
    if (col == bytecolumn)
        byte = value & 0xFF;
    else
        fits = col == mincolumn ? setgainmin(byte, value) : setgainmax(byte, value);
    if (fits) writerombyte(int(g.mutatevals) + row, byte);
}

}  // namespace

void editmutationgains() {
    int row = 0, col = mincolumn;
    for (;;) {
        MutationGains gains = drawmutationgains();
        bool edit = false;
        // The field to edit is kept apart from the hand, so a click leaves the hand where it was.
        // A click that misses may still change these, so the key path sets them again.
        int er = row, ec = col;
        while (!edit) {
            canvastodisplay();
            drawhand(g.displaygrid, columnx(col) - 8, rowy(row));
            presentscreen();
            waitinput();
            if (g.quitflag) return;
            if (g.clickgrid != 0) {
                if (clickin(32, 80, 111, 95)) return;
                edit = clickedfield(er, ec);
                continue;
            }
            switch (keycode()) {
            case 'Z':
            case VK_RETURN:
                edit = true;
                er = row;
                ec = col;
                break;
            case VK_LEFT:
                if (col > 0) --col;
                break;
            case VK_RIGHT:
                if (col < columns - 1) ++col;
                break;
            case VK_ESCAPE: return;
            default: stephand(keycode(), row, mutationgaincount); break;
            }
        }
        editgain(er, ec, gains.b[size_t(er)]);
    }
}

}  // namespace qv
