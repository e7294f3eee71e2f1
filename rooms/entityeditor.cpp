/*
 * Runs a modal editor on a private copy of one entity record. The copy and its kind sit in an
 * EntityState; each pass of the loop redraws the fields from it, waits for a click or key and
 * hands the chosen row to an edit function, which reads the bytes, asks the user and stores the
 * result through the setters of entityconvert. The kind decides which rows can be changed, so it
 * is worked out again after a type change. The working list is written once, at Save; Escape,
 * Cancel and quitting drop the copy.
 */
#include "rooms/entityeditor.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "rooms/entityconvert.h"
#include "rooms/npcpiceditor.h"
#include "rooms/npcpics.h"
#include "rooms/responserules.h"
#include "rooms/responses.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "rooms/sseteditor.h"
#include "text/responses.h"

namespace qv {

namespace {

constexpr int fieldrows = 11;
enum : int {
    typerow = 0, idrow, includerow, excluderow, placerow, responserow, respidrow, picturerow,
    noanimrow, staticrow, touchyrow,
};

// Row 0 has its text at y 68 and row 10 at 228. The clickable band of a row begins four pixels
// higher, at 64 + 16 * row, which is why editentity subtracts 64 and not 68.
int rowy(int row) { return 68 + 16 * row; }

// These two kinds carry their own response in bytes 4 and 5 and their own picture byte in byte 6;
// a clone inherits those, so the callers use this test before touching them.
bool full(EntityKind k) { return k == EntityKind::normal || k == EntityKind::treasure; }

// The picture-byte bit of toggle rows 8, 9, 10.
int togglebit(int row) { return row == noanimrow ? 0x08 : row == staticrow ? 0x80 : 0x40; }

// kind must match rec: editrow sets it again after a conversion, since the drawing and the guards
// of the edits go by kind and not by the first byte. prevpic holds the inherited picture byte and
// keeps its value for the whole session.
struct EntityState {
    std::string rec;
    EntityKind kind = EntityKind::normal;
    int prevpic = 0;
    int cloneslot = 0;   // the slot a clone's picture cell shows
    std::string slots;   // the eight slot pictures
};

void drawfield(int c, int row, const std::string& label, int x2, const std::string& value, bool na) {
    int y = rowy(row);
    drawtext(c, label, 52, y, g.paneltextcolour);
    fillbox(c, 124, y - 2, x2, y + 9, na ? g.nafieldcolour : g.fieldcolour);
    drawtext(c, value, 132, y, g.fieldtextcolour);
}

void drawentity(const EntityState& s) {
    int c = g.canvasgrid;
    const std::string& r = s.rec;
    const EntityKind k = s.kind;
    const bool normal = k == EntityKind::normal, treasure = k == EntityKind::treasure, clone = k == EntityKind::clone;
    clearcanvas();
    fillbox(c, 36, 20, 251, 251, g.panelcolour);
    fillbox(c, 52, 36, 131, 51, g.buttoncolour);
    fillbox(c, 148, 36, 227, 51, g.buttoncolour);
    drawtext(c, "   Save   ", 52, 40, g.buttontextcolour);
    drawtext(c, "  Cancel  ", 148, 40, g.buttontextcolour);

    drawfield(c, typerow, "Type", 203, entitykindname(k), false);

    // The flag id is one digit and gets a leading blank, so it lines up with the second digit of a
    // two-digit chest id.
    if (normal)
        drawfield(c, idrow, "Flag ID", 155, std::string(1, ' ') + hexdigits(entitybyte(r, 0), 1), false);
    else if (treasure)
        drawfield(c, idrow, "Chest ID", 155, hexdigits(entitybyte(r, 1), 2), false);
    else
        drawfield(c, idrow, "", 155, "--", true);
    if (chestidwrong(r)) drawglyph(c, '?', 148, rowy(idrow), g.warningcolour);

    // Byte 1 holds both conditions: 0x3A shows Include 3 and Exclude A.
    drawfield(c, includerow, normal ? "Include" : "", 147, normal ? hexdigits(entitybyte(r, 1) >> 4, 1) : "", !normal);
    drawfield(c, excluderow, normal ? "Exclude" : "", 147, normal ? hexdigits(entitybyte(r, 1) & 15, 1) : "", !normal);

    if (k == EntityKind::end) {
        drawfield(c, placerow, "Location", 179, "n/a", true);
    } else {
        int x = 0, y = 0;
        if (k == EntityKind::unnamed) {
            x = entitybyte(r, 2);
            y = entitybyte(r, 3);
        } else {
            entityplace(r, x, y);
        }
        drawfield(c, placerow, "Location", 179, hexdigits(x, 2) + " " + hexdigits(y, 2), false);
    }

    if (full(k)) {
        int a = entitybyte(r, 4), b = entitybyte(r, 5);
        drawfield(c, responserow, "Response", 219, responsetypename(responsekind(a, b)), false);
        if (responsemismatch(r)) drawglyph(c, '?', 211, rowy(responserow), g.warningcolour);
        std::string id = responseidtext(a, b);
        drawfield(c, respidrow, "Resp. ID", 163, id, id == "n/a");
    } else {
        drawfield(c, responserow, "Response", 219, "n/a", true);
        drawfield(c, respidrow, "Resp. ID", 163, "n/a", true);
    }

    int py = rowy(picturerow);
    // In the picture byte bits 0-2 are the slot and bits 4-5 the frame: 0x9A shows 2/1, with the
    // static and no-animation bits set as well. A clone has only a frame, in the top two bits of
    // byte 2, so 0xC5 shows -/3.
    if (full(k))
        drawfield(c, picturerow, "Picture", 163,
                  hexdigits(entitybyte(r, 6) & 7, 1) + "/" + hexdigits((entitybyte(r, 6) >> 4) & 3, 1), false);
    else if (clone)
        drawfield(c, picturerow, "Picture", 163, "-/" + hexdigits(entitybyte(r, 2) >> 6, 1), false);
    else
        drawfield(c, picturerow, "Picture", 163, "n/a", true);
    drawline(c, 164, py + 3, 199, py + 3, g.dividercolour);
    fillbox(c, 200, py, 215, py + 15, g.spritebgcolour);
    // The mask keeps the index within the eight slots whatever the other bits hold, and the
    // unsigned cast keeps picture numbers above 0x7F from turning negative.
    auto slotpic = [&](int slot) { return static_cast<unsigned char>(s.slots[size_t(slot & 7)]); };
    if (full(k))
        drawspic(c, slotpic(entitybyte(r, 6)), (entitybyte(r, 6) >> 4) & 3, 200, py, 0);
    else if (clone)
        drawspic(c, slotpic(s.cloneslot), entitybyte(r, 2) >> 6, 200, py, 0);

    const char* labels[] = {"No anim.", "Static", "Touchy"};
    for (int row = noanimrow; row <= touchyrow; ++row) {
        int y = rowy(row);
        drawtext(c, labels[row - noanimrow], 52, y, g.paneltextcolour);
        bool on = false;
        int box = g.toggleunknowncolour;
        // A clone's toggles come from the inherited picture byte and keep the other box colour, a
        // sign that they cannot be changed in this record; the remaining kinds show all three off.
        if (full(k)) {
            on = (entitybyte(r, 6) & togglebit(row)) != 0;
            box = g.togglecolour;
        } else if (clone) {
            on = (s.prevpic & togglebit(row)) != 0;
        }
        fillbox(c, 132, y, 139, y + 7, box);
        drawglyph(c, on ? g.onglyph : g.offglyph, 132, y, g.togglemarkcolour);
    }

    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// The type chooser over the editor: normal, treasure or clone; false when
// nothing was chosen.
bool picktype(EntityKind& kind) {
    const EntityKind kinds[] = {EntityKind::normal, EntityKind::treasure, EntityKind::clone};
    int c = g.canvasgrid;
    fillbox(c, 116, 52, 211, 147, g.notecolour);
    fillbox(c, 124, 60, 203, 75, g.buttoncolour);
    drawtext(c, "  Cancel  ", 124, 64, g.buttontextcolour);
    fillbox(c, 124, 84, 203, 139, g.listcolour);
    for (int i = 0; i < 3; ++i) drawtext(c, entitykindname(kinds[i]), 132, 92 + 16 * i, g.listtextcolour);
    int s = 0;
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 116, 92 + 16 * s);
        presentscreen();
        waitinput();
        if (g.quitflag) return false;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x < 124 || x > 203) continue;
            if (y >= 60 && y <= 75) return false;
            if (y >= 88 && y <= 135) {
                // The band from 88 to 135 holds three rows of 16 pixels: a click at y 110 gives 22
                // / 16 = 1, treasure.
                kind = kinds[(y - 88) / 16];
                return true;
            }
            continue;
        }
        switch (keycode()) {
        case VK_ESCAPE: return false;
        case VK_UP:
            if (s > 0) --s;
            break;
        case VK_DOWN:
            if (s < 2) ++s;
            break;
        case 'Z':
        case VK_RETURN: kind = kinds[s]; return true;
        default: break;
        }
    }
}

