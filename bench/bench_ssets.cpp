// The structural tileset editor's page: six metatile rows, each with its
// number, bytes, the metatile drawn tile by tile from the working copy in
// its scheme's colours, and the two summary lines, then shown.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/gsets.h"
#include "rooms/sseteditor.h"
#include "rooms/structtiles.h"

namespace {

using namespace qv;

void BM_SsetEditorPageRedraw(benchmark::State& state) {
    qvbench::openscreen(2);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_ssets.tmp");
    std::string set, gset;
    readsset(4, set);
    readgset(3, gset);
    DecodedTileset tiles;
    decodegset(gset, tiles);
    int top = 0;
    for (auto _ : state) {
        top = (top + 1) % 27;
        clearcanvas();
        fillbox(g.canvasgrid, 16, 16, 271, 255, g.panelcolour);
        drawssetrows(g.canvasgrid, set, tiles, top, g.schemeaccess);
        canvastodisplay();
        presentscreen();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SsetEditorPageRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
