// The Creator config screen. The encounter site names the creator (the
// encounter's lead monster, or a character chosen when the site is not
// recognised), whose move list names the flare and the abilities beside the
// thresholds. Every accepted value is written at once.
#include "misc/creatorconfig.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "misc/codescreen.h"
#include "misc/flarechooser.h"
#include "tables/encchooser.h"
#include "tables/encounters.h"
#include "text/gametext.h"
#include "text/pickers.h"

namespace qv {

namespace {

// editthreshold takes edit - 3, so the threshold rows must stay last and number thresholdcount: 3
// + 8 - 1 gives 10.
constexpr int lastrow = 10;   // 0 encounter, 1 rounds, 2 flare, 3..10 thresholds 0..7

// The text line of a row. Row 3, the first threshold, stands at 48 + 19 * 3 = 105, and the hand,
// the threshold fields and the click test in creatorconfig all rest on this 19-pixel step.
int rowy(int row) { return 48 + 19 * row; }
int thresholdy(int i) { return rowy(3 + i); }

void drawfield(int x1, int y1, int x2, int y2, bool recognised, const std::string& text, int tx, int ty) {
    fillbox(g.canvasgrid, x1, y1, x2, y2, recognised ? g.fieldcolour : g.nafieldcolour);
    drawtext(g.canvasgrid, text, tx, ty, g.fieldtextcolour);
}

void drawview(const CreatorView& v) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 16, 95, 31, g.buttoncolour);
    drawtext(c, "   Exit   ", 16, 20, g.buttontextcolour);

    drawtext(c, "Encounter ID", 16, 48, g.paneltextcolour);
    drawfield(144, 46, 175, 57, v.enc.recognised, v.enc.recognised ? hexdigits(v.enc.value, 2) : "??", 152, 48);
    drawline(c, 176, 51, 191, 51, g.dividercolour);
    if (v.enc.recognised) {
        fillbox(c, 192, 40, 271, 57, gameshade(0));
        drawcharactername(c, v.creator, 200, 48, 0);
    }

    drawtext(c, "0damage rounds", 16, 63, g.paneltextcolour);
    drawtext(c, "   before flare", 16, 71, g.paneltextcolour);
    drawfield(144, 65, 183, 76, v.rounds.recognised, v.rounds.recognised ? rightjustified(v.rounds.value, 3) : "???",
              152, 67);

    // The slot is -1 for an unrecognised site, and also for a recognised value that picks nothing
    // in the move list. The value is still shown then, followed by a warning mark in place of an
    // ability name.
    int slot = flareslot(v.flare, int(v.moves.size()));
    drawtext(c, "flare address", 16, 86, g.paneltextcolour);
    drawfield(144, 84, 175, 95, v.flare.recognised, v.flare.recognised ? hexdigits(v.flare.value, 2) : "??", 152, 86);
    if (slot < 0) drawtext(c, "?", 168, 86, g.warningcolour);
    drawline(c, 176, 89, 191, 89, g.dividercolour);
    if (slot >= 0) {
        fillbox(c, 192, 78, 263, 95, gameshade(0));
        drawabilityname(c, v.moves[size_t(slot)], 200, 86, 0, 0);
    }

