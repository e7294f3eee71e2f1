/*
 * Puts the program into a headless state with known data for the benchmarks. openscreen resets the
 * shared values g, useworkingcopy then writes an image to a temporary file and records its path in
 * g, and openfontimage fills the glyph cache last, since the glyphs come from that file. The
 * generated bytes and map are the same on every run.
 */
#include "bench/benchsetup.h"

#include <filesystem>
#include <fstream>

#include "frame/program.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/mapinstr.h"
#include "text/gametext.h"

namespace qvbench {

using namespace qv;

void openscreen(int scale) {
    static bool started = false;
    if (!started) {
        platform::start(platform::Backend::Headless);
        started = true;
    }
    if (g.mainwindow) closewindow();
    zerovalues();
    setbuiltins();
    g.screensize = scale;
    startscreens();
}

std::vector<char> patternbytes() {
    std::vector<char> bytes(0x20000);
    // The i >> 8 term makes neighbouring 256-byte pages differ: byte 0 is 0x5A, byte 0x100 is
    // 0x67.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7 + (i >> 8) * 13 + 0x5A) & 0xFF);
    return bytes;
}

void useworkingcopy(const std::vector<char>& bytes, const std::string& name) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is used.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    g.tempfile = file.string();
    g.currentfile = "bench.gb";
}

void openimage(const std::vector<char>& bytes, const std::string& name) {
    openscreen(2);
    useworkingcopy(bytes, name);
    g.glyphcachevalid = 0;
}

void openfontimage(const std::string& name) {
    openimage(patternbytes(), name);
    predrawfont();
}

std::string busymap() {
    std::string m;
    for (int i = 0; i < 250; ++i) {
        const int y = (i * 7) % maprows, x = (i * 11) % mapcols, main = i % 32;
        const int type = i % 3 == 0 ? mapblock : i % 3 == 1 ? mapserial : mapsingle;
        m += char((type << 6) + main);
        m += char((y << 2) + ((x >> 4) & 3));
        // The height straddles two bytes: i = 4 gives h = 5, w = 5, so 1 ends the third byte and
        // 0x45 follows.
        const int h = 1 + i % 6, w = 1 + i % 9;
        m += char(((x & 15) << 4) + (type == mapsingle ? 0 : (h >> 2) & 15));
        if (type != mapsingle) m += char(((h & 3) << 6) + w);
        if (type == mapblock) m += char(((i % 4) << 6) + (i + 3) % 32);
    }
    m += char(mapendbyte);
    return m;
}

}  // namespace qvbench
