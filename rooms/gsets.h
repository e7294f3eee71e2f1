// Graphical tilesets: which four map tiles make up each of the 32 metatiles
// of a room. Sixteen sets, each behind a banked pointer at gsetaddr + 2 n.
#pragma once

#include <array>
#include <string>

namespace qv {

constexpr int gsetcount = 16;     // sets 0..15
constexpr int gsetlength = 130;   // two group bytes, then 4 tile bytes per metatile
constexpr int metatilecount = 32;
constexpr int fillmetatile = 30;  // the filler of empty map cells and the canvas frame

// tiles[m][k]: the map tile number of corner k (0 TL, 1 TR, 2 BL, 3 BR) of
// metatile m.
using DecodedTileset = std::array<std::array<int, 4>, metatilecount>;

// The file offset of set n (n is not range-checked).
int gsetoffset(int n);
// gset = the 130 bytes of set n.
void readgset(int n, std::string& gset);
// Clears tiles to 0, then maps every tile byte c to group[c >> 6] * 64 +
// (c & 63). 0 decoded, 1 when gset is shorter than 130 bytes (tiles stay 0).
int decodegset(const std::string& gset, DecodedTileset& tiles);

}  // namespace qv
