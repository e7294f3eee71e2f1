// The cost of the byte editor's full redraw: the whole picture of a grid of
// 55 bytes with glyphs, control codes and operand ovals, the operand marks
// recomputed first as after every change, and the pass that shows it with
// the hand, on a 1 KB speech text scrolled to its middle.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>

#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "textedit/edittextbytes.h"

namespace {

using namespace qv;

std::string speech1k() {
    std::string t;
    int k = 0;
    while (t.size() < 1024 - 4) {
        t += char(0x80 + (k * 7) % 0x40);
        if (k % 9 == 0) t += std::string("\x01\x0E\x4A", 3);
        if (k % 13 == 0) t += std::string("\x16\xC8", 2);
        if (k % 17 == 0) t += '\x0D';
        ++k;
    }
    return t + '\0';
}

void textbytesredraw(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_textbytes.tmp");
    TextBytesView v;
    v.text = speech1k();
    v.drawingkind = 1;
    v.top = 11 * 40;
    v.baselength = int(v.text.size());
    v.used = 1800;
    v.space = 2048;
    for (auto _ : state) {
        v.marks = operandmarks(v.text, v.drawingkind);
        drawtextbytes(v);
        canvastodisplay();
        drawhand(g.displaygrid, 24 * 3, 80 + 32 * 2);
        presentscreen();
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 20, 84));
    }
}
BENCHMARK(textbytesredraw)->Unit(benchmark::kMicrosecond);

}  // namespace
