/*
 * Runs one modal loop that serves both as an editor of attack positions and as a chooser for a
 * caller. The slow-changing picture is drawn on the canvas only when something asks for a redraw;
 * each pass then copies it to the display and puts the hand and markers on top, so these never
 * need erasing. Input is turned into a key, a confirmation or a chosen row, and the end of the
 * loop acts on the row. Edited bytes stay in memory until confirmed, then go to the working copy,
 * from which the list is read again.
 */
#include "graphics/atkposeditor.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/atkpositions.h"
#include "graphics/sequences.h"

namespace qv {

namespace {
constexpr int rows = 5;

// The state of one run of the screen. The position under the hand is first + row, with row in
// 0..4; n, X and Y count only while editing is set.
struct PositionEditor {
    int caller = 0, mode = 0;
    int first = 0, row = 0;
    bool editing = false;
    int n = 0, X = 0, Y = 0;   // the position being edited and its bytes
    SeqTable bytes, types;

    void draw() const;
    void marks() const;
    void mark(int x, int y, int mode) const;
    void scrollup() {
        if (first > 0) --first;
    }
    // The last step goes from 65 to 66, as 65 + 5 is still 70; the list then shows 66..70 and
    // stops.
    void scrolldown() {
        if (first + rows <= lastatkpos) ++first;
    }
    // The editor steps 0, 1, 2 and back to 0, and a mode outside that range also restarts at 0.
    // The chooser keeps the mode it was given, except that one above 2 becomes Rel.
    void nextmode() {
        if (caller == 0) mode = mode >= posabs || mode < 0 ? posrel : mode + 1;
        else if (mode > posabs) mode = posrel;
    }
};

void PositionEditor::draw() const {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 8, 271, 263, g.panelcolour);
    fillbox(c, 32, 24, 111, 39, g.buttoncolour);
    drawtext(c, caller == 0 ? "   Exit   " : "  Cancel  ", 32, 28, g.buttontextcolour);
    fillbox(c, 32, 56, 55, 143, g.indexcolour);
    fillbox(c, 56, 56, 111, 143, g.listcolour);
    if (caller == 0) drawtext(c, "Used in", 128, 48, g.paneltextcolour);
    for (int i = 0; i < rows; ++i) {
        int p = first + i, y = 64 + 16 * i;
        // Opening at position 70 gives first 68, so the last two rows lie past the table and stay
        // blank.
        if (p < 0 || p > lastatkpos) continue;
        drawtext(c, hexdigits(p, 2), 36, y, g.indextextcolour);
        // The row being edited shows no bytes here, because the list reads the working copy while
        // the current values are drawn by marks().
        if (!(editing && p == n)) {
            int x = 0, yb = 0;
            getatkxy(p, x, yb);
            drawtext(c, hexdigits(yb, 2), 64, y, g.listtextcolour);
            drawtext(c, hexdigits(x, 2), 88, y, g.listtextcolour);
        }
        // When the tables could not be filled, atkposused finds no such sequence and gives 0, so
        // the column stays blank.
        if (caller == 0)
            for (int s = 1; s <= seqcount; ++s)
                if (atkposused(bytes, types, s, p)) drawtext(c, hexdigits(s, 1), 128 + 8 * s, y, g.paneltextcolour);
    }
    if (first > 0) {
        drawscrollbar(c, 56, 48, 111, 55, g.upglyph, 80);
    }
    if (first + rows <= lastatkpos) {
        drawscrollbar(c, 56, 144, 111, 151, g.downglyph, 80);
    }
    drawtext(c, "Mode: ", 32, 164, g.paneltextcolour);
    drawtext(c, atkmodename(mode), 80, 164, g.paneltextcolour);
    fillbox(c, 128, 160, 191, 175, caller == 0 ? g.buttoncolour : g.disabledcolour);
    drawtext(c, " Change ", 128, 164, caller == 0 ? g.buttontextcolour : g.disabledtextcolour);

