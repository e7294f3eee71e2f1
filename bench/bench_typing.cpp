// The cost of the typing editor's field: one layout pass with its drawing on a
// 4 KB speech text, with the view on the text's first line and on its last.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/program.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "textedit/typinglayout.h"

namespace {

using namespace qv;

// About 4 KB of speech: words of plain characters with blanks that wrap at
// 18 columns, a break now and then, a two-operand control, a wide control and
// a call of another speech text.
std::string speech4k(TextTable& texts) {
    texts.assign(8, std::string(1, '\0'));
    texts[3] = std::string("\x8A\x8B\x8C\x8D", 4) + std::string(1, '\0');
    std::string t;
    int k = 0;
    while (t.size() < 4096 - 8) {
        for (int w = 0; w < 5; ++w) t += char(0x8A + (k * 7 + w) % 26);
        t += char(0xFF);
        ++k;
        if (k % 11 == 0) t += '\x0D';
        if (k % 17 == 0) t += std::string("\x02\x03\x04", 3);
        if (k % 23 == 0) t += std::string("\x26\x05", 2);
        if (k % 29 == 0) t += std::string("\x01\x09\x03", 3);
    }
    t += '\0';
    return t;
}

void typingfield(benchmark::State& state, bool lastline) {
    qvbench::openfontimage("qv_bench_typing.tmp");
    TextTable texts;
    TypingLayout s;
    starttypinglayout(s, speech4k(texts), 5, 1);
    layouttyping(s, texts);
    if (lastline) {
        // Down to the end one line at a time, as the editor scrolls.
        while (!s.endvisible) {
            ++s.anchorline;
            layouttyping(s, texts);
        }
        s.stringplace = int(s.text.size()) - 1;
    }
    for (auto _ : state) {
        drawtypingfield(g.canvasgrid, s, texts);
        drawtypingcursor(g.canvasgrid, s);
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 40, 90));
    }
    state.SetLabel(std::to_string(s.text.size()) + " bytes, view from line " + std::to_string(s.anchorline));
}

void typingFirstLine(benchmark::State& state) { typingfield(state, false); }
void typingLastLine(benchmark::State& state) { typingfield(state, true); }
BENCHMARK(typingFirstLine)->Name("typing field, first line")->Unit(benchmark::kMicrosecond);
BENCHMARK(typingLastLine)->Name("typing field, last line")->Unit(benchmark::kMicrosecond);

}  // namespace
