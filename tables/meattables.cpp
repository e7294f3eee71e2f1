/*
 * Reads the meat tables from the working copy and works out offsets and labels for them; nothing
 * here writes. The full path is in meatoutcome: a character gives its large picture, the picture
 * its flavour, two flavours a cell, the cell an outcome list, and the higher meat level the entry
 * in it.
 */
#include "tables/meattables.h"

#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"

namespace qv {

// With eatermax 24 and flavourmax 28, 24 gives "Y", 25 gives "1" and 28 gives "4".
char flavourchar(int f) {
    if (f < 0 || f > g.flavourmax) return '?';
    if (f <= g.eatermax) return char('A' + f);
    return char('0' + (f - g.eatermax));
}

char outcomechar(int l) {
    if (l == meatnothing) return '-';
    if (l < 0 || l > g.outcomemax) return '?';
    return char('a' + l);
}

int meattablesize() { return (g.eatermax + 1) * (g.flavourmax + 1); }

int meatcellindex(int r, int c) { return r * (g.flavourmax + 1) + c; }

int meatcelloffset(int r, int c) { return g.meattable + meatcellindex(r, c); }

int outcomeoffset(int l, int e) { return g.meatlists + outcomeentries * l + e; }

// Keeps the bank bits and fills the 14 below: lists at 0x12345 give 0x13FFF.
int meatbankend() { return (g.meatlists & 0x1C000) | 0x3FFF; }

MeatTable readmeattable() {
    MeatTable t(size_t(meattablesize()), '\0');
    readromstring(g.meattable, t);
    return t;
}

OutcomeList readoutcomelist(int l) {
    OutcomeList list(outcomeentries, '\0');
    readromstring(outcomeoffset(l), list);
    return list;
}

PicFlavourOffsets readpicflavours() {
    PicFlavourOffsets o{};
    if (!g.lflavposgiven) return o;
    std::string b(flavourclasses, '\0');
    readromstring(g.lflavpos, b);
    for (int k = 0; k < flavourclasses; ++k) o[size_t(k)] = static_cast<unsigned char>(b[size_t(k)]);
    return o;
}

int meatlevel(int id) { return rombyte(g.spidmlpos + id) & 15; }

int characterlpic(int id) { return rombyte(g.lpidpos + id); }

// The high four bits of p choose the class and the low four the index: 0x23 adds 3 to the byte at
// lflavpos + 2.
int lpicflavour(int p) {
    if (!g.lflavposgiven) return -1;
    return rombyte(g.lflavpos + (p >> 4)) + (p & 15);
}

int characterflavour(int id) { return lpicflavour(characterlpic(id)); }

std::array<int, 5> lpiccounts() {
    std::array<int, 5> counts{};
    for (int k = 0; k < 5; ++k) counts[size_t(k)] = lpiccount(k);
    return counts;
}

// Flavour 12 in class 2 with offset 10 and 5 pictures has index 2, so picture 2 * 16 + 2 = 34.
int flavourpicin(int f, int cls, int offset, int count) {
    int d = f - offset;
    if (d < 0 || d > 15 || d >= count) return -1;
    return cls * 16 + d;
}

int flavourpic(int flavour, int& lpicid) {
    lpicid = -1;
    if (!g.lflavposgiven) return 1;
    std::array<int, 5> counts = lpiccounts();
    PicFlavourOffsets offsets = readpicflavours();
    for (int k = 0; k < flavourclasses; ++k) {
        int p = flavourpicin(flavour, k, offsets[size_t(k)], counts[size_t(k)]);
        if (p >= 0) lpicid = p;
    }
    return 0;
}

MeatOutcome meatoutcome(int eater, int meat) {
    MeatOutcome r;
    r.eaterflavour = characterflavour(eater);
    r.meatflavour = characterflavour(meat);
    int le = meatlevel(eater), lm = meatlevel(meat);
    r.level = le > lm ? le : lm;
    r.outcome = -1;
    // Flavours are -1 without lflavpos; they must be refused before they enter the cell's offset.
    if (r.eaterflavour < 0 || r.eaterflavour >= unreadableflavour || r.meatflavour < 0) {
        r.unreadable = true;
        return r;
    }
    int cell = g.meattable + r.eaterflavour * (g.flavourmax + 1) + r.meatflavour;
    if (cell > meatbankend()) {
        r.unreadable = true;
        return r;
    }
    r.outcome = rombyte(cell);
    // 0xFF is no list number, so it has to stop here before a list offset is made from it.
    if (r.outcome == meatnothing) return r;
    int list = outcomeoffset(r.outcome);
    if (list > meatbankend()) {
        r.unreadable = true;
        return r;
    }
    // meatlevel masks to 0..15, so the entry stays within the 16 of the list.
    r.character = rombyte(list + r.level);
    return r;
}

}  // namespace qv
