/*
 * Locates an ability's record, name and price bytes by id, reads and decodes record and price, and
 * offers a scrolling list from which an ability type is chosen. The decoders turn bits, nibbles
 * and BCD digits into numbers and short texts, which abilsummary gathers into four lines. The
 * chooser draws a window of seven types beginning at a first index, moves that index when
 * scrolled, and hands back a type through its argument on a valid choice.
 */
#include "characters/abilities.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

long abilrecordpos(int id) { return long(g.adatapos) + 8L * id; }
bool usableincombat(const std::vector<int>& record) { return record.size() > 0 && (record[0] & 1); }
bool usableinfield(const std::vector<int>& record) { return record.size() > 0 && (record[0] & 2); }

long abilnamepos(int id) { return long(g.anamepos) + 8L * id; }
int signeduses(int byte) {
    // Masking first makes the result depend on the low 8 bits alone: 0xFE gives 254 - 256 = -2,
    // while 0x7F stays 127.
    byte &= 0xFF;
    return byte > 0x7F ? byte - 256 : byte;
}

bool haspricebytes(int id) { return id >= 0 && id < pricedids; }
long itempricepos(int id) { return long(g.itemprices) + 3L * id; }

int bcdprice(int b0, int b1, int b2) {
    // The shift binds before the mask, so each term is one nibble times its place: 0x01, 0x25,
    // 0x00 gives 10000 + 2000 + 500 = 12500.
    return (b0 >> 4 & 15) * 100000 + (b0 & 15) * 10000 + (b1 >> 4 & 15) * 1000 + (b1 & 15) * 100 + (b2 >> 4 & 15) * 10 +
           (b2 & 15);
}

std::array<int, 3> pricebcd(int p) {
    // The reverse of bcdprice: 12500 gives 0 * 16 + 1, then 2 * 16 + 5 = 0x25, then 0. The % 10 is
    // what drops a seventh digit, so 1234567 is stored as 234567.
    auto digit = [p](int unit) { return p / unit % 10; };
    return {digit(100000) * 16 + digit(10000), digit(1000) * 16 + digit(100), digit(10) * 16 + digit(1)};
}

void readabil(int id, std::vector<int>& record) { readrombytes(int(abilrecordpos(id)), record); }

void lookupprice(int id, int& price) {
    // Leaves early because the offset for a higher id would lie past the 128 prices, so a caller
    // should set price beforehand.
    if (!haspricebytes(id)) return;
    std::vector<int> b(3, 0);
    readrombytes(int(itempricepos(id)), b);
    price = bcdprice(b[0], b[1], b[2]);
}

namespace {
// Line 1 and line 2 of each type; the second lines are right-aligned as stored.
const char* const typenames[abiltypehighest + 1][2] = {
    {"Non-combat", ""},        {"Paralysis/", "    release"}, {"Sleep/", "  awakening"}, {"Shield", ""},
    {"Barrier", "     shield"}, {"Counter", ""},              {"Strike (S)", ""},         {"Critical", "        (E)"},
    {"Critical", "        (T)"}, {"HP drain", ""},            {"Cure (M)", ""},           {"Strike (A)", ""},
    {"Strike (M)", ""},        {"Glass sword", ""},           {"Excalibur", ""},          {"Masamune", ""},
    {"Saw", ""},               {"Projectile", "        (S)"}, {"Projectile", "        (A)"}, {"Whip", ""},
    {"Ordnance", ""},          {"Beam", ""},                  {"Nuclear", "     weapon"}, {"Wave cannon", ""},
    {"Cure (N)", ""},          {"Remedy", ""},                {"Magical", "     damage"}, {"Status", "     change"},
    {"Type-only", "     damage"}, {"Taijutsu", ""},           {"Multiple", "     strike"}, {"Status", "     strike"},
    {"Attr down", ""},         {"ESP", ""},                   {"Magical", " damage (W)"}, {"Self-", "   destruct"},
    {"Steal", ""},             {"Full cure", ""},             {"Race0 beam", ""},         {"Leech", ""},
    {"Party attr", "     up (D)"}, {"Attr up (S)", ""},       {"Attr up (D)", ""},        {"Physical", " damage (W)"},
    {"HP dissolve", ""},       {"Shrine", "    crystal"},     {"Attr up (A)", "   (shadow)"}, {"Escape/", "    forfeit"},
    {"Status", " change (W)"},
};

std::string targettext(const std::vector<int>& r) {
    if (!usableincombat(r)) return "";
    // Needs all 8 bytes. Byte 1 = 0xC0 reads "All enemies", and with bit 7 of byte 7 set as well
    // "Malformed".
    bool e = r[1] & 0x80, a = r[1] & 0x40, grp = r[7] & 0x80;
    if (e) return a ? (grp ? "Malformed" : "All enemies") : (grp ? "Enemy group" : "One enemy");
    if (a) return "Self/allies";
    return grp ? "Ally group" : "One ally";
}

std::string defencetext(int byte1) {
    static const char* const words[5] = {"Defends", "Counters", "Counters", "Reflects", "Counters"};
    // Searches from bit 4 down and stops at the first set bit, so the highest one wins: 0x09 has
    // bits 3 and 0 and shows "Reflects".
    for (int b = 4; b >= 0; --b)
        if (byte1 >> b & 1) return words[b];
    return "";
}

std::string slottext(int byte0) {
    // Bits 2 to 5 form a number that is a power of two when one slot is set: 0x10 gives 4, the
    // hands; 0x0C gives 3 and falls to the default.
    switch (byte0 >> 2 & 15) {
    case 0: return "";
    case 1: return "Head slot";
    case 2: return "Body slot";
    case 4: return "Hands slot";
    case 8: return "Feet slot";
    default: return "Multi slot";
    }
}
}  // namespace

