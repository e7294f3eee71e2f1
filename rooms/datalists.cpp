/*
 * Keeps a set of maps or entity lists in memory while the user edits, adds, deletes or transfers
 * them. startdatalists fills the one DataLists, keys and clicks change it, and savedatalists,
 * reached through saved, writes it out. The loop in editdatalists redraws the canvas when asked
 * to, lays the help lines and the hand over the display on each pass, waits for input and turns it
 * into one operation on a row. The rows are the blocks plus a closing ADD row, so an index is
 * tested with isentry or addrow before it reaches a block. While d.pending is 0 or more, a default
 * is being selected and Z, X and Escape act differently.
 */
#include "rooms/datalists.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/chestlist.h"
#include "rooms/datablocks.h"
#include "rooms/entlisteditor.h"
#include "rooms/maphook.h"
#include "rooms/roomentchooser.h"
#include "rooms/roommapchooser.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "text/texttables.h"

namespace qv {

namespace {

constexpr int pagerows = 10;

ListLayout managerlayout() {
    ListLayout l;
    l.rows = pagerows;
    l.rowy = 80;
    l.handx = 8;
    l.column = {16, 72, 55, 239};
    l.columncolour = g.listcolour;
    placescrollbars(l);
    l.rowarea = {16, 76, 55, 235};
    return l;
}

// The list rows: the entries and the ADD row after them.
int rowcount(const DataLists& d) { return int(d.blocks.size()) + 1; }
// With 15 blocks, 0 to 14 are entries, 15 is the ADD row and 16 is neither, so isentry and addrow
// can both be false.
bool addrow(const DataLists& d, int e) { return e == int(d.blocks.size()); }
bool isentry(const DataLists& d, int e) { return e >= 0 && e < int(d.blocks.size()); }

bool maps(const DataLists& d) { return d.kind == mapblocks; }

// A room number as the screen shows it: two hex digits, three above 0xFF.
std::string roomhex(int r) { return hexdigits(r, r > 0xFF ? 3 : 2); }

// A space filled to its last byte keeps the normal colour; the warning colour needs used to be
// greater than space. Both numbers are right-justified in width characters, so they line up with
// the slash whatever their size.
void drawtotal(int c, long used, long space, int x, int slash, int spacex, int width) {
    drawtext(c, rightjustified(int(used), width), x, 16, used > space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, '/', slash, 16, g.paneltextcolour);
    drawtext(c, rightjustified(int(space), width), spacex, 16, g.paneltextcolour);
}

// e must be an entry: it indexes the blocks here with no test, and drawmanager checks it first. A
// deleted block shows the number of its default entry where the others show their size.
void drawentry(int c, const DataLists& d, int e, int y) {
    const DataBlock& b = d.blocks[size_t(e)];
    drawtext(c, rightjustified(e, 3), 24, y, g.listtextcolour);
    drawtext(c, b.isnew ? "----" : hexdigits(b.oldword, 4), 72, y, g.paneltextcolour);
    if (b.deleted) {
        drawglyph(c, g.arrowglyph, 112, y, g.warningcolour);
        drawtext(c, std::to_string(b.defaultentry), 120, y, g.paneltextcolour);
    } else if (maps(d)) {
        drawtext(c, rightjustified(int(b.contents.size()), 5), 112, y, g.paneltextcolour);
    } else {
        // The region letter takes the first of the five character cells, so a list's size gets
        // four digits from x 120 where a map's gets five from x 112.
        drawglyph(c, b.region == regionb ? 'B' : 'A', 112, y, g.paneltextcolour);
        drawtext(c, rightjustified(int(b.contents.size()), 4), 120, y, g.paneltextcolour);
    }
    if (b.users.empty()) {
        drawtext(c, "none", 160, y, g.paneltextcolour);
        return;
    }
    // The first five users, lowest first, as far as the panel reaches.
    std::string rooms;
    for (size_t k = 0; k < b.users.size() && k < 5; ++k) {
        std::string next = roomhex(b.users[k]) + " ";
        // The space after the last number is not counted, as it may run past the edge. Five
        // two-digit rooms end at 160 + 8 x 14 = 272 and all fit; a fourth three-digit room would
        // end at 160 + 8 x 15 = 280, past 279, so only three of those are shown.
        if (160 + 8 * int(rooms.size() + next.size() - 1) > 279) break;
        rooms += next;
    }
    drawtext(c, rooms, 160, y, g.paneltextcolour);
}

// The totals come from the caller instead of being worked out here, so the figures on the screen
// are the same ones editdatalists hands to the editors.
void drawmanager(const DataLists& d, const DataTotals& t, const ListLayout& l, const ListPosition& p) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 255, g.panelcolour);
    drawtext(c, "used:", 16, 16, g.paneltextcolour);
    if (maps(d)) {
        drawtotal(c, t.used, t.space, 64, 104, 112, 5);
    } else {
        drawglyph(c, 'A', 72, 16, g.paneltextcolour);
        drawtotal(c, t.useda, t.spacea, 88, 120, 128, 4);
        drawglyph(c, 'B', 176, 16, g.paneltextcolour);
        drawtotal(c, t.usedb, t.spaceb, 192, 224, 232, 4);
    }
    fillbox(c, 16, 32, 95, 47, g.buttoncolour);
    drawtext(c, "   Save   ", 16, 36, g.buttontextcolour);
    fillbox(c, 112, 32, 191, 47, g.buttoncolour);
    drawtext(c, "  Cancel  ", 112, 36, g.buttontextcolour);
    drawtext(c, "Orig.", 64, 56, g.paneltextcolour);
    drawtext(c, " addr.", 64, 64, g.paneltextcolour);
    drawtext(c, "Size/", 112, 56, g.paneltextcolour);
    drawtext(c, " Def.", 112, 64, g.paneltextcolour);
    drawtext(c, "Rooms", 160, 56, g.paneltextcolour);
    drawlistcolumn(c, l, p, rowcount(d));
    // A row past the ADD row passes neither test and gets no text, which is the usual case in a
    // list shorter than the page.
    for (int r = 0; r < l.rows; ++r) {
        int e = p.top + r, y = listrowy(l, r);
        if (addrow(d, e))
            drawtext(c, "ADD", 24, y, g.listtextcolour);
        else if (isentry(d, e))
            drawentry(c, d, e, y);
    }
}

