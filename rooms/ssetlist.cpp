/*
 * Lists the structural tilesets with their users and opens editsset on the one picked. The users
 * are gathered once on entry, then a loop draws the list, waits for input, reduces it to one
 * action and carries it out. In choose mode the list ends when the editor accepts the set; in edit
 * mode the editor saves by itself and the list stays open whatever it returns. The room-name note
 * is painted over the canvas, so a full redraw has to follow it.
 */
#include "rooms/ssetlist.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/sseteditor.h"
#include "rooms/ssetsummary.h"

namespace qv {

namespace {

// Eleven sets a page; built on each use, as the colours are program-wide values.
ListLayout ssetlayout() {
    ListLayout l;
    // Eleven rows of 16 pixels fill y 64 to 239, the height of the column box.
    l.rows = 11;
    l.rowy = 68;
    l.rowstep = 16;
    l.handx = 24;
    l.column = {32, 64, 63, 239};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    l.rowarea = {32, 64, 63, 239};
    return l;
}

struct SsetList {
    bool edit = false;
    SetUsers users;
    ListPosition pos;

    // Sets are numbered from 0 to ssetmax, both included.
    int count() const { return g.ssetmax + 1; }
    // Returns a reference, so a set outside the table needs an empty vector that outlives the
    // call; the static one serves for that.
    const std::vector<int>& usersof(int s) const {
        static const std::vector<int> none;
        return s >= 0 && size_t(s) < users.size() ? users[size_t(s)] : none;
    }
};

void drawhelp(int grid, bool edit) {
    drawhelpline(grid, edit ? " arrows:move  Z:edit  LMB:select" : " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, edit ? " esc:exit  R:room name" : " esc:cancel  R:room name", 0);
}

void drawssetlist(const SsetList& s) {
    const int c = g.canvasgrid;
    const ListLayout l = ssetlayout();
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    drawtext(c, s.edit ? "   Exit   " : "  Cancel  ", 32, 36, g.buttontextcolour);
    drawtext(c, "Rooms", 88, 56, g.paneltextcolour);
    drawlistcolumn(c, l, s.pos, s.count());
    for (int i = 0; i < l.rows; ++i) {
        const int set = s.pos.top + i;
        // The last page may be short, and rows past the last set are left empty.
        if (set > g.ssetmax) break;
        const int y = listrowy(l, i);
        drawtext(c, hexdigits(set, 2), 40, y, g.listtextcolour);
        drawtext(c, userscolumn(s.usersof(set)), 88, y, g.paneltextcolour);
    }
    drawhelp(c, s.edit);
}

// The name of the cursor set's first user in a note under its row, until
// Esc, a click or a close; a set without a named user shows nothing.
void shownote(const SsetList& s) {
    const int room = noteroom(s.usersof(s.pos.entry()));
    if (room < 0) return;
    // The note begins 12 pixels below the top of the cursor row's text. For the last row, hand 10,
    // it covers y 240 to 255 and so still ends on the panel's bottom edge.
    const int c = g.canvasgrid, y = 80 + 16 * s.pos.hand;
    fillbox(c, 36, y, 243, y + 15, g.notecolour);
    drawtext(c, hexdigits(room, 2), 44, y + 4, g.notetextcolour);
    drawglyph(c, ':', 60, y + 4, g.notetextcolour);
    drawtext(c, notename(room), 76, y + 4, g.notetextcolour);
    drawhelpline(c, " esc:return to menu", 1);
    drawhelpline(c, "", 0);
    // Nothing is redrawn while the note is up. The key or click that closes it is used up here and
    // does not act on the list.
    for (;;) {
        canvastodisplay();
        presentscreen();
        waitinput(1);
        if (g.quitflag || g.clickgrid || keycode() == VK_ESCAPE) return;
    }
}

enum class Act { none, redraw, leave, open, note };

}  // namespace

int ssetlist(int& sset, int editmode, int roomid, std::vector<std::string>& rooms, int& scheme, int gset) {
    SsetList s;
    s.edit = editmode != 0;
    showworking();
    s.users = ssetusers(rooms);
    // The top is rounded down to a multiple of 8 although a page holds eleven rows: set 0x1D opens
    // with top 0x18 and the hand on row 5.
    s.pos.top = sset & 0xF8;
    s.pos.hand = sset & 7;
    const ListLayout l = ssetlayout();

    bool redraw = true;
    for (;;) {
        if (redraw) drawssetlist(s);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, s.pos);
        presentscreen();
        waitinput(1);

        Act act = Act::none;
        int set = s.pos.entry();
        if (g.quitflag || (g.clickgrid && clickin(32, 32, 111, 47))) {
            act = Act::leave;
        } else {
            ListInput in = listinput(l, s.pos, s.count());
            if (in.event == ListEvent::scrolled) act = Act::redraw;
            if (in.event == ListEvent::row) {
                // The row comes from the click itself, not from the cursor position read before
                // listinput.
                set = in.entry(s.pos);
                act = Act::open;
            }
            // Keys are looked at only when the list took no event and there was no click, so one
            // input cannot cause two actions.
            if (in.event == ListEvent::none && !g.clickgrid) {
                switch (keycode()) {
                case VK_ESCAPE: act = Act::leave; break;
                case 'Z':
                case VK_RETURN: act = Act::open; break;
                case 'R': act = Act::note; break;
                default: break;
                }
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::redraw: redraw = true; break;
        case Act::leave: return 1;
        case Act::open: {
            if (set < 0 || set > g.ssetmax) break;
            int tile = 0;
            if (!s.edit) {
                // Choosing takes two steps: the editor shows the set, and only its 0 makes it the
                // result. After a cancel the list is drawn again and sset keeps its value.
                if (editsset(set, tile, roomid, ssetaccept, rooms, scheme, std::string(), gset) == 0) {
                    sset = set;
                    return 0;
                }
            } else {
                // Room -1 makes the editor take the set's first user as preview room and lets it
                // be changed.
                editsset(set, tile, -1, ssetedit, rooms, scheme, std::string(), gset);
            }
            redraw = true;
            break;
        }
        case Act::note:
            shownote(s);
            redraw = true;
            break;
        }
    }
}

}  // namespace qv