void abiltypename(int type, std::string& line1, std::string& line2) {
    if (type < 0 || type > abiltypehighest) {
        line1.clear();
        line2.clear();
        return;
    }
    line1 = typenames[type][0];
    line2 = typenames[type][1];
}

std::array<std::string, 4> abilsummary(const std::vector<int>& record) {
    std::vector<int> r = record;
    // Pads a short record with zeros so that bytes 0, 1 and 7 exist for the lookups below.
    r.resize(abilrecordsize, 0);
    static const char* const usage[4] = {"N", "C", "F", "CF"};
    return {std::string("Usable: ") + usage[r[0] & 3], targettext(r), defencetext(r[1]), slottext(r[0])};
}

namespace {
constexpr int typerows = 7;

void drawtypechooser(int first) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 60, 16, 227, 255, g.panelcolour);
    fillbox(c, 76, 32, 211, 47, g.buttoncolour);
    drawtext(c, "Cancel", 120, 36, g.buttontextcolour);
    fillbox(c, 76, 64, 211, 231, g.listcolour);
    if (first > 0) {
        drawscrollbar(c, 76, 56, 211, 63, g.upglyph, 140);
    }
    // The same limit stops scrolling in pickabiltype: the bar goes once first is 42 and the rows
    // show 42 to 48.
    if (first + typerows <= abiltypehighest) {
        drawscrollbar(c, 76, 232, 211, 239, g.downglyph, 140);
    }
    for (int r = 0; r < typerows; ++r) {
        int t = first + r, y = 68 + 24 * r;
        // Needed because the list can open near the end: type 48 gives first = 48, leaving six
        // rows empty.
        if (t > abiltypehighest) break;
        std::string l1, l2;
        abiltypename(t, l1, l2);
        drawtext(c, hexdigits(t, 2), 84, y, g.listtextcolour);
        drawtext(c, l1, 116, y, g.listtextcolour);
        drawtext(c, l2, 116, y + 8, g.listtextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}
}  // namespace

int pickabiltype(int& type) {
    // first is type rounded down to a multiple of 4, and row is the rest: type 30 opens with 28 on
    // top and the hand on row 2.
    int first = type & 0x3C, row = type & 3;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawtypechooser(first);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 68, 68 + 24 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int chosen = -1;
        bool up = false, down = false;
        if (g.clickgrid) {
            if (clickin(76, 32, 211, 47)) return 1;
            if (clickin(76, 56, 210, 63)) up = true;
            else if (clickin(76, 232, 210, 239)) down = true;
            else if (clickin(76, 64, 211, 231)) chosen = first + (g.clicky - 64) / 24;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else up = true;
                break;
            case VK_DOWN:
                if (row < typerows - 1) ++row;
                else down = true;
                break;
            case 'Z':
            case VK_RETURN: chosen = first + row; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (up && first > 0) {
            --first;
            redraw = true;
        }
        if (down && first + typerows <= abiltypehighest) {
            ++first;
            redraw = true;
        }
        // Empty rows below type 48 can be clicked or pointed at; such a choice is ignored and the
        // list stays open.
        if (chosen >= 0 && chosen <= abiltypehighest) {
            type = chosen;
            return 0;
        }
    }
}

}  // namespace qv
