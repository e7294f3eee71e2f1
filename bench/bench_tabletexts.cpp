// The text table editor's full rebuild as it follows every action: the used
// total over a speech table of 255 texts, 11 rows of game text drawn from the
// glyph cache, one pass to the window and Esc; and one screen of the game
// character picker: 256 glyphs and the grid, one pass and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/pickchar.h"
#include "textedit/tabletexts.h"

namespace {

using namespace qv;

// Speech ids 0x10..0x10E, each text 20 characters, a control code with its
// two operands and one more character (23 columns): every row is cut at 18.
TextTable speechtable() {
    g.stextfirst = 0x10;
    g.stextlast = 0x10E;
    g.stextstart = 0x18200;
    g.stextend = 0x1BFFF;
    TextTable texts(size_t(g.stextlast + 1));
    for (int id = g.stextfirst; id <= g.stextlast; ++id) {
        std::string t;
        for (int i = 0; i < 20; ++i) t += char(0x80 + (id + i) % 0x70);
        t += std::string("\x12\x01\x02", 3);
        t += char(0x81);
        t += '\0';
        texts[size_t(id)] = t;
    }
    return texts;
}

void tabletextsRebuild(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_tabletexts.tmp");
    TextTable texts = speechtable();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int current = 0x80;
        benchmark::DoNotOptimize(tabletexts(texts, speechtexts, 1, current));
    }
    state.SetLabel("255 speech texts, 11 rows, scale 2");
}
BENCHMARK(tabletextsRebuild)->Name("tabletexts rebuild")->Unit(benchmark::kMillisecond);

void pickcharScreen(benchmark::State& state) {
    qvbench::openfontimage("qv_bench_tabletexts.tmp");
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int code = 0x85;
        benchmark::DoNotOptimize(pickchar(code, 1));
    }
    state.SetLabel("256 glyphs and the grid, scale 2");
}
BENCHMARK(pickcharScreen)->Name("pickchar screen")->Unit(benchmark::kMillisecond);

}  // namespace
