/*
 * Follows a set's banked pointer to its 130 bytes in the working copy and expands them into map
 * tile numbers.
 */
#include "rooms/gsets.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

int gsetoffset(int n) {
    int low = rombyte(g.gsetaddr + 2 * n);
    int high = rombyte(g.gsetaddr + 2 * n + 1);
    return bankaddr(g.gsetstart, high, low);
}

void readgset(int n, std::string& gset) {
    int offset = gsetoffset(n);
    gset.assign(gsetlength, '\0');
    readromstring(offset, gset);
}

int decodegset(const std::string& gset, DecodedTileset& tiles) {
    for (auto& m : tiles) m.fill(0);
    if (gset.size() < size_t(gsetlength)) return 1;
    const uint8_t g0 = uint8_t(gset[0]), g1 = uint8_t(gset[1]);
    const int group[4] = {g0 >> 4, g0 & 15, g1 >> 4, g1 & 15};
    for (int m = 0; m < metatilecount; ++m) {
        for (int k = 0; k < 4; ++k) {
            int c = uint8_t(gset[size_t(2 + 4 * m + k)]);
            // With group[1] = 5, byte 0x47 has top bits 1 and low bits 7, so it becomes 5 * 64 + 7
            // = 327.
            tiles[size_t(m)][size_t(k)] = group[c >> 6] * 64 + (c & 63);
        }
    }
    return 0;
}

}  // namespace qv
