// Bitmap files through SDL2's own reader and writer. Neither needs a display
// or SDL_Init, so the headless back end uses them as the window one does.
#include <SDL.h>

#include "platform/platform.h"

namespace platform {
namespace {
// An SDL write stream into a string, with a position: SDL's writer goes
// back to fill in the header's offsets and size.
struct MemOut {
    std::string bytes;
    size_t at = 0;
};
MemOut* memout(SDL_RWops* rw) { return static_cast<MemOut*>(rw->hidden.unknown.data1); }
size_t memwrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemOut* m = memout(rw);
    size_t n = size * count;
    if (m->at + n > m->bytes.size()) m->bytes.resize(m->at + n);
    m->bytes.replace(m->at, n, static_cast<const char*>(data), n);
    m->at += n;
    return count;
}
Sint64 memsize(SDL_RWops* rw) { return Sint64(memout(rw)->bytes.size()); }
Sint64 memseek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemOut* m = memout(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->at) : Sint64(m->bytes.size());
    Sint64 to = base + offset;
    if (to < 0) return -1;
    m->at = size_t(to);
    return to;
}
size_t noread(SDL_RWops*, void*, size_t, size_t) { return 0; }
int noclose(SDL_RWops*) { return 0; }

// Bitmap files larger than this are not read (16384 x 16384 at 32 bits).
constexpr size_t maxbmpbytes = size_t(1) << 30;
}  // namespace

std::string bmpBytes(const GridData& g) {
    MemOut out;
    if (g.width <= 0 || g.height <= 0 || g.pixels.size() < size_t(g.width) * size_t(g.height)) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, g.width, g.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return {};
    auto* base = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < g.height; ++y) {
        uint8_t* row = base + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < g.width; ++x) {
            Colour c = g.at(x, y);
            row[3 * x] = uint8_t(c >> 24);
            row[3 * x + 1] = uint8_t(c >> 16);
            row[3 * x + 2] = uint8_t(c >> 8);
        }
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = memsize;
        rw->seek = memseek;
        rw->read = noread;
        rw->write = memwrite;
        rw->close = noclose;
        if (SDL_SaveBMP_RW(s, rw, 0) != 0) out.bytes.clear();
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(s);
    return out.bytes;
}

bool saveBmp(const GridData& g, const std::string& path) {
    std::string bytes = bmpBytes(g);
    return !bytes.empty() && writeFileSafely(path, bytes);
}

bool saveBmp(int grid, const std::string& path) {
    GridData* g = gridData(grid);
    return g && saveBmp(*g, path);
}

bool loadBmp(const std::string& path, GridData& out) {
    // Read through the one checked reader, so a pipe or a device is never opened.
    std::string bytes;
    if (!readRegularFile(path, bytes, maxbmpbytes) || bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    bool ok = s->w > 0 && s->h > 0 && SDL_LockSurface(s) == 0;
    if (ok) {
        out.width = s->w;
        out.height = s->h;
        out.pixels.assign(size_t(s->w) * size_t(s->h), 0);
        const auto* base = static_cast<const uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            const uint8_t* row = base + size_t(y) * size_t(s->pitch);
            for (int x = 0; x < s->w; ++x) out.pixels[size_t(y) * size_t(s->w) + size_t(x)] = rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
