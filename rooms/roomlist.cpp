/*
 * Shows the rooms eleven to a page in a loop that first turns each click or key into one action
 * and then carries it out. In edit mode the whole table is loaded once, the room editor replaces
 * single records in memory, and saving checks the total size before the table is written in one
 * go. In choose mode the records stay empty in memory, a preview reads its record from the working
 * copy, and the result is a room number. The page position is shared by the drawing, the input
 * handling and the jump prompt.
 */
#include "rooms/roomlist.h"

#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/names.h"
#include "rooms/roomeditor.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"

namespace qv {

namespace {

// Built on each use: the colours are program-wide values a settings file can change.
ListLayout roomlayout() {
    ListLayout r;
    r.rows = 11;
    r.rowy = 60;
    r.rowstep = 16;
    r.handx = 16;
    r.column = {24, 52, 55, 235};
    r.columncolour = g.listcolour;
    placescrollbars(r);
    // The area starts four pixels above the first text row, and eleven bands of 16 pixels take it
    // from y 56 to y 231.
    r.rowarea = {24, 56, 55, 56 + 16 * 11 - 1};
    return r;
}

// The list's state while it is open.
struct RoomList {
    bool edit = false;
    std::vector<std::string> rooms;   // edit mode: the whole table
    // Set when the room editor returns with a save, whether or not the bytes differ; it decides if
    // cancelling asks first.
    bool changed = false;
    ListPosition pos;

