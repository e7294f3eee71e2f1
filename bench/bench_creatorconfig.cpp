// One redraw of the Creator config screen as after every action: the rounds
// and flare sites recognised and the thresholds read from the working copy,
// the creator's eight move names, its name and the flare drawn from the glyph
// cache, and one pass to the window.
#include <benchmark/benchmark.h>

#include "bench/benchhex.h"
#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "misc/creatorconfig.h"
#include "text/gametext.h"

namespace {

using namespace qv;

void creatorconfigRedraw(benchmark::State& state) {
    qvbench::openscreen(2);   // the built-in offsets for the bytes below
    std::vector<char> bytes = qvbench::patternbytes();
    qvbench::puthex(bytes, 0x760, "F0 BD FE 04 20 0A");
    qvbench::puthex(bytes, 0x770, "7E FE 07 38 05");
    qvbench::puthex(bytes, 0x780, "3E 10");
    // Character 0 leads: eight moves in its list, at the start of the move space.
    const long record = g.cdatapos;
    bytes[size_t(record)] = char(7 << 3);
    bytes[size_t(record) + 7] = char(g.movesstart & 0xFF);
    bytes[size_t(record) + 8] = char(((g.movesstart >> 8) & 0x3F) | 0x40);
    qvbench::openimage(bytes, "qv_bench_creatorconfig.tmp");
    // After the fresh program state: the format's site keys.
    g.mccreaenc = 0x762;
    g.mccrfround = 0x771;
    g.mccrfaddr = 0x780;
    predrawfont();
    RomBytes rom;
    CreatorView v;
    v.enc = readcreatorenc(rom, g.mccreaenc);
    v.creator = 0;
    readcreatormoves(v);
    for (auto _ : state) {
        redrawcreatorconfig(v, rom);
        canvastodisplay();
        presentscreen();
    }
    if (!v.enc.recognised || !v.rounds.recognised || flareslot(v.flare, int(v.moves.size())) != 2 || v.moves.size() != 8)
        state.SkipWithError("the sites or the move list are not as set up");
    state.SetLabel("three sites, eight thresholds and eight moves, scale 2");
}
BENCHMARK(creatorconfigRedraw)->Name("creatorconfig redraw")->Unit(benchmark::kMillisecond);

}  // namespace
