// Reading and writing uncompressed BMP files.
#include "platform/platform.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {
namespace {
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
uint32_t get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}
}  // namespace

bool saveBmp(const GridData& g, const std::string& path) {
    if (g.width <= 0 || g.height <= 0) return false;
    size_t rowBytes = (size_t(g.width) * 3 + 3) & ~size_t(3);
    size_t dataSize = rowBytes * g.height;
    std::vector<uint8_t> b(54 + dataSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, uint32_t(g.width));
    put32(b, 22, uint32_t(g.height));
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 34, uint32_t(dataSize));
    put32(b, 38, 2835);
    put32(b, 42, 2835);
    for (int y = 0; y < g.height; ++y) {
        // BMP rows run bottom to top, pixels as blue, green, red.
        uint8_t* row = &b[54 + rowBytes * (g.height - 1 - y)];
        for (int x = 0; x < g.width; ++x) {
            Colour c = g.at(x, y);
            row[3 * x] = (c >> 8) & 0xFF;
            row[3 * x + 1] = (c >> 16) & 0xFF;
            row[3 * x + 2] = (c >> 24) & 0xFF;
        }
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(f);
}

bool saveBmp(int grid, const std::string& path) {
    GridData* g = gridData(grid);
    return g && saveBmp(*g, path);
}

bool loadBmp(const std::string& path, GridData& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    uint32_t offset = get32(b, 10);
    int32_t w = int32_t(get32(b, 18));
    int32_t h = int32_t(get32(b, 22));
    uint32_t bpp = get16(b, 28);
    uint32_t compression = get32(b, 30);
    bool topDown = h < 0;
    if (topDown) h = -h;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || (bpp != 24 && bpp != 32) || (compression != 0 && compression != 3))
        return false;
    size_t rowBytes = (size_t(w) * (bpp / 8) + 3) & ~size_t(3);
    if (offset > b.size() || b.size() - offset < rowBytes * size_t(h)) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &b[offset + rowBytes * size_t(topDown ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * (bpp / 8);
            out.pixels[size_t(y) * w + x] = rgb(p[2], p[1], p[0]);
        }
    }
    return true;
}

}  // namespace platform
