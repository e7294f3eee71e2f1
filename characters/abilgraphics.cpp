/*
 * Runs a main dialog with two effect numbers, a chooser of 16 entries for either number, and a
 * note that lists a definition's effects. The tables are read once on entry into one Effects
 * object, which the drawing, choosing and previewing code then looks up by number. The main loop
 * turns a key or click into one action and carries it out afterwards; the chooser returns the
 * number picked, or the one it started with. Closing the window is passed up from the note through
 * the chooser, so the dialog ends without saving.
 */
#include "characters/abilgraphics.h"

#include <algorithm>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/screenfx.h"
#include "graphics/seqpreview.h"
#include "graphics/sequences.h"
#include "text/gametext.h"

namespace qv {

namespace {
enum Row { ScreenRow = 0, TileRow = 1 };

// Filled once by editabilgfx; nothing in it is reloaded while the dialog is open.
struct Effects {
    std::vector<std::string> defs;   // screen-effect definitions 0..15
    SeqTable bytes, types;           // sequences 0..15
    std::string def(int n) const { return n >= 0 && size_t(n) < defs.size() ? defs[size_t(n)] : std::string(); }
    // Both tables must hold n, since bytes and types are used as a pair; number 0 and numbers out
    // of range leave cells empty, which drawtilecells shows as a word.
    std::string tiles(int n) const {
        std::string cells;
        if (n > 0 && size_t(n) < bytes.size() && size_t(n) < types.size())
            seqtileids(cells, bytes[size_t(n)], types[size_t(n)]);
        return cells;
    }
};


// Sequence n's first six tile cells from (x, y), 11 pixels apart, or "none    ".
void drawtilecells(int grid, const Effects& fx, int n, int x, int y, int colour) {
    std::string cells = fx.tiles(n);
    if (cells.empty()) {
        drawtext(grid, "none    ", x, y, colour);
        return;
    }
    // The limit of six keeps the cells inside their box: the last one starts 55 pixels after the
    // first, at 207 in the main dialog, where the box ends at 223.
    for (size_t i = 0; i < cells.size() && i < 6; ++i)
        drawatktile(grid, static_cast<unsigned char>(cells[i]), x + 11 * int(i), y);
}

void preview(const Effects& fx, int n) {
    if (n > 0 && size_t(n) < fx.bytes.size() && size_t(n) < fx.types.size())
        previewseq(fx.bytes[size_t(n)], fx.types[size_t(n)]);
}

void drawpanel(int id) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 72, 271, 199, g.panelcolour);
    fillbox(c, 32, 88, 103, 105, gameshade(0));
    drawabilityname(c, id, 40, 96, 0, 0);
    const char* labels[3] = {"  Save  ", " Cancel ", "Preview "};
    // Buttons are 64 pixels wide at steps of 80; the click test in editabilgfx repeats these
    // numbers, so change both together.
    for (int b = 0; b < 3; ++b) fillbox(c, 32 + 80 * b, 120, 95 + 80 * b, 135, g.buttoncolour);
    drawtext(c, labels[0], 32, 124, g.buttontextcolour);
    drawtext(c, labels[1], 112, 124, g.buttontextcolour);
    drawtext(c, labels[2], 196, 124, g.buttontextcolour);
}

void drawgfx(int screen, int tile, int id, const Effects& fx) {
    int c = g.canvasgrid;
    drawpanel(id);
    drawtext(c, "Screen ", 32, 148, g.paneltextcolour);
    drawtext(c, " effect", 32, 156, g.paneltextcolour);
    fillbox(c, 104, 150, 127, 161, g.fieldcolour);
    drawtext(c, hexdigits(screen, 1), 112, 152, g.fieldtextcolour);
    fillbox(c, 144, 150, 223, 161, g.infocolour);
    drawtext(c, screendefname(fx.def(screen)), 152, 152, g.infotextcolour);
    drawtext(c, "Tile   ", 32, 172, g.paneltextcolour);
    drawtext(c, " effect", 32, 180, g.paneltextcolour);
    fillbox(c, 104, 174, 127, 185, g.fieldcolour);
    drawtext(c, hexdigits(tile, 1), 112, 176, g.fieldtextcolour);
    fillbox(c, 144, 174, 223, 185, g.infocolour);
    drawtilecells(c, fx, tile, 152, 176, g.infotextcolour);
    // These two lines join the Preview button to the tile effect's box, as the preview plays the
    // tile effect and not the screen effect.
    drawline(c, 244, 136, 244, 179, g.dividercolour);
    drawline(c, 224, 179, 244, 179, g.dividercolour);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel  tab:preview", 0);
}

