// The encounter screens' pages as the user sees them on opening: one page of
// the encounter chooser (12 records, 36 monster names from the glyph cache)
// and one page of the encounter-list chooser (ten lists, each with its rate
// and the lead monster of its first slot found and named), one pass to the
// window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tables/encchooser.h"
#include "tables/enclisteditor.h"
#include "text/gametext.h"

namespace {

using namespace qv;

// Names in one-bit glyph codes, and formations whose every group must
// appear, so each list's first slot has a lead monster to name.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    for (int i = 0; i < 8 * 256; ++i) bytes[size_t(g.cnamepos + i)] = char(0x80 + (i * 5) % 0x70);
    for (int i = 0; i < 3 * 32; ++i) bytes[size_t(g.encformpos + i)] = char(0x13);
    qvbench::useworkingcopy(bytes, "qv_bench_encounters.tmp");
    g.glyphcachevalid = 0;
    predrawfont();   // the rooms menu fills the cache before these open
}

void pickencPage(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int encid = 0x20;
        benchmark::DoNotOptimize(pickenc(encid, 0));
    }
    state.SetLabel("12 records, 36 names from the cache, scale 2");
}
BENCHMARK(pickencPage)->Name("pickenc page")->Unit(benchmark::kMillisecond);

void pickenclistPage(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int list = 0x20;
        benchmark::DoNotOptimize(pickenclist(list, 0));
    }
    state.SetLabel("10 lists, rates, 10 lead monsters found and named, scale 2");
}
BENCHMARK(pickenclistPage)->Name("pickenclist page")->Unit(benchmark::kMillisecond);

}  // namespace
