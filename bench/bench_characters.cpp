// The characters editor's full rebuild from the working copy, as it follows
// every accepted value: the Working notice, the record and the bytes of the
// name, picture and creature-type tables read, and the whole screen drawn
// (eight move-list names, both pictures), one pass to the window and Esc.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "characters/charactereditor.h"
#include "characters/movelists.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"

namespace {

using namespace qv;

constexpr int shownid = 5;

// A headless program state at scale 2 with a 128 KiB working copy: character
// 5 with a full list of eight ids, an HP index in the table, small picture 3
// and a large picture of the largest class (8 x 8 tiles).
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    for (int i = 0; i < 8 * (g.charmax + 1); ++i) bytes[size_t(g.cnamepos + i)] = char(0x80 + (i * 5) % 0x70);
    for (int i = 0; i < 8 * (g.abilmax + 1); ++i) bytes[size_t(g.anamepos + i)] = char(0x80 + (i * 3) % 0x70);
    size_t r = size_t(g.cdatapos) + 9 * shownid;
    bytes[r] = char(withlistlength(0x41, maxmoves));
    bytes[r + 1] = 7;
    bytes[r + 6] = char(0x53);
    bytes[r + 7] = char(listpointerlow(g.movesstart + 40));
    bytes[r + 8] = char(listpointerhigh(g.movesstart + 40));
    bytes[size_t(g.spidmlpos + shownid)] = char(0x3A);
    bytes[size_t(g.lpidpos + shownid)] = char(0x42);
    int table = g.lspecpos;
    bytes[size_t(table + 8)] = 8;
    bytes[size_t(table + 9)] = 8;
    bytes[size_t(table + 18)] = 0x00;
    bytes[size_t(table + 19)] = 0x60;
    bytes[size_t(table + 33)] = 0;
    bytes[size_t(table + 38)] = 64;
    qvbench::useworkingcopy(bytes, "qv_bench_characters.tmp");
    g.glyphcachevalid = 0;
    predrawfont();   // the picker fills the cache before the editor opens
}

void editcharsRebuild(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int id = shownid;
        editchars(id);
        benchmark::DoNotOptimize(id);
    }
    state.SetLabel("record, tables, 8 move names, both pictures, scale 2");
}
BENCHMARK(editcharsRebuild)->Name("editchars rebuild")->Unit(benchmark::kMillisecond);

}  // namespace
