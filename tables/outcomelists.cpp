/*
 * Shows one outcome list at a time, five entries in view, and either hands back the number of the
 * list shown or lets single entries be changed. Each pass of the loop copies the canvas to the
 * display, draws the hand over it, waits, turns the click or key into one action and then carries
 * that out. An action marks the canvas for drawing, which reads the list again, so a change just
 * written appears.
 */
#include "tables/outcomelists.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "tables/meattables.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

constexpr int shownentries = 5;
// With sixteen entries the last top is 11, which shows entries 11 to 15.
constexpr int lasttop = outcomeentries - shownentries;

int entryy(int row) { return 160 + 16 * row; }

void drawoutcomelists(int list, int top, int editmode) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 64, 16, 223, 255, g.panelcolour);
    fillbox(c, 104, 32, 183, 47, g.buttoncolour);
    drawtext(c, editmode ? "   Exit   " : "  Cancel  ", 104, 36, g.buttontextcolour);
    drawtext(c, "Outcome", 104, 56, g.paneltextcolour);
    drawglyph(c, outcomechar(list), 176, 56, g.paneltextcolour);
    if (list > 0) {
        fillbox(c, 80, 72, 87, 135, g.scrollcolour);
        drawglyph(c, g.leftglyph, 80, 100, g.scrollarrowcolour);
    }
    if (list < g.outcomemax) {
        fillbox(c, 200, 72, 207, 135, g.scrollcolour);
        drawglyph(c, g.rightglyph, 200, 100, g.scrollarrowcolour);
    }
    OutcomeList entries = readoutcomelist(list);
    fillbox(c, 112, 72, 175, 135, g.spritebgcolour);
    // The picture follows entry 0 whatever the scroll position. The cast keeps a character above
    // 0x7F from turning negative where char is signed.
    drawlpic(c, characterlpic(static_cast<unsigned char>(entries[0])), 144, 72);
    if (top > 0) drawscrollbar(c, 80, 144, 207, 151, g.upglyph, 140);
    // The lower bar goes once entry 15 is in view: top 10 still has it, top 11 does not.
    if (top + shownentries <= 15) drawscrollbar(c, 80, 234, 207, 241, g.downglyph, 140);
    fillbox(c, 80, 152, 103, 233, g.indexcolour);
    fillbox(c, 104, 152, 183, 233, g.gamecolours[0]);
    fillbox(c, 184, 152, 207, 233, g.fieldcolour);
    for (int i = 0; i < shownentries; ++i) {
        int e = top + i, y = entryy(i);
        int who = static_cast<unsigned char>(entries[size_t(e)]);
        drawtext(c, hexdigits(e, 1), 88, y, g.indextextcolour);
        drawcharactername(c, who, 112, y, 0);
        drawtext(c, hexdigits(meatlevel(who), 1), 192, y, g.fieldtextcolour);
    }
    if (editmode) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " esc:exit", 0);
    } else {
        drawhelpline(c, " up/down:scroll  left/right:browse", 1);
        drawhelpline(c, " esc:cancel  Z:select  LMB:select", 0);
    }
}

// Entry e of the list through the character picker; a choice is written at once.
void editentry(int list, int e) {
    // The byte now stored is handed to the picker in who; only a result of 0 leads to a write.
    int who = rombyte(outcomeoffset(list, e));
    if (pickcharacter(who, 0, 1) == 0) writerombyte(outcomeoffset(list, e), who);
}

}  // namespace

int editoutcomelists(int& list, int editmode) {
    predrawfont();
    // Browsing moves this copy. The caller's list is set only when a list is chosen, so leaving
    // keeps it as it was.
    int shown = list >= 0 && list <= g.outcomemax ? list : 0;
    int top = 0, sel = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawoutcomelists(shown, top, editmode);
            redraw = false;
        }
        canvastodisplay();
        // When choosing, the hand stays by the picture and sel stays 0, as only edit mode moves
        // it.
        if (editmode)
            drawhand(g.displaygrid, 96, entryy(sel));
        else
            drawhand(g.displaygrid, 96, 72);
        presentscreen();
        waitinput();

        enum { none, previous, next, up, down, choose, ask, edit } action = none;
        int entry = top + sel;
        if (g.quitflag) return 1;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 104 && x < 184 && y >= 32 && y < 48) return 1;
            if (x >= 80 && x < 88 && y >= 72 && y <= 135) action = previous;
            if (x >= 200 && x < 208 && y >= 72 && y <= 135) action = next;
            if (x >= 80 && x <= 207 && y >= 144 && y < 152) action = up;
            if (x >= 80 && x <= 207 && y >= 234 && y < 242) action = down;
            if (editmode) {
                // Stopping at 231 keeps the row at 4 or less, for 232 would divide to 5. With top
                // 3, a click at y 200 gives row 3 and so entry 6.
                if (y >= 152 && y <= 231) {
                    action = edit;
                    entry = top + (y - 152) / 16;
                }
            } else {
                if (x >= 80 && x <= 207 && y >= 152 && y <= 233) action = choose;
                if (x >= 112 && x <= 175 && y >= 72 && y <= 135) action = choose;
                if (x >= 96 && x <= 191 && y >= 52 && y <= 67) action = ask;
            }
        } else {
            switch (keycode()) {
            case VK_LEFT: action = previous; break;
            case VK_RIGHT: action = next; break;
            case VK_UP:
                // The hand moves first; at the top row the list scrolls under it instead.
                if (editmode && sel > 0)
                    --sel;
                else
                    action = up;
                break;
            case VK_DOWN:
                if (editmode && sel < shownentries - 1)
                    ++sel;
                else
                    action = down;
                break;
            case 'Z':
            case VK_RETURN:
                action = editmode ? edit : choose;
                entry = top + sel;
                break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        switch (action) {
        // No drawing is needed here: a moved hand is drawn on the display, not on the canvas.
        case none: continue;
        case previous:
            if (shown > 0) --shown;
            break;
        case next:
            if (shown < g.outcomemax) ++shown;
            break;
        case up:
            if (top > 0) --top;
            break;
        case down:
            if (top < lasttop) ++top;
            break;
        case ask:
            // Any answer but 0 only draws the screen again, while 0 falls through to the choice.
            if (askyesno(" Select this  ", "outcome list? ", 92, 92, 2) != 0) break;
            [[fallthrough]];
        case choose: list = shown; return 0;
        case edit: editentry(shown, entry); break;
        }
        redraw = true;
    }
}

}  // namespace qv
