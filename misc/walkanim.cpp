// The walk animation editor: four pages of eight walking frames, each cell a
// tile byte (or a record's flags byte) with its 16x16 preview, written to the
// working copy at once.
#include "misc/walkanim.h"

#include <algorithm>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/smallpics.h"
#include "misc/walktilepicker.h"
#include "misc/walktiles.h"

namespace qv {

namespace {
// 26 characters of 8 pixels fill the space from x 40 to the right arrow at 248.
const char* const pagetitles[walkpagecount] = {
    "    Page 1: PC walking    ",
    "    Page 2: PC vehicle    ",
    "    Page 3: NPC normal    ",
    "    Page 4: NPC frozen    ",
};

// The string gets its record length, 4 or 5 bytes, before the read, and that length sets how much
// is read.
std::string readrecord(int page, int row) {
    std::string rec(size_t(walkrecordsize(page)), '\0');
    readromstring(int(walkrecordoffset(g.walktiles, page, row)), rec);
    return rec;
}

// A plain char may be signed, so without the cast a byte such as 0xE0 could come out negative.
int byteof(const std::string& rec, int i) { return static_cast<unsigned char>(rec[size_t(i)]); }

// Draws one frame from bytes read afresh, so an edit shows at the next repaint. Row 5 is labelled
// W2, from 5 / 2 = 2 and 5 % 2 = 1.
void drawrecord(int c, const WalkAnimState& s, int r) {
    int y = 100 + 16 * r;
    drawglyph(c, "SNWE"[r / 2], 32, y, g.paneltextcolour);
    drawglyph(c, "12"[r % 2], 40, y, g.paneltextcolour);
    std::string rec = readrecord(s.page, r);
    bool flags = walkhasflags(s.page);
    fillbox(c, 104, y - 2, 127, y + 9, flags ? g.fieldcolour : g.nafieldcolour);
    drawtext(c, flags ? hexdigits(byteof(rec, 0), 2) : "--", 108, y, g.fieldtextcolour);
    for (int col = 1; col <= 4; ++col) {
        int b = byteof(rec, walktilebyte(s.page, col));
        fillbox(c, 104 + 32 * col, y - 2, 127 + 32 * col, y + 9, g.fieldcolour);
        drawtext(c, hexdigits(b, 2), 108 + 32 * col, y, g.fieldtextcolour);
        // The four tiles form a 2x2 block: column 3 (BL) goes to x 64 and y + 4, below column 1.
        drawwalktile(c, s.shownpic(), walkpreviewindex(s.page, b), 64 + 8 * ((col - 1) % 2),
                     y - 4 + 8 * ((col - 1) / 2), walkmirrored(s.page, rec, col));
    }
}
}  // namespace

// Paints from the panel upwards onto the canvas. The hand is left out, since editwalkanim adds it
// to the display.
void drawwalkanim(const WalkAnimState& s) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 28, 271, 235, g.panelcolour);
    fillbox(c, 32, 44, 111, 59, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 48, g.buttontextcolour);
    drawtext(c, "Preview pic", 128, 48, g.paneltextcolour);
    fillbox(c, 224, 46, 256, 57, g.fieldcolour);
    drawtext(c, hexdigits(s.shownpic(), 2), 232, 48, g.fieldtextcolour);
    fillbox(c, 32, 68, 39, 75, g.scrollcolour);
    drawglyph(c, g.leftglyph, 32, 68, g.scrollarrowcolour);
    fillbox(c, 248, 68, 255, 75, g.scrollcolour);
    drawglyph(c, g.rightglyph, 248, 68, g.scrollarrowcolour);
    drawtext(c, pagetitles[s.page & 3], 40, 68, g.paneltextcolour);
    drawtext(c, "Rev", 104, 84, g.paneltextcolour);
    static const char* const heads[4] = {"TL", "TR", "BL", "BR"};
    for (int col = 0; col < 4; ++col) drawtext(c, heads[col], 140 + 32 * col, 84, g.paneltextcolour);
    fillbox(c, 0, 264, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  Z:edit  LMB:select", 0, 264, g.helplinetextcolour);
    drawtext(c, " esc:exit  X:prev page  C:next page", 0, 272, g.helplinetextcolour);
    drawtext(c, " tab:change pic", 0, 280, g.helplinetextcolour);
    for (int r = 0; r < walkrowcount; ++r) drawrecord(c, s, r);
}

