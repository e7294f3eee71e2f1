/*
 * Edits one byte in a modal dialog: it is split into a sound id and a music switch, both are
 * changed as local copies, and Save packs them again. Each pass of the loop shows the canvas,
 * waits, turns a click or key into one action and carries it out. Cancel and a closing window
 * leave the byte as it came.
 */
#include "characters/abilsound.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {
void drawsfx(int sound, int music, int id) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 72, 271, 199, g.panelcolour);
    fillbox(c, 32, 88, 103, 105, gameshade(0));
    drawabilityname(c, id, 40, 96, 0, 0);
    fillbox(c, 32, 120, 95, 135, g.buttoncolour);
    drawtext(c, "  Save  ", 32, 124, g.buttontextcolour);
    fillbox(c, 112, 120, 175, 135, g.buttoncolour);
    drawtext(c, " Cancel ", 112, 124, g.buttontextcolour);
    fillbox(c, 192, 120, 255, 135, g.disabledcolour);
    drawtext(c, "Preview ", 196, 124, g.disabledtextcolour);
    drawtext(c, "ID", 32, 152, g.paneltextcolour);
    fillbox(c, 104, 150, 135, 161, g.fieldcolour);
    drawtext(c, hexdigits(sound, 2), 112, 152, g.fieldtextcolour);
    drawtext(c, "Music", 128, 176, g.paneltextcolour);
    drawtoggle(c, 112, 176, music);
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " enter:save  esc:cancel  tab:preview", 0);
}
}  // namespace

int editabilsfx(int& byte7, int id) {
    // Bit 7 is dropped here: 0xC5 opens as sound 5 with music 1 and is saved as 0x45.
    int sound = byte7 & 0x3F, music = (byte7 >> 6) & 1, row = 0;
    bool redraw = true;
    enum { None, Save, Cancel, Preview, EditId, Flip };
    for (;;) {
        if (redraw) {
            drawsfx(sound, music, id);
            redraw = false;
        }
        canvastodisplay();
        // The hand goes on the display, not the canvas, so the next copy of the canvas wipes it
        // and a move needs no redraw.
        drawhand(g.displaygrid, 96, 152 + 24 * row);
        presentscreen();
        waitinput();

        int action = None;
        if (g.quitflag) {
            action = Cancel;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (y >= 120 && y <= 135 && x >= 32) {
                // Buttons are 64 wide and start 80 apart: x 120 gives 88 / 80 = 1, Cancel, and a
                // remainder above 63 is the gap between two. Testing x >= 32 first keeps the
                // difference from going negative.
                int b = (x - 32) / 80;
                if ((x - 32) % 80 <= 63 && b <= 2) action = b == 0 ? Save : b == 1 ? Cancel : Preview;
            } else if (clickin(104, 150, 135, 161)) {
                action = EditId;
            } else if (clickin(104, 174, 167, 185)) {
                action = Flip;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: action = Cancel; break;
            case VK_RETURN: action = Save; break;
            case VK_TAB: action = Preview; break;
            case VK_UP: row = 0; break;
            case VK_DOWN: row = 1; break;
            case 'Z': action = row == 0 ? EditId : Flip; break;
            default: break;
            }
        }
        switch (action) {
        case Cancel: return 1;
        case Save:
            byte7 = music * 64 + sound;
            return 0;
        case Preview:
            showok("Cannot preview", "sound in v1.00", 88, 88, 2);
            break;
        case EditId: {
            int v = sound;
            // Two digits can exceed six bits, and the mask keeps the id out of the music bit when
            // Save adds the two.
            if (askvalue(v, 0, 2, 2, 104, 135, 150, 161, 8, 2) == 0) sound = v & 0x3F;
            redraw = true;
            break;
        }
        case Flip:
            music ^= 1;
            redraw = true;
            break;
        default: break;
        }
    }
}

}  // namespace qv
