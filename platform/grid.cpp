// In-memory pixel grids and their drawing primitives. Every primitive clips.
#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace platform {
namespace {
// Keeps every pixel grid in one static map keyed by handle and draws into it by looking the handle
// up on each call; an unknown handle makes a call do nothing or return zero. Boxes and level or
// upright lines end in fillBox, sloping lines in drawPoint and whole-grid copies in copyRect, so
// the clipping sits in those three. copyScaled covers the whole target and needs none.
std::map<int, std::unique_ptr<GridData>>& grids() {
    static std::map<int, std::unique_ptr<GridData>> all;
    return all;
}
// Only ever counts up, so a destroyed grid's handle is not given to a later one.
int nextGrid = 1;
}  // namespace

int createGrid(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
    auto g = std::make_unique<GridData>();
    g->width = width;
    g->height = height;
    g->pixels.assign(size_t(width) * height, 0);
    int id = nextGrid++;
    grids()[id] = std::move(g);
    return id;
}

// Frees the pixels too, so a pointer got earlier from gridData must not be used afterwards.
void destroyGrid(int grid) { grids().erase(grid); }

// The map owns each grid through a pointer, so the result stays valid while other grids come and
// go.
GridData* gridData(int grid) {
    auto it = grids().find(grid);
    return it == grids().end() ? nullptr : it->second.get();
}

int gridWidth(int grid) {
    GridData* g = gridData(grid);
    return g ? g->width : 0;
}
int gridHeight(int grid) {
    GridData* g = gridData(grid);
    return g ? g->height : 0;
}

void clearGrid(int grid, Colour c) {
    if (GridData* g = gridData(grid)) std::fill(g->pixels.begin(), g->pixels.end(), c);
}

void drawPoint(int grid, int x, int y, Colour c) {
    GridData* g = gridData(grid);
    if (!g || x < 0 || y < 0 || x >= g->width || y >= g->height) return;
    g->pixels[size_t(y) * g->width + x] = c;
}

Colour getPoint(int grid, int x, int y) {
    GridData* g = gridData(grid);
    if (!g || x < 0 || y < 0 || x >= g->width || y >= g->height) return 0;
    return g->at(x, y);
}

void fillBox(int grid, int x1, int y1, int x2, int y2, Colour c) {
    GridData* g = gridData(grid);
    if (!g) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, g->width - 1);
    y2 = std::min(y2, g->height - 1);
    if (x1 > x2 || y1 > y2) return;   // wholly outside the grid
    for (int y = y1; y <= y2; ++y) {
        Colour* row = &g->pixels[size_t(y) * g->width];
        // The end is exclusive, hence the + 1: x1 = 2 and x2 = 4 fill three pixels.
        std::fill(row + x1, row + x2 + 1, c);
    }
}

void drawBox(int grid, int x1, int y1, int x2, int y2, Colour c) {
    drawLine(grid, x1, y1, x2, y1, c);
    drawLine(grid, x1, y2, x2, y2, c);
    drawLine(grid, x1, y1, x1, y2, c);
    drawLine(grid, x2, y1, x2, y2, c);
}

void drawLine(int grid, int x1, int y1, int x2, int y2, Colour c) {
    GridData* g = gridData(grid);
    if (!g) return;
    // Clipping comes before the fill here, so the part of a long line outside the grid costs
    // nothing.
    if (y1 == y2) {
        fillBox(grid, x1, y1, x2, y2, c);
        return;
    }
    if (x1 == x2) {
        fillBox(grid, x1, y1, x2, y2, c);
        return;
    }
    // Bresenham for the rest; each point clips on its own.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // dy is kept negative, so err balances both axes. From (0,0) to (3,1), err starts at 2 and the
    // points are (0,0), (1,0), (2,1), (3,1).
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        drawPoint(grid, x1, y1, c);
        // Tested after drawing, so both ends are included and a single point still gets drawn.
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void copyRect(int dst, int dx, int dy, int src, int sx1, int sy1, int sx2, int sy2) {
    GridData* d = gridData(dst);
    GridData* s = gridData(src);
    if (!d || !s) return;
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    // Clip the source rectangle to the source grid, moving the target with it.
    if (sx1 < 0) { dx -= sx1; sx1 = 0; }
    if (sy1 < 0) { dy -= sy1; sy1 = 0; }
    sx2 = std::min(sx2, s->width - 1);
    sy2 = std::min(sy2, s->height - 1);
    // Then clip the target rectangle to the target grid.
    if (dx < 0) { sx1 -= dx; dx = 0; }
    // A negative dy skips that many source rows: dy = -3 with sy1 = 0 becomes sy1 = 3, dy = 0.
    if (dy < 0) { sy1 -= dy; dy = 0; }
    // Either term can be zero or negative once clipping has used up the source or the target
    // starts past the edge.
    int w = std::min(sx2 - sx1 + 1, d->width - dx);
    int h = std::min(sy2 - sy1 + 1, d->height - dy);
    if (w <= 0 || h <= 0) return;
    if (d == s) {
        // Overlapping copy within one grid: go through a temporary.
        std::vector<Colour> tmp(size_t(w) * h);
        // All rows are read before any is written; a direct copy one row down would repeat the
        // first row throughout.
        for (int y = 0; y < h; ++y)
            std::copy_n(&s->pixels[size_t(sy1 + y) * s->width + sx1], w, &tmp[size_t(y) * w]);
        for (int y = 0; y < h; ++y)
            std::copy_n(&tmp[size_t(y) * w], w, &d->pixels[size_t(dy + y) * d->width + dx]);
        return;
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(&s->pixels[size_t(sy1 + y) * s->width + sx1], w, &d->pixels[size_t(dy + y) * d->width + dx]);
}

void copyGrid(int dst, int src) {
    GridData* s = gridData(src);
    if (!s) return;
    copyRect(dst, 0, 0, src, 0, 0, s->width - 1, s->height - 1);
}

void copyScaled(int dst, int src) {
    GridData* d = gridData(dst);
    GridData* s = gridData(src);
    if (!d || !s || d == s) return;
    // Both axes need the same factor: 320x200 to 640x400 gives f = 2, while 640x200 takes the
    // general path.
    if (d->width % s->width == 0 && d->height % s->height == 0 && d->width / s->width == d->height / s->height) {
        // Whole-number scale: each source row becomes f identical target rows.
        int f = d->width / s->width;
        for (int y = 0; y < s->height; ++y) {
            const Colour* in = &s->pixels[size_t(y) * s->width];
            Colour* out = &d->pixels[size_t(y) * f * d->width];
            for (int x = 0; x < s->width; ++x) std::fill_n(out + x * f, f, in[x]);
            // The first row of the block is already stretched, so the other f - 1 are plain copies
            // of it.
            for (int k = 1; k < f; ++k) std::copy_n(out, d->width, out + size_t(k) * d->width);
        }
        return;
    }
    for (int y = 0; y < d->height; ++y) {
        // Rounds down, so sy stays below the source height: 2 rows onto 3 give 0, 0, 1. The
        // product is 64-bit to avoid overflow.
        int sy = int(int64_t(y) * s->height / d->height);
        for (int x = 0; x < d->width; ++x) {
            int sx = int(int64_t(x) * s->width / d->width);
            d->pixels[size_t(y) * d->width + x] = s->at(sx, sy);
        }
    }
}

}  // namespace platform
