/*
 * Collects the distinct reduced colours of an image and proposes a shade for each. The colour list
 * and the pixel map are built in one pass, and the proposals stay parallel to the list, so a map
 * entry indexes both.
 */
#include "graphics/colourreduce.h"

namespace qv {

ColourReduction reducecolours(const platform::GridData& pixels) {
    ColourReduction out;
    size_t n = size_t(pixels.width > 0 ? pixels.width : 0) * size_t(pixels.height > 0 ? pixels.height : 0);
    out.pixelmap.resize(n);
    // There are only 4096 reduced colours: a table from the 12 bits to the
    // list index finds each pixel's entry at once.
    std::vector<int> slot(4096, -1);
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = reducedcolour(pixels.pixels[i]);
        // Packs the three four-bit channels into 12 bits: 0xF0804000 gives r 15, g 8, b 4 and key
        // 0xF84.
        int key = int(((c >> 28) << 8) | (((c >> 20) & 15) << 4) | ((c >> 12) & 15));
        if (slot[size_t(key)] < 0) {
            slot[size_t(key)] = int(out.colours.size());
            out.colours.push_back(c);
        }
        out.pixelmap[i] = slot[size_t(key)];
    }
    return out;
}

int proposeshade(uint32_t reduced) {
    int r = int(reduced >> 28), g = int((reduced >> 20) & 15), b = int((reduced >> 12) & 15);
    int q = (r + g + b) / 12;
    // Keeps strong dark colours off shade 3: r 8, g 0, b 0 sums to 8, so q is 0, is raised to 1,
    // and the shade is 2.
    if (q == 0 && (r >= 8 || g >= 8 || b >= 8)) q = 1;
    return 3 - q;
}

std::vector<int> proposeshades(const std::vector<uint32_t>& colours, bool transparent0) {
    std::vector<int> shades;
    shades.reserve(colours.size());
    for (uint32_t c : colours) {
        int s = proposeshade(c);
        if (transparent0 && s < 2) ++s;
        shades.push_back(s);
    }
    if (transparent0 && !shades.empty()) shades[0] = 0;
    return shades;
}

}  // namespace qv
