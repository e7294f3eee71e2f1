// The cost of one page of the room entity-list chooser (seven lists read
// from the working copy, eight pictures each) and of gathering, sorting and
// drawing the chest list over lists that fill both built-in regions.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/chestlist.h"
#include "rooms/datablocks.h"
#include "rooms/roomentchooser.h"

namespace {

using namespace qv;

// A list of ten records: normal, clone and treasure in turn (chest ids
// spread by seed), then END.
std::string tenrecords(int seed) {
    std::string s(1, char(10));
    for (int i = 0; i < 10; ++i) {
        switch (i % 3) {
        case 0: s += std::string{0x00, 0x0F, char(i), 0x02, 0x00, 0x10, char(0x20 | ((i + seed) & 7))}; break;
        case 1: s += std::string{char(0x80), char(i), char(0x45)}; break;
        default: s += std::string{char(0xFF), char((seed * 37 + i) & 0xFF), char(i), 0x03, 0x03, char(i), char(0xCF)}; break;
        }
    }
    return s + char(0x81);
}

void entlistchooserpage(benchmark::State& state) {
    qvbench::openscreen(1);
    std::vector<char> image = qvbench::patternbytes();
    EntListChoice choice;
    choice.npcset = 2;
    long at = g.npc2start;
    for (int k = 0; k < 7; ++k) {
        const std::string l = tenrecords(k);
        for (size_t i = 0; i < l.size(); ++i) image[size_t(at) + i] = l[i];
        choice.words.push_back(int((at & 0x3FFF) | 0x4000));
        choice.users.push_back({k, k + 1});
        at += long(l.size());
    }
    qvbench::useworkingcopy(image, "qv_bench_entchooser.tmp");
    ListPosition p;
    for (auto _ : state) {
        drawentlistchoice(choice, p);
        canvastodisplay();
        presentscreen();
    }
    state.counters["lists"] = double(choice.words.size());
}
BENCHMARK(entlistchooserpage)->Unit(benchmark::kMillisecond);

void chestlistgatherdraw(benchmark::State& state) {
    qvbench::openscreen(1);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_chestlist.tmp");
    // Lists of ten records filling region A and region B.
    DataLists d;
    d.kind = entlistblocks;
    int seed = 0;
    for (int region : {int(regiona), int(regionb)}) {
        long space = region == regiona ? g.npc1end - g.npc1start + 1 : g.npc2end - g.npc2start + 1;
        for (long used = 0;;) {
            DataBlock b;
            b.contents = tenrecords(seed++);
            b.region = region;
            used += long(b.contents.size());
            if (used > space) break;
            d.blocks.push_back(b);
        }
    }
    size_t chests = 0;
    for (auto _ : state) {
        std::vector<ChestRow> rows = gatherchests(d);
        std::vector<int> order = sortchests(rows);
        drawchestlist(rows, order, 0);
        canvastodisplay();
        presentscreen();
        chests = rows.size();
    }
    state.counters["chests"] = double(chests);
    state.counters["lists"] = double(d.blocks.size());
}
BENCHMARK(chestlistgatherdraw)->Unit(benchmark::kMillisecond);

}  // namespace
