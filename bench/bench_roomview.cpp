// The room view's drawing: the map redraw (all 3906 cells copied from the
// metatile strip onto the room canvas, then sixteen NPC frames and pictures,
// then the window onto the canvas) and one scroll step (the window redrawn
// around the next cell and shown).
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/roomview.h"

namespace {

using namespace qv;

// Solid blocks over most of the grid in rows of ten, then END.
std::string coveringmap() {
    std::string m;
    for (int i = 0; i < 6; ++i) {
        int y = 10 * i, x = 0, h = 10, w = 63, main = i, mode = 3, alt = 20 + i;
        unsigned v = unsigned(y) << 26 | unsigned(x) << 20 | unsigned(h) << 14 | unsigned(w) << 8 |
                     unsigned(mode) << 6 | unsigned(alt);
        m += char(0x40 | main);
        m += char(v >> 24);
        m += char(v >> 16);
        m += char(v >> 8);
        m += char(v);
    }
    return m + char(0xFF);
}

// Sixteen normal NPCs spread over the map, each with its own slot and facing.
std::string sixteennpcs() {
    std::string l(1, char(16));
    for (int k = 0; k < 16; ++k) {
        const char rec[7] = {0, 0x0F, char(3 * k + 2), char(3 * k + 4), 0, 0x10, char((k & 7) | ((k & 3) << 4))};
        l.append(rec, 7);
    }
    return l + char(0x81);
}

void openimage() {
    qvbench::openscreen(2);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_roomview.tmp");
}

void BM_RoomViewMapRedraw(benchmark::State& state) {
    openimage();
    RoomPicture p(coveringmap());
    p.loadtiles(3, 5, g.schemeclassic);
    const std::string npcs = sixteennpcs();
    for (auto _ : state) {
        p.drawcells(npcs, 2, true, g.schemeclassic);
        p.drawwindow(g.canvasgrid, 31, 30, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoomViewMapRedraw)->Unit(benchmark::kMillisecond);

void BM_RoomViewScrollStep(benchmark::State& state) {
    openimage();
    RoomPicture p(coveringmap());
    p.loadtiles(3, 5, g.schemeclassic);
    p.drawcells(sixteennpcs(), 2, true, g.schemeclassic);
    int x = 0;
    for (auto _ : state) {
        x = (x + 1) % 63;
        p.drawwindow(g.canvasgrid, x, 30, false);
        canvastodisplay();
        presentscreen();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoomViewScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
