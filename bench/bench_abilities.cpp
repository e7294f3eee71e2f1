// The abilities editor's full rebuild from the working copy, as it follows
// every accepted value: the Working notice, the record, uses, price and field
// routine read, the meanings chosen and the whole screen drawn (name, uses,
// summary, type, both meanings), one pass to the window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "characters/abilityeditor.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"

namespace {

using namespace qv;

constexpr int shownid = 0x11;

// A headless program state at scale 2 with a 128 KiB working copy: ability
// 0x11 usable in combat against an enemy group, of type 13 (two damage lines),
// with a price and uses.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    for (int i = 0; i < 8 * (g.abilmax + 1); ++i) bytes[size_t(g.anamepos + i)] = char(0x80 + (i * 3) % 0x70);
    const char record[8] = {0x01, char(0x81), 13, 5, 20, 10, 0x23, char(0xC5)};
    for (int k = 0; k < 8; ++k) bytes[size_t(g.adatapos + 8 * shownid + k)] = record[k];
    bytes[size_t(g.anamepos + 8 * shownid + 7)] = 42;
    qvbench::useworkingcopy(bytes, "qv_bench_abilities.tmp");
    g.glyphcachevalid = 0;
    predrawfont();   // the picker fills the cache before the editor opens
}

void editabilsRebuild(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int id = shownid;
        editabils(id);
        benchmark::DoNotOptimize(id);
    }
    state.SetLabel("record, uses, price, summary, type, two meanings, scale 2");
}
BENCHMARK(editabilsRebuild)->Name("editabils rebuild")->Unit(benchmark::kMillisecond);

}  // namespace
