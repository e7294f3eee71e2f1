/*
 * Shows a scrolling page of ROM bytes with the lists that start among them, and changes them on
 * the spot. The list table is read once on entry; the page bytes are read again at each rebuild.
 * The main loop is a small state machine: in browse mode the user edits a byte or picks a list and
 * an operation, which records the owner and the list's start and enters a select mode. The row
 * chosen there goes to positionlist, resizelist or transplantlist, and success leads back to
 * browse.
 */
#include "characters/arranger.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/movelists.h"
#include "characters/movetable.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/input.h"
#include "frame/popup.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {
// The order counts: the popup's result 0, 1 or 2 is added to selectfirst to get the mode, and
// drawhelp uses mode + 1 as an index into its texts.
enum Mode { browse, selectfirst, selectlast, selectdestination };

int rowtop(int i) { return g.hexlisttop + g.hexrowheight * i; }
int texty(int i) { return rowtop(i) + g.hextextdy; }

// The bracket of one list: from its start row i (possibly above the page)
// down to its last id, in column b.
void drawbracket(int c, int i, int length, int b) {
    // The start row may be negative and the end may lie below the page, so the upright is clipped
    // to the list area and each end mark is drawn only where that end is visible. The line towards
    // the names at x 192 needs the start row itself on the page.
    int y = rowtop(i);
    int e = g.hexlisttop + g.hexrowheight * (i + length - 1) + 18;
    if (i >= 0) drawline(c, 184 + 3 * b, y + 11, 191, y + 11, g.dividercolour);
    drawline(c, 183 + 3 * b, std::max(y + 5, g.hexlisttop), 183 + 3 * b, std::min(e, g.hexlistbottom), g.dividercolour);
    if (y + 5 >= g.hexlisttop) drawline(c, 176, y + 5, 182 + 3 * b, y + 5, g.liststartcolour);
    if (e <= g.hexlistbottom) drawline(c, 176, e, 182 + 3 * b, e, g.listendcolour);
}

void drawpage(const ListTable& table, int top) {
    // The max keeps a negative row count from turning into a huge size.
    std::vector<int> page(size_t(std::max(g.hexrows, 0)));
    readrombytes(top, page);
    drawhexlist(top, page, 0);
    int c = g.canvasgrid;
    // The scroll bars appear under the same two conditions that let scrollup and scrolldown move
    // the page, so both places must change together.
    if (top > g.movesstart) {
        drawscrollbar(c, 104, g.hexscrollupy, 175, g.hexscrollupy + g.hexscrollheight - 1, g.upglyph, 136);
    }
    if (top + g.hexrows <= g.movesend) {
        drawscrollbar(c, 104, g.hexscrolldowny, 175, g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, 136);
    }
    fillbox(c, 104, g.hexlisttop, 175, g.hexlistbottom, gameshade(0));
    // With g.stagger on, successive brackets take columns 0, 1 and -1, which puts their uprights
    // at x 183, 186 and 180, so that lists sharing rows can be told apart.
    static const int steps[3] = {0, 1, -1};
    int brackets = 0;
    // Rows above the page only add the brackets of lists reaching into it.
    for (int i = 1 - maxmoves; i < g.hexrows; ++i) {
        int offset = top + i;
        // The page may begin before the region or run past it; such rows get neither ability names
        // nor brackets.
        if (!inmoves(offset)) continue;
        int y = rowtop(i);
        std::vector<int> owners = listowners(table, offset);
        if (i >= 0) {
            drawabilityname(c, page[size_t(i)], 112, y + g.hextextdy, 0, 0);
            // A row where one list starts shows that character's name; with several starts there
            // is room only for the dots, and chooseowner lists the names when the row is picked.
            if (owners.size() == 1) {
                fillbox(c, 192, y, 271, y + g.hexrowheight + 1, gameshade(0));
                drawcharactername(c, owners[0], 200, y + g.hextextdy, 0);
                drawline(c, 192, y, 271, y, gameshade(1));
            } else if (owners.size() > 1) {
                fillbox(c, 192, y + g.hextextdy - 4, 271, y + g.hexrowheight + 1, g.fieldcolour);
                drawglyph(c, g.dotsglyph, 200, y + g.hextextdy, g.fieldtextcolour);
            }
        }
        for (int owner : owners) {
            int length = table[size_t(owner)].length;
            // The last id lies on row i + length - 1. From row -2 a list of 2 ends on row -1 and
            // is skipped, while one of 3 reaches row 0 and is drawn. Skipped lists use up no
            // stagger step.
            if (i + length <= 0) continue;
            drawbracket(c, i, length, g.stagger ? steps[brackets++ % 3] : 0);
        }
    }
}

