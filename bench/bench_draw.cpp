// The cost of one screen pass: the scaled copy to the window, a line of text
// and a whole Yes/No question (copy of the canvas, dialog, present, one key).
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/program.h"
#include "frame/uifont.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// A headless program state as start-up leaves it, with a panel on the canvas.
void openscreen(int scale) {
    qvbench::openscreen(scale);
    clearcanvas();
    fillbox(g.canvasgrid, 48, 40, 239, 239, g.panelcolour);
    canvastodisplay();
}

void presentscreenAt(benchmark::State& state) {
    int scale = int(state.range(0));
    openscreen(scale);
    for (auto _ : state) {
        presentscreen();
        benchmark::DoNotOptimize(platform::getPoint(g.windowgrid, 0, 0));
    }
    state.SetLabel("window " + std::to_string(288 * scale) + " square");
}
BENCHMARK(presentscreenAt)->Name("presentscreen")->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

void drawtextLine(benchmark::State& state) {
    openscreen(2);
    const std::string line = "Q U O R V A N T E L  0123456789 abcd";  // 36 characters
    for (auto _ : state) {
        drawtext(g.displaygrid, line, 0, 100, g.paneltextcolour);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(line.size()) + " characters");
}
BENCHMARK(drawtextLine)->Name("drawtext")->Unit(benchmark::kMicrosecond);

void askyesnoPass(benchmark::State& state) {
    openscreen(2);
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        // Esc ends the question after its one drawing pass.
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        benchmark::DoNotOptimize(askyesno("   Abandon    ", "current edits?", 92, 88, 1));
    }
    state.SetLabel("scale 2, one pass and Esc");
}
BENCHMARK(askyesnoPass)->Name("askyesno")->Unit(benchmark::kMicrosecond);

}  // namespace
