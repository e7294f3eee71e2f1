// The cost of the event editor's rebuild: a 1 KB text split into its
// elements and the whole list picture drawn with its 11 rows. Opening the
// element box is measured in bench_elementeditor.cpp.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "textedit/eventelements.h"
#include "textedit/eventlist.h"

namespace {

using namespace qv;

// Runs of 24 glyphs (longer than a row holds) between controls of one, two
// and three bytes, 1024 bytes with the closing END.
std::string eventtext() {
    std::string s;
    for (int i = 0; s.size() < 1023; ++i) {
        for (int k = 0; k < 24; ++k) s += char(0x80 + (i * 5 + k) % 0x70);
        s += std::string("\x01\x0F\x02\x16\x05\x13", 6);
    }
    s.resize(1023);
    return s + std::string(1, '\0');
}

void eventRebuild(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_events.tmp");
    const std::string text = eventtext();
    EventView v;
    v.kind = 1;
    v.top = int(splitelements(text, 1, 1).size()) / 2;
    for (auto _ : state) {
        const std::vector<EventElement> elements = splitelements(text, 1, v.newlines);
        draweventlist(text, elements, v);
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 100, 72));
    }
    state.SetLabel("1 KB text, 11 rows");
}
BENCHMARK(eventRebuild)->Name("editevent rebuild")->Unit(benchmark::kMillisecond);

}  // namespace
