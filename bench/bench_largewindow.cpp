// The large map window's passes at largesize 2 on the working copy's
// tilesets: a render of the whole map into the 1008 x 992 map image with the
// NPC frames and the entrances on, one redraw pass (frame, view copy,
// miniature, panel, marks and the scaled present), and one page move (the key
// taken and a redraw without a render).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchsetup.h"
#include "frame/input.h"
#include "frame/values.h"
#include "map/largebrowse.h"
#include "map/largewindow.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// An entity list of 40 NPCs spread over the map.
std::string busynpcs() {
    std::string l(1, char(40));
    for (int i = 0; i < 40; ++i) {
        const char rec[] = {char(i % 16), 0, char((i * 13) % mapcols), char((i * 7) % maprows), 0, 0, char(i % 8)};
        l.append(rec, sizeof rec);
    }
    l += char(0x81);
    return l;
}

struct LargeBench {
    LargeWindowState s;
    LargeBench() {
        qvbench::openscreen(2);
        qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_largewindow.tmp");
        g.largesize = 2;
        s.m.map = qvbench::busymap();
        s.m.scheme = g.schemeclassic;
        s.m.space = 0x4000;
        s.m.total = long(s.m.map.size());
        s.m.origlen = s.m.total;
        s.m.cursorx = 30;
        s.m.cursory = 30;
        openlargewindow(s);
        s.room.npcdata = busynpcs();
        s.npcframes = 1;
        s.entrances = 1;
        s.screenedge = 1;
        drawlargepass(s);
    }
    ~LargeBench() { closelargewindow(s); }
};

void largeRender(benchmark::State& state) {
    LargeBench b;
    for (auto _ : state) {
        renderlarge(b.s);
        benchmark::DoNotOptimize(b.s.m.split.size());
    }
}
BENCHMARK(largeRender)->Unit(benchmark::kMillisecond);

void largeRedrawPass(benchmark::State& state) {
    LargeBench b;
    for (auto _ : state) {
        b.s.redraw = true;
        drawlargepass(b.s);
    }
}
BENCHMARK(largeRedrawPass)->Unit(benchmark::kMillisecond);

// Page right with the cursor in the view's last column, then page left with
// it in the first: each a key taken and the pass it asks for.
void largePageMove(benchmark::State& state) {
    LargeBench b;
    bool right = true;
    for (auto _ : state) {
        b.s.cursorcol = right ? 23 : 0;
        platform::InputEvent e;
        e.type = platform::InputEvent::Key;
        e.key = platform::keyWord(right ? VK_RIGHT : VK_LEFT);
        platform::queueInput(e);
        waitinput(1);
        if (largeinput(b.s) != LargeAction::none) b.s.redraw = true;
        drawlargepass(b.s);
        right = !right;
    }
}
BENCHMARK(largePageMove)->Unit(benchmark::kMillisecond);

}  // namespace
