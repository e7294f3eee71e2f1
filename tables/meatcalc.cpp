/*
 * Shows what happens when one character eats another's meat, in one of two modes that share a
 * screen and a loop. Calculator mode lets the user change both characters and works out the result
 * afresh on each pass; it returns nothing of use to the caller. Pick mode shows a fixed pair of
 * flavours and lets the user choose or clear the outcome for them, which goes back through the
 * outcome reference. The mode decides what the eater and meat arguments mean: character ids in the
 * first, flavours in the second.
 */
#include "tables/meatcalc.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "tables/meattables.h"
#include "tables/outcomelists.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

constexpr int pictureboxy[3] = {48, 120, 192};

// The three boxes are for eater, meat and result, from top to bottom. A negative picture number
// leaves just the background, which is how an empty result is shown.
void drawpicturebox(int grid, int box, int lpicid) {
    int y = pictureboxy[box];
    fillbox(grid, 176, y, 239, y + 63, g.spritebgcolour);
    if (lpicid >= 0) drawlpic(grid, lpicid, 208, y);
}

// One character's row (eater at y 64, meat 72 lower) in calculator mode.
void drawcharacterrow(int grid, int id, int y) {
    fillbox(grid, 48, y - 8, 127, y + 9, g.gamecolours[0]);
    drawcharactername(grid, id, 56, y, 0);
    drawglyph(grid, ',', 144, y, g.paneltextcolour);
    drawtext(grid, hexdigits(meatlevel(id), 1), 152, y, g.paneltextcolour);
}

// The picture that carries a flavour, -1 when none does.
int flavourpicture(int flavour) {
    int lpicid = -1;
    flavourpic(flavour, lpicid);
    return lpicid;
}

// The screen of one pass. Calculator mode works eater and meat (characters)
// out to the outcome; pick mode shows the cell of eater and meat (flavours).
void drawmeatcalculator(int eater, int meat, int outcome, bool pick) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 32, 8, 255, 271, g.panelcolour);
    fillbox(c, 48, 24, 127, 39, g.buttoncolour);
    drawtext(c, pick ? "  Cancel  " : "   Exit   ", 48, 28, g.buttontextcolour);

    // Both branches fill in the two flavours and the outcome, which the shared drawing below
    // relies on. Character and level come only from meatoutcome, so pick mode must not draw them.
    MeatOutcome r;
    if (pick) {
        r.eaterflavour = eater;
        r.meatflavour = meat;
        r.outcome = outcome;
        drawtext(c, "character", 48, 64, g.paneltextcolour);
        drawtext(c, "meat", 48, 136, g.paneltextcolour);
        drawpicturebox(c, 0, flavourpicture(eater));
        drawpicturebox(c, 1, flavourpicture(meat));
    } else {
        r = meatoutcome(eater, meat);
        drawcharacterrow(c, eater, 64);
        drawcharacterrow(c, meat, 136);
        drawpicturebox(c, 0, characterlpic(eater));
        drawpicturebox(c, 1, characterlpic(meat));
    }
    drawglyph(c, flavourchar(r.eaterflavour), 136, 64, g.paneltextcolour);
    drawglyph(c, flavourchar(r.meatflavour), 136, 136, g.paneltextcolour);
    drawtext(c, "eats", 48, 112, g.paneltextcolour);

    // An unreadable result goes to the other branch whatever its outcome says, so that it is not
    // shown as nothing happening.
    if (!r.unreadable && r.outcome == meatnothing) {
        drawpicturebox(c, 2, -1);
        drawtext(c, "and", 48, 184, g.paneltextcolour);
        drawtext(c, "nothing", 48, 200, g.paneltextcolour);
        drawtext(c, " happens", 48, 208, g.paneltextcolour);
    } else {
        drawtext(c, "and becomes", 48, 184, g.paneltextcolour);
        if (pick) {
            drawtext(c, "outcome", 48, 208, g.paneltextcolour);
            // An outcome is not a single character, so the picture is that of the character whose
            // id is the byte at the outcome's offset.
            drawpicturebox(c, 2, characterlpic(rombyte(outcomeoffset(outcome))));
        } else {
            fillbox(c, 48, 200, 127, 217, g.gamecolours[0]);
            // Without a readable result there is no character to name: question marks take the
            // place of the name, and the picture box below stays empty.
            if (r.unreadable)
                drawtext(c, "????????", 56, 208, g.warningcolour);
            else
                drawcharactername(c, r.character, 56, 208, 0);
            drawglyph(c, '/', 144, 208, g.paneltextcolour);
            drawtext(c, hexdigits(r.level, 1), 152, 208, g.paneltextcolour);
            drawpicturebox(c, 2, r.unreadable ? -1 : characterlpic(r.character));
        }
    }
    char label = r.unreadable ? '?' : outcomechar(r.outcome);
    if (pick) {
        fillbox(c, 128, 206, 151, 217, g.fieldcolour);
        drawglyph(c, label, 136, 208, g.fieldtextcolour);
        // Follows the same rule as the clear action in meatcalculator, which does nothing when the
        // outcome is already meatnothing.
        bool clearable = outcome != meatnothing;
        fillbox(c, 80, 232, 151, 247, clearable ? g.buttoncolour : g.disabledcolour);
        drawtext(c, "  Clear  ", 80, 236, clearable ? g.buttontextcolour : g.disabledtextcolour);
        drawhelpline(c, " Z:edit  X:clear  esc:cancel", 0);
    } else {
        drawglyph(c, label, 136, 208, g.paneltextcolour);
        drawhelpline(c, " arrows:move  Z:edit  esc:exit", 0);
    }
}

}  // namespace

