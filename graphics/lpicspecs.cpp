/*
 * Lets the user edit the 56-byte size table of the large pictures on a working copy. readlpicspecs
 * loads the table, drawspecs paints the copy, and editlpicspecs turns keys and clicks into edits
 * until the copy is saved or dropped. The Auto values come from the copy itself and chain from
 * class to class: a count needs the next class's address, and an address needs the previous
 * class's address, size and count. Counts steer these values but are not written; a save replaces
 * the table as a whole.
 */
#include "graphics/lpicspecs.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "platform/platform.h"

namespace qv {

LpicSpecs readlpicspecs() {
    LpicSpecs s;
    for (int c = 0; c < 5; ++c) {
        int addr = 0;
        // getlpicspec hands back rows before columns, so h must be passed ahead of w.
        getlpicspec(c, s.h[size_t(c)], s.w[size_t(c)], addr, s.size[size_t(c)], s.top[size_t(c)]);
        // Keeps the offset within the 16 KB bank and moves it into the window at 0x4000: file
        // offset 0x12345 gives 0x2345, shown as 0x6345.
        s.addr[size_t(c)] = (addr & 0x3FFF) | 0x4000;
    }
    std::vector<int> pos(9);
    readrombytes(g.lspecpos + 20, pos);
    for (int i = 0; i < 9; ++i) s.pos[size_t(i)] = pos[size_t(i)];
    // Needs a loop of its own after the addresses are in, because the count of class c is measured
    // up to the address of class c + 1.
    for (int c = 0; c < 5; ++c) s.count[size_t(c)] = autocount(s, c);
    return s;
}

// A tile takes 16 bytes, so a class at 0x4000 with Size 4 and 10 pictures puts the next one at
// 0x4000 + 640 = 0x4280. The result is not held to the bank window here; applyauto does that
// check.
int autoaddr(const LpicSpecs& s, int c) {
    if (c <= 0) return 0x4000;
    size_t p = size_t(c - 1);
    return s.addr[p] + 16 * s.size[p] * s.count[p];
}

int autosize(const LpicSpecs& s, int c) { return s.w[size_t(c)] * s.h[size_t(c)]; }

int autocount(const LpicSpecs& s, int c) {
    // Class 4 ends at cnamepos, taken as a bank address in the bank of
    // lpicpos: measured from that bank's start, so that lpicpos may lie
    // anywhere in it (at the bank's start this is cnamepos - lpicpos + 0x4000).
    long end = c < 4 ? s.addr[size_t(c + 1)] : long(g.cnamepos) - (long(g.lpicpos) & 0x1C000) + 0x4000;
    // long can be wider than int, so the end is limited before the cast, which could otherwise
    // turn a far end into an unrelated number.
    end = std::clamp<long>(end, INT_MIN, INT_MAX);
    return lpiccountof(s.addr[size_t(c)], int(end), s.size[size_t(c)]);
}

// Starts from 56 zero bytes, so the unused tail needs no code. put keeps the low 8 bits of a
// value, which is how an address is split: 0x6345 is stored as 0x45, then 0x63. The counts are
// left out.
std::string lpicspecbytes(const LpicSpecs& s) {
    std::string b(56, '\0');
    auto put = [&](int i, int v) { b[size_t(i)] = char(v & 0xFF); };
    for (int c = 0; c < 5; ++c) {
        size_t k = size_t(c);
        put(2 * c, s.w[k]);
        put(2 * c + 1, s.h[k]);
        put(10 + 2 * c, s.addr[k]);
        put(11 + 2 * c, s.addr[k] >> 8);
        put(29 + c, s.top[k]);
        put(34 + c, s.size[k]);
    }
    for (int i = 0; i < 9; ++i) put(20 + i, s.pos[size_t(i)]);
    return b;
}

// ---------------------------------------------------------------- the editor

namespace {
// The values index columns, headers and members, so those three tables must keep this order.
enum Column { W, H, Addr, Top, Size, Count };

struct FieldColumn {
    int x, width;
    int mode, maxlen;   // value entry
    int lo, hi;         // values outside are dropped
};
// The limits are inclusive. Size stops at 160, the 20 x 8 tiles of the largest W and H allowed
// here.
const FieldColumn columns[6] = {
    {28, 32, 1, 2, 0, 20},   {68, 32, 1, 2, 0, 8},     {108, 48, 0, 4, 0x4000, 0x7FFF},
    {164, 24, 1, 1, 0, 8},   {196, 40, 1, 3, 0, 160},  {244, 32, 1, 2, 0, 15},
};
const char* const headers[6] = {"W   ", "H   ", "Addr. ", "Top", "Size ", "#   "};

// Rows 0-4 are the classes, 5-7 the position lines for 1 to 3 pictures, and 8-10 the preview
// buttons, the first of them at y = 60 + 16 x 8 = 188.
int rowy(int row) { return 60 + 16 * row; }

// A table field's value as its column shows it.
std::string fieldtext(int col, int v) {
    switch (col) {
    case Addr: return hexdigits(v, 4);
    case Top: return std::to_string(v);
    case Size: return rightjustified(v, 3);
    default: return rightjustified(v, 2);
    }
}

// The table's columns in the order of the screen.
std::array<int, 5> LpicSpecs::* const members[6] = {&LpicSpecs::w,   &LpicSpecs::h,    &LpicSpecs::addr,
                                                     &LpicSpecs::top, &LpicSpecs::size, &LpicSpecs::count};
int& field(LpicSpecs& s, int row, int col) { return (s.*members[col])[size_t(row)]; }
int field(const LpicSpecs& s, int row, int col) { return (s.*members[col])[size_t(row)]; }

// The Auto value of a field, or -1 for the columns without one.
int autovalue(const LpicSpecs& s, int row, int col) {
    switch (col) {
    case Addr: return autoaddr(s, row);
    case Size: return autosize(s, row);
    case Count: return autocount(s, row);
    default: return -1;
    }
}

// The row test also protects field(), whose arrays have five entries while the cursor can stand on
// rows up to 10.
bool hasauto(int row, int col) { return row <= 4 && (col == Addr || col == Size || col == Count); }

// Paints the whole editor on the canvas; the hand is drawn later on the display grid. row and col
// serve just to decide whether the help line offers X, and a preview of 0 leaves the sample box
// empty.
void drawspecs(const LpicSpecs& s, int row, int col, int preview) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 4, 8, 283, 263, g.panelcolour);
    fillbox(c, 28, 20, 91, 35, g.buttoncolour);
    drawtext(c, "  Save  ", 28, 24, g.buttontextcolour);
    fillbox(c, 108, 20, 171, 35, g.buttoncolour);
    drawtext(c, " Cancel ", 108, 24, g.buttontextcolour);
    for (int k = 0; k < 6; ++k) drawtext(c, headers[k], columns[k].x, 44, g.paneltextcolour);
    for (int r = 0; r < 5; ++r) {
        int y = rowy(r);
        drawglyph(c, '0' + r, 12, y, g.paneltextcolour);
        for (int k = 0; k < 6; ++k) {
            const FieldColumn& f = columns[k];
            fillbox(c, f.x, y - 2, f.x + f.width - 1, y + 9, g.fieldcolour);
            drawtext(c, fieldtext(k, field(s, r, k)), f.x + 8, y, g.fieldtextcolour);
        }
        // A question mark flags a value that differs from its Auto value. It is a hint and does
        // not block saving.
        if (s.addr[size_t(r)] != autoaddr(s, r)) drawtext(c, "?", 148, y, g.warningcolour);
        if (s.size[size_t(r)] != autosize(s, r)) drawtext(c, "?", 228, y, g.warningcolour);
        // For classes 0 to 3 with a Size above 0, a count that does not match already shows as a
        // question mark at the next class's address. Class 4 has no next class, so its count is
        // compared directly.
        if (r == 4 && s.count[4] != autocount(s, 4)) drawtext(c, "?", 268, y, g.warningcolour);
    }
    drawline(c, 12, 136, 275, 136, g.dividercolour);
    for (int k = 1; k <= 3; ++k) {
        int y = rowy(4 + k);
        drawglyph(c, 0xCC + k, 12, y, g.paneltextcolour);
        for (int i = 0; i < 3; ++i) {
            int x = columns[i].x;
            // Line k uses its first k positions; the rest of its three bytes are greyed but still
            // shown, and editfield accepts them too. For k = 2 these are pos[3] and pos[4] in use
            // and pos[5] greyed.
            fillbox(c, x, y - 2, x + 31, y + 9, i < k ? g.fieldcolour : g.nafieldcolour);
            drawtext(c, rightjustified(s.pos[size_t(3 * (k - 1) + i)], 2), x + 8, y, g.fieldtextcolour);
        }
    }
    for (int k = 1; k <= 3; ++k) {
        int y = rowy(7 + k);
        fillbox(c, 36, y, 43, y + 7, g.buttoncolour);
        drawglyph(c, 0xCC + k, 36, y, g.buttontextcolour);
    }
    ColourMap gc = g.gamecolours;
    // Works on a copy padded to four entries, so the background and up to three pictures find a
    // colour even when gamecolours is shorter.
    gc.resize(4, 0);
    fillbox(c, 60, 188, 219, 251, gc[0]);
    for (int i = 1; i <= preview; ++i) {
        // The sample box is 160 pixels, or 20 tiles, wide and starts at x = 60. A position marks
        // the middle of a 48-pixel picture, hence 60 - 24 = 36: position 10 covers x 116 to 163,
        // the centre of the box.
        int b = s.pos[size_t(3 * (preview - 1) + i - 1)];
        fillbox(c, 8 * b + 36, 196, 8 * b + 83, 243, gc[size_t(i)]);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, std::string(" enter:save  esc:cancel  ") + (hasauto(row, col) ? "X:auto" : ""), 0);
}

