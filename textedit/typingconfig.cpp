/*
 * Runs a screen of seven setting rows that changes the caller's TypingSettings in place until
 * Escape, the Exit button or g.quitflag ends the loop. Each turn redraws everything from the
 * settings, waits for one input and turns a key or click into a row number, which actonrow then
 * carries out. Leaving has no cancel: a value once set stays, and the result only tells whether a
 * set took place.
 */
#include "textedit/typingconfig.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/codec.h"
#include "textedit/tabletexts.h"

namespace qv {

namespace {

constexpr int rowcount = 7;
// The numbers follow the order on screen, since the hand's position and the click bands are both
// computed from them. A new row needs its place here, in rowcount and in drawconfig.
enum : int { wraprow, widthrow, insetrow, leadingrow, dterow, ctrlrow, editnewrow };

void drawconfig(const TypingSettings& s) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 68, 52, 219, 219, g.panelcolour);
    fillbox(c, 104, 68, 183, 83, g.buttoncolour);
    drawtext(c, "   Exit   ", 104, 72, g.buttontextcolour);

    drawtext(c, "Wrap", 84, 100, g.paneltextcolour);
    drawtoggle(c, 172, 100, s.wrap != 0);

    drawtext(c, "Width", 84, 116, g.paneltextcolour);
    fillbox(c, 164, 114, 195, 125, g.fieldcolour);
    drawtext(c, rightjustified(s.width, 2), 172, 116, g.fieldtextcolour);

    drawtext(c, "Inset", 84, 132, g.paneltextcolour);
    fillbox(c, 164, 130, 195, 141, g.fieldcolour);
    drawtext(c, rightjustified(s.inset, 2), 172, 132, g.fieldtextcolour);

    fillbox(c, 92, 144, 203, 159, g.buttoncolour);
    drawtext(c, " Leading text ", 92, 148, g.buttontextcolour);
    drawline(c, 172, 144, 172, 141, g.dividercolour);

    drawtext(c, "DTE frames", 84, 164, g.paneltextcolour);
    // Without g.usesdte the box takes a different colour, in step with actonrow, which then
    // refuses to switch this row.
    fillbox(c, 172, 164, 179, 171, g.usesdte ? g.togglecolour : g.toggleunknowncolour);
    drawglyph(c, s.dteframes ? g.onglyph : g.offglyph, 172, 164, g.togglemarkcolour);

    drawtext(c, "Control", 84, 176, g.paneltextcolour);
    drawtext(c, "  frames", 84, 184, g.paneltextcolour);
    drawtoggle(c, 172, 180, s.controlframes != 0);

    drawtext(c, "Edit new", 84, 192, g.paneltextcolour);
    drawtext(c, "  controls", 84, 200, g.paneltextcolour);
    drawtoggle(c, 172, 196, s.editnew != 0);

    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// Acts on one row; true when a setting was set.
bool actonrow(int row, TypingSettings& s, int id, int kind, TextTable& texts) {
    int v = 0;
    switch (row) {
    case wraprow: s.wrap = 1 - s.wrap; return true;
    case widthrow:
        // The entry goes into v first, so a non-zero result or a number outside 1..20 leaves the
        // old width as it was.
        if (askvalue(v, 1, 2, 2, 164, 195, 114, 125, 8, 2) != 0 || v < 1 || v > 20) return false;
        s.width = v;
        return true;
    case insetrow:
        if (askvalue(v, 1, 2, 2, 164, 195, 130, 141, 8, 2) != 0 || v < 0 || v > 19) return false;
        s.inset = v;
        return true;
    // The inset is worked out once, from the width and wrap of this moment; changing those
    // afterwards does not compute it again.
    case leadingrow:
        v = id;
        if (tabletexts(texts, kind, 0, v) != 0) return false;
        // The column at which the chosen text hands over to this one.
        s.inset = anchorcolumn(id, v, kind, texts, s.width, s.wrap);
        return true;
    case dterow:
        if (!g.usesdte) return false;
        s.dteframes = 1 - s.dteframes;
        return true;
    case ctrlrow: s.controlframes = 1 - s.controlframes; return true;
    case editnewrow: s.editnew = 1 - s.editnew; return true;
    default: return false;
    }
}

}  // namespace

int typingconfig(TypingSettings& s, int id, int kind, TextTable& texts) {
    int changed = 0;
    int row = 0;
    for (;;) {
        drawconfig(s);
        canvastodisplay();
        drawhand(g.displaygrid, row == leadingrow ? 84 : 156, row == leadingrow ? 148 : 100 + 16 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return changed;
        // Stays -1 for input that chooses no row. A click acts on its row without moving the hand,
        // which follows only the arrow keys.
        int act = -1;
        if (g.clickgrid) {
            if (clickin(104, 68, 183, 83)) return changed;
            if (clickin(92, 144, 203, 159)) {
                act = leadingrow;
            } else if (clickin(164, 96, 195, 219)) {
                // Bands of 16 pixels from y 96: a click at 130 gives (130 - 96) / 16 = 2, the
                // inset row. From 208 down to 219 the result is 7, so the test against rowcount is
                // needed.
                const int r = (g.clicky - 96) / 16;
                if (r < rowcount) act = r;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return changed;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < rowcount - 1) ++row;
                break;
            case 'Z':
            case VK_RETURN: act = row; break;
            default: break;
            }
        }
        if (act >= 0 && actonrow(act, s, id, kind, texts)) changed = 1;
    }
}

}  // namespace qv
