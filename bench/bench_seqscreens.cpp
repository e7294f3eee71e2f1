// The sequence screens' drawing: the full redraw of the sequence list with
// its thumbnails copied from the atlas, the atlas drawn on entry (all 256
// tile cells read from the working copy), and the full redraw of the
// sequence editor.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/seqeditor.h"
#include "graphics/seqlist.h"
#include "graphics/sequences.h"
#include "platform/platform.h"

namespace {

using namespace qv;

void openimage() {
    qvbench::openscreen(2);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_seqscreens.tmp");
}

// Sequence n: one act with a screen scene and a Rel. tile scene of 12 pairs,
// so every list row shows its ten thumbnails.
void seqtable(SeqTable& bytes, SeqTable& types) {
    bytes.assign(seqcount + 1, std::string());
    types.assign(seqcount + 1, std::string());
    for (int n = 1; n <= seqcount; ++n) {
        std::string& b = bytes[size_t(n)];
        std::string& t = types[size_t(n)];
        auto put = [&](int v, int type) {
            b += char(v & 0xFF);
            t += char(type);
        };
        put(0x21, seqact);
        put(1 + n % 8, seqscreen);
        put(0x48, seqtscenea);
        put(12, seqtsceneb);
        for (int k = 0; k < 12; ++k) {
            put((n + k) % 71, seqpos);
            put(n * 17 + k * 29, seqqtile);
        }
        put(0, seqend);
    }
}

void seqlistRedraw(benchmark::State& state) {
    openimage();
    SeqTable bytes, types;
    seqtable(bytes, types);
    int atlas = makeseqatlas();
    for (auto _ : state) {
        drawseqlist(bytes, types, 1, atlas);
        canvastodisplay();
        drawhand(g.displaygrid, 16, 56);
        presentscreen();
    }
    platform::destroyGrid(atlas);
    state.SetLabel("12 rows, 120 thumbnails, scale 2");
}
BENCHMARK(seqlistRedraw)->Name("editseqlist full redraw")->Unit(benchmark::kMillisecond);

void seqlistAtlas(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        int atlas = makeseqatlas();
        benchmark::DoNotOptimize(atlas);
        platform::destroyGrid(atlas);
    }
    state.SetLabel("256 tile cells from the working copy");
}
BENCHMARK(seqlistAtlas)->Name("editseqlist atlas on entry")->Unit(benchmark::kMillisecond);

void seqeditorRedraw(benchmark::State& state) {
    openimage();
    SeqTable bytes, types;
    seqtable(bytes, types);
    SeqEditView view;
    view.bytes = bytes[1];
    view.types = types[1];
    view.origlen = int(view.bytes.size());
    view.used = 400;
    view.total = 852;
    renumberseq(view);
    for (auto _ : state) {
        drawseqeditor(view);
        canvastodisplay();
        drawhand(g.displaygrid, 136, 68);
        presentscreen();
    }
    state.SetLabel("11 rows with 4 tile cells, scale 2");
}
BENCHMARK(seqeditorRedraw)->Name("editseq full redraw")->Unit(benchmark::kMillisecond);

}  // namespace