// Drawn on the display grid and not on the canvas, because the lines depend on the row under the
// hand, and the hand can move without a canvas redraw. A pending default selection replaces the
// whole text, since the keys then mean something else.
void drawmanagerhelp(const DataLists& d, const ListPosition& p) {
    int dg = g.displaygrid;
    fillbox(dg, 0, 264, 287, 287, g.helplinecolour);
    if (d.pending >= 0) {
        drawtext(dg, maps(d) ? " select a map to default to" : " select npc data to default to", 0, 264,
                 g.helplinetextcolour);
        drawtext(dg, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour);
        drawtext(dg, " esc:cancel  X:preview  R:room name", 0, 280, g.helplinetextcolour);
        return;
    }
    bool onentry = isentry(d, p.entry());
    drawtext(dg, std::string(" arrows:move  LMB:select") + (maps(d) ? "" : "  V:chests"), 0, 264,
             g.helplinetextcolour);
    drawtext(dg, std::string(" enter:save  esc:cancel  R:room name") + (!maps(d) && onentry ? "  C:transfer" : ""), 0,
             272, g.helplinetextcolour);
    drawtext(dg, addrow(d, p.entry()) ? " Z:add  tab:advanced" : " Z:edit  X:delete  tab:advanced", 0, 280,
             g.helplinetextcolour);
}

void selectmessage(const DataLists& d, bool again) {
    if (maps(d))
        showok(again ? "Select new map" : " Select a map ", "to default to ", 88, 92, 3);
    else
        showok(" Select data  ", "to default to ", 92, 92, 3);
}

