/*
 * Reads room maps from the working copy and replays them onto a grid. Bytes are cut into
 * instructions by the length that the first byte implies, each instruction is split into fields,
 * and the fields drive the drawing. Every drawn cell is written together with its instruction's
 * index in the owner grid, so the two grids agree and later instructions cover earlier ones.
 */
#include "rooms/mapinstr.h"

#include <utility>

#include "frame/values.h"

namespace qv {

int readmapdata(RomReader& file, long offset, std::string& map) {
    if (!file.ok()) return mapreadstopped;
    map.clear();
    file.seek(offset);
    for (;;) {
        int b0 = 0;
        if (!file.get(b0)) return mapreadstopped;
        map.push_back(char(b0));
        if (mapinstrtype(b0) == mapendtype) return mapreadend;
        for (int k = 1; k < mapinstrlength(b0); ++k) {
            int b = 0;
            if (!file.get(b)) return mapreadstopped;   // the image ends inside the instruction
            map.push_back(char(b));
        }
        // Tested only between instructions, so one that begins at or before mapend is read whole
        // even when it crosses that offset.
        if (file.pos() > g.mapend || file.eof()) return mapreadstopped;
    }
}

void unpackcomponent(std::string_view comp, MapComponent& c) {
    auto byte = [&](size_t i) { return i < comp.size() ? uint32_t(static_cast<unsigned char>(comp[i])) : 0u; };
    const uint32_t b0 = comp.empty() ? 0xFFu : byte(0);
    uint32_t v = 0;
    // Bytes 1 to 4 form one 32-bit word, so a field may straddle bytes and still be one shift and
    // mask. Bytes 08 31 05 46 give y 2, x 3, h 4, w 5, mode 1 and alt 6.
    if (comp.size() >= 3) v = byte(1) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4);
    c.type = int(b0 >> 6);
    c.main = int(b0 & 63);
    c.y = int(v >> 26);
    c.x = int((v >> 20) & 63);
    c.h = int((v >> 14) & 63);
    c.w = int((v >> 8) & 63);
    c.mode = int((v >> 6) & 3);
    c.alt = int(v & 63);
}

MapComponent unpackcomponent(std::string_view comp) {
    MapComponent c;
    unpackcomponent(comp, c);
    return c;
}

void lastmapcomp(std::string_view map, int& x, int& y) {
    int lx = 0, ly = 0;
    size_t p = 0;
    while (p < map.size()) {
        const int b0 = static_cast<unsigned char>(map[p]);
        if (mapinstrtype(b0) == mapendtype || map.size() - p < 3) break;
        const int b1 = static_cast<unsigned char>(map[p + 1]);
        const int b2 = static_cast<unsigned char>(map[p + 2]);
        // Y fills the top six bits of byte 1, and X takes its last two plus the top four of byte
        // 2: 08 31 gives row 2, column 0 * 16 + 3 = 3.
        ly = b1 >> 2;
        lx = (b1 & 3) * 16 + (b2 >> 4);
        // A cut-off instruction can move p past the end; the loop condition then stops before
        // map.size() - p could wrap around.
        p += size_t(mapinstrlength(b0));
    }
    x = lx;
    y = ly;
}

namespace {

void drawcell(MapGrid& grid, MapGrid& owner, int y, int x, int value, int index) {
    grid[size_t(y)][size_t(x)] = value;
    owner[size_t(y)][size_t(x)] = index;
}

// Six-bit fields reach 63, beyond the last row 61 and column 62, and rectangles can extend
// further, so cells are tested before they are written.
bool insidegrid(int y, int x) { return y >= 0 && y < maprows && x >= 0 && x < mapcols; }

void drawblock(MapGrid& grid, MapGrid& owner, const MapComponent& c, int index) {
    const bool specialcorners = (c.mode & 1) != 0;
    const bool filled = (c.mode & 2) != 0;
    int corner = 1;
    for (int i = 0; i < c.h; ++i) {
        const bool hedge = i == 0 || i == c.h - 1;
        for (int j = 0; j < c.w; ++j) {
            const int y = c.y + i, x = c.x + j;
            if (!insidegrid(y, x)) continue;
            const bool vedge = j == 0 || j == c.w - 1;
            if (hedge && vedge && specialcorners) {
                // Corners take successive numbers after main, wrapped at 32: main 30 with all four
                // corners on the grid gives 31, 0, 1, 2.
                drawcell(grid, owner, y, x, (c.main + corner) % 32, index);
                ++corner;
                continue;
            }
            if (!hedge && !vedge && !filled) continue;
            const bool odd = ((i + j) & 1) != 0;
            // A filled block puts main on even i + j and alt on odd. An outline swaps them, so its
            // top-left cell is alt unless corners are special.
            drawcell(grid, owner, y, x, odd != !filled ? c.alt : c.main, index);
        }
    }
}

// Numbers cells row by row, counting those outside the grid too, so clipping does not shift the
// rest. Only the offset wraps at 32: with main 40 and w 5, row 1, column 2 gets 40 + 7 = 47.
void drawserial(MapGrid& grid, MapGrid& owner, const MapComponent& c, int index) {
    for (int i = 0; i < c.h; ++i)
        for (int j = 0; j < c.w; ++j)
            if (insidegrid(c.y + i, c.x + j)) drawcell(grid, owner, c.y + i, c.x + j, c.main + (i * c.w + j) % 32, index);
}

}  // namespace

std::vector<std::string> splitmap(std::string_view map) {
    std::vector<std::string> instrs;
    size_t p = 0;
    while (p < map.size()) {
        const int b0 = static_cast<unsigned char>(map[p]);
        const size_t size = size_t(mapinstrlength(b0));
        if (map.size() - p < size) break;   // a cut-off last instruction is neither stored nor drawn
        instrs.emplace_back(map.substr(p, size));
        if (mapinstrtype(b0) == mapendtype) break;
        p += size;
    }
    return instrs;
}

void decodemap(std::string_view map, MapGrid& grid, MapGrid& owner, std::vector<std::string>& instrs, int limit) {
    for (auto& row : grid) row.fill(mapfiller);
    for (auto& row : owner) row.fill(-1);
    std::vector<std::string> parts = splitmap(map);
    if (parts.empty()) return;   // no whole instruction: the caller's list stays as it was
    instrs = std::move(parts);
    for (size_t i = 0; i < instrs.size(); ++i) {
        const int index = int(i);
        if (limit != -1 && index > limit) continue;
        const MapComponent c = unpackcomponent(instrs[i]);
        switch (c.type) {
            case mapsingle:
                if (insidegrid(c.y, c.x)) drawcell(grid, owner, c.y, c.x, c.main, index);
                break;
            case mapblock: drawblock(grid, owner, c, index); break;
            case mapserial: drawserial(grid, owner, c, index); break;
            default: break;
        }
    }
}

void mapcellxy(int y, int x, int& px, int& py) {
    // Cell (0, 0) lands at pixel (80, 64), just inside the frame.
    px = (x + 5) * 16;
    py = (y + 4) * 16;
}

}  // namespace qv
