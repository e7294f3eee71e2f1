/*
 * Shows an entity list nine rows at a time and lets the user view it, edit it or select an NPC
 * from it, by mode. editentlist splits the caller's bytes into a Session, then repeats draw, wait
 * and act until act returns something other than stay; the result decides what goes back to the
 * caller. act sends clicks and keys to the configuration fields or through actonrow to the record
 * under the cursor. Presence and NPC IDs are worked out anew from the list and flags at each
 * drawing or selection, so they follow the edits.
 */
#include "rooms/entlisteditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "platform/platform.h"
#include "rooms/entityconvert.h"
#include "rooms/entityeditor.h"
#include "rooms/npcpics.h"
#include "rooms/previewflags.h"
#include "rooms/responserules.h"
#include "rooms/responses.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"

namespace qv {

namespace {

constexpr int pagerows = 9;

// The preview room's flags byte and NPC picture set, as the record's layout
// gives them (a record of fewer than 8 bytes holds neither; a set only with
// an entity list and a record that reaches it).
void previewroom(const std::string& rec, int& flags, int& npcset) {
    flags = rec.size() >= size_t(roomminlength) ? roombyte(rec, roomflagsat) : 0;
    npcset = rec.size() >= size_t(roomminlength) && roomhasentities(flags) && roomholdsentword(rec)
                 ? roombyte(rec, roomnpcsetat)
                 : 0;
}

int previewnpcset(const EntListEditor& e, const std::vector<std::string>& rooms) {
    int flags = 0, npcset = 0;
    previewroom(previewroomrecord(rooms, e.roomid), flags, npcset);
    return npcset;
}

std::string hexbytes(const std::string& rec) {
    std::string out;
    for (unsigned char c : rec) out += "0x" + hexdigits(c, 2) + " ";
    return out;
}

// The flags the presence rules see: none unless the caller gave them.
PreviewFlags activeflags(const EntListEditor& e) { return e.flagsgiven ? e.flags : PreviewFlags(); }

bool counted(NpcStatus s) { return s == NpcStatus::present || s == NpcStatus::clone || s == NpcStatus::treasure; }

struct ModeTexts {
    const char* button1;
    const char* button2;
    const char* help1;
    const char* help2;
    const char* help3;
};

// The table runs view, edit, select and is indexed by that order, not by the values of the mode
// constants; an unlisted mode gets the view texts. A null button2 means that the second button is
// not drawn.
const ModeTexts& modetexts(int mode) {
    static const ModeTexts texts[] = {
        {"  Exit  ", nullptr, " arrows:move  LMB:select", " esc:exit  ", " Z:see map  X:preview  "},
        {"  Save  ", " Cancel ", " arrows:move  LMB:select  M:edit max", " enter:save  esc:cancel  ",
         " Z:edit  X:insert  C:delete  V:swap"},
        {" Cancel ", nullptr, " arrows:move  LMB:select", " esc:cancel  ", " Z:select  X:preview  C:see map"},
    };
    return texts[mode == entlistedit ? 1 : mode == entlistselect ? 2 : 0];
}

void drawconfig(const EntListEditor& e, const std::vector<std::string>& rooms) {
    int c = g.canvasgrid;
    int roomflags = 0, npcset = 0;
    previewroom(previewroomrecord(rooms, e.roomid), roomflags, npcset);
    drawtext(c, "Room", 16, 40, g.paneltextcolour);
    fillbox(c, 64, 38, 95, 49, e.roomchangeable ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, hexdigits(e.roomid & 0xFF, 2), 72, 40, g.fieldtextcolour);
    if (!roomhasentities(roomflags)) drawglyph(c, '?', 88, 40, g.warningcolour);

    drawtext(c, "Flags", 16, 56, g.paneltextcolour);
    fillbox(c, 64, 54, 207, 65, e.flagsgiven ? g.fieldcolour : g.nafieldcolour);
    std::string values;
    if (e.flagsgiven)
        for (int i = 0; i < previewflagcount; ++i) values += hexdigits(static_cast<unsigned char>(e.flags[size_t(i)]), 1);
    else
        values = "n/a";
    drawtext(c, values, 72, 56, g.fieldtextcolour);

    drawtext(c, "Max", 16, 72, g.paneltextcolour);
    fillbox(c, 64, 70, 103, 81, g.fieldcolour);
    drawtext(c, rightjustified(e.list.max, 3), 72, 72, g.fieldtextcolour);
    if (e.list.max > 16) drawglyph(c, '?', 96, 72, g.warningcolour);
}

void drawspacecount(const EntListEditor& e) {
    int c = g.canvasgrid;
    // newtotal is the total as it would be after saving now; above space it turns to the warning
    // colour, and save asks first.
    int current = entitylistsize(e.list), newtotal = entlistnewtotal(e);
    drawtext(c, "current:", 160, 16, g.paneltextcolour);
    drawtext(c, rightjustified(current, 4), 232, 16, g.paneltextcolour);
    drawtext(c, "total:", 160, 32, g.paneltextcolour);
    drawtext(c, rightjustified(newtotal, 4), 232, 32, newtotal > e.space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, '/', 232, 40, g.paneltextcolour);
    drawtext(c, rightjustified(e.space, 4), 240, 40, g.paneltextcolour);
}

// Walks all records and not just those on the page, because a clone at the top of the page may
// take its picture and response from a record scrolled out of view. A clone here follows the last
// full record that is present under the flags, whereas inheritedpicture, used for the
// single-entity editor, takes the nearest one before it, present or not.
void drawrows(const EntListEditor& e, const std::vector<std::string>& rooms) {
    int c = g.canvasgrid;
    const std::vector<std::string>& records = e.list.records;
    std::vector<NpcPresence> status = classifynpcs(e.list, activeflags(e));
    std::string slots = npcpicspec(previewnpcset(e, rooms));
    auto slotpic = [&](int pic) { return static_cast<unsigned char>(slots[size_t(pic & 7)]); };
    // start is the NPC ID the caller asked for; its digit is drawn in the warning colour, and with
    // -1 none is marked.
    int marked = npcidindex(status, e.start);
    int lastpic = 0, lasta = 0, lastb = 0;   // the last full record's picture byte and response
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& rec = records[i];
        int b0 = entitybyte(rec, 0);
        EntityKind kind = e.list.kinds[i];
        // A record too short for its first byte is written to the console and skipped: its row
        // stays blank and it hands nothing on to later clones.
        if (rec.size() < size_t(entitylength(b0))) {
            platform::consoleLine("warning: entity data short of expected length");
            platform::consoleLine(hexbytes(rec));
            continue;
        }
        bool shown = int(i) >= e.pos.top && int(i) < e.pos.top + pagerows;
        if (shown) {
            int r = int(i) - e.pos.top, y0 = 96 + 16 * r, y = y0 + 4;
            bool isnpc = counted(status[i].status);
            int text = !e.flagsgiven ? g.listtextcolour : isnpc ? g.validtextcolour : g.invalidtextcolour;
            int picbg = e.flagsgiven && isnpc ? g.gamecolours[0] : g.spritebgcolour;
            // With flags the first column shows NPC IDs 0 to F, dots above 15 and nothing for a
            // record with a negative ID. Without flags no IDs are shown and the first 26 rows are
            // lettered a to z, with dots from there on.
            if (e.flagsgiven) {
                int id = status[i].npcid;
                if (id > 15)
                    drawglyph(c, g.dotsglyph, 24, y, g.indextextcolour);
                else if (id >= 0)
                    drawtext(c, hexdigits(id, 1), 24, y, int(i) == marked ? g.warningcolour : g.indextextcolour);
            } else if (i < 26) {
                drawglyph(c, 'a' + int(i), 24, y, g.indextextcolour);
            } else {
                drawglyph(c, g.dotsglyph, 24, y, g.indextextcolour);
            }
            switch (kind) {
            case EntityKind::normal:
            case EntityKind::unnamed:
            case EntityKind::treasure:
                drawtext(c, hexdigits(b0, 2) + " " + hexdigits(entitybyte(rec, 1), 2), 48, y, text);
                fillbox(c, 96, y0, 111, y0 + 15, picbg);
                drawspic(c, slotpic(entitybyte(rec, 6)), (entitybyte(rec, 6) >> 4) & 3, 96, y0, 0);
                drawtext(c, hexdigits(entitybyte(rec, 2), 2) + " " + hexdigits(entitybyte(rec, 3), 2), 120, y,
                         g.listtextcolour);
                drawtext(c, responsesummary(entitybyte(rec, 4), entitybyte(rec, 5)), 176, y, g.infotextcolour);
                break;
            case EntityKind::clone:
                drawtext(c, "clone", 48, y, text);
                if (e.flagsgiven) {
                    fillbox(c, 96, y0, 111, y0 + 15, picbg);
                    drawspic(c, slotpic(lastpic), (entitybyte(rec, 2) >> 6) & 3, 96, y0, 0);
                }
                drawtext(c, hexdigits(entitybyte(rec, 1), 2) + " " + hexdigits(entitybyte(rec, 2) & 0x3F, 2), 120, y,
                         g.listtextcolour);
                if (e.flagsgiven) drawtext(c, responsesummary(lasta, lastb), 176, y, g.infotextcolour);
                break;
            case EntityKind::end: drawtext(c, "END", 48, y, g.listtextcolour); break;
            }
        }
        NpcStatus s = status[i].status;
        // Done after the drawing and for rows off the page too. Absent records are left out, so a
        // clone after an absent one still shows the last present record.
        if ((kind == EntityKind::normal || kind == EntityKind::treasure) &&
            (s == NpcStatus::present || s == NpcStatus::treasure)) {
            lastpic = entitybyte(rec, 6);
            lasta = entitybyte(rec, 4);
            lastb = entitybyte(rec, 5);
        }
    }
}

}  // namespace

