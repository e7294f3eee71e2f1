/*
 * Runs the room editor page: it draws a room record with its fields and pictures, and changes it
 * row by row through choosers. editroom holds a working copy of the record in a RoomEditorPage;
 * each turn it draws the page if needed, waits for input, turns that into one Act and carries it
 * out. actonrow writes chosen values into the copy, and drawroomeditor decodes the copy afresh.
 * The caller's record is replaced only on saving. While some choosers run, the copy also stands in
 * the rooms array for a moment.
 */
#include "rooms/roomeditor.h"

#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/smallpics.h"
#include "platform/platform.h"
#include "rooms/entities.h"
#include "rooms/exitlist.h"
#include "rooms/gsetchooser.h"
#include "rooms/gsets.h"
#include "rooms/names.h"
#include "rooms/npcpicchooser.h"
#include "rooms/roomcanvas.h"
#include "rooms/roomentchooser.h"
#include "rooms/roomflags.h"
#include "rooms/roommapchooser.h"
#include "rooms/roomrebuild.h"
#include "rooms/roomrecords.h"
#include "rooms/roomview.h"
#include "rooms/schemes.h"
#include "rooms/ssetlist.h"
#include "rooms/structtiles.h"
#include "tables/enclisteditor.h"
#include "tables/fieldrow.h"

namespace qv {

namespace {

// The text line of a field row: row 0 is at y 72 and row 11 at y 248. The hand, labels and fields
// share it, while clickedrow and drawdividers have their own numbers that must follow it.
int rowy(int row) { return 72 + 16 * row; }

// The right edge of each row's field box (the Struc. row has a button instead).
constexpr int fieldright[roomrows] = {111, 103, 103, 119, 103, 151, 0, 103, 119, 103, 103, 103};

// A field that does not apply: its box in nafieldcolour with the text.
void drawnafield(int grid, int row, const std::string& text) {
    const FieldBox f = fieldonrow(72, fieldright[row], rowy(row), 8);
    fillbox(grid, f.x1, f.y1, f.x2, f.y2, g.nafieldcolour);
    drawtext(grid, text, f.tx, f.ty, g.fieldtextcolour);
}

// The box ends at the row's entry in fieldright, so a value with more digits needs a wider entry
// there.
void drawhexrow(int grid, int row, int value, int digits) {
    drawhexfield(grid, fieldonrow(72, fieldright[row], rowy(row), 8), value, digits);
}

// The sizes come from roomspace, which also compares the edited record with the stored length.
// editroom asks the same function on saving, so the warning colour and the question before saving
// agree.
void drawspaceline(int c, const RoomEditorPage& p) {
    const RoomSpace s = roomspace(p.used, p.storedlength, p.rec, p.total);
    drawtext(c, "current:", 16, 16, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.current), 2), 88, 16, g.paneltextcolour);
    drawtext(c, "total:", 120, 16, g.paneltextcolour);
    drawtext(c, rightjustified(int(s.used), 4), 176, 16, s.exceeded ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, 0x2F, 208, 16, g.paneltextcolour);
    drawtext(c, rightjustified(int(p.total), 4), 216, 16, g.paneltextcolour);
}

void drawfields(int c, const RoomEditorPage& p, const RoomFields& f) {
    static const char* const labels[roomrows] = {"Exit0", "GSet", "SSet", "Map",   "Music", "Col.",
                                                 "Struc.", "Pics", "NPCs", "Encs1", "Encs2", "Encs3"};
    for (int r = 0; r < roomrows; ++r) drawfieldlabel(c, labels[r], 16, rowy(r));
    drawhexrow(c, roomrowexit0, f.exit0, 3);
    drawhexrow(c, roomrowgset, f.gset, 2);
    drawhexrow(c, roomrowsset, f.sset, 2);
    drawhexrow(c, roomrowmap, f.mapptr, 4);
    drawhexrow(c, roomrowmusic, f.music, 2);
    // The colour scheme comes from the page, not from the record: it affects how the room is shown
    // and is not saved with it.
    drawfield(c, fieldonrow(72, fieldright[roomrowscheme], rowy(roomrowscheme), 8), schemename(p.scheme));
    drawfieldbutton(c, "  Edit  ", 72, 164);
    // Whether the picture set and the entity list apply depends on the flags, so these two rows
    // switch between values and placeholders as soon as the flags are edited.
    if (roomhasentities(f.flags)) {
        drawhexrow(c, roomrowpics, f.npcset, 2);
        drawhexrow(c, roomrownpcs, f.entptr, 4);
    } else {
        drawnafield(c, roomrowpics, "--");
        drawnafield(c, roomrownpcs, "n/a");
    }
    for (int slot = 0; slot < roomslots; ++slot) {
        // A negative id means that the slot has nothing to show; actonrow makes the same test
        // before it opens a chooser.
        const int id = roomslotshown(p.rec, slot);
        if (id < 0)
            drawnafield(c, roomrowencs1 + slot, "--");
        else
            drawhexrow(c, roomrowencs1 + slot, id, 2);
    }
}