    const ColourMap& gc = g.gamecolours;
    fillbox(c, 32, 184, 191, 247, gc.size() > 0 ? gc[0] : 0);
    fillbox(c, 88, 192, 135, 239, gc.size() > 2 ? gc[2] : 0);
    for (int i = 0; i <= 8; ++i) drawline(c, 32, i < 8 ? 184 + 8 * i : 248, 191, i < 8 ? 184 + 8 * i : 248, g.gridlinecolour);
    for (int i = 0; i <= 20; ++i) drawline(c, i < 20 ? 32 + 8 * i : 192, 184, i < 20 ? 32 + 8 * i : 192, 247, g.gridlinecolour);

    if (editing) {
        drawtext(c, "Editing", 200, 184, g.paneltextcolour);
        drawtext(c, hexdigits(n, 2), 200, 192, g.paneltextcolour);
        drawtext(c, "X", 200, 200, g.paneltextcolour);
        drawtext(c, "Y", 232, 200, g.paneltextcolour);
        // The order left, up, down, right must match the arrows array in editatkpos, which turns a
        // click on button k into the key of the same index.
        const int glyphs[4] = {g.leftglyph, g.upglyph, g.downglyph, g.rightglyph};
        for (int k = 0; k < 4; ++k) {
            fillbox(c, 200 + 16 * k, 216, 207 + 16 * k, 223, g.buttoncolour);
            drawglyph(c, glyphs[k], 200 + 16 * k, 216, g.buttontextcolour);
        }
        fillbox(c, 200, 232, 255, 247, g.buttoncolour);
        drawtext(c, "  OK   ", 204, 236, g.buttontextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    std::string esc = editing || caller == 1 ? " esc:cancel" : " esc:exit";
    drawhelpline(c, caller == 0 ? esc + "  tab:mode" : esc, 0);
}

// The marker boxes of position bytes (x, y), filled 9 x 9 from the point's
// top-left: one point, four in the mode Rnd.
void PositionEditor::mark(int x, int y, int m) const {
    int d = g.displaygrid;
    for (int q = 0; q < (m == posrnd ? 4 : 1); ++q) {
        int sx = 0, sy = 0;
        atkposxy(x, y, m, q, sx, sy);
        // A marker is dropped unless its 8 x 8 tile lies wholly in the 160 x 64 area, so sx runs
        // to 152 and sy to 56. In Rel. the bytes X 0x10, Y 0 give (80, 24), drawn from (112, 208).
        if (sx < 0 || sy < 0 || sx + 7 > 159 || sy + 7 > 63) continue;
        int colour = q == 0 ? g.cursorcolour : g.altcursorcolour;
        fillbox(d, 32 + sx, 184 + sy, 40 + sx, 192 + sy, colour);
    }
}

void PositionEditor::marks() const {
    if (editing) {
        // While editing, the marker follows the bytes in memory; otherwise marks() reads those of
        // the position under the hand from the working copy.
        mark(X, Y, mode);
        drawtext(g.displaygrid, hexdigits(X, 2), 208, 200, g.paneltextcolour);
        drawtext(g.displaygrid, hexdigits(Y, 2), 240, 200, g.paneltextcolour);
        return;
    }
    drawhand(g.displaygrid, 48, 64 + 16 * row);
    int p = first + row;
    if (p < 0 || p > lastatkpos) return;
    int x = 0, y = 0;
    getatkxy(p, x, y);
    mark(x, y, mode);
}
}  // namespace

int editatkpos(int& pos, int caller, int mode) {
    PositionEditor e;
    e.caller = caller;
    e.mode = mode;
    // Splits pos into a multiple of 4 and a remainder: 70 gives first 68 and row 2. The fifth row
    // is thus never the starting one.
    e.first = pos & 0xFC;
    e.row = pos & 3;
    // The "Used in" column only shows the sequences: a table that cannot be
    // read leaves it empty.
    sequsage(e.bytes, e.types);
    bool redraw = true;
    for (;;) {
        if (redraw) e.draw();
        redraw = false;
        canvastodisplay();
        e.marks();
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int choose = -1;
        bool confirm = false;
        // A click leaves k at 0, which matches no key below, unless it hits an arrow button and is
        // given that arrow's key.
        int k = g.clickgrid ? 0 : keycode();
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            // This also works in the middle of an edit, and the unconfirmed bytes are then
            // dropped.
            if (clickin(32, 24, 111, 39)) return 1;
            if (clickin(128, 160, 191, 175)) {
                e.nextmode();
                redraw = true;
                continue;
            }
            if (e.editing) {
                if (clickin(32, 184, 191, 247)) {
                    // The click is snapped to the 8-pixel grid. A click at (100, 210) gives the
                    // point (64, 24), which in Rel. is X 0, Y 0.
                    atkxyfromscreen(8 * ((x - 32) / 8), 8 * ((y - 184) / 8), e.mode, e.X, e.Y);
                    redraw = true;
                } else if (y >= 216 && y <= 223 && x >= 200 && (x - 200) / 16 < 4 && (x - 200) % 16 < 8) {
                    // Buttons are 8 wide and 16 apart, so x 216..223 gives index 1, the up arrow;
                    // the gaps between them are excluded by the test above.
                    const int arrows[4] = {VK_LEFT, VK_UP, VK_DOWN, VK_RIGHT};
                    k = arrows[(x - 200) / 16];
                } else if (clickin(200, 232, 255, 247)) {
                    confirm = true;
                }
            } else if (x >= 56 && x <= 111) {
                if (y >= 48 && y <= 55) {
                    e.scrollup();
                    redraw = true;
                } else if (y >= 144 && y <= 151) {
                    e.scrolldown();
                    redraw = true;
                } else if (y >= 60 && y <= 143 && (y - 60) / 16 < rows) {
                    // Row bands begin 4 pixels above their text: y 60..75 is row 0 and y 124..139
                    // row 4.
                    choose = (y - 60) / 16;
                }
            }
        }
        // Handled before the editing test, so the mode can change during an edit; the bytes stay
        // the same and only the marked point moves.
        if (k == VK_TAB) {
            e.nextmode();
            redraw = true;
        } else if (e.editing) {
            switch (k) {
            // Adding 255 and masking steps down by one with wrap-around: 0 becomes 0xFF, which the
            // signed modes read as -1.
            case VK_LEFT: e.X = (e.X + 255) & 0xFF; break;
            case VK_RIGHT: e.X = (e.X + 1) & 0xFF; break;
            case VK_UP: e.Y = (e.Y + 255) & 0xFF; break;
            case VK_DOWN: e.Y = (e.Y + 1) & 0xFF; break;
            case 'Z':
            case VK_RETURN: confirm = true; break;
            case VK_ESCAPE: e.editing = false; break;
            default: break;
            }
            if (confirm) {
                // Y is stored first and X second, the order getatkxy reads them in.
                writerombyte(g.atkxypos + 2 * e.n, e.Y);
                writerombyte(g.atkxypos + 2 * e.n + 1, e.X);
                e.editing = false;
            }
            redraw = true;
        } else {
            switch (k) {
            case VK_UP:
                if (e.row > 0) --e.row;
                else e.scrollup();
                redraw = true;
                break;
            case VK_DOWN:
                if (e.row < rows - 1) ++e.row;
                else e.scrolldown();
                redraw = true;
                break;
            case 'Z':
            case VK_RETURN: choose = e.row; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (choose < 0) continue;
        int p = e.first + choose;
        // A click chooses its row without moving the hand.
        if (p < 0 || p > lastatkpos) continue;
        // The chooser ends here, so it never reaches the editing state or a write.
        if (caller == 1) {
            pos = p;
            return 0;
        }
        // n is fixed for the whole edit, and the bytes are loaded before editing is set because
        // the markers use them from the next pass on.
        e.n = p;
        getatkxy(p, e.X, e.Y);
        e.editing = true;
        redraw = true;
    }
}

}  // namespace qv