// The preview during default selection: the entry's map in the room view,
// drawn with the tilesets and NPCs of its first user (room 0 when it has none
// or is not among the records), or its entity list in the list editor's view
// mode over that room, with the totals of the entry's region.
void preview(DataLists& d, const DataTotals& shown, int e) {
    if (!isentry(d, e) || d.blocks[size_t(e)].vacant) return;
    const DataBlock& b = d.blocks[size_t(e)];
    int room = b.users.empty() ? 0 : b.users[0];
    // The first user is a room number about to be used as an index into the records, so one
    // outside them falls back to room 0 before either view sees it.
    if (room < 0 || size_t(room) >= d.rooms.size()) room = 0;
    if (!maps(d)) {
        TextTable texts;
        readtexts(texts, speechtexts);
        // The list editor gets a copy that is dropped on return, so a preview cannot alter the
        // block.
        std::string copy = b.contents;
        PreviewFlags flags;
        int entity = 0;
        editentlist(copy, entlistview, entity, int(copy.size()), int(regionused(shown, b.region)),
                    int(regionspace(shown, b.region)), room, flags, -1, d.rooms, texts);
        return;
    }
    RoomFields f;
    // With no records at all even room 0 fails this test, and f keeps the values it was
    // constructed with.
    if (size_t(room) < d.rooms.size()) decoderoom(d.rooms[size_t(room)], f);
    int x = f.lastx, y = f.lasty, scheme = g.schemeclassic;
    viewroom(room, b.contents, f.npcdata, f.gset, f.sset, f.npcset, 1, viewonly, x, y, scheme);
}

// Edit on an entity list: the list editor on a copy of the contents, with the
// totals of the entry's region as the screen last showed them; a saved list
// replaces the contents and marks the manager changed.
void editlist(DataLists& d, const DataTotals& shown, int e) {
    const DataBlock& b = d.blocks[size_t(e)];
    // A deleted entry does not get this far from the Z key, which sends it to reselectdefault
    // first; a vacant one does, and is left alone here.
    if (!b.vacant && !b.deleted) editblocklist(d, shown, e);
}

// Edit on a map: the map editor on a copy of the contents, over the tilesets
// of the entry's first user (room 0 when it has none), with the totals as the
// screen last showed them; a saved map replaces the contents and marks the
// manager changed.
void editblockmap(DataLists& d, const DataTotals& shown, int e) {
    DataBlock& b = d.blocks[size_t(e)];
    if (b.vacant || b.deleted) return;
    int room = b.users.empty() ? 0 : b.users[0];
    std::string copy = b.contents;
    // Any result other than 0 drops the copy, so the block's contents and the changed flag stay as
    // they were.
    if (openmapeditor(copy, long(b.contents.size()), shown.used, shown.space, room) != 0) return;
    b.contents = copy;
    d.changed = true;
}

// Advanced add: a block chosen by its address in the space (room 0 supplies
// the preview); gives the entry filled, or -1.
int addbyaddress(DataLists& d) {
    int offset = 0;
    if (maps(d)) {
        offset = g.mapstart;
        // With no room records the picker is given an empty record, as there is no rooms[0] to
        // read.
        const std::string rec = d.rooms.empty() ? std::string() : d.rooms[0];
        if (pickmapaddr(offset, rec, 0, g.schemeclassic) != 0) return -1;
    } else {
        offset = g.npc1start;
        if (pickentlistaddr(offset, 0, d.rooms) != 0) return -1;
    }
    // Starts at -1 so that the caller is told of no entry when advancedadd does not fill one in;
    // the caller then leaves the list position alone.
    int slot = -1;
    if (advancedadd(d, offset, slot) == datalisted) {
        if (maps(d))
            showok(" This map is  ", "already listed", 92, 88, 3);
        else
            showok(" This data is ", "already listed", 88, 88, 3);
        return -1;
    }
    return slot;
}

