// A small program that the real-window test drives: the program's main
// window, and on L the large map window opened and closed by the map
// editor's own routines, without an image. The large window shows its frame
// and a mark at the last click, and reports each click (in its logical
// pixels) and its close on the console.
//   qv_windowdriver [--headless=SCRIPT]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/program.h"
#include "frame/values.h"
#include "map/largestate.h"
#include "map/largewindow.h"
#include "platform/platform.h"

namespace {

using namespace qv;

void largeloop() {
    LargeWindowState s;
    s.m.map = "\xFF";
    s.m.origlen = 1;
    s.m.total = 1;
    s.m.space = 100;
    if (!openlargewindow(s)) return;
    platform::consoleLine("large window open");
    int markx = -1, marky = -1;
    for (;;) {
        drawlargeframe(s);
        platform::copyGrid(g.largedisplaygrid, g.largecanvasgrid);
        if (markx >= 0) fillbox(g.largedisplaygrid, markx - 2, marky - 2, markx + 2, marky + 2, g.warningcolour);
        presentlarge();
        waitinput(1);
        if (g.quitflag || g.largeclosedflag) break;
        if (g.clickgrid) {
            markx = g.clickx;
            marky = g.clicky;
            platform::consoleLine("large click " + std::to_string(markx) + " " + std::to_string(marky));
        }
    }
    if (g.largeclosedflag) platform::consoleLine("large window closed");
    closelargewindow(s);
    g.largeclosedflag = 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = argc == 2 && std::string(argv[1]).rfind("--headless=", 0) == 0;
    if (argc > 2 || (argc == 2 && !headless)) {
        std::fprintf(stderr, "usage: qv_windowdriver [--headless=SCRIPT]\n");
        return 2;
    }
    platform::setConsoleForced(true);
    if (headless) {
        platform::start(platform::Backend::Headless);
        std::string error;
        if (!platform::queueScriptFile(std::string(argv[1]).substr(11), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    } else if (platform::start(platform::Backend::Sdl) != platform::StartResult::Ok) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    zerovalues();
    setbuiltins();
    if (startscreens()) return 1;
    platform::consoleLine("main window open");
    while (!g.quitflag) {
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        drawtext(g.displaygrid, " L: large window", 16, 16, g.paneltextcolour);
        presentscreen();
        waitinput(1);
        if (!g.quitflag && !g.clickgrid && keycode() == 'L') largeloop();
    }
    closewindow();
    platform::consoleLine("driver ended");
    platform::stop();
    return 0;
}
