// The shop editor's redraw as it follows every choice: the record read from
// the working copy, ten slots with their ability names and uses drawn from
// the glyph cache, one pass to the window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tables/shopeditor.h"
#include "text/gametext.h"

namespace {

using namespace qv;

constexpr int shownshop = 5;

// A headless program state at scale 2 with a 128 KiB working copy whose
// shop 5 holds ten items, none empty.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    for (int i = 0; i < 8 * (g.abilmax + 1); ++i) bytes[size_t(g.anamepos + i)] = char(0x80 + (i * 3) % 0x70);
    for (int k = 0; k < 10; ++k) bytes[size_t(g.shopdata + 10 * (shownshop - g.shopfirst) + k)] = char(0x10 + 7 * k);
    qvbench::useworkingcopy(bytes, "qv_bench_shops.tmp");
    g.glyphcachevalid = 0;
    predrawfont();
}

void editshopRedraw(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        benchmark::DoNotOptimize(editshop(shownshop));
    }
    state.SetLabel("record, ten names with uses, scale 2");
}
BENCHMARK(editshopRedraw)->Name("editshop redraw")->Unit(benchmark::kMillisecond);

}  // namespace
