#include "graphics/screenfx.h"

#include <algorithm>
#include <span>

#include "frame/dialogs.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {
constexpr int definitions = 15;

std::string hex5(long v) { return "0x" + hexdigits(int(v), 5); }

// The next byte of the file, 0 at its end.
int nextbyte(std::FILE* f) {
    int c = std::fgetc(f);
    return c == EOF ? 0 : c;
}

bool readwhole(std::FILE* f, std::string& image) {
    if (std::fseek(f, 0, SEEK_END) != 0) return false;
    long len = std::ftell(f);
    if (len < 0 || std::fseek(f, 0, SEEK_SET) != 0) return false;
    image.assign(size_t(len), '\0');
    return std::fread(image.data(), 1, image.size(), f) == image.size();
}

bool writeat(std::FILE* f, const std::string& image, long offset, long count) {
    if (count <= 0) return true;
    return std::fseek(f, offset, SEEK_SET) == 0 &&
           std::fwrite(image.data() + offset, 1, size_t(count), f) == size_t(count);
}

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

int screenfxtotal() { return g.scrend - g.scrstart + 1; }

int screenfxused(const std::vector<std::string>& defs) { return int(packedbytes(packed(defs))); }

int readscreendef(std::FILE* file, int n, ScreenEffectList& def) {
    if (!file) return 1;
    def.clear();
    if (std::fseek(file, long(g.scrdefaddr) + 2L * (n - 1), SEEK_SET) != 0) return 0;
    int low = nextbyte(file);
    int high = nextbyte(file);
    if (std::fseek(file, bankaddr(g.scrstart, high, low), SEEK_SET) != 0) return 0;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF) break;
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
    RomFile f = openrom("r+b");
    std::string image;
    if (!f || !readwhole(f.get(), image)) {
        // As every writer whose open fails: the image counts as edited.
        g.editedflag = 1;
        g.checksumgood = 0;
        platform::consoleLine("warning: screen effects not written; the working copy cannot be opened");
        return screenfxnofile;
    }
    PackedSpace space = screenfxspace();
    Packing p = packscreendefs(image, defs);
    if (p.result != packwritten) {
        long room = std::max(p.last - space.start + 1, 0L);
        platform::consoleLine("warning: screen effects need " + std::to_string(p.needed) + " bytes, " +
                              std::to_string(room) + " fit from " + hex5(space.start) + " on; nothing written");
        return screenfxrefused;
    }
    // In a table that fits only an empty definition can start past the end:
    // its pointer addresses the byte after the space.
    long at = space.start;
    std::span<const std::string> entries = packed(defs);
    for (const std::string& def : entries) {
        if (at > space.end) platform::consoleLine("warning: writing screendef outside designated space; " + hex5(at));
        at += long(def.size());
    }
    bool ok = writeat(f.get(), image, space.pointers, 2L * long(entries.size())) &&
              writeat(f.get(), image, space.start, p.needed);
    ok = (std::fclose(f.release()) == 0) && ok;
    g.editedflag = 1;
    g.checksumgood = 0;
    if (!ok) {
        platform::consoleLine("warning: screen effects could not be written whole");
        return screenfxnofile;
    }
    return screenfxdone;
}

}  // namespace qv
