/*
 * Shows one character's data as fourteen rows with its moves and pictures, and sends the chosen
 * row to the matching dialog. A rebuild reads the bytes into a Shown, and drawcharacter paints
 * from it; chooserow uses it to fill in the bits that an edit must keep. Accepted changes go
 * straight to the working copy, and a true result from chooserow makes editchars read and draw
 * everything again. That refresh is required, since a later edit would otherwise write old bits
 * back.
 */
#include "characters/charactereditor.h"

#include <cstdio>
#include <string>
#include <vector>

#include "characters/arranger.h"
#include "characters/bittoggle.h"
#include "characters/movelisteditor.h"
#include "characters/movelists.h"
#include "characters/nameentry.h"
#include "characters/names.h"
#include "characters/valuetables.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "graphics/smallpics.h"
#include "text/gametext.h"

namespace qv {

namespace {



int rowy(int row) { return 32 + 16 * row; }

// What a rebuild reads of one character.
struct Shown {
    // Byte 0 holds the race (bits 7-6), the list length less one (5-3) and the meat drop (2-0).
    // Bytes 1 to 5 belong to rows 1 to 5, byte 6 holds two nibbles for rows 6 and 13, and bytes 7
    // and 8 point to the move list.
    std::vector<int> record = std::vector<int>(9, 0);
    int spidml = 0;   // small picture (high nibble) and meat level
    int lpid = 0;
    int crtypes = 0;  // this character's creature-type nibble
};

Shown readshown(int id) {
    Shown s;
    readrombytes(g.cdatapos + 9 * id, s.record);
    s.spidml = rombyte(g.spidmlpos + id);
    s.lpid = rombyte(g.lpidpos + id);
    int both = rombyte(g.crtypepos + id / 2);
    // Two characters share a byte, the even id in the high nibble: ids 4 and 5 both read crtypepos
    // + 2.
    s.crtypes = (id % 2 == 0) ? (both >> 4) & 15 : both & 15;
    return s;
}

struct Row {
    const char* label;   // a second line after '\n'
    // Also the right edge of the entry box that askrow opens, so typing happens where the value is
    // shown.
    int boxright;        // 0: no value box (the Abils button)
};
// The position in this table is the row number used by the drawing switch, by chooserow and by the
// click handling; moving an entry means changing all of them.
const Row rows[14] = {
    {"Name", 151}, {"H", 151},  {"S", 111},    {"D", 111},    {"A", 111},    {"M", 111},        {"G", 151},
    {"Race", 151}, {"Meat\n drop", 95}, {"Abils", 0}, {"SPic", 103}, {"LPic", 103}, {"Type", 175}, {"Not\n used", 95},
};

void drawlabel(int row) {
    std::string label = rows[row].label;
    int y = rowy(row);
    size_t nl = label.find('\n');
    if (nl == std::string::npos) {
        drawtext(g.canvasgrid, label, 24, y, g.paneltextcolour);
    } else {
        drawtext(g.canvasgrid, label.substr(0, nl), 24, y - 4, g.paneltextcolour);
        drawtext(g.canvasgrid, label.substr(nl + 1), 24, y + 4, g.paneltextcolour);
    }
}

void drawcharacter(int id, const Shown& s) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    drawtext(c, hexdigits(id, 2), 24, 16, g.paneltextcolour);
    drawstepbox(c, 44, 16, id > 0, g.leftglyph);
    drawstepbox(c, 60, 16, id < g.charmax, g.rightglyph);
    fillbox(c, 176, 16, 263, 31, g.buttoncolour);
    drawtext(c, "Exit", 204, 20, g.buttontextcolour);

    // The move list, read at the record's pointer.
    fillbox(c, 176, 38, 263, 169, g.gamecolours[0]);
    // The three bits store the length less one, so a list has 1 to 8 ids and fits the box. A first
    // byte of 0x5A means race 1, 4 ids and meat drop 2.
    int length = ((s.record[0] >> 3) & 7) + 1;
    std::vector<int> ids(static_cast<size_t>(length), 0);
    readrombytes(bankaddr(g.movesstart, s.record[8], s.record[7]), ids);
    for (int i = 0; i < length; ++i) drawabilityname(c, ids[size_t(i)], 184, 48 + 16 * i, 0, 1);

    fillbox(c, 176, 192, 191, 207, g.spritebgcolour);
    drawspic(c, (s.spidml >> 4) & 15, 0, 176, 192, 0);
    fillbox(c, 200, 192, 263, 255, g.spritebgcolour);
    drawlpic(c, s.lpid, 232, 192);