// The Edit / Auto / Cancel popup beside a field: 0 edit, 1 auto, 2 nothing,
// 3 the window is closing.
int autopopup(int fx, int y) {
    static const char* const items[3] = {" Edit", " Auto", " Cancel"};
    int x1 = fx - 64, x2 = fx - 1;
    int selection = 0;
    bool shown = false;  // the hand appears with the first key
    for (;;) {
        canvastodisplay();
        blankhelplines(2);
        // Drawn on the display grid alone, so the next canvastodisplay wipes the popup without a
        // repaint of the canvas.
        fillbox(g.displaygrid, x1, y, x2, y + 23, g.popupcolour);
        for (int i = 0; i < 3; ++i) drawtext(g.displaygrid, items[i], x1, y + 8 * i, g.popuptextcolour);
        if (shown) drawhand(g.displaygrid, x1 - 8, y + 8 * selection);
        presentscreen();
        waitinput();
        if (g.quitflag) return 3;
        if (g.clickgrid) {
            // Clicks left of, right of or above the popup are ignored and it stays open.
            if (g.clickx < x1 || g.clickx > x2 || g.clicky < y) continue;
            return g.clicky > y + 23 ? 0 : (g.clicky - y) / 8;
        }
        int k = keycode();
        if (k == VK_ESCAPE) return 2;
        // The first key apart from Escape just brings up the hand; without this step a Z would
        // pick an item before the user sees which one is selected.
        if (!shown) {
            shown = true;
            continue;
        }
        switch (k) {
        case 'Z':
        case VK_RETURN: return selection;
        case VK_UP:
            if (selection > 0) --selection;
            break;
        case VK_DOWN:
            if (selection < 2) ++selection;
            break;
        default: break;
        }
    }
}

