/*
 * Brings the program up, hands control to the main menu and takes everything down again, with all
 * handles and sizes kept in g. Settings are read before the sizes are worked out, and the sizes
 * before the window is created from them. The test entry shares these steps but reads no settings.
 */
#include "frame/program.h"

#include <cstdio>

#include "frame/config.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/mainmenu.h"
#include "frame/uifont.h"
#include "frame/values.h"
#include "platform/platform.h"

#ifndef QV_DEVELOPMENT_DIR
#define QV_DEVELOPMENT_DIR ""
#endif

namespace qv {

namespace {
void fail(const char* what) { std::fprintf(stderr, "quorvantel: cannot create the %s\n", what); }
}  // namespace

// Needs windowwidth and windowheight, so setwindowsize must have run. When a grid fails,
// closewindow takes back what was made and leaves the handles at 0.
int openwindow() {
    g.mainwindow = platform::createWindow(100, 50, g.windowwidth, g.windowheight, "Quorvantel", windowevent);
    if (!g.mainwindow) {
        fail("window");
        return 1;
    }
    platform::setWindowTitle(g.mainwindow, "Quorvantel");
    g.windowgrid = platform::windowGrid(g.mainwindow);
    g.displaygrid = platform::createGrid(288, 288);
    g.canvasgrid = platform::createGrid(288, 288);
    g.stripgrid = platform::createGrid(512, 16);
    g.glyphcachegrid = platform::createGrid(128, 128);
    if (!g.windowgrid || !g.displaygrid || !g.canvasgrid || !g.stripgrid || !g.glyphcachegrid) {
        fail("screen grids");
        closewindow();
        return 1;
    }
    platform::clearGrid(g.stripgrid, 0);
    return 0;
}

void closewindow() {
    // The loop goes over pointers so that the handles in g themselves become 0, not copies of
    // them.
    for (int* grid : {&g.glyphcachegrid, &g.stripgrid, &g.canvasgrid, &g.displaygrid}) {
        platform::destroyGrid(*grid);
        *grid = 0;
    }
    // The window's own grid goes with the window.
    platform::destroyWindow(g.mainwindow);
    g.windowgrid = 0;
    g.mainwindow = 0;
}

void registermessages() {
    g.keydownmessage = platform::registerMessage("WindowKeyDown");
    g.keyupmessage = platform::registerMessage("WindowKeyUp");
    g.redrawmessage = platform::registerMessage("WindowRedraw");
    g.closemessage = platform::registerMessage("WindowClose");
    g.mousemessage = platform::registerMessage("WindowInferredMouse");
}

// The logical side equals that of the display and canvas grids; a screensize of 2 gives a 576 x
// 576 window.
void setwindowsize() {
    g.logicalwidth = g.logicalheight = 288;
    g.windowwidth = g.logicalwidth * g.screensize;
    g.windowheight = g.logicalheight * g.screensize;
    platform::setInputScale(g.screensize);
}

// Neither zeroes the values nor reads settings: the caller must have set screensize beforehand.
int startscreens() {
    registermessages();
    buildfont();
    buildhand();
    setwindowsize();
    if (openwindow()) return 1;
    platform::displayWindow(g.mainwindow);
    return 0;
}

void shutdown() {
    closewindow();
    // The working copy goes only when this run made it: a file of that name that
    // was there before (kept by an earlier run, or another run's copy) stays.
    if (!g.keeptemp && g.tempcreated) platform::deleteFile(g.tempfile);
    platform::consoleLine("end program");
    if (g.quitflag) platform::consoleLine("ended by winclose");
}

int startprogram() {
    // zerovalues sets initdone itself, so values already prepared in this process are kept.
    if (!g.initdone) zerovalues();
    platform::hideConsole();

    registermessages();
    g.handcursor = platform::registerCursor("fflhand", handcursorpicture(), 31, 7);

#ifdef QV_DEVELOPMENT
    g.standalone = 0;
#else
    g.standalone = 1;
#endif
    if (g.standalone) {
        // The slash is needed because setbuiltins joins programdir and a file name by plain
        // concatenation.
        g.programdir = platform::currentDirectory() + "/";
    } else {
        g.programdir = QV_DEVELOPMENT_DIR;
        platform::consoleLine("vant directory set");
        platform::showConsole();
    }

    g.settingsfile = "fconfig.txt";
    g.configfailed = readconfig();

    buildfont();
    buildhand();

    g.currentfile.clear();
    g.graphicsfile.clear();
    // zerovalues may have been skipped above, so state left from before is cleared here.
    g.editedflag = g.checksumgood = g.glyphcachevalid = g.quitflag = g.largeclosedflag = g.keystate = 0;
    g.presswindow = g.pressx = g.pressy = g.pressflag = 0;
    g.largewindowwidth = g.largewindowheight = 0;
    // Until an image is loaded, shutdown must find 0 here, or it could delete a file this run did
    // not make.
    g.tempcreated = 0;
    setwindowsize();

    if (openwindow()) return 1;
    // The window's icon is the pointing hand of the cursor.
    platform::setWindowIcon(g.mainwindow, handcursorpicture());
    platform::displayWindow(g.mainwindow);
    platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
    presentscreen();

    // readconfig's result is kept until now because the message needs the window on display.
    if (g.configfailed) showok("   Warning:   ", "config failure", 88, 88, 0);
    mainmenu();
    shutdown();
    return 0;
}

}  // namespace qv