// ---------------------------------------------------------------- the chooser

void drawchooser(int row, const Effects& fx) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 44, 271, 227, g.panelcolour);
    fillbox(c, 32, 60, 95, 75, g.buttoncolour);
    drawtext(c, " Cancel ", 32, 64, g.buttontextcolour);
    for (int m = 0; m < 16; ++m) {
        // Eight entries per column: m = 13 gives column 1, row 5, hence x = 152 and y = 170.
        int col = m >> 3, r = m & 7, x = 32 + 120 * col, y = 90 + 16 * r;
        fillbox(c, x, y, x + 103, y + 11, g.fieldcolour);
        drawtext(c, hexdigits(m, 1) + ":", x + 8, y + 2, g.fieldtextcolour);
        if (row == ScreenRow)
            drawtext(c, screendefname(fx.def(m)), x + 32, y + 2, g.fieldtextcolour);
        else
            drawtilecells(c, fx, m, x + 32, y + 2, g.fieldtextcolour);
    }
}

// The note listing definition m's effects, over the display grid. true when
// the window was closed while it showed.
bool expandnote(const std::string& def, int col, int r) {
    // The note lies beside its entry: right of the left column, or over the left column for an
    // entry in the right one. Its y follows the row so that the joining line at y0 + 35 meets the
    // entry's box, which spans 90 to 101 plus 16 per row.
    const int x0 = col == 0 ? 142 : 50, y0 = 60 + 16 * r;
    // k counts the closing 0 as well: three effects give k = 4 and one blank line at the bottom.
    // At most eight bytes are listed.
    const int k = std::min(int(def.size()), 8);
    for (;;) {
        // Drawing on the display grid leaves the chooser's canvas untouched, so the chooser can
        // reappear after the note without a redraw.
        canvastodisplay();
        int d = g.displaygrid;
        fillbox(d, x0, y0, x0 + 95, y0 + 39 + 8 * k, g.notecolour);
        if (col == 0) drawline(d, 136, y0 + 35, 141, y0 + 35, g.dividercolour);
        else drawline(d, 146, y0 + 35, 151, y0 + 35, g.dividercolour);
        fillbox(d, x0 + 16, y0 + 8, x0 + 79, y0 + 23, g.buttoncolour);
        drawtext(d, "   OK   ", x0 + 16, y0 + 12, g.buttontextcolour);
        // The names of bytes 0 .. k - 1, listed from line 1 on.
        for (int i = 1; i <= k; ++i) {
            int type = static_cast<unsigned char>(def[size_t(i - 1)]);
            if (type == 0) break;
            drawtext(d, screenfxname(type), x0 + 16, y0 + 24 + 8 * i, g.notetextcolour);
        }
        blankhelplines(2);
        drawtext(d, " enter:OK", 0, g.logicalheight - 8, g.helplinetextcolour);
        presentscreen();
        waitinput();
        if (g.quitflag) return true;
        if (g.clickgrid) {
            if (clickin(x0 + 16, y0 + 8, x0 + 79, y0 + 23)) return false;
        } else {
            int k2 = keycode();
            if (k2 == VK_ESCAPE || k2 == 'Z' || k2 == VK_RETURN) return false;
        }
    }
}

