/*
 * Converts pictures between the editor's array of tile bytes and its two file formats, working on
 * byte strings without touching files. Writing goes from the array through pictureshade to shade
 * characters. Reading goes through readlftext into a ShadeGrid, from which shadestotiles then
 * packs the wanted part back into tile bytes.
 */
#include "graphics/picturefiles.h"

#include "frame/textformat.h"

namespace qv {

namespace {
// The index is the shade; the first line written by lftextbytes must list the characters in this
// order, since a reader takes their shades from it.
const char shadechars[4] = {'.', '/', 'X', '#'};


// Whether row y of tile t has both its bytes in the array.
bool rowinside(const std::vector<int>& picture, int t, int y) { return size_t(16 * t + 2 * y + 1) < picture.size(); }
}  // namespace

std::string rawpicturebytes(const std::vector<int>& picture) {
    std::string out;
    out.reserve(picture.size());
    for (int v : picture) out.push_back(char(uint8_t(v)));
    return out;
}

int pictureshade(const std::vector<int>& picture, int cols, int px, int py) {
    // With cols 2, pixel (13, 9) lies in tile 1 x 2 + 1 = 3, row 1, bit 2, so its planes are
    // elements 50 and 51.
    int t = (py / 8) * cols + px / 8, y = py % 8, bit = 7 - px % 8;
    if (px < 0 || py < 0 || !rowinside(picture, t, y)) return 0;
    return ((picture[size_t(16 * t + 2 * y)] >> bit) & 1) | (((picture[size_t(16 * t + 2 * y + 1)] >> bit) & 1) << 1);
}

std::string lftextbytes(const std::vector<int>& picture, int rows, int cols) {
    // The header counts the width in pairs of tiles, so 5 columns are written as 6 with the digit
    // 3, and the sixth column is padding.
    int w = cols % 2 == 0 ? cols : cols + 1;
    std::string out = "./X#\r\n" + hexdigits(w / 2, 1) + "\r\n" + hexdigits(rows, 1) + "\r\n";
    for (int r = 0; r < rows; ++r)
        for (int y = 0; y < 8; ++y) {
            for (int c = 0; c < w; ++c) {
                if (c == cols) {
                    out += "........";
                    continue;
                }
                int t = r * cols + c;
                if (!rowinside(picture, t, y)) continue;
                for (int x = 0; x < 8; ++x) out.push_back(shadechars[pictureshade(picture, cols, 8 * c + x, 8 * r + y)]);
            }
            out += "\r\n";
        }
    return out;
}

int lfsizedigit(int ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
}

bool readlftext(const std::string& bytes, ShadeGrid& out) {
    size_t at = 0;
    int header[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        while (at < bytes.size() && uint8_t(bytes[at]) < 32) ++at;
        if (at < bytes.size()) header[i] = uint8_t(bytes[at++]);
    }
    int w = lfsizedigit(header[4]), h = lfsizedigit(header[5]);
    // Missing header characters are code 0, which counts as size 0, so a file cut off within its
    // header ends here.
    if (w == 0 || h == 0) return false;
    // The shade of each byte value: the highest index of a repeated character.
    int shadeof[256];
    for (int& s : shadeof) s = -1;
    // Runs upwards so that a later shade overwrites an earlier one with the same character.
    for (int s = 0; s < 4; ++s) shadeof[header[s]] = s;
    out.width = 16 * w;
    out.height = 8 * h;
    out.shades.assign(size_t(out.width) * size_t(out.height), 0);
    // Line ends need no handling of their own, as they are skipped like other characters that are
    // not shades. Pixels not reached keep the 0 from assign.
    for (int& pixel : out.shades) {
        while (at < bytes.size() && shadeof[uint8_t(bytes[at])] < 0) ++at;
        if (at >= bytes.size()) break;
        pixel = shadeof[uint8_t(bytes[at++])];
    }
    return true;
}

void shadestotiles(std::vector<int>& picture, int rows, int cols, const ShadeGrid& src, int gx, int gy) {
    int srows = src.height / 8, scols = src.width / 8;
    for (int tr = 0; tr < rows; ++tr)
        for (int tc = 0; tc < cols; ++tc) {
            int sr = tr + gy, sc = tc + gx;
            if (sr < 0 || sc < 0 || sr >= srows || sc >= scols) continue;
            int t = tr * cols + tc;
            for (int y = 0; y < 8; ++y) {
                int lo = 0, hi = 0;
                for (int x = 0; x < 8; ++x) {
                    int s = src.at(8 * sc + x, 8 * sr + y);
                    // Splits the shade over the two planes, leftmost pixel in bit 7: shade 2 at x
                    // = 0 leaves lo alone and sets 0x80 in hi.
                    lo |= (s & 1) << (7 - x);
                    hi |= ((s >> 1) & 1) << (7 - x);
                }
                size_t b = size_t(16 * t + 2 * y);
                if (b < picture.size()) picture[b] = lo;
                if (b + 1 < picture.size()) picture[b + 1] = hi;
            }
        }
}

}  // namespace qv
