/*
 * Maps a control type to a short list of field kinds, and each kind to a label, a box width and a
 * shown value. The slots elementfields fills are the keys of the switches in fieldlabel,
 * fieldboxwidth and fieldshown, so a new kind needs a case in each of them and a matching write in
 * writefield. drawelementfield puts the three together for one row, while slot values 1 and 2 go
 * to drawfieldparam. Nothing is kept between calls; only the drawing reads colours from g.
 */
#include "textedit/elementfields.h"

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "text/gametext.h"
#include "text/responses.h"

namespace qv {

namespace {

// Only slots from 0x80 up count as fields, so a display parameter must come last. fields(0, 0x89,
// itemname) gives slots 0x89, 1, 0 and count 1.
ElementFields fields(int preview, int f1 = 0, int f2 = 0, int f3 = 0) {
    ElementFields e;
    e.slots = {f1, f2, f3};
    e.preview = preview;
    for (int s : e.slots)
        if (s >= 0x80) ++e.count;
    return e;
}

// Display parameters held in the slot after the fields.
constexpr int itemname = 1, actionname = 2;

}  // namespace

// Slot order need not follow operand order: type 51 lists 0x9C, which reads B, before 0x9A, which
// reads A. Type 49 has a preview but no fields.
ElementFields elementfields(int type) {
    switch (type) {
    case 3: case 18: case 37: return fields(0, 0x80, 0x81);
    case 4: case 19: case 43: return fields(1, 0x82);
    case 5: case 20: return fields(7, 0x83);
    case 6: case 21: return fields(3, 0x84);
    case 8: case 23: return fields(8, 0x85, 0x86);
    case 9: case 24: return fields(9, 0x87);
    case 10: case 25: return fields(2, 0x88);
    case 11: case 26: case 40: return fields(0, 0x89, itemname);
    case 12: case 27: return fields(4, 0x8A, 0x8B, 0x8C);
    case 13: case 28: return fields(0, 0x8A, 0xA1);
    case 14: case 29: return fields(5, 0x8D);
    case 15: case 30: return fields(6, 0x8E, 0x8F, 0x90);
    case 16: case 31: return fields(0, 0x8F, 0x90);
    case 17: case 32: return fields(0, 0x91, actionname);
    case 38: return fields(0, 0x92, 0x93, 0x94);
    case 39: return fields(0, 0x95, 0x96);
    case 41: case 42: return fields(0, 0x97, 0x98);
    case 47: return fields(0, 0x99);
    case 48: case 53: case 55: case 57: case 60: case 61: case 62: return fields(0, 0x9A);
    case 49: return fields(10);
    case 50: return fields(0, 0x9B);
    case 51: return fields(0, 0x9C, 0x9A);
    case 52: case 56: case 58: case 59: case 68: case 72: case 78: return fields(0, 0x9D);
    case 71: return fields(0, 0x9E, 0x9F);
    case 74: case 76: return fields(0, 0xA0);
    default: return fields(0);
    }
}

int elementoperand(const std::string& text, int start, int n) {
    size_t at = size_t(start) + size_t(n);
    // Read as unsigned, so a byte such as 0xFB gives 251 and not -5. n may be 0, which reads the
    // control byte itself.
    return start >= 0 && n >= 0 && at < text.size() ? (unsigned char)text[at] : 0;
}

// An unknown kind gets empty strings, not null ones, so the caller can look at the first character
// of second without a test.
FieldLabel fieldlabel(int kind) {
    switch (kind) {
    case 0x80: case 0xA0: return {"Byte1"};
    case 0x81: return {"Byte2"};
    case 0x82: case 0x88: return {"Text"};
    case 0x83: return {"Shop"};
    case 0x84: case 0x8B: return {"Exit"};
    case 0x85: case 0x8A: case 0x91: return {"Sub  ", " type"};
    case 0x86: return {"ID"};
    case 0x87: return {"Fight"};
    case 0x89: return {"Abil"};
    case 0x8C: case 0xA1: return {"Under", " tile"};
    case 0x8D: return {"Local", "   ID"};
    case 0x8E: return {"NPC  ", "   ID"};
    case 0x8F: return {"Dir."};
    case 0x90: return {"Steps"};
    case 0x92: case 0x97: return {"Flag"};
    case 0x93: return {"Min"};
    case 0x94: return {"Max"};
    case 0x95: return {"Party"};
    case 0x96: return {"HP"};
    case 0x98: return {"Value"};
    case 0x99: return {"Time"};
    case 0x9A: return {"Party", "   ID"};
    case 0x9B: case 0x9C: case 0x9F: return {"Tile"};
    case 0x9D: return {"List ", "   ID"};
    case 0x9E: return {"Crys.", "   ID"};
    default: return {};
    }
}

int fieldboxwidth(int kind) {
    switch (kind) {
    case 0x82: case 0x84: case 0x88: case 0x8B: case 0x99: return 40;
    case 0x85: case 0x8A: case 0x8F: return 64;
    case 0x8E: case 0x92: case 0x93: case 0x94: case 0x97: case 0x98: return 24;
    case 0x95: case 0x96: return 48;
    case 0x9B: case 0x9C: case 0x9F: return 0;
    default: return kind >= 0x80 && kind <= 0xA1 ? 32 : 0;
    }
}

// Each case must pick the same bits that writefield stores for that kind. The masks let callers
// pass wider or signed values.
std::string fieldshown(int kind, int a, int b) {
    a &= 0xFF;
    b &= 0xFF;
    switch (kind) {
    case 0x80: return hexdigits(a, 2);
    case 0x81: case 0x83: case 0x87: case 0x89: case 0x8D: case 0x91: return hexdigits(b, 2);
    // The low four bits of A lie above B: A 0x12 and B 0x34 show 234.
    case 0x82: return hexdigits((a & 15) * 256 + b, 3);
    case 0x84: {
        // Only the warp forms (low nibble 5 or 6) reach this field; keep any
        // other nibble inside the three digits rather than show a wrapped word.
        int id = ((a & 15) - 5) * 256 + b;
        // A 0x06 and B 0x23 give (6 - 5) * 256 + 0x23, shown as 123.
        return hexdigits(id & 0xFFF, 3);
    }
    case 0x85: return soundkindname(b >> 6);
    case 0x86: case 0x8C: case 0xA1: return hexdigits(b & 63, 2);
    case 0x88: return hexdigits(b, 3);
    case 0x8A: return vehiclename(b >> 6, 1);
    // The high nibble of A counts from exit 0x50, so A 0x36 shows 053.
    case 0x8B: return hexdigits(0x50 + (a >> 4), 3);
    case 0x8E: return hexdigits(a >> 4, 1);
    case 0x8F: {
        static const char* const dirs[4] = {"east", "west", "south", "north"};
        // B was cut to eight bits above, so the index stays within 0 to 3; B 0x80 gives south.
        return dirs[b >> 6];
    }
    case 0x90: return rightjustified(b & 15, 2);
    case 0x92: return hexdigits(a & 15, 1);
    case 0x93: case 0x97: return hexdigits(b >> 4, 1);
    case 0x94: case 0x98: return hexdigits(b & 15, 1);
    case 0x95: {
        std::string party = "----";
        // Bit 0 is the first letter: A 0x05 shows A-C-.
        for (int k = 0; k < 4; ++k)
            if ((a >> k) & 1) party[size_t(k)] = char('A' + k);
        return party;
    }
    case 0x96: {
        // B is a signed byte here: 0xFB is 251, less 256 is -5. Zero shows as +0.
        int hp = b >= 128 ? b - 256 : b;
        std::string shown(1, hp < 0 ? '-' : '+');
        shown += std::to_string(hp < 0 ? -hp : hp);
        return shown;
    }
    case 0x99: return rightjustified(a, 3);
    case 0x9A: case 0x9D: case 0x9E: case 0xA0: return hexdigits(a, 2);
    default: return "";
    }
}

void drawelementfield(int grid, int kind, int a, int b, int y, int textkind) {
    FieldLabel label = fieldlabel(kind);
    if (*label.second != 0) {
        drawtext(grid, label.first, 144, y - 4, g.notetextcolour);
        drawtext(grid, label.second, 144, y + 4, g.notetextcolour);
    } else {
        drawtext(grid, label.first, 144, y, g.notetextcolour);
    }
    if (kind == 0x9B || kind == 0x9C || kind == 0x9F) {
        int tile = (kind == 0x9B ? a : b) & 0xFF;
        // The stored byte has bit 7 flipped against the tile number, 0x85 for tile 0x05;
        // writefield applies the same flip.
        copymode(grid, tile ^ 0x80, 200, y, 0);
        return;
    }
    int width = fieldboxwidth(kind);
    // The box is filled before the value is drawn, or it would cover the text.
    if (width > 0) fillbox(grid, 192, y - 2, 192 + width - 1, y + 9, g.detailcolour);
    drawtext(grid, fieldshown(kind, a, b), 200, y, g.notetextcolour);
    // Steps beyond what the game reads: the low four bits are shown, marked.
    if (kind == 0x90 && (b & 0x30) != 0) drawglyph(grid, '?', 216, y, g.warningcolour);
}

void drawfieldparam(int grid, int param, int b, int x, int y) {
    if (param == itemname) {
        fillbox(grid, x, y, x + 63, y + 17, gameshade(0));
        drawline(grid, x + 12, y - 1, x + 12, y - 6, g.connectorcolour);
        drawabilityname(grid, b & 0xFF, x + 4, y + 8, 0, 0);
    } else if (param == actionname) {
        // This box reaches 48 pixels left of x, 112 wide in all against 64 for the item name, and
        // the name starts 4 pixels inside it.
        fillbox(grid, x - 48, y - 2, x + 63, y + 9, g.detailcolour);
        drawline(grid, x + 12, y - 3, x + 12, y - 6, g.connectorcolour);
        drawtext(grid, specialname(b & 0xFF), x - 44, y, g.notetextcolour);
    }
}

}  // namespace qv
