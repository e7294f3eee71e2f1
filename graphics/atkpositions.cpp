/*
 * Turns position bytes into battle area points and back, and looks up which sequences use a
 * position. atkposvalue decides the sign of a byte for atkposxy; atkxyfromscreen undoes that for
 * quadrant 0 by subtracting the same origins.
 */
#include "graphics/atkpositions.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

const char* atkmodename(int mode) {
    static const char* const names[3] = {"Rel.", "Rnd.", "Abs."};
    return mode >= 0 && mode <= 2 ? names[mode] : "";
}

int atkposvalue(int b, int mode) {
    b &= 0xFF;
    // 0xF8 is -8 in Rel. and Rnd. but 248 in Abs.
    return mode != posabs && b >= 0x80 ? b - 256 : b;
}

void getatkxy(int n, int& X, int& Y) {
    readrombyte(g.atkxypos + 2 * n + 1, X);
    readrombyte(g.atkxypos + 2 * n, Y);
}

void atkposxy(int X, int Y, int mode, int quadrant, int& sx, int& sy) {
    int x = atkposvalue(X, mode), y = atkposvalue(Y, mode);
    switch (mode) {
    case posrel:
        sx = 64 + x;
        sy = 24 + y;
        break;
    case posrnd:
        sx = 56 + x + ((quadrant & 1) ? 32 : 0);
        sy = 8 + y + ((quadrant & 2) ? 32 : 0);
        break;
    default:
        sx = x;
        sy = y;
        break;
    }
}

void atkxyfromscreen(int sx, int sy, int mode, int& X, int& Y) {
    int x = sx, y = sy;
    if (mode == posrel) {
        x -= 64;
        y -= 24;
    } else if (mode == posrnd) {
        x -= 56;
        y -= 8;
    }
    // Masking makes negative differences storable: x 56 in Rel. gives -8, kept as 0xF8. Abs. is
    // left unmasked so that the range test can reject it.
    if (mode != posabs) {
        x &= 0xFF;
        y &= 0xFF;
    }
    if (x < 0 || x > 255 || y < 0 || y > 255) return;
    X = x;
    Y = y;
}

int atkposused(const SeqTable& bytes, const SeqTable& types, int seq, int pos) {
    if (seq < 0 || size_t(seq) >= bytes.size() || size_t(seq) >= types.size()) return 0;
    const std::string& b = bytes[size_t(seq)];
    const std::string& t = types[size_t(seq)];
    // Both strings run in step, and a length mismatch ends the search at the shorter one.
    for (size_t i = 0; i < t.size() && i < b.size(); ++i)
        if (t[i] == seqpos && static_cast<unsigned char>(b[i]) == pos) return 1;
    return 0;
}

}  // namespace qv
