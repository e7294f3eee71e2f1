/*
 * Edits one graphical tileset in a copy: four group numbers packed two to a byte, then four tile
 * bytes for each metatile. Each pass of the loop shows the copy, waits for input and turns it into
 * one act, which the switch at the end carries out. Edits change the copy and ask for a redraw,
 * and the drawing decodes the copy, so unsaved changes are visible. The image is written only on
 * Save; Cancel asks first if an edit was made.
 */
#include "rooms/gseteditor.h"

#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/textformat.h"
#include "frame/tiledrawer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/maptilechooser.h"
#include "rooms/gsets.h"

namespace qv {

namespace {

constexpr int shownrows = 7;

// Built on each use: the colours are program-wide values a settings file can change.
ListLayout grouplayout() {
    ListLayout l;
    l.rows = shownrows;
    l.rowy = 80;
    l.rowstep = 24;
    l.handx = 72;
    l.column = {16, 72, 79, 247};
    l.columncolour = g.indexcolour;
    placescrollbars(l, 175);
    // Row r takes the clicks on y 76 + 24r .. 99 + 24r.
    l.rowarea = {16, 76, 175, 76 + 24 * shownrows - 1};
    return l;
}

struct GroupEditor {
    int gset = 0;
    std::string set;   // the 130 bytes, changed only here until Save
    bool changed = false;
    bool groupfocus = false;
    // Shared by both focuses and kept in 0..3: the group number while groupfocus is set, otherwise
    // the corner of the metatile under the hand. Tab therefore keeps the column.
    int column = 0;
    ListPosition pos;

