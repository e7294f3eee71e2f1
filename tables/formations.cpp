/*
 * Lists the formations and edits the three group bytes of one of them. The chooser hands an id
 * back or, in edit mode, opens the editor on it and returns to the list. The editor changes a
 * private copy one nibble at a time and writes it only on save, asking first when a count is bad.
 * The list reads its formations from the working copy whenever it is drawn, so a redraw after the
 * editor is enough to show what was saved.
 */
#include "tables/formations.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/chooserlist.h"
#include "tables/encounters.h"
#include "tables/fieldrow.h"

namespace qv {

namespace {

// ---- the chooser

ListLayout formationlayout() { return indexcolumnlayout({68, 64, 99, 247}, 11, {68, 68, 219, 243}); }

// encformmax is the last valid id, not a count, hence the + 1.
int formationcount() { return g.encformmax + 1; }

void drawformationlist(const ListLayout& l, const ListPosition& p, bool editmode) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 52, 16, 235, 271, g.panelcolour);
    drawfieldbutton(c, editmode ? "   Exit   " : "  Cancel  ", 68, 32);
    drawlistcolumn(c, l, p, formationcount());
    fillbox(c, 100, 64, 219, 247, g.fieldcolour);
    std::string form;
    for (int r = 0; r < l.rows; ++r) {
        int id = p.top + r;
        // The last page can hold fewer entries than rows, so the loop stops after the last id.
        if (id > g.encformmax) break;
        int y = listrowy(l, r);
        drawtext(c, hexdigits(id, 2), 76, y, g.indextextcolour);
        readformation(id, form);
        for (int gi = 0; gi < formationsize; ++gi)
            drawtext(c, counttext(recbyte(form, gi)), 108 + 40 * gi, y, g.fieldtextcolour);
    }
    if (editmode) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " esc:exit", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:cancel", 0);
    }
}

// ---- the editor

constexpr int grouprowy(int gi) { return 136 + 16 * gi; }

FieldBox cellbox(int gi, int col) {
    // Column 0 is the minimum at x 144..167, column 1 the maximum at 192..215. The click boxes in
    // editformation use the same x ranges.
    return fieldonrow(144 + 48 * col, 167 + 48 * col, grouprowy(gi), 8);
}

void drawformationeditor(const std::string& copy) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 80, 231, 191, g.panelcolour);
    drawfieldbutton(c, "  Save  ", 72, 96);
    drawfieldbutton(c, " Cancel ", 152, 96);
    drawfieldlabel(c, "Min", 144, 120);
    drawfieldlabel(c, "Max", 192, 120);
    for (int gi = 0; gi < formationsize; ++gi) {
        int y = grouprowy(gi), group = recbyte(copy, gi);
        drawfieldlabel(c, "Group " + std::to_string(gi + 1), 72, y);
        drawhexfield(c, cellbox(gi, 0), groupminimum(group), 1);
        drawfieldlabel(c, "~", 176, y);
        drawhexfield(c, cellbox(gi, 1), groupmaximum(group), 1);
        // One group can earn both marks: 0x53 has its minimum above its maximum, so both counts
        // are marked, while 0x1B has only the maximum marked, for being above 9.
        if (badminimum(group)) drawbadmark(c, 160, y);
        if (badmaximum(group)) drawbadmark(c, 208, y);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// Asks one digit for a cell; the other nibble of the group stays.
void editcell(std::string& copy, int gi, int col) {
    int v = 0;
    // A cancelled entry returns before the copy is touched.
    if (askhexfield(cellbox(gi, col), v, 1) != 0) return;
    int group = recbyte(copy, gi);
    // Column 0 fills the high nibble and column 1 the low one: with 4 entered, 0x13 becomes 0x43
    // or 0x14.
    group = col == 0 ? ((v & 15) << 4) | (group & 15) : (group & 0xF0) | (v & 15);
    copy[size_t(gi)] = char(group);
}

}  // namespace

int pickformation(int& formid, int editmode) {
    const bool edit = editmode != 0;
    const ListLayout l = formationlayout();
    ListPosition p = pageat(formid & 0xFF);
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawformationlist(l, p, edit);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int act = -1;   // the row to act on
        if (g.clickgrid && clickin(68, 32, 147, 47)) return 1;
        if (!g.clickgrid) {
            int k = keycode();
            if (k == VK_ESCAPE) return 1;
            if (k == 'Z' || k == VK_RETURN) act = p.hand;
        }
        // act carries a choice made by key, or -1 when there was none. A negative id means that
        // this input chose no entry, and the loop goes on, redrawing if redraw was set.
        int id = chosenentry(l, p, formationcount(), act, redraw);
        if (id < 0) continue;
        if (!edit) {
            formid = id;
            return 0;
        }
        // Its result is not needed: saved or cancelled, the list is drawn again. The loop then
        // goes on, so in edit mode the only ways out are the ones that return 1.
        editformation(id);
        redraw = true;
    }
}

int editformation(int formid) {
    std::string copy;
    readformation(formid, copy);
    int row = 0, col = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawformationeditor(copy);
            redraw = false;
        }
        canvastodisplay();
        // The hand stands 8 pixels left of the chosen cell, at x 136 or 184.
        drawhand(g.displaygrid, 136 + 48 * col, grouprowy(row));
        presentscreen();
        waitinput();
        bool save = false;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(72, 96, 135, 111)) {
                save = true;
            } else if (clickin(152, 96, 215, 111)) {
                return 1;
            } else {
                // Each cell answers over its full 16-pixel row, y 132..147 for group 1, though its
                // box is drawn only from 134 to 145; so there are no dead gaps between rows. A
                // click edits the cell without moving the hand there.
                for (int gi = 0; gi < formationsize; ++gi)
                    for (int c = 0; c < 2; ++c)
                        if (clickin(144 + 48 * c, 132 + 16 * gi, 167 + 48 * c, 147 + 16 * gi)) {
                            editcell(copy, gi, c);
                            redraw = true;
                        }
            }
        } else {
            switch (keycode()) {
            case VK_LEFT: col = 0; break;
            case VK_RIGHT: col = 1; break;
            case 'Z':
                editcell(copy, row, col);
                redraw = true;
                break;
            case VK_RETURN: save = true; break;
            case VK_ESCAPE: return 1;
            // Up and Down move among the three groups and keep the column.
            default: stephand(keycode(), row, formationsize); break;
            }
        }
        if (!save) continue;
        // The question comes up only when a count is bad. Any answer but 0 goes back to editing
        // with the copy as it was, so bad values are not lost and can still be saved on purpose.
        if (anybadgroup(copy) && askyesno("  Bad values  ", " Really save? ", 88, 88, 2) != 0) {
            redraw = true;
            continue;
        }
        putromstring(formationpos(formid), copy);
        return 0;
    }
}

}  // namespace qv
