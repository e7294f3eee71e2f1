/*
 * Edits one character's move list on a copy and gives it back only after a successful save. Each
 * pass works out the space all lists would take, redraws if the copy changed, and turns a key or
 * click into one action on a row. Edits may exceed the space for a while; Save is where the limits
 * are enforced. The caller can pass a function that does the actual writing, and its refusal keeps
 * the editor running.
 */
#include "characters/movelisteditor.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {
int shade(int n) { return int(g.gamecolours.size()) > n ? g.gamecolours[size_t(n)] : 0; }

const char* const emptyline1 = " Lists cannot ";
const char* const emptyline2 = "  be empty    ";

int rowy(int row) { return 120 + 16 * row; }

// Rows of the list: one per id and the "+" row while the list has room.
int rowcount(const std::string& list) { return std::min(int(list.size()) + 1, maxmoves); }
// Also true for the single row of an empty list, so that row offers insertion and no id is read
// from it.
bool plusrow(const std::string& list, int row) { return row >= int(list.size()); }

void drawmovelist(const std::string& list, int used, int space, int id) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 56, 8, 231, 255, g.panelcolour);
    drawtext(c, "used: ", 72, 24, g.paneltextcolour);
    // The warning colour shows an overfull region while editing goes on; equal counts still fit.
    drawtext(c, rightjustified(used, 4), 120, 24, used > space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, '/', 152, 24, g.paneltextcolour);
    drawtext(c, rightjustified(space, 4), 160, 24, g.paneltextcolour);
    fillbox(c, 72, 40, 151, 55, g.buttoncolour);
    drawtext(c, "   Save   ", 72, 44, g.buttontextcolour);
    fillbox(c, 72, 64, 151, 79, g.buttoncolour);
    drawtext(c, "  Cancel  ", 72, 68, g.buttontextcolour);
    drawtext(c, hexdigits(id & 0xFF, 2), 72, 96, g.paneltextcolour);
    fillbox(c, 96, 88, 175, 105, shade(0));
    drawcharactername(c, id, 104, 96, 0);
    int n = rowcount(list);
    fillbox(c, 72, 112, 95, 114 + 16 * n, g.indexcolour);
    fillbox(c, 96, 112, 127, 114 + 16 * n, g.fieldcolour);
    fillbox(c, 128, 112, 215, 114 + 16 * n, shade(0));
    for (int i = 0; i < n; ++i) {
        int y = rowy(i);
        if (plusrow(list, i)) {
            drawglyph(c, '+', 80, y, g.indextextcolour);
            continue;
        }
        // Through unsigned char, because an id of 0x80 or more would turn negative where char is
        // signed.
        int ability = static_cast<unsigned char>(list[size_t(i)]);
        drawglyph(c, 0x31 + i, 80, y, g.indextextcolour);
        drawtext(c, hexdigits(ability, 2), 104, y, g.fieldtextcolour);
        drawabilityname(c, ability, 136, y, 0, 1);
    }
}

// Goes on the display with the hand, so it can change with the row without a rebuild of the list.
void drawhelp(bool onplus) {
    int d = g.displaygrid;
    drawhelpline(d, " arrows:move  LMB:select", 2);
    drawhelpline(d, " enter:save  esc:cancel", 1);
    drawhelpline(d, onplus ? " X:insert" : " Z:edit  X:insert  C:delete", 0);
}
}  // namespace

// list is assigned in one place, after the checks and the save call have passed; every other way
// out leaves it as it came in.
int editmovelists(std::string& list, int startlength, int total, int space, int id, const MoveListSave& save) {
    enum { none, edit, insert, remove, saveit, cancel };
    std::string copy = list;
    int row = 0;
    bool rebuild = true;
    predrawfont();
    for (;;) {
        // Takes this list's opening length out of the total and puts the edited length in: total
        // 200, opened with 4 ids, now 6, gives 202. It is computed on each pass because the copy
        // may have changed.
        const int used = total - startlength + int(copy.size());
        if (rebuild) {
            drawmovelist(copy, used, space, id);
            rebuild = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 64, rowy(row));
        drawhelp(plusrow(copy, row));
        presentscreen();
        waitinput();

        int action = none, target = row;
        if (g.quitflag) {
            action = cancel;
        } else if (g.clickgrid) {
            // A click acts on its own row and leaves the hand where it is.
            int n = rowcount(copy);
            if (clickin(72, 40, 151, 55)) {
                action = saveit;
            } else if (clickin(72, 64, 151, 79)) {
                action = cancel;
            } else if (clickin(72, 112, 215, 111 + 16 * n)) {
                // Row r covers y from 112 + 16 * r to 127 + 16 * r, so a click at y = 150 is row
                // 2. The click test above ends at the last row, which keeps target below the row
                // count.
                target = (g.clicky - 112) / 16;
                if (plusrow(copy, target)) {
                    action = insert;
                } else {
                    // The popup's answers 2, 3 and 4 stand for edit, insert and remove; anything
                    // else leaves the list alone.
                    switch (editpopup(8, rowy(target), 3)) {
                    case 2: action = edit; break;
                    case 3: action = insert; break;
                    case 4: action = remove; break;
                    default: break;
                    }
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < rowcount(copy) - 1) ++row;
                break;
            case 'Z': action = edit; break;
            case 'X': action = insert; break;
            case 'C': action = remove; break;
            case VK_RETURN: action = saveit; break;
            case VK_ESCAPE: action = cancel; break;
            default: break;
            }
        }

        switch (action) {
        case cancel: return 1;
        case saveit:
            // An empty list has no length value; a full region would push
            // the later lists over the records that follow it. A write the
            // writer refuses keeps the editor open, the edit in place.
            if (copy.empty()) {
                showok(emptyline1, emptyline2, 88, 88, 3);
            } else if (used > space) {
                // Checked before save is called, so the writer is not asked to store a list that
                // is known not to fit.
                showok("  Designated  ", "space exceeded", 88, 88, 3);
            } else if (!save || save(copy)) {
                list = copy;
                return 0;
            }
            break;
        case edit:
            if (!plusrow(copy, target)) {
                int ability = static_cast<unsigned char>(copy[size_t(target)]);
                if (pickability(ability, 0) == 0) copy[size_t(target)] = char(ability & 0xFF);
            } else if (int(copy.size()) < maxmoves) {
                // On the "+" row, edit appends id 0 without opening the chooser; editing the new
                // row then picks the ability.
                copy += '\0';
            }
            rebuild = true;
            break;
        case insert:
            // The new id 0 goes in at the target row. A full list ignores the request, since a
            // further id would have no row.
            if (int(copy.size()) < maxmoves) insertbyte(copy, 0, target);
            rebuild = true;
            break;
        case remove:
            if (plusrow(copy, target)) break;
            // The only id stays: the record cannot describe a list of none.
            if (copy.size() > 1) {
                // When the hand is on the last id and deletes it, the same row number becomes the
                // "+" row, so the hand need not move.
                deletebyte(copy, target);
                rebuild = true;
            } else {
                showok(emptyline1, emptyline2, 88, 88, 3);
            }
            break;
        default: break;
        }
    }
}

// Returns the writer's result after the message is closed, so a caller can turn it into the yes or
// no that the editor's save function has to give.
int savemovelists(const MoveLists& lists, int helplines) {
    int result = writemovelists(lists);
    if (result != movesok) showok("  Designated  ", "space exceeded", 88, 88, helplines);
    return result;
}

}  // namespace qv