// The lines join fields to the pictures they affect. GSet, for instance, has its text at y 88 and
// its box ends at x 103, so its line runs at y 91 from x 104 to the metatiles at x 144. Moving a
// row or changing fieldright means moving its line.
void drawdividers(int c) {
    const int d = g.dividercolour;
    drawline(c, 104, 91, 143, 91, d);
    drawline(c, 104, 107, 143, 107, d);
    drawline(c, 152, 155, 171, 155, d);
    drawline(c, 171, 136, 171, 155, d);
    drawline(c, 136, 171, 191, 171, d);
    drawline(c, 104, 187, 147, 187, d);
    drawline(c, 120, 203, 147, 203, d);
    drawline(c, 147, 187, 147, 223, d);
}

// The 32 metatiles of the record's tilesets, each in the palette row its
// structural tile gives under the scheme, as 8 columns by 4 rows.
void drawmetatiles(int c, const RoomFields& f, int scheme) {
    std::string gbytes, sbytes;
    readgset(f.gset, gbytes);
    DecodedTileset tiles;
    decodegset(gbytes, tiles);
    readsset(f.sset, sbytes);
    // The strip is a shared grid and is drawn again on each redraw, because the tilesets or the
    // scheme may have changed since. The copies below must come after it. Metatile 10, for
    // example, lands in column 2 of row 1, at (176, 88).
    drawmetatilestrip(g.stripgrid, tiles, tileclasses(scheme, sbytes));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 8; ++k) copymetatile(c, g.stripgrid, 8 * r + k, 144 + 16 * k, 72 + 16 * r);
}

void drawinfo(int c, const RoomFields& f) {
    fillbox(c, 192, 160, 271, 215, g.infocolour);
    drawtext(c, flowname(f.flags & roomflowmask), 200, 168, g.infotextcolour);
    drawtext(c, roomhasentities(f.flags) ? "NPCs" : "No NPCs", 200, 176, g.infotextcolour);
    // A list keeps the line of its slot even when earlier ones are absent: EncList3 alone stands
    // at y 200, with the two lines above it empty.
    for (int slot = 0; slot < roomslots; ++slot)
        if (roomslotpresent(f.flags, slot))
            drawtext(c, "EncList" + std::to_string(slot + 1), 200, 184 + 8 * slot, g.infotextcolour);
}

// The first 8 entities' pictures, each in its facing, through the picture set.
void drawentities(int c, const RoomFields& f) {
    // Without entities a single cell in the not-applicable colour marks the place.
    if (!roomhasentities(f.flags)) {
        fillbox(c, 144, 224, 159, 239, g.nafieldcolour);
        return;
    }
    // This first cell is filled even when the list turns out empty, which tells an empty list from
    // a room without entities.
    fillbox(c, 144, 224, 159, 239, g.spritebgcolour);
    std::vector<std::vector<int>> found;
    if (!f.npcdata.empty()) parsenpcs(f.npcdata, f.npcset, found);
    // Eight cells of 16 pixels reach from x 144 to 271, the width of the metatile picture above;
    // later entities are not drawn.
    for (size_t e = 0; e < found.size() && e < 8; ++e) {
        const int x = 144 + 16 * int(e);
        fillbox(c, x, 224, x + 15, 239, g.spritebgcolour);
        drawspic(c, found[e][2], found[e][3], x, 224, 0);
    }
}

}  // namespace

// Paints the page onto the canvas from p alone, without the hand, which editroom draws on the
// display. It must run again after any change to the record or the scheme.
void drawroomeditor(const RoomEditorPage& p) {
    const int c = g.canvasgrid;
    RoomFields f;
    decoderoom(p.rec, f);
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    drawspaceline(c, p);
    fillbox(c, 16, 32, 95, 47, g.buttoncolour);
    fillbox(c, 104, 32, 183, 47, g.buttoncolour);
    fillbox(c, 192, 32, 271, 47, g.buttoncolour);
    drawtext(c, "   Save   ", 16, 36, g.buttontextcolour);
    drawtext(c, "  Cancel  ", 104, 36, g.buttontextcolour);
    drawtext(c, " Preview  ", 196, 36, g.buttontextcolour);
    drawtext(c, hexdigits(p.roomid, 2), 16, 56, g.paneltextcolour);
    const std::string name = roomname(p.roomid);
    // 28 characters of 8 pixels from x 40 end at x 263, so the dots glyph at 264 follows directly
    // on a cut name.
    if (name.size() > 28) {
        drawtext(c, name.substr(0, 28), 40, 56, g.paneltextcolour);
        drawglyph(c, g.dotsglyph, 264, 56, g.paneltextcolour);
    } else {
        drawtext(c, name, 40, 56, g.paneltextcolour);
    }
    drawfields(c, p, f);
    drawdividers(c);
    drawmetatiles(c, f, p.scheme);
    drawinfo(c, f);
    drawentities(c, f);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel  tab:preview", 0);
}

