/*
 * Opens a box over the event list for one element of a text, where its type and operand fields can
 * be changed or what it refers to can be previewed. The element's type selects a set of fields;
 * each field's slot number then decides how it is drawn, which prompt or chooser edits it and how
 * the result is written. Changes go straight into the caller's text, so leaving the box neither
 * saves nor undoes anything. The elements before this one are replayed once, at opening, to find
 * the room and flags it is seen in; actions that need a room ask the user when that replay left
 * none or an uncertain one.
 */
#include "textedit/elementeditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/runechooser.h"
#include "platform/platform.h"
#include "rooms/entlisteditor.h"
#include "rooms/exitlist.h"
#include "rooms/exits.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "rooms/sseteditor.h"
#include "tables/encchooser.h"
#include "tables/encpreview.h"
#include "tables/eventparams.h"
#include "tables/shopchooser.h"
#include "tables/shoppreview.h"
#include "text/catalogue.h"
#include "text/pickers.h"
#include "text/vocabulary.h"
#include "textedit/elementcontext.h"
#include "textedit/elementfields.h"
#include "textedit/elementwrites.h"
#include "textedit/eventlist.h"
#include "textedit/tabletexts.h"
#include "textedit/textpreview.h"

namespace qv {

namespace {

const char* const programversion = "1.00";

// One open element box: the element, its context and what the next pass draws.
struct ElementBox {
    // A reference to the caller's text: each accepted field or type change is in it at once.
    std::string& text;
    int kind;
    bool edit;
    TextTable& texts;
    int roomid;
    std::vector<std::string>& rooms;
    // Entity list that stands in for the stored one when the room shown is roomid.
    const std::string& entlist;
    int top;        // the box's top y
    // A copy, so a new type can update it here while the caller's element list keeps its old
    // entry.
    EventElement e;
    ElementContext ctx;
    ElementFields fields;
    int sel = 0;
    bool screen = false;   // clear the canvas to the list's empty frame first

    // The operands are read from the text on each call, so a value just written shows in the next
    // draw without any copy to refresh.
    int a() const { return elementoperand(text, e.start, 1); }
    int b() const { return elementoperand(text, e.start, 2); }
    bool hasroom(int room) const { return room >= 0 && size_t(room) < rooms.size(); }

