// The graphics editors' drawing: the pixel editor's grid state and zoom view
// and a fill over the widest large picture (20 x 8 tiles), one page of the
// map-tile chooser and the rune chooser, both drawn from the working copy.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/maptilechooser.h"
#include "graphics/pixeleditview.h"
#include "graphics/pixelops.h"
#include "graphics/runechooser.h"
#include "platform/platform.h"

namespace {

using namespace qv;

// The widest picture the size-table editor accepts, with varied bytes.
std::vector<int> widestpicture() {
    std::vector<int> pic(16 * 20 * 8);
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = int((i * 73 + 19) % 256);
    return pic;
}

void openimage() {
    qvbench::openscreen(2);
    qvbench::useworkingcopy(qvbench::patternbytes(), "qv_bench_graphicseditors.tmp");
    g.glyphcachevalid = 0;
}

// One pass of the editor's loop: the canvas, onto the display with the marks, presented.
void editgraphGridRedraw(benchmark::State& state) {
    openimage();
    std::vector<int> pic = widestpicture();
    PixelEditState s(pic, 2, 8, 20, 0);
    s.subcol = 2;
    for (auto _ : state) {
        drawpixeleditor(s);
        canvastodisplay();
        drawpixelmarks(s);
        presentscreen();
    }
    state.SetLabel("mode 2, 20 x 8 tiles, scale 2");
}
BENCHMARK(editgraphGridRedraw)->Name("editgraph grid redraw")->Unit(benchmark::kMillisecond);

void editgraphZoomView(benchmark::State& state) {
    openimage();
    std::vector<int> pic = widestpicture();
    PixelEditState s(pic, 2, 8, 20, 0);
    s.state = EditState::Zoom;
    for (auto _ : state) {
        drawzoomview(s);
        canvastodisplay();
        drawpixelmarks(s);
        presentscreen();
    }
    state.SetLabel("mode 2, 20 x 8 tiles, scale 2");
}
BENCHMARK(editgraphZoomView)->Name("editgraph zoom view")->Unit(benchmark::kMillisecond);

// Each fill takes the next shade, so every one covers all 10240 pixels.
void fillWholePicture(benchmark::State& state) {
    std::vector<int> pic(16 * 20 * 8, 0);
    PicShape shape{20, 8};
    int shade = 0;
    for (auto _ : state) {
        shade = (shade + 1) % 4;
        fillpixels(pic, shape, 31, 80, shade);
        benchmark::DoNotOptimize(pic.data());
    }
    state.SetLabel("20 x 8 tiles, 10240 pixels");
}
BENCHMARK(fillWholePicture)->Name("fill whole picture")->Unit(benchmark::kMillisecond);

// The chooser opened, drawn and presented once, and left with Esc.
void pickmaptilePage(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int tile = 100, count = 0;
        pickmaptile(tile, count, 0, {});
        benchmark::DoNotOptimize(tile);
    }
    state.SetLabel("mode 0, 10 rows with their runs, scale 2");
}
BENCHMARK(pickmaptilePage)->Name("pickmaptile page")->Unit(benchmark::kMillisecond);

void pickruneDirect(benchmark::State& state) {
    openimage();
    const int esc = platform::keyWord(0x1B);
    for (auto _ : state) {
        platform::queueInput({platform::InputEvent::Key, 0, 0, esc});
        int code = 0x80;
        pickrune(code, 0, 0);
        benchmark::DoNotOptimize(code);
    }
    state.SetLabel("160 codes from the working copy, scale 2");
}
BENCHMARK(pickruneDirect)->Name("pickrune without the glyph cache")->Unit(benchmark::kMillisecond);

}  // namespace
