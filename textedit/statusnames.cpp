#include "textedit/statusnames.h"

#include <string>

#include "characters/nameentry.h"
#include "characters/names.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"

namespace qv {

namespace {

constexpr int statuses = 8, namebytes = 8;

// The names are stored last status first.
int statusnamepos(int status) { return g.statuspos + namebytes * (statuses - 1 - status); }

int rowtop(int row) { return 56 + 24 * row; }

// The names are read from the image on every redraw.
void drawstatusnames() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 16, 239, 255, g.panelcolour);
    fillbox(c, 104, 32, 183, 47, g.buttoncolour);
    drawtext(c, "   Exit   ", 104, 36, g.buttontextcolour);
    for (int i = 0; i < statuses; ++i) {
        int y = rowtop(i);
        drawtext(c, statusname(i), 64, y + 8, g.paneltextcolour);
        fillbox(c, 144, y, 223, y + 17, gameshade(0));
        std::string name(namebytes, '\0');
        readromstring(statusnamepos(i), name);
        drawgametext(c, name, 152, y + 8);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// A new name for one status through the name entry, written whole at once. A
// name that does not lie wholly inside the image is not offered: writing it
// would leave it cut.
void editstatus(int status) {
    if (!rominside(statusnamepos(status), namebytes)) {
        showok("This name lies", "past the image", 88, 88, 2);
        return;
    }
    std::string name;
    if (entername(name, namebytes, 0) == 0) putromstring(statusnamepos(status), name);
}

}  // namespace

void editstatusnames() {
    predrawfont();   // the names are drawn from the glyph cache
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawstatusnames();
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 136, rowtop(row) + 8);
        presentscreen();
        waitinput();

        if (g.quitflag) return;
        int edit = -1;
        if (g.clickgrid) {
            if (clickin(104, 32, 183, 47)) return;
            // The height of a row's name box, at any x; the gaps between boxes do nothing.
            int y = g.clicky - 56;
            if (y >= 0 && y / 24 < statuses && y % 24 <= 17) edit = y / 24;
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < statuses - 1) ++row;
                break;
            case 'Z':
            case VK_RETURN: edit = row; break;
            default: break;
            }
        }
        if (edit < 0) continue;
        editstatus(edit);
        redraw = true;
    }
}

}  // namespace qv