// The map view needs a whole entity list, so the unsaved record is put into a copy of the working
// list and joined from there; the list itself stays as it was in case the user cancels later. The
// place returns through x and y and is stored only when viewroom gives 0.
void editplace(EntityState& s, const EntityWorkList& list, int index, int roomid, std::vector<std::string>& rooms) {
    if (s.kind != EntityKind::normal && s.kind != EntityKind::treasure && s.kind != EntityKind::clone) return;
    EntityWorkList temp = list;
    temp.records[size_t(index)] = s.rec;
    RoomFields f;
    decoderoom(previewroomrecord(rooms, roomid), f);
    int x = 0, y = 0, scheme = g.schemeclassic;
    entityplace(s.rec, x, y);
    if (viewroom(roomid, f.map, joinentitylist(temp), f.gset, f.sset, f.npcset, 0, viewchoose, x, y, scheme) == 0)
        s.rec = setplace(s.rec, x, y);
}

void editresponsekind(EntityState& s) {
    if (!full(s.kind)) return;
    int a = entitybyte(s.rec, 4), b = entitybyte(s.rec, 5);
    int t = responsekind(a, b);
    if (pickresponsetype(t, 1) != 0) return;
    // This runs for every accepted choice, the present kind included, as bytes left from another
    // kind would be read as a parameter of the new one.
    defaultresponse(t, a, b);
    s.rec = setresponse(s.rec, a, b);
}

