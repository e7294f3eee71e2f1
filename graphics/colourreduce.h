// Colour reduction of a bitmap's pixels to a list of distinct 12-bit
// colours, and the Game Boy shade proposed for each from its brightness.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace qv {

// The top four bits of each channel, kept in place: r << 28 | g << 20 |
// b << 12 with r, g, b 0..15. Read as a colour word it is the colour with
// each channel 16 times its four-bit value.
inline uint32_t reducedcolour(platform::Colour c) { return c & 0xF0F0F000u; }

// The distinct reduced colours of the pixels in order of first appearance
// (rows top to bottom, each left to right), and for every pixel the list
// index of its colour.
struct ColourReduction {
    std::vector<uint32_t> colours;
    std::vector<int> pixelmap;
};
ColourReduction reducecolours(const platform::GridData& pixels);

// From s = r + g + b (0..45): shade 3 - s div 12, except that a colour of
// s below 12 with a channel of 8 or more is shade 2.
int proposeshade(uint32_t reduced);
// The proposal for every listed colour. With a transparent shade 0 (a
// sprite colour map) a proposed 0 becomes 1 and 1 becomes 2, and the first
// colour (the top-left pixel's) alone gets shade 0.
std::vector<int> proposeshades(const std::vector<uint32_t>& colours, bool transparent0);

}  // namespace qv