    drawline(c, 152, 179, 186, 179, g.dividercolour);
    drawline(c, 186, 179, 186, 170, g.dividercolour);
    drawline(c, 104, 196, 175, 196, g.dividercolour);
    drawline(c, 104, 212, 199, 212, g.dividercolour);

    for (int row = 0; row < 14; ++row) {
        drawlabel(row);
        int y = rowy(row);
        if (row == 9) {
            fillbox(c, 72, 172, 151, 187, g.buttoncolour);
            drawtext(c, "Edit", 96, 176, g.buttontextcolour);
            continue;
        }
        if (row == 0) {
            fillbox(c, 72, 22, 151, 41, g.gamecolours[0]);
            drawcharactername(c, id, 80, y, 0);
            continue;
        }
        fillbox(c, 72, y - 2, rows[row].boxright, y + 9, g.fieldcolour);
        std::string value;
        switch (row) {
        case 1: {
            int amount = 0;
            lookuphp(s.record[1], amount);
            value = hexdigits(s.record[1], 2) + ":" + rightjustified(amount, 5);
            // Indexes above 31 are still shown but marked with a question mark.
            if (s.record[1] > 31) drawtext(c, "?", 144, 48, g.warningcolour);
            break;
        }
        // For these rows the row number is also the byte's index in the record; chooserow relies
        // on the same match when it writes.
        case 2: case 3: case 4: case 5: value = rightjustified(s.record[size_t(row)], 3); break;
        case 6: {
            int amount = 0;
            lookupgold(s.record[6] & 15, amount);
            // One blank, then the index: written as a fill, since " " + std::string
            // draws a false -Wrestrict warning from GCC 12 in Release builds.
            value.assign(1, ' ');
            value += hexdigits(s.record[6] & 15, 1);
            value += ':';
            value += rightjustified(amount, 5);
            break;
        }
        case 7: value = racename((s.record[0] >> 6) & 3); break;
        case 8: value = std::to_string(s.record[0] & 7); break;
        case 10: value = hexdigits((s.spidml >> 4) & 15, 2); break;
        case 11: value = hexdigits(s.lpid, 2); break;
        case 12: value = hexdigits(s.crtypes, 1) + ": " + crtypename(s.crtypes); break;
        case 13: value = hexdigits((s.record[6] >> 4) & 15, 1); break;
        default: break;
        }
        drawtext(c, value, 80, y, g.fieldtextcolour);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// The move list: the arranger, or the simple editor with the packing writer.
void editmoves(int id) {
    if (g.aalists) {
        arrangemovelists(id);
        return;
    }
    MoveLists lists;
    int total = 0;
    readmovelists(lists, total);
    // Lengths adding up to more than the designated space: lists share bytes.
    if (total > movespace() && askyesno("Lists overlap!", "Advanced edit?", 92, 88, 2) == 0) {
        arrangemovelists(id);
        return;
    }
    // The id indexes the lists here and again in save, so one without a list ends the edit.
    if (id < 0 || id >= int(lists.size())) return;
    std::string list = lists[size_t(id)];
    // Save writes every list at once; a refused write leaves the editor open.
    auto save = [&](const std::string& edited) {
        // The edit goes into a fresh copy at each attempt, so a refused one leaves nothing behind
        // in lists for the next.
        MoveLists packed = lists;
        packed[size_t(id)] = edited;
        return savemovelists(packed, 3) == movesok;
    };
    editmovelists(list, int(list.size()), total, moveroom(), id, save);
}

// A decimal or hex entry in the row's box; true with value set when entered.
bool askrow(int& value, int mode, int maxlen, int row) {
    int y = rowy(row);
    return askvalue(value, mode, maxlen, 2, 72, rows[row].boxright, y - 2, y + 9, 8, 2) == 0;
}

// Chooses a row; true when the screen must be rebuilt.
bool chooserow(int id, int row, const Shown& s) {
    int rec = g.cdatapos + 9 * id;
    switch (row) {
    case 0: {
        std::string name;
        if (entername(name, 8, 0) == 0) putromstring(g.cnamepos + 8 * id, name);
        return true;
    }
    case 1: {
        int index = s.record[1];
        if (picktablevalue(index, 1) == 0) writerombyte(rec + 1, index);
        return true;
    }
    case 2: case 3: case 4: case 5: {
        int v = 0;
        // Three digits allow up to 999, but the value is one byte; anything above 255 is refused
        // and nothing is written.
        if (!askrow(v, 1, 3, row) || v < 0 || v > 255) return false;
        writerombyte(rec + row, v);
        return true;
    }
    case 6: {
        int index = s.record[6] & 15;
        // Byte 6 is shared with row 13, so the high nibble is put back: 0x25 with index 9 becomes
        // 0x29.
        if (picktablevalue(index, 2) == 0) writerombyte(rec + 6, (s.record[6] & 0xF0) | (index & 15));
        return true;
    }
    case 7: {
        int race = (s.record[0] >> 6) & 3;
        // Only the top two bits change: 0x5A with race 2 becomes 0x9A, and the list length and
        // meat drop survive.
        if (pickoption(race, 6) == 0 && race >= 0 && race <= 3) writerombyte(rec, (s.record[0] & 0x3F) | (race << 6));
        return true;
    }
    case 8: {
        int v = 0;
        // One digit can be 8 or 9, which would spill into the list length in bits 5-3, so those
        // are refused.
        if (!askrow(v, 1, 1, row) || v < 0 || v > 7) return false;
        writerombyte(rec, (s.record[0] & 0xF8) | v);
        return true;
    }
    case 9: editmoves(id); return true;
    case 10: {
        int pic = (s.spidml >> 4) & 15;
        // The low nibble is the meat level, which this dialog does not touch.
        if (pickspic(pic, 0) == 0 && pic >= 0 && pic <= 15) writerombyte(g.spidmlpos + id, (pic << 4) | (s.spidml & 15));
        return true;
    }
    case 11: {
        int lpid = s.lpid;
        if (picklpic(lpid, 0) == 0) writerombyte(g.lpidpos + id, lpid);
        return true;
    }
    case 12: {
        int set = s.crtypes;
        if (togglebits(set, 3, id, 1) == 0) {
            // The byte is read again because Shown keeps only this character's half. For id 5, a
            // byte of 0xA7 with set 3 becomes 0xA3, and the types of id 4 stay.
            int both = rombyte(g.crtypepos + id / 2);
            both = (id % 2 == 0) ? ((set & 15) << 4) | (both & 0x0F) : (both & 0xF0) | (set & 15);
            writerombyte(g.crtypepos + id / 2, both);
        }
        return true;
    }
    case 13: {
        int v = 0;
        if (!askrow(v, 0, 1, row)) return false;
        writerombyte(rec + 6, ((v & 15) << 4) | (s.record[6] & 15));
        return true;
    }
    default: return false;
    }
}

}  // namespace

void editchars(int& id) {
    // Names are drawn from the glyph cache.
    predrawfont();
    int row = 0;
    bool rebuild = true;
    // Valid from the first pass on, because rebuild starts true; after that it is replaced
    // whenever the id or the data changes.
    Shown shown;
    for (;;) {
        if (rebuild) {
            showworking();
            // The id is the caller's own variable, so stepping to another character also tells the
            // caller which one was shown last.
            shown = readshown(id);
            drawcharacter(id, shown);
            rebuild = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 64, rowy(row));
        presentscreen();
        waitinput();

        int choose = -1;
        if (g.quitflag) return;
        if (g.clickgrid) {
            if (clickin(60, 16, 67, 23)) {
                if (id < g.charmax) ++id;
                rebuild = true;
            } else if (clickin(44, 16, 51, 23)) {
                if (id > 0) --id;
                rebuild = true;
            } else if (clickin(176, 16, 263, 31)) {
                return;
            } else if (clickin(176, 38, 263, 169)) {
                choose = 9;
            } else if (clickin(176, 192, 191, 207)) {
                choose = 10;
            } else if (clickin(200, 192, 263, 255)) {
                choose = 11;
            } else if (clickin(72, 28, 151, 251)) {
                // Each row owns 16 lines from 4 above its text: y 70 gives 42 / 16 = row 2, and
                // the last line, 251, gives row 13.
                choose = (g.clicky - 28) / 16;
            } else if (clickin(72, 22, 151, 27)) {
                // The name box begins above the band of row 0, and this strip covers the rest of
                // it.
                choose = 0;
            } else if (clickin(72, 220, 175, 235)) {
                // The box of row 12 is wider than the others; clicks up to x 151 were taken above,
                // so this catches its right part.
                choose = 12;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 13) ++row;
                break;
            case 'Z':
            case VK_RETURN: choose = row; break;
            case VK_LEFT:
                if (id > 0) --id;
                rebuild = true;
                break;
            case VK_RIGHT:
                if (id < g.charmax) ++id;
                rebuild = true;
                break;
            case VK_ESCAPE: return;
            default: break;
            }
        }
        if (choose >= 0 && choose <= 13 && chooserow(id, choose, shown)) rebuild = true;
        // The dialogs run their own input loops and may return because the window closed, so the
        // flag is tested again before anything is redrawn.
        if (g.quitflag) return;
    }
}

}  // namespace qv
