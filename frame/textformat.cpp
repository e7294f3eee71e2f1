/*
 * Formats numbers through 24-byte buffers, so at most 23 characters come out; hexoffset turns 419
 * into 0x001A3.
 */
#include "frame/textformat.h"

#include <cstdio>

namespace qv {

std::string hexdigits(int v, int n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*X", n, unsigned(v));
    return buf;
}

std::string hexoffset(long v) { return "0x" + hexdigits(int(v), 5); }

std::string rightjustified(int v, int n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%*d", n, v);
    return buf;
}

}  // namespace qv
