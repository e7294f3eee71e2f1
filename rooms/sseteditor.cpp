/*
 * Runs one loop that shows a structural tileset and turns each click or key into an action, which
 * a single switch then carries out. The set lives in a working string, so tile edits stay there
 * until Save hands the whole string to putromstring. A tile is edited by editssettile on a further
 * copy, which replaces the working string only when that editor returns 0. The page is drawn on
 * the canvas when its content may have changed, while the cursor and help lines go on the display
 * every turn. A new preview room brings its own graphical tileset, which has to be decoded before
 * the next drawing.
 */
#include "rooms/sseteditor.h"

#include "platform/platform.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/gsets.h"
#include "rooms/names.h"
#include "rooms/responses.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "rooms/schemes.h"
#include "rooms/ssetsummary.h"
#include "rooms/ssettileeditor.h"
#include "rooms/structtiles.h"
#include "text/texttables.h"

namespace qv {

namespace {

// Six metatiles a page, 24 pixels apart; the index column and the byte
// column share the scroll bars.
ListLayout metatilelayout() {
    ListLayout l;
    l.rows = 6;
    // The row position and step are repeated as 100 + 24 * i in drawmetatilerow; change both
    // together or the cursor and the rows drift apart.
    l.rowy = 100;
    l.rowstep = 24;
    l.handx = 19;
    l.column = {32, 96, 63, 239};
    l.columncolour = g.indexcolour;
    placescrollbars(l, 119);
    // Reaches x 143, so it takes in the index, both bytes and the metatile drawn at 128 to 143,
    // but not the summary text from 160 on.
    l.rowarea = {32, 96, 143, 239};
    return l;
}

enum class Focus { list, fields };
enum : int { colsfield = 0, roomfield = 1 };

// The state of one editor call. tiles is the decoded form of gset, and drawing reads only tiles,
// so loadgset must follow a change of gset. number matters only when saving.
struct SsetEditor {
    int number = 0;
    int mode = ssetaccept;
    std::string set;          // the 64 bytes as edited
    int room = 0;             // the preview room
    bool varymode = false;    // the preview room may be changed
    int gset = 0;             // the graphical tileset of the previews
    DecodedTileset tiles{};
    ListPosition pos;
    Focus focus = Focus::list;
    int field = colsfield;
    // Set once a tile edit is accepted, even if its bytes came out the same; it decides whether
    // cancelling asks first.
    bool changed = false;
};

// Gives -1 when the room has no record or the record is too short. The cast to unsigned char keeps
// bytes from 0x80 up positive, so a real 0xFF comes back as 255 and is not taken for that -1.
int recordbyte(const std::vector<std::string>& rooms, int room, int at) {
    if (room < 0 || size_t(room) >= rooms.size() || rooms[size_t(room)].size() <= size_t(at)) return -1;
    return static_cast<unsigned char>(rooms[size_t(room)][size_t(at)]);
}

void loadgset(SsetEditor& s) {
    std::string bytes;
    readgset(s.gset, bytes);
    decodegset(bytes, s.tiles);
}

const char* metatilelabel(int t) {
    if (t == 0) return "FLOW";
    if (t == fillmetatile) return "FILL";
    if (t == metatilecount - 1) return "RIDE";
    return "";
}

// One metatile row: its number and label, its two bytes, the metatile in
// its scheme's colours and the summary.
void drawmetatilerow(int c, const std::string& set, const DecodedTileset& tiles, int top, int scheme, int i) {
    const int t = top + i;
    // The last page can run past the set: with top 0x1C only the first four of the six rows hold a
    // metatile, and the rest stay blank.
    if (t < 0 || t >= ssettiles) return;
    const int y = 100 + 24 * i;
    const StructuralTile tile = structtile(set, t);
    drawtext(c, hexdigits(t, 2), 40, y, g.indextextcolour);
    drawtext(c, metatilelabel(t), 32, y + 8, g.indextextcolour);
    drawtext(c, hexdigits(tile.a, 2), 72, y, g.fieldtextcolour);
    drawtext(c, hexdigits(tile.b, 2), 96, y, g.fieldtextcolour);
    // tileclass fills both values, but only the palette row is used here.
    int row = 0, cls = 0;
    tileclass(scheme, tile.a, tile.b, row, cls);
    ColourMap pal;
    schemepalette(row, pal);
    // The four 8 by 8 tiles go left to right, then down: k = 2 lands at x 128, y + 8, and k = 3 at
    // x 136, y + 8. Each tile takes 16 bytes from maptilepos.
    for (int k = 0; k < 4; ++k)
        drawromtile(c, g.maptilepos + 16 * tiles[size_t(t)][size_t(k)], 128 + 8 * (k & 1), y + 8 * (k >> 1), pal);
    const TileSummary text = tilesummary(tile.a, tile.b);
    drawtext(c, text.line1, 160, y, g.paneltextcolour);
    drawtext(c, text.line2, 160, y + 8, g.paneltextcolour);
}

}  // namespace

// Paints no background, so the caller must have filled the panel and field boxes first. The 6 has
// to agree with the rows in metatilelayout.
void drawssetrows(int grid, const std::string& set, const DecodedTileset& tiles, int top, int scheme) {
    for (int i = 0; i < 6; ++i) drawmetatilerow(grid, set, tiles, top, scheme, i);
}

namespace {

// Repaints the whole canvas, boxes before the text that lies on them. The button, scheme and room
// boxes have the same corners as the click tests in editsset, so moving one means moving the
// other.
void drawsseteditor(const SsetEditor& s, int scheme) {
    const int c = g.canvasgrid;
    const ListLayout l = metatilelayout();
    clearcanvas();
    fillbox(c, 16, 16, 271, 255, g.panelcolour);
    fillbox(c, 32, 32, 111, 47, g.buttoncolour);
    if (s.mode == ssetpick) {
        drawtext(c, "  Cancel  ", 32, 36, g.buttontextcolour);
    } else {
        drawtext(c, s.mode == ssetedit ? "   Save   " : "  Accept  ", 32, 36, g.buttontextcolour);
        fillbox(c, 128, 32, 207, 47, g.buttoncolour);
        drawtext(c, "  Cancel  ", 128, 36, g.buttontextcolour);
    }
    drawtext(c, "Preview as:", 32, 56, g.paneltextcolour);
    drawtext(c, "Cols.", 32, 72, g.paneltextcolour);
    fillbox(c, 80, 70, 159, 81, g.fieldcolour);
    drawtext(c, schemename(scheme), 88, 72, g.fieldtextcolour);
    drawtext(c, "Room", 168, 72, g.paneltextcolour);
    // The box colour tells whether the room can be changed, which is so only when the caller gave
    // no preview room.
    fillbox(c, 208, 70, 239, 81, s.varymode ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, hexdigits(s.room, 2), 216, 72, g.fieldtextcolour);
    drawlistcolumn(c, l, s.pos, ssettiles);
    fillbox(c, 64, 96, 119, 239, g.fieldcolour);
    drawssetrows(c, s.set, s.tiles, s.pos.top, scheme);
}

// Drawn on the display each turn and not on the canvas, because Tab switches the focus, and with
// it these texts, without asking for a redraw.
void drawssethelp(const SsetEditor& s) {
    const bool list = s.focus == Focus::list;
    std::string second;
    switch (s.mode) {
    case ssetaccept: second = list ? " enter:accept  esc:cancel  Z:preview" : " enter:accept  esc:cancel  Z:edit"; break;
    case ssetedit: second = " enter:save  esc:cancel  Z:edit"; break;
    default: second = list ? " esc:cancel  Z:select  X:details" : " esc:cancel  Z:edit"; break;
    }
    drawhelpline(g.displaygrid, std::string(" arrows:move  LMB:select") + (list ? "  tab:config" : "  tab:list"), 1);
    drawhelpline(g.displaygrid, second, 0);
}

// first and second stand for the two buttons; editsset turns them into enter or cancel according
// to the mode before the switch.
enum class Act { none, redraw, first, second, cancel, enter, scheme, room, row };

// A tile with trigger 0 or 1 has no response, so its kind is responsenone. The speech texts are
// read afresh for each preview.
void previewtile(SsetEditor& s, int t, std::vector<std::string>& rooms) {
    const StructuralTile tile = structtile(s.set, t);
    const int kind = tile.trigger() >= 2 ? responsekind(tile.a, tile.b) : responsenone;
    TextTable texts;
    readtexts(texts, speechtexts);
    previewresponse(kind, tile.a, tile.b, 2, s.room, rooms, std::string(), texts);
}

void changeroom(SsetEditor& s, std::vector<std::string>& rooms) {
    if (!s.varymode) {
        platform::consoleLine("ssetcmdroom but varymode is false");
        return;
    }
    // roomlist works on a local copy, so a cancelled choice leaves the preview room as it was.
    int room = s.room;
    if (roomlist(room, 0) != 0) return;
    s.room = room;
    const int gset = recordbyte(rooms, room, roomgsetat);
    if (gset >= 0) s.gset = gset;   // even when the caller gave a graphical set
    loadgset(s);
}

}  // namespace

int editsset(int sset, int& tile, int roomid, int mode, std::vector<std::string>& rooms, int& scheme,
             const std::string& setbytes, int gset) {
    SsetEditor s;
    s.number = sset;
    // A mode other than edit or pick falls back to accept, which never writes the set.
    s.mode = mode == ssetedit || mode == ssetpick ? mode : ssetaccept;
    // The pick mode is opened from the tile editor with the set as edited so far, which may not be
    // saved yet; a string of another length is ignored and the stored set is read.
    if (s.mode == ssetpick && setbytes.size() == size_t(ssetlength))
        s.set = setbytes;
    else
        readsset(sset, s.set);
    // Only -1 lets the user change the room. firstuser gives 0 when no room uses the set, so the
    // preview then shows room 0; other negative numbers also become 0.
    if (roomid == -1) {
        s.varymode = true;
        s.room = firstuser(rooms, sset);
    } else {
        s.room = roomid < 0 ? 0 : roomid;
    }
    // An explicit set wins; otherwise the preview room's own is taken, and 0 when its record is
    // missing or too short.
    if (gset != -1) {
        s.gset = gset;
    } else {
        const int own = recordbyte(rooms, s.room, roomgsetat);
        s.gset = own >= 0 ? own : 0;
    }
    loadgset(s);
    // Splits the number into a top that is a multiple of 4 and a hand of 0 to 3: tile 0x13 opens
    // with top 0x10 and the hand on row 3.
    s.pos.top = tile & 0x1C;
    s.pos.hand = tile & 3;
    const ListLayout l = metatilelayout();

    bool redraw = true;
    for (;;) {
        if (redraw) drawsseteditor(s, scheme);
        redraw = false;
        // The canvas is copied over the display before the hand is drawn, so a cursor move wipes
        // the old hand without a full redraw.
        canvastodisplay();
        if (s.focus == Focus::list)
            drawlisthand(g.displaygrid, l, s.pos);
        else
            drawhand(g.displaygrid, s.field == colsfield ? 72 : 200, 72);
        drawssethelp(s);
        presentscreen();
        waitinput(1);

        Act act = Act::none;
        // Taken before listinput can move the cursor; a click on a row replaces it with the row
        // that was hit.
        int t = s.pos.entry();
        if (g.quitflag) {
            act = Act::cancel;
        } else if (g.clickgrid) {
            const int x = g.clickx, y = g.clicky;
            if (x >= 32 && x <= 111 && y >= 32 && y <= 47) {
                act = Act::first;
            } else if (s.mode != ssetpick && x >= 128 && x <= 207 && y >= 32 && y <= 47) {
                act = Act::second;
            } else if (x >= 80 && x <= 159 && y >= 70 && y <= 81) {
                act = Act::scheme;
            } else if (x >= 208 && x <= 239 && y >= 70 && y <= 81) {
                act = Act::room;
            } else {
                ListInput in = listinput(l, s.pos, ssettiles);
                if (in.event == ListEvent::scrolled) act = Act::redraw;
                if (in.event == ListEvent::row) {
                    t = in.entry(s.pos);
                    act = Act::row;
                }
            }
        } else {
            const int key = keycode();
            if (key == VK_ESCAPE) {
                act = Act::cancel;
            } else if (key == VK_RETURN) {
                act = Act::enter;
            } else if (key == VK_TAB) {
                s.focus = s.focus == Focus::list ? Focus::fields : Focus::list;
            } else if (s.focus == Focus::fields) {
                if (key == VK_LEFT) s.field = colsfield;
                if (key == VK_RIGHT) s.field = roomfield;
                if (key == 'Z') act = s.field == colsfield ? Act::scheme : Act::room;
            } else if (key == 'Z') {
                act = Act::row;
            } else if (key == 'X') {
                if (s.mode == ssetpick && t >= 0 && t < ssettiles) {
                    // Details are for looking only: the tile editor is opened with edit 0 and
                    // given a throwaway copy.
                    std::string copy = s.set;
                    editssettile(copy, t, 0, s.room, rooms);
                    redraw = true;
                }
            } else {
                ListInput in = listinput(l, s.pos, ssettiles);
                if (in.event == ListEvent::scrolled) act = Act::redraw;
            }
        }

        // The buttons and keys as the mode reads them.
        if (act == Act::first) act = s.mode == ssetpick ? Act::cancel : Act::enter;
        if (act == Act::second) act = Act::cancel;
        // Enter does nothing in pick mode, where a metatile is chosen with Z or a click.
        if (act == Act::enter && s.mode == ssetpick) act = Act::none;

        switch (act) {
        case Act::none: break;
        case Act::redraw: redraw = true; break;
        case Act::cancel:
            // Quitting skips the question. A nonzero answer keeps the editor open with its edits.
            if (s.mode == ssetedit && s.changed && !g.quitflag &&
                askyesno("Abandon edits ", " to tileset?  ", 92, 92, 2) != 0) {
                redraw = true;
                break;
            }
            return 1;
        case Act::enter:
            // Writes the full set at its own slot, so set 2 starts two set lengths past ssetstart.
            // It is written even when no tile was changed.
            if (s.mode == ssetedit) putromstring(g.ssetstart + ssetlength * s.number, s.set);
            return 0;
        case Act::scheme: {
            int v = scheme;
            if (pickoption(v, 5) == 0) scheme = v;
            loadgset(s);
            redraw = true;
            break;
        }
        case Act::room:
            changeroom(s, rooms);
            redraw = true;
            break;
        case Act::row:
            if (t < 0 || t >= ssettiles) break;
            if (s.mode == ssetpick) {
                tile = t;
                return 0;
            }
            if (s.mode == ssetaccept) {
                previewtile(s, t, rooms);
            } else {
                // The tile editor works on a copy, so a cancelled edit leaves the working set and
                // the changed mark alone.
                std::string copy = s.set;
                if (editssettile(copy, t, 1, s.room, rooms) == 0) {
                    s.set = copy;
                    s.changed = true;
                }
            }
            redraw = true;
            break;
        default: break;
        }
    }
}

}  // namespace qv
