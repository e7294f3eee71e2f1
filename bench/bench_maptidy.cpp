// One pass of the map editor's redundant-step tidy over a map of 250
// instructions: the map decoded once, the owner grid swept, and the steps no
// cell shows deleted (half of them, each drawn over by its twin), or none;
// and the tidy on the editor's state with its "Working" notice.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchsetup.h"
#include "map/maptidy.h"

namespace {

using namespace qv;

char ch(int v) { return char(v & 0xFF); }

// A 4 x 4 solid block of metatile main at row y, column x.
std::string block(int main, int y, int x) {
    return {ch(0x40 | main), ch(4 * y + ((x >> 4) & 3)), ch((x & 15) << 4 | 1), ch(0x00 | 4), ch(0x80 | main)};
}

// 250 instructions: with twins, instruction 2k + 1 draws exactly over 2k;
// without, every block lies at a place of its own in a sweep of the grid.
std::string tidymap250(bool twins) {
    std::string m;
    for (int k = 0; k < 250; ++k) {
        const int place = twins ? k / 2 : k;
        m += block(k % 32, (place * 4) % 58, (place * 9) % 59);
    }
    return m + ch(0xFF);
}

void tidypass(benchmark::State& state, bool twins) {
    const std::string map = tidymap250(twins);
    std::vector<std::string> split;
    MapGrid tiles{}, owner{};
    int deleted = 0;
    for (auto _ : state) {
        std::string m = map;
        deleted = tidysteps(m, split, tiles, owner);
        benchmark::DoNotOptimize(m.data());
    }
    state.counters["deleted"] = deleted;
}

void BM_MapTidyPassHalfRedundant(benchmark::State& state) { tidypass(state, true); }
void BM_MapTidyPassNoneRedundant(benchmark::State& state) { tidypass(state, false); }

// The tidy as the editor's render runs it, "Working" notice included; with no
// redundant step it shows no further notice.
void BM_MapTidyOnEditorState(benchmark::State& state) {
    qvbench::openscreen(2);
    MapEditorState s;
    s.map = tidymap250(false);
    for (auto _ : state) benchmark::DoNotOptimize(tidymap(s));
}

}  // namespace

BENCHMARK(BM_MapTidyPassHalfRedundant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapTidyPassNoneRedundant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapTidyOnEditorState)->Unit(benchmark::kMicrosecond);
