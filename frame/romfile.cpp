#include "frame/romfile.h"

#include <fstream>

#include "frame/config.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/fileselector.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

void drawpathtail(int grid, const std::string& path, int n, int x, int y, int colour) {
    if (int(path.size()) > n) {
        drawglyph(grid, g.dotsglyph, x, y, colour);
        drawtext(grid, path.substr(path.size() - size_t(n)), x + 8, y, colour);
    } else {
        drawtext(grid, path, x, y, colour);
    }
}

void rememberpath() {
    // Only a regular file or a new one: a pipe of that name would block the write.
    platform::FileKind kind = platform::fileKind(g.pathfile);
    if (kind != platform::FileKind::Missing && kind != platform::FileKind::Regular) return;
    std::ofstream f(g.pathfile, std::ios::binary | std::ios::trunc);
    if (f) f << g.currentfile << "\n";
}

namespace {
std::string lastpath() {
    std::string bytes;
    if (!platform::readRegularFile(g.pathfile, bytes, size_t(1) << 20)) return "";
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
}  // namespace

bool isworkingcopy(const std::string& path) {
    return path == g.tempfile || platform::sameFile(path, g.tempfile);
}

int loadrom() {
    std::string path = g.currentfile;
    if (path.empty()) {
        if (g.standalone) path = g.programdir;
        std::string last = lastpath();
        if (!last.empty()) path = last;
    }
    if (fileselector(path, 0, 0, ".gb") != 0 || isworkingcopy(path)) return 1;
    // A file of the working copy's name that this run did not make belongs to
    // someone else (without a settings file no other name was chosen at start-up).
    if (g.tempnamefree && !g.tempcreated && platform::fileExists(g.tempfile)) choosealternativetempfile();
    if (!g.tempnamefree) {
        // Every working-copy name was taken at start-up: never overwrite another file.
        showok("  Unable to   ", "  open file   ", 92, 92, 1);
        return 1;
    }
    showworking();
    // The image goes into the working copy whole, or the old state stays.
    if (!platform::copyFileSafely(path, g.tempfile)) {
        showok("  Unable to   ", "  open file   ", 92, 92, 1);
        return 1;
    }
    g.tempcreated = 1;
    g.currentfile = path;
    int sum, high, low;
    sumrom(sum, high, low);
    g.editedflag = 0;
    g.checksumgood = checksummatches(sum, high, low) ? 1 : 0;
    rememberpath();
    g.glyphcachevalid = 0;
    return 0;
}

int saverom() {
    std::string path = g.currentfile;
    if (fileselector(path, 1, 0, ".gb") != 0 || isworkingcopy(path)) return 1;
    showworking();
    if (!platform::copyFileSafely(g.tempfile, path)) {
        // Nothing changes: the edits stay unsaved and Quit still asks.
        showok("  Unable to   ", "  save file   ", 92, 92, 1);
        return 1;
    }
    g.currentfile = path;
    g.editedflag = 0;
    rememberpath();
    return 0;
}

}  // namespace qv