// Asks for a new value of a table field (rows 0-4) or a position byte (rows 5-7).
void editfield(LpicSpecs& s, int row, int col) {
    int y = rowy(row);
    if (row <= 4) {
        const FieldColumn& f = columns[col];
        int v = 0;
        // A cancelled entry or a value outside the column's limits leaves the field as it was.
        if (askvalue(v, f.mode, f.maxlen, 2, f.x, f.x + f.width - 1, y - 2, y + 9, 8, 2) == 0 && v >= f.lo &&
            v <= f.hi)
            field(s, row, col) = v;
    } else if (row <= 7 && col <= 2) {
        int x = columns[col].x, v = 0;
        if (askvalue(v, 1, 2, 2, x, x + 31, y - 2, y + 9, 8, 2) == 0 && v >= 0 && v <= 19)
            s.pos[size_t(3 * (row - 5) + col)] = v;
    }
}

// Applies the Auto value of a field. A value the field cannot hold (an
// address outside the bank window, a Size above 160) is dropped like a typed one.
void applyauto(LpicSpecs& s, int row, int col) {
    if (!hasauto(row, col)) return;
    int v = autovalue(s, row, col);
    // Count is exempt from the limits, because the number that fits can well exceed the 15 allowed
    // for typing and is not stored in the table.
    if (col == Count || (v >= columns[col].lo && v <= columns[col].hi)) field(s, row, col) = v;
}
}  // namespace

