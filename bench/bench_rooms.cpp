// The cost of the room records and map instruction lists: loading the 200
// built-in rooms, packing them back, and replaying a map of 100 instructions
// that each cover most of the grid.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"

namespace {

using namespace qv;

// A headless screen at scale 2 and a 128 KiB working copy whose 200 room
// records (8 to 14 bytes) are packed in room order from
// roomstart, each pointing at its own map in the map space.
std::vector<std::string> openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    static const int flags[8] = {0x70, 0xF0, 0x30, 0xB0, 0x00, 0xF0, 0x80, 0xB0};
    std::vector<std::string> rooms;
    long pos = g.roomstart, map = g.mapstart;
    for (int r = 0; r <= g.roommax; ++r) {
        const int f = flags[r % 8] | (r & 15);
        std::string rec(size_t(roomlength(f)), '\0');
        for (size_t i = 0; i < rec.size(); ++i) rec[i] = char(r + 3 * int(i));
        rec[roomflagsat] = char(f);
        setroomword(rec, roommapptrat, int((map & 0x3FFF) | 0x4000));
        bytes[size_t(map)] = char(0x00);
        bytes[size_t(map + 1)] = char(r & 0xFC);
        bytes[size_t(map + 2)] = char(0x10);
        bytes[size_t(map + 3)] = char(0xFF);
        map += 4;
        bytes[size_t(g.roomaddr + 2 * r)] = char(pos & 0xFF);
        bytes[size_t(g.roomaddr + 2 * r + 1)] = char(((pos >> 8) & 0x3F) | 0x40);
        for (char c : rec) bytes[size_t(pos++)] = c;
        rooms.push_back(rec);
    }
    qvbench::useworkingcopy(bytes, "qv_bench_rooms.tmp");
    return rooms;
}

void loadroomsBuiltin(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        std::vector<std::string> rooms;
        loadrooms(rooms);
        benchmark::DoNotOptimize(rooms.data());
    }
    state.SetLabel("200 rooms, one open, with the Working notice");
}
BENCHMARK(loadroomsBuiltin)->Name("loadrooms 200 rooms")->Unit(benchmark::kMillisecond);

void writeroomsBuiltin(benchmark::State& state) {
    std::vector<std::string> rooms = openimage();
    int n = 0;
    for (auto _ : state) {
        // A record in the middle changes every pass, as after an edit.
        rooms[100][roommusicat] = char(n++);
        if (writerooms(rooms) != roomswritten) {
            state.SkipWithError("writerooms refused the table");
            break;
        }
    }
    state.SetLabel("200 rooms packed from roomstart, pointer table rewritten");
}
BENCHMARK(writeroomsBuiltin)->Name("writerooms 200 rooms")->Unit(benchmark::kMillisecond);

// 100 instructions of every type, each covering most of the 62 x 63 grid.
std::string bigmap() {
    std::string map;
    for (int k = 0; k < 100; ++k) {
        const int type = k % 4 == 3 ? mapserial : mapblock;
        const uint32_t y = uint32_t(k % 3), x = uint32_t(k % 4), h = 58, w = 58;
        const uint32_t v = y << 26 | x << 20 | h << 14 | w << 8 | uint32_t(k % 4) << 6 | uint32_t(k % 64);
        map += char(type << 6 | (k % 64));
        for (int i = 1; i < mapinstrlength(type << 6); ++i) map += char(v >> (32 - 8 * i));
    }
    return map + char(mapendbyte);
}

void decodemapBig(benchmark::State& state) {
    const std::string map = bigmap();
    MapGrid grid{}, owner{};
    for (auto _ : state) {
        std::vector<std::string> instrs;
        decodemap(map, grid, owner, instrs, -1);
        benchmark::DoNotOptimize(grid.data());
        benchmark::DoNotOptimize(instrs.data());
    }
    state.SetLabel("100 instructions of 58 x 58 cells");
}
BENCHMARK(decodemapBig)->Name("decodemap 100 instructions")->Unit(benchmark::kMillisecond);

}  // namespace
