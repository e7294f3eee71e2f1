/*
 * Lets the user edit sixteen flags shown in two columns of eight. All changes go to a local copy,
 * which replaces the caller's flags only on Save or Enter, so cancelling or quitting discards
 * them. The screen is redrawn on every pass, so an edit needs no redraw request of its own.
 */
#include "rooms/previewflags.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

namespace {

constexpr int flagrows = 8;

// These give the top-left pixel of a flag's field and are shared by drawing and value entry, so
// both stay aligned. Column 1, row 2 is at x 208, y 118.
int fieldx(int column) { return 112 + 96 * column; }
int fieldy(int row) { return 86 + 16 * row; }

void drawflags(const PreviewFlags& work) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 40, 48, 247, 223, g.panelcolour);
    fillbox(c, 56, 64, 135, 79, g.buttoncolour);
    fillbox(c, 152, 64, 231, 79, g.buttoncolour);
    drawtext(c, "   Save   ", 56, 68, g.buttontextcolour);
    drawtext(c, "  Cancel  ", 152, 68, g.buttontextcolour);
    for (int col = 0; col < 2; ++col)
        for (int r = 0; r < flagrows; ++r) {
            // Numbers run down each column first: column 1, row 2 is flag 8 * 1 + 2 = 10.
            int i = flagrows * col + r;
            int y = 88 + 16 * r;
            drawtext(c, "flag " + hexdigits(i, 1), 56 + 96 * col, y, g.paneltextcolour);
            fillbox(c, fieldx(col), fieldy(r), fieldx(col) + 23, fieldy(r) + 11, g.fieldcolour);
            drawtext(c, hexdigits(static_cast<unsigned char>(work[size_t(i)]), 1), 120 + 96 * col, y,
                     g.fieldtextcolour);
        }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// One hex digit over the flag's field; a cancelled entry keeps the value.
void editflag(PreviewFlags& work, int column, int row) {
    int value = 0;
    if (askvalue(value, 0, 1, 2, fieldx(column), fieldx(column) + 23, fieldy(row), fieldy(row) + 11, 8, 2) == 0)
        work[size_t(flagrows * column + row)] = static_cast<char>(value);
}

}  // namespace

int editflags(PreviewFlags& flags) {
    PreviewFlags work = flags;
    if (work.size() < size_t(previewflagcount)) {
        platform::consoleLine("warning: editflags called with undersize string");
        // Drawing indexes flags 0 to 15, so a short string must be replaced first. assign
        // overwrites all its bytes, so none of its old flags survive.
        work.assign(size_t(previewflagcount), '\0');
    }
    int row = 0, column = 0;
    for (;;) {
        drawflags(work);
        canvastodisplay();
        drawhand(g.displaygrid, 104 + 96 * column, 88 + 16 * row);
        presentscreen();
        waitinput();

        if (g.quitflag) return 1;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (clickin(56, 64, 135, 79)) {
                flags = work;
                return 0;
            }
            if (clickin(152, 64, 231, 79)) return 1;
            // The column divides toward zero, so a click left of the first
            // column still counts as column 0.
            int col = (x - 56) / 96;
            // Row bands are 16 pixels high and start at y 84: y 120 gives 36 / 16 = 2. The lower
            // bound stops a click just above from truncating to row 0.
            if (y >= 84 && y < 84 + 16 * flagrows && (col == 0 || col == 1)) editflag(work, col, (y - 84) / 16);
            // A click leaves the cursor where it was and skips the key handling below.
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return 1;
        case VK_RETURN: flags = work; return 0;
        case VK_UP:
            if (row > 0) --row;
            break;
        case VK_DOWN:
            if (row < flagrows - 1) ++row;
            break;
        case VK_LEFT: column = 0; break;
        case VK_RIGHT: column = 1; break;
        case 'Z': editflag(work, column, row); break;
        default: break;
        }
    }
}

}  // namespace qv
