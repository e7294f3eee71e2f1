/*
 * Edits an import format on one main page whose four rows open a list, a shade strip or a number
 * entry. The main loop turns keys and clicks into a row to open, and the row's editor writes a
 * confirmed choice straight into the format. The colour, CPix and arrangement lists share one list
 * loop, which takes its drawing and hit testing from a ListFrame. Closing the window sets
 * g.quitflag, which each loop tests after its input so that the nested screens unwind in turn.
 */
#include "graphics/customformat.h"

#include <functional>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"

namespace qv {

namespace {
// The order is the order on the page: the hand and the click test both take the value as a
// 16-pixel step, so ArrRow, 3, is at y 112 + 48 = 160.
enum Row { ColRow, BppRow, CPixRow, ArrRow };

// A shade outside the colour map is shown in palette entry 0 instead of reading past the end.
int shadecolour(const ColourMap& colourmap, int shade) {
    return shade >= 0 && size_t(shade) < colourmap.size() ? colourmap[size_t(shade)] : 0;
}

void drawswatch(int grid, int x, int y, int colour) {
    drawglyph(grid, g.cutframeglyph, x, y, g.swatchframecolour);
    drawglyph(grid, g.dotglyph, x, y, colour);
}

// Clears and redraws the whole canvas, which also removes a list or shade strip left over it.
// listopen changes only the button and help texts, as the same button closes either the list or
// the editor.
void drawmainpage(const ImportFormat& f, const ColourMap& colourmap, bool listopen) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 64, 64, 223, 207, g.panelcolour);
    fillbox(grid, 80, 80, 167, 95, g.buttoncolour);
    drawtext(grid, listopen ? "Cancel" : " Exit ", 100, 84, g.buttontextcolour);
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, listopen ? " esc:cancel" : " esc:exit", 0);

    drawtext(grid, "Col.", 80, 112, g.paneltextcolour);
    fillbox(grid, 128, 108, 167, 123, g.buttoncolour);
    drawtext(grid, "Edit ", 128, 112, g.buttontextcolour);
    drawline(grid, 168, 116, 175, 116, g.dividercolour);
    // Four swatches to a row, 8 pixels apart: value 5 is at (184, 120). The limit of 16 keeps them
    // within the 32 x 32 square that the main loop takes as a click on the colour row.
    for (int v = 0; v < f.colourcount && v < 16; ++v)
        drawswatch(grid, 176 + 8 * (v % 4), 112 + 8 * (v / 4), shadecolour(colourmap, f.colourmap[size_t(v)]));

    drawtext(grid, "BPP", 80, 128, g.paneltextcolour);
    fillbox(grid, 128, 126, 151, 137, g.fieldcolour);
    drawtext(grid, std::to_string(f.bpp), 136, 128, g.fieldtextcolour);

    drawtext(grid, "CPix ", 80, 144, g.paneltextcolour);
    fillbox(grid, 128, 142, 167, 153, g.fieldcolour);
    drawtext(grid, cpixlabel(f.cpix), 136, 144, g.fieldtextcolour);

    drawtext(grid, "Arr.", 80, 160, g.paneltextcolour);
    fillbox(grid, 128, 158, 151, 169, g.fieldcolour);
    drawtext(grid, std::to_string(f.arrangement), 136, 160, g.fieldtextcolour);
    drawline(grid, 152, 164, 175, 164, g.dividercolour);
    fillbox(grid, 176, 160, 207, 191, g.infocolour);
    std::string label = arrangementlabel(f.arrangement);
    // The label is cut into four lines of four characters. It needs at least 12 characters, since
    // substr throws when its start lies past the end.
    for (int i = 0; i < 4; ++i) drawtext(grid, label.substr(size_t(4 * i), 4), 176, 160 + 8 * i, g.infotextcolour);
}

// One of the three lists over the main page: entries 0..count - 1, rows
// rows a page, step pixels apart from y 120. first and hand (a row of the
// page) are kept between calls. The chosen entry, or -1 when left.
struct ListFrame {
    int count, rows, step;
    std::function<void(int entry, int y)> drawentry;
    // The page row a click inside the list picks, or -1.
    std::function<int(int x, int y)> clickrow;
};