// The room-name note under the target row; true when the window was closed.
bool roomnote(const DataLists& d, int e, int row) {
    // The ADD row, a block without users and a room beyond the name table have no note to show.
    // The result is false for them, as it is after a normal return, so the manager goes on.
    if (!isentry(d, e) || d.blocks[size_t(e)].users.empty()) return false;
    int room = d.blocks[size_t(e)].users[0];
    if (room < 0 || size_t(room) >= g.roomnames.size()) return false;
    // Row 0 puts the note at y 92 to 107, row 3 at y 140 to 155.
    int c = g.canvasgrid, y = 92 + 16 * row;
    fillbox(c, 20, y, 227, y + 15, g.notecolour);
    drawtext(c, roomhex(room), 28, y + 4, g.notetextcolour);
    // The colon follows the digits: 28 + 2 x 8 = 44 after a two-digit room, 28 + 3 x 8 = 52 after
    // a three-digit one.
    drawglyph(c, ':', room > 0xFF ? 52 : 44, y + 4, g.notetextcolour);
    drawtext(c, g.roomnames[size_t(room)].substr(0, 20), 60, y + 4, g.notetextcolour);
    // The note and this help text go on the canvas, unlike the manager's own help lines, because
    // the loop below copies only the canvas to the display. They stay there until the manager is
    // redrawn, so the caller must ask for a redraw.
    fillbox(c, 0, 264, 287, 287, g.helplinecolour);
    drawtext(c, " esc:return to menu", 0, 272, g.helplinetextcolour);
    for (;;) {
        canvastodisplay();
        presentscreen();
        waitinput(1);
        if (g.quitflag) return true;
        if (g.clickgrid != 0 || keycode() == VK_ESCAPE) return false;
    }
}

// Cancel: asks before dropping changes, unless the window is closing. True
// when the manager ends.
bool cancelled(const DataLists& d, bool closing) {
    // The question comes up only when there are changes and the window is still open; an answer of
    // 0 ends the manager.
    if (!d.changed || closing) return true;
    return maps(d) ? askyesno("Abandon edits ", "   to maps?   ", 92, 88, 3) == 0
                   : askyesno("Abandon edits ", " to NPC data? ", 92, 88, 3) == 0;
}

// Save: true when written and the manager ends.
bool saved(DataLists& d) {
    // Any result but datadone shows a message and gives false, which keeps the manager open so
    // that the user can go on editing and try again.
    switch (savedatalists(d)) {
    case datadone: return true;
    case dataspaceexceeded: showok("  Designated  ", "space exceeded", 88, 88, 3); break;
    case datanoend: showok("  Data block  ", " without END  ", 88, 88, 3); break;
    default: showok("  Unable to   ", "  open file   ", 92, 92, 3); break;
    }
    return false;
}

// The copy must come first, or it would overwrite the help lines and the hand. As the hand is
// never put on the canvas, moving it needs no erasing: the next copy removes the old one.
void drawpass(const DataLists& d, const ListLayout& l, const ListPosition& p) {
    canvastodisplay();
    drawmanagerhelp(d, p);
    drawlisthand(g.displaygrid, l, p);
    presentscreen();
}

}  // namespace

void drawdatalists(const DataLists& d, const ListPosition& p) {
    const ListLayout l = managerlayout();
    drawmanager(d, datatotals(d), l, p);
    drawpass(d, l, p);
}

