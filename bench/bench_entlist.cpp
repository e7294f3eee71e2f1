// The cost of one redraw of the entity-list editor: a list of 40 records
// (normal, clone and treasure in turn) under preview flags, on the page in
// the middle of the list, pictures drawn from the working copy.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/entlisteditor.h"

namespace {

using namespace qv;

std::string fortyrecords() {
    std::string s(1, char(16));
    for (int i = 0; i < 39; ++i) {
        switch (i % 3) {
        case 0: s += std::string{0x00, 0x0F, char(i), 0x02, 0x00, 0x10, char(0x20 | (i & 7))}; break;
        case 1: s += std::string{char(0x80), char(i), char(0x45)}; break;
        default: s += std::string{char(0xFF), char(i), char(i), 0x03, 0x03, 0x07, char(0xCF)}; break;
        }
    }
    return s + char(0x81);
}

void entlistredraw(benchmark::State& state) {
    qvbench::openscreen(1);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_entlist.tmp");
    // One room with an entity list and picture set 2.
    std::vector<std::string> rooms = {std::string{0x00, 0x00, 0x01, 0x02, 0x00, 0x40, 0x00, 0x10, 0x02, 0x5E, 0x58}};
    EntListEditor e;
    e.mode = entlistedit;
    e.list = splitentitylist(fortyrecords());
    e.flags = PreviewFlags(16, '\0');
    e.flagsgiven = true;
    e.roomid = 0;
    e.pos.top = 16;
    e.total = 300;
    e.space = 3253;
    e.origsize = 200;
    for (auto _ : state) {
        drawentlist(e, rooms);
        canvastodisplay();
        drawlisthand(g.displaygrid, entlistlayout(), e.pos);
        presentscreen();
    }
    state.counters["records"] = double(e.list.records.size());
}
BENCHMARK(entlistredraw)->Unit(benchmark::kMillisecond);

}  // namespace
