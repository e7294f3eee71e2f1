// Bitmap import: the colour reduction of a grabbed area to its list of
// distinct 12-bit colours, with the shade proposed for each.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"
#include "graphics/colourreduce.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// 160 x 64 pixels (a 20 x 8 tile picture) holding all 4096 reduced colours,
// with low bits that differ from pixel to pixel.
platform::GridData allcolours() {
    platform::GridData g;
    g.width = 160;
    g.height = 64;
    for (int i = 0; i < 160 * 64; ++i) {
        int k = (i * 1237) % 4096, low = i % 16;
        g.pixels.push_back(platform::rgb((k >> 8) << 4 | low, ((k >> 4) & 15) << 4 | (15 - low), (k & 15) << 4 | low));
    }
    return g;
}

void colourReduction(benchmark::State& state) {
    platform::GridData pixels = allcolours();
    for (auto _ : state) {
        ColourReduction r = reducecolours(pixels);
        std::vector<int> shades = proposeshades(r.colours, false);
        benchmark::DoNotOptimize(shades.data());
        if (r.colours.size() != 4096) state.SkipWithError("not 4096 colours");
    }
    state.SetLabel("160 x 64 pixels, 4096 distinct colours");
}
BENCHMARK(colourReduction)->Name("bitmap colour reduction")->Unit(benchmark::kMillisecond);

}  // namespace