// The chooser of a screen effect (row 0) or a tile effect (row 1), starting
// on n: the number chosen, or n when cancelled. quit is set when the window
// was closed.
int pickeffect(int row, int n, const Effects& fx, bool& quit) {
    int col = (n >> 3) & 1, r = n & 7;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawchooser(row, fx);
            redraw = false;
        }
        canvastodisplay();
        int m = 8 * col + r;
        // Two bytes are one effect and its closing 0, which the list already names, so the Tab
        // hint needs a longer definition.
        std::string help = " esc:cancel";
        if (row == TileRow) help += "  tab:preview";
        else if (fx.def(m).size() > 2) help += "  tab:expand";
        drawhelpline(g.displaygrid, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(g.displaygrid, help, 0);
        drawhand(g.displaygrid, 24 + 120 * col, 92 + 16 * r);
        presentscreen();
        waitinput();

        if (g.quitflag) {
            quit = true;
            return n;
        }
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 60, 95, 75)) return n;
            if (y >= 90 && x >= 32) {
                // The remainders drop clicks in the gaps between boxes. (160, 140) gives row 50 /
                // 16 = 3 with rest 2 and column 128 / 120 = 1 with rest 8, so 8 + 3 = 11 is
                // chosen.
                int rr = (y - 90) / 16, cc = (x - 32) / 120;
                if ((y - 90) % 16 <= 11 && rr <= 7 && (x - 32) % 120 <= 103 && cc <= 1) return 8 * cc + rr;
            }
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return n;
        case VK_UP:
            if (r > 0) --r;
            break;
        case VK_DOWN:
            if (r < 7) ++r;
            break;
        case VK_LEFT: col = 0; break;
        case VK_RIGHT: col = 1; break;
        case 'Z':
        case VK_RETURN: return m;
        case VK_TAB:
            if (row == TileRow) {
                if (m != 0) {
                    preview(fx, m);
                    // Drawing the chooser anew means it does not depend on what the preview left
                    // on the canvas.
                    redraw = true;
                }
            } else if (expandnote(fx.def(m), col, r)) {
                quit = true;
                return n;
            }
            break;
        default: break;
        }
    }
}
}  // namespace

std::string screendefname(const std::string& def) {
    // The length decides, as the closing 0 is part of the string: {5, 0} shows the name of effect
    // 5, {5, 7, 0} is compound.
    if (def.empty() || (def.size() == 1 && def[0] == 0)) return "none    ";
    if (def.size() == 2) return screenfxname(static_cast<unsigned char>(def[0]));
    return "compound";
}

int editabilgfx(int& byte6, int id) {
    Effects fx;
    showworking();
    readscreendefs(fx.defs);
    sequsage(fx.bytes, fx.types);
    // byte6 = 0x3A gives screen 3 and tile 10; Save packs them again as 3 * 16 + 10 = 58, the same
    // 0x3A.
    int screen = (byte6 >> 4) & 15, tile = byte6 & 15, row = ScreenRow;
    bool redraw = true;
    enum { None, Save, Cancel, Preview, Choose };
    for (;;) {
        if (redraw) {
            drawgfx(screen, tile, id, fx);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 96, 152 + 24 * row);
        presentscreen();
        waitinput();

        // A click opens the chooser of the row clicked without moving the hand, hence chosenrow
        // apart from row.
        int action = None, chosenrow = row;
        if (g.quitflag) {
            action = Cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 120 && y <= 135 && x >= 32) {
                int b = (x - 32) / 80;
                if ((x - 32) % 80 <= 63 && b <= 2) action = b == 0 ? Save : b == 1 ? Cancel : Preview;
            } else if (x >= 104 && x <= 222 && y >= 150) {
                int r = (y - 150) / 24;
                if ((y - 150) % 24 <= 11 && r <= 1) {
                    action = Choose;
                    chosenrow = r;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = Cancel; break;
            case VK_RETURN: action = Save; break;
            case VK_TAB: action = Preview; break;
            case VK_UP: row = ScreenRow; break;
            case VK_DOWN: row = TileRow; break;
            case 'Z': action = Choose; break;
            default: break;
            }
        }
        switch (action) {
        case Cancel: return 1;
        case Save:
            byte6 = screen * 16 + tile;
            return 0;
        case Preview:
            if (tile != 0) {
                preview(fx, tile);
                redraw = true;
            }
            break;
        case Choose: {
            bool quit = false;
            // A reference, so the chooser's result goes straight into screen or tile; a cancelled
            // chooser returns the old number, which makes the assignment harmless.
            int& n = chosenrow == ScreenRow ? screen : tile;
            n = pickeffect(chosenrow, n, fx, quit);
            if (quit) return 1;
            redraw = true;
            break;
        }
        default: break;
        }
    }
}

}  // namespace qv
