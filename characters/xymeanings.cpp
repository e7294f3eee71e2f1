/*
 * Works out what the two variable values of an ability record stand for, and how to show and enter
 * them. xymeanings turns the record's type, routine address and flag bits into two codes; the
 * other functions take such a code and give its label, display kind, entry kind or text.
 * meaningline formats a stored value and meaningstored turns a typed number back into the byte, so
 * their formulas must stay matched. Codes are positions in the meanings table, which ties its
 * order to the case numbers in both.
 */
#include "characters/xymeanings.h"

#include <algorithm>

#include "characters/names.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

namespace {
struct Meaning {
    const char* label;
    MeaningShow show;
    MeaningEntry entry;
};
using S = MeaningShow;
using E = MeaningEntry;
// Indexed by code, two entries to a line, so the seventh line holds codes 12 and 13. Inserting an
// entry would shift the codes after it away from typecodes, routinerules and the switches.
const Meaning meanings[meaningcount] = {
    {"Not used", S::labelonly, E::rowhex},     {"Expiry%:", S::line, E::dec3},
    {"Relieves:", S::line, E::clearstatuses},  {"Barrier:", S::dots, E::elements},
    {"Power:", S::line, E::dec3},              {"Critical:", S::line, E::elements},
    {"Critical:", S::line, E::crtypes},        {"Fails vs:", S::line, E::crtypes},
    {"Min damage:", S::line, E::dec3},         {"Max damage:", S::line, E::dec3},
    {"Power:", S::line, E::dec3},              {"Skill:", S::line, E::dec3},
    {"Damage:", S::line, E::dec3},             {"Accuracy:", S::line, E::dec3},
    {"Min damage:", S::line, E::dec3},         {"Max damage:", S::line, E::dec3},
    {"Min damage:", S::line, E::dec4},         {"Max damage:", S::line, E::dec4},
    {"Fails vs:", S::character, E::character}, {"Recovers:", S::line, E::dec3},
    {"In field:", S::line, E::dec3second},     {"Element:", S::line, E::elements},
    {"Inflicts:", S::line, E::statuses},       {"Affects:", S::line, E::crtypes},
    {"Min damage:", S::line, E::dec3},         {"Max damage:", S::line, E::dec3},
    {"Hit count:", S::line, E::dec3},          {"Lowers:", S::line, E::attribute},
    {"Damage:", S::line, E::dec3},             {"Adds:", S::line, E::dec3},
    {"Raises to:", S::line, E::dec3},          {"D+:", S::line, E::dec3},
    {"Evade+:", S::line, E::dec3},             {"Resists:", S::dots, E::elements},
    {"Weak vs:", S::line, E::elements},        {"Damage:", S::line, E::dec3second},
    {"Adds:", S::line, E::dec3},               {"+max bonus:", S::line, E::dec3},
    {"HP limit:", S::line, E::dec4},           {"Adds:", S::line, E::dec3second},
    {"Requires:", S::ability, E::ability},     {"Raises:", S::line, E::raises},
    {"Power:", S::line, E::hex2},              {"Not used:", S::line, E::clearstatuses},
};

bool known(int code) { return code >= 0 && code < meaningcount; }

// X and Y of types 0..48 (type 0 and 24 are completed by the field routine).
const int typecodes[49][2] = {
    {0, 0},   {1, 43},  {1, 43},  {0, 0},   {3, 0},   {0, 0},   {4, 0},   {4, 5},   {4, 6},   {4, 7},
    {4, 0},   {4, 0},   {4, 0},   {8, 9},   {8, 9},   {8, 9},   {10, 11}, {12, 11}, {12, 11}, {12, 13},
    {14, 15}, {12, 11}, {16, 17}, {18, 0},  {19, 0},  {2, 0},   {4, 21},  {22, 21}, {4, 23},  {24, 25},
    {4, 26},  {22, 21}, {27, 13}, {0, 0},   {4, 21},  {18, 0},  {13, 42}, {0, 0},   {12, 11}, {28, 0},
    {29, 0},  {30, 0},  {30, 0},  {14, 15}, {4, 0},   {0, 0},   {29, 0},  {0, 0},   {22, 21},
};

// The routine keys in the order a type-0 ability's address is compared, with
// the codes the first equal one gives (-1: that code stays as it is).
struct RoutineRule {
    // A pointer to member, so the address is read from g at comparison time and follows the values
    // in force then.
    int Globals::*key;
    int x, y;
};
// The search ends at the first equal address, even when both codes are -1; such a rule therefore
// keeps later keys with the same address from applying.
const RoutineRule routinerules[] = {
    {&Globals::fcpotion, 19, 20},  {&Globals::fccure, 4, -1},     {&Globals::fcremedy, 2, -1},
    {&Globals::fclife, 2, -1},     {&Globals::fcelixir, 2, -1},   {&Globals::fcheart, -1, -1},
    {&Globals::fcrenew, -1, -1},   {&Globals::fcteleport, -1, -1}, {&Globals::fcssource, 36, 37},
    {&Globals::fcasource, 36, 37}, {&Globals::fchsource, 38, 39}, {&Globals::fchero1, -1, -1},
    {&Globals::fchero2, -1, -1},   {&Globals::fchero3, -1, -1},   {&Globals::fcairseed, -1, -1},
    {&Globals::fcorb, 40, -1},     {&Globals::fceraser, -1, -1},  {&Globals::fcfullcure, -1, -1},
};

std::string d3(int n) { return rightjustified(n, 3); }
std::string d4(int n) { return rightjustified(n, 4); }

// The name of the single bit of v that is set (or, with clear, clear).
std::string singlebit(int v, bool clear, std::string (*name)(int), const std::string& none, const std::string& many) {
    // The mask keeps the inversion to one byte: 0xFB with clear set becomes 0x04, one bit, and
    // gives the name of bit 2.
    int bits = (clear ? ~v : v) & 0xFF, count = 0, which = 0;
    for (int b = 0; b < 8; ++b)
        if (bits >> b & 1) {
            ++count;
            which = b;
        }
    return count == 0 ? none : count == 1 ? name(which) : many;
}
std::string statusof(int v, bool clear) { return singlebit(v, clear, statusname, g.statusn, g.statusm); }
std::string elementof(int v) { return singlebit(v, false, elementname, g.elementn, g.elementm); }
// Zero is answered here, so the crtypen text of crtypename is not used for these lines.
std::string crtypesof(int v) { return v != 0 ? crtypename(v) : "None"; }

// v is the value being shown and x the other one of the pair, needed where v is stored as an
// addition to x: code 15 with x = 20 and v = 15 shows 35.
std::string linetext(int code, int v, int x) {
    switch (code) {
    case 1: case 4: case 10: case 11: case 13: case 14: case 26: case 28: case 29: case 30: case 31: case 32: case 36:
        return d3(v);
    case 2: case 43: return statusof(v, true);
    case 22: return statusof(v, false);
    case 5: case 21: case 34: return elementof(v);
    case 6: case 7: case 23: return crtypesof(v);
    case 8: return d3(v) + " +S";
    case 9: return d3(x + v) + " +S";
    // The upper end is half as much again, rounded down: 25 shows as 25 ~ 37.
    case 12: case 19: return d3(v) + " ~ " + d3(v + v / 2);
    case 15: return d3(x + v);
    case 16: return d4(2 * v);
    case 17: return d4(2 * (x + v));
    case 20: return d3(x) + " ~ " + d3(x + v);
    case 24: return d3(v) + " +A +?";
    case 25: return d3(x + v) + " +A +?";
    case 27: return daidname(v);
    case 42: return "   " + hexdigits(v & 0xFF, 2);
    case 35: return d3(0) + " ~ " + d3(v);
    case 37: return d3(v) + " /attr";
    case 38: return d4(10 * v);
    case 39: return d3(5) + " ~ " + d3(5 + v);
    case 41: {
        static const char* const raised[5] = {"None", "S", "A", "M", "SA"};
        // Only 0..4 have a text; the test also keeps the index inside the array.
        return v >= 0 && v <= 4 ? raised[v] : "?";
    }
    default: return "";
    }
}
}  // namespace

