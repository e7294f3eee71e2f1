// The cost of the text preview's drawing of a 9-line text, and of one redraw
// of the keyboard typing editor holding a 200-byte run.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/program.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "textedit/previewdraw.h"
#include "textedit/typetext.h"

namespace {

using namespace qv;

// Glyphs, a placeholder and a control of each line kind, n bytes or so.
std::string gametext(int lines, int perline) {
    std::string s;
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < perline; ++i) s += char(0x80 + (l * 7 + i) % 0x70);
        if (l % 3 == 1) s += std::string("\x23\x00", 2);
        s += '\x0D';
    }
    return s + std::string(1, '\0');
}

void previewDrawing(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_textpreview.tmp");
    const std::string text = gametext(9, 16);
    const TextTable texts(3, std::string("\x90\x91", 2));
    PreviewLayout view;
    view.wrap = 1;
    for (auto _ : state) benchmark::DoNotOptimize(drawpreviewtext(g.canvasgrid, text, 1, texts, view));
    state.SetLabel("9 lines of 16 glyphs");
}
BENCHMARK(previewDrawing)->Name("previewtext drawing")->Unit(benchmark::kMillisecond);

void typetextRedraw(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_textpreview.tmp");
    TypeTextState s;
    s.wrap = 1;
    s.run.clear();
    for (int i = 0; i < 200; ++i) s.run += i % 25 == 24 ? '\x0D' : char(0x80 + i % 0x70);
    s.run += '\0';
    for (auto _ : state) {
        drawtypetext(s, 1);
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 72, 84));
    }
    state.SetLabel("a 200-byte run");
}
BENCHMARK(typetextRedraw)->Name("typetext redraw")->Unit(benchmark::kMillisecond);

}  // namespace
