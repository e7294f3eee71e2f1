// The cost of drawing a large picture of the largest class from the working copy.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/values.h"
#include "graphics/largepics.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// A headless state, a canvas-sized grid and a 128 KiB working copy whose
// class 4 pictures are w x h tiles of varied bytes.
int openpictures(int w, int h) {
    static bool started = false;
    if (!started) {
        platform::start(platform::Backend::Headless);
        started = true;
    }
    zerovalues();
    setbuiltins();
    std::vector<char> bytes = qvbench::patternbytes();
    // The size table: class 4 at bank address 0x6000, w x h tiles, Top 0.
    int table = g.lspecpos;
    bytes[size_t(table + 8)] = char(w);
    bytes[size_t(table + 9)] = char(h);
    bytes[size_t(table + 18)] = char(0x00);
    bytes[size_t(table + 19)] = char(0x60);
    bytes[size_t(table + 33)] = 0;
    bytes[size_t(table + 38)] = char(w * h);
    qvbench::useworkingcopy(bytes, "qv_bench_pictures.tmp");
    static int grid = 0;
    if (!grid) grid = platform::createGrid(288, 288);
    return grid;
}

// The largest class of the game's own table: 8 x 8 tiles.
void drawlpicLargestClass(benchmark::State& state) {
    int grid = openpictures(8, 8);
    for (auto _ : state) drawlpic(grid, 0x42, 144, 40);
}
BENCHMARK(drawlpicLargestClass)->Unit(benchmark::kMicrosecond);

// The largest class the size-table editor accepts: 20 x 8 tiles.
void drawlpicWidestClass(benchmark::State& state) {
    int grid = openpictures(20, 8);
    for (auto _ : state) drawlpic(grid, 0x42, 144, 40);
}
BENCHMARK(drawlpicWidestClass)->Unit(benchmark::kMicrosecond);

}  // namespace
