// One page of the walk animation editor drawn as after every action: eight
// records read from the working copy, 32 preview tiles read and drawn, the
// page on the canvas and one pass to the window.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "misc/walkanim.h"

namespace {

using namespace qv;

void walkanimPage(benchmark::State& state) {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    g.walktiles = 0x900;
    g.walktilesgiven = 1;
    // Every tile byte mirrored on the PC pages; the NPC pages' flags mirror theirs.
    for (int i = 0; i < 64; ++i) bytes[size_t(0x900 + i)] = char(0x20 | (i & 0x1F));
    for (int i = 64; i < 144; i += 5) bytes[size_t(0x900 + i)] = char(0x20);
    qvbench::useworkingcopy(bytes, "qv_bench_walkanim.tmp");
    WalkAnimState s;
    s.page = int(state.range(0));
    s.pic = 3;
    s.vehiclepic = 5;
    for (auto _ : state) {
        drawwalkanim(s);
        canvastodisplay();
        presentscreen();
    }
    state.SetLabel("eight records and 32 mirrored tiles read from the working copy, scale 2");
}
BENCHMARK(walkanimPage)->Name("walkanim page redraw")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