void drawhelp(int mode, int col, bool owned) {
    static const char* const lines[5][3] = {
        {" up/down:move  right:lists  tab:jump", " esc:exit  Z:edit  LMB:select", ""},
        {" up/down:move  left:abils  tab:jump", " esc:exit  LMB:select", " Z:position  X:length  C:transplant"},
        {" select first abil", " arrows:move  esc:cancel  tab:jump", " Z:select  LMB:select"},
        {" select last abil", " arrows:move  esc:cancel", " Z:select  LMB:select"},
        {" select transplant destination", " arrows:move  esc:cancel  tab:jump", " Z:select  LMB:select  X:auto"},
    };
    // States 0 and 1 are the two columns in browse mode; the select modes 1 to 3 become states 2
    // to 4.
    int state = mode == browse ? col : mode + 1;
    int d = g.displaygrid;
    for (int k = 0; k < 3; ++k) {
        // The keys for list operations are offered only if a list starts on the hand's row, since
        // pickowner would find no owner otherwise.
        bool hidden = state == 1 && k == 2 && !owned;
        drawhelpline(d, hidden ? "" : lines[state][k], 2 - k);
    }
}

// Which of the characters whose list starts on the row is meant: -1 none.
int chooseowner(const std::vector<int>& owners, int row) {
    if (owners.empty()) return -1;
    if (owners.size() == 1) return owners[0];
    const int count = int(owners.size());
    // The popup is 96 high, so the cap at 192 ends it at y 287 however low the row is.
    const int py = std::min(texty(row), 192);
    int first = 0, sel = 0;
    for (;;) {
        int d = g.displaygrid;
        // At most four names show at a time: first is the top one, sel the one under the hand, and
        // sel stays within first to first + 3.
        int shown = std::min(4, count - first);
        canvastodisplay();
        blankhelplines(3);
        fillbox(d, 112, py, 191, py + 95, g.popupcolour);
        fillbox(d, 116, py + 4, 187, py + 91, gameshade(1));
        fillbox(d, 120, py + 16, 183, py + 15 + 16 * shown, gameshade(0));
        for (int k = 0; k < shown; ++k) drawcharactername(d, owners[size_t(first + k)], 120, py + 24 + 16 * k, 0);
        if (first > 0) {
            drawscrollbar(d, 120, py + 8, 183, py + 15, g.upglyph, 148);
        }
        if (first + 4 < count) {
            drawscrollbar(d, 120, py + 80, 183, py + 87, g.downglyph, 148);
        }
        drawhand(d, 104, py + 24 + 16 * (sel - first));
        presentscreen();
        waitinput();
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            if (first > 0 && clickin(120, py + 8, 183, py + 15)) --first;
            else if (first + 4 < count && clickin(120, py + 80, 183, py + 87)) ++first;
            else if (clickin(120, py + 16, 183, py + 15 + 16 * shown)) return owners[size_t(first + (g.clicky - py - 16) / 16)];
            // Clicking an arrow moves the window without the hand, so sel is pulled back into
            // view. It cannot pass the last name, because first grows only while first + 4 <
            // count.
            sel = std::clamp(sel, first, first + 3);
            continue;
        }
        switch (keycode()) {
        case VK_UP:
            if (sel > 0) --sel;
            first = std::min(first, sel);
            break;
        case VK_DOWN:
            if (sel < count - 1) ++sel;
            // The window follows the hand: with six names and first 0, going from 3 to 4 makes
            // first 1, so names 1 to 4 show.
            first = std::max(first, sel - 3);
            break;
        case 'Z':
        case VK_RETURN: return owners[size_t(sel)];
        case VK_ESCAPE: return -1;
        default: break;
        }
    }
}

// The Position / Length / Transplant popup at a row: 0, 1, 2, or -1 for none.
// Its texts begin one blank in, at x 104, with the hand at x 88.
int listactionpopup(int row) {
    int k = popupmenu(96, texty(row), 96, {"  Position", "  Length", "  Transplant", "  Cancel"}, 3);
    return k == 3 ? -1 : k;
}

}  // namespace