const ListLayout& entlistlayout() {
    static const ListLayout l = [] {
        ListLayout k;
        k.rows = pagerows;
        k.rowy = 100;
        k.rowstep = 16;
        k.handx = 8;
        k.column = {16, 96, 39, 239};
        placescrollbars(k, 95);
        k.rowarea = {16, 96, 168, 239};
        return k;
    }();
    return l;
}

// total already counts this list at origsize, so that size is taken out and the present one put
// in: 1000 with an origsize of 40 and a list now at 47 gives 1007.
int entlistnewtotal(const EntListEditor& e) { return e.total - e.origsize + entitylistsize(e.list); }

void drawentlist(const EntListEditor& e, const std::vector<std::string>& rooms) {
    int c = g.canvasgrid;
    const ModeTexts& t = modetexts(e.mode);
    clearcanvas();
    fillbox(c, 8, 8, 279, 255, g.panelcolour);
    fillbox(c, 16, 16, 79, 31, g.buttoncolour);
    drawtext(c, t.button1, 16, 20, g.buttontextcolour);
    if (t.button2) {
        fillbox(c, 88, 16, 151, 31, g.buttoncolour);
        drawtext(c, t.button2, 88, 20, g.buttontextcolour);
    }
    if (e.mode == entlistedit) drawspacecount(e);
    drawconfig(e, rooms);

    ListLayout l = entlistlayout();   // the column takes the index colour of the values now in effect
    l.columncolour = g.indexcolour;
    drawlistcolumn(c, l, e.pos, int(e.list.records.size()));
    fillbox(c, 40, 96, 167, 239, g.listcolour);
    fillbox(c, 168, 96, 271, 239, g.infocolour);
    drawline(c, 168, 96, 168, 239, g.panelcolour);
    drawrows(e, rooms);

    fillbox(c, 0, 264, 287, 287, g.helplinecolour);
    drawtext(c, t.help1, 0, 264, g.helplinetextcolour);
    drawtext(c, std::string(t.help2) + (e.configview ? "tab:list" : "tab:config"), 0, 272, g.helplinetextcolour);
    drawtext(c, e.configview ? " Z:select" : t.help3, 0, 280, g.helplinetextcolour);
}