namespace {

// While a chooser that lists rooms is open, the room's entry in the rooms
// array holds the edited record; the former one comes back afterwards.
class EditedInRooms {
public:
    // A roomid outside the array changes nothing and leaves at_ at npos, so the destructor has
    // nothing to put back. The array must outlive this object and keep the entry at its index.
    EditedInRooms(std::vector<std::string>& rooms, int roomid, const std::string& rec) : rooms_(rooms) {
        if (roomid >= 0 && size_t(roomid) < rooms.size()) {
            at_ = size_t(roomid);
            former_ = rooms[at_];
            rooms[at_] = rec;
        }
    }
    // Restoring in the destructor covers every way out of the block, an exception included.
    ~EditedInRooms() {
        if (at_ != npos) rooms_[at_] = former_;
    }
    // A copy would put the former record back a second time, perhaps over a later change.
    EditedInRooms(const EditedInRooms&) = delete;
    EditedInRooms& operator=(const EditedInRooms&) = delete;

private:
    static constexpr size_t npos = size_t(-1);
    std::vector<std::string>& rooms_;
    size_t at_ = npos;
    std::string former_;
};

// rooms starts as null and is set by editroom before the first action; actonrow dereferences it
// without a test. row is where the hand stands, which may differ from the row a click acts on.
struct RoomEditor {
    RoomEditorPage page;
    std::vector<std::string>* rooms = nullptr;
    int row = 0;

    std::string& rec() { return page.rec; }
};

// Shows the unsaved record, starting at the position decoded from it. Moving about in the view
// does not alter the record, since x and y are local.
void preview(RoomEditor& e) {
    RoomFields f;
    decoderoom(e.rec(), f);
    int x = f.lastx, y = f.lasty;
    // Entity data is passed on only when the flags say that the room has entities.
    const std::string npcdata = roomhasentities(f.flags) ? f.npcdata : std::string();
    viewroom(e.page.roomid, f.map, npcdata, f.gset, f.sset, f.npcset, 0, viewonly, x, y, e.page.scheme);
}

// Each case copies the present value, lets a chooser change the copy and writes it back only on a
// result of 0, so cancelling changes nothing. rec refers to the page's record, so a write shows at
// the next redraw.
void actonrow(RoomEditor& e, int row) {
    std::string& rec = e.rec();
    std::vector<std::string>& rooms = *e.rooms;
    const int roomid = e.page.roomid;
    switch (row) {
    case roomrowexit0: {
        int id = roomword(rec, roomexit0at);
        // r is declared outside the block so that the result survives it. The block ends before
        // the record is written, which puts the former entry back in rooms: an accepted choice
        // lives in the working copy alone until the room is saved.
        int r = 1;
        {
            EditedInRooms held(rooms, roomid, rec);
            r = exitlist(id, exitsexit0, roomid, rooms);
        }
        if (r == 0) setroomword(rec, roomexit0at, id);
        break;
    }
    case roomrowgset: {
        int set = roombyte(rec, roomgsetat);
        // This chooser is not given the rooms array, so the edited record need not be placed
        // there.
        if (pickgset(set, 0) == 0) setroombyte(rec, roomgsetat, set);
        break;
    }
    case roomrowsset: {
        int set = roombyte(rec, roomssetat);
        int r = 1;
        {
            EditedInRooms held(rooms, roomid, rec);
            r = ssetlist(set, 0, roomid, rooms, e.page.scheme, -1);
        }
        if (r == 0) setroombyte(rec, roomssetat, set);
        break;
    }
    case roomrowmap: {
        int word = roomword(rec, roommapptrat);
        int r = 1;
        {
            EditedInRooms held(rooms, roomid, rec);
            r = pickroommap(word, roomid, rooms, e.page.scheme);
        }
        if (r == 0) setroomword(rec, roommapptrat, word);
        break;
    }
    case roomrowmusic: {
        int music = roombyte(rec, roommusicat);
        if (askvalue(music, 0, 2, 2, 72, 103, 134, 145, 8, 2) == 0) setroombyte(rec, roommusicat, music);
        break;
    }
    case roomrowscheme: {
        int scheme = e.page.scheme;
        if (pickoption(scheme, 5) == 0) e.page.scheme = scheme;
        break;
    }
    case roomrowflags: {
        int flags = roombyte(rec, roomflagsat);
        // The flags decide which optional parts a record has, so the record is rebuilt for the new
        // flags; storing the byte alone would leave the parts behind it out of step.
        if (editroomflags(flags) == 0) rec = rebuildroom(rec, flags);
        break;
    }
    case roomrowpics: {
        // The row can still be reached by hand or click when the field does not apply, and then
        // does nothing.
        if (!roomeditspics(rec)) break;
        int set = roombyte(rec, roomnpcsetat);
        if (picknpcpic(set, 0) == 0) setroombyte(rec, roomnpcsetat, set);
        break;
    }
    case roomrownpcs: {
        if (!roomeditsnpcs(rec)) break;
        int word = roomword(rec, roomentptrat);
        int r = 1;
        {
            EditedInRooms held(rooms, roomid, rec);
            r = pickroomentlist(word, roomid, rooms);
        }
        if (r == 0) setroomword(rec, roomentptrat, word);
        break;
    }
    default: {
        // The three last rows map to slots 0 to 2. An absent slot cannot be filled from here; its
        // presence follows from the flags.
        const int slot = row - roomrowencs1;
        int id = roomslotshown(rec, slot);
        if (id < 0) break;
        if (pickenclist(id, 0) == 0) setroomslot(rec, slot, id);
        break;
    }
    }
}

// The field row a click acts on, -1 for none: rows 0..11 from y 68 on, up to
// x 135 (the Col. row up to x 151).
int clickedrow() {
    if (g.clicky < 68 || g.clickx < 72) return -1;
    // A row reaches from 4 pixels above its text to 11 below: y 83 is still row 0, y 84 is row 1,
    // and y 260 would be row 12, which is refused.
    const int row = (g.clicky - 68) / 16;
    if (row >= roomrows) return -1;
    if (g.clickx < 136 || (row == roomrowscheme && g.clickx < 152)) return row;
    return -1;
}

// What one input asks for. Mouse and keys are both reduced to this, so each action is carried out
// in one place.
enum class Act { none, save, cancel, preview, row };

}  // namespace

