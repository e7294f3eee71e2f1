// The cost of the text tables and the control-code catalogue: reading a
// speech table of 255 texts from the working copy, packing it back, and one
// page of the catalogue screen.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "platform/platform.h"
#include "text/catalogue.h"
#include "text/texttables.h"

namespace {

using namespace qv;

// A headless screen at scale 2 and a 128 KiB working copy whose speech table
// (ids 0x10..0x10E, pointers at 0x18000, space 0x18200..0x1BFFF) holds 255
// texts of 5..20 bytes with control codes, packed in id order.
TextTable openimage() {
    qvbench::openscreen(2);
    g.stextaddr = 0x18000;
    g.stextstart = 0x18200;
    g.stextend = 0x1BFFF;
    std::vector<char> bytes = qvbench::patternbytes();
    TextTable texts(size_t(g.stextlast) + 1);
    long pos = g.stextstart;
    for (int id = g.stextfirst; id <= g.stextlast; ++id) {
        std::string t;
        for (int i = 0; i < 4 + id % 12; ++i) t += char(0x80 + (id * 7 + i * 3) % 0x70);
        if (id % 3 == 0) t += std::string("\x01\x00\x20", 3);
        t += '\0';
        size_t ptr = size_t(g.stextaddr + 2 * (id - g.stextfirst));
        bytes[ptr] = char(pos & 0xFF);
        bytes[ptr + 1] = char(((pos >> 8) & 0x3F) | 0x40);
        for (char c : t) bytes[size_t(pos++)] = c;
        texts[size_t(id)] = t;
    }
    qvbench::useworkingcopy(bytes, "qv_bench_texttables.tmp");
    return texts;
}

void readtextsSpeech(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        TextTable texts;
        readtexts(texts, speechtexts);
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetLabel("255 speech texts, one open, with the Working notice");
}
BENCHMARK(readtextsSpeech)->Name("readtexts speech")->Unit(benchmark::kMillisecond);

void writetextsSpeech(benchmark::State& state) {
    TextTable texts = openimage();
    for (auto _ : state) {
        // A text in the middle changes every pass, as after an edit.
        texts[0x80][0] = char(0x80 + (texts[0x80][0] + 1) % 0x70);
        int result = writetexts(texts, speechtexts);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel("255 speech texts repacked, one open, with the Working notice");
}
BENCHMARK(writetextsSpeech)->Name("writetexts speech")->Unit(benchmark::kMillisecond);

void catalogueMenuPage(benchmark::State& state) {
    qvbench::openscreen(2);
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        // The static picture of twelve rows of " Menu text ", one pass to the window and Esc.
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int type = 0;
        benchmark::DoNotOptimize(pickcontrol(type, 0));
    }
    state.SetLabel("12 rows of patterns and descriptions, scale 2");
}
BENCHMARK(catalogueMenuPage)->Name("pickcontrol page")->Unit(benchmark::kMillisecond);

}  // namespace
