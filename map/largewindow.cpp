/*
 * Opens the large map window, runs its loop and hands the edited state back. Each pass works
 * through the pending requests onto a canvas, copies that to the display image, adds the marks and
 * presents the result at the window's scale. Window events store keys, clicks and the close flag
 * in globals, which the loops read after waiting. The yes/no question has its own loop on the same
 * images, and the swap functions lend the screen to the main window while a chooser runs there.
 */
#include "map/largewindow.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/largebrowse.h"
#include "map/largeoverlays.h"
#include "platform/platform.h"
#include "rooms/roomrecords.h"

namespace qv {

namespace {

// Drawing and click tests use these logical pixels; the scale comes in only when presenting and
// when converting clicks.
constexpr int logicalw = 568, logicalh = 424;
constexpr int mapimagew = 1008, mapimageh = 992;
constexpr int stripw = 512, striph = 16;
// The view shows 24 x 24 cells: left 0..39 of 63 columns, top 0..38 of 62 rows.
constexpr int viewcells = 24;
constexpr int maxleft = 39, maxtop = 38;

// largesize counted as 1 when below 1: a smaller value would give an empty
// window and a division by zero for every click.
int largescale() { return g.largesize > 0 ? g.largesize : 1; }
// This value is a divisor in windowpixels, so it is held at 1 or above.
int largeunitnow() { return g.largeunit > 0 ? g.largeunit : 1; }

// A window size in window pixels, or 0 when it would not fit an int.
int windowpixels(int logical) {
    // The product is formed in long long so that a large largesize cannot overflow. With largesize
    // 3 and largeunit 2, a width of 568 becomes 852. A result of 0 keeps openlargewindow from
    // creating a window.
    const long long v = (long long)logical * largescale() / largeunitnow();
    return v > 0 && v <= 0x7FFFFFFF ? int(v) : 0;
}

void setlargeinputscale() {
    if (!g.largewindow) return;
    if (g.largeunscaled)
        platform::setWindowInputScale(g.largewindow, 1, 1);
    else
        platform::setWindowInputScale(g.largewindow, largescale(), largeunitnow());
}

void drawarrow(int c, int x1, int y1, int x2, int y2, int glyph, int gx, int gy, bool enabled) {
    fillbox(c, x1, y1, x2, y2, enabled ? g.scrollcolour : g.disabledcolour);
    drawglyph(c, glyph, gx, gy, enabled ? g.scrollarrowcolour : g.disabledtextcolour);
}

void drawbutton(int c, int x1, int y1, int x2, int y2, const std::string& text, int tx, int ty) {
    fillbox(c, x1, y1, x2, y2, g.buttoncolour);
    drawtext(c, text, tx, ty, g.buttontextcolour);
}

// Save: over the designated space asks first; true when the window closes.
bool saveasked(const LargeWindowState& s) {
    // A total equal to the space still passes without a question. The answer 0 means Yes.
    return s.m.totalnow() <= s.m.space || askyesnolarge(" Total space  ", "exceeded - OK?", 232, 228) == 0;
}

// Cancel: after a change asks first, unless the window or the program is
// being closed; true when the window closes.
bool cancelasked(const LargeWindowState& s) {
    // The flags must be tested before asking: once the window is closed, askyesnolarge answers No
    // at once, and runlarge would go round forever.
    return !s.m.edited || g.quitflag || g.largeclosedflag ||
           askyesnolarge("Abandon large ", "window edits? ", 232, 232) == 0;
}

// The window's loop: 0 saved, 1 cancelled.
int runlarge(LargeWindowState& s) {
    for (;;) {
        drawlargepass(s);
        waitinput(1);
        // Cancel is the starting value, so a closed window or a quitting program leaves the loop
        // without reading input.
        LargeAction a = LargeAction::cancel;
        if (!g.quitflag && !g.largeclosedflag) a = largeinput(s);
        switch (a) {
        case LargeAction::none: break;
        case LargeAction::acted: s.redraw = true; break;
        case LargeAction::save:
            if (saveasked(s)) return 0;
            s.redraw = true;
            break;
        case LargeAction::cancel:
            if (cancelasked(s)) return 1;
            s.redraw = true;
            break;
        }
    }
}

}  // namespace

// The callback of the large window. It leaves input in globals for whichever loop is waiting, be
// it the window's own, the question or the configuration panel.
void largewindowevent(int window, int message, int x, int y, int key) {
    if (message == 0) return;
    if (message == g.closemessage) {
        platform::clearGrid(g.largewindowgrid, palettecolour(g.backgroundcolour));
        // Only the flag is set here. The loops still use the window's images, so destroying them
        // waits for closelargewindow after the loops have returned.
        g.largeclosedflag = 1;
    } else if (message == g.redrawmessage) {
        platform::clearGrid(platform::windowGrid(window), palettecolour(g.backgroundcolour));
        presentlarge();
    } else if (message == g.keydownmessage) {
        g.keystate = key;
    } else if (message == g.mousemessage) {
        if (g.largeunscaled) {
            g.clickx = x;
            g.clicky = y;
        } else {
            // This undoes the window's scale: at largesize 3 and largeunit 2, window x 300 becomes
            // logical x 200. The wide product avoids overflow here too.
            g.clickx = int((long long)x * largeunitnow() / largescale());
            g.clicky = int((long long)y * largeunitnow() / largescale());
        }
        // The loops test clickgrid first, so setting it to 0 for a point outside makes them ignore
        // the stored coordinates.
        g.clickgrid = g.largewindowgrid;
        // As in the main window: x up to largewindowwidth - 1, y up to
        // largewindowheight itself, in window pixels before scaling.
        if (x < 0 || x >= g.largewindowwidth || y < 0 || y > g.largewindowheight) g.clickgrid = 0;
    }
}

void presentlarge() {
    // A redraw event can call this while the window is being opened, before its images exist.
    if (!g.largewindowgrid || !g.largedisplaygrid) return;
    if (g.largeunscaled)
        platform::copyRect(g.largewindowgrid, 0, 0, g.largedisplaygrid, 0, 0, logicalw - 1, logicalh - 1);
    else
        platform::copyScaled(g.largewindowgrid, g.largedisplaygrid);
    platform::presentWindow(g.largewindow);
}

// Returns 0 for Yes and 1 for No, Esc or a close. The question is drawn on the display image only,
// so the canvas below stays intact and the next pass wipes it.
int askyesnolarge(const std::string& line1, const std::string& line2, int x1, int x2) {
    int choice = 0;
    for (;;) {
        const int d = g.largedisplaygrid;
        platform::copyGrid(d, g.largecanvasgrid);
        fillbox(d, 0, 416, 567, 423, g.helplinecolour);
        fillbox(d, 212, 172, 355, 243, g.dialogcolour);
        drawtext(d, line1, x1, 188, g.dialogtextcolour);
        drawtext(d, line2, x2, 196, g.dialogtextcolour);
        fillbox(d, 236, 212, 275, 227, g.dialogbuttoncolour);
        drawtext(d, " Yes ", 236, 216, g.buttontextcolour);
        fillbox(d, 292, 212, 331, 227, g.dialogbuttoncolour);
        drawtext(d, " No  ", 296, 216, g.buttontextcolour);
        // The hand stands at x 228 beside Yes or at 284 beside No.
        drawhand(d, 228 + 56 * choice, 216);
        presentlarge();
        waitinput(1);
        // A close counts as No, so what was asked about is not done.
        if (g.largeclosedflag || g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(236, 212, 275, 227)) return 0;
            if (clickin(292, 212, 331, 227)) return 1;
            continue;
        }
        switch (keycode()) {
        case VK_LEFT: choice = 0; break;
        case VK_RIGHT: choice = 1; break;
        case 'Z':
        case VK_RETURN: return choice;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

// Without a large window there is nothing to swap with: the main window
// stays shown, so that some window keeps the focus.
void largetomain() {
    if (!g.largewindow) return;
    platform::hideWindow(g.largewindow);
    platform::displayWindow(g.mainwindow);
}

void maintolarge() {
    if (!g.largewindow) return;
    platform::hideWindow(g.mainwindow);
    platform::displayWindow(g.largewindow);
    // The display image still holds the last pass, so the window shows its picture again at once.
    presentlarge();
}

// On success the window's loop can start at once. On failure everything has been closed again and
// the caller must not run the loop.
bool openlargewindow(LargeWindowState& s) {
    showworking();
    platform::hideWindow(g.mainwindow);
    g.largelogicalwidth = logicalw;
    g.largelogicalheight = logicalh;
    g.largewindowwidth = windowpixels(logicalw);
    g.largewindowheight = windowpixels(logicalh);
    g.largeunscaled = 0;
    if (g.largewindowwidth > 0 && g.largewindowheight > 0)
        g.largewindow = platform::createWindow(50, 50, g.largewindowwidth, g.largewindowheight, "Quorvantel",
                                               largewindowevent);
    if (g.largewindow) {
        g.largewindowgrid = platform::windowGrid(g.largewindow);
        g.largedisplaygrid = platform::createGrid(logicalw, logicalh);
        g.largecanvasgrid = platform::createGrid(logicalw, logicalh);
        s.m.highlight = platform::createGrid(stripw, striph);
        s.mapimage = platform::createGrid(mapimagew, mapimageh);
    }
    // One test covers the window and all images. Failure goes through closelargewindow, which also
    // brings back the main window hidden above.
    if (!g.largewindow || !g.largewindowgrid || !g.largedisplaygrid || !g.largecanvasgrid || !s.m.highlight ||
        !s.mapimage) {
        platform::consoleLine("warning: the large map window cannot be opened at largesize " +
                              std::to_string(g.largesize));
        closelargewindow(s);
        return false;
    }
    platform::setWindowTitle(g.largewindow, "Quorvantel");
    platform::displayWindow(g.largewindow);
    // This has to follow the creation, since without a window it does nothing.
    setlargeinputscale();
    platform::clearGrid(g.largecanvasgrid, palettecolour(g.backgroundcolour));
    platform::clearGrid(g.largedisplaygrid, palettecolour(g.backgroundcolour));
    platform::copyScaled(g.largewindowgrid, g.largedisplaygrid);
    platform::presentWindow(g.largewindow);

    int cx = s.m.cursorx, cy = s.m.cursory;
    clampmappos(cx, cy);
    // The cursor's cell becomes the view's top-left cell unless the map ends too soon: column 10
    // gives left 10 and cursor 0, column 50 gives left 39 and cursor 11.
    s.left = std::min(cx, maxleft);
    s.top = std::min(cy, maxtop);
    s.cursorcol = cx - s.left;
    s.cursorrow = cy - s.top;
    s.room = RoomFields{};
    decoderoom(s.m.roomrecord, s.room);
    s.scaleglyph = largescale() != largeunitnow();
    s.mode = largebrowse;
    // This one request is enough, because drawlargepass raises render after it and redraw after
    // that.
    s.rebuild = true;
    s.render = s.redraw = false;
    return true;
}

// Serves both the normal end and a failed opening.
void closelargewindow(LargeWindowState& s) {
    platform::destroyGrid(s.m.highlight);
    platform::destroyGrid(s.mapimage);
    s.m.highlight = s.mapimage = 0;
    platform::destroyGrid(g.largedisplaygrid);
    platform::destroyGrid(g.largecanvasgrid);
    // The window's own grid goes with the window.
    platform::destroyWindow(g.largewindow);
    // With the ids at 0, presentlarge and the two swap functions return without doing anything.
    g.largewindow = g.largewindowgrid = g.largedisplaygrid = g.largecanvasgrid = 0;
    g.largeunscaled = 0;
    platform::displayWindow(g.mainwindow);
}

void drawlargeframe(const LargeWindowState& s) {
    const int c = g.largecanvasgrid;
    platform::clearGrid(c, palettecolour(g.backgroundcolour));
    if (s.scaleglyph) {
        platform::fillBox(c, 0, 0, 7, 7, platform::rgb(0, 0, 0));
        drawglyph(c, g.scaleglyph, 0, 0, 215);
    }
    fillbox(c, 8, 8, 559, 407, g.panelcolour);
    drawbutton(c, 16, 16, 79, 31, "  Save  ", 16, 20);
    drawbutton(c, 88, 16, 151, 31, " Cancel ", 88, 20);

    fillbox(c, 166, 14, 553, 401, g.spritebgcolour);
    const int cell = 16, view = viewcells * cell;
    // Copies a square of 384 pixels out of the map image. At left 39 it spans x 624..1007, which
    // ends exactly at the image's last column.
    platform::copyRect(c, 168, 16, s.mapimage, cell * s.left, cell * s.top, cell * s.left + view - 1,
                       cell * s.top + view - 1);

    fillbox(c, 24, 264, 149, 387, g.spritebgcolour);
    // An arrow is enabled while cells remain beyond that edge: the right one goes off at left 39,
    // where 39 + 23 reaches the last column, 62.
    drawarrow(c, 16, 264, 23, 387, g.leftglyph, 16, 322, s.left > 0);
    drawarrow(c, 150, 264, 157, 387, g.rightglyph, 150, 322, s.left + viewcells - 1 < mapcols - 1);
    drawarrow(c, 24, 256, 149, 263, g.upglyph, 83, 256, s.top > 0);
    drawarrow(c, 24, 388, 149, 395, g.downglyph, 83, 388, s.top + viewcells - 1 < maprows - 1);

    const long now = s.m.totalnow();
    drawtext(c, "current", 16, 40, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.m.map.size()), 4), 120, 40, g.paneltextcolour);
    drawtext(c, "total", 16, 56, g.paneltextcolour);
    // The warning colour uses the same comparison as saveasked, so the total turns to it exactly
    // when Save will ask.
    drawtext(c, rightjustified(int(now), 5), 64, 56, now > s.m.space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, 0x2F, 104, 56, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.m.space), 5), 112, 56, g.paneltextcolour);
    drawline(c, 16, 76, 151, 76, g.dividercolour);

    fillbox(c, 0, 416, 567, 423, g.helplinecolour);
}

