// The exits and graphical tileset screens: one page of the graphical tileset
// chooser (two sets, 64 metatiles drawn from the map tiles of the image), and
// opening the exits list in edit mode (the local-exit scan of every room's
// structural tileset, then the first page) and leaving it.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/exitlist.h"
#include "rooms/gsetchooser.h"

namespace {

using namespace qv;

void BM_GsetChooserPage(benchmark::State& state) {
    qvbench::openscreen(2);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_gsets.tmp");
    int top = 0;
    for (auto _ : state) {
        drawgsetpage(top, 1);
        top = (top + 2) & 0x0E;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GsetChooserPage)->Unit(benchmark::kMillisecond);

void BM_ExitListOpen(benchmark::State& state) {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    // Every structural tileset holds local-exit tiles, so every room adds labels.
    for (int n = 0; n < 40; ++n)
        for (int t = 0; t < 32; t += 3) {
            bytes[size_t(g.ssetstart + 64 * n + 2 * t)] = char(0x8D);
            bytes[size_t(g.ssetstart + 64 * n + 2 * t + 1)] = char(t + n);
        }
    qvbench::useworkingcopy(bytes, "qv_bench_exits.tmp");
    g.exitmax = 0x1D9;
    std::vector<std::string> rooms;
    for (int r = 0; r <= g.roommax; ++r) {
        std::string rec(11, '\0');
        rec[0] = char((2 * r) & 0xFF);
        rec[1] = char((2 * r) >> 8);
        rec[3] = char(r % 40);
        rooms.push_back(rec);
    }
    std::string error;
    for (auto _ : state) {
        platform::clearInput();
        platform::queueScript("key Esc\n", error);
        int exit = 0;
        if (exitlist(exit, 0, 0, rooms) != 1 || platform::pendingInputs() != 0) {
            state.SkipWithError("the exits list did not take its Esc");
            break;
        }
        benchmark::ClobberMemory();
    }
    state.counters["rooms"] = double(rooms.size());
}
BENCHMARK(BM_ExitListOpen)->Unit(benchmark::kMillisecond);

}  // namespace
