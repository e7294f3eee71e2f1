// The frame's file work and one hex page: Load and Save of a 128 KiB image
// (the safe copy they use) beside a plain stream copy of the same file,
// summing the image, and one redraw of the hex editor's page.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/hexeditor.h"
#include "frame/program.h"
#include "frame/uifont.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// A folder of its own with a 128 KiB image and a working copy of it; the
// program-wide values as start-up leaves them.
struct Frame {
    std::filesystem::path folder;
    std::string image, working, saved;
    Frame() {
        folder = std::filesystem::temp_directory_path() / ("qv_bench_frame_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        image = (folder / "game.gb").string();
        working = (folder / "editrom.tmp").string();
        saved = (folder / "saved.gb").string();
        std::vector<char> bytes(0x20000);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7 + (i >> 8) * 13 + 0x5A) & 0xFF);
        std::ofstream(image, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        std::filesystem::copy_file(image, working, std::filesystem::copy_options::overwrite_existing);
    }
    ~Frame() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Other benchmarks reset the values: set them up again for each run.
    void values() {
        platform::start(platform::Backend::Headless);
        zerovalues();
        g.programdir = folder.string() + "/";
        setbuiltins();
        buildfont();
        g.logicalwidth = g.logicalheight = 288;
        g.windowwidth = g.windowheight = 288 * g.screensize;
        g.tempfile = working;
        g.currentfile = image;
    }
};

Frame& frame() {
    static Frame f;
    return f;
}

void plaincopy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// Load: the image into the working copy.
void loadCopy(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state)
        if (!platform::copyFileSafely(f.image, f.working)) state.SkipWithError("copy failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * 0x20000);
}
BENCHMARK(loadCopy)->Unit(benchmark::kMicrosecond);

// Save: the working copy out over an existing file.
void saveCopy(benchmark::State& state) {
    Frame& f = frame();
    plaincopy(f.working, f.saved);
    for (auto _ : state)
        if (!platform::copyFileSafely(f.working, f.saved)) state.SkipWithError("copy failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * 0x20000);
}
BENCHMARK(saveCopy)->Unit(benchmark::kMicrosecond);

// The yardstick: the same file through plain streams (no flush to disk, no rename).
void plainStreamCopy(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state) plaincopy(f.image, f.saved);
    state.SetBytesProcessed(int64_t(state.iterations()) * 0x20000);
}
BENCHMARK(plainStreamCopy)->Unit(benchmark::kMicrosecond);

// The same with the flush to disk the safe copy makes, to tell the two costs apart.
void plainStreamCopyFlushed(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state) {
        plaincopy(f.image, f.saved);
        int fd = ::open(f.saved.c_str(), O_WRONLY);
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 0x20000);
}
BENCHMARK(plainStreamCopyFlushed)->Unit(benchmark::kMicrosecond);

void sumrom128k(benchmark::State& state) {
    Frame& f = frame();
    f.values();
    int sum = 0, high = 0, low = 0;
    for (auto _ : state) {
        sumrom(sum, high, low);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 0x20000);
}
BENCHMARK(sumrom128k)->Unit(benchmark::kMicrosecond);

// One redraw of the hex editor's page: the page's bytes read afresh and drawn.
void hexPageRedraw(benchmark::State& state) {
    Frame& f = frame();
    f.values();
    if (openwindow() != 0) {
        state.SkipWithError("no grids");
        return;
    }
    std::vector<int> page(size_t(g.hexrows));
    int top = 0;
    for (auto _ : state) {
        readrombytes(top, page);
        drawhexlist(top, page, 0);
        top = (top + 1) % (g.filesize - g.hexrows);
    }
    closewindow();
}
BENCHMARK(hexPageRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
