// The marker editor's cost: opening it over the whole image (the "Working"
// notice, every pointer of the menu, speech and fight tables and the three
// chest operands read from the working copy, the first page drawn and shown)
// and one page redraw over fight texts where several markers stand on every
// page, one byte holding two of them.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/dialogs.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/markertables.h"
#include "textedit/textmarkers.h"

namespace {

using namespace qv;

void put(std::vector<char>& bytes, long at, int b) { bytes[size_t(at)] = char(b & 0xFF); }

// Every id of the three tables pointing at its own byte of its area (speech
// given a space of its own), fight 1 sharing fight 0's byte, and three chest
// operands after their opcodes.
void openmarkerimage() {
    std::vector<char> bytes = qvbench::patternbytes();
    qvbench::openimage(bytes, "qv_bench_textmarkers.tmp");
    g.stextaddr = 0x18000;
    g.stextstart = 0x18200;
    g.stextend = 0x1BFFF;
    g.ctAaddrpos = 0x701;
    g.ctBaddrpos = 0x711;
    g.ctCaddrpos = 0x721;
    g.cheststart = 0x3000;
    g.chestend = 0x30FF;
    for (int kind = menutexts; kind <= fighttexts; ++kind) {
        TextKeys k = textkeys(kind);
        for (int id = k.first; id <= k.last; ++id) {
            long at = k.start + 3L * (id - k.first) - (kind == fighttexts && id == 1 ? 3 : 0);
            long p = k.addr + 2L * (id - k.first);
            put(bytes, p, int(at & 0xFF));
            put(bytes, p + 1, int(((at >> 8) & 0x3F) | 0x40));
        }
    }
    for (int i = 0; i < 3; ++i) {
        put(bytes, 0x700 + 0x10 * i, 0x11);
        put(bytes, 0x701 + 0x10 * i, 0x10 * i);
        put(bytes, 0x702 + 0x10 * i, 0x30);
    }
    qvbench::useworkingcopy(bytes, "qv_bench_textmarkers.tmp");
    predrawfont();
}

MarkerPage page(const MarkerTables& t, int start, int end, int top) {
    MarkerPage p;
    p.start = start;
    p.end = end;
    p.top = top;
    p.row = 3;
    p.onmarkers = true;
    p.size = romsize();
    p.tables = &t;
    return p;
}

void textmarkersopen(benchmark::State& state) {
    openmarkerimage();
    long markers = 0;
    for (auto _ : state) {
        showworking();
        MarkerTables t = loadmarkertables();
        MarkerPage p = page(t, 0, g.filesize - 1, 0);
        drawtextmarkers(p);
        showmarkerpass(p);
        markers += long(t.offsets[speechmarker].size());
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 120, 60));
    }
    benchmark::DoNotOptimize(markers);
}
BENCHMARK(textmarkersopen)->Unit(benchmark::kMicrosecond);

void textmarkersredraw(benchmark::State& state) {
    openmarkerimage();
    MarkerTables t = loadmarkertables();
    MarkerPage p = page(t, 0, g.filesize - 1, g.ftextstart);
    for (auto _ : state) {
        drawtextmarkers(p);
        showmarkerpass(p);
        benchmark::DoNotOptimize(platform::getPoint(g.canvasgrid, 120, 60));
    }
}
BENCHMARK(textmarkersredraw)->Unit(benchmark::kMicrosecond);

}  // namespace
