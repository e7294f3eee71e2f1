/*
 * Shows the mutation thresholds with the share of 256 that each effect gets from them, and lets
 * the user type new ones. There is no copy and no Save: each accepted value goes straight into the
 * working copy, and the next drawing reads all thresholds back from there. Leaving therefore keeps
 * what was entered.
 */
#include "tables/mutationfreq.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/fieldrow.h"
#include "tables/mutations.h"

namespace qv {

namespace {

int rowy(int row) { return 88 + 16 * row; }

// Used both for drawing and for the prompt, so the two stay on the same spot.
FieldBox thresholdbox(int row) { return fieldonrow(152, 183, rowy(row), 8); }

std::string sharetext(int share) { return rightjustified(share, 3) + "/256"; }

// The editor's picture on the canvas, from the thresholds in the working copy.
void drawmutationfreq() {
    int c = g.canvasgrid;
    // Thresholds and shares are worked out anew in each drawing, so a change to one row shows
    // wherever it alters a share.
    MutationThresholds th = readthresholds();
    MutationShares s = mutationshares(th);
    clearcanvas();
    fillbox(c, 16, 32, 271, 239, g.panelcolour);
    drawfieldbutton(c, "   Exit   ", 32, 48);
    drawfieldlabel(c, "Effect", 32, 72);
    drawfieldlabel(c, "Freq.", 200, 72);
    for (int i = 0; i < mutationeffects; ++i) {
        int y = rowy(i);
        drawfieldlabel(c, effectlabel(i), 32, y);
        drawhexfield(c, thresholdbox(i), th.t[size_t(i)], 2);
        if (s.marked[size_t(i)]) drawbadmark(c, 176, y);
        drawfieldlabel(c, sharetext(s.share[size_t(i)]), 200, y);
    }
    drawfieldlabel(c, "leftover (no effect)", 32, 216);
    drawfieldlabel(c, sharetext(s.leftover), 200, 216);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

}  // namespace

void editmutationfreq() {
    int hand = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawmutationfreq();
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 144, rowy(hand));
        presentscreen();
        waitinput();

        // Stays -1 unless a row was chosen; a mere move of the hand then goes round without a
        // prompt or a redraw.
        int row = -1;
        if (g.quitflag) return;
        if (g.clickgrid != 0) {
            if (clickin(32, 48, 111, 63)) return;
            // Only the height counts here, so a click anywhere across a row opens its field.
            row = bandrow(g.clicky, 84, 16, mutationeffects);
        } else {
            switch (keycode()) {
            case 'Z':
            case VK_RETURN: row = hand; break;
            case VK_ESCAPE: return;
            default: stephand(keycode(), hand, mutationeffects); break;
            }
        }
        if (row < 0) continue;

        int value = 0;
        // Any result but 0 writes nothing. Thresholds are one byte an effect, so the row is added
        // directly to the table's offset.
        if (askhexfield(thresholdbox(row), value, 2) == 0) {
            writerombyte(int(g.mutatefreq) + row, value & 0xFF);
            redraw = true;
        }
    }
}

}  // namespace qv