void drawlargepass(LargeWindowState& s) {
    // The three tests must stay in this order, since each stage raises the next: new tiles need a
    // new map image, and a new image needs a new canvas.
    if (s.rebuild) {
        s.rebuild = false;
        s.render = true;
        rebuildlargetiles(s);
    }
    if (s.render) {
        s.render = false;
        s.redraw = true;
        renderlarge(s);
    }
    if (s.redraw) {
        s.redraw = false;
        drawlargeframe(s);
        drawlargepanel(s);
    }
    // The copy is made on every pass, so the marks of the last one vanish and the cursor can move
    // without a redraw of the canvas.
    platform::copyGrid(g.largedisplaygrid, g.largecanvasgrid);
    drawscreenedge(s);
    drawlargemarks(s);
    presentlarge();
}

int editmaplarge(std::string& map, long origlen, long total, long space, int& roomid,
                 std::vector<std::string>& rooms, std::string& roomrec, int& gset, int& sset,
                 int& customsets, int& scheme, int& autotidy, int cursorx, int cursory) {
    LargeWindowState s;
    s.m.map = map;
    s.m.origlen = origlen;
    s.m.total = total;
    s.m.space = space;
    s.m.roomid = roomid;
    // The list is moved, not copied, so the caller's vector must not be used until it is moved
    // back below, which also happens when the window did not open.
    s.m.rooms = std::move(rooms);
    s.m.roomrecord = roomrec;
    s.m.gset = gset;
    s.m.sset = sset;
    s.m.customsets = customsets;
    s.m.scheme = scheme;
    s.m.autotidy = autotidy;
    s.m.cursorx = cursorx;
    s.m.cursory = cursory;
    // A window that cannot be opened counts as cancelled.
    int result = 1;
    if (openlargewindow(s)) {
        result = runlarge(s);
        closelargewindow(s);
    }
    // The state is handed back after a cancel too, so the caller has to go by the result to tell a
    // save from a cancel.
    map = s.m.map;
    roomid = s.m.roomid;
    rooms = std::move(s.m.rooms);
    roomrec = s.m.roomrecord;
    gset = s.m.gset;
    sset = s.m.sset;
    customsets = s.m.customsets;
    scheme = s.m.scheme;
    autotidy = s.m.autotidy;
    return result;
}

}  // namespace qv
