#include "frame/input.h"

#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

void windowevent(int window, int message, int x, int y, int key) {
    if (message == 0) return;
    if (message == g.closemessage) {
        platform::clearGrid(g.windowgrid, palettecolour(g.backgroundcolour));
        platform::presentWindow(g.mainwindow);
        g.quitflag = 1;
    } else if (message == g.redrawmessage) {
        platform::clearGrid(platform::windowGrid(window), palettecolour(g.backgroundcolour));
        presentscreen();
    } else if (message == g.keydownmessage) {
        g.keystate = key;
    } else if (message == g.mousemessage) {
        int scale = g.screensize > 0 ? g.screensize : 1;
        g.clickx = x / scale;
        g.clicky = y / scale;
        g.clickgrid = g.windowgrid;
        // x is accepted up to windowwidth - 1, y up to windowheight itself.
        if (x < 0 || x >= g.windowwidth || y < 0 || y > g.windowheight) g.clickgrid = 0;
    }
}

void pollmouse() {
    if (!g.nofflhand) platform::setCursor(g.handcursor);
    int window = 0, x = 0, y = 0, state = 0;
    platform::getMouseInfo(window, x, y, state);
    if (state & (1 << 24)) {
        if (!g.pressflag) {
            g.presswindow = window;
            g.pressx = x;
            g.pressy = y;
            g.pressflag = 1;
        }
    } else if (g.pressflag) {
        // One click, at release, at the point where the button went down.
        if (platform::selectedWindow() == g.presswindow && g.presswindow)
            platform::postMessage(g.presswindow, g.mousemessage, g.pressx, g.pressy, 0);
        g.presswindow = g.pressx = g.pressy = g.pressflag = 0;
    }
}

void waitinput(int mode) {
    if (g.quitflag || g.largeclosedflag) return;
    g.keystate = 0;
    g.clickgrid = 0;
    if (mode == 0) {
        // One poll takes everything pending now, up to the first key, click or
        // close: a mouse moved while a preview plays must not use up its polls.
        bool more = platform::pollEvent();
        for (;;) {
            pollmouse();
            platform::processMessages(0);
            if (!more || g.keystate || g.clickgrid || g.quitflag || g.largeclosedflag) return;
            more = platform::pollEvent();
        }
    }
    while (!g.keystate && !g.clickgrid && !g.quitflag && !g.largeclosedflag) {
        // Blocks until the back end has an event, so a waiting screen uses no CPU.
        platform::waitEvent();
        pollmouse();
        platform::processMessages(g.suspend);
    }
}

int keycode() { return (g.keystate >> 24) & 0xFF; }

int typedchar() { return ((g.keystate >> 20) & 3) == 1 ? (g.keystate & 0xFFFF) : -1; }

int typedgamecode(int ch, int& code) {
    if (ch < 0x20 || ch > 0x7F || g.keytable[size_t(ch)] == 0) return 1;
    code = g.keytable[size_t(ch)];
    return 0;
}

bool clickin(int x1, int y1, int x2, int y2) {
    return g.clickgrid && g.clickx >= x1 && g.clickx <= x2 && g.clicky >= y1 && g.clicky <= y2;
}

}  // namespace qv