namespace {

// stay keeps the loop of editentlist running; the others end it. save and chosen make it return 0,
// leave makes it return 1 with the list and entity as they were.
enum class Outcome { stay, save, leave, chosen };

// Lives for one call of editentlist; the pointers refer to the caller's objects, which outlast it.
// given is not updated by edits, but only the view and select modes read it, and those never
// change the records.
struct Session {
    EntListEditor e;
    const std::string* given = nullptr;   // the list as the caller gave it (previews)
    std::vector<std::string>* rooms = nullptr;
    TextTable* texts = nullptr;
    int chosen = -1;
    bool roomchosen = false;
};

bool validrecord(const Session& s, int i) { return i >= 0 && i <= lastentity(s.e.list); }

Outcome save(Session& s) {
    // Going over the space is allowed after a yes; any other answer returns to the editor with the
    // edits intact.
    if (s.e.mode == entlistedit && entlistnewtotal(s.e) > s.e.space &&
        askyesno(" Total space  ", "exceeded - OK?", 92, 88, 3) != 0)
        return Outcome::stay;
    return Outcome::save;
}

void changeroom(Session& s) {
    if (!s.e.roomchangeable) return;
    // roomlist works on a copy, so a cancelled choice leaves the room alone. roomchosen makes
    // editentlist hand the new room back even when the editor is then cancelled.
    int room = s.e.roomid;
    if (roomlist(room, 0) == 0) {
        s.e.roomid = room;
        s.roomchosen = true;
    }
}

void editpreviewflags(Session& s) {
    if (!s.e.flagsgiven) return;
    PreviewFlags copy = s.e.flags;
    if (editflags(copy) == 0) s.e.flags = copy;
}

void editmax(Session& s) {
    if (s.e.mode != entlistedit) return;
    int value = s.e.list.max;
    if (askvalue(value, 1, 3, 3, 64, 103, 70, 81, 8, 2) != 0) return;
    // Max is one byte: a larger entry is refused and the old value kept.
    if (!setentitymax(s.e.list, value)) return;
    if (value > 16) showok(" Only sixteen ", " will appear  ", 88, 92, 3);
}

// Finds the NPC ID of record i by asking for the record of each ID in turn and comparing indexes.
// IDs above 15 are not tried and 15 itself is refused, so chosen ends up in 0 to 14; a record with
// none of these IDs gets the last message.
Outcome select(Session& s, int i) {
    std::vector<NpcPresence> status = classifynpcs(s.e.list, activeflags(s.e));
    for (int n = 0; n <= 15; ++n) {
        if (npcidindex(status, n) != i) continue;
        if (n == 15) {
            showok("Cannot select ", " this NPC ID  ", 92, 92, 3);
            return Outcome::stay;
        }
        s.chosen = n;
        return Outcome::chosen;
    }
    showok("  No NPC ID   ", "  to select   ", 92, 92, 3);
    return Outcome::stay;
}

void preview(Session& s, int i) {
    const std::string& rec = s.e.list.records[size_t(i)];
    EntityKind kind = s.e.list.kinds[size_t(i)];
    if (kind == EntityKind::clone) {
        showok("Cannot preview", "clone response", 88, 88, 3);
        return;
    }
    if (kind == EntityKind::end || rec.size() < 7) return;
    int a = entitybyte(rec, 4), b = entitybyte(rec, 5);
    previewresponse(responsekind(a, b), a, b, 3, s.e.roomid, *s.rooms, *s.given, *s.texts);
}

void seemap(Session& s, int i) {
    const std::string& rec = s.e.list.records[size_t(i)];
    EntityKind kind = s.e.list.kinds[size_t(i)];
    if (kind == EntityKind::end || rec.size() < size_t(entitylength(entitybyte(rec, 0)))) return;
    int x = 0, y = 0;
    if (kind == EntityKind::clone) {
        entityplace(rec, x, y);
    } else {
        x = entitybyte(rec, 2);
        y = entitybyte(rec, 3);
    }
    RoomFields f;
    decoderoom(previewroomrecord(*s.rooms, s.e.roomid), f);
    int scheme = g.schemeclassic;
    viewroom(s.e.roomid, f.map, *s.given, f.gset, f.sset, f.npcset, 0, viewposition, x, y, scheme);
}

// The inherited picture and the NPC set are read just before the call, since the records above and
// the room may have changed since the last one.
void editrecord(Session& s, int i) {
    if (i < 0 || i >= lastentity(s.e.list)) return;
    editentity(s.e.list, i, inheritedpicture(s.e.list, i), s.e.roomid, *s.rooms, previewnpcset(s.e, *s.rooms));
}

// A click on row r of the page or a key on the cursor record.
Outcome actonrow(Session& s, int i, bool click, int key) {
    // Stops a click or the cursor on a blank row below the last record.
    if (!validrecord(s, i)) return Outcome::stay;
    const int last = lastentity(s.e.list);
    switch (s.e.mode) {
    case entlistedit:
        if (click) {
            // The END row can be neither edited nor deleted, so the menu is passed over and the
            // click inserts above it.
            if (i == last) {
                insertentity(s.e.list, i, newlistrecord());
                return Outcome::stay;
            }
            // The menu opens beside the clicked row: with top 8, record 10 is at y 128. Its
            // results 2, 3 and 4 mean edit, insert and delete; anything else does nothing.
            switch (editpopup(112, 96 + 16 * (i - s.e.pos.top), 3)) {
            case 2: editrecord(s, i); break;
            case 3: insertentity(s.e.list, i, newlistrecord()); break;
            case 4: deleteentity(s.e.list, i); break;
            default: break;
            }
            return Outcome::stay;
        }
        // At most one of these matches. The END row needs no test, as the functions called refuse
        // it where they must; X on it inserts above.
        if (key == 'Z') editrecord(s, i);
        if (key == 'X') insertentity(s.e.list, i, newlistrecord());
        if (key == 'C') deleteentity(s.e.list, i);
        if (key == 'V') swapentities(s.e.list, i);
        return Outcome::stay;
    case entlistselect:
        if (click || key == 'Z') return select(s, i);
        if (key == 'X') preview(s, i);
        if (key == 'C') seemap(s, i);
        return Outcome::stay;
    default:
        if (click || key == 'Z' || key == 'C') seemap(s, i);
        if (key == 'X') preview(s, i);
        return Outcome::stay;
    }
}

Outcome act(Session& s) {
    EntListEditor& e = s.e;
    if (g.quitflag) return Outcome::leave;
    const int count = int(e.list.records.size());
    // A click is handled completely before any key is looked at. The three fields react in either
    // view, and the functions they call decide whether the change is allowed.
    if (g.clickgrid != 0) {
        if (clickin(16, 16, 79, 31)) return e.mode == entlistedit ? save(s) : Outcome::leave;
        if (e.mode == entlistedit && clickin(88, 16, 151, 31)) return Outcome::leave;
        if (clickin(64, 38, 95, 49)) {
            changeroom(s);
            return Outcome::stay;
        }
        if (clickin(64, 54, 207, 65)) {
            editpreviewflags(s);
            return Outcome::stay;
        }
        if (clickin(64, 70, 103, 81)) {
            editmax(s);
            return Outcome::stay;
        }
        ListInput in = listinput(entlistlayout(), e.pos, count);
        if (in.event == ListEvent::row) return actonrow(s, in.entry(e.pos), true, 0);
        return Outcome::stay;
    }
    int key = keycode();
    switch (key) {
    case VK_ESCAPE: return Outcome::leave;
    case VK_TAB: e.configview = !e.configview; return Outcome::stay;
    case 'M': editmax(s); return Outcome::stay;
    case VK_RETURN: return save(s);
    default: break;
    }
    // The hand position does double duty here: 0 is the Room field and 1 the Flags field. Keys M,
    // Tab, Escape and Enter were dealt with above and work in both views.
    if (e.configview) {
        if (key == VK_UP) e.pos.hand = 0;
        if (key == VK_DOWN) e.pos.hand = 1;
        if (key == 'Z' && e.pos.hand == 0) changeroom(s);
        if (key == 'Z' && e.pos.hand == 1) editpreviewflags(s);
        return Outcome::stay;
    }
    // Moves and scrolling are tried first; only a key that listinput does not use reaches the
    // record.
    if (listinput(entlistlayout(), e.pos, count).event != ListEvent::none) return Outcome::stay;
    return actonrow(s, e.pos.entry(), false, key);
}

}  // namespace

