/*
 * Shows which large pictures carry each flavour and changes the offset byte of a size class. The
 * main view has two states held in PicFlavourView: with changing at -1 the hand stands on an
 * offset, otherwise in the flavour list, where choosing a row writes that flavour as the offset.
 * Each pass of the loop draws from the working copy, so a written offset shows at once in the
 * pictures listed. The preview takes over the same canvas and relies on that drawing when it
 * returns.
 */
#include "tables/picflavours.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "tables/meattables.h"

namespace qv {

namespace {

constexpr int listrows = 10;

int rowy(int i) { return 84 + 16 * i; }

bool canscrollup(const PicFlavourView& v) { return v.top > 0; }
// True while a flavour lies below the last row. With flavourmax 15 the list can scroll from top 5
// to 6, where the rows show 6 to 15, and no further.
bool canscrolldown(const PicFlavourView& v) { return v.top + listrows <= g.flavourmax; }

// The picture of class k that carries flavour f, or -1.
int pictureunder(int f, int k, const PicFlavourOffsets& offsets, const std::array<int, 5>& counts) {
    return flavourpicin(f, k, offsets[size_t(k)], counts[size_t(k)]);
}

// The pictures of one flavour, one cell per size class; Esc, the button or
// the window closing go back.
void showflavour(int f, const std::array<int, 5>& counts) {
    int c = g.canvasgrid;
    PicFlavourOffsets offsets = readpicflavours();
    clearcanvas();
    fillbox(c, 48, 28, 239, 251, g.panelcolour);
    fillbox(c, 64, 44, 143, 59, g.buttoncolour);
    drawtext(c, "   Exit   ", 64, 48, g.buttontextcolour);
    drawtext(c, std::string("Flavour ") + flavourchar(f) + " applies to:", 64, 68, g.paneltextcolour);
    for (int k = 0; k < flavourclasses; ++k) {
        // Classes fill a grid of two by two: class 3 lands at x 144, y 164.
        int x = 64 + 80 * (k % 2), y = 84 + 80 * (k / 2);
        int p = pictureunder(f, k, offsets, counts);
        // A class with no picture of this flavour leaves its cell empty.
        if (p < 0) continue;
        drawtext(c, hexdigits(p, 2), x, y - 2, g.paneltextcolour);
        fillbox(c, x, y + 8, x + 63, y + 71, g.spritebgcolour);
        drawlpic(c, p, x + 32, y + 8);
    }
    drawhelpline(c, " esc:exit", 0);
    for (;;) {
        canvastodisplay();
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        if (g.clickgrid != 0) {
            if (clickin(64, 44, 143, 59)) return;
        } else if (keycode() == VK_ESCAPE) {
            return;
        }
    }
}

void scrollup(PicFlavourView& v) {
    if (canscrollup(v)) --v.top;
}
void scrolldown(PicFlavourView& v) {
    if (canscrolldown(v)) ++v.top;
}

// Writes flavour top + row as the offset being changed and ends the change;
// an empty row does nothing.
void setoffset(PicFlavourView& v, int row) {
    // With top 4, row 3 stands for flavour 7. A short flavour list leaves rows without a flavour,
    // and a choice there keeps the change open.
    int f = v.top + row;
    if (f < 0 || f > g.flavourmax) return;
    writerombyte(g.lflavpos + v.changing, f);
    // The hand returns to the offset just written. changing is cleared last because it also gives
    // the address.
    v.offset = v.changing;
    v.changing = -1;
}

void startchange(PicFlavourView& v, int k) {
    v.offset = k;
    v.changing = k;
    // The hand starts at the first visible row, while top stays where the list was scrolled.
    v.row = 0;
}

void preview(const PicFlavourView& v, int row, const std::array<int, 5>& counts) {
    int f = v.top + row;
    if (f >= 0 && f <= g.flavourmax) showflavour(f, counts);
}

}  // namespace

void drawpicflavours(const PicFlavourView& v, const std::array<int, 5>& counts) {
    int c = g.canvasgrid;
    PicFlavourOffsets offsets = readpicflavours();
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 36, g.buttontextcolour);
    drawtext(c, "Offsets", 32, 56, g.paneltextcolour);
    for (int k = 0; k < flavourclasses; ++k) {
        fillbox(c, 104 + 40 * k, 54, 135 + 40 * k, 65, g.fieldcolour);
        // The offset being changed is left blank until a flavour is chosen or the change is
        // cancelled.
        if (k != v.changing) drawtext(c, hexdigits(offsets[size_t(k)], 2), 112 + 40 * k, 56, g.fieldtextcolour);
    }
    if (canscrollup(v)) drawscrollbar(c, 32, 72, 87, 79, g.upglyph, 52);
    if (canscrolldown(v)) drawscrollbar(c, 32, 240, 87, 247, g.downglyph, 52);
    fillbox(c, 32, 80, 63, 239, g.indexcolour);
    fillbox(c, 64, 80, 87, 239, g.listcolour);
    for (int i = 0; i < listrows; ++i) {
        int f = v.top + i, y = rowy(i);
        if (f > g.flavourmax) break;
        drawtext(c, hexdigits(f, 2), 40, y, g.indextextcolour);
        drawglyph(c, flavourchar(f), 72, y, g.listtextcolour);
        for (int k = 0; k < flavourclasses; ++k) {
            int p = pictureunder(f, k, offsets, counts);
            if (p >= 0) drawtext(c, hexdigits(p, 2), 112 + 40 * k, y, g.paneltextcolour);
        }
    }
    if (v.changing < 0) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " esc:exit", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:cancel  X:preview", 0);
    }
}