// Edits stay in s until save() succeeds, so Cancel, Escape and a closing window leave the table
// untouched.
int editlpicspecs() {
    LpicSpecs s = readlpicspecs();
    int row = 0, col = 0, preview = 0;
    // The 56 bytes go in whole or not at all: a table cut short by the end of
    // the image would describe classes that are neither the old nor the new.
    // A refused save is told and the editor stays open with the edits.
    auto save = [&] {
        if (!rominside(long(g.lspecpos), 56)) {
            platform::consoleLine("warning: editlpicspecs: the size table at 0x" + hexdigits(g.lspecpos, 5) +
                                  " does not fit the image; nothing written");
            showok("  Unable to   ", "  save file   ", 92, 92, 2);
            return false;
        }
        putromstring(g.lspecpos, lpicspecbytes(s));
        return true;
    };
    for (;;) {
        drawspecs(s, row, col, preview);
        canvastodisplay();
        drawhand(g.displaygrid, columns[col].x - 8, rowy(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(28, 20, 91, 35)) {
                if (save()) return 0;
                continue;
            }
            if (clickin(108, 20, 171, 35)) return 1;
            if (y >= 56 && y < 136) {
                // Each row owns 16 pixels starting 4 above its text: y = 90 gives (90 - 56) / 16 =
                // row 2.
                int r = (y - 56) / 16;
                for (int k = 0; k < 6; ++k) {
                    if (x < columns[k].x || x > columns[k].x + columns[k].width - 1) continue;
                    row = r;
                    col = k;
                    int choice = 0;
                    // The popup opens just where Auto would change something; otherwise choice
                    // stays 0 and the click goes straight to typing.
                    if (hasauto(r, k) && field(s, r, k) != autovalue(s, r, k)) {
                        // The popup copies the canvas to the display, so the canvas must first
                        // show the help line for the newly chosen field.
                        drawspecs(s, row, col, preview);
                        choice = autopopup(columns[k].x, rowy(r));
                    }
                    if (choice == 3) return 1;
                    if (choice == 0) editfield(s, r, k);
                    if (choice == 1) applyauto(s, r, k);
                    break;
                }
            } else if (y >= 136 && y < 184) {
                // Fields are 32 pixels wide and 40 apart, and the remainder test rejects the
                // 8-pixel gaps: x = 70 gives 42, remainder 2, column 1.
                if (x >= 28 && (x - 28) % 40 <= 31 && (x - 28) / 40 <= 2) {
                    row = (y - 56) / 16;
                    col = (x - 28) / 40;
                    drawspecs(s, row, col, preview);
                    editfield(s, row, col);
                }
            } else if (x >= 36 && x <= 43 && y >= 188 && (y - 188) % 16 <= 7 && (y - 188) / 16 <= 2) {
                preview = (y - 188) / 16 + 1;
            } else if (x >= 60 && x <= 219 && y >= 188 && y <= 251) {
                preview = 0;
            }
            if (g.quitflag) return 1;
            continue;
        }
        switch (keycode()) {
        case VK_UP:
            if (row > 0) --row;
            break;
        case VK_DOWN:
            if (row < 10) ++row;
            break;
        case VK_LEFT:
            if (col > 0) --col;
            break;
        case VK_RIGHT:
            if (col < 5) ++col;
            break;
        case VK_RETURN:
            if (save()) return 0;
            break;
        case VK_ESCAPE: return 1;
        case 'Z':
            // Rows 8, 9 and 10 are the preview buttons and give previews of 1, 2 and 3 pictures.
            if (row <= 7)
                editfield(s, row, col);
            else
                preview = row - 7;
            break;
        case 'X': applyauto(s, row, col); break;
        default: break;
        }
        // The position lines have three fields and the preview rows one. Limiting col after the
        // move keeps the hand and the next edit on something that exists; going back up does not
        // restore the old column.
        if (row >= 5 && col > 2) col = 2;
        if (row >= 8) col = 0;
        if (g.quitflag) return 1;
    }
}

}  // namespace qv
