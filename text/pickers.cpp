/*
 * Runs a scrolling list of ids as a modal screen, for characters or abilities. The two public
 * functions only fill in a PickerKind; runpicker then loops over drawing, waiting for input and
 * acting on it until a row is chosen or the user leaves. The position is held as top, the id on
 * the first row, plus row, where the hand is, so the current id is top + row. drawpicker paints
 * the page from top, and editlevel changes the working copy directly when the picker is in its
 * editing form.
 */
#include "text/pickers.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"

namespace qv {

namespace {
constexpr int pagerows = 12;

// Row r owns the 16-pixel band from 48 + 16r, with its text 8 pixels down; row 11 is drawn at y
// 232. The click tests in runpicker repeat these numbers and must change with them.
int rowy(int r) { return 56 + 16 * r; }

// What tells the two pickers apart.
struct PickerKind {
    bool ability = false;
    int last = 0;        // the highest id
    int namex2 = 135;    // right edge of the name column and its scroll bars
    int arrowx = 92;     // x of the scroll arrows
    bool meat = false;   // the meat-level column is shown
    bool edits = false;  // choosing a row edits its meat level
};

// S, D, A and M of a character, right-justified in three places each.
std::string statstext(int id) {
    // Six bytes are enough, since the four values are bytes 2 to 5 of the record.
    std::vector<int> record(6);
    readcharacter(id, record);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%3d %3d %3d %3d", record[2], record[3], record[4], record[5]);
    return buf;
}

// The level is the low nibble only; editlevel has to preserve the other half of the byte.
int meatlevel(int id) { return rombyte(g.spidmlpos + id) & 0x0F; }

void drawpicker(const PickerKind& k, int top, int exitstyle) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 8, 271, 263, g.panelcolour);
    fillbox(c, 24, 16, 119, 31, g.buttoncolour);
    drawtext(c, exitstyle ? "    Exit    " : "   Cancel   ", 24, 20, g.buttontextcolour);
    fillbox(c, 128, 16, 223, 31, g.buttoncolour);
    drawtext(c, "    Jump    ", 128, 20, g.buttontextcolour);
    fillbox(c, 24, 48, 55, 247, g.indexcolour);
    fillbox(c, 56, 48, k.namex2, 247, g.gamecolours[0]);
    if (top > 0) {
        drawscrollbar(c, 56, 40, k.namex2, 47, g.upglyph, k.arrowx);
    }
    // With last 15, top 3 ends at id 14 and still gets the lower bar; top 4 shows id 15 and gets
    // none. The scroll down in runpicker uses the same test.
    if (top + pagerows <= k.last) {
        drawscrollbar(c, 56, 248, k.namex2, 255, g.downglyph, k.arrowx);
    }
    if (k.meat) drawtext(c, "Meat level", 144, 40, g.paneltextcolour);
    // A page may reach past the last id; the rows left over stay blank.
    for (int r = 0; r < pagerows && top + r <= k.last; ++r) {
        int id = top + r, y = rowy(r);
        drawtext(c, hexdigits(id, 2), 32, y, g.indextextcolour);
        if (k.ability) {
            drawabilityname(c, id, 64, y, 0, 1);
        } else {
            drawcharactername(c, id, 64, y, 0);
            if (k.meat) {
                fillbox(c, 144, y - 2, 167, y + 9, g.fieldcolour);
                drawtext(c, hexdigits(meatlevel(id), 1), 152, y, g.fieldtextcolour);
            } else {
                drawtext(c, statstext(id), 144, y, g.paneltextcolour);
            }
        }
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, std::string(" ") + (exitstyle ? "esc:exit" : "esc:cancel") + "  tab:jump", 0);
}

// Asks for the new meat level of the character on row r and stores it at once.
// true when the level was written.
bool editlevel(const PickerKind& k, int top, int r) {
    int id = top + r;
    if (id < 0 || id > k.last) return false;
    int y = rowy(r), value = 0;
    if (askvalue(value, 0, 1, 2, 144, 167, y - 2, y + 9, 8, 2) != 0) return false;
    int offset = g.spidmlpos + id;
    // The high nibble is kept: 0xA3 with a new level of 7 becomes 0xA7.
    writerombyte(offset, (rombyte(offset) & 0xF0) | (value & 0x0F));
    return true;
}

