// The cost of the maps manager: a whole redraw of its screen, a Save of a map
// space packed full (the blocks and writerooms), and the users of a space of
// 11264 one-byte filler blocks.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/datablocks.h"
#include "rooms/datalists.h"
#include "rooms/datausers.h"
#include "rooms/roomrecords.h"

namespace {

using namespace qv;

void putword(std::vector<char>& bytes, long at, long offset) {
    bytes[size_t(at)] = char(offset & 0xFF);
    bytes[size_t(at + 1)] = char(((offset >> 8) & 0x3F) | 0x40);
}

// Built-in values; rooms 0..roommax with 8-byte records (no entity list),
// room r on map r. full: the 200 maps fill the whole map space (single
// instructions and END); else the space holds only 0xFF filler, one-byte
// maps, and room r uses the r-th of them.
void openimage(bool full) {
    zerovalues();
    setbuiltins();
    std::vector<char> bytes = qvbench::patternbytes();
    const long space = long(g.mapend) - g.mapstart + 1;
    const int rooms = g.roommax + 1;
    std::vector<long> mapat;
    long pos = g.mapstart;
    for (int r = 0; r < rooms; ++r) {
        mapat.push_back(pos);
        if (!full) {
            bytes[size_t(pos++)] = char(0xFF);
            continue;
        }
        // Each map: single instructions, then END, sized to fill the space.
        long len = space / rooms + (r < space % rooms ? 1 : 0);
        long singles = (len - 1) / 3, extra = (len - 1) % 3;
        for (long k = 0; k < singles; ++k) {
            bytes[size_t(pos++)] = char(k & 0x1F);
            bytes[size_t(pos++)] = char((k * 4) & 0xFC);
            bytes[size_t(pos++)] = char(0x10);
        }
        for (long k = 0; k <= extra; ++k) bytes[size_t(pos++)] = char(0xFF);   // END, then fillers
    }
    for (; pos <= g.mapend; ++pos) bytes[size_t(pos)] = char(0xFF);
    long rec = g.roomstart;
    for (int r = 0; r < rooms; ++r) {
        putword(bytes, g.roomaddr + 2 * r, rec);
        std::string record = {0x00, 0x00, char(r % 16), 0x00, 0, 0, char(0xF0), 0x10};
        for (size_t k = 0; k < record.size(); ++k) bytes[size_t(rec) + k] = record[k];
        putword(bytes, rec + roommapptrat, mapat[size_t(r)]);
        rec += 8;
    }
    qvbench::useworkingcopy(bytes, "qv_bench_datalists.tmp");
}

void managerredraw(benchmark::State& state) {
    qvbench::openscreen(1);
    openimage(false);
    DataLists d;
    startdatalists(d, mapblocks);
    ListPosition p{5, 3};
    for (auto _ : state) drawdatalists(d, p);
    state.counters["blocks"] = double(d.blocks.size());
}
BENCHMARK(managerredraw)->Unit(benchmark::kMillisecond);

void managersavefull(benchmark::State& state) {
    qvbench::openscreen(1);
    openimage(true);
    DataLists d;
    startdatalists(d, mapblocks);
    for (auto _ : state) {
        int result = savedatalists(d);
        benchmark::DoNotOptimize(result);
    }
    state.counters["blocks"] = double(d.blocks.size());
}
BENCHMARK(managersavefull)->Unit(benchmark::kMillisecond);

void mapusersfiller(benchmark::State& state) {
    qvbench::openscreen(1);
    openimage(false);
    std::vector<std::string> rooms;
    loadrooms(rooms);
    std::vector<int> ptrs;
    for (auto _ : state) {
        mapusers(ptrs, rooms, 1);
        benchmark::DoNotOptimize(ptrs.data());
    }
    state.counters["blocks"] = double(ptrs.size());
}
BENCHMARK(mapusersfiller)->Unit(benchmark::kMillisecond);

}  // namespace
