// The cost of opening the element box on the last element of a text of 200
// elements: the context scan over the 199 before it (warps read their exits
// from the working copy, local exits go through the room records, flags are
// replayed), the field list and the first pass that draws the box, shows it
// with the hand and takes the Esc that closes it.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "text/vocabulary.h"
#include "textedit/elementeditor.h"

namespace {

using namespace qv;

// 200 elements: warps, local exits, cited texts, flag settings, pauses and
// plain runs in turn, closed by a "move npc".
void elementtext(std::string& text, std::vector<EventElement>& elements) {
    const std::string forms[] = {
        std::string("\x01\x05\x10", 3), std::string("\x01\x0D\x02", 3), std::string("\x01\x09\x20", 3),
        std::string("\x11\x30\x25", 3), std::string("\x11\x31\x23", 3), std::string("\x16\x40", 2),
        std::string("\x80\x81\x82\x83\x84", 5), std::string("\x01\x06\x21", 3),
    };
    text.clear();
    elements.clear();
    for (int i = 0; i < 200; ++i) {
        const std::string e = i == 199 ? std::string("\x01\x3E\x4A", 3) : forms[i % 8];
        const int type = (unsigned char)e[0] >= 0x80 ? 1 : controltype(e, 1);
        elements.push_back({type, int(text.size()), int(e.size())});
        text += e;
    }
    text += '\0';
}

void elementeditorOpen(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_elementeditor.tmp");
    g.exitmax = 0x1D9;
    std::vector<std::string> rooms(size_t(g.roommax) + 1, std::string("\x10\x00\x01\x02\x00\x40\x00\x80", 8));
    TextTable texts;
    std::string text;
    std::vector<EventElement> elements;
    elementtext(text, elements);
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        editelement(text, 1, 1, texts, 5, rooms, "", elements, 199, 192);
        benchmark::DoNotOptimize(platform::getPoint(g.displaygrid, 200, 216));
    }
    state.SetLabel("200 elements, box on the last, scale 2");
}
BENCHMARK(elementeditorOpen)->Name("editelement open")->Unit(benchmark::kMicrosecond);

}  // namespace
