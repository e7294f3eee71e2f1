/*
 * Edits the 64 two's complement bytes at g.tornado through a scrolling hex page. editwaveform
 * first turns a click or key into an action and a target row, then carries it out. The actions
 * that change an entry only set newbyte, and the single write at the end of the loop stores it and
 * asks for a new page. previewwaveform works on the display alone and leaves the page on the
 * canvas intact.
 */
#include "graphics/waveform.h"

#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {
constexpr int entries = 64;

int rowtexty(int row) { return g.hexlisttop + g.hextextdy + g.hexrowheight * row; }
// The byte read as two's complement: 0x7F is 127, 0x80 is -128 and 0xFF is -1.
int signedvalue(int b) { return (b & 0xFF) >= 0x80 ? (b & 0xFF) - 256 : b & 0xFF; }

void drawwaveform(int first) {
    // A negative row count would turn into a huge vector size, so it becomes an empty page.
    int rows = g.hexrows > 0 ? g.hexrows : 0;
    std::vector<int> page(static_cast<size_t>(rows));
    readrombytes(g.tornado + first, page);
    drawhexlist(g.tornado + first, page, 0);
    int c = g.canvasgrid;
    // Rows past the table's end keep their hex text but get no scale.
    for (int r = 0; r < rows && first + r < entries; ++r) {
        int v = signedvalue(page[size_t(r)]);
        // Square k starts at 208 + 8k, so the scale covers x 152 to 271, the range editwaveform
        // tests for clicks. A value outside -7..7 lights no square.
        for (int k = -7; k <= 7; ++k)
            drawglyph(c, k == v ? g.onglyph : g.offglyph, 208 + 8 * k, rowtexty(r), g.paneltextcolour);
    }
    if (first > 0) {
        drawscrollbar(c, g.hexvaluex1, g.hexscrollupy, g.hexvaluex2,
                      g.hexscrollupy + g.hexscrollheight - 1, g.upglyph, g.hexvaluex1 + 12);
    }
    if (first + rows < entries) {
        drawscrollbar(c, g.hexvaluex1, g.hexscrolldowny, g.hexvaluex2,
                      g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, g.hexvaluex1 + 12);
    }
    drawhelpline(c, " up/down:move  esc:exit  LMB:select", 2);
    drawhelpline(c, " left/right:shift  Z:edit", 1);
    drawhelpline(c, " tab:jump  backspace:preview", 0);
}

// The whole table plotted on the display, one entry a pixel line, until Esc,
// Exit or the window's close.
void previewwaveform() {
    std::vector<int> table(entries);
    readrombytes(g.tornado, table);
    int d = g.displaygrid;
    platform::clearGrid(d, palettecolour(g.backgroundcolour));
    fillbox(d, 8, 8, 279, 255, g.panelcolour);
    fillbox(d, 16, 16, 111, 31, g.buttoncolour);
    drawtext(d, "    Exit    ", 16, 20, g.buttontextcolour);
    fillbox(d, 16, 48, 271, 111, g.infocolour);
    for (int k = 0; k < entries; ++k) plotpixel(d, 144 + signedvalue(table[size_t(k)]), 48 + k, g.infotextcolour);
    drawhelpline(d, "", 2);
    drawhelpline(d, " esc:exit", 1);
    drawhelpline(d, "", 0);
    presentscreen();
    for (;;) {
        waitinput();
        if (g.quitflag) return;
        if (g.clickgrid) {
            if (clickin(16, 16, 111, 31)) return;
        } else if (keycode() == VK_ESCAPE) {
            return;
        }
    }
}
}  // namespace

