// The cost of filling the whole room canvas with the fill metatile, read from
// the working copy.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchsetup.h"
#include "frame/values.h"
#include "rooms/gsets.h"
#include "rooms/roomcanvas.h"

namespace {

using namespace qv;

void fillroomcanvasWhole(benchmark::State& state) {
    qvbench::openscreen(1);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_roomcanvas.tmp");
    std::string gset;
    readgset(0, gset);
    DecodedTileset tiles;
    decodegset(gset, tiles);
    int canvas = 0;
    makeroomcanvas(canvas);
    for (auto _ : state) fillroomcanvas(canvas, g.schemewhite, tiles);
    freeroomcanvas(canvas);
}
BENCHMARK(fillroomcanvasWhole)->Unit(benchmark::kMillisecond);

}  // namespace