    // Even groups sit in the high half of their byte, odd ones in the low half: bytes 0x12 0x34
    // give groups 1, 2, 3, 4.
    int group(int n) const {
        int b = uint8_t(set[size_t(n / 2)]);
        return n % 2 == 0 ? b >> 4 : b & 15;
    }
    // Taken from the copy, so the tile chooser is given group changes that are not yet saved.
    std::vector<int> groups() const { return {group(0), group(1), group(2), group(3)}; }
    // The two group bytes come first, then the corners in the order top left, top right, bottom
    // left, bottom right. Corner 3 of metatile 31 is at 2 + 124 + 3 = 129, the last byte.
    int tilebyte(int m, int k) const { return uint8_t(set[size_t(2 + 4 * m + k)]); }
    void settile(int m, int k, int c) { set[size_t(2 + 4 * m + k)] = char(c & 0xFF); }
};

const char* metatilenote(int m) {
    switch (m) {
    case 0: return "FLOW";
    case fillmetatile: return "FILL";
    case 0x1F: return "RIDE";
    default: return "";
    }
}

void drawgroupeditor(const GroupEditor& s) {
    int c = g.canvasgrid;
    const ListLayout l = grouplayout();
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 16, 95, 31, g.buttoncolour);
    drawtext(c, "   Save   ", 16, 20, g.buttontextcolour);
    fillbox(c, 112, 16, 191, 31, g.buttoncolour);
    drawtext(c, "  Cancel  ", 112, 20, g.buttontextcolour);
    drawtext(c, "Groups", 16, 48, g.paneltextcolour);
    for (int n = 0; n < 4; ++n) {
        fillbox(c, 72 + 32 * n, 46, 95 + 32 * n, 57, g.fieldcolour);
        drawtext(c, hexdigits(s.group(n), 1), 80 + 32 * n, 48, g.fieldtextcolour);
    }
    drawlistcolumn(c, l, s.pos, metatilecount);
    fillbox(c, 80, 72, 175, 247, g.listcolour);
    DecodedTileset tiles;
    decodegset(s.set, tiles);
    ColourMap pal = g.gamecolours;
    for (int i = 0; i < shownrows; ++i) {
        int m = s.pos.top + i;
        if (m >= metatilecount) break;
        int y = listrowy(l, i);
        drawtext(c, hexdigits(m, 2), 24, y, g.indextextcolour);
        drawtext(c, metatilenote(m), 16, y + 8, g.indextextcolour);
        for (int k = 0; k < 4; ++k) {
            // The decoded number, not the raw byte, locates the tile, at 16 bytes a tile; the raw
            // byte is what the hex column shows.
            int at = g.maptilepos + 16 * tiles[size_t(m)][size_t(k)];
            // Each tile is drawn twice: here in its place in the assembled metatile (k 2 goes
            // bottom left), then on its own in the column of its corner.
            drawromtile(c, at, 56 + 8 * (k & 1), y + 8 * (k >> 1), pal);
            drawromtile(c, at, 88 + 24 * k, y, pal);
            drawtext(c, hexdigits(s.tilebyte(m, k), 2), 184 + 24 * k, y, g.paneltextcolour);
        }
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel  tab:switch", 0);
}

// A run of 4 fills the metatile TL..BR from c; a run of 1 fills the corner,
// or with whole every corner.
void filltiles(GroupEditor& s, int m, int corner, bool whole, int c, int count) {
    // A run of 4 from 0x20 stores 20, 21, 22, 23. Storing keeps the low byte only, so a run from
    // 0xFE would go on to 00 and 01.
    for (int k = 0; k < 4; ++k) {
        if (count == 4)
            s.settile(m, k, c + k);
        else if (whole || k == corner)
            s.settile(m, k, c);
    }
    // Set even when the chosen tile equals the old one, so Cancel asks in that case too.
    s.changed = true;
}

// Nothing changes when m lies outside the set or the chooser gives anything but 0. The corner's
// present tile is where the chooser starts.
void editcorner(GroupEditor& s, int m, int corner) {
    if (m < 0 || m >= metatilecount) return;
    int c = s.tilebyte(m, corner), count = 1;
    if (pickmaptile(c, count, 1, s.groups()) == 0) filltiles(s, m, corner, false, c, count);
}

void editmetatile(GroupEditor& s, int m) {
    if (m < 0 || m >= metatilecount) return;
    // Asks with a run of 4, but count is handed over to be changed: if it comes back as 1, the
    // single tile goes into all four corners.
    int c = s.tilebyte(m, 0), count = 4;
    if (pickmaptile(c, count, 1, s.groups()) == 0) filltiles(s, m, 0, true, c, count);
}

// One hex digit; 8..F are refused without a message.
void editgroup(GroupEditor& s, int n) {
    int value = 0;
    if (askvalue(value, 0, 1, 2, 72 + 32 * n, 95 + 32 * n, 46, 57, 8, 2) != 0) return;
    if (value < 0 || value > 7) return;
    int b = uint8_t(s.set[size_t(n / 2)]);
    // Replaces one half and keeps the other: with byte 0x35, value 6 makes 0x65 for an even group
    // and 0x36 for an odd one.
    b = n % 2 == 0 ? (b & 0x0F) | (value << 4) : (b & 0xF0) | value;
    s.set[size_t(n / 2)] = char(b);
    s.changed = true;
}

// In place, where the set's pointer points now; the pointer is not changed.
void savegset(const GroupEditor& s) {
    // Pointers are two bytes each, low byte first, so set 3's is at gsetaddr + 6 and + 7. Sets
    // whose pointers are equal share their bytes, and saving one changes both.
    int low = rombyte(g.gsetaddr + 2 * s.gset);
    int high = rombyte(g.gsetaddr + 2 * s.gset + 1);
    putromstring(bankaddr(g.gsetstart, high, low), s.set);
}

enum class Act { none, redraw, save, cancel };

}  // namespace

// Gives 0 after writing the set and 1 when left without writing.
int editgsetgroups(int gset) {
    GroupEditor s;
    s.gset = gset;
    readgset(gset, s.set);
    const ListLayout l = grouplayout();
    bool redraw = true;
    for (;;) {
        if (redraw) drawgroupeditor(s);
        redraw = false;
        canvastodisplay();
        if (s.groupfocus)
            drawhand(g.displaygrid, 64 + 32 * s.column, 48);
        else
            drawhand(g.displaygrid, 72 + 24 * s.column, listrowy(l, s.pos.hand));
        presentscreen();
        waitinput();

        Act act = Act::none;
        if (g.quitflag) {
            // Quitting goes through the cancel branch, which skips its question when quitflag is
            // set.
            act = Act::cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(16, 16, 95, 31)) {
                act = Act::save;
            } else if (clickin(112, 16, 191, 31)) {
                act = Act::cancel;
            } else if (y >= 46 && y <= 57 && x >= 72 && (x - 72) / 32 <= 3 && (x - 72) % 32 <= 23) {
                // The boxes are 24 wide at a step of 32, and the remainder test drops the gaps: x
                // 110 is 38 past the first edge, so box 1, while x 100 is 28 past it and hits
                // nothing.
                editgroup(s, (x - 72) / 32);
                act = Act::redraw;
            } else {
                ListInput in = listinput(l, s.pos, metatilecount);
                if (in.event == ListEvent::scrolled) act = Act::redraw;
                if (in.event == ListEvent::row) {
                    int m = in.entry(s.pos);
                    // Left of x 80 a click takes the whole metatile; from there each corner has 24
                    // pixels, so x 130 gives 50 / 24 = corner 2.
                    if (x <= 79)
                        editmetatile(s, m);
                    else
                        editcorner(s, m, (x - 80) / 24);
                    act = Act::redraw;
                }
            }
        } else {
            int k = keycode();
            switch (k) {
            case VK_RETURN: act = Act::save; break;
            case VK_ESCAPE: act = Act::cancel; break;
            case VK_TAB: s.groupfocus = !s.groupfocus; break;
            case VK_LEFT:
                if (s.column > 0) --s.column;
                break;
            case VK_RIGHT:
                if (s.column < 3) ++s.column;
                break;
            case 'Z':
                if (s.groupfocus)
                    editgroup(s, s.column);
                else
                    editcorner(s, s.pos.entry(), s.column);
                act = Act::redraw;
                break;
            case 'T':
                if (!s.groupfocus) {
                    editmetatile(s, s.pos.entry());
                    act = Act::redraw;
                }
                break;
            default:
                // Other keys go to the list, but not while the hand is on the groups. A hand that
                // moves within the page needs no redraw, as it is drawn on the display in every
                // pass.
                if (!s.groupfocus && listinput(l, s.pos, metatilecount).event == ListEvent::scrolled)
                    act = Act::redraw;
                break;
            }
        }

        switch (act) {
        case Act::none: break;
        case Act::redraw: redraw = true; break;
        case Act::save: savegset(s); return 0;
        case Act::cancel:
            // Any answer but 0 keeps the editor open with its edits. An unchanged set is left
            // without a question.
            if (s.changed && !g.quitflag && askyesno("Abandon edits ", " to tileset?  ", 92, 92, 2) != 0) {
                redraw = true;
                break;
            }
            return 1;
        }
    }
}

}  // namespace qv
