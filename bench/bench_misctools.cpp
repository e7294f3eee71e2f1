// One page of each code-setting screen drawn as after every action: the
// seven items detected from the working copy (each reading its sites), the
// page on the canvas and one pass to the window.
#include <benchmark/benchmark.h>

#include "bench/benchhex.h"
#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "misc/codescreen.h"
#include "misc/fighttweaks.h"
#include "misc/storyconfig.h"

namespace {

using namespace qv;

// A working copy with the first page of both screens recognised: Story
// config's sites in bank 0, Fight tweaks' at their built-in offsets.
void openimage() {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    g.mcnewstext = 0x200;
    g.mcnewguild = 0x210;
    g.mcheroroom = 0x223;
    g.mcherotile = 0x230;
    g.mcking1set = 0x240;
    g.mcking2set = 0x250;
    g.mcking3set = 0x260;
    qvbench::puthex(bytes, 0x200, "1E 12 01 00 00 CD");
    qvbench::puthex(bytes, 0x210, "11 00 03 CD");
    qvbench::puthex(bytes, 0x220, "FA 34 12 FE 05 C2");
    qvbench::puthex(bytes, 0x230, "FE 1A C2");
    for (long at : {0x240L, 0x250L, 0x260L}) qvbench::puthex(bytes, at, "3E 21 EA 10 C0 3E 01 EA");
    qvbench::puthex(bytes, g.mcsawfix1 - 2, "78 91 30 05");
    qvbench::puthex(bytes, g.mcsawfix2,
                    "F0 B0 2E 07 FF 47 CD 11 41 90 30 01 97 4F CD 22 42 B9 DA 33 43 CD 44 44 CD 55 45");
    qvbench::puthex(bytes, g.mcsawfix3, "CD F8 40 CB 76");
    qvbench::puthex(bytes, g.mcexplfix1, "21 1F D0");
    qvbench::puthex(bytes, g.mcexplfix2, "B9 20");
    g.mcconffix1 = 0x19200;
    g.mcconffix2 = 0x19204;
    g.mcconffix3 = 0x19208;
    qvbench::puthex(bytes, 0x19200, "E6 03 xx xx FE 02 xx xx FE 01");
    qvbench::puthex(bytes, g.mcstrblfix, "20 02 CB 3F");
    qvbench::puthex(bytes, g.mcsmdeffix, "E5 78 CD 12 34");
    qvbench::useworkingcopy(bytes, "qv_bench_misctools.tmp");
}

void redraw(benchmark::State& state, const CodeItems& items, int valuex, bool secondfield) {
    CodeScreen s;
    s.items = &items;
    s.valuex = valuex;
    s.secondfield = secondfield;
    RomBytes bytes;
    for (auto _ : state) {
        drawcodepage(s, bytes, 0);
        canvastodisplay();
        presentscreen();
    }
    for (int i = 0; i < 7; ++i)
        if (!detectitem(items, i, bytes).recognised) state.SkipWithError("an item of the page is not recognised");
    state.SetLabel("seven items detected from the working copy, scale 2");
}

void storyconfigPage(benchmark::State& state) {
    openimage();
    redraw(state, storyitems(), 184, true);
}
BENCHMARK(storyconfigPage)->Name("storyconfig page redraw")->Unit(benchmark::kMillisecond);

void fighttweaksPage(benchmark::State& state) {
    openimage();
    redraw(state, fightitems(), 216, false);
}
BENCHMARK(fighttweaksPage)->Name("fighttweaks page redraw")->Unit(benchmark::kMillisecond);

}  // namespace