namespace {
// The edit of one cell: the Rev toggle or the tile picker, the record written
// back whole. The Rev column of pages 1 and 2 has nothing to edit.
void editcell(const WalkAnimState& s, int row, int column) {
    std::string rec = readrecord(s.page, row);
    bool flags = walkhasflags(s.page);
    if (column == 0) {
        if (!flags) return;
        // Writes 0x00 or 0x20, so other bits of the flags byte are lost.
        rec[0] = char(walkrevtoggle(byteof(rec, 0)));
    } else {
        int i = walktilebyte(s.page, column);
        // Left without a choice the picker gives the byte back, and the
        // record is still rewritten: the image then counts as edited.
        rec[size_t(i)] = char(pickwalktile(byteof(rec, i), walkmirrormode(s.page, rec), s.shownpic()));
    }
    // The record keeps its length, so its neighbours in the table are not touched.
    putromstring(int(walkrecordoffset(g.walktiles, s.page, row)), rec);
}

// The picker works on a copy of the number. A result other than 0 leaves the state as it was, and
// a choice goes to the picture of the current kind of page.
void changepicture(WalkAnimState& s) {
    int id = s.shownpic();
    if (pickspic(id, 2) != 0) return;
    (s.page == 1 ? s.vehiclepic : s.pic) = id;
}

// The vehicle preview picture from the game's code; a site key of 0 is
// never read.
int readvehiclepic() {
    if (g.mcvehicpic == 0) return 0;
    std::string site(2, '\0');
    readromstring(g.mcvehicpic, site);
    return walkvehiclepic(byteof(site, 0), byteof(site, 1));
}

// The result of one click or key; none means that nothing on the canvas has changed.
enum Action { none, leave, picture, prevpage, nextpage, edit };

// The action of a click; row and column set for an edit.
Action clickaction(int& row, int& column) {
    int x = g.clickx, y = g.clicky;
    if (clickin(32, 44, 111, 59)) return leave;
    if (clickin(224, 46, 255, 57)) return picture;
    if (clickin(32, 68, 39, 75)) return prevpage;
    if (clickin(248, 68, 255, 75)) return nextpage;
    if (clickin(104, 96, 271, 235)) {
        // Rows are 16 pixels apart and columns 32. A click at (200, 150) gives row 54 / 16 = 3 and
        // column 96 / 32 = 3 (BL). The area is a little larger than the grid, so row 8 and column
        // 5 can come out and are refused. Remainders 2 to 13 are the height of a field; the gap to
        // the right of a field counts as part of it.
        int r = (y - 96) / 16, c = (x - 104) / 32;
        if (r > 7 || c > 4 || (y - 96) % 16 < 2 || (y - 96) % 16 > 13) return none;
        row = r;
        column = c;
        return edit;
    }
    return none;
}
}  // namespace

// Runs the screen until it is left or the window closes. It returns 1 when no walk table is given,
// before any read of it, and 0 otherwise.
int editwalkanim() {
    if (!g.walktilesgiven) {
        showok(" Cannot edit  ", "walk anim data", 92, 88, 2);
        return 1;
    }
    WalkAnimState s;
    s.vehiclepic = readvehiclepic();
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawwalkanim(s);
            redraw = false;
        }
        canvastodisplay();
        // The hand is drawn on the fresh copy of the canvas, so moving it needs no repaint and
        // leaves no trace of the old position.
        drawhand(g.displaygrid, 92 + 32 * s.column, 100 + 16 * s.row);
        presentscreen();
        waitinput(1);
        // Checked before the input is looked at, so closing the window starts no further edit.
        if (g.quitflag) return 0;
        Action a = none;
        // Copies of the hand's cell: a click edits the cell it hits without moving the hand, while
        // Z and Return edit the cell at the hand.
        int row = s.row, column = s.column;
        if (g.clickgrid) {
            a = clickaction(row, column);
        } else {
            switch (keycode()) {
                case VK_ESCAPE: a = leave; break;
                case VK_TAB: a = picture; break;
                case 'X': a = prevpage; break;
                case 'C': a = nextpage; break;
                // The hand moves within the grid, without wrapping.
                case VK_UP: s.row = std::max(s.row - 1, 0); break;
                case VK_DOWN: s.row = std::min(s.row + 1, walkrowcount - 1); break;
                case VK_LEFT: s.column = std::max(s.column - 1, 0); break;
                case VK_RIGHT: s.column = std::min(s.column + 1, 4); break;
                case 'Z':
                case VK_RETURN: a = edit; break;
                default: break;
            }
        }
        switch (a) {
            // Skips the repaint. Moves of the hand end here too, as the next turn draws it at its
            // new place.
            case none: continue;
            case leave: return 0;
            case picture: changepicture(s); break;
            // Adding 3 steps back without going negative: page 0 gives 3 % 4 = 3.
            case prevpage: s.page = (s.page + 3) % 4; break;
            case nextpage: s.page = (s.page + 1) % 4; break;
            case edit: editcell(s, row, column); break;
        }
        redraw = true;
    }
}

}  // namespace qv