int editentlist(std::string& entlist, int mode, int& entity, int origsize, int total, int space, int& roomid,
                PreviewFlags& flags, int start, std::vector<std::string>& rooms, TextTable& texts,
                PreviewFlags* viewflags) {
    // Nothing to show: viewflags is still filled, with zeros when no flags were given, so the
    // caller can read it after this failure too.
    if (entlist.empty()) {
        if (viewflags) *viewflags = previewflagsgiven(flags) ? flags : PreviewFlags(size_t(previewflagcount), '\0');
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        presentscreen();
        platform::consoleLine("debug: no-npc message");
        platform::consoleLine("roomid " + hexdigits(roomid & 0xFF, 2));
        showok("Room contains ", "   no NPCs    ", 92, 92, 2);
        return 1;
    }
    Session s;
    EntListEditor& e = s.e;
    s.given = &entlist;
    s.rooms = &rooms;
    s.texts = &texts;
    e.mode = mode == entlistedit || mode == entlistselect ? mode : entlistview;
    e.list = splitentitylist(entlist);
    e.flagsgiven = previewflagsgiven(flags);
    e.flags = e.flagsgiven ? flags : PreviewFlags(size_t(previewflagcount), '\0');
    e.roomid = roomid < 0 ? 0 : roomid;
    // A roomid of -1 asks for a room the user may choose: it starts at 0 and stays changeable.
    e.roomchangeable = roomid == -1 || e.mode == entlistedit;
    e.start = start;
    e.origsize = origsize;
    e.total = total;
    e.space = space;

    // start wins over entity; when n is -1 or no record has it, the cursor stays at its default
    // position.
    int n = e.mode == entlistselect ? entity : -1;
    if (start != -1) n = start;
    int i = npcidindex(classifynpcs(e.list, activeflags(e)), n);
    if (i != -1) {
        // The page starts at a multiple of eight: record 13 gives top 8 and hand 5.
        e.pos.top = i & ~7;
        e.pos.hand = i & 7;
    }

    for (;;) {
        drawentlist(e, rooms);
        canvastodisplay();
        if (e.configview)
            drawhand(g.displaygrid, 56, e.pos.hand == 0 ? 40 : 56);
        else
            drawlisthand(g.displaygrid, entlistlayout(), e.pos);
        presentscreen();
        waitinput();
        Outcome o = act(s);
        if (o == Outcome::stay) continue;
        // Set on every way out of the loop, cancel included; flags itself is written only after a
        // selection.
        if (viewflags) *viewflags = e.flags;
        if (s.roomchosen) roomid = e.roomid;   // the Room field's choice comes back whatever the result
        if (o == Outcome::leave) return 1;
        if (o == Outcome::save) {
            // The caller's list is written only here, so leaving keeps it as it was.
            entlist = joinentitylist(e.list);
        } else {
            entity = s.chosen;
            flags = e.flags;
        }
        return 0;
    }
}

}  // namespace qv