void editpicflavours() {
    // Without a given position there is no base address to read or write the offsets at, so the
    // view is not drawn.
    if (!g.lflavposgiven) {
        showok("Unable to edit", " pic flavours ", 88, 88, 2);
        return;
    }
    // The counts are taken once: the editor changes no picture.
    const std::array<int, 5> counts = lpiccounts();
    PicFlavourView v;
    for (;;) {
        drawpicflavours(v, counts);
        canvastodisplay();
        if (v.changing < 0)
            drawhand(g.displaygrid, 96 + 40 * v.offset, 56);
        else
            drawhand(g.displaygrid, 56, rowy(v.row));
        presentscreen();
        waitinput();

        if (g.quitflag) return;
        bool choosing = v.changing >= 0;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 32 && x < 112 && y >= 32 && y < 48) return;
            if (y >= 54 && y <= 65) {
                if (choosing) {
                    // During a change a click anywhere on the offsets' line cancels it without
                    // writing.
                    v.changing = -1;
                } else if (x >= 104) {
                    // Boxes are 32 wide and 40 apart: x 150 gives class 1 with remainder 6, while
                    // x 140 leaves 36 and falls in the gap.
                    int k = (x - 104) / 40;
                    if (k < flavourclasses && (x - 104) - 40 * k < 32) startchange(v, k);
                }
            } else if (x >= 32 && x <= 87) {
                if (y >= 72 && y < 80) {
                    scrollup(v);
                } else if (y >= 240 && y < 248) {
                    scrolldown(v);
                } else if (y >= 80 && y <= 239) {
                    int row = (y - 80) / 16;
                    // The same row click writes the offset during a change and only previews the
                    // flavour otherwise.
                    if (choosing)
                        setoffset(v, row);
                    else
                        preview(v, row, counts);
                }
            }
            continue;
        }
        int key = keycode();
        // Here the keys pick the offset; the flavour list scrolls by mouse alone in this state.
        if (!choosing) {
            switch (key) {
            case VK_LEFT:
                if (v.offset > 0) --v.offset;
                break;
            case VK_RIGHT:
                if (v.offset < flavourclasses - 1) ++v.offset;
                break;
            case 'Z':
            case VK_RETURN: startchange(v, v.offset); break;
            case VK_ESCAPE: return;
            default: break;
            }
            continue;
        }
        switch (key) {
        case VK_UP:
            // At the edge rows the list scrolls instead of the hand.
            if (v.row > 0)
                --v.row;
            else
                scrollup(v);
            break;
        case VK_DOWN:
            if (v.row < listrows - 1)
                ++v.row;
            else
                scrolldown(v);
            break;
        case 'Z':
        case VK_RETURN: setoffset(v, v.row); break;
        case 'X': preview(v, v.row, counts); break;
        case VK_ESCAPE:
            // Nothing was written yet, so leaving the change needs no undoing.
            v.offset = v.changing;
            v.changing = -1;
            break;
        default: break;
        }
    }
}

}  // namespace qv