// The hand moves within the page, and at the top or bottom row the keys scroll first by one
// instead. A closed window gives -1 just as Esc does, so a caller must look at g.quitflag to tell
// them apart.
int runlist(const ImportFormat& f, const ColourMap& colourmap, const ListFrame& l, int& first, int& hand) {
    int grid = g.canvasgrid;
    for (;;) {
        drawmainpage(f, colourmap, true);
        fillbox(grid, 80, 112, 127, 183, g.listcolour);
        // True while an entry lies below the page. With 16 entries and 4 rows, first 11 still
        // allows a step, and at 12 the test 16 <= 15 fails, so scrolling stops with the last page
        // full.
        bool more = first + l.rows <= l.count - 1;
        if (first > 0) {
            drawscrollbar(grid, 80, 104, 127, 111, g.upglyph, 100);
        }
        if (more) {
            drawscrollbar(grid, 80, 184, 127, 191, g.downglyph, 100);
        }
        for (int k = 0; k < l.rows && first + k < l.count; ++k) l.drawentry(first + k, 120 + l.step * k);
        canvastodisplay();
        drawhand(g.displaygrid, 72, 120 + l.step * hand);
        presentscreen();
        waitinput();

        int row = -1;
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(80, 80, 167, 95)) return -1;
            // The scroll bars keep their click areas even when they are not drawn, so the end of
            // the list is tested here again. row stays -1 and the next pass redraws the list.
            if (x >= 80 && x <= 127 && y >= 104 && y < 112) {
                if (first > 0) --first;
            } else if (x >= 80 && x <= 127 && y >= 184 && y < 192) {
                if (more) ++first;
            } else {
                row = l.clickrow(x, y);
            }
            if (row >= 0 && row < l.rows) hand = row;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (hand > 0)
                    --hand;
                else if (first > 0)
                    --first;
                break;
            case VK_DOWN:
                if (hand < l.rows - 1)
                    ++hand;
                else if (more)
                    ++first;
                break;
            case 'Z':
            case VK_RETURN: row = hand; break;
            case VK_ESCAPE: return -1;
            default: break;
            }
        }
        // A page can have more rows than entries: with 2 entries and 4 rows the hand may stand on
        // row 3, but choosing it does nothing.
        if (row >= 0 && row < l.rows && first + row < l.count) return first + row;
    }
}

// The page row of a click in the colour and CPix lists.
int sixteenrow(int x, int y) {
    // Entries are drawn at y 120 + 16k, and each row's band starts 4 pixels above its text. So y
    // 150 gives (150 - 116) / 16 = 2, and y 180 is below the fourth row.
    if (x < 80 || x > 127 || y < 116) return -1;
    int k = (y - 116) / 16;
    return k < 4 ? k : -1;
}

// The shade of value e, chosen over its list row at ye.
void pickshade(ImportFormat& f, const ColourMap& colourmap, int e, int ye) {
    int grid = g.canvasgrid;
    // The mask keeps the hand on one of the four swatches whatever the map holds. The map entry
    // itself changes only when a shade is chosen.
    int m = f.colourmap[size_t(e)] & 3;
    // The strip is drawn over the list page that runlist left on the canvas, so pickshade must
    // follow runlist without a redraw between them.
    fillbox(grid, 112, ye - 8, 207, ye + 15, g.notecolour);
    for (int s = 0; s < 4; ++s) drawswatch(grid, 119 + 24 * s, ye, shadecolour(colourmap, s));
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 103 + 24 * m, ye);
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(80, 80, 167, 95)) return;
            if (y >= ye - 4 && y < ye + 12 && x >= 111) {
                // Each shade has a 24-pixel band starting 8 pixels left of its swatch: x 140 gives
                // 29 / 24 = 1, the swatch at 143. Clicks right of the fourth band are ignored.
                int s = (x - 111) / 24;
                if (s < 4) {
                    f.colourmap[size_t(e)] = s;
                    return;
                }
            }
            continue;
        }
        switch (keycode()) {
        case VK_LEFT:
            if (m > 0) --m;
            break;
        case VK_RIGHT:
            if (m < 3) ++m;
            break;
        case 'Z':
        case VK_RETURN: f.colourmap[size_t(e)] = m; return;
        case VK_ESCAPE: return;
        default: break;
        }
    }
}

void editcolours(ImportFormat& f, const ColourMap& colourmap) {
    int first = 0, hand = 0;
    // drawentry refers to f itself, not a copy, so a newly chosen shade shows as soon as the list
    // is drawn again.
    ListFrame l{f.colourcount, 4, 16,
                [&](int v, int y) {
                    drawtext(g.canvasgrid, hexdigits(v, 1), 88, y, g.listtextcolour);
                    drawswatch(g.canvasgrid, 112, y, shadecolour(colourmap, f.colourmap[size_t(v)]));
                },
                sixteenrow};
    for (;;) {
        int e = runlist(f, colourmap, l, first, hand);
        if (e < 0) return;
        // The strip opens at the list row of e: with first 4 and e 6 the hand is 2 and the row is
        // at y 152. first and hand live outside the loop, so the list comes back at the same
        // place.
        hand = e - first;
        pickshade(f, colourmap, e, 120 + 16 * hand);
        if (g.quitflag) return;
    }
}

