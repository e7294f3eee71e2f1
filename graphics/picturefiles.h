// The two picture file formats the editor writes and reads back, as bytes.
// A picture is an array of rows x cols Tile2bpp tiles in row order of tiles,
// 16 elements a tile; row y of tile t has its low-plane byte at 16t + 2y and
// its high-plane byte at 16t + 2y + 1, pixel x in bit 7 - x.
//
// Raw picture file (".dat"): every element as one byte, nothing else.
// LF text picture (".txt"): lines ended by CR LF: the four shade characters
// "./X#", the width in units of 16 pixels and the height in tile rows (each
// in upper-case hex), then 8 x rows pixel lines of one shade character a
// pixel; a picture of odd cols is padded with "........" on every line.
#pragma once

#include <string>
#include <vector>

namespace qv {

std::string rawpicturebytes(const std::vector<int>& picture);
std::string lftextbytes(const std::vector<int>& picture, int rows, int cols);

// A grid of shades 0..3, row-major.
struct ShadeGrid {
    int width = 0, height = 0;
    std::vector<int> shades;
    int at(int x, int y) const { return shades[size_t(y) * size_t(width) + size_t(x)]; }
};

// The value of a size character: 0-9, A-F and a-f; any other character 0.
int lfsizedigit(int ch);

// An LF text picture as read: 2w tile columns by h tile rows of shades. The
// header is the first six characters of code 32 or more (shade characters
// for 0..3, then one width and one height digit; missing ones are code 0);
// after it every character that is a shade character is the next pixel (the
// highest shade of a repeated character), all others are passed over, and
// pixels after the end of the file are 0. false when 2w or h is 0 (nothing
// is read then).
bool readlftext(const std::string& bytes, ShadeGrid& out);

// Writes the shades of src into the picture: picture tile (tr, tc) takes
// source tile (tr + gy, tc + gx); a tile whose source lies outside src's
// whole tiles is left as it was, and elements past the array's end are
// never written.
void shadestotiles(std::vector<int>& picture, int rows, int cols, const ShadeGrid& src, int gx, int gy);

// The shade of picture pixel (px, py): 0 when its row bytes lie past the end.
int pictureshade(const std::vector<int>& picture, int cols, int px, int py);

}  // namespace qv
