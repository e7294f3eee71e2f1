// The import browser: one redraw of its single-tile view over a file read
// once, and the decoder over a candidate of 8 x 8 tiles under every preset.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "frame/values.h"
#include "graphics/importbrowser.h"
#include "graphics/tileformats.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// The browser opened on a 128 KiB file at offset 0: the file read, 48
// candidates and both previews drawn and presented, then left with Esc.
void importgraphSingleTileView(benchmark::State& state) {
    qvbench::openscreen(2);
    std::vector<char> bytes = qvbench::patternbytes();
    std::filesystem::path file = std::filesystem::temp_directory_path() / "qv_bench_import.bin";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    g.graphicsfile = file.string();
    ColourMap colours = g.gamecolours;
    std::vector<int> picture(16);
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int result = importgraph(picture, 4, 1, 1, colours);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel("0x20000-byte file, 48 candidates and 2 previews, scale 2");
}
BENCHMARK(importgraphSingleTileView)->Name("import browser single-tile view")->Unit(benchmark::kMillisecond);

// The 64 tiles of one 8 x 8 candidate, under each of the 13 presets in turn.
void decodeCandidateEveryPreset(benchmark::State& state) {
    std::vector<char> pattern = qvbench::patternbytes();
    std::vector<uint8_t> bytes(pattern.begin(), pattern.begin() + 8 * 4 * 64);
    ImportFormat formats[presetcount];
    for (int p = 1; p <= presetcount; ++p) applypreset(formats[p - 1], p);
    uint8_t tile[16];
    for (auto _ : state) {
        for (const ImportFormat& f : formats)
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    decodetile(std::span<const uint8_t>(bytes.data(), size_t(picturebytes(f, 8, 8))), f, 8, 8, 0, r, c,
                               tile);
                    benchmark::DoNotOptimize(tile);
                }
    }
    state.SetLabel("13 presets x 64 tiles");
}
BENCHMARK(decodeCandidateEveryPreset)->Name("decode 8 x 8 candidate, every preset")->Unit(benchmark::kMillisecond);

}  // namespace