    int count() const { return g.roommax + 1; }
    long used() const { return roomsneeded(rooms); }
    // Both ends belong to the space, hence the added one: 0x100 to 0x1FF is 256 bytes.
    long space() const { return long(g.roomend) - long(g.roomstart) + 1; }
};

// A name as one row shows it: up to 20 characters whole, a longer one cut to
// its first 19 with the two-dot glyph after them.
void drawroomname(int grid, const std::string& name, int x, int y, int colour) {
    if (name.size() > 20) {
        drawtext(grid, name.substr(0, 19), x, y, colour);
        drawglyph(grid, g.dotsglyph, x + 8 * 19, y, colour);
    } else {
        drawtext(grid, name, x, y, colour);
    }
}

void drawroomlist(const RoomList& s) {
    int c = g.canvasgrid;
    const ListLayout l = roomlayout();
    clearcanvas();
    fillbox(c, 16, 12, 271, 251, g.panelcolour);
    if (s.edit) {
        fillbox(c, 24, 20, 87, 35, g.buttoncolour);
        drawtext(c, "  Save  ", 24, 24, g.buttontextcolour);
        fillbox(c, 104, 20, 167, 35, g.buttoncolour);
        drawtext(c, " Cancel ", 104, 24, g.buttontextcolour);
        long used = s.used(), space = s.space();
        drawtext(c, "used:", 184, 20, g.paneltextcolour);
        drawtext(c, rightjustified(int(used), 4), 184, 28, used > space ? g.warningcolour : g.paneltextcolour);
        drawtext(c, "/", 216, 28, g.paneltextcolour);
        drawtext(c, rightjustified(int(space), 4), 224, 28, g.paneltextcolour);
        drawtext(c, "Size", 64, 44, g.paneltextcolour);
    } else {
        fillbox(c, 24, 20, 87, 35, g.buttoncolour);
        drawtext(c, " Cancel ", 24, 24, g.buttontextcolour);
    }
    drawtext(c, "Description", 104, 44, g.paneltextcolour);
    drawlistcolumn(c, l, s.pos, s.count());
    for (int k = 0; k < l.rows; ++k) {
        int room = s.pos.top + k;
        // The opening room and the jump prompt can put the last room on the top row, so a page may
        // run past the table; stopping here keeps the index into s.rooms in range.
        if (room > g.roommax) break;
        int y = listrowy(l, k);
        drawtext(c, hexdigits(room, 2), 32, y, g.listtextcolour);
        if (s.edit) drawtext(c, rightjustified(int(s.rooms[size_t(room)].size()), 2), 72, y, g.paneltextcolour);
        drawroomname(c, roomname(room), 104, y, g.paneltextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 2);
    drawhelpline(c, s.edit ? " enter:save  esc:cancel  X:preview" : " esc:cancel  X:preview", 1);
    drawhelpline(c, " tab:jump", 0);
}

// The record of a room as the list holds it: in edit mode the one in memory
// (edits not yet saved show), else the one stored in the working copy.
std::string roomrecord(const RoomList& s, int room) {
    if (s.edit) return s.rooms[size_t(room)];
    std::string rec;
    RomReader file;
    readroom(file, room, rec);
    return rec;
}

// Works on the record as the list holds it, so edits not yet saved can be looked at. A record too
// short to decode leaves the fields at their defaults, and the view is opened with those. The
// starting position is the one decoderoom found for the map.
void previewroom(const RoomList& s, int room) {
    showworking();
    RoomFields f;
    decoderoom(roomrecord(s, room), f);
    int x = f.lastx, y = f.lasty, scheme = g.schemeclassic;
    viewroom(room, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewonly, x, y, scheme);
}

// The prompt is placed over the space figures, which are wiped first, so the caller has to redraw
// the list whatever the answer was. A room number in 0..roommax goes to the top row with the hand
// on it; anything else leaves the position alone.
void jump(RoomList& s) {
    fillbox(g.canvasgrid, 184, 20, 255, 35, g.panelcolour);
    int value = 0;
    if (askvalue(value, 0, 2, 2, 184, 215, 22, 33, 8, 2) == 0 && value >= 0 && value <= g.roommax) {
        s.pos.top = value;
        s.pos.hand = 0;
    }
}

// close is for quitting and returns without a question, while cancel may ask about unsaved edits.
// edit, choose and preview act on the room number worked out along with the action.
enum class Act { none, redraw, save, cancel, close, edit, choose, preview };

}  // namespace

int roomlist(int& roomid, int editmode) {
    RoomList s;
    s.edit = editmode != 0;
    s.pos.top = roomid >= 0 && roomid <= g.roommax ? roomid : 0;
    s.rooms.assign(size_t(s.count()), std::string());
    if (s.edit) loadrooms(s.rooms);
    const ListLayout l = roomlayout();
    bool redraw = true;
    for (;;) {
        if (redraw) drawroomlist(s);
        redraw = false;
        canvastodisplay();
        drawlisthand(g.displaygrid, l, s.pos);
        presentscreen();
        waitinput();

        Act act = Act::none;
        // The entry under the hand is what the keys act on; a row event from the list replaces it
        // below.
        int room = s.pos.entry();
        if (g.quitflag) {
            act = Act::close;
        } else if (g.clickgrid && g.clicky >= 20 && g.clicky <= 35 && g.clickx >= 24 && g.clickx <= 103) {
            // Choose mode has its Cancel button where edit mode has Save, so the same area means
            // one or the other by mode.
            act = s.edit ? Act::save : Act::cancel;
        } else if (g.clickgrid && g.clicky >= 20 && g.clicky <= 35 && g.clickx >= 104 && g.clickx <= 183) {
            if (s.edit) act = Act::cancel;
        } else {
            ListInput in = listinput(l, s.pos, s.count());
            if (in.event == ListEvent::scrolled) act = Act::redraw;
            if (in.event == ListEvent::row) {
                room = in.entry(s.pos);
                act = s.edit ? Act::edit : Act::choose;
            }
            // Keys are looked at only when the list made no use of the input, so a key that
            // scrolled the page is not acted on twice.
            if (in.event == ListEvent::none && !g.clickgrid) {
                switch (keycode()) {
                case VK_ESCAPE: act = Act::cancel; break;
                case 'Z': act = s.edit ? Act::edit : Act::choose; break;
                case VK_RETURN: act = s.edit ? Act::save : Act::choose; break;
                case 'X': act = Act::preview; break;
                case VK_TAB:
                case 'J':
                    jump(s);
                    act = Act::redraw;
                    break;
                default: break;
                }
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::redraw: redraw = true; break;
        case Act::close: return 1;
        case Act::cancel:
            // An answer other than 0 returns to the list with the edits still in memory; with
            // nothing changed the question is skipped.
            if (s.edit && s.changed && askyesno("Abandon edits ", "to room data? ", 92, 92, 2) != 0) {
                redraw = true;
                break;
            }
            return 1;
        case Act::save:
            // writerooms checks the bank and the image's end on its own; a
            // table it refuses is left in memory like an over-full one.
            if (s.used() > s.space()) {
                showok("  Designated  ", "space exceeded", 88, 88, 2);
                redraw = true;
                break;
            }
            // On a refusal or failure the loop goes on with the records and the changed mark
            // untouched, so the user can shorten a record and save again.
            if (int r = writerooms(s.rooms); r != roomswritten) {
                if (r == roomsrefused)
                    showok("  Designated  ", "space exceeded", 88, 88, 2);
                else
                    showok(" Save failed  ", "  room data   ", 88, 88, 2);
                redraw = true;
                break;
            }
            return 0;
        case Act::edit:
            if (room >= 0 && room <= g.roommax) {
                std::string rec = s.rooms[size_t(room)];
                // The editor gets a copy of the record, while the used figure still counts the one
                // in the table. That lets it work out the new total by taking the old length off
                // and adding the edited one.
                if (editroom(room, rec, s.used(), s.space(), s.rooms) == 0) {
                    s.rooms[size_t(room)] = rec;
                    s.changed = true;
                }
                // Quitting from inside the editor ends the list without writing the table.
                if (g.quitflag) return 1;
            }
            redraw = true;
            break;
        case Act::choose:
            if (room >= 0 && room <= g.roommax) {
                roomid = room;
                return 0;
            }
            break;
        case Act::preview:
            if (room >= 0 && room <= g.roommax) {
                previewroom(s, room);
                if (g.quitflag) return 1;
            }
            redraw = true;
            break;
        }
    }
}

}  // namespace qv
