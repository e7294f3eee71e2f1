/*
 * Decodes and encodes the HP, gold and silver amounts and runs the screen that lists them.
 * picktablevalue keeps its position in a Picker, redraws the canvas when the list scrolls or an
 * amount may have changed, and draws just the hand on each pass. A clicked row goes through the
 * selectoredit popup, while keys select or edit directly. Edits are written at once by editentry,
 * so cancelling the picker afterwards does not undo them.
 */
#include "characters/valuetables.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

// The low byte comes first: bytes 0x2C 0x01 give 44 + 256 * 1 = 300.
void lookuphp(int index, int& amount) {
    int at = g.hpvalues + 2 * index;
    amount = rombyte(at) + 256 * rombyte(at + 1);
}

// Bytes 0x12 0x34 give 1234. A nibble above 9 carries over: 0x1A 0x00 gives 1000 + 10 * 100 =
// 2000.
int goldamount(int b0, int b1) { return (b0 >> 4) * 1000 + (b0 & 15) * 100 + (b1 >> 4) * 10 + (b1 & 15); }

void lookupgold(int index, int& amount) {
    int at = g.goldvalues + 2 * index;
    amount = goldamount(rombyte(at), rombyte(at + 1));
}

// 2750 becomes b0 = 0x27 and b1 = 0x50. Digits above the thousands are lost, so the amount must
// not exceed 9999.
void goldbcd(int amount, int& b0, int& b1) {
    b0 = ((amount / 1000 % 10) << 4) + amount / 100 % 10;
    b1 = ((amount / 10 % 10) << 4) + amount % 10;
}

namespace {

enum { hptable = 1, goldtable = 2, silvertable = 3 };

// The entry under the hand is start + row; scrolling changes start and leaves row alone.
struct Picker {
    int table = hptable;
    int top = 31;            // the last entry of the table itself
    bool extended = false;   // HP only: the list runs on past the table to 255
    int start = 0;           // the entry in the list's first row
    int row = 0;             // the hand's row 0..7
    int last() const { return extended ? 255 : top; }
    bool canup() const { return start > 0; }
    // Scrolling stops while eight entries remain: with last() = 31 the highest start is 24, so the
    // eight rows never run past the list.
    bool candown() const { return start + 8 <= last(); }
};

// The rows are 16 pixels high in a box that begins at y 84; the text sits 4 pixels below the top
// of its row.
int rowy(int row) { return 88 + 16 * row; }

std::string rowtext(int table, int e) {
    int amount = 0;
    switch (table) {
    case hptable: lookuphp(e, amount); return hexdigits(e, 2) + " " + rightjustified(amount, 5);
    case goldtable: lookupgold(e, amount); return hexdigits(e, 1) + "   " + rightjustified(amount, 4);
    default: return hexdigits(e, 1) + "   " + rightjustified(rombyte(g.silvvalues + e), 4);
    }
}

void drawpicker(const Picker& p) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 88, 36, 199, 235, g.panelcolour);
    fillbox(c, 104, 52, 183, 67, g.buttoncolour);
    drawtext(c, "  Cancel", 104, 56, g.buttontextcolour);
    fillbox(c, 104, 84, 183, 211, g.listcolour);
    if (p.canup()) {
        drawscrollbar(c, 104, 76, 183, 83, g.upglyph, 140);
    }
    if (p.candown()) {
        drawscrollbar(c, 104, 212, 183, 219, g.downglyph, 140);
    }
    for (int i = 0; i < 8; ++i) drawtext(c, rowtext(p.table, p.start + i), 112, rowy(i), g.listtextcolour);
    drawhelpline(c, " arrows:move  esc:cancel  LMB:select", 1);
    std::string keys = p.table == silvertable ? " Z:edit" : " Z:select  X:edit";
    // Once the list is extended Tab has nothing more to add, so the hint goes away.
    if (p.table == hptable && !p.extended) keys += "  tab:more";
    drawhelpline(c, keys, 0);
}

// The popup beside a clicked row: 0 Select, 1 Edit, -1 nothing (Esc, Cancel,
// a click below the two choices, or the window being closed).
int selectoredit(int row) {
    const int y = rowy(row);
    int choice = 0;
    bool shown = false;   // the hand appears with the first key
    for (;;) {
        canvastodisplay();
        blankhelplines(2);
        fillbox(g.displaygrid, 184, y, 247, y + 23, g.popupcolour);
        drawtext(g.displaygrid, " Select", 184, y, g.popuptextcolour);
        drawtext(g.displaygrid, " Edit", 184, y + 8, g.popuptextcolour);
        drawtext(g.displaygrid, " Cancel", 184, y + 16, g.popuptextcolour);
        if (shown) drawhand(g.displaygrid, 176, y + 8 * choice);
        presentscreen();
        waitinput();
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            if (g.clickx >= 184 && g.clickx <= 247 && g.clicky >= y) {
                // The choices are 8 pixels high: 0..7 below y is Select, 8..15 is Edit, and
                // anything lower cancels.
                int r = (g.clicky - y) / 8;
                return r <= 1 ? r : -1;
            }
            // A click to the side of or above the popup is ignored and the popup stays open.
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE) return -1;
        // The first key other than Esc only makes the hand appear, so even Z or Enter chooses
        // nothing until pressed again.
        if (!shown) {
            shown = true;
            continue;
        }
        switch (k) {
        case VK_UP:
            if (choice > 0) --choice;
            break;
        case VK_DOWN:
            if (choice < 2) ++choice;
            break;
        case 'Z':
        case VK_RETURN: return choice <= 1 ? choice : -1;
        default: break;
        }
    }
}

