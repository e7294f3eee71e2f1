/*
 * Edits one encounter record in a private string that is read once at the start and written back
 * whole only on Save. Each pass of the loop shows the canvas, waits for one input and turns it
 * into save, cancel, a hand step or a row to act on. The rows table drives both the drawing and
 * the edits, so a row's kind decides how its byte is shown and which bits of it may change. The
 * canvas is redrawn only after an action; the hand goes on the display grid, so moving it needs no
 * redraw.
 */
#include "tables/encountereditor.h"

#include <string>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/encboxes.h"
#include "tables/encounters.h"
#include "tables/fieldrow.h"
#include "tables/formations.h"
#include "text/pickers.h"

namespace qv {

namespace {

constexpr int rowcount = 7;
// Row 0 has its text at y 56 and row 6 at 56 + 16 * 6 = 152. The click bands in editencounter
// start 4 pixels higher, at 52, and must move along with this.
constexpr int rowy(int r) { return 56 + 16 * r; }

// What a row of the editor holds: a monster byte, a formation id or a flag,
// and the record byte it lives in.
enum class RowKind { monster, formation, noescape };
struct RowDef {
    const char* label;
    RowKind kind;
    int byte;
};
// The formation row and the flag row of one variant share a byte, so an edit through either row
// has to keep the bits of the other.
constexpr RowDef rows[rowcount] = {
    {"Char 1", RowKind::monster, 0},           {"Char 2", RowKind::monster, 1},
    {"Char 3", RowKind::monster, 2},           {"Form A", RowKind::formation, encformbyte_a},
    {"NoEsc A", RowKind::noescape, encformbyte_a}, {"Form B", RowKind::formation, encformbyte_b},
    {"NoEsc B", RowKind::noescape, encformbyte_b},
};

void drawencountereditor(int id, const std::string& copy) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 40, 8, 247, 263, g.panelcolour);
    drawfieldbutton(c, "   Save   ", 56, 24);
    drawfieldbutton(c, "  Cancel  ", 152, 24);
    for (int r = 0; r < rowcount; ++r) {
        const RowDef& d = rows[r];
        int y = rowy(r), b = recbyte(copy, d.byte);
        drawfieldlabel(c, d.label, 56, y);
        if (d.kind == RowKind::noescape)
            drawflagfield(c, 128, y, noescape(b));
        else
            drawhexfield(c, fieldonrow(120, 151, y, 8), d.kind == RowKind::formation ? formationid(b) : b, 2);
    }
    // The record as the game uses it, in both variants.
    drawglyph(c, 'A', 160, 168, g.paneltextcolour);
    drawglyph(c, 'B', 208, 168, g.paneltextcolour);
    drawfieldlabel(c, "enc ID:", 88, 184);
    drawidbox(c, 154, 182, id, 163);
    // The record id is below 0x80, so adding the bit is the same as setting it: record 0x05 gives
    // 0x85.
    drawidbox(c, 202, 182, id + encvariantbit, 211);
    drawmonsterbox(c, 56, 200, copy);
    std::string form;
    readformation(formationid(recbyte(copy, encformbyte_a)), form);
    drawcountbox(c, 144, 200, form);
    readformation(formationid(recbyte(copy, encformbyte_b)), form);
    drawcountbox(c, 192, 200, form);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel", 0);
}

// Acts on row r of the copy; the choosers leave it as it was when left.
void actonrow(std::string& copy, int r) {
    const RowDef& d = rows[r];
    int b = recbyte(copy, d.byte);
    switch (d.kind) {
    case RowKind::monster: {
        int sel = b;
        if (pickcharacter(sel, 0, 0) == 0) b = sel & 0xFF;
        break;
    }
    case RowKind::formation: {
        int f = formationid(b);
        // Only bits 4-0 change, so the flag survives a new formation: 0xA3 with formation 5
        // becomes 0xA5.
        if (pickformation(f, 0) == 0) b = withformation(b, f);
        break;
    }
    // Flips bit 7 alone: 0x05 becomes 0x85, and a second press brings 0x05 back.
    case RowKind::noescape: b ^= noescapebit; break;
    }
    copy[size_t(d.byte)] = char(b);
}

}  // namespace

int editencounter(int id) {
    std::string copy;
    readenc(id, copy);
    int hand = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawencountereditor(id, copy);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 112, rowy(hand));
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        int act = -1;
        bool save = false;
        if (g.clickgrid) {
            if (clickin(56, 24, 135, 39)) save = true;
            else if (clickin(152, 24, 231, 39)) return 1;
            else act = bandrow(g.clicky, 52, 16, rowcount);
        } else {
            switch (keycode()) {
            case 'Z': act = hand; break;
            case VK_RETURN: save = true; break;
            case VK_ESCAPE: return 1;
            default: stephand(keycode(), hand, rowcount); break;
            }
        }
        if (save) {
            putromstring(encrecordpos(id), copy);
            return 0;
        }
        if (act >= 0) {
            actonrow(copy, act);
            redraw = true;
        }
    }
}

}  // namespace qv
