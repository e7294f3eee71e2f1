#include "graphics/tileformats.h"

namespace qv {

namespace {
struct Preset {
    const char* name;
    int bpp;
    std::array<int, 16> colourmap;
    int cpix, arrangement;
};

// Presets 1..13; index 0 stands for the custom format and is never applied.
const Preset presets[presetcount + 1] = {
    {"custom", 0, {}, 0, 0},
    {"normal", 2, {0, 1, 2, 3}, CPixRows, 0},
    {"normal 2", 2, {2, 0, 1, 3}, CPixRows, 0},
    {"normal 3", 2, {0, 1, 2, 3}, CPixRows, 1},
    {"mono", 1, {0, 3}, CPixRows, 0},
    {"castle", 2, {0, 1, 2, 3}, CPixRows, 2},
    {"castle 2", 2, {2, 0, 1, 3}, CPixRows, 2},
    {"glider", 2, {0, 1, 2, 3}, CPixRows, 3},
    {"NES 1", 2, {3, 0, 1, 2}, CPixTilePlanes, 0},
    {"NES 2", 2, {3, 2, 1, 0}, CPixTilePlanes, 0},
    {"NES 3", 2, {0, 3, 2, 1}, CPixTilePlanes, 0},
    {"NES 4", 2, {2, 1, 3, 0}, CPixTilePlanes, 0},
    {"LF dat", 2, {0, 1, 2, 3}, CPixTilePlanes, 0},
    {"WS text", 4, {2, 3, 0, 3, 1, 0, 3, 1, 0, 2, 2, 2, 1, 1, 1, 2}, CPixPacked, 0},
};

const char* const arrangementlabels[7] = {
    "ABCDEFGHIJKLMNOP", "AEIMBFJNCGKODHLP", "ABEFCDGHIJMNKLOP", "Aa  Bb    Cc  Dd",
    "Aa  Cc    bB  dD", "Aa  Bb    cC  dD", "     Ac  Bd     ",
};

// The file tile and mirror flag of picture tile (r, c).
void filetile(int arrangement, int R, int C, int j, int r, int c, long& T, int& M) {
    M = 0;
    switch (arrangement) {
    case 1: T = long(c) * R + r; break;
    case 2: T = 4L * ((r / 2) * long(C / 2) + c / 2) + 2 * (r % 2) + (c % 2); break;
    case 3: T = long(j) * R + r; M = c % 2; break;
    case 4: T = long(r) * C + j; M = (c % 2) ^ (j % 2); break;
    case 5: T = long(j) * R + r; M = (j % 2) ^ (c % 2); break;
    case 6: T = long(c) * R + r; M = c % 2; break;
    default: T = long(r) * C + c; break;
    }
}
}  // namespace

std::string presetname(int preset) { return preset >= 0 && preset <= presetcount ? presets[preset].name : ""; }

void applypreset(ImportFormat& f, int preset) {
    if (preset < 1 || preset > presetcount) return;
    const Preset& p = presets[preset];
    f.bpp = p.bpp;
    f.colourcount = 1 << p.bpp;
    for (int v = 0; v < f.colourcount; ++v) f.colourmap[size_t(v)] = p.colourmap[size_t(v)];
    f.cpix = p.cpix;
    setarrangement(f, p.arrangement);
}

int modepreset(int mode) {
    if (mode == 3) return 4;
    if (mode == 8 || mode == 11) return 5;
    return 1;
}

std::string cpixlabel(int cpix) {
    static const char* const labels[4] = {"  1", "  8", " 64", "all"};
    return cpix >= 0 && cpix < 4 ? labels[cpix] : "???";
}

std::string arrangementlabel(int arrangement) {
    return arrangement >= 0 && arrangement < 7 ? arrangementlabels[arrangement] : std::string(16, ' ');
}

void setbpp(ImportFormat& f, int bpp) {
    // The colour map has 16 entries: more bits would name values it does not hold.
    if (bpp < 1 || bpp > 4) return;
    f.bpp = bpp;
    f.colourcount = 1 << bpp;
}

void setarrangement(ImportFormat& f, int arrangement) {
    if (arrangement < 0 || arrangement > 6) return;
    f.arrangement = arrangement;
    f.pair = arrangement >= 3 && arrangement <= 5 ? 1 : 0;
}

long picturebytes(const ImportFormat& f, int rows, int cols) { return 8L * f.bpp * rows * cols; }

void decodetile(std::span<const uint8_t> candidate, const ImportFormat& f, int R, int C, int j, int r, int c,
                uint8_t out[16]) {
    for (int i = 0; i < 16; ++i) out[i] = 0;
    long T;
    int M;
    filetile(f.arrangement, R, C, j, r, c, T, M);
    if (T < 0 || T >= long(R) * C) return;
    const long b = f.bpp >= 1 && f.bpp <= 4 ? f.bpp : 2;
    auto byteat = [&](long k) -> int { return k >= 0 && size_t(k) < candidate.size() ? candidate[size_t(k)] : 0; };
    for (int y = 0; y < 8; ++y) {
        int lo = 0, hi = 0;
        for (int x = 0; x < 8; ++x) {
            int fx = M ? 7 - x : x;
            int v = 0;
            if (f.cpix == CPixPacked) {
                long row = 8 * b * T + b * y;
                for (long k = 0; k < b; ++k) {
                    long bit = fx * b + k;   // stream bit, the first is plane b - 1
                    v = v << 1 | (byteat(row + bit / 8) >> (7 - bit % 8) & 1);
                }
            } else {
                for (long p = 0; p < b; ++p) {
                    long at;
                    if (f.cpix == CPixTilePlanes)
                        at = 8 * b * T + 8 * p + y;
                    else if (f.cpix == CPixPicturePlanes)
                        at = 8 * T + 8L * R * C * p + y;
                    else
                        at = 8 * b * T + b * y + p;
                    v |= (byteat(at) >> (7 - fx) & 1) << p;
                }
            }
            int s = f.colourmap[size_t(v & 15)];
            if (s & 1) lo |= 0x80 >> x;
            if (s & 2) hi |= 0x80 >> x;
        }
        out[2 * y] = uint8_t(lo);
        out[2 * y + 1] = uint8_t(hi);
    }
}

}  // namespace qv
