// The cost of game text: filling the glyph cache from the working copy, and
// one page of the character picker drawn from the cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/program.h"
#include "frame/uifont.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace {

using namespace qv;

// A headless program state at scale 2 with a 128 KiB working copy of varied bytes.
void openimage() {
    static bool started = false;
    if (!started) {
        platform::start(platform::Backend::Headless);
        started = true;
    }
    if (g.mainwindow) closewindow();
    zerovalues();
    setbuiltins();
    buildfont();
    buildhand();
    g.keydownmessage = platform::registerMessage("WindowKeyDown");
    g.keyupmessage = platform::registerMessage("WindowKeyUp");
    g.redrawmessage = platform::registerMessage("WindowRedraw");
    g.closemessage = platform::registerMessage("WindowClose");
    g.mousemessage = platform::registerMessage("WindowInferredMouse");
    g.screensize = 2;
    g.logicalwidth = g.logicalheight = 288;
    g.windowwidth = g.windowheight = 288 * 2;
    platform::setInputScale(2);
    openwindow();
    platform::displayWindow(g.mainwindow);

    std::filesystem::path file = std::filesystem::temp_directory_path() / "qv_bench_text.tmp";
    std::vector<char> bytes(0x20000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7 + (i >> 8) * 13 + 0x5A) & 0xFF);
    // Names of one-bit glyph codes, as the game has them.
    for (int i = 0; i < 8 * 200; ++i) bytes[size_t(g.cnamepos + i)] = char(0x80 + (i * 5) % 0x70);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    g.tempfile = file.string();
    g.currentfile = "bench.gb";
    g.glyphcachevalid = 0;
}

void predrawfontWhole(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        g.glyphcachevalid = 0;
        predrawfont();
        benchmark::DoNotOptimize(platform::getPoint(g.glyphcachegrid, 127, 127));
    }
    state.SetLabel("256 tiles from the working copy, with the Working notice");
}
BENCHMARK(predrawfontWhole)->Name("predrawfont")->Unit(benchmark::kMillisecond);

void pickerPage(benchmark::State& state) {
    openimage();
    predrawfont();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        // The static picture of twelve rows, one pass to the window and Esc.
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int sel = 0x1D;
        benchmark::DoNotOptimize(pickcharacter(sel, 0, 0));
    }
    state.SetLabel("12 names and stats from the cache, scale 2");
}
BENCHMARK(pickerPage)->Name("pickcharacter page")->Unit(benchmark::kMillisecond);

}  // namespace