void xymeanings(const std::vector<int>& record, int found, int address, int& xcode, int& ycode) {
    std::vector<int> r = record;
    // A short record is padded with zeros, so the reads of bytes 0 to 2 below stay in range and
    // absent flags count as clear.
    r.resize(8, 0);
    xcode = 0;
    ycode = 0;
    int type = r[2];
    // A type outside the table leaves both codes at 0, though the flag tests below can still
    // replace them.
    if (type >= 0 && type <= 48) {
        xcode = typecodes[type][0];
        ycode = typecodes[type][1];
    }
    if (type == 24 && found && address == g.fcpotion) ycode = 20;
    if (type == 0 && found) {
        for (const RoutineRule& rule : routinerules) {
            if (address != g.*rule.key) continue;
            if (rule.x >= 0) xcode = rule.x;
            if (rule.y >= 0) ycode = rule.y;
            break;
        }
    }
    // From here on the order decides, as later tests overwrite earlier ones. Byte 0 = 0x44 first
    // gives 31 and 41, then 0x40 changes only the second code to 33; byte 1 = 0x14 ends with 35
    // and 21.
    if (r[1] & 0x01) ycode = 32;
    if (r[0] & 0x3C) {
        xcode = 31;
        ycode = 41;
    }
    if (r[0] & 0x40) ycode = 33;
    if (r[0] & 0x80) ycode = 34;
    if (r[1] & 0x04) {
        xcode = 22;
        ycode = 21;
    }
    if (r[1] & 0x10) {
        xcode = 35;
        ycode = 21;
    }
}

std::string meaninglabel(int code) { return known(code) ? meanings[code].label : ""; }
// An unknown code counts as labelonly with an empty label, so meaningline gives no text for it
// either.
MeaningShow meaningshow(int code) { return known(code) ? meanings[code].show : MeaningShow::labelonly; }
MeaningEntry meaningentry(int code) { return known(code) ? meanings[code].entry : MeaningEntry::rowhex; }

std::string meaningline(int code, int v, int x) {
    if (meaningshow(code) != MeaningShow::line) return "";
    return "  " + linetext(code, v, x);
}

// Undoes the arithmetic of linetext, with typed as the amount on screen. For code 17 with x = 100,
// typing 500 stores 500 / 2 - 100 = 150, which shows again as 2 * (100 + 150) = 500.
int meaningstored(int code, int typed, int x) {
    int v = typed;
    switch (code) {
    case 0: case 42: return typed & 0xFF;   // two hex digits, stored as typed
    case 9: case 15: case 20: case 25: v = typed - x; break;
    case 16: v = typed / 2; break;
    case 17: v = typed / 2 - x; break;
    // Division drops what the byte cannot express: 1234 stores 123 and shows as 1230.
    case 38: v = typed / 10; break;
    // The typed number is the upper end of the range shown: 30 stores 25.
    case 39: v = typed - 5; break;
    default: break;
    }
    // A typed maximum below x would be negative and becomes 0; results over a byte become 255
    // instead of wrapping.
    return std::clamp(v, 0, 255);
}

int elementdotcolour(int bit) {
    static const int colours[8] = {144, 4, 210, 24, 43, 118, 215, 162};
    // A bit outside 0..7 gives 0 instead of reading past the table.
    return bit >= 0 && bit < 8 ? colours[bit] : 0;
}

}  // namespace qv
