/*
 * Lets the user set which routine an ability runs outside combat, from a list of known routines or
 * by moving markers along a hex view of the first code bank. Both screens run the same loop: the
 * canvas is rebuilt when something on it changed, copied to the display, the hand and any help
 * drawn on that copy, and one input turned into an action. The list hands its choice back to the
 * caller through a reference. The hex view writes pointers itself, working from a map of routine
 * addresses scanned once on entry and updated after each write.
 */
#include "characters/fieldchooser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/fieldroutines.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"

namespace qv {

namespace {
// The first code bank, where every field routine lies.
constexpr int lastcode = 0x3FFF;

void nofielddata() { showok("Unable to edit", "  field data  ", 88, 88, 2); }

// Falls back to colour 0 when the game palette has fewer entries than asked for, so drawing works
// before the palette is filled.
int shade(int i) { return int(g.gamecolours.size()) > i ? g.gamecolours[size_t(i)] : 0; }

// ---------------------------------------------------------------- the chooser

void drawfieldlist(int first) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 52, 16, 235, 255, g.panelcolour);
    fillbox(c, 68, 32, 139, 47, g.buttoncolour);
    drawtext(c, " Cancel ", 72, 36, g.buttontextcolour);
    fillbox(c, 148, 32, 219, 47, g.buttoncolour);
    drawtext(c, "Advanced", 152, 36, g.buttontextcolour);
    fillbox(c, 68, 64, 219, 231, g.listcolour);
    if (first > 0) {
        drawscrollbar(c, 68, 56, 219, 63, g.upglyph, 140);
    }
    // The down bar appears while an entry lies below the ten rows: with 18 routines, first may
    // scroll up to 8. The key and click handlers repeat this test and must change with it.
    if (first + 10 <= fieldcmdcount - 1) {
        drawscrollbar(c, 68, 232, 219, 239, g.downglyph, 140);
    }
    // The second test matters when the list opens at first = 16, where just entries 16 and 17
    // exist and the other eight rows stay blank.
    for (int r = 0; r < 10 && first + r < fieldcmdcount; ++r) {
        int y = 72 + 16 * r, a = fieldcmdaddress(first + r);
        drawtext(c, hexdigits(a, 4), 76, y, g.listtextcolour);
        // The name is looked up by address, not by index, so routines that share an address all
        // show the name of the first of them.
        drawtext(c, fieldcmdname(a), 124, y, g.listtextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel  tab:advanced", 0);
}

// ---------------------------------------------------------------- the advanced screen

int clampedtop(int offset) { return std::clamp(offset, 0, std::max(0, lastcode + 1 - g.hexrows)); }
int rowy(int row) { return g.hexlisttop + g.hexrowheight * row; }

// The abilities (in id order) whose routine lies at offset.
std::vector<int> markersat(const std::vector<int>& routines, int offset) {
    std::vector<int> ids;
    // Abilities without a routine are stored as -1, so a negative offset must not reach the
    // comparison. Offsets past the bank occur too, because a jump may put top near 0x3FFF.
    if (offset < 0 || offset > lastcode) return ids;
    for (size_t id = 0; id < routines.size(); ++id)
        if (routines[id] == offset) ids.push_back(int(id));
    return ids;
}

}  // namespace

// The hex list goes down first and the marker column is painted over its part of the canvas, so
// the two steps cannot be swapped. Each row then asks markersat which abilities point at its byte.
void drawfieldmarkers(int top, const std::vector<int>& routines) {
    std::vector<int> page(size_t(std::max(0, g.hexrows)));
    readrombytes(top, page);
    drawhexlist(top, page, 0);
    int c = g.canvasgrid;
    fillbox(c, 112, g.hexlisttop, 199, g.hexlistbottom, g.listcolour);
    if (top > 0) {
        drawscrollbar(c, 112, g.hexscrollupy, 199, g.hexscrollupy + g.hexscrollheight - 1, g.upglyph, 152);
    }
    if (top + g.hexrows <= lastcode) {
        drawscrollbar(c, 112, g.hexscrolldowny, 199, g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, 152);
    }
    for (int i = 0; i < g.hexrows; ++i) {
        std::vector<int> ids = markersat(routines, top + i);
        if (ids.empty()) continue;
        int y = rowy(i);
        // The box reaches two pixels beyond the row height, so a marker on the next row, drawn
        // later, covers its lower edge.
        fillbox(c, 112, y, 199, y + g.hexrowheight + 1, shade(0));
        // A row has space for one name: the lowest ability id is shown, and the dots tell that
        // others share the address. Taking such a row opens pickmarker.
        drawabilityname(c, ids[0], 120, y + g.hextextdy, 0, 0);
        if (ids.size() > 1) drawglyph(c, g.dotsglyph, 184, y + g.hextextdy, g.fieldtextcolour);
    }
}

namespace {
// Draws on the display after the canvas was copied there, so the text can follow the mode without
// a canvas rebuild. The third line is the same in both modes.
void drawmarkerhelp(bool positioning) {
    int d = g.displaygrid;
    blankhelplines(3);
    const char* lines[3] = {" select ability marker to move", " arrows:move  esc:exit  tab:jump", " Z:select  LMB:select"};
    if (positioning) {
        lines[0] = " select new marker position";
        lines[1] = " arrows:move  esc:cancel  tab:jump";
    }
    for (int i = 0; i < 3; ++i) drawtext(d, lines[i], 0, g.logicalheight - 24 + 8 * i, g.helplinetextcolour);
}

// The chooser of one of several markers on a row: the chosen id, or -1.
int pickmarker(const std::vector<int>& ids, int row) {
    const int last = int(ids.size()) - 1;
    // The popup opens level with the row, but its top stops at 192 so that its last line, y0 + 95,
    // is never below 287.
    const int y0 = std::min(g.hexlisttop + g.hextextdy + g.hexrowheight * row, 192);
    int first = 0, hand = 0;
    for (;;) {
        // The popup exists on the display alone. Copying the canvas back each time round wipes the
        // previous frame, and the caller's next copy removes the popup after it closes.
        canvastodisplay();
        int d = g.displaygrid;
        blankhelplines(3);
        fillbox(d, 200, y0, 271, y0 + 95, g.popupcolour);
        fillbox(d, 204, y0 + 4, 267, y0 + 91, shade(1));
        if (first > 0) {
            drawscrollbar(d, 208, y0 + 8, 263, y0 + 15, g.upglyph, 232);
        }
        if (first + 4 <= last) {
            drawscrollbar(d, 208, y0 + 80, 263, y0 + 87, g.downglyph, 232);
        }
        fillbox(d, 208, y0 + 16, 263, std::min(y0 + 16 + 16 * (last + 1 - first) - 1, y0 + 79), shade(0));
        for (int i = 0; i < 4 && first + i <= last; ++i) drawabilityname(d, ids[size_t(first + i)], 208, y0 + 24 + 16 * i, 0, 0);
        drawhand(d, 192, y0 + 24 + 16 * hand);
        presentscreen();
        waitinput();

        int choose = -1;
        bool up = false, down = false;
        // The quit flag is left set here, so that the caller's own loop can act on it.
        if (g.quitflag) return -1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (x >= 208 && x <= 263) {
                if (y >= y0 + 8 && y <= y0 + 15) up = true;
                else if (y >= y0 + 80 && y <= y0 + 87) down = true;
                else if (y >= y0 + 16 && y <= y0 + 79) choose = first + (y - y0 - 16) / 16;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return -1;
            case 'Z':
            case VK_RETURN: choose = first + hand; break;
            case VK_UP:
                if (hand > 0) --hand;
                else up = true;
                break;
            case VK_DOWN:
                // The hand moves over four rows even when there are fewer ids. With two ids it can
                // stand on row 3, and the range check on choose below ignores a selection there.
                if (hand < 3) ++hand;
                else down = true;
                break;
            default: break;
            }
        }
        if (choose >= 0 && choose <= last) return ids[size_t(choose)];
        if (up && first > 0) --first;
        if (down && first + 4 <= last) ++first;
    }
}
}  // namespace

