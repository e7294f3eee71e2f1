/*
 * Lists the encounter lists and edits or previews one of them. pickenclist chooses a row and hands
 * it to editenclist, which works on an 8-byte copy and writes it back only on Save in edit mode. A
 * slot leads on to pickenc in edit mode, where a new id can be chosen, and otherwise to
 * previewenc. Result 0 from the editor closes the chooser with that list; result 1 brings the
 * chooser back, unless the window was closed.
 */
#include "tables/enclisteditor.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "frame/romhandle.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/chooserlist.h"
#include "tables/encchooser.h"
#include "tables/encounters.h"
#include "tables/enclists.h"
#include "tables/encpreview.h"
#include "tables/fieldrow.h"
#include "text/gametext.h"

namespace qv {

namespace {


ListLayout chooserlayout() { return indexcolumnlayout({52, 72, 83, 239}, 10, {52, 72, 239, 239}); }

// enclistmax is the highest list number, not a count, hence the 1 added.
int listcount() { return g.enclistmax + 1; }

void drawchooser(const ListLayout& l, const ListPosition& p, bool edit) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 36, 16, 251, 255, g.panelcolour);
    drawfieldbutton(c, edit ? "   Exit   " : "  Cancel  ", 52, 32);
    drawtext(c, "Freq.", 92, 56, g.paneltextcolour);
    drawtext(c, "Sample", 164, 56, g.paneltextcolour);
    drawlistcolumn(c, l, p, listcount());
    fillbox(c, 84, 72, 155, 239, g.infocolour);
    fillbox(c, 156, 72, 239, 239, gameshade(0));
    // One handle for the page: each row needs its list, the record and
    // formation of slot 1 and the sample's name.
    RomReader rom;
    for (int r = 0; r < l.rows && p.top + r <= g.enclistmax; ++r) {
        int n = p.top + r, y = listrowy(l, r);
        std::string list = bytesat(rom, enclistoffset(n), enclistsize);
        int first = enclistslot(list, 0);
        // The sample is worked out from the first slot in steps: its id gives the record, record
        // and id together give the form byte, and that byte gives the formation.
        std::string rec = bytesat(rom, encrecordpos(first), encrecordsize);
        std::string form = bytesat(rom, formationpos(formationid(encformbyte(rec, first))), formationsize);
        int sample = leadmonster(rec, form);
        drawtext(c, hexdigits(n, 2), 60, y, g.indextextcolour);
        drawtext(c, encratetext(recbyte(list, 0)), 92, y, g.infotextcolour);
        // A negative sample means that no lead monster was found, so a question mark stands in for
        // the name and no name offset is computed from it.
        if (sample < 0)
            drawglyph(c, '?', 164, y, g.warningcolour);
        else
            drawgametext(c, bytesat(rom, long(g.cnamepos) + 8L * sample, 8), 164, y);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, edit ? " esc:exit" : " esc:cancel", 0);
}

// Where the editor's hand stands: on the rate or on a slot. The slot is kept
// while the hand is on the rate, so Tab goes back to it.
struct EditorHand {
    bool onrate = false;
    int slot = 0;
    int y() const { return onrate ? 48 : 96 + 24 * slot; }
};

// The slots are 24 apart: slot 0 is at y 96 and slot 6 at 240. EditorHand::y uses the same
// spacing, and the two must change together.
int sloty(int s) { return 96 + 24 * s; }

// The rate's field, and a slot's taller field beside its monster box.
FieldBox ratefield() { return fieldonrow(16, 47, 48, 8); }
// The field runs from 8 above the slot's text to 9 below it, the same height as the monster box
// beside it.
FieldBox slotfield(int s) { return FieldBox{16, sloty(s) - 8, 47, sloty(s) + 9, 24, sloty(s)}; }

void draweditor(const std::string& list, bool edit) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    drawfieldbutton(c, edit ? "   Save   " : "  Accept  ", 16, 16);
    drawfieldbutton(c, "  Cancel  ", 112, 16);
    int rate = recbyte(list, 0);
    drawhexfield(c, ratefield(), rate, 2);
    drawfieldlabel(c, "Overall enc rate " + encratetext(rate), 64, 48);
    drawfieldlabel(c, "Possible encounters", 16, 64);
    drawfieldlabel(c, " (most to least likely)", 16, 72);
    for (int s = 0; s < enclistslots; ++s) {
        int y = sloty(s), id = enclistslot(list, s);
        drawhexfield(c, slotfield(s), id, 2);
        fillbox(c, 48, y - 8, 271, y + 9, gameshade(0));
        auto shown = encslotmonsters(id);
        // A group that cannot appear is -1 and leaves its 72-pixel column blank, so the other
        // names keep their places.
        for (int gi = 0; gi < 3; ++gi)
            if (shown[size_t(gi)] >= 0) drawcharactername(c, shown[size_t(gi)], 56 + 72 * gi, y, 0);
    }
    drawhelpline(c, edit ? " arrows:move  Z:edit  LMB:select" : " arrows:move  Z:preview  LMB:select", 1);
    drawhelpline(c, edit ? " enter:save  esc:cancel" : " enter:accept  esc:cancel", 0);
}

}  // namespace