// Input is first turned into one action and a target row, then carried out in a single switch, so
// mouse and keyboard share the same range checks. sel is written only when a row is chosen, just
// before returning 0.
int runpicker(const PickerKind& k, int& sel, int exitstyle) {
    predrawfont();
    // An id outside the list opens the nearest page that exists.
    int start = sel < 0 ? 0 : sel > k.last ? k.last : sel;
    if (start < 0) start = 0;
    // Id 30 opens the page with top 24 and puts the hand on row 6.
    int top = start - start % pagerows, row = start % pagerows;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawpicker(k, top, exitstyle);
            redraw = false;
        }
        // The hand is drawn on the display grid and not on the canvas, so moving it needs no new
        // drawing of the list.
        canvastodisplay();
        drawhand(g.displaygrid, k.edits ? 136 : 48, rowy(row));
        presentscreen();
        waitinput();

        enum { none, up, down, choose, jump, leave, level } action = none;
        int target = row;
        // Quitting is tested before clicks and keys and counts as leaving, so the caller gets 1.
        if (g.quitflag) {
            action = leave;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            bool namecolumn = x >= 56 && x <= k.namex2;
            if (namecolumn && y >= 40 && y <= 47) {
                action = up;
            } else if (namecolumn && y >= 248 && y <= 255) {
                action = down;
            } else if (namecolumn && y >= 48 && y <= 239) {
                action = choose;
                // A click at y 100 gives (100 - 48) / 16, which is row 3.
                target = (y - 48) / 16;
            } else if (k.edits && x >= 144 && x <= 167 && y >= 54 && (y - 54) % 16 <= 11 &&
                       (y - 54) / 16 < pagerows) {
                action = level;
                // The level box of row r covers y 54 + 16r to 65 + 16r. A click at y 87 hits row
                // 2, while y 66 to 69 falls in the gap below row 0.
                target = (y - 54) / 16;
            } else if (y >= 16 && y <= 31 && x >= 24 && (x - 24) % 104 < 96) {
                // Buttons are 96 pixels wide and 104 apart, so x 128 is button 1. From x 232 on
                // the number is 2 or more, which does nothing.
                int button = (x - 24) / 104;
                if (button == 0) action = leave;
                if (button == 1) action = jump;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                // The hand moves within the page first. At the edge the list scrolls by one id and
                // the hand stays on its row.
                if (row > 0)
                    --row;
                else
                    action = up;
                break;
            case VK_DOWN:
                if (row < pagerows - 1)
                    ++row;
                else
                    action = down;
                break;
            case 'Z':
            case VK_RETURN: action = choose; break;
            case VK_TAB: action = jump; break;
            case VK_ESCAPE: action = leave; break;
            default: break;
            }
        }

        switch (action) {
        case none: break;
        case up:
            if (top > 0) {
                --top;
                redraw = true;
            }
            break;
        case down:
            if (top + pagerows <= k.last) {
                ++top;
                redraw = true;
            }
            break;
        case choose:
            if (k.edits) {
                // Editing stays in the loop, so an editing picker ends only by leaving. The page
                // is drawn again only when a level was stored.
                redraw = editlevel(k, top, target);
            } else if (top + target >= 0 && top + target <= k.last) {
                sel = top + target;
                return 0;
            }
            break;
        case level: redraw = editlevel(k, top, target); break;
        case jump: {
            int value = 0;
            if (askvalue(value, 0, 2, 2, 232, 263, 17, 30, 8, 3) == 0 && value >= 0 && value <= k.last) {
                // A jump starts the page at a multiple of 8, not of 12: id 29 gives top 24 and row
                // 5. top + row is still the id asked for.
                top = value & ~7;
                row = value % 8;
                redraw = true;
            }
            break;
        }
        case leave: return 1;
        }
    }
}
}  // namespace

int pickcharacter(int& sel, int exitstyle, int meatmode) {
    PickerKind k;
    k.last = g.charmax;
    k.meat = meatmode != 0;
    // With meatmode alone the levels are shown but choosing a row returns its id; it takes both
    // flags to edit.
    k.edits = meatmode != 0 && exitstyle != 0;
    return runpicker(k, sel, exitstyle);
}

int pickability(int& sel, int exitstyle) {
    PickerKind k;
    k.ability = true;
    k.last = g.abilmax;
    // Seven name bytes and two for the uses take 72 pixels from x 64 at one cell each, 8 more than
    // a character name, so the column is 8 wider.
    k.namex2 = 143;
    k.arrowx = 96;
    return runpicker(k, sel, exitstyle);
}

}  // namespace qv
