/*
 * Edits the meat table on a copy in memory that reaches the working copy only through Save or
 * Return. Each pass of the loop rebuilds the static picture on the canvas if something asked for
 * it, copies the canvas to the display, lays the cursor, info box and panel over it, then waits
 * for one click or key. Clicks and keys change either the view or the target cell of the copy. The
 * cursor and the target are kept apart: a click on the grid moves only the target, a key brings
 * the target back to the cursor.
 */
#include "tables/meattableeditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "tables/meatcalc.h"
#include "tables/meattables.h"

namespace qv {

namespace {

// The grid's room: the rows and columns of the built-in table.
constexpr int gridrows = 25, gridcols = 29;
// Top left corner of cell (0, 0). Cells are 8 pixels square, so the grid ends at x 32 + 8 * 29 =
// 264 and y 52 + 8 * 25 = 252. The boxes and the click tests below repeat these numbers as
// literals and must move with them.
constexpr int gridx = 32, gridy = 52;

int cellx(int c) { return gridx + 8 * c; }
int celly(int r) { return gridy + 8 * r; }

// Does no range test, so callers ask meatcellexists first. The cast keeps 0xFF from reading as -1
// where char is signed, which would no longer equal meatnothing.
int cellbyte(const std::string& table, int r, int c) {
    return static_cast<unsigned char>(table[size_t(meatcellindex(r, c))]);
}

// The top of the pictures panel: below the cursor's row in the upper half of
// the grid, above it in the lower half.
int panelshift(int row) { return row < 12 ? 96 : 0; }

// A flavour that no picture carries, or a format without lflavpos, leaves lpicid at -1 and the box
// stays empty.
void drawflavourpicture(int grid, int flavour, int x, int y) {
    int lpicid = -1;
    flavourpic(flavour, lpicid);
    if (lpicid >= 0) drawlpic(grid, lpicid, x, y);
}

// The cursor's row stays visible beside the panel: row 11 ends at y 148 and the shifted panel
// starts at 160, while row 12 starts at 148 and the unshifted panel ends at 143.
void drawpicturespanel(int row, int col) {
    int d = g.displaygrid, s = panelshift(row);
    fillbox(d, 64, 64 + s, 231, 143 + s, g.notecolour);
    fillbox(d, 72, 72 + s, 135, 135 + s, g.spritebgcolour);
    fillbox(d, 160, 72 + s, 223, 135 + s, g.spritebgcolour);
    drawflavourpicture(d, row, 104, 72 + s);
    drawglyph(d, '+', 144, 100 + s, g.notetextcolour);
    drawflavourpicture(d, col, 192, 72 + s);
}

// The outline runs along the grid lines of the cell, so its glyph is left untouched.
void drawcursor(const MeatGridView& v) {
    int d = g.displaygrid, x = cellx(v.col), y = celly(v.row);
    if (v.hand) {
        drawhand(d, x - 16, y);
        return;
    }
    drawline(d, x, y, x + 8, y, g.cursorcolour);
    drawline(d, x, y + 8, x + 8, y + 8, g.cursorcolour);
    drawline(d, x, y, x, y + 8, g.cursorcolour);
    drawline(d, x + 8, y, x + 8, y + 8, g.cursorcolour);
}

// The table copy with the state of the screen. Once set, changed stays set, even if a cell gets
// its old value back; redraw starts true so that the first pass draws the canvas.
struct Editor {
    std::string table = readmeattable();
    MeatGridView view;
    bool changed = false;
    bool redraw = true;

    // Tests against the length of the copy itself, so a cell that passes can be indexed in table.
    bool exists(int r, int c) const { return meatcellexists(r, c, int(table.size())); }

