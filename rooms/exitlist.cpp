#include "rooms/exitlist.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/exits.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"

namespace qv {

namespace {

// Built on each use: the colours are program-wide values a settings file can change.
ListLayout exitlayout() {
    ListLayout l;
    l.rows = 11;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 24;
    l.column = {32, 64, 71, 239};
    l.columncolour = g.indexcolour;
    placescrollbars(l, 151);
    l.rowarea = {32, 64, 151, 64 + 16 * 11 - 1};
    return l;
}

struct ExitList {
    int mode = 0;
    const std::vector<std::string>& rooms;
    ExitLabelContext labels;
    ListPosition pos;

    int count() const { return g.exitmax + 1; }
    bool exists(int n) const { return n >= 0 && n <= g.exitmax; }
};

void drawexitlist(const ExitList& s) {
    int c = g.canvasgrid;
    const ListLayout l = exitlayout();
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, s.mode == exitsedit ? "   Exit   " : "  Cancel  ", 32, 36, g.buttontextcolour);
    fillbox(c, 120, 32, 199, 47, g.buttoncolour);
    drawtext(c, "   Jump   ", 120, 36, g.buttontextcolour);
    fillbox(c, 72, 64, 151, 239, g.listcolour);
    drawlistcolumn(c, l, s.pos, s.count());
    for (int k = 0; k < l.rows; ++k) {
        int n = s.pos.top + k;
        if (!s.exists(n)) break;
        int y = listrowy(l, k);
        drawtext(c, hexdigits(n, 3), 40, y, g.indextextcolour);
        std::string rec;
        readexit(n, rec);
        drawtext(c,
                 hexdigits(uint8_t(rec[0]), 2) + " " + hexdigits(uint8_t(rec[1]), 2) + " " +
                     hexdigits(uint8_t(rec[2]), 2),
                 80, y, g.listtextcolour);
        ExitLabel label = exitlabel(n, s.labels);
        if (label.highlighted) {
            fillbox(c, 166, y - 2, 257, y + 9, g.infocolour);
            drawtext(c, label.text, 168, y, g.infotextcolour);
        } else if (!label.text.empty()) {
            drawtext(c, label.text, 168, y, g.paneltextcolour);
        }
    }
    if (s.mode == exitsedit) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " esc:exit  tab:jump  X:preview", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:cancel  tab:jump  X:preview", 0);
    }
}

// The fields of the room an exit names, from the caller's array; a room
// byte past the array gives an empty record (tilesets 0, an empty map).
RoomFields exitroom(const ExitList& s, int room) {
    RoomFields f;
    decoderoom(exitroomrecord(s.rooms, room), f);
    return f;
}

void previewexit(const ExitList& s, int n) {
    std::string rec;
    readexit(n, rec);
    int room = uint8_t(rec[0]), x = uint8_t(rec[1]), y = uint8_t(rec[2]);
    showworking();
    RoomFields f = exitroom(s, room);
    int scheme = g.schemeclassic;
    viewroom(room, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewposition, x, y, scheme);
}

// The target room from the room list, then the cell from the room view;
// the three bytes are written only once both are chosen.
void editexit(const ExitList& s, int n) {
    std::string rec;
    readexit(n, rec);
    int room = uint8_t(rec[0]), x = uint8_t(rec[1]), y = uint8_t(rec[2]);
    if (roomlist(room, 0) != 0 || g.quitflag) return;
    showworking();
    RoomFields f = exitroom(s, room);
    int scheme = g.schemeclassic;
    if (viewroom(room, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewchoose, x, y, scheme) != 0) return;
    std::string bytes;
    bytes += char(room & 0xFF);
    bytes += char(x & 0xFF);
    bytes += char(y & 0xFF);
    putromstring(g.exitspos + exitlength * n, bytes);
}

void jump(ExitList& s) {
    int value = 0;
    if (askvalue(value, 0, 3, 2, 216, 255, 33, 46, 8, 3) == 0 && s.exists(value)) {
        s.pos.top = value & 0x1F8;
        s.pos.hand = value & 7;
    }
}

enum class Act { none, redraw, leave, act, preview, jump };

}  // namespace

int exitlist(int& exitid, int mode, int roomid, const std::vector<std::string>& rooms) {
    if (g.exitmax == 0) {
        showworking();
        showok("Unable to edit", "  exit data   ", 88, 92, 0);
        return 1;
    }
    showworking();
    ExitList s{mode, rooms, {}, {}};
    s.pos.top = exitid & 0x1F8;
    s.pos.hand = exitid & 7;

    std::vector<int> scan;
    if (mode == exitsedit)
        for (int r = 0; r <= g.roommax; ++r) scan.push_back(r);
    else if (mode == exitsexit0 || mode == exitslocal)
        scan.push_back(roomid);
    s.labels.mode = mode;
    s.labels.roomid = roomid;
    s.labels.scanned = scanlocalexits(rooms, scan);
    s.labels.exit0 = -1;
    if (roomid >= 0 && roomid <= g.roommax) s.labels.exit0 = roomword(exitroomrecord(rooms, roomid), roomexit0at);
    // A room in hand that the array does not hold has no Exit0 either.
    if (roomid >= 0 && size_t(roomid) >= rooms.size()) s.labels.exit0 = -1;

    const ListLayout l = exitlayout();
    bool redraw = true;
    for (;;) {
        if (redraw) drawexitlist(s);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, s.pos);
        presentscreen();
        waitinput();

        Act act = Act::none;
        int n = s.pos.entry();
        if (g.quitflag) {
            act = Act::leave;
        } else if (g.clickgrid && clickin(32, 32, 111, 47)) {
            act = Act::leave;
        } else if (g.clickgrid && clickin(120, 32, 199, 47)) {
            act = Act::jump;
        } else {
            ListInput in = listinput(l, s.pos, s.count());
            if (in.event == ListEvent::scrolled) act = Act::redraw;
            if (in.event == ListEvent::row) {
                n = in.entry(s.pos);
                act = Act::act;
            }
            if (in.event == ListEvent::none && !g.clickgrid) {
                switch (keycode()) {
                case VK_ESCAPE: act = Act::leave; break;
                case 'Z':
                case VK_RETURN: act = Act::act; break;
                case 'X': act = Act::preview; break;
                case VK_TAB:
                case 'J': act = Act::jump; break;
                default: break;
                }
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::redraw: redraw = true; break;
        case Act::leave: return 1;
        case Act::jump:
            jump(s);
            redraw = true;
            break;
        case Act::act:
            if (!s.exists(n)) break;
            if (mode != exitsedit) {
                exitid = n;
                return 0;
            }
            editexit(s, n);
            if (g.quitflag) return 1;
            redraw = true;
            break;
        case Act::preview:
            if (!s.exists(n)) break;
            previewexit(s, n);
            if (g.quitflag) return 1;
            redraw = true;
            break;
        }
    }
}

}  // namespace qv
