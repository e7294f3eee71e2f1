/*
 * Shows one picture set and runs a modal loop that either edits its ids or picks a slot and frame.
 * Changes go to a framed copy of eight bytes, and the working copy is written only on a successful
 * save. Each pass redraws the canvas if needed, shows it with the hand on top, waits for input and
 * turns it into a save or choose request handled at the bottom. Quit and cancel return before that
 * point, so they leave both the set and the caller's slot and frame unchanged.
 */
#include "rooms/npcpiceditor.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/smallpics.h"
#include "rooms/npcpics.h"

namespace qv {

namespace {

// Slot 0 sits at y 60 and slot 7 at 60 + 24 * 7 = 228.
int sloty(int slot) { return 60 + 24 * slot; }

void drawnpcpiceditor(const std::string& framed, bool editing) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 12, 239, 259, g.panelcolour);
    fillbox(c, 64, 28, 135, 43, g.buttoncolour);
    if (editing) {
        drawtext(c, "  Save   ", 68, 32, g.buttontextcolour);
        fillbox(c, 152, 28, 223, 43, g.buttoncolour);
        drawtext(c, " Cancel  ", 156, 32, g.buttontextcolour);
    } else {
        drawtext(c, " Cancel  ", 68, 32, g.buttontextcolour);
    }
    for (int i = 0; i < npcslotcount; ++i) {
        int y = sloty(i);
        // Going through unsigned char keeps ids from 0x80 up positive where char is signed.
        int id = static_cast<unsigned char>(framed[size_t(i)]);
        drawtext(c, hexdigits(i, 1), 64, y, g.paneltextcolour);
        bool fixed = editing && !editablenpcslot(i);
        fillbox(c, 80, y - 2, 111, y + 9, fixed ? g.nafieldcolour : g.fieldcolour);
        drawtext(c, i == 0 ? "--" : hexdigits(id, 2), 88, y, g.fieldtextcolour);
        fillbox(c, 120, y - 2, 223, y + 17, g.spritebgcolour);
        for (int j = 0; j < 4; ++j) drawspic(c, id, j, 128 + 24 * j, y, 0);
    }
    if (editing) {
        drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
        drawhelpline(c, " enter:save  esc:cancel", 0);
    } else {
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, " esc:cancel", 0);
    }
}

// Slots 1..6 take a picture from the small-picture chooser; true when the
// screen must be drawn again.
bool editslot(std::string& framed, int slot) {
    if (!editablenpcslot(slot)) return false;
    int pic = static_cast<unsigned char>(framed[size_t(slot)]);
    // The id is stored only when the chooser returns 0; the redraw is requested either way.
    if (pickspic(pic, 1) == 0) framed[size_t(slot)] = static_cast<char>(pic);
    return true;
}

// Whether all six bytes of the set lie in the working copy: a set that runs
// past its end (or an image that cannot be read) is not written in part.
bool setfitsimage(int set) {
    return rominside(npcsetoffset(set), npcsetbytes);
}

}  // namespace

int editnpcpics(int set, int editmode, int& slot, int& frame) {
    const bool editing = editmode != 0;
    std::string framed = npcpicspec(set);
    // Out-of-range starting values are clamped, since row and col place the hand and row also
    // indexes framed.
    int row = slot < 0 ? 0 : slot > npcslotcount - 1 ? npcslotcount - 1 : slot;
    int col = frame < 0 ? 0 : frame > 3 ? 3 : frame;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawnpcpiceditor(framed, editing);
            redraw = false;
        }
        canvastodisplay();
        if (editing)
            drawhand(g.displaygrid, 72, sloty(row));
        else
            drawhand(g.displaygrid, 112 + 24 * col, sloty(row));
        presentscreen();
        waitinput();

        if (g.quitflag) return 1;
        bool save = false, choose = false;
        // The Z key chooses the cursor's own place; a click replaces both values with the place
        // clicked.
        int chosenslot = row, chosenframe = col;
        if (g.clickgrid != 0) {
            int x = g.clickx, y = g.clicky;
            if (clickin(64, 28, 135, 43)) {
                if (!editing) return 1;
                save = true;
            } else if (editing && clickin(152, 28, 223, 43)) {
                return 1;
            } else if (editing) {
                // The y >= 60 test is needed because division truncates toward zero: y 50 would
                // give -10 / 24 = 0 and edit slot 0. A click at y 110 gives 50 / 24 = 2.
                if (y >= 60 && (y - 60) / 24 < npcslotcount) redraw = editslot(framed, (y - 60) / 24);
            } else if (y >= 56 && x >= 124 && (y - 56) / 24 < npcslotcount && (x - 124) / 24 < 4) {
                choose = true;
                // The hit areas start 4 pixels above and left of the pictures. A click at x 180, y
                // 110 gives slot 54 / 24 = 2 and frame 56 / 24 = 2.
                chosenslot = (y - 56) / 24;
                chosenframe = (x - 124) / 24;
            }
        } else {
            switch (keycode()) {
            // Enter saves only in edit mode; in select mode it does nothing.
            case VK_RETURN: save = editing; break;
            case VK_ESCAPE: return 1;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < npcslotcount - 1) ++row;
                break;
            case VK_LEFT:
                if (!editing && col > 0) --col;
                break;
            case VK_RIGHT:
                if (!editing && col < 3) ++col;
                break;
            case 'Z':
                if (editing)
                    redraw = editslot(framed, row);
                else
                    choose = true;
                break;
            default: break;
            }
        }
        if (save) {
            // When the set does not fit, the loop goes on with framed intact, so the edits stay on
            // screen until the user cancels.
            if (setfitsimage(set)) {
                putromstring(npcsetoffset(set), storednpcset(framed));
                return 0;
            }
            showok(" This set lies", "past the image", 88, 88, 2);
            redraw = true;
        }
        if (choose) {
            slot = chosenslot;
            frame = chosenframe;
            return 0;
        }
    }
}

}  // namespace qv
