// Numbers as the screens show them.
#pragma once

#include <string>

namespace qv {

// v in upper-case hexadecimal, at least n digits with leading zeros.
std::string hexdigits(int v, int n);
// A file offset as the console lines give it: "0x" and five hex digits.
std::string hexoffset(long v);
// v in decimal, right-justified in n characters.
std::string rightjustified(int v, int n);

}  // namespace qv
