// A page of the music data editor with its markers: the editor opened (the
// pointer table read once), the page read from the working copy and drawn
// with a marker field on every row, one pass to the window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tables/soundeditor.h"

namespace {

using namespace qv;

// A headless program state at scale 2 with a 128 KiB working copy whose 54
// music pointers all point into the first page, most rows shared by several.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    for (int id = g.musicfirst; id <= g.musiclast; ++id)
        for (int j = 0; j < 3; ++j) {
            int p = g.musicstart + (3 * id + j) % 12;
            int at = g.musicaddr + 6 * (id - g.musicfirst) + 2 * j;
            bytes[size_t(at)] = char(p & 0xFF);
            bytes[size_t(at + 1)] = char(((p >> 8) & 0x3F) | 0x40);
        }
    qvbench::useworkingcopy(bytes, "qv_bench_sound.tmp");
}

void editsounddataPage(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        benchmark::DoNotOptimize(editsounddata(0));
    }
    state.SetLabel("table read, 12 rows with markers, scale 2");
}
BENCHMARK(editsounddataPage)->Name("editsounddata page")->Unit(benchmark::kMillisecond);

}  // namespace
