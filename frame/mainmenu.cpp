// The title and main menu: Load, Edit, Save and Quit.
#include "frame/mainmenu.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/editmenu.h"
#include "frame/input.h"
#include "frame/romfile.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {
// In the order of Load to Quit in mainmenu, which uses a row number directly as the action.
const char* const labels[4] = {" Load ROM ", " Edit ROM ", " Save ROM ", "   Quit   "};

// Paints the canvas only. The hand is left out, as mainmenu adds it to the display on each pass,
// so moving it needs no new picture.
void drawmainmenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 40, 239, 239, g.panelcolour);
    drawtext(c, "Q U O R V A N T E L", 68, 48, g.paneltextcolour);
    drawtext(c, " grindlewarp ", 68, 64, g.paneltextcolour);
    drawtext(c, std::string("   version  ") + "1.00" + "   ", 68, 80, g.paneltextcolour);
    bool loaded = !g.currentfile.empty();
    for (int i = 0; i < 4; ++i) {
        // Edit and Save need a loaded file. This only greys them; mainmenu refuses the actions
        // itself.
        bool disabled = !loaded && (i == 1 || i == 2);
        fillbox(c, 104, 104 + 24 * i, 183, 119 + 24 * i, disabled ? g.disabledcolour : g.buttoncolour);
        drawtext(c, labels[i], 104, 108 + 24 * i, disabled ? g.disabledtextcolour : g.buttontextcolour);
    }
    drawtext(c, "current file:", 64, 216, g.paneltextcolour);
    if (loaded)
        drawpathtail(c, g.currentfile, 19, 64, 224, g.paneltextcolour);
    else
        drawtext(c, "none", 64, 224, g.paneltextcolour);
    if (g.editedflag) drawtext(c, "edited", 64, 232, g.warningcolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select");
}

// Save: the checksum question first, then the file selector.
void savewithcheck() {
    if (!g.checksumgood && !g.dontcheck) {
        showworking();
        int sum, high, low;
        sumrom(sum, high, low);
        if (!checksummatches(sum, high, low)) {
            // askyesno gives 0 for yes. fixchecksum gets the sum just computed by sumrom.
            if (askyesno(" Fix checksum ", "before saving?", 88, 88, 0) == 0) fixchecksum(sum);
        } else {
            platform::consoleLine("checksum already fine, proceeding to save menu");
        }
    }
    saverom();
}
}  // namespace

void mainmenu() {
    enum { None = -1, Load, Edit, Save, Quit, Rewindow };
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawmainmenu();
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 96, 108 + 24 * row);
        presentscreen();
        waitinput();

        int action = None;
        if (g.quitflag) {
            // A close takes the same way as the Quit button, so it too asks about unsaved edits.
            action = Quit;
        } else if (g.clickgrid) {
            int y = g.clicky - 104;
            // y must not be negative: -5 / 24 is 0 in C++, so a click just above the first button
            // would count as Load.
            if (g.clickx >= 104 && g.clickx <= 183 && y >= 0) {
                int r = y / 24;
                // Buttons are 16 high at a step of 24. A click at y 150 gives 46, row 1 and
                // remainder 22, which is in the gap below Edit and does nothing.
                if (y - 24 * r <= 15 && r <= 3) action = r;
            }
        } else {
            switch (keycode()) {
            // Adding 3 steps back by one without a negative remainder: row 0 goes to 3.
            case VK_UP: row = (row + 3) % 4; break;
            case VK_DOWN: row = (row + 1) % 4; break;
            case 'Z':
            case VK_RETURN: action = row; break;
            case VK_F5:
            case 'R': action = Rewindow; break;
            default: break;
            }
        }

        bool loaded = !g.currentfile.empty();
        switch (action) {
        case Load:
            // Any answer but yes leaves the switch before loadrom, so the current file and its
            // edits stay.
            if (g.editedflag && !g.quitflag && askyesno("   Abandon    ", "current edits?", 92, 88, 1) != 0) break;
            loadrom();
            redraw = true;
            break;
        case Edit:
            // Clicks and Z reach this action on a greyed button too, so it is stopped here.
            if (!loaded) break;
            editmenu();
            redraw = true;
            break;
        case Save:
            if (!loaded) break;
            savewithcheck();
            redraw = true;
            break;
        case Quit:
            if (g.editedflag) {
                // Cleared before asking, because waitinput returns at once while the flag is set.
                // Left set, it would also turn the next pass into Quit again after the user had
                // chosen to stay.
                g.quitflag = 0;
                if (askyesno("   Abandon    ", "current edits?", 92, 88, 1) != 0) {
                    redraw = true;
                    break;
                }
            }
            platform::consoleLine("quitting main menu");
            // The only way out of the loop.
            return;
        case Rewindow:
            platform::consoleLine("rewindow");
            // Moves the window back to 100, 50 at its stored size; the canvas is unchanged, so no
            // redraw is asked for.
            platform::setWindowPositionAndSize(g.mainwindow, 100, 50, g.windowwidth, g.windowheight);
            presentscreen();
            break;
        default:
            break;
        }
    }
}

}  // namespace qv
