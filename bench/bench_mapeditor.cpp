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

// 250 instructions over the whole grid: blocks of every draw mode, serial
// runs and singles, then END.
std::string busymap() {
    std::string m;
    for (int i = 0; i < 250; ++i) {
        const int y = (i * 7) % maprows, x = (i * 11) % mapcols, main = i % 32;
        const int type = i % 3 == 0 ? mapblock : i % 3 == 1 ? mapserial : mapsingle;
        m += char((type << 6) + main);
        m += char((y << 2) + ((x >> 4) & 3));
        const int h = 1 + i % 6, w = 1 + i % 9;
        m += char(((x & 15) << 4) + (type == mapsingle ? 0 : (h >> 2) & 15));
        if (type != mapsingle) m += char(((h & 3) << 6) + w);
        if (type == mapblock) m += char(((i % 4) << 6) + (i + 3) % 32);
    }
    m += char(mapendbyte);
    return m;
}

struct EditorState {
    MapEditorState s;
    EditorState() {
        qvbench::openscreen(1);
        qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_mapeditor.tmp");
        s.map = busymap();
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
