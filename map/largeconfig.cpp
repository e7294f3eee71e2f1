/*
 * Runs the configuration panel of the large window as a loop over a private copy of the settings.
 * Each pass copies the canvas to the display image, adds the hand, presents and waits for input,
 * which becomes a move, a row action or an ending. The Customise and scheme panels draw over the
 * same rectangle with loops of their own and change the same copy, while longer lists run in the
 * main window. Saving writes the copy back; clearing the map acts on the window's state directly.
 * On every way out the window is asked to rebuild, render and redraw.
 */
#include "map/largeconfig.h"

#include <algorithm>
#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "map/largewindow.h"
#include "platform/platform.h"
#include "rooms/entities.h"
#include "rooms/gsetchooser.h"
#include "rooms/mapinstr.h"
#include "rooms/names.h"
#include "rooms/npcpicchooser.h"
#include "rooms/roomentchooser.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/ssetlist.h"

namespace qv {

namespace {

// What the screen changes, taken from the window on opening and written back
// only on Save config.
struct ConfigCopy {
    int roomid = 0;
    std::string roomrec;
    int gset = 0, sset = 0, customsets = 0, scheme = 0, autotidy = 0;
    RoomFields room;
    int screenedge = 0, npcframes = 0, entrances = 0;
};

// This and writeback must name the same fields. One missing here would be saved as its default,
// one missing there would lose the user's choice.
ConfigCopy takecopy(const LargeWindowState& s) {
    ConfigCopy c;
    c.roomid = s.m.roomid;
    c.roomrec = s.m.roomrecord;
    c.gset = s.m.gset;
    c.sset = s.m.sset;
    c.customsets = s.m.customsets;
    c.scheme = s.m.scheme;
    c.autotidy = s.m.autotidy;
    c.room = s.room;
    c.screenedge = s.screenedge;
    c.npcframes = s.npcframes;
    c.entrances = s.entrances;
    return c;
}

void writeback(LargeWindowState& s, const ConfigCopy& c) {
    s.m.roomid = c.roomid;
    s.m.roomrecord = c.roomrec;
    s.m.gset = c.gset;
    s.m.sset = c.sset;
    s.m.customsets = c.customsets;
    s.m.scheme = c.scheme;
    s.m.autotidy = c.autotidy;
    s.room = c.room;
    s.screenedge = c.screenedge;
    s.npcframes = c.npcframes;
    s.entrances = c.entrances;
}

constexpr int schemes = 5;   // classic .. access
// The rows are 16 pixels high from y 100, so eight of them end at y 227, the lower edge of the
// Clear all button.
constexpr int configrows = 8;
constexpr int customrows = 4;

void helpline(const std::string& text) {
    fillbox(g.largecanvasgrid, 0, 416, 567, 423, g.helplinecolour);
    drawtext(g.largecanvasgrid, text, 0, 416, g.helplinetextcolour);
}

void button(int x1, int y1, int x2, int y2, const std::string& text, int tx, int ty) {
    fillbox(g.largecanvasgrid, x1, y1, x2, y2, g.buttoncolour);
    drawtext(g.largecanvasgrid, text, tx, ty, g.buttontextcolour);
}

void notepanel() { fillbox(g.largecanvasgrid, 16, 40, 151, 247, g.notecolour); }

// One pass of a panel: the canvas onto the display image, the hand, present
// and wait.
void showandwait(int handx, int handy) {
    // The hand is drawn on the display image only. The next copy of the canvas wipes it, so moving
    // it needs no redraw of the panel.
    platform::copyGrid(g.largedisplaygrid, g.largecanvasgrid);
    drawhand(g.largedisplaygrid, handx, handy);
    presentlarge();
    waitinput(1);
}

bool closed() { return g.quitflag || g.largeclosedflag; }

// A chooser of the rooms screens runs in the main window.
template <class F>
int inmain(F chooser) {
    // The windows are swapped back before the result is returned, so callers carry on with the
    // large window showing. They take 0 as a choice made and any other result as none.
    largetomain();
    const int result = chooser();
    maintolarge();
    return result;
}

// ---------------------------------------------------------------- Customise

std::string customvalue(const ConfigCopy& c, int row) {
    switch (row) {
    case 0: return hexdigits(c.gset, 2);
    case 1: return hexdigits(c.sset, 2);
    case 2: return c.room.entptr == 0 ? "----" : hexdigits(c.room.entptr, 4);
    default: return hexdigits(c.room.npcset, 2);
    }
}

void drawcustomise(const ConfigCopy& c) {
    static const char* const labels[customrows] = {"GSet", "SSet", "NPC list", " - pics "};
    const int grid = g.largecanvasgrid;
    notepanel();
    button(40, 48, 127, 63, "   Back    ", 44, 52);
    for (int r = 0; r < customrows; ++r) {
        const int y = 80 + 16 * r;
        drawtext(grid, labels[r], 24, y, g.notetextcolour);
        // Row 2 shows a pointer of four digits and the others two, hence the wider box.
        fillbox(grid, 96, y - 2, r == 2 ? 143 : 127, y + 9, g.detailcolour);
        drawtext(grid, customvalue(c, r), 104, y, g.notetextcolour);
    }
    helpline(" arrows:move  Z:select  LMB:select  esc:back");
}

// Each case lets the chooser work on a local value and stores it only on result 0, so a chooser
// left without a choice cannot disturb the copy. A stored choice also sets customsets.
void runcustom(LargeWindowState& s, ConfigCopy& c, int row) {
    switch (row) {
    case 0: {
        int set = c.gset;
        if (inmain([&] { return pickgset(set, 0); }) == 0) {
            c.gset = set;
            c.customsets = 1;
        }
        break;
    }
    case 1: {
        int set = c.sset;
        // The list gets the copy's scheme and gset, not the window's, so choices made earlier on
        // this screen already count.
        if (inmain([&] { return ssetlist(set, 0, c.roomid, s.m.rooms, c.scheme, c.gset); }) == 0) {
            c.sset = set;
            c.customsets = 1;
        }
        break;
    }
    case 2: {
        int ptr = c.room.entptr;
        if (inmain([&] { return pickroomentlist(ptr, c.roomid, s.m.rooms); }) == 0) {
            c.room.entptr = ptr;
            // An unopened working copy leaves the list as it was.
            RomReader file;
            // The list is read together with the new pointer because the NPC frames are drawn from
            // npcdata, not from the pointer.
            readnpcdata(file, int(roomentoffset(ptr)), c.room.npcdata);
            c.customsets = 1;
        }
        break;
    }
    default: {
        int set = c.room.npcset;
        if (inmain([&] { return picknpcpic(set, 0); }) == 0) {
            c.room.npcset = set;
            c.customsets = 1;
        }
        break;
    }
    }
}

// Returns to the configuration panel on Back, Esc or the window's close.
void customise(LargeWindowState& s, ConfigCopy& c) {
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawcustomise(c);
        redraw = false;
        showandwait(88, 80 + 16 * row);
        if (closed()) return;
        if (g.clickgrid) {
            if (clickin(40, 48, 127, 63)) return;
            // Rows are 16 pixels high from y 76: a click at y 95 gives 19 / 16 = 1, the SSet row.
            // The row test drops clicks below the fourth row, such as y 140, which gives 4.
            if (clickin(96, 76, 151, 247) && (g.clicky - 76) / 16 < customrows) {
                runcustom(s, c, (g.clicky - 76) / 16);
                redraw = true;
            }
            // A click uses up the pass; keys are looked at only when there was none.
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return;
        case VK_UP: row = std::max(row - 1, 0); break;
        case VK_DOWN: row = std::min(row + 1, customrows - 1); break;
        case 'Z':
        case VK_RETURN:
            runcustom(s, c, row);
            redraw = true;
            break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------- schemes

void drawschemes() {
    const int grid = g.largecanvasgrid;
    notepanel();
    button(40, 48, 127, 63, "  Cancel   ", 44, 52);
    fillbox(grid, 40, 80, 127, 167, g.detailcolour);
    for (int i = 0; i < schemes; ++i) drawtext(grid, schemename(i), 52, 88 + 16 * i, g.notetextcolour);
    helpline(" arrows:move  Z:select  LMB:select  esc:cancel");
}

// Sets the scheme copy on a choice; returns to the configuration panel on
// every way out (which cancels at once when the window was closed).
void pickscheme(ConfigCopy& c) {
    // The clamp keeps the hand on a listed row even for a scheme outside 0..4. The copy's own
    // value changes only on a choice.
    int choice = std::clamp(c.scheme, 0, schemes - 1);
    // Drawing once is enough, since only the hand moves while this loop runs.
    drawschemes();
    for (;;) {
        showandwait(36, 88 + 16 * choice);
        if (closed()) return;
        if (g.clickgrid) {
            if (clickin(40, 48, 127, 63)) return;
            // The bands touch without overlapping: row 0 takes y 84..99, row 1 takes 100..115.
            for (int i = 0; i < schemes; ++i)
                if (clickin(40, 84 + 16 * i, 127, 99 + 16 * i)) {
                    c.scheme = i;
                    return;
                }
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return;
        case VK_UP: choice = std::max(choice - 1, 0); break;
        case VK_DOWN: choice = std::min(choice + 1, schemes - 1); break;
        case 'Z':
        case VK_RETURN: c.scheme = choice; return;
        default: break;
        }
    }
}

// ---------------------------------------------------------------- the panel

void drawconfig(const ConfigCopy& c) {
    const int grid = g.largecanvasgrid;
    notepanel();
    button(24, 48, 143, 63, "  Save config  ", 24, 52);
    button(24, 72, 143, 87, " Cancel config ", 24, 76);
    drawtext(grid, " Room ID", 24, 104, g.notetextcolour);
    fillbox(grid, 112, 102, 143, 113, g.detailcolour);
    drawtext(grid, hexdigits(c.roomid, 2), 120, 104, g.notetextcolour);
    // The question mark shows that a Customise choice stands beside the room's own values;
    // choosing a room clears it.
    if (c.customsets == 1) drawtext(grid, "?", 136, 104, g.warningcolour);
    button(56, 116, 143, 131, " Customise ", 56, 120);
    drawtext(grid, "Col.", 24, 136, g.notetextcolour);
    fillbox(grid, 64, 134, 143, 145, g.detailcolour);
    drawtext(grid, schemename(c.scheme), 72, 136, g.notetextcolour);
    // Labels and values pair up by index, and their order must match rows 3 to 6 in largeconfig,
    // where the switches are flipped.
    const char* const labels[4] = {"Screen edge", "NPC frames", "Entrances", "Auto tidy"};
    const int values[4] = {c.screenedge, c.npcframes, c.entrances, c.autotidy};
    for (int k = 0; k < 4; ++k) {
        const int y = 152 + 16 * k;
        drawtext(grid, labels[k], 24, y, g.notetextcolour);
        drawtoggle(grid, 120, y, values[k] != 0);
    }
    button(56, 212, 143, 227, " Clear all ", 56, 216);
    helpline(" arrows:move  Z:select  LMB:select  enter:save  esc:cancel");
}

// The hand stands eight pixels left of the row's control: 48 for the buttons at x 56, 56 for the
// colour box at 64, 104 for the room box at 112. The toggle rows share 104.
int handx(int row) { return row == 1 || row == 7 ? 48 : row == 2 ? 56 : 104; }

void chooseroom(LargeWindowState& s, ConfigCopy& c) {
    int id = c.roomid;
    if (inmain([&] { return roomlist(id, 0); }) != 0) return;
    // The id is checked before it indexes the room list; one outside it leaves the copy as it was.
    if (id < 0 || size_t(id) >= s.m.rooms.size()) return;
    c.roomid = id;
    // A new room drops every Customise choice. The record is decoded first because gset and sset
    // are then taken from the decoded fields.
    c.customsets = 0;
    c.roomrec = s.m.rooms[size_t(id)];
    decoderoom(c.roomrec, c.room);
    c.gset = c.room.gset;
    c.sset = c.room.sset;
}

// Clear all: on Yes the map becomes END alone. True when cleared.
bool clearall(LargeWindowState& s) {
    if (askyesnolarge("  Delete all  ", "instructions? ", 228, 232) != 0) return false;
    // This changes the window's state, not the copy, so it needs no Save config. One byte stays
    // because largeinsert puts new components in front of the map's last byte. Setting edited
    // makes a later Cancel of the window ask first.
    s.m.map = std::string(1, char(mapendbyte));
    s.m.edited = 1;
    return true;
}

void flip(int& v) { v = v ? 0 : 1; }

}  // namespace

void largeconfig(LargeWindowState& s) {
    ConfigCopy c = takecopy(s);
    // The marks of the window's last pass stay visible around the panel.
    platform::copyGrid(g.largecanvasgrid, g.largedisplaygrid);
    fillbox(g.largecanvasgrid, 16, 40, 151, 247, g.panelcolour);
    enum class End { going, saved, cancelled, cleared } end = End::going;
    int row = 0;
    bool redraw = true;
    while (end == End::going) {
        if (redraw) drawconfig(c);
        redraw = false;
        showandwait(handx(row), 104 + 16 * row);
        // A close ends the panel like a cancel, before any input is read, so the settings stay as
        // they were.
        if (closed()) {
            end = End::cancelled;
            break;
        }
        // -1 stands for no row action: a moved hand, an ending or input that means nothing here.
        int act = -1;
        if (g.clickgrid) {
            if (clickin(24, 48, 143, 63))
                end = End::saved;
            else if (clickin(24, 72, 143, 87))
                end = End::cancelled;
            else if (clickin(56, 100, 151, 247) && (g.clicky - 100) / 16 < configrows)
                act = (g.clicky - 100) / 16;
        } else {
            switch (keycode()) {
            // Enter saves here, unlike in the two sub-panels, where it selects the row; only Z
            // acts on the row.
            case VK_RETURN: end = End::saved; break;
            case VK_ESCAPE: end = End::cancelled; break;
            case VK_UP: row = std::max(row - 1, 0); break;
            case VK_DOWN: row = std::min(row + 1, configrows - 1); break;
            case 'Z': act = row; break;
            default: break;
            }
        }
        switch (act) {
        case 0: chooseroom(s, c); break;
        case 1: customise(s, c); break;
        case 2: pickscheme(c); break;
        case 3: flip(c.screenedge); break;
        case 4: flip(c.npcframes); break;
        case 5: flip(c.entrances); break;
        case 6: flip(c.autotidy); break;
        case 7:
            if (clearall(s)) end = End::cleared;
            break;
        default: break;
        }
        // A sub-panel has painted over the canvas, so the panel is drawn again even if nothing was
        // changed.
        if (act >= 0) redraw = true;
    }
    if (end == End::saved) writeback(s, c);
    // The canvas still holds this panel, and the sets or the map may be new, so the requests are
    // raised after a cancel too.
    s.rebuild = true;
    s.render = true;
    s.redraw = true;
}

}  // namespace qv
