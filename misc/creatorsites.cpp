/*
 * Reads and writes the operands of three code sites and a table of 16-bit thresholds, and works
 * out where a character's move list lies. Reads and writes build the same CodeSite from a key, so
 * the pattern that recognises a site also fixes the place of its operand. A read needs the whole
 * pattern to match, while a write compares only the opcode before the operand. No state is kept
 * here: the bytes and keys are handed in with each call.
 */
#include "misc/creatorsites.h"

#include "frame/workingcopy.h"

namespace qv {

namespace {

// The distance puts the opcode that takes the operand at the key itself. With key 100 the pattern
// starts at 98, FE stands at 100 and v at 101; the other two sites also have v at key + 1.
CodeSite encsite(long key) { return codesite(key, -2, "F0 BD FE v 20 nn"); }
CodeSite roundssite(long key) { return codesite(key, -1, "7E FE v 38 nn"); }
CodeSite flaresite(long key) { return codesite(key, 0, "3E v"); }

// The operand's place in the pattern.
int operandpos(const CodeSite& s) {
    for (size_t i = 0; i < s.bytes.size(); ++i)
        if (s.bytes[i] == valuev) return int(i);
    return -1;
}

SiteValue readoperand(const CodeBytes& b, const CodeSite& s) {
    std::string bytes;
    if (!readsite(b, s.key, s.distance, long(s.bytes.size()), bytes) || !matches(bytes, s.bytes)) return {};
    // Without the cast an operand of 80 or more could come out negative where char is signed.
    return {true, static_cast<unsigned char>(bytes[size_t(operandpos(s))])};
}

// The opcode right in front of the operand is read again; only then is the operand written.
bool writeoperand(CodeBytes& b, const CodeSite& s, int value) {
    if (value < 0 || value > 255) return false;
    long start = sitestart(b, s.key, s.distance, long(s.bytes.size()));
    if (start < 0) return false;
    int pos = operandpos(s);
    if (static_cast<unsigned char>(b.read(start + pos - 1, 1)[0]) != s.bytes[size_t(pos - 1)]) return false;
    b.writebyte(start + pos, value);
    return true;
}

}  // namespace

SiteValue readcreatorenc(const CodeBytes& b, long key) { return readoperand(b, encsite(key)); }
SiteValue readflarerounds(const CodeBytes& b, long key) { return readoperand(b, roundssite(key)); }
SiteValue readflareaddr(const CodeBytes& b, long key) { return readoperand(b, flaresite(key)); }

bool writecreatorenc(CodeBytes& b, long key, int encid) { return writeoperand(b, encsite(key), encid); }
bool writeflarerounds(CodeBytes& b, long key, int rounds) { return writeoperand(b, roundssite(key), rounds); }
bool writeflareaddr(CodeBytes& b, long key, int n) {
    if (n < flarebase || n >= flarebase + flareslots) return false;
    return writeoperand(b, flaresite(key), n);
}

int flareslot(const SiteValue& flare, int movecount) {
    if (!flare.recognised) return -1;
    int s = flare.value - flarebase;
    // With three moves a value of 0x10 gives slot 2; with two moves it gives -1, as the list has
    // no such entry.
    return s >= 0 && s < flareslots && s < movecount ? s : -1;
}

bool thresholdsinside(const CodeBytes& b, long key) { return key >= 0 && key + thresholdbytes <= b.size(); }

std::array<int, thresholdcount> readthresholds(const CodeBytes& b, long key) {
    std::array<int, thresholdcount> t{};
    if (!thresholdsinside(b, key)) return t;
    std::string bytes = b.read(key, int(thresholdbytes));
    // The low byte comes first: 2C 01 gives 0x2C | 0x01 << 8 = 300.
    for (int i = 0; i < thresholdcount; ++i)
        t[size_t(i)] = static_cast<unsigned char>(bytes[size_t(2 * i)]) |
                       static_cast<unsigned char>(bytes[size_t(2 * i + 1)]) << 8;
    return t;
}

bool writethreshold(CodeBytes& b, long key, int i, int value) {
    if (i < 0 || i >= thresholdcount || value < 0 || value > 0xFFFF || !thresholdsinside(b, key)) return false;
    b.writebyte(key + 2 * i, value & 0xFF);
    b.writebyte(key + 2 * i + 1, value >> 8);
    return true;
}

MoveListPlace movelistplace(const std::vector<int>& record, int movesstart) {
    // A record that is too short reads as zeros instead of being indexed past its end.
    auto at = [&](size_t k) { return k < record.size() ? record[k] : 0; };
    // Three bits plus 1 give a count of 1 to 8. For byte 0 = 0x1A, 0x1A >> 3 is 3, so the list has
    // 4 moves.
    return {bankaddr(movesstart, at(8), at(7)), ((at(0) >> 3) & 7) + 1};
}

}  // namespace qv
