// The cost of game text: filling the glyph cache from the working copy, and
// one page of the character picker drawn from the cache.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/program.h"
#include "frame/uifont.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace {

using namespace qv;

// A headless program state at scale 2 with a 128 KiB working copy of varied bytes.
void openimage() {
    qvbench::openscreen(2);

    std::vector<char> bytes = qvbench::patternbytes();
    // Names of one-bit glyph codes, as the game has them.
    for (int i = 0; i < 8 * 200; ++i) bytes[size_t(g.cnamepos + i)] = char(0x80 + (i * 5) % 0x70);
    qvbench::useworkingcopy(bytes, "qv_bench_text.tmp");
    g.currentfile = "bench.gb";
    g.glyphcachevalid = 0;
}

void predrawfontWhole(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        g.glyphcachevalid = 0;
        predrawfont();
        benchmark::DoNotOptimize(platform::getPoint(g.glyphcachegrid, 127, 127));
    }
    state.SetLabel("256 tiles from the working copy, with the Working notice");
}
BENCHMARK(predrawfontWhole)->Name("predrawfont")->Unit(benchmark::kMillisecond);

void pickerPage(benchmark::State& state) {
    openimage();
    predrawfont();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        // The static picture of twelve rows, one pass to the window and Esc.
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int sel = 0x1D;
        benchmark::DoNotOptimize(pickcharacter(sel, 0, 0));
    }
    state.SetLabel("12 names and stats from the cache, scale 2");
}
BENCHMARK(pickerPage)->Name("pickcharacter page")->Unit(benchmark::kMillisecond);

}  // namespace