    // The calculator in pick mode on the target cell; its choice replaces the cell.
    void edit() {
        int r = view.targetrow, c = view.targetcol;
        if (!exists(r, c)) return;
        // The calculator starts from the present value. Only a result of 0 stores the outcome,
        // which may be 0xFF for a cleared cell; the redraw is asked for in both cases.
        int outcome = cellbyte(table, r, c);
        if (meatcalculator(r, c, outcome, 1) == 0) set(r, c, outcome);
        redraw = true;
    }
    // Every change of a cell comes through here, so that changed and redraw follow it. The caller
    // must have checked that the cell exists.
    void set(int r, int c, int value) {
        table[size_t(meatcellindex(r, c))] = char(value & 0xFF);
        changed = true;
        redraw = true;
    }
    void step() {
        int r = view.targetrow, c = view.targetcol;
        if (exists(r, c)) set(r, c, steppedoutcome(cellbyte(table, r, c)));
    }
    void clear() {
        if (exists(view.targetrow, view.targetcol)) set(view.targetrow, view.targetcol, meatnothing);
    }
    // true when the editor may end unsaved: an unchanged table, a closing
    // window, or Yes to the question.
    bool mayleave() {
        // An unchanged table or a closing window ends the editor without a question. Otherwise
        // redraw is set before asking, so the picture is rebuilt if the user stays.
        if (!changed || g.quitflag) return true;
        redraw = true;
        return askyesno("Abandon edits ", "  to table?   ", 92, 92, 2) == 0;
    }
};

}  // namespace

// The remainder also brings back values past the last list: with outcomemax 9, 9 gives 0 and 12
// gives 13 mod 10 = 3.
int steppedoutcome(int v) { return v == meatnothing ? 0 : (v + 1) % (g.outcomemax + 1); }

// The column needs its own test, as an index alone can't tell a column too far from the next row:
// with flavourmax 28, (0, 29) and (1, 0) are both byte 29.
bool meatcellexists(int r, int c, int size) {
    return r >= 0 && c >= 0 && r <= g.eatermax && c <= g.flavourmax && meatcellindex(r, c) < size;
}

void drawmeatgrid(const std::string& table) {
    int cv = g.canvasgrid;
    clearcanvas();
    fillbox(cv, 8, 4, 279, 267, g.panelcolour);
    fillbox(cv, 24, 20, 87, 35, g.buttoncolour);
    drawtext(cv, "  Save  ", 24, 24, g.buttontextcolour);
    fillbox(cv, 104, 20, 167, 35, g.buttoncolour);
    drawtext(cv, " Cancel ", 104, 24, g.buttontextcolour);
    fillbox(cv, 208, 22, 263, 33, g.infocolour);
    fillbox(cv, 32, 44, 263, 51, g.indexcolour);
    fillbox(cv, 24, 52, 31, 252, g.indexcolour);
    fillbox(cv, 32, 52, 263, 251, g.fieldcolour);
    // A table smaller than the grid leaves blank rows or columns without labels; a larger one is
    // shown only as far as the grid reaches.
    int rows = g.eatermax + 1 < gridrows ? g.eatermax + 1 : gridrows;
    int cols = g.flavourmax + 1 < gridcols ? g.flavourmax + 1 : gridcols;
    for (int c = 0; c < cols; ++c) drawglyph(cv, flavourchar(c), cellx(c), 44, g.indextextcolour);
    for (int r = 0; r < rows; ++r) drawglyph(cv, flavourchar(r), 24, celly(r), g.indextextcolour);
    int size = int(table.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (meatcellexists(r, c, size))
                drawglyph(cv, outcomechar(cellbyte(table, r, c)), cellx(c), celly(r), g.fieldtextcolour);
    // Both loops run one past the count to draw the closing edge, and the lines start at 24 and 44
    // to take in the label column and row.
    for (int r = 0; r <= gridrows; ++r) drawline(cv, 24, celly(r), 264, celly(r), g.gridlinecolour);
    for (int c = 0; c <= gridcols; ++c) drawline(cv, cellx(c), 44, cellx(c), 252, g.gridlinecolour);
    drawhelpline(cv, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(cv, " esc:exit  enter:save  tab:pics", 0);
}

// These go on the display and not on the canvas, so moving the cursor or toggling the panel needs
// no rebuilt canvas. The panel comes last because it covers part of the grid.
void drawmeatoverlays(const std::string& table, const MeatGridView& v) {
    int d = g.displaygrid;
    drawcursor(v);
    // The info box names the cursor's cell, even while a click has made
    // another cell the target.
    int r = v.row, c = v.col;
    // Blank cells show "?", and the existence test has to come before the byte is read. Row 0,
    // column 1 with list 2 reads "A+B=c" when both flavours are eater flavours.
    int outcome = meatcellexists(r, c, int(table.size())) ? outcomechar(cellbyte(table, r, c)) : '?';
    const char info[] = {flavourchar(r), '+', flavourchar(c), '=', char(outcome), '\0'};
    drawtext(d, info, 216, 24, g.infotextcolour);
    fillbox(d, 184, 24, 191, 31, g.buttoncolour);
    drawglyph(d, v.pictures ? '-' : '+', 184, 24, g.buttontextcolour);
    if (v.pictures) drawpicturespanel(v.row, v.col);
}

int editmeattable() {
    Editor e;
    MeatGridView& v = e.view;
    for (;;) {
        if (e.redraw) {
            drawmeatgrid(e.table);
            e.redraw = false;
        }
        // Copying the whole canvas wipes the overlays of the pass before, so this has to precede
        // drawing the new ones.
        canvastodisplay();
        drawmeatoverlays(e.table, v);
        presentscreen();
        waitinput();

        // A closing window leaves at once, with the edits dropped.
        if (g.quitflag) return 1;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky, s = panelshift(v.row);
            // The areas overlap: the last that matches decides, so they are
            // tested from the last back.
            if (v.pictures && x >= 64 && x <= 231 && y >= 64 + s && y <= 143 + s) {
                v.pictures = false;
            } else if (x >= 184 && x <= 191 && y >= 24 && y < 31) {
                v.pictures = !v.pictures;
            } else if (x >= 32 && x <= 279 && y >= 52 && y <= 267) {
                // The area tested is wider than the grid: x 279 gives column 30 and y 267 gives
                // row 26, hence the tests against gridcols and gridrows. Inside it, x 61 gives (61
                // - 32) / 8 = column 3.
                int c = (x - 32) / 8, r = (y - 52) / 8;
                if (c < gridcols && r < gridrows && e.exists(r, c)) {
                    v.targetrow = r;
                    v.targetcol = c;
                    e.edit();
                }
            } else if (x >= 208 && x < 264 && y >= 22 && y <= 33) {
                e.edit();
            } else if (x >= 104 && x < 168 && y >= 20 && y < 36) {
                if (e.mayleave()) return 1;
            } else if (x >= 24 && x < 88 && y >= 20 && y < 36) {
                putromstring(g.meattable, e.table);
                return 0;
            }
            continue;
        }
        int key = keycode();
        switch (key) {
        // The cursor may enter blank cells; edit, step and clear each check the cell themselves.
        case VK_UP:
            if (v.row > 0) --v.row;
            break;
        case VK_DOWN:
            if (v.row < gridrows - 1) ++v.row;
            break;
        case VK_LEFT:
            if (v.col > 0) --v.col;
            break;
        case VK_RIGHT:
            if (v.col < gridcols - 1) ++v.col;
            break;
        default: break;
        }
        // Done after the move and before the action, so Z, B and N work on the cursor's cell
        // whatever was clicked earlier.
        v.targetrow = v.row;
        v.targetcol = v.col;
        switch (key) {
        case 'Z': e.edit(); break;
        case 'B': e.step(); break;
        case 'N': e.clear(); break;
        case 'H': v.hand = !v.hand; break;
        case VK_TAB: v.pictures = !v.pictures; break;
        case VK_RETURN: putromstring(g.meattable, e.table); return 0;
        case VK_ESCAPE:
            if (e.mayleave()) return 1;
            break;
        default: break;
        }
    }
}

}  // namespace qv
