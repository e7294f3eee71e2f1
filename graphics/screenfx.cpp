/*
 * Reads the screen-effect definitions from the working copy into byte strings and hands them to
 * the shared packer for the way back. readscreendefs opens the file and calls readscreendef for
 * one definition after another. Sizing, packing and writing all take their strings through packed,
 * so the size shown and the bytes written rest on the same elements. The table's addresses come
 * from g and must be set before it is read or written.
 */
#include "graphics/screenfx.h"

#include <algorithm>
#include <span>

#include "frame/dialogs.h"
#include "frame/packedtable.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {
constexpr int definitions = 15;

// The next byte of the file, 0 at its end.
int nextbyte(std::FILE* f) {
    int c = std::fgetc(f);
    return c == EOF ? 0 : c;
}

// Element 0 is left out and the count is capped: 16 strings give elements 1..15, none or one gives
// an empty span. The span points into defs, which must outlive it and not be resized meanwhile.
std::span<const std::string> packed(const std::vector<std::string>& defs) {
    if (defs.size() < 2) return {};
    return std::span<const std::string>(defs.data() + 1, std::min<size_t>(defs.size() - 1, definitions));
}
}  // namespace

std::string screenfxname(int type) {
    static const char* const names[10] = {"invalid", "fade",  "quake",  "flash",   "stripes",
                                          "ripple",  "shake", "deform", "vibrate", "? (fade)"};
    return type >= 1 && type <= 9 ? names[type] : names[0];
}

PackedSpace screenfxspace() { return PackedSpace{g.scrdefaddr, g.scrstart, g.scrend}; }

// Both ends belong to the space, hence the + 1.
int screenfxtotal() { return g.scrend - g.scrstart + 1; }

int screenfxused(const std::vector<std::string>& defs) { return int(packedbytes(packed(defs))); }

int readscreendef(std::FILE* file, int n, ScreenEffectList& def) {
    if (!file) return 1;
    def.clear();
    // Pointers take two bytes, low byte first: definition 3 has its own at scrdefaddr + 4. A
    // failed seek returns 0 with def empty.
    if (std::fseek(file, long(g.scrdefaddr) + 2L * (n - 1), SEEK_SET) != 0) return 0;
    int low = nextbyte(file);
    int high = nextbyte(file);
    if (std::fseek(file, bankaddr(g.scrstart, high, low), SEEK_SET) != 0) return 0;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF) break;
        // Appended before the test for 0, so that the closing 0x00 is stored too and counts in
        // def.size().
        def += char(c);
        if (c == 0) break;
    }
    return 0;
}

int readscreendefs(std::vector<std::string>& defs) {
    showworking();
    defs.assign(definitions + 1, std::string());
    defs[0] = std::string(1, '\0');
    RomFile f = openrom("rb");
    if (!f) {
        platform::consoleLine("warning: readscreendefs cannot open the working copy");
        return screenfxnofile;
    }
    for (int n = 1; n <= definitions; ++n) readscreendef(f.get(), n, defs[size_t(n)]);
    return screenfxdone;
}

Packing packscreendefs(std::string& image, const std::vector<std::string>& defs) {
    return packspace(image, screenfxspace(), packed(defs));
}

int writescreendefs(const std::vector<std::string>& defs) {
    const PackedTableWords words{"screen effects", "screen effects not written; the working copy cannot be opened", "",
                                 "screendef"};
    int r = writepackedtable(screenfxspace(), packed(defs), words);
    return r == packedtablewritten ? screenfxdone : r == packedtablerefused ? screenfxrefused : screenfxnofile;
}

}  // namespace qv
