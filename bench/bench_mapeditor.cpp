// The map editor's two passes over the working copy's tilesets: the render
// (the map split and drawn, 62 x 63 cell copies onto the room canvas) and the
// rebuild (tilesets read, both strips drawn, the canvas filled).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchsetup.h"
#include "frame/values.h"
#include "map/mapeditor.h"
#include "map/mapstate.h"
#include "platform/platform.h"
#include "rooms/roomcanvas.h"

namespace {

using namespace qv;

struct EditorState {
    MapEditorState s;
    EditorState() {
        qvbench::openscreen(1);
        qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_mapeditor.tmp");
        s.map = qvbench::busymap();
        s.scheme = g.schemeclassic;
        makeroomcanvas(s.canvas);
        s.highlight = platform::createGrid(512, 16);
        rebuildmapeditor(s);
        rendermapeditor(s);
    }
    ~EditorState() {
        platform::destroyGrid(s.highlight);
        freeroomcanvas(s.canvas);
    }
};

void mapeditorRender(benchmark::State& state) {
    EditorState e;
    for (auto _ : state) {
        rendermapeditor(e.s);
        benchmark::DoNotOptimize(e.s.split.size());
    }
}
BENCHMARK(mapeditorRender)->Unit(benchmark::kMillisecond);

void mapeditorRenderShowing(benchmark::State& state) {
    EditorState e;
    e.s.showflag = 1;
    e.s.showstep = 120;
    for (auto _ : state) rendermapeditor(e.s);
}
BENCHMARK(mapeditorRenderShowing)->Unit(benchmark::kMillisecond);

void mapeditorRebuild(benchmark::State& state) {
    EditorState e;
    for (auto _ : state) rebuildmapeditor(e.s);
}
BENCHMARK(mapeditorRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
