// The misc menu: two pages of tools that are not editors of one game table.
#include "misc/miscmenu.h"

#include <string>

#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/input.h"
#include "frame/values.h"
#include "misc/misctools.h"
#include "platform/platform.h"

namespace qv {

namespace {
struct Button {
    const char* caption;
    int x;
};
const Button pages[2][7] = {
    {{"  Story config  ", 80}, {"  Fight tweaks  ", 80}, {"  Menu cursor   ", 84}, {" Creator config ", 80},
     {"   Walk anim.   ", 80}, {"  Boss fights   ", 84}, {"      More      ", 80}},
    {{"    Edit hex    ", 80}, {"    Checksum    ", 80}, {nullptr, 84}, {"    reserved    ", 80},
     {"    reserved    ", 80}, {"    reserved    ", 80}, {"      Back      ", 80}},
};

bool reserved(int page, int row) { return page == 1 && row >= 3 && row <= 5; }

void drawmiscmenu(int page) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 64, 24, 223, 247, g.panelcolour);
    fillbox(c, 80, 40, 207, 55, g.buttoncolour);
    drawtext(c, "      Exit      ", 80, 44, g.buttontextcolour);
    for (int r = 0; r < 7; ++r) {
        bool off = reserved(page, r);
        fillbox(c, 80, 72 + 24 * r, 207, 87 + 24 * r, off ? g.disabledcolour : g.buttoncolour);
        int tc = off ? g.disabledtextcolour : g.buttontextcolour;
        const Button& b = pages[page][r];
        if (b.caption) {
            drawtext(c, b.caption, b.x, 76 + 24 * r, tc);
        } else {
            // The silver values button carries two lines.
            drawtext(c, std::string("\"Silver\" values"), 84, 72 + 24 * r, tc);
            drawtext(c, "   (not used)   ", 80, 80 + 24 * r, tc);
        }
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

void run(const std::function<void()>& tool) {
    if (tool) tool();
}
}  // namespace

int miscmenu() {
    int page = 0, row = 0;
    bool redraw = true;
    MiscTools& tools = misctools();
    for (;;) {
        if (redraw) {
            drawmiscmenu(page);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 72, 76 + 24 * row);
        presentscreen();
        waitinput();

        int code = 0;
        if (g.quitflag) {
            code = 1;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(80, 40, 207, 55)) {
                code = 1;
            } else if (x >= 80 && x <= 207 && y >= 72 && y <= 246) {
                int r = (y - 72) / 24;
                if ((y - 72) % 24 < 16 && r <= 6) code = 2 + 7 * page + r;
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: code = 1; break;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 6) ++row;
                break;
            case VK_LEFT: code = 15; break;
            case VK_RIGHT: code = 8; break;
            case 'Z':
            case VK_RETURN: code = 2 + 7 * page + row; break;
            default: break;
            }
        }
        if (code == 0) continue;
        redraw = true;
        switch (code) {
        case 1: return 0;
        case 2: run(tools.storyconfig); break;
        case 3: run(tools.fighttweaks); break;
        case 4: run(tools.editmenucursor); break;
        case 5: run(tools.creatorconfig); break;
        case 6: run(tools.editwalkanim); break;
        case 7: run(tools.bossfights); break;
        case 8: page = 1; break;
        case 9: hexeditor(); break;
        case 10: checksumscreen(); break;
        case 11: run(tools.silvervalues); break;
        case 12:
        case 13:
        case 14: platform::consoleLine("reserved button"); break;
        case 15: page = 0; break;
        default: break;
        }
    }
}

}  // namespace qv
