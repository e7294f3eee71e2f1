// The cost of packing the screen-effect table: all fifteen definitions
// written back to a 128 KiB working copy, and the same pack on the image's
// bytes in memory.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/screenfx.h"

namespace {

using namespace qv;

// Fifteen definitions of one to four bytes, 33 bytes of the 34 of the space,
// packed in order in the working copy; element 0 is the single 0x00.
std::vector<std::string> openimage() {
    qvbench::openscreen(2);
    const std::vector<std::vector<int>> effects = {{}, {1}, {2, 6}, {3}, {1, 2, 3}, {4}, {5}, {7}, {8},
                                                   {9}, {6}, {2}, {}, {3, 1}, {7, 4}, {5}};
    std::vector<std::string> defs(16);
    std::vector<char> bytes = qvbench::patternbytes();
    long pos = g.scrstart;
    for (size_t n = 0; n < defs.size(); ++n) {
        for (int e : effects[n]) defs[n] += char(e);
        defs[n] += '\0';
        if (n == 0) continue;
        size_t ptr = size_t(g.scrdefaddr) + 2 * (n - 1);
        bytes[ptr] = char(pos & 0xFF);
        bytes[ptr + 1] = char(((pos >> 8) & 0x3F) | 0x40);
        for (char c : defs[n]) bytes[size_t(pos++)] = c;
    }
    qvbench::useworkingcopy(bytes, "qv_bench_animations.tmp");
    return defs;
}

void writescreendefsAll(benchmark::State& state) {
    std::vector<std::string> defs = openimage();
    for (auto _ : state) {
        // A definition changes every pass, as after an edit.
        defs[3][0] = char(1 + (defs[3][0] % 8));
        int result = writescreendefs(defs);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel("15 definitions repacked into the working copy, one open");
}
BENCHMARK(writescreendefsAll)->Name("writescreendefs")->Unit(benchmark::kMillisecond);

void packscreendefsAll(benchmark::State& state) {
    std::vector<std::string> defs = openimage();
    std::string image(0x20000, '\0');
    for (auto _ : state) {
        Packing p = packscreendefs(image, defs);
        benchmark::DoNotOptimize(p.result);
    }
    state.SetLabel("15 definitions packed into the image's bytes in memory");
}
BENCHMARK(packscreendefsAll)->Name("packscreendefs")->Unit(benchmark::kMicrosecond);

}  // namespace
