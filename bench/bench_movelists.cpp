// The cost of the move lists: one pack of every character's list into the
// designated space (records and region rewritten), and reading them all.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/movelists.h"
#include "frame/values.h"

namespace {

using namespace qv;

// Built-in values and a 128 KiB working copy whose 200 records point at
// lists of 1..8 ids packed from movesstart (900 bytes of the 991).
MoveLists openimage() {
    zerovalues();
    setbuiltins();
    std::vector<char> bytes = qvbench::patternbytes();
    MoveLists lists;
    int pos = g.movesstart;
    for (int id = 0; id <= g.charmax; ++id) {
        std::string list;
        for (int i = 0; i < 1 + (id * 3) % 8; ++i) list += char((id * 7 + i * 31 + 1) & 0xFF);
        size_t r = size_t(g.cdatapos) + 9 * size_t(id);
        bytes[r] = char(withlistlength(bytes[r], int(list.size())));
        bytes[r + 7] = char(listpointerlow(pos));
        bytes[r + 8] = char(listpointerhigh(pos));
        for (char c : list) bytes[size_t(pos++)] = c;
        lists.push_back(list);
    }
    qvbench::useworkingcopy(bytes, "qv_bench_movelists.tmp");
    return lists;
}

void writemovelistsAll(benchmark::State& state) {
    MoveLists lists = openimage();
    for (auto _ : state) {
        // The lists change every pass, as after an edit in the middle.
        lists[100][0] = char(lists[100][0] + 1);
        int result = writemovelists(lists);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(writemovelistsAll)->Unit(benchmark::kMillisecond);

void readmovelistsAll(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        MoveLists lists;
        int total = 0;
        readmovelists(lists, total);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(readmovelistsAll)->Unit(benchmark::kMillisecond);

}  // namespace
