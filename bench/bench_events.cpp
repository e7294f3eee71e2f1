// The cost of the event editor's rebuild: a 1 KB text split into its
// elements and the whole list picture drawn with its 11 rows; and of opening
// the element box on the last of 200 elements: the scan of the elements
// before it, the box drawn and shown once, then left by Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "text/texttables.h"
#include "textedit/elementeditor.h"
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

// 100 runs of two glyphs, each followed by a control: flag settings, a
// cited text, a warp to an exit and a pause in turn; the last control is a
// "move npc".
std::string events200() {
    const std::string controls[] = {std::string("\x11\x30\x25", 3), std::string("\x11\x31\x23", 3),
                                    std::string("\x01\x09\x05", 3), std::string("\x01\x05\x03", 3),
                                    std::string("\x16\x05", 2)};
    std::string s;
    for (int i = 0; i < 99; ++i) s += std::string("\x80\x81", 2) + controls[i % 5];
    return s + std::string("\x80\x81\x01\x0E\x4A", 5);
}

void elementOpening(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_events.tmp");
    std::string text = events200();
    const std::vector<EventElement> elements = splitelements(text, 1, 1);
    TextTable texts(16, std::string(1, '\0'));
    std::vector<std::string> rooms(200, std::string(11, '\0'));
    EventView v;
    v.kind = 1;
    v.top = int(elements.size()) - 1;
    draweventlist(text, elements, v);
    std::string error;
    for (auto _ : state) {
        platform::clearInput();
        platform::queueScript("key Esc\n", error);
        editelement(text, 1, 1, texts, -1, rooms, std::string(), elements, int(elements.size()) - 1, 64);
    }
    state.SetLabel(std::to_string(elements.size()) + " elements");
}
BENCHMARK(elementOpening)->Name("editelement opening")->Unit(benchmark::kMillisecond);

}  // namespace