int arrangemovelists(int id) {
    enum { none, leave, jump, scrollup, scrolldown, editability, startmode, choose, automatic, cancelmode };
    predrawfont();
    showworking();
    ListTable table;
    readlisttable(table);

    // An id outside the table opens the page at the start of the region instead of indexing past
    // the end.
    int start = id >= 0 && size_t(id) < table.size() ? table[size_t(id)].start : g.movesstart;
    // The page begins two rows before the list, so that row 2, where the hand starts, is the
    // list's first id. For a list at movesstart this puts top outside the region, which is why
    // rows are tested with inmoves.
    int top = std::max(start - 2, 0), row = 2, col = 0, mode = browse;
    // owner and liststart are set by startmode and have meaning only while a select mode is on.
    int owner = -1, liststart = 0, last = 0;
    bool rebuild = true;
    for (;;) {
        if (rebuild) {
            drawpage(table, top);
            rebuild = false;
        }
        canvastodisplay();
        drawhelp(mode, col, inmoves(top + row) && !listowners(table, top + row).empty());
        drawhand(g.displaygrid, col == 0 ? 96 : 184, texty(row));
        presentscreen();
        waitinput();

        // Keys act on the hand's row; a click replaces target with the clicked row and leaves the
        // hand where it was.
        int action = none, target = row, newmode = browse, chosen = -1;
        // Starting a mode needs an owner of a row inside the region.
        auto pickowner = [&](int r) {
            return inmoves(top + r) ? chooseowner(listowners(table, top + r), r) : -1;
        };
        if (g.quitflag) {
            action = leave;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (int b = hexbuttonat(x, y); b >= 0) {
                if (b == 0) action = leave;
                if (b == 1) action = jump;
            } else if (x >= 104 && x <= 175) {
                if (hexscrollat(y) < 0) action = scrollup;
                else if (hexscrollat(y) > 0) action = scrolldown;
                else if ((target = hexrowat(y)) >= 0) action = mode == browse ? editability : choose;
            } else if (x >= 192 && x <= 271 && mode == browse && (target = hexrowat(y)) >= 0) {
                // A click asks for the owner first and the operation second. With the keyboard the
                // key already names the operation, so only the owner is asked for, after the
                // switch.
                if ((chosen = pickowner(target)) >= 0) {
                    int k = listactionpopup(target);
                    if (k >= 0) {
                        action = startmode;
                        newmode = selectfirst + k;
                    }
                }
            }
        } else {
            int k = keycode();
            // Z, X and C start list operations only from the right column in browse mode. Inside a
            // select mode Z chooses the row, and X means automatic only when a destination is
            // wanted.
            bool lists = mode == browse && col == 1;
            switch (k) {
            case VK_UP:
                if (row > 0) --row;
                else action = scrollup;
                break;
            case VK_DOWN:
                // Past the last row the hand stays and the page moves under it.
                if (row < g.hexrows - 1) ++row;
                else action = scrolldown;
                break;
            case VK_LEFT: col = 0; break;
            case VK_RIGHT:
                if (mode == browse) col = 1;
                break;
            case VK_TAB: action = jump; break;
            case 'Z':
            case VK_RETURN:
                if (mode != browse) action = choose;
                else if (col == 0) action = editability;
                else newmode = selectfirst;
                break;
            case 'X':
                if (lists) newmode = selectlast;
                else if (mode == selectdestination) action = automatic;
                break;
            case 'C':
                if (lists) newmode = selectdestination;
                break;
            case VK_ESCAPE: action = mode == browse ? leave : cancelmode; break;
            default: break;
            }
            if (lists && newmode != browse && (chosen = pickowner(row)) >= 0) action = startmode;
        }

        const int offset = top + target;
        switch (action) {
        case leave: return 0;
        case jump:
            // An address outside the region is dropped without a message and the page stays. A
            // select mode survives the jump, so a far destination can be reached this way.
            if (askhexaddress(last, 3) == 0 && inmoves(last)) {
                top = last;
                row = 0;
                rebuild = true;
            }
            break;
        case scrollup:
            if (top > g.movesstart) {
                --top;
                rebuild = true;
            }
            break;
        case scrolldown:
            if (top + g.hexrows <= g.movesend) {
                ++top;
                rebuild = true;
            }
            break;
        case editability:
            if (inmoves(offset)) {
                int ability = rombyte(offset);
                if (pickability(ability, 0) == 0) writerombyte(offset, ability);
                rebuild = true;  // the picker drew over the page
            }
            break;
        case startmode:
            owner = chosen;
            // The start must be remembered because scrolling and jumping move top during the mode;
            // resizing, transplanting and the return after a cancel all rely on it.
            liststart = offset;
            mode = newmode;
            col = 0;
            row = target;
            break;
        case choose: {
            bool done = false;
            if (mode == selectfirst) done = positionlist(table, owner, offset);
            if (mode == selectlast) done = resizelist(table, owner, liststart, offset);
            if (mode == selectdestination) done = transplantlist(table, owner, liststart, offset);
            // A false result leaves the mode on, so the user can choose another row or cancel.
            if (done) {
                mode = browse;
                rebuild = true;
            }
            break;
        }
        case automatic: {
            showworking();
            int place = findlistplace(table, table[size_t(owner)].length);
            mode = browse;
            // The place found goes through the same transplantlist as a chosen row, and a refusal
            // there ends like a failed search.
            if (place >= 0 && transplantlist(table, owner, liststart, place)) {
                top = std::max(place - 2, 0);
                col = 0;
            } else {
                top = std::max(liststart - 2, 0);
                col = 1;
                // The page is drawn at the old list before the message, so that the message stands
                // over the list it speaks of and not over wherever the user had scrolled.
                drawpage(table, top);
                showok("  No better   ", " place found  ", 92, 92, 3);
            }
            row = 2;
            rebuild = true;
            break;
        }
        case cancelmode:
            // Cancelling returns to the list the mode began on, with the hand on its start in the
            // right column.
            mode = browse;
            top = std::max(liststart - 2, 0);
            row = 2;
            col = 1;
            rebuild = true;
            break;
        default: break;
        }
    }
}

}  // namespace qv