int editenclist(int n, int editmode) {
    const bool edit = editmode != 0;
    std::string list;
    // All changes go to this copy, so leaving without Save needs no undoing.
    readenclist(n, list);
    bool changed = false;
    EditorHand hand;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            draweditor(list, edit);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 8, hand.y());
        presentscreen();
        waitinput();

        // Clicks and keys are first turned into one action, so both take the same path through the
        // switch below.
        enum { none, save, cancel, rate, slot } action = none;
        // Keys act on the hand's slot; a click replaces target but does not move the hand.
        int target = hand.slot;
        // This comes before the input tests, since a closed window leaves no click or key to act
        // on.
        if (g.quitflag) {
            action = cancel;
        } else if (g.clickgrid) {
            if (clickin(16, 16, 95, 31)) action = save;
            else if (clickin(112, 16, 191, 31)) action = cancel;
            else if (clickin(16, 44, 47, 59)) action = rate;
            else if (g.clickx >= 16 && g.clickx <= 271 && g.clicky < 263 && bandrow(g.clicky, 84, 24, enclistslots) >= 0) {
                action = slot;
                target = bandrow(g.clicky, 84, 24, enclistslots);
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (hand.onrate) break;
                // Up from slot 0 reaches the rate, which stands above the slots.
                if (hand.slot > 0) --hand.slot;
                else hand.onrate = true;
                break;
            case VK_DOWN:
                // Down from the rate starts at slot 0, even if Tab came from slot 4; a second Tab
                // would return to slot 4.
                if (hand.onrate) hand.onrate = false, hand.slot = 0;
                else if (hand.slot < enclistslots - 1) ++hand.slot;
                break;
            case VK_TAB: hand.onrate = !hand.onrate; break;
            case 'Z': action = hand.onrate ? rate : slot; break;
            case VK_RETURN: action = save; break;
            case VK_ESCAPE: action = cancel; break;
            default: break;
            }
        }

        switch (action) {
        case none: break;
        case save:
            // In select mode Accept also gives 0 but writes nothing.
            if (edit) putromstring(enclistoffset(n), list);
            return 0;
        case cancel:
            // The question is asked only when edits would be lost, and is skipped once the window
            // is closed. Any answer but 0 returns to the editor with the edits kept.
            if (!edit || !changed || g.quitflag) return 1;
            if (askyesno(" Abandon enc. ", " list edits?  ", 88, 92, 2) == 0) return 1;
            break;
        case rate: {
            if (!edit) break;
            // Entry starts from 0, not from the present rate; unless the entry is confirmed, the
            // old byte stays.
            int v = 0;
            if (askhexfield(ratefield(), v, 2) == 0) {
                list[0] = char(v & 0xFF);
                changed = true;
                redraw = true;
            }
            break;
        }
        case slot: {
            int id = enclistslot(list, target);
            if (edit) {
                // The inner chooser runs in select mode, because here an id is wanted and not a
                // record edit. It changes only the local id, so cancelling leaves the slot alone.
                if (pickenc(id, 0) == 0) {
                    // Byte 0 is the rate, so slot 6 is stored in byte 7.
                    list[size_t(target) + 1] = char(id & 0xFF);
                    changed = true;
                }
            } else {
                previewenc(id);
            }
            // Needed even after a cancel, because pickenc has drawn over the canvas.
            redraw = true;
            break;
        }
        }
    }
}

int pickenclist(int& list, int editmode) {
    const bool edit = editmode != 0;
    const ListLayout l = chooserlayout();
    ListPosition p = pageat(list & 0xFF);
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawchooser(l, p, edit);
            redraw = false;
        }
        canvastodisplay();
        drawlisthand(g.displaygrid, l, p);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;

        int act = -1;
        if (g.clickgrid) {
            if (clickin(52, 32, 131, 47)) return 1;
        } else {
            switch (keycode()) {
            case 'Z':
            case VK_RETURN:
            case VK_TAB: act = p.hand; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        // Keys that chose no row, and clicks off the Cancel button, go to the list here; a row
        // past the last list gives -1.
        int n = chosenentry(l, p, listcount(), act, redraw);
        if (n < 0) continue;
        if (editenclist(n, editmode) == 0) {
            list = n;
            return 0;
        }
        // The editor also gives 1 when the window is closed, so the flag is tested before the
        // chooser is drawn again.
        if (g.quitflag) return 1;
        redraw = true;
    }
}

}  // namespace qv