// Works on local a and b and writes them to the record only at the end, so a cancel in the second
// question of a sound or vehicle response also drops what the first one chose.
void editresponseparameter(EntityState& s, int roomid, std::vector<std::string>& rooms) {
    if (!full(s.kind)) return;
    int a = entitybyte(s.rec, 4), b = entitybyte(s.rec, 5);
    int t = responsekind(a, b);
    if (editresponseid(t, a, b, roomid, rooms, 2) != 0) return;
    if (t == responsesound) {
        showok("    Enter     ", "   sound ID   ", 92, 88, 2);
        clearcanvas();
        fillbox(g.canvasgrid, 112, 116, 175, 155, g.panelcolour);
        int value = b & 0x3F;
        // A cancelled or too large id drops the sound kind just chosen too.
        if (askvalue(value, 0, 2, 2, 128, 159, 130, 141, 8, 2) != 0 || !setsoundid(b, value)) return;
    } else if (t == responsevehicle) {
        showok("    Select    ", "  under-tile  ", 88, 88, 2);
        int tile = b & 0x3F, scheme = g.schemeclassic;
        int sset = roombyte(previewroomrecord(rooms, roomid), roomssetat);
        if (editsset(sset, tile, roomid, ssetpick, rooms, scheme, std::string(), -1) != 0) return;
        // The under-tile fills the low six bits and the top two stay: b 0x85 with tile 0x12
        // becomes 0x92.
        b = (b & 0xC0) | (tile & 0x3F);
    }
    s.rec = setresponse(s.rec, a, b);
}

