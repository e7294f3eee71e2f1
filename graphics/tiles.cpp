#include "graphics/tiles.h"

#include <cstdio>
#include <string>

#include "frame/tiledrawer.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

int castleindex(int t) { return (t & ~6) | ((t & 2) << 1) | ((t & 4) >> 1); }

int bitreverse(int b) {
    int r = 0;
    for (int k = 0; k < 8; ++k)
        if (b & (1 << k)) r |= 1 << (7 - k);
    return r;
}

int getrunefcb(int code, int& addr, std::vector<int>& tile) {
    if (tile.size() != 16)
        platform::consoleLine("getrunefcb invoked with wrong size array " + std::to_string(int(tile.size()) - 1));
    size_t n = tile.size() < 16 ? tile.size() : 16;
    auto none = [&] {
        addr = -1;
        for (size_t i = 0; i < n; ++i) tile[i] = 0;
        return 1;
    };
    // Read n bytes of a two-bit tile at addr into the array.
    auto readtile = [&] {
        std::vector<int> bytes(n);
        readrombytes(addr, bytes);
        for (size_t i = 0; i < n; ++i) tile[i] = bytes[i];
        return 0;
    };
    if (code < 0 || code > 255) return none();
    if (code >= 0x80) {
        if (g.fontmatrix[size_t(code)] == g.kindborder) {
            // A border code below the base would read in front of the border tiles.
            if (code < g.borderbase) return none();
            addr = g.borderpos + 16 * (code - g.borderbase);
            return readtile();
        }
        if (code < g.normalbase) return none();
        addr = g.textpos + 8 * (code - g.normalbase);
        std::vector<int> glyph(8);
        readrombytes(addr, glyph);
        for (size_t i = 0; i < n; ++i) tile[i] = glyph[i / 2];
        return 0;
    }
    if (code >= g.heartvbase) {
        addr = g.heartpos + 16 * (code - g.heartvbase);
        return readtile();
    }
    if (code >= g.crysvbase) {
        addr = g.crystalpos + 16 * (code - g.crysvbase);
        return readtile();
    }
    return none();
}

namespace {
int reorder(std::vector<int>& pic, const char* routine) {
    if (pic.size() != 256) {
        platform::consoleLine(std::string("warning: ") + routine + " invoked with bad size array " +
                              std::to_string(int(pic.size()) - 1));
        return 1;
    }
    // Exchanging bits 1 and 2 of the tile index is its own inverse, so both
    // directions use the same copy.
    std::vector<int> out(256);
    for (int t = 0; t < 16; ++t)
        for (int i = 0; i < 16; ++i) out[size_t(16 * castleindex(t) + i)] = pic[size_t(16 * t + i)];
    pic = out;
    return 0;
}

std::string hex(long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s0x%lX", v < 0 ? "-" : "", static_cast<unsigned long>(v < 0 ? -v : v));
    return buf;
}
}  // namespace

int castle(std::vector<int>& pic) { return reorder(pic, "castle"); }
int decastle(std::vector<int>& pic) { return reorder(pic, "decastle"); }

int spanglebytes(int pic, int frame, std::vector<int>& tiles, int write, int walk) {
    if (tiles.size() != 64) {
        platform::consoleLine("warning: spanglebytes called with bad size array " +
                              std::to_string(int(tiles.size()) - 1));
        return 1;
    }
    if (walk == 1 && !g.walktilesgiven) {
        platform::consoleLine("warning: walktile info missing");
        walk = 0;
        frame = (frame >> 1) & 3;
    }
    int index[4];
    bool mirrored[4];
    if (walk == 1) {
        std::vector<int> entry(4);
        readrombytes(g.walktiles + 4 * frame, entry);
        for (int q = 0; q < 4; ++q) {
            index[q] = entry[size_t(q)] & 0x0F;
            mirrored[q] = (entry[size_t(q)] & 0x20) != 0;
        }
    } else {
        for (int q = 0; q < 4; ++q) {
            index[q] = 4 * frame + q;
            mirrored[q] = false;
        }
    }
    int base = g.spicpos + 256 * pic;
    if (write == 0) {
        std::vector<int> bytes(16);
        for (int q = 0; q < 4; ++q) {
            readrombytes(base + 16 * index[q], bytes);
            for (int i = 0; i < 16; ++i)
                tiles[size_t(16 * q + i)] = mirrored[q] ? bitreverse(bytes[size_t(i)]) : bytes[size_t(i)];
        }
    } else if (write == 1) {
        // All four tiles go in or none: a frame half written would be a
        // picture neither the old nor the new.
        long size = romsize();
        for (int q = 0; q < 4; ++q) {
            long at = long(base) + 16L * index[q];
            if (at < 0 || at + 16 > size) {
                platform::consoleLine("warning: spanglebytes outside the image at " + hex(at));
                return 1;
            }
        }
        std::vector<int> bytes(16);
        for (int q = 0; q < 4; ++q) {
            for (int i = 0; i < 16; ++i) {
                int b = tiles[size_t(16 * q + i)] & 0xFF;
                bytes[size_t(i)] = mirrored[q] ? bitreverse(b) : b;
            }
            writerombytes(base + 16 * index[q], bytes);
        }
    }
    return 0;
}

void drawromblock(int grid, int offset, int x, int y, ColourMap& pal) {
    pal.resize(4, 0);
    for (int t = 0; t < 4; ++t) drawromtile(grid, offset + 16 * t, x + 8 * (t & 1), y + 8 * (t >> 1), pal);
}

}  // namespace qv
