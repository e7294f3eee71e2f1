/*
 * Reads a 64-byte structural set from the working copy and moves single tiles between that string
 * and StructuralTile, tile t lying at bytes 2t and 2t + 1.
 */
#include "rooms/structtiles.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

void readsset(int n, std::string& sset) {
    sset.assign(ssetlength, '\0');
    readromstring(g.ssetstart + ssetlength * n, sset);
}

StructuralTile structtile(const std::string& sset, int t) {
    StructuralTile tile;
    if (t < 0) return tile;
    size_t i = size_t(2 * t);
    if (i < sset.size()) tile.a = uint8_t(sset[i]);
    if (i + 1 < sset.size()) tile.b = uint8_t(sset[i + 1]);
    return tile;
}

void setstructtile(std::string& sset, int t, const StructuralTile& tile) {
    // Tile 31 needs bytes 62 and 63; a shorter string is left alone.
    if (t < 0 || size_t(2 * t + 1) >= sset.size()) return;
    sset[size_t(2 * t)] = char(tile.a & 0xFF);
    sset[size_t(2 * t + 1)] = char(tile.b & 0xFF);
}

}  // namespace qv