// A full record supplies slot and frame from byte 6. A clone stores no slot, so the chooser starts
// from the one shown, and setpicture keeps just the frame.
void editpicture(EntityState& s, int npcset) {
    int slot = 0, frame = 0;
    if (full(s.kind)) {
        slot = entitybyte(s.rec, 6) & 7;
        frame = (entitybyte(s.rec, 6) >> 4) & 3;
    } else if (s.kind == EntityKind::clone) {
        slot = s.cloneslot;
        frame = entitybyte(s.rec, 2) >> 6;
    } else {
        return;
    }
    if (editnpcpics(npcset, 0, slot, frame) != 0) return;
    s.rec = setpicture(s.rec, slot, frame);
    if (s.kind == EntityKind::clone) s.cloneslot = slot;   // shown only: a clone's slot is inherited
}

// One hex digit (two for a chest id) over the field of the row.
bool askfield(int& value, int digits, int x2, int row) {
    return askvalue(value, 0, digits, 2, 124, x2, rowy(row) - 2, rowy(row) + 9, 8, 2) == 0;
}

void editrow(EntityState& s, int row, const EntityWorkList& list, int index, int roomid,
             std::vector<std::string>& rooms, int npcset) {
    int value = 0;
    switch (row) {
    case typerow: {
        EntityKind to = s.kind;
        if (!picktype(to)) return;
        s.rec = converttype(s.rec, to);
        // Read back from the record and not taken from to, because converttype returns some
        // records unchanged.
        s.kind = recordkind(s.rec);
        return;
    }
    case idrow:
        if (s.kind == EntityKind::normal && askfield(value, 1, 155, row)) s.rec = setflagid(s.rec, value);
        if (s.kind == EntityKind::treasure && askfield(value, 2, 155, row)) s.rec = setflagid(s.rec, value);
        return;
    case includerow:
        if (s.kind == EntityKind::normal && askfield(value, 1, 147, row)) s.rec = setinclude(s.rec, value);
        return;
    case excluderow:
        if (s.kind == EntityKind::normal && askfield(value, 1, 147, row)) s.rec = setexclude(s.rec, value);
        return;
    case placerow: editplace(s, list, index, roomid, rooms); return;
    case responserow: editresponsekind(s); return;
    case respidrow: editresponseparameter(s, roomid, rooms); return;
    case picturerow: editpicture(s, npcset); return;
    default:
        if (full(s.kind))
            s.rec = togglepicturebits(s.rec, togglebit(row));
        else if (s.kind == EntityKind::clone)
            showok("Inherited from", " previous NPC ", 88, 88, 2);
        return;
    }
}

}  // namespace

void editentity(EntityWorkList& list, int index, int prevpic, int roomid, std::vector<std::string>& rooms,
                int npcset) {
    if (index < 0 || index >= lastentity(list)) return;
    EntityState s;
    s.rec = list.records[size_t(index)];
    s.kind = recordkind(s.rec);
    s.prevpic = prevpic;
    s.cloneslot = prevpic & 7;
    s.slots = npcpicspec(npcset);
    int row = 0;
    for (;;) {
        drawentity(s);
        canvastodisplay();
        drawhand(g.displaygrid, 116, rowy(row));
        presentscreen();
        waitinput();

        if (g.quitflag) return;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            // break leads to the replaceentity call below the loop; return leaves without it.
            // Whatever the response editors changed in rooms is not undone by Cancel.
            if (clickin(52, 36, 131, 51)) break;
            if (clickin(148, 36, 227, 51)) return;
            // The quotient reaches 11 for y 240 to 251, below the last row, so it is checked
            // against fieldrows. A click edits its row at once and leaves the hand where it was.
            if (x >= 124 && x <= 251 && y >= 64 && y <= 251 && (y - 64) / 16 < fieldrows)
                editrow(s, (y - 64) / 16, list, index, roomid, rooms, npcset);
            continue;
        }
        int key = keycode();
        if (key == VK_RETURN) break;
        if (key == VK_ESCAPE) return;
        if (key == VK_UP && row > 0) --row;
        if (key == VK_DOWN && row < fieldrows - 1) ++row;
        if (key == 'Z') editrow(s, row, list, index, roomid, rooms, npcset);
    }
    replaceentity(list, index, s.rec);
}

}  // namespace qv