    void draw();
    void changetype();
    void editfield(int k);
    void preview();
    bool roomquestion();
    RoomFields currentroom() const;
    void refuse(FieldRefusal r);
    void previewexit(int id);
    bool exitroom(int id, std::string& exit, int& room, RoomFields& f);
    void choosetext(int k);
    void previewtextid(int id);
};

void ElementBox::draw() {
    const int c = g.canvasgrid;
    const int y = top;
    // Set after something has drawn over the whole canvas. The frame has to come before the box,
    // or it would cover it.
    if (screen) draweventframe();   // the list's frame, its rows left out
    screen = false;
    fillbox(c, 48, y, 263, y + 71, g.notecolour);
    fillbox(c, 56, y + 6, 239, y + 17, g.detailcolour);
    drawtext(c, controltypedesc(e.type, 0), 64, y + 8, g.notetextcolour);
    fillbox(c, 56, y + 24, 135, y + 39, g.buttoncolour);
    drawtext(c, "    OK    ", 56, y + 28, g.buttontextcolour);
    // Preview kind 8 is greyed like 0, yet it still answers with a notice, which is why the help
    // line below offers tab for it.
    const bool nopreview = fields.preview == 0 || fields.preview == 8;
    fillbox(c, 56, y + 48, 135, y + 63, nopreview ? g.disabledcolour : g.buttoncolour);
    drawtext(c, " Preview  ", 60, y + 52, nopreview ? g.disabledtextcolour : g.buttontextcolour);
    for (int k = 1; k <= 3; ++k) {
        // Slots from 0x80 up are editable fields, 1 and 2 show a parameter taken from the second
        // operand, and other values draw nothing. Row k sits at top + 8 + 16 * k, the same y
        // editfield uses for its entry box.
        const int slot = fields.slots[size_t(k - 1)];
        const int sy = y + 8 + 16 * k;
        if (slot >= 0x80)
            drawelementfield(c, slot, a(), b(), sy, kind);
        else if (slot == 1 || slot == 2)
            drawfieldparam(c, slot, b(), 192, sy);
    }
    fillbox(c, 0, 272, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour);
    drawtext(c, std::string(" enter:ok") + (fields.preview != 0 ? "  tab:preview" : ""), 0, 280,
             g.helplinetextcolour);
}

void ElementBox::changetype() {
    // Set before the picker runs, because the canvas has to be rebuilt after a cancelled choice
    // too.
    screen = true;
    int type = e.type;
    if (pickcontrol(type, kind) != 0) return;
    const std::string bytes = controldefault(type);
    // A type with no bytes would take the element out of the text, and the
    // box would then write into the element after it.
    if (bytes.empty()) return;
    replaceelement(text, e.start, e.length, bytes);
    e.type = type;
    // The next type change replaces e.length bytes, so a stale length would cut into the following
    // element or leave old bytes behind. ctx needs no update, as it depends on the elements before
    // this one, which have not moved.
    e.length = int(bytes.size());
    fields = elementfields(type);
    // The new type may have fewer fields, and the old selection could lie beyond them.
    sel = 0;
}

void ElementBox::refuse(FieldRefusal r) {
    if (r == FieldRefusal::none) return;
    const RefusalNotice n = refusalnotice(r);
    showok(n.line1, n.line2, n.x1, n.x2, 2);
}

// Text ids name speech texts: a menu or fight text chooses and previews in
// the speech table, read for that one action.
void ElementBox::choosetext(int k) {
    int v = 0;
    int chosen = 1;
    // With kind 1 the open table is the speech table itself, so it is used directly and not read
    // again.
    if (kind == 1) {
        chosen = tabletexts(texts, speechtexts, 0, v);
    } else {
        TextTable speech;
        readtexts(speech, speechtexts);
        chosen = tabletexts(speech, speechtexts, 0, v);
    }
    if (chosen == 0) refuse(writefield(text, e.start, k, v));
}

void ElementBox::previewtextid(int id) {
    TextTable speech;
    if (kind != 1) readtexts(speech, speechtexts);
    TextTable& table = kind == 1 ? texts : speech;
    std::string t;
    if (id >= 0 && size_t(id) < table.size())
        t = table[size_t(id)];
    else
        platform::consoleLine("warning: textid outside texttable$[]");
    // An id outside the table still opens the preview, with an empty text, after the console
    // warning.
    previewtext(t, 1, table, 0);
}

// Asks for the room the element is seen in when the scan left none or an
// uncertain one; false when the user cancelled the choice.
bool ElementBox::roomquestion() {
    bool choose = false;
    if (!hasroom(ctx.room)) {
        showok("Room undefined", " Select room  ", 88, 92, 2);
        choose = true;
    } else if (ctx.uncertain == 1) {
        // Any answer but yes (0) leads to the room list. Yes keeps the uncertain room for this
        // action.
        choose = askyesno("Room uncertain", "Using " + hexdigits(ctx.room, 2) + " - OK?", 88, 88, 2) != 0;
    }
    if (!choose) return true;
    screen = true;
    int room = ctx.room;
    if (roomlist(room, 0) != 0) return false;
    // The chosen room stays in ctx, so later actions in this box start from it.
    ctx.room = room;
    // The callers use the room as an index into rooms, so a choice outside it counts as a cancel.
    return hasroom(room);
}

RoomFields ElementBox::currentroom() const {
    RoomFields f;
    // Without a valid room the fields keep their defaults, so callers ask roomquestion first.
    if (hasroom(ctx.room)) decoderoom(rooms[size_t(ctx.room)], f);
    if (ctx.room == roomid && !entlist.empty()) f.npcdata = entlist;
    return f;
}

void ElementBox::editfield(int k) {
    const int kind8 = fields.slots[size_t(k - 1)];
    const int y = top + 8 + 16 * k;
    // Prompts for digits in place, over the field's own cell. A cancelled prompt writes nothing,
    // and a value writefield turns down brings up its notice.
    auto entry = [&](int mode, int length) {
        int v = 0;
        const int width = fieldboxwidth(kind8);
        if (askvalue(v, mode, length, 2, 192, 192 + width - 1, y - 2, y + 9, 8, 2) == 0)
            refuse(writefield(text, e.start, kind8, v));
    };
    int v = 0;
    // Runs a chooser that sets v and writes v when it gave 0.
    auto chosen = [&](auto chooser, int exit0 = 0) {
        // exit0 matters for local exits alone; the other choosers leave it at 0.
        if (chooser() == 0) refuse(writefield(text, e.start, kind8, v, exit0));
    };
    switch (kind8) {
    // These fields are typed in and return before screen is set, so the list behind the box stays
    // on the canvas.
    case 0x80: case 0x81: case 0x86: case 0x9A: case 0x9D: case 0x9E: case 0xA0:
        entry(0, 2);
        return;
    case 0x92: case 0x93: case 0x94: case 0x97: case 0x98:
        entry(0, 1);
        return;
    case 0x90: entry(1, 2); return;
    case 0x96: entry(3, 4); return;
    case 0x99: entry(1, 3); return;
    default: break;
    }
    screen = true;
    switch (kind8) {
    case 0x82:
    case 0x88:
        choosetext(kind8);
        break;
    case 0x83: chosen([&] { return pickshop(v, 0); }); break;
    case 0x84: chosen([&] { return exitlist(v, exitsany, ctx.room, rooms); }); break;
    case 0x85: chosen([&] { return pickoption(v, 7); }); break;
    case 0x8A: chosen([&] { return pickoption(v, 8); }); break;
    case 0x8F: chosen([&] { return pickoption(v, 9); }); break;
    case 0x87: chosen([&] { return pickenc(v, 0); }); break;
    case 0x89:
        // The chooser starts from the present operand, where most of the others start from 0.
        v = b();
        chosen([&] { return pickability(v, 0); });
        break;
    case 0x8B:
        // Vehicle exits are counted from 0x50, so the list opens there; preview kind 4 adds the
        // same base to the operand.
        v = 0x50;
        chosen([&] { return exitlist(v, exitsvehicle, ctx.room, rooms); });
        break;
    case 0x8C: {
        std::string exit;
        int room = 0;
        RoomFields f;
        // The sprite set must be that of the room the vehicle exit leads to, so the exit is
        // resolved first: a first operand of 0x32 has high half 3, giving exit 0x53.
        if (!exitroom(0x50 + (a() >> 4), exit, room, f)) break;
        int scheme = g.schemeclassic;
        chosen([&] { return editsset(f.sset, v, room, ssetpick, rooms, scheme, "", -1); });
        break;
    }
    case 0xA1: {
        if (!roomquestion()) break;
        const RoomFields f = currentroom();
        int scheme = g.schemeclassic;
        chosen([&] { return editsset(f.sset, v, ctx.room, ssetpick, rooms, scheme, "", -1); });
        break;
    }
    case 0x8D: {
        if (!roomquestion()) break;
        const int exit0 = currentroom().exit0;
        v = exit0;
        // A local exit is held relative to the room's Exit0, so writefield needs that base along
        // with the chosen id. With Exit0 at 0x120, operand 3 stands for exit 0x123.
        chosen([&] { return exitlist(v, exitslocal, ctx.room, rooms); }, exit0);
        break;
    }
    case 0x8E: {
        if (!roomquestion()) break;
        // The list, flags and room are handed over as copies; only the picked entity in v is used,
        // and changes to the rest are dropped.
        std::string list = currentroom().npcdata;
        PreviewFlags flags = ctx.flags;
        int room = ctx.room;
        chosen([&] { return editentlist(list, entlistselect, v, 0, 0, 0, room, flags, -1, rooms, texts); });
        break;
    }
    case 0x91: chosen([&] { return pickspecial(v); }); break;
    case 0x95:
        v = a() & 15;
        chosen([&] { return edittargets(v); });
        break;
    case 0x9B:
    case 0x9C:
    case 0x9F: chosen([&] { return pickrune(v, 1, kind); }); break;
    default:
        // Nothing was drawn over the canvas here, so the request to clear it is taken back.
        screen = false;
        platform::consoleLine("debug: editing unrecognised pcx " + std::to_string(kind8));
        break;
    }
}

// Reads exit id and decodes the record of the room it leads to; false, after
// saying so, when the exit names no room.
bool ElementBox::exitroom(int id, std::string& exit, int& room, RoomFields& f) {
    readexit(id, exit);
    // Byte 0 of an exit record is the room; previewexit takes the position from bytes 1 and 2.
    room = (unsigned char)exit[0];
    if (!hasroom(room)) {
        showok("Invalid roomID", " in exit data ", 88, 88, 2);
        return false;
    }
    decoderoom(rooms[size_t(room)], f);
    return true;
}

// The destination of exit id shown at the exit's cell.
void ElementBox::previewexit(int id) {
    // Needed because an id worked out from operands can fall outside the table, even below 0, as
    // in preview kind 3.
    if (id < 0 || id > g.exitmax) {
        showok("   Invalid    ", "   exit ID    ", 92, 92, 2);
        return;
    }
    std::string exit;
    int room = 0;
    RoomFields f;
    if (!exitroom(id, exit, room, f)) return;
    if (room == roomid && !entlist.empty()) f.npcdata = entlist;
    int x = (unsigned char)exit[1], y = (unsigned char)exit[2];
    int scheme = g.schemeclassic;
    // Set this late so that the notices above leave the list on the canvas.
    screen = true;
    viewroom(room, f.map, f.npcdata, f.gset, f.sset, f.npcset, 0, viewposition, x, y, scheme);
}

void ElementBox::preview() {
    const int av = a(), bv = b();
    switch (fields.preview) {
    case 1:
    case 2:
        screen = true;
        // Kind 1 has a 12-bit id with its top four bits in the low half of the first operand: 0x12
        // and 0x34 give text 0x234. Kind 2 has the second operand alone.
        previewtextid(fields.preview == 1 ? (av & 15) * 256 + bv : bv);
        break;
    // The low half of the first operand counts from 5: 6 with second operand 0x23 gives exit
    // 0x123, while 4 gives a negative id, which previewexit reports as invalid.
    case 3: previewexit(((av & 15) - 5) * 256 + bv); break;
    case 4: previewexit(0x50 + (av >> 4)); break;
    case 5:
        if (roomquestion()) previewexit(currentroom().exit0 + bv);
        break;
    case 6:
    case 10: {
        if (!roomquestion()) break;
        std::string list = currentroom().npcdata;
        PreviewFlags flags = ctx.flags;
        int entity = 0, room = ctx.room;
        screen = true;
        // Kind 6 passes the entity named in the high half of the first operand, kind 10 passes -1
        // for none. What comes back in entity is not used.
        editentlist(list, entlistview, entity, 0, 0, 0, room, flags, fields.preview == 6 ? av >> 4 : -1, rooms,
                    texts);
        break;
    }
    case 7:
        screen = true;
        previewshopid(bv);
        break;
    case 8:
        showok("Cannot preview", std::string("   in v") + programversion + "   ", 88, 88, 2);
        break;
    case 9:
        screen = true;
        previewenc(bv);
        break;
    default: break;
    }
}

}  // namespace

void editelement(std::string& text, int kind, int editflag, TextTable& texts, int roomid,
                 std::vector<std::string>& rooms, const std::string& entlist,
                 const std::vector<EventElement>& elements, int index, int boxtop) {
    // Without this test a bad index would read outside the list; the box simply does not open.
    if (index < 0 || size_t(index) >= elements.size()) return;
    ElementBox box{text, kind, editflag != 0, texts, roomid, rooms, entlist, boxtop, elements[size_t(index)], {}, {}};
    box.ctx = elementcontext(text, elements, index, roomid, rooms);
    // Must precede the loop, since the first draw already reads the slots.
    box.fields = elementfields(box.e.type);
    const int y = boxtop;
    for (;;) {
        box.draw();
        canvastodisplay();
        // When editing, position 0 is the type line and 1 to count are the fields. When viewing, 0
        // is OK and 1 is Preview, 24 apart like the buttons.
        if (box.edit)
            drawhand(g.displaygrid, box.sel == 0 ? 48 : 184, y + 8 + 16 * box.sel);
        else
            drawhand(g.displaygrid, 48, y + 28 + 24 * box.sel);
        presentscreen();
        waitinput(1);
        if (g.quitflag) return;
        // Read on each pass, because a type change can alter the number of fields.
        const int count = box.fields.count;
        if (g.clickgrid != 0) {
            if (clickin(56, y + 24, 135, y + 39)) return;
            if (clickin(56, y + 48, 135, y + 63)) {
                box.preview();
            } else if (box.edit && clickin(56, y + 6, 239, y + 16)) {
                box.changetype();
            } else if (box.edit && clickin(192, y + 20, 255, y + 67)) {
                // Three bands of 16 from y + 20: a click at y + 37 gives 17 / 16 = 1, so field 2.
                // The test against count drops clicks on unused rows.
                const int r = (g.clicky - (y + 20)) / 16;
                if (r + 1 <= count) box.editfield(r + 1);
            }
            continue;
        }
        switch (keycode()) {
        case VK_RETURN:
        // Both keys just close the box, as the changes are already in the text.
        case VK_ESCAPE: return;
        case VK_TAB: box.preview(); break;
        case VK_UP: box.sel = box.edit ? std::max(0, box.sel - 1) : 0; break;
        // When editing, the hand does not reach the two buttons; Enter and Tab do their work.
        case VK_DOWN: box.sel = box.edit ? std::min(count, box.sel + 1) : 1; break;
        case 'Z':
            if (!box.edit) {
                if (box.sel == 0) return;
                box.preview();
            } else if (box.sel == 0) {
                box.changetype();
            } else if (box.sel <= count) {
                box.editfield(box.sel);
            }
            break;
        default: break;
        }
    }
}

}  // namespace qv