// 0 chosen (f changed), 1 left.
int editcpix(ImportFormat& f, const ColourMap& colourmap) {
    // The hand starts on the current CPix, or on the first entry when the value is out of range.
    int first = 0, hand = f.cpix >= 0 && f.cpix < 4 ? f.cpix : 0;
    ListFrame l{4, 4, 16, [](int k, int y) { drawtext(g.canvasgrid, cpixlabel(k), 88, y, g.listtextcolour); },
                sixteenrow};
    int k = runlist(f, colourmap, l, first, hand);
    if (k < 0) return 1;
    f.cpix = k;
    return 0;
}

int editarrangement(ImportFormat& f, const ColourMap& colourmap) {
    int current = f.arrangement >= 0 && f.arrangement <= 6 ? f.arrangement : 0;
    // Opens on the pair holding the current value: 5 gives first 4 and hand 1. For 6 the page
    // holds that entry alone, and runlist refuses its empty second row.
    int first = current & ~1, hand = current - first;
    ListFrame l{7, 2, 40,
                [](int a, int y) {
                    drawtext(g.canvasgrid, std::to_string(a), 88, y, g.fieldtextcolour);
                    std::string label = arrangementlabel(a);
                    for (int i = 0; i < 4; ++i)
                        drawtext(g.canvasgrid, label.substr(size_t(4 * i), 4), 144, y - 8 + 8 * i, g.paneltextcolour);
                },
                [](int x, int y) {
                    for (int k = 0; k < 2; ++k) {
                        // A click counts on the number column or on the label block beside it. The
                        // number bands are 40 pixels high and adjoin, so y 150 is row 1; the label
                        // blocks are 32 high with a gap between them.
                        if (x >= 80 && x <= 127 && y >= 108 + 40 * k && y < 148 + 40 * k) return k;
                        if (x >= 144 && x < 176 && y >= 112 + 40 * k && y < 144 + 40 * k) return k;
                    }
                    return -1;
                }};
    int a = runlist(f, colourmap, l, first, hand);
    if (a < 0) return 1;
    setarrangement(f, a);
    return 0;
}
}  // namespace

void editcustomformat(ImportFormat& f, const ColourMap& colourmap) {
    int row = ColRow;
    for (;;) {
        drawmainpage(f, colourmap, false);
        canvastodisplay();
        drawhand(g.displaygrid, 116, 112 + 16 * row);
        presentscreen();
        waitinput();

        int open = -1;
        if (g.quitflag) return;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(80, 80, 167, 95)) return;
            if (x >= 128 && x < 168 && y >= 108 && y < 172) {
                // The four rows share y 108 to 171 in bands of 16, so y 130 gives 1, BppRow. The
                // result is used directly as a Row value.
                open = (y - 108) / 16;
            } else if (clickin(176, 112, 207, 143)) {
                open = ColRow;
            } else if (clickin(176, 160, 207, 191)) {
                open = ArrRow;
            }
            if (open >= 0) row = open;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > ColRow) --row;
                break;
            case VK_DOWN:
                if (row < ArrRow) ++row;
                break;
            case 'Z':
            case VK_RETURN: open = row; break;
            case VK_ESCAPE: return;
            default: break;
            }
        }
        // open is still -1 after a mere hand movement or a click elsewhere, and the loop then just
        // redraws.
        switch (open) {
        case ColRow:
            editcolours(f, colourmap);
            row = ColRow;
            break;
        case BppRow: {
            // The entry works on a copy, so f keeps its bits per pixel unless askvalue returns 0.
            int v = f.bpp;
            if (askvalue(v, 1, 1, 2, 128, 151, 126, 137, 8, 2) == 0) setbpp(f, v);
            break;
        }
        // A choice leaves the hand on this row, while leaving the list without one sends it back
        // to the colour row.
        case CPixRow: row = editcpix(f, colourmap) == 0 ? CPixRow : ColRow; break;
        case ArrRow: row = editarrangement(f, colourmap) == 0 ? ArrRow : ColRow; break;
        default: break;
        }
        // A window closed inside a list or the entry ends the editor too.
        if (g.quitflag) return;
    }
}

}  // namespace qv
