/*
 * Turns written byte patterns into comparable form and finds, checks and builds runs of code
 * bytes. Callers locate a run with sitestart or readsite, which refuse one that does not fit the
 * image, and then compare it with matches. RomBytes passes reads and writes on to the working
 * copy.
 */
#include "misc/codesites.h"

#include "frame/packer.h"
#include "frame/workingcopy.h"

namespace qv {

RomBytes::RomBytes() : size_(romsize()) {}

std::string RomBytes::read(long offset, int length) const {
    std::string buf(size_t(length), '\0');
    readromstring(int(offset), buf);
    return buf;
}

void RomBytes::writebyte(long offset, int value) { writerombyte(int(offset), value); }

void RomBytes::writestring(long offset, const std::string& bytes) { putromstring(int(offset), bytes); }

// "1E v xx" becomes 0x1E, -2, -1. Any other word must begin with a hex number, or std::stoi
// throws.
Pattern pattern(std::string_view text) {
    Pattern p;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t j = text.find(' ', i);
        if (j == std::string_view::npos) j = text.size();
        std::string_view t = text.substr(i, j - i);
        if (t == "v") p.push_back(valuev);
        else if (t == "w") p.push_back(valuew);
        else if (t == "xx" || t == "nn") p.push_back(anybyte);
        else p.push_back(std::stoi(std::string(t), nullptr, 16));
        i = j;
    }
    return p;
}

std::string patternbytes(const Pattern& p) {
    std::string s;
    for (int b : p) s += char(b & 0xFF);
    return s;
}

// Marks are negative and match any byte, but a different length never matches.
bool matches(const std::string& bytes, const Pattern& p) {
    if (bytes.size() != p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] >= 0 && (static_cast<unsigned char>(bytes[i]) != p[i])) return false;
    return true;
}

long sitestart(const CodeBytes& b, long key, int distance, long length) {
    if (key == 0) return -1;
    long start = key + distance;
    // A run may end exactly at the end of the image: with size 100, start 98 takes length 2 but
    // not 3.
    if (start < 0 || start + length > b.size()) return -1;
    return start;
}

// The caller must test the result, as out may still hold an earlier run.
bool readsite(const CodeBytes& b, long key, int distance, long length, std::string& out) {
    long start = sitestart(b, key, distance, length);
    if (start < 0) return false;
    out = b.read(start, int(length));
    return true;
}

CodeSite codesite(long key, int distance, std::string_view text, int check) {
    return CodeSite{key, distance, pattern(text), check};
}

std::string bankedoperand(long offset) {
    return {char(bankedlow(offset)), char(bankedhigh(offset))};
}

// The low byte goes first, so 0x1234 gives 34 12. Bits above the low 16 are dropped.
std::string plainoperand(long offset) { return {char(offset & 0xFF), char((offset >> 8) & 0xFF)}; }

std::string instruction(int opcode, const std::string& operand) {
    std::string s(1, char(opcode));
    s += operand;
    return s;
}

Pattern bankedpattern(long offset) {
    return {bankedlow(offset), bankedhigh(offset)};
}

}  // namespace qv
