// One pass of the meat calculator: the outcome worked out from the working
// copy, the screen drawn again with its three large pictures (the largest
// size class, 8 x 8 tiles each), one pass to the window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "tables/meatcalc.h"
#include "text/gametext.h"

namespace {

using namespace qv;

// A headless program state at scale 2 with a 128 KiB working copy: five
// classes of 8 x 8-tile pictures, the flavour offsets given, and character 0
// eating itself into character 5, each with a picture of class 4.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    auto put = [&](int offset, int v) { bytes[size_t(offset)] = char(v); };
    for (int c = 0; c < 5; ++c) {
        int addr = 0x4000 + c * 16 * 64 * 4;   // four pictures a class
        put(g.lspecpos + 2 * c, 8);
        put(g.lspecpos + 2 * c + 1, 8);
        put(g.lspecpos + 10 + 2 * c, addr & 0xFF);
        put(g.lspecpos + 11 + 2 * c, addr >> 8);
        put(g.lspecpos + 29 + c, 0);
        put(g.lspecpos + 34 + c, 64);
    }
    g.lflavpos = 0xAFC8;
    g.lflavposgiven = 1;
    for (int k = 0; k < 5; ++k) put(g.lflavpos + k, 4 * k);
    put(g.lpidpos + 0, 0x41);   // flavour 16 + 1
    put(g.lpidpos + 5, 0x42);
    put(g.spidmlpos + 0, 0x03);
    put(g.meattable + 17 * (g.flavourmax + 1) + 17, 2);
    for (int e = 0; e < 16; ++e) put(g.meatlists + 16 * 2 + e, 5);
    qvbench::useworkingcopy(bytes, "qv_bench_meat.tmp");
    g.glyphcachevalid = 0;
    predrawfont();
}

void meatcalculatorPass(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    int outcome = 0;
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        benchmark::DoNotOptimize(meatcalculator(0, 0, outcome, 0));
    }
    state.SetLabel("outcome read, three 8x8-tile pictures, scale 2");
}
BENCHMARK(meatcalculatorPass)->Name("meatcalculator pass")->Unit(benchmark::kMillisecond);

}  // namespace
