// The pixel editor's operations on a picture array: tiles (Tile2bpp) in row
// order of tiles, `across` tiles a row, 16 elements a tile. Pixel (py, px)
// lies in tile (py / 8, px / 8); its row bytes are b = 16 x tile + 2 x (py % 8)
// (low plane) and b + 1 (high plane), its bit 7 - px % 8. A pixel whose byte
// b + 1 lies beyond the array reads as shade 0 and is never written.
#pragma once

#include <cstddef>
#include <vector>

namespace qv {

struct PicShape {
    int across = 1;  // tiles a row
    int down = 1;    // tile rows
    int width() const { return 8 * across; }
    int height() const { return 8 * down; }
    bool inside(int py, int px) const { return py >= 0 && px >= 0 && py < height() && px < width(); }
    std::size_t bytes() const { return std::size_t(16 * across * down); }
};

enum class ShiftWay { Up, Left, Right, Down };

// Bit i of b moved to bit 7 - i (bits above 7 dropped).
int flipbyte(int b);

int pixelshade(const std::vector<int>& pic, const PicShape& s, int py, int px);
void setpixelshade(std::vector<int>& pic, const PicShape& s, int py, int px, int shade);

// The shade becomes (shade + 1) mod 4.
void cyclepixel(std::vector<int>& pic, const PicShape& s, int py, int px);
void plotpixelshade(std::vector<int>& pic, const PicShape& s, int py, int px, int shade);
// Flood fill over 4 neighbours from (py, px) with shade; nothing when the
// pixel has that shade already. Crosses tile borders.
void fillpixels(std::vector<int>& pic, const PicShape& s, int py, int px, int shade);
// Every element 0.
void clearpicture(std::vector<int>& pic);
// The whole picture one pixel that way, wrapping at its edges.
void shiftpicture(std::vector<int>& pic, const PicShape& s, ShiftWay way);
// Mirrored left to right: tile columns exchanged, every byte through flipbyte.
void flippicture(std::vector<int>& pic, const PicShape& s);
// Shade 3 pixels whose neighbours inside the picture are all shade 3 become 0.
void nestogb(std::vector<int>& pic, const PicShape& s);

}  // namespace qv
