// The combinations editor's full redraw, as it follows every edit: the grid
// of 25 x 29 cells with its headers and lines drawn on the canvas, copied to
// the display with the cursor, the info box and the pictures panel with both
// large pictures found for the cursor's flavours, and presented.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "tables/meattableeditor.h"
#include "tables/meattables.h"

namespace {

using namespace qv;

// Large-picture classes of 4x4 up to 8x8 tiles, eight pictures each, packed
// from bank address 0x4000 in the bank of lpicpos; the flavour offsets 0, 8,
// 16 and 22 in free bytes before the meat table.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    int addr = 0x4000;
    for (int c = 0; c < 5; ++c) {
        int n = 4 + c;
        size_t specat = size_t(g.lspecpos);
        bytes[specat + 2 * size_t(c)] = char(n);
        bytes[specat + 2 * size_t(c) + 1] = char(n);
        bytes[specat + 10 + 2 * size_t(c)] = char(addr & 0xFF);
        bytes[specat + 11 + 2 * size_t(c)] = char(addr >> 8);
        bytes[specat + 29 + size_t(c)] = char(4 - c);
        bytes[specat + 34 + size_t(c)] = char(n * n);
        addr += 16 * n * n * 8;
    }
    g.lflavpos = 0xAFC8;
    g.lflavposgiven = 1;
    const char offsets[4] = {0, 8, 16, 22};
    for (int k = 0; k < 4; ++k) bytes[size_t(g.lflavpos + k)] = offsets[k];
    for (int i = 0; i < meattablesize(); ++i) bytes[size_t(g.meattable + i)] = char(i % 27 == 26 ? 0xFF : i % 25);
    qvbench::useworkingcopy(bytes, "qv_bench_meattable.tmp");
}

void meattableRedraw(benchmark::State& state) {
    openimage();
    std::string table = readmeattable();
    MeatGridView view;
    view.row = view.targetrow = 13;
    view.col = view.targetcol = 9;
    view.pictures = true;
    for (auto _ : state) {
        drawmeatgrid(table);
        canvastodisplay();
        drawmeatoverlays(table, view);
        presentscreen();
    }
    state.SetLabel("725 cells, pictures panel shown, scale 2");
}
BENCHMARK(meattableRedraw)->Name("editmeattable redraw")->Unit(benchmark::kMillisecond);

}  // namespace
