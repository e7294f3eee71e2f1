/*
 * Reads and changes single pixels of a two-plane tile array, and builds the whole-picture edits on
 * that. rowbyte turns a pixel into a byte position and rejects what lies outside the layout or the
 * array, so pixelshade reads 0 there and setpixelshade does nothing. Shift, flip and nestogb write
 * to a copy while reading the old picture, then move the copy in.
 */
#include "graphics/pixelops.h"

#include <deque>
#include <utility>

namespace qv {

namespace {
// The low-plane byte of the pixel's row, or -1 when its pair is not all in the array.
long rowbyte(const std::vector<int>& pic, const PicShape& s, int py, int px) {
    // This test comes first because the divisions below assume coordinates within the layout. With
    // 4 tiles across, pixel (10, 17) is in tile 6, row 2: byte 100.
    if (!s.inside(py, px)) return -1;
    long tile = long(py / 8) * s.across + px / 8;
    long b = 16 * tile + 2 * (py % 8);
    return b + 1 < long(pic.size()) ? b : -1;
}
}  // namespace

// Reverses the low eight bits, which mirrors one plane of a tile row: D0 becomes 0B.
int flipbyte(int b) {
    int r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1 << i)) r |= 1 << (7 - i);
    return r;
}

int pixelshade(const std::vector<int>& pic, const PicShape& s, int py, int px) {
    long b = rowbyte(pic, s, py, px);
    if (b < 0) return 0;
    // The leftmost pixel is the highest bit: px 17 is column 1 of its tile, so bit 6.
    int bit = 7 - px % 8;
    return ((pic[size_t(b)] >> bit) & 1) + 2 * ((pic[size_t(b + 1)] >> bit) & 1);
}

void setpixelshade(std::vector<int>& pic, const PicShape& s, int py, int px, int shade) {
    long b = rowbyte(pic, s, py, px);
    if (b < 0) return;
    int mask = 1 << (7 - px % 8);
    for (int plane = 0; plane < 2; ++plane) {
        int& v = pic[size_t(b + plane)];
        v = (shade >> plane) & 1 ? v | mask : v & ~mask;
    }
}

void cyclepixel(std::vector<int>& pic, const PicShape& s, int py, int px) {
    setpixelshade(pic, s, py, px, (pixelshade(pic, s, py, px) + 1) % 4);
}

void plotpixelshade(std::vector<int>& pic, const PicShape& s, int py, int px, int shade) {
    setpixelshade(pic, s, py, px, shade & 3);
}

void fillpixels(std::vector<int>& pic, const PicShape& s, int py, int px, int shade) {
    shade &= 3;
    int old = pixelshade(pic, s, py, px);
    // Filling with the shade already there would keep matching the pixels it writes and never end.
    if (old == shade || !s.inside(py, px)) return;
    std::deque<std::pair<int, int>> queue{{py, px}};
    while (!queue.empty()) {
        // The pair is copied out before pop_front destroys it.
        auto [y, x] = queue.front();
        queue.pop_front();
        // A pixel that cannot be written keeps reading 0 and so would match
        // an old shade of 0 for ever: it is passed over.
        if (pixelshade(pic, s, y, x) != old || rowbyte(pic, s, y, x) < 0) continue;
        setpixelshade(pic, s, y, x, shade);
        // Spreads four ways. A pixel may be queued more than once; after its first turn it no
        // longer matches old and is skipped.
        if (y > 0) queue.emplace_back(y - 1, x);
        if (y + 1 < s.height()) queue.emplace_back(y + 1, x);
        if (x > 0) queue.emplace_back(y, x - 1);
        if (x + 1 < s.width()) queue.emplace_back(y, x + 1);
    }
}

void clearpicture(std::vector<int>& pic) {
    for (int& v : pic) v = 0;
}

void shiftpicture(std::vector<int>& pic, const PicShape& s, ShiftWay way) {
    // The offsets point at the source, so Up reads from the row below. Edges wrap: with 16 rows,
    // row 15 takes (15 + 1 + 16) % 16 = 0. Adding h or w keeps the remainder from going negative.
    int dy = way == ShiftWay::Up ? 1 : way == ShiftWay::Down ? -1 : 0;
    int dx = way == ShiftWay::Left ? 1 : way == ShiftWay::Right ? -1 : 0;
    int h = s.height(), w = s.width();
    std::vector<int> out = pic;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setpixelshade(out, s, y, x, pixelshade(pic, s, (y + dy + h) % h, (x + dx + w) % w));
    pic = std::move(out);
}

void flippicture(std::vector<int>& pic, const PicShape& s) {
    std::vector<int> out = pic;
    for (int tr = 0; tr < s.down; ++tr)
        for (int tc = 0; tc < s.across; ++tc) {
            // Mirrors the whole picture: tiles swap sides within their row and each byte is
            // reversed. With 4 across, column 0 takes column 3.
            size_t to = size_t(16 * (tr * s.across + tc)), from = size_t(16 * (tr * s.across + s.across - 1 - tc));
            // Row byte pairs: a row whose pair is cut off by the array's end
            // reads as 0 and is not written.
            for (size_t i = 0; i < 16; i += 2) {
                if (to + i + 1 >= out.size()) continue;
                bool whole = from + i + 1 < pic.size();
                out[to + i] = whole ? flipbyte(pic[from + i]) : 0;
                out[to + i + 1] = whole ? flipbyte(pic[from + i + 1]) : 0;
            }
        }
    pic = std::move(out);
}

// Hollows out areas of shade 3: a pixel whose four neighbours are also 3 becomes 0, so a 4 x 4
// block among other shades keeps its 12 edge pixels and loses the inner 4. Neighbours beyond the
// picture's edge don't count against it.
void nestogb(std::vector<int>& pic, const PicShape& s) {
    std::vector<int> out = pic;
    const int dy[4] = {-1, 1, 0, 0}, dx[4] = {0, 0, -1, 1};
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            // Tests read pic, not out; otherwise pixels already cleared would stop their
            // neighbours from being cleared.
            if (pixelshade(pic, s, y, x) != 3) continue;
            bool all = true;
            for (int k = 0; k < 4 && all; ++k)
                if (s.inside(y + dy[k], x + dx[k]) && pixelshade(pic, s, y + dy[k], x + dx[k]) != 3) all = false;
            if (all) setpixelshade(out, s, y, x, 0);
        }
    pic = std::move(out);
}

}  // namespace qv