    for (int i = 0; i < thresholdcount; ++i) {
        int y = thresholdy(i), t = v.thresholds[size_t(i)];
        fillbox(c, 16, y - 8, 73, y + 9, gameshade(0));
        // A creator with fewer than eight moves leaves the remaining boxes blank, though their
        // thresholds are still shown and can be edited.
        if (i < int(v.moves.size())) drawabilityname(c, v.moves[size_t(i)], 16, y, 0, 0);
        drawtext(c, "if HP >=", 76, y, g.paneltextcolour);
        drawfield(144, y - 2, 199, y + 9, v.hpinside, v.hpinside ? rightjustified(t, 5) : "?????", 152, y);
        if (i < thresholdcount - 1) drawtext(c, ", else:", 200, y, g.paneltextcolour);
        else if (t != 0) drawtext(c, "?", 192, y, g.warningcolour);
    }

    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// The encounter site read and the creator worked out from it. When the site
// is not recognised the user picks the creator: false when that is cancelled.
bool readcreator(CreatorView& v, const CodeBytes& b) {
    v.enc = readcreatorenc(b, g.mccreaenc);
    if (v.enc.recognised) {
        int lead = encleadmonster(v.enc.value);
        // A negative lead means the encounter gives no monster, and character 0 stands in so that
        // the move list can still be read.
        v.creator = lead < 0 ? 0 : lead;
    } else {
        showunrecognisedcode();
        int sel = 0;
        if (pickcharacter(sel, 0, 0) != 0) return false;
        v.creator = sel;
    }
    // This must come after the creator is set on either path, since the moves are read from that
    // creator's record.
    readcreatormoves(v);
    return true;
}

// Row 0: another encounter chosen; true when it was written.
bool editencounter(const CreatorView& v, CodeBytes& b) {
    if (!v.enc.recognised) {
        showunrecognisedcode();
        return false;
    }
    int encid = v.enc.value;
    // The picker works on a copy of the id, so leaving it or quitting the program changes neither
    // the view nor the bytes.
    if (pickenc(encid, 0) != 0 || g.quitflag) return false;
    // The caller turns this result into its reread flag: a changed encounter can mean another
    // creator and another move list.
    return writecreatorenc(b, g.mccreaenc, encid);
}

void editrounds(const CreatorView& v, CodeBytes& b) {
    if (!v.rounds.recognised) {
        showunrecognisedcode();
        return;
    }
    int rounds = 0;
    // The result of the write is not looked at. A number above 255 is turned down with nothing
    // written, and the redraw that follows reads the site again and shows the value that stands
    // there.
    if (askvalue(rounds, 1, 3, 2, 144, 183, 65, 76, 8, 2) == 0) writeflarerounds(b, g.mccrfround, rounds);
}

void editflare(const CreatorView& v, CodeBytes& b) {
    if (!v.flare.recognised) {
        showunrecognisedcode();
        return;
    }
    // The present value opens the chooser on its own slot. A chosen n lies in flarebase..flarebase
    // + 7, the range writeflareaddr accepts.
    int n = v.flare.value;
    if (pickflare(n, v.moves) == 0) writeflareaddr(b, g.mccrfaddr, n);
}

void editthreshold(const CreatorView& v, CodeBytes& b, int i) {
    if (!v.hpinside) {
        showunrecognisedcode();
        return;
    }
    int y = thresholdy(i), value = 0;
    if (askvalue(value, 1, 5, 2, 144, 199, y - 2, y + 9, 8, 2) == 0) writethreshold(b, g.creahpvals, i, value);
}

}  // namespace

void readcreatormoves(CreatorView& v) {
    // Nine bytes are enough: movelistplace uses bytes 0, 7 and 8.
    std::vector<int> record(9, 0);
    readcharacter(v.creator, record);
    MoveListPlace at = movelistplace(record, g.movesstart);
    // The list must be sized before the read, because readrombytes is given no count besides the
    // vector itself.
    v.moves.assign(size_t(at.count), 0);
    readrombytes(at.offset, v.moves);
}

void redrawcreatorconfig(CreatorView& v, const CodeBytes& b) {
    // The encounter is not read again here. Only editencounter changes it, and that sends the loop
    // through readcreator first.
    v.rounds = readflarerounds(b, g.mccrfround);
    v.flare = readflareaddr(b, g.mccrfaddr);
    v.hpinside = thresholdsinside(b, g.creahpvals);
    v.thresholds = readthresholds(b, g.creahpvals);
    drawview(v);
}

int creatorconfig() {
    if (!g.glyphcachevalid) predrawfont();
    RomBytes b;
    CreatorView v;
    int row = 0;
    bool reread = true, redraw = true;
    for (;;) {
        // This runs on entry and after a written encounter. Cancelling the character choice leaves
        // the screen with 1, while every other way out returns 0.
        if (reread) {
            if (!readcreator(v, b)) return 1;
            reread = false;
            redraw = true;
        }
        if (redraw) {
            redrawcreatorconfig(v, b);
            redraw = false;
        }
        // The canvas holds the picture without the hand, and copying it each turn wipes the hand
        // from its old row. Moving the cursor therefore needs no redraw.
        canvastodisplay();
        drawhand(g.displaygrid, 136, rowy(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;

        int edit = -1;   // the row to edit
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(16, 16, 95, 31)) return 0;
            // Each row takes 19 pixels from y 43: y 105 gives 62 / 19 = 3, the first threshold.
            // Division rounds towards zero, so y 25 to 42 also give row 0, and y 251 gives 208 /
            // 19 = 10.
            if (x >= 144 && x <= 199 && y >= 25 && y <= 251 && (y - 43) / 19 <= lastrow) edit = (y - 43) / 19;
            if (clickin(192, 40, 270, 57)) edit = 0;
            if (clickin(192, 78, 262, 95)) edit = 2;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < lastrow) ++row;
                break;
            case 'Z':
            case VK_RETURN: edit = row; break;
            default: break;
            }
        }
        // Cursor moves and clicks that hit nothing end here, with the canvas still valid.
        if (edit < 0) continue;
        if (edit == 0) reread = editencounter(v, b);
        else if (edit == 1) editrounds(v, b);
        else if (edit == 2) editflare(v, b);
        else editthreshold(v, b, edit - 3);
        // The choosers draw over the canvas, so it is redrawn even when an edit was cancelled.
        redraw = true;
        if (g.quitflag) return 0;
    }
}

}  // namespace qv