int editwaveform(int table) {
    if (table != 0) return 1;
    const int rows = g.hexrows;
    int first = 0, row = 0, address = g.tornado;
    bool redraw = true;
    for (;;) {
        // Moving the hand needs no new page, because the hand is drawn on the display over a fresh
        // copy of the canvas.
        if (redraw) drawwaveform(first);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, g.hexvaluex1 - 8, rowtexty(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;

        enum { None, Leave, Jump, Edit, ScrollUp, ScrollDown, ShiftDown, ShiftUp, Set, Preview } action = None;
        // Keys act on the hand's row; a click replaces target but leaves the hand where it is.
        int target = row, value = 0;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            // The hex values take clicks from 4 pixels above the row's text, the squares only from
            // the text's top line.
            int valuetop = g.hexlisttop + g.hextextdy - 4, squaretop = g.hexlisttop + g.hextextdy;
            if (int b = hexbuttonat(x, y); b >= 0) {
                if (b == 0) action = Leave;
                if (b == 1) action = Jump;
            } else if (x >= g.hexvaluex1 && x <= g.hexvaluex2) {
                if (hexscrollat(y) < 0) {
                    action = ScrollUp;
                } else if (hexscrollat(y) > 0) {
                    action = ScrollDown;
                } else if (y >= g.hexlisttop && y <= g.hexlistbottom && y >= valuetop &&
                           (y - valuetop) / g.hexrowheight < rows) {
                    target = (y - valuetop) / g.hexrowheight;
                    action = Edit;
                }
            } else if (x >= 152 && x < 272 && y >= squaretop && (y - squaretop) / g.hexrowheight < rows &&
                       (y - squaretop) % g.hexrowheight < 8) {
                // The remainder test above accepts just the 8 pixel lines of the squares, so a
                // click in the gap between two rows does nothing.
                target = (y - squaretop) / g.hexrowheight;
                // Undoes the drawing position: x 152 gives -7, x 208 gives 0 and x 271 gives 7.
                value = (x - 152) / 8 - 7;
                action = Set;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = Leave; break;
            case VK_TAB: action = Jump; break;
            case VK_UP:
                if (row > 0) --row;
                else action = ScrollUp;
                break;
            case VK_DOWN:
                if (row < rows - 1) ++row;
                else action = ScrollDown;
                break;
            case VK_LEFT: action = ShiftDown; break;
            case VK_RIGHT: action = ShiftUp; break;
            case 'Z':
            case VK_RETURN: action = Edit; break;
            case VK_BACK: action = Preview; break;
            default: break;
            }
        }

        // Only entries of the table change; the rows past its end show the
        // bytes after it.
        int entry = first + target, offset = g.tornado + entry;
        // A jump can put entry 63 in the top row, which leaves the other rows outside the table;
        // the changing actions test this flag.
        bool intable = entry >= 0 && entry < entries;
        int newbyte = -1;
        switch (action) {
        case None: break;
        case Leave: return 0;
        case Jump:
            address = g.tornado + first;
            // An address outside the table is dropped and the page stays where it was.
            if (askhexaddress(address, 3) == 0 && address >= g.tornado && address < g.tornado + entries) {
                first = address - g.tornado;
                row = 0;
            }
            redraw = true;
            break;
        case ScrollUp:
            if (first > 0) {
                --first;
                redraw = true;
            }
            break;
        case ScrollDown:
            if (first + rows < entries) {
                ++first;
                redraw = true;
            }
            break;
        case ShiftDown:
            // The mask makes the byte wrap: 0x00 becomes 0xFF (0 to -1), and 0x80 becomes 0x7F
            // (-128 to 127).
            if (intable) newbyte = (rombyte(offset) - 1) & 0xFF;
            break;
        case ShiftUp:
            if (intable) newbyte = (rombyte(offset) + 1) & 0xFF;
            break;
        case Set:
            // A click on the square for -3 stores 0xFD.
            if (intable) newbyte = value & 0xFF;
            break;
        case Edit:
            if (intable) {
                int y = rowtexty(target), v = rombyte(offset);
                if (askvalue(v, 0, 2, 3, g.hexvaluex2 + 8, g.hexvaluex2 + 40, y - 3, y + 10, 8, 3) == 0)
                    newbyte = v & 0xFF;
                redraw = true;
            }
            break;
        case Preview:
            // No redraw is needed, as the next pass copies the untouched canvas back over the
            // preview.
            previewwaveform();
            break;
        }
        // -1 means nothing to write. The masks keep new bytes within 0..255, so a new value of 0
        // is still stored.
        if (newbyte >= 0) {
            writerombyte(offset, newbyte);
            redraw = true;
        }
    }
}

}  // namespace qv