std::vector<int> fieldroutinemap() {
    // Every ability starts at -1, a value no bank offset can equal; the ones fieldroutine finds
    // then get their address. A negative abilmax gives an empty map.
    std::vector<int> routines(size_t(std::max(0, g.abilmax + 1)), -1);
    for (int id = 0; id <= g.abilmax; ++id) {
        int found = 0, a = 0, pos = 0;
        fieldroutine(id, found, a, pos);
        if (found) routines[size_t(id)] = a;
    }
    return routines;
}

int pickfieldcmd(int& address) {
    if (!g.fcaddrgiven) {
        nofielddata();
        return 1;
    }
    // No break here: the last match wins, and an address that matches nothing opens the list at
    // entry 0.
    int start = 0;
    for (int i = 0; i < fieldcmdcount; ++i)
        if (fieldcmdaddress(i) == address) start = i;
    // Splits the entry into a page start that is a multiple of 8 and a row within it: entry 13
    // gives first 8 and row 5, entry 17 gives first 16 and row 1.
    int first = start & 0x18, row = start & 7;
    bool redraw = true;
    enum { None, Cancel, Advanced, Choose };
    for (;;) {
        if (redraw) {
            drawfieldlist(first);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 60, 72 + 16 * row);
        presentscreen();
        waitinput();

        int action = None, choice = -1;
        if (g.quitflag) {
            action = Cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 32 && y <= 47 && x >= 68) {
                // The buttons are 72 pixels wide and start 80 apart, so a remainder above 71 is
                // the gap between them: x = 150 gives button 1, x = 142 gives remainder 74 and no
                // action.
                int b = (x - 68) / 80;
                if ((x - 68) % 80 <= 71 && b == 0) action = Cancel;
                if ((x - 68) % 80 <= 71 && b == 1) action = Advanced;
            } else if (x >= 68 && x <= 218 && y >= 56 && y <= 63) {
                if (first > 0) --first, redraw = true;
            } else if (x >= 68 && x <= 218 && y >= 232 && y <= 239) {
                if (first + 10 <= fieldcmdcount - 1) ++first, redraw = true;
            } else if (x >= 68 && x <= 219 && y >= 64 && y <= 231) {
                action = Choose;
                // The rows are 16 high from y = 68. Clicks at 64 to 67 still give row 0, because
                // the division truncates toward zero.
                choice = first + (y - 68) / 16;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = Cancel; break;
            case VK_TAB: action = Advanced; break;
            case VK_UP:
                if (row > 0) --row;
                else if (first > 0) --first, redraw = true;
                break;
            case VK_DOWN:
                if (row < 9) ++row;
                else if (first + 10 <= fieldcmdcount - 1) ++first, redraw = true;
                break;
            case 'Z':
            case VK_RETURN:
                action = Choose;
                choice = first + row;
                break;
            default: break;
            }
        }
        if (action == Cancel) return 1;
        if (action == Advanced) {
            // The advanced screen has already written any moved pointer, so 1 is returned and
            // address stays as it was, leaving the caller nothing to store.
            movefieldmarkers(address);
            return 1;
        }
        // Blank rows below the last routine can be pointed at, so a choice past the end is dropped
        // and the loop goes on.
        if (action == Choose && choice >= 0 && choice < fieldcmdcount) {
            address = fieldcmdaddress(choice);
            return 0;
        }
    }
}