// Returns 0 when saved, with rec replaced by the working copy, and 1 when cancelled or quit, with
// rec unchanged.
int editroom(int roomid, std::string& rec, long used, long total, std::vector<std::string>& rooms) {
    RoomEditor e;
    bool padded = false;
    e.page.rec = roomeditcopy(rec, padded);
    if (padded) platform::consoleLine("warning: roomdata edit with undersized data string!");
    e.page.roomid = roomid;
    e.page.used = used;
    // Taken from the caller's record, not from the copy, which may have been padded; the space
    // count needs the length that is stored now.
    e.page.storedlength = long(rec.size());
    e.page.total = total;
    e.page.scheme = g.schemeclassic;
    e.rooms = &rooms;
    bool redraw = true;
    for (;;) {
        if (redraw) drawroomeditor(e.page);
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 64, rowy(e.row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        Act act = Act::none;
        int row = e.row;
        if (g.clickgrid) {
            // The three buttons are 80 wide and start every 88 pixels from x 16. x 104 gives
            // remainder 0 and button 1, while x 100 gives 84 and falls in the gap. Right of the
            // third button b is 3 or more and nothing happens.
            if (g.clicky >= 32 && g.clicky < 48 && g.clickx >= 16 && (g.clickx - 16) % 88 < 80) {
                const int b = (g.clickx - 16) / 88;
                act = b == 0 ? Act::save : b == 1 ? Act::cancel : b == 2 ? Act::preview : Act::none;
            } else if (clickin(192, 160, 271, 215)) {
                act = Act::row;
                row = roomrowflags;
            } else if ((row = clickedrow()) >= 0) {
                act = Act::row;
            }
        } else {
            const int key = keycode();
            // stephand gets the key first; only a key it does not use for moving the hand reaches
            // the switch.
            if (!stephand(key, e.row, roomrows)) switch (key) {
                case VK_RETURN: act = Act::save; break;
                case VK_ESCAPE: act = Act::cancel; break;
                case VK_TAB: act = Act::preview; break;
                case 'Z': act = Act::row; break;
                default: break;
                }
        }

        switch (act) {
        case Act::none: break;
        case Act::cancel: return 1;
        case Act::save:
            // The question comes up only when the total is exceeded. Any answer but 0 returns to
            // the page with the edits kept.
            if (roomspace(e.page.used, e.page.storedlength, e.rec(), total).exceeded &&
                askyesno(" Total space  ", "exceeded - OK?", 92, 88, 2) != 0) {
                redraw = true;
                break;
            }
            rec = e.rec();
            return 0;
        case Act::preview:
            preview(e);
            redraw = true;
            break;
        case Act::row:
            actonrow(e, row);
            redraw = true;
            break;
        }
        // A quit during a chooser or the preview sets the flag inside it, so it is tested again
        // here before another page is drawn.
        if (g.quitflag) return 1;
    }
}

}  // namespace qv