// Asks for a new amount of entry e (shown in the given row) and writes it.
// Amounts that do not fit the entry are refused without a message.
void editentry(int table, int e, int row) {
    const int digits = table == hptable ? 5 : table == goldtable ? 4 : 3;
    const int y = rowy(row);
    int value = 0;
    // The box keeps its right edge and grows to the left with the number of digits: its left edge
    // is 132 for five digits and 148 for three.
    if (askvalue(value, 1, digits, 2, 108 + 8 * (8 - digits), 179, y - 3, y + 10, 4, 3) != 0) return;
    if (value < 0) return;
    switch (table) {
    case hptable: {
        // Five digits reach 99999, but the entry is a 16-bit word.
        if (value > 65535) return;
        // The game may take the word as signed.
        if (value >= 16384 && askyesno("HP may read as", "negative - OK?", 88, 88, 2) != 0) return;
        writerombyte(g.hpvalues + 2 * e, value & 0xFF);
        writerombyte(g.hpvalues + 2 * e + 1, value >> 8);
        break;
    }
    case goldtable: {
        int b0 = 0, b1 = 0;
        goldbcd(value, b0, b1);
        writerombyte(g.goldvalues + 2 * e, b0);
        writerombyte(g.goldvalues + 2 * e + 1, b1);
        break;
    }
    default:
        // A silver amount is one byte: three digits can say more than it holds.
        if (value > 255) return;
        writerombyte(g.silvvalues + e, value);
        break;
    }
}

}  // namespace

int picktablevalue(int& index, int table) {
    if (table < hptable || table > silvertable) return 1;
    Picker p;
    p.table = table;
    p.top = table == hptable ? 31 : 15;
    // An HP index above 31 is not in the table's own list, so the list opens extended to be able
    // to show it.
    p.extended = table == hptable && index > 31;
    // An index outside the list opens it at its first page.
    int at = index >= 0 && index <= p.last() ? index : 0;
    // The list opens on a page of eight: index 45 gives start 40 and row 5. The last page starts
    // at 248, so its rows end exactly at 255.
    p.start = at & 0xF8;
    p.row = at & 7;

    bool rebuild = true;
    for (;;) {
        if (rebuild) {
            drawpicker(p);
            rebuild = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 96, rowy(p.row));
        presentscreen();
        waitinput();

        if (g.quitflag) return 1;
        if (g.clickgrid) {
            // A click does not move the hand.
            if (clickin(104, 52, 183, 67)) return 1;
            if (clickin(104, 76, 182, 83)) {
                if (p.canup()) {
                    --p.start;
                    rebuild = true;
                }
            } else if (clickin(104, 212, 182, 219)) {
                if (p.candown()) {
                    ++p.start;
                    rebuild = true;
                }
            } else if (clickin(104, 84, 183, 211) && table != silvertable) {
                // A click at y 120 gives (120 - 84) / 16 = row 2.
                int r = (g.clicky - 84) / 16, e = p.start + r;
                if (e > p.top) {   // past the table in the extended list: no amount to edit
                    index = e;
                    return 0;
                }
                int what = selectoredit(r);
                // The popup returns -1 both for a cancel and for a closing window; the flag tells
                // them apart, and only the cancel keeps the picker open.
                if (g.quitflag) return 1;
                if (what == 0) {
                    index = e;
                    return 0;
                }
                if (what == 1) {
                    editentry(table, e, r);
                    // The row texts live on the canvas, so a new amount shows only after a redraw.
                    rebuild = true;
                }
            }
            continue;
        }

        const int e = p.start + p.row;
        switch (keycode()) {
        case VK_UP:
            // The hand moves within the eight rows first; at the edge the list scrolls under it by
            // one entry.
            if (p.row > 0) {
                --p.row;
            } else if (p.canup()) {
                --p.start;
                rebuild = true;
            }
            break;
        case VK_DOWN:
            if (p.row < 7) {
                ++p.row;
            } else if (p.candown()) {
                ++p.start;
                rebuild = true;
            }
            break;
        case 'Z':
        case VK_RETURN:
            // The silver table has no index to hand back, so its select keys edit instead.
            if (table != silvertable) {
                index = e;
                return 0;
            }
            editentry(table, e, p.row);
            rebuild = true;
            break;
        case 'X':
            // Entries past the table are bytes that belong to something else; they can be chosen
            // as an index but not edited.
            if (e <= p.top) {
                editentry(table, e, p.row);
                rebuild = true;
            }
            break;
        case VK_TAB:
            // start and row are kept, so the hand stays on the same entry while the list grows to
            // 255.
            if (table == hptable) p.extended = true;
            rebuild = true;
            break;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

}  // namespace qv
