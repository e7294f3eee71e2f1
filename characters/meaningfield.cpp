/*
 * Draws and edits one parameter byte of an ability in the form its meaning code asks for. The code
 * is turned into a display kind for drawing and an entry kind for editing, so both switches work
 * on kinds and not on codes. Typed numbers are converted to the stored byte in one place at the
 * end, while bit boxes and choosers produce the byte themselves.
 */
#include "characters/meaningfield.h"

#include "characters/bittoggle.h"
#include "characters/xymeanings.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/optionchooser.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

void drawmeaning(int code, int v, int x, int ox, int oy) {
    int c = g.canvasgrid, t = g.infotextcolour;
    std::string label = meaninglabel(code);
    switch (meaningshow(code)) {
    case MeaningShow::labelonly: drawtext(c, label, ox, oy + 8, t); return;
    case MeaningShow::dots:
        drawtext(c, label, ox, oy, t);
        for (int b = 0; b < 8; ++b)
            if (v >> b & 1) drawglyph(c, g.dotglyph, ox + 16 + 8 * b, oy + 12, elementdotcolour(b));
        return;
    case MeaningShow::ability:
    case MeaningShow::character:
        drawtext(c, label, ox, oy, t);
        fillbox(c, ox + 16, oy + 8, ox + 79, oy + 23, g.gamecolours.empty() ? 0 : g.gamecolours[0]);
        if (meaningshow(code) == MeaningShow::ability) {
            drawabilityname(c, v, ox + 24, oy + 16, 0, 0);
        } else {
            drawcharactername(c, v, ox + 16, oy + 16, 0);
            drawtext(c, "+", ox + 80, oy + 16, t);
        }
        return;
    case MeaningShow::line:
        drawtext(c, label, ox, oy, t);
        drawtext(c, meaningline(code, v, x), ox, oy + 12, t);
        return;
    }
}

namespace {
// A typed entry in its box; true with typed set when something was entered.
bool typed(int& value, int mode, int chars, int x1, int y1, int x2, int y2) {
    // The corners come in as x1, y1, x2, y2, but askvalue takes both x values before both y
    // values. Mode 0 is used for the hex entries and 1 for the decimal ones.
    return askvalue(value, mode, chars, 2, x1, x2, y1, y2, 8, 2) == 0;
}

// The character chooser: the id chosen, or 0xC8 when charmax is chosen and
// the value is to stand above every character.
bool pickfailsvs(int& v) {
    // Works on a copy, so v keeps its value when the chooser is cancelled.
    int chosen = v;
    if (pickcharacter(chosen, 0, 0) != 0) return false;
    if (chosen == g.charmax &&
        askyesno("  Set value   ", "above char " + hexdigits(g.charmax, 2) + "?", 92, 88, 2) == 0)
        chosen = 0xC8;
    v = chosen;
    return true;
}
}  // namespace

// Changes v only after an entry or chooser was accepted. Typed kinds break out of the switch to
// the shared conversion at the end; the others return from their own case.
bool editmeaning(int code, int& v, int x, int id, int ox, int oy, int rowy) {
    int before = v, entry = 0;
    bool accepted = false;
    switch (meaningentry(code)) {
    case MeaningEntry::rowhex: accepted = typed(entry, 0, 2, 72, rowy - 2, 103, rowy + 9); break;
    case MeaningEntry::dec3: accepted = typed(entry, 1, 3, ox + 8, oy + 10, ox + 47, oy + 21); break;
    case MeaningEntry::dec4: accepted = typed(entry, 1, 4, ox + 8, oy + 10, ox + 55, oy + 21); break;
    case MeaningEntry::hex2: accepted = typed(entry, 0, 2, ox + 8, oy + 10, ox + 39, oy + 21); break;
    case MeaningEntry::dec3second: accepted = typed(entry, 1, 3, ox + 56, oy + 10, ox + 95, oy + 21); break;
    case MeaningEntry::elements:
    case MeaningEntry::statuses:
    case MeaningEntry::crtypes: {
        // Tells togglebits which set of boxes to show: 1 for elements, 2 for statuses, 3 for
        // creature types.
        int kind = meaningentry(code) == MeaningEntry::elements ? 1 : meaningentry(code) == MeaningEntry::statuses ? 2 : 3;
        int bits = v;
        if (togglebits(bits, kind, id, 0) == 0) v = bits & 0xFF;
        return v != before;
    }
    case MeaningEntry::clearstatuses: {
        // A ticked box stands for a clear bit of the stored byte.
        int bits = ~v & 0xFF;
        if (togglebits(bits, 2, id, 0) == 0) v = ~bits & 0xFF;
        return v != before;
    }
    // A choice made in a chooser counts as a change, even of the same value.
    case MeaningEntry::character: return pickfailsvs(v);
    case MeaningEntry::ability: {
        int chosen = v;
        if (pickability(chosen, 0) != 0) return false;
        v = chosen;
        return true;
    }
    case MeaningEntry::attribute:
    case MeaningEntry::raises: {
        int chosen = v;
        if (pickoption(chosen, meaningentry(code) == MeaningEntry::attribute ? 1 : 2) != 0) return false;
        v = chosen;
        return true;
    }
    }
    // Also reached by an entry kind that has no case above, which therefore leaves the byte alone.
    if (!accepted) return false;
    v = meaningstored(code, entry, x);
    // Typing the value already stored is accepted but reported as no change.
    return v != before;
}

}  // namespace qv
