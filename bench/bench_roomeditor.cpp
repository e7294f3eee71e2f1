// One full drawing of the room record editor: the record decoded with its map
// and entity list read from the working copy, the fields, the 32 metatiles of
// its tilesets drawn tile by tile, the info box and 8 entity pictures, then
// shown.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "rooms/roomeditor.h"

namespace {

using namespace qv;

void BM_RoomEditorRebuild(benchmark::State& state) {
    qvbench::openscreen(2);
    std::vector<char> image = qvbench::patternbytes();
    // A map of two instructions and END at mapstart; an entity list of eight
    // normal records with pictures at npc1start.
    const std::string map = {0x05, 0x10, 0x20, 0x46, 0x00, 0x00, char(0xFF), char(0xFF)};
    std::copy(map.begin(), map.end(), image.begin() + g.mapstart);
    std::string list(1, char(8));
    for (int e = 0; e < 8; ++e)
        list += std::string{0x00, 0x0F, char(2 * e), 0x03, 0x00, 0x10, char(((e & 3) << 4) | (1 + e % 6))};
    list += char(0x81);
    std::copy(list.begin(), list.end(), image.begin() + g.npc1start);
    qvbench::useworkingcopy(image, "qv_bench_roomeditor.tmp");

    RoomEditorPage p;
    p.roomid = 5;
    p.rec = std::string{0x10, 0x00, 0x03, 0x04, 0x00, 0x40, 0x02, char(0x81), 0x02,
                        char(g.npc1start & 0xFF), char(((g.npc1start >> 8) & 0x3F) | 0x40), 0x11, 0x12, 0x13};
    p.used = 2000;
    p.storedlength = 14;
    p.total = 2192;
    int scheme = 0;
    for (auto _ : state) {
        p.scheme = scheme;
        scheme = (scheme + 1) % 5;
        drawroomeditor(p);
        canvastodisplay();
        drawhand(g.displaygrid, 64, 72);
        presentscreen();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoomEditorRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