// Gives 0 only in pick mode, when outcome was chosen or cleared. Calculator mode ends with 1 on
// every path and leaves outcome alone.
int meatcalculator(int eater, int meat, int& outcome, int pickmode) {
    bool pick = pickmode != 0;
    if (!pick) {
        // Only calculator mode has to know the characters' flavours; pick mode is handed the
        // flavours and skips this test.
        if (!g.lflavposgiven) {
            showok("Unable to read", "meat flavours ", 88, 92, 2);
            return 1;
        }
        // These are the function's own copies, so the calculator starts with character 0 in both
        // places and the caller's values do not matter.
        eater = meat = 0;
    }
    predrawfont();
    int row = 0;
    for (;;) {
        // Redrawn on every pass, with no flag to skip it, so a change to eater or meat shows up
        // without further steps.
        drawmeatcalculator(eater, meat, outcome, pick);
        canvastodisplay();
        // Pick mode has one field to act on, so its hand stays there; in calculator mode row 0
        // puts it at y 64 and row 1 at 136.
        if (pick)
            drawhand(g.displaygrid, 120, 208);
        else
            drawhand(g.displaygrid, 40, 64 + 72 * row);
        presentscreen();
        waitinput();

        enum { none, change, choose, clear } action = none;
        // A key acts on the hand's row. A click replaces target but not row, so the hand stays
        // where it was.
        int target = row;
        if (g.quitflag) return 1;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (x >= 48 && x < 128 && y >= 24 && y < 40) return 1;
            if (pick) {
                if (x >= 176 && x <= 239 && y >= 192 && y <= 255) action = choose;
                if (x >= 128 && x <= 151 && y >= 206 && y <= 217) action = choose;
                if (x >= 80 && x < 152 && y >= 232 && y < 248) action = clear;
            } else {
                // Either the name box or the picture box of a character opens the picker for it;
                // the next test does the same for the meat, 72 pixels lower.
                if ((x >= 48 && x <= 127 && y >= 56 && y <= 73) || (x >= 176 && x <= 239 && y >= 48 && y <= 111)) {
                    action = change;
                    target = 0;
                }
                if ((x >= 48 && x <= 127 && y >= 128 && y <= 145) || (x >= 176 && x <= 239 && y >= 120 && y <= 183)) {
                    action = change;
                    target = 1;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP: row = 0; break;
            case VK_DOWN: row = 1; break;
            case 'Z':
            case VK_RETURN:
                action = pick ? choose : change;
                target = row;
                break;
            case 'X':
                if (pick) action = clear;
                break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        if (action == change) {
            // A reference to the local eater or meat, so one piece of code serves both rows.
            int& who = target == 0 ? eater : meat;
            int sel = who;
            if (pickcharacter(sel, 0, 1) == 0) who = sel;
        } else if (action == choose) {
            // The list editor gets a copy, and outcome takes it over only on a result of 0. After
            // any other result the loop goes on with the old outcome.
            int list = outcome;
            if (editoutcomelists(list, 0) == 0) {
                outcome = list;
                return 0;
            }
        } else if (action == clear && outcome != meatnothing) {
            // Clearing counts as a choice and ends the screen like one, with 0 for the caller to
            // store the new value.
            outcome = meatnothing;
            return 0;
        }
    }
}

}  // namespace qv
