// The advanced field-routine screen: one rebuild of its page (the hex list
// read and drawn, the markers of every ability placed beside it, names from
// the glyph cache) and the scan of every ability's routine it makes as it
// opens, over a working copy whose two tables the format values place.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "characters/fieldchooser.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace {

using namespace qv;

constexpr int table1 = 0x3E00, table2 = 0x3E40;

// Both tables given; every ability of table 1 points into the page at
// 0x1000..0x100B, two or three to a row, so each row draws a name and the dots.
void openimage() {
    qvbench::openscreen(2);
    g.fcaddr1pos = table1;
    g.fcaddr2pos = table2;
    g.fcaddr1given = g.fcaddr2given = g.fcaddrgiven = 1;
    std::vector<char> bytes = qvbench::patternbytes();
    for (int i = 0; i < 8 * (g.abilmax + 1); ++i) bytes[size_t(g.anamepos + i)] = char(0x80 + (i * 3) % 0x70);
    for (int id = g.fca1base; id <= g.fca1max; ++id) {
        int a = 0x1000 + id % 12;
        bytes[size_t(table1 + 2 * (id - g.fca1base))] = char(a & 0xFF);
        bytes[size_t(table1 + 2 * (id - g.fca1base) + 1)] = char(a >> 8);
    }
    for (int id = g.fca2base; id <= g.fca2max; ++id) {
        int a = 0x1004 + id % 3;
        bytes[size_t(table2 + 2 * (id - g.fca2base))] = char(a & 0xFF);
        bytes[size_t(table2 + 2 * (id - g.fca2base) + 1)] = char(a >> 8);
    }
    qvbench::useworkingcopy(bytes, "qv_bench_fieldroutines.tmp");
    g.glyphcachevalid = 0;
    predrawfont();
}

void movefieldmarkersRebuild(benchmark::State& state) {
    openimage();
    std::vector<int> routines = fieldroutinemap();
    for (auto _ : state) {
        drawfieldmarkers(0x1000, routines);
        benchmark::ClobberMemory();
    }
    state.SetLabel("12 rows, every row with markers (target 5 ms)");
}
BENCHMARK(movefieldmarkersRebuild)->Unit(benchmark::kMillisecond);

void movefieldmarkersOpeningScan(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        std::vector<int> routines = fieldroutinemap();
        benchmark::DoNotOptimize(routines.data());
    }
    state.SetLabel("abilities 0..abilmax through their tables (target 20 ms)");
}
BENCHMARK(movefieldmarkersOpeningScan)->Unit(benchmark::kMillisecond);

}  // namespace