// Works in two modes. Take picks up a marker and sets positioning; Place writes the new address
// and ends the mode, while Back ends it without writing. Jump and scrolling keep the mode, so a
// marker can be carried to a distant address.
void movefieldmarkers(int address) {
    if (!g.fcaddrgiven) {
        nofielddata();
        return;
    }
    // Starts two bytes early with the hand on row 2, to show what precedes the routine: address
    // 0x1234 gives top 0x1232. Back returns to from in the same way.
    int top = clampedtop(address - 2), row = 2;
    bool positioning = false;
    int taken = -1, from = 0;   // the ability whose marker moves, and its offset
    showworking();
    std::vector<int> routines = fieldroutinemap();
    bool redraw = true;
    enum { None, Leave, Jump, Up, Down, Take, Place, Back };
    for (;;) {
        if (redraw) {
            drawfieldmarkers(top, routines);
            redraw = false;
        }
        canvastodisplay();
        drawmarkerhelp(positioning);
        drawhand(g.displaygrid, 104, rowy(row) + g.hextextdy);
        presentscreen();
        waitinput();

        int action = None, target = row;
        if (g.quitflag) {
            action = Leave;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (int b = hexbuttonat(x, y); b >= 0) {
                if (b == 0) action = Leave;
                if (b == 1) action = Jump;
            } else if (x >= 112 && x <= 199 && hexscrollat(y) < 0) {
                action = Up;
            } else if (x >= 112 && x <= 199 && hexscrollat(y) > 0) {
                // While a marker is carried, the hex values accept clicks as well as the marker
                // column. target may come back negative from hexrowat, but then no action is set
                // and it is not used.
                action = Down;
            } else if (x >= (positioning ? g.hexvaluex1 : 112) && x <= 199 && (target = hexrowat(y)) >= 0) {
                action = positioning ? Place : Take;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else action = Up;
                break;
            case VK_DOWN:
                if (row < g.hexrows - 1) ++row;
                else action = Down;
                break;
            case 'Z':
            case VK_RETURN: action = positioning ? Place : Take; break;
            case VK_ESCAPE: action = positioning ? Back : Leave; break;
            case VK_TAB: action = Jump; break;
            default: break;
            }
        }

        switch (action) {
        // Nothing is pending except a marker still being carried, and that one simply keeps its
        // old address.
        case Leave: return;
        case Up:
            if (top > 0) --top, redraw = true;
            break;
        case Down:
            if (top + g.hexrows <= lastcode) ++top, redraw = true;
            break;
        case Jump: {
            int v = 0;
            if (askhexaddress(v, 3) == 0 && v >= 0 && v <= lastcode) {
                // A jump is not clamped as the opening is: the typed address always lands on row
                // 0, even when the rows after it run past the bank.
                top = v;
                row = 0;
            }
            redraw = true;
            break;
        }
        case Back:
            positioning = false;
            top = clampedtop(from - 2);
            row = 2;
            redraw = true;
            break;
        case Take: {
            std::vector<int> ids = markersat(routines, top + target);
            // One marker is taken directly; several go through the popup. An empty row or a
            // cancelled popup gives -1 and changes nothing.
            int id = ids.size() == 1 ? ids[0] : ids.size() > 1 ? pickmarker(ids, target) : -1;
            if (id >= 0) {
                taken = id;
                from = top + target;
                positioning = true;
                row = target;
                redraw = true;
            }
            break;
        }
        case Place: {
            int p = top + target, found = 0, a = 0, pos = 0;
            // Rows past the end of the bank cannot hold a marker. The mode stays on, so the user
            // can point again.
            if (p < 0 || p > lastcode || taken < 0) break;
            // Called again for the position of the pointer entry, which the routine map does not
            // hold.
            fieldroutine(taken, found, a, pos);
            if (!found) break;
            // Low byte first: p = 0x1A2B writes 2B, then 1A. Since p is at most 0x3FFF, the 0x3F
            // mask loses nothing.
            writerombyte(pos, p & 0xFF);
            writerombyte(pos + 1, (p >> 8) & 0x3F);
            // Keeps the map in step with the written bytes; without this the marker would be
            // redrawn at its old row, as the map is not scanned again.
            routines[size_t(taken)] = p;
            positioning = false;
            redraw = true;
            break;
        }
        default: break;
        }
    }
}

}  // namespace qv