// Ends with 0 only after a successful save, and with 1 after a confirmed cancel or when the window
// closes. The editors, the preview, the address pickers and the chest list wait for input
// themselves, so g.quitflag is tested after them; a close there leaves at once, with no question
// and no save.
int editdatalists(int mode) {
    enum { none, save, cancel, zkey, xkey, ckey, rkey, tabkey, vkey };
    DataLists d;
    startdatalists(d, mode == 0 ? mapblocks : entlistblocks);
    const ListLayout l = managerlayout();
    ListPosition p;
    // Each operation below sets redraw, so these are worked out again before the next input is
    // handled and an editor is not given figures from before the last change.
    DataTotals shown;   // the totals of the last drawing: the editors are given these
    bool redraw = true;
    for (;;) {
        if (redraw) {
            shown = datatotals(d);
            drawmanager(d, shown, l, p);
            redraw = false;
        }
        drawpass(d, l, p);
        waitinput(1);

        if (g.quitflag) {
            cancelled(d, true);
            return 1;
        }
        // Keys act on the row under the hand. A click on a list row puts that row here instead and
        // counts as Z.
        int op = none, row = p.hand;
        const bool selecting = d.pending >= 0;
        if (g.clickgrid != 0) {
            if (clickin(16, 32, 95, 47)) {
                op = save;
            } else if (clickin(112, 32, 191, 47)) {
                op = cancel;
            } else {
                ListInput in = listinput(l, p, rowcount(d));
                if (in.event == ListEvent::row) {
                    op = zkey;
                    row = in.row;
                } else if (in.event == ListEvent::scrolled) {
                    // The rows are part of the canvas, so a scroll needs it drawn again; a moved
                    // hand does not, as drawpass draws it on each pass.
                    redraw = true;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE:
                // During a selection Escape ends just the selection and the manager goes on;
                // otherwise it is the same as the Cancel button.
                if (selecting) {
                    int e = enddefault(d);
                    p.top = e;
                    p.hand = 0;
                    redraw = true;
                } else {
                    op = cancel;
                }
                break;
            case VK_RETURN: op = save; break;
            case 'Z': op = zkey; break;
            case 'X': op = xkey; break;
            case 'C': op = ckey; break;
            case 'R': op = rkey; break;
            case VK_TAB: op = tabkey; break;
            case 'V': op = vkey; break;
            default:
                if (listinput(l, p, rowcount(d)).event == ListEvent::scrolled) redraw = true;
                break;
            }
        }

        // Turns a screen row into a list index: with top 12, row 3 is entry 15, or the ADD row
        // when there are 15 blocks.
        const int e = p.top + row;
        switch (op) {
        case save:
            if (saved(d)) return 0;
            redraw = true;
            break;
        case cancel:
            if (cancelled(d, false)) return 1;
            redraw = true;
            break;
        case zkey:
            // The order of these tests matters. A pending selection comes first, as Z then names a
            // default and must not open an editor or add a block. The deleted test comes before
            // the two edit branches, so that Z on a deleted entry asks for another default
            // instead.
            if (selecting) {
                int bring = -1;
                int r = choosedefault(d, e, bring);
                if (r == datadefaultrefused)
                    showok("Cannot default", maps(d) ? "to deleted map" : " to this data ", 88, 88, 3);
                // bring stays below 0 when choosedefault names no entry to show, and the list then
                // keeps its position.
                if (bring >= 0) bringintoview(p, l, bring, rowcount(d));
            } else if (addrow(d, e)) {
                bringintoview(p, l, addblock(d), rowcount(d));
            } else if (isentry(d, e) && d.blocks[size_t(e)].deleted) {
                if (reselectdefault(d, e) == dataselect) selectmessage(d, true);
            } else if (isentry(d, e) && !maps(d)) {
                editlist(d, shown, e);
                if (g.quitflag) return 1;
            } else if (isentry(d, e)) {
                editblockmap(d, shown, e);
                if (g.quitflag) return 1;
            }
            redraw = true;
            break;
        case xkey:
            if (selecting) {
                preview(d, shown, e);
                if (g.quitflag) return 1;   // the window closed inside the view
            } else {
                // A result of dataselect means the delete still needs a default from the user, so
                // the message asks for one; Z and X take their selection meanings while d.pending
                // is set.
                int r = deleteblock(d, e);
                if (r == datadeleterefused)
                    showok("Cannot delete ", maps(d) ? "a default map " : " default data ", 92, 92, 3);
                else if (r == dataselect)
                    selectmessage(d, false);
            }
            redraw = true;
            break;
        case ckey:
            // Only entity lists have two regions to move between, so C does nothing for maps, nor
            // while a default is being selected.
            if (!maps(d) && !selecting) transferblock(d, e);
            redraw = true;
            break;
        case tabkey:
            if (!selecting) {
                int slot = addbyaddress(d);
                if (g.quitflag) return 1;
                if (slot >= 0) bringintoview(p, l, slot, rowcount(d));
            }
            redraw = true;
            break;
        case vkey:
            if (!maps(d)) {
                chestlist(d, shown);
                if (g.quitflag) return 1;
            }
            redraw = true;
            break;
        case rkey: {
            bool closed = roomnote(d, e, row);
            redraw = true;
            if (closed) return 1;
            break;
        }
        default: break;
        }
    }
}

}  // namespace qv
