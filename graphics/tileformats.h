// Import formats: how the bytes of any file become Tile2bpp tiles. A format
// gives the bits per pixel, how plane bits are grouped in the file (CPix),
// which file tile fills which picture tile (the arrangement, with mirroring),
// and the shade each pixel value becomes. The decoder and the presets are
// pure logic over bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qv {

// CPix: where bit p (plane p) of pixel x in row y of file tile T lies, with
// b bits per pixel in a picture of R x C tiles.
//   0 "  1"  packed pixels: row y is the b bytes from 8bT + by, read as a bit
//            stream from bit 7 of the first byte; pixel x is stream bits
//            xb .. xb + b - 1, most significant bit first.
//   1 "  8"  Game Boy rows: byte 8bT + by + p, bit 7 - x.
//   2 " 64"  planes per tile: byte 8bT + 8p + y, bit 7 - x.
//   3 "all"  planes per picture: byte 8T + 8RCp + y, bit 7 - x.
enum : int { CPixPacked = 0, CPixRows = 1, CPixTilePlanes = 2, CPixPicturePlanes = 3 };

struct ImportFormat {
    int bpp = 2;           // 1..4
    int colourcount = 4;   // 2 to the power bpp
    std::array<int, 16> colourmap{0, 1, 2, 3};   // the shade 0..3 of pixel value v
    int cpix = CPixRows;
    int arrangement = 0;   // 0..6
    int pair = 0;          // 1 exactly for arrangements 3, 4 and 5
    bool operator==(const ImportFormat&) const = default;
};

constexpr int presetcount = 13;   // presets 1..13; 0 is the custom format

// "custom", "normal", ... "WS text"; "" outside 0..13.
std::string presetname(int preset);
// Sets exactly the preset's fields; colour-map entries at or past its colour
// count keep their values. Preset 0 and numbers outside 1..13 change nothing.
void applypreset(ImportFormat& f, int preset);
// The start preset for a pixel editor mode: 4 "mono" for one-bit text
// tiles, 5 "castle" for 16 map tiles and whole small pictures, else 1 "normal".
int modepreset(int mode);

// The three-character label of a CPix value ("???" outside 0..3).
std::string cpixlabel(int cpix);
// The arrangement's illustration, four lines of four characters: letters
// name file tiles (A tile 0, B tile 1, ...), lower case a mirrored copy.
std::string arrangementlabel(int arrangement);

// A typed bits-per-pixel digit: 1..4 sets the bits per pixel and the colour
// count (the colour map keeps its entries); any other value is dropped.
void setbpp(ImportFormat& f, int bpp);
// Sets the arrangement (0..6; others are dropped) and the pair flag with it.
void setarrangement(ImportFormat& f, int arrangement);

// The bytes one candidate of R x C tiles takes: 8 x bpp x R x C.
long picturebytes(const ImportFormat& f, int rows, int cols);

// Decodes picture tile (r, c) of a candidate of R x C tiles into a Tile2bpp
// (out[2y] low plane, out[2y + 1] high plane of row y). j is the pair column
// of the paired 2x2 view, 0 elsewhere. Bytes past the end of candidate read
// as 0, and a file tile that the arrangement names past the candidate's
// R x C tiles (arrangement 2 with an odd R or C) decodes as shade 0: nothing
// outside candidate is read.
void decodetile(std::span<const uint8_t> candidate, const ImportFormat& f, int R, int C, int j, int r, int c,
                uint8_t out[16]);

}  // namespace qv
