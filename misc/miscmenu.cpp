// The misc menu: two pages of tools that are not editors of one game table.
#include "misc/miscmenu.h"

#include <string>

#include "frame/buttonmenu.h"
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
// Indexed by page, then row. The null caption marks the two-line button, whose text drawmiscmenu
// writes itself.
const Button pages[2][7] = {
    {{"  Story config  ", 80}, {"  Fight tweaks  ", 80}, {"  Menu cursor   ", 84}, {" Creator config ", 80},
     {"   Walk anim.   ", 80}, {"  Boss fights   ", 84}, {"      More      ", 80}},
    {{"    Edit hex    ", 80}, {"    Checksum    ", 80}, {nullptr, 84}, {"    reserved    ", 80},
     {"    reserved    ", 80}, {"    reserved    ", 80}, {"      Back      ", 80}},
};

// Rows 3 to 5 of the second page: drawn greyed, and their codes 12 to 14 print a console line and
// do nothing else.
bool reserved(int page, int row) { return page == 1 && row >= 3 && row <= 5; }

const ButtonMenu menu{80, 207, 72, 7, 72, true, false};

void drawmiscmenu(int page) {
    int c = g.canvasgrid;
    drawbuttonmenu(menu, "      Exit      ", 80, " esc:cancel");
    for (int r = 0; r < 7; ++r) {
        bool off = reserved(page, r);
        int y = menubuttontop(menu, r);
        // The grey box covers the button that drawbuttonmenu has painted, so it has to come before
        // the caption.
        if (off) fillbox(c, 80, y, 207, y + 15, g.disabledcolour);
        int tc = off ? g.disabledtextcolour : g.buttontextcolour;
        const Button& b = pages[page][r];
        if (b.caption) {
            drawtext(c, b.caption, b.x, y + 4, tc);
        } else {
            // The silver values button carries two lines.
            drawtext(c, std::string("\"Silver\" values"), 84, y, tc);
            drawtext(c, "   (not used)   ", 80, y + 8, tc);
        }
    }
}

// Calling an empty std::function throws, so a tool that is not wired is passed over here.
void run(const std::function<void()>& tool) {
    if (tool) tool();
}
}  // namespace

// Turns a click or key into one code and acts on it until Exit is chosen. The page is painted
// again only after an action.
int miscmenu() {
    int page = 0, row = 0;
    bool redraw = true;
    MiscTools& tools = misctools();
    for (;;) {
        if (redraw) {
            drawmiscmenu(page);
            redraw = false;
        }
        showbuttonmenu(menu, row);
        waitinput();

        int code = 0;
        int choice = buttonmenuchoice(menu, row);
        if (choice == menuexit) {
            code = 1;
        } else if (choice >= 0) {
            // Numbers the buttons of both pages in one run from 2. Row 2 of the second page gives
            // 2 + 7 + 2 = 11, the silver values tool, so moving a button in the table means
            // changing the cases below.
            code = 2 + 7 * page + choice;
        } else if (!g.clickgrid) {
            if (keycode() == VK_LEFT) code = 15;
            else if (keycode() == VK_RIGHT) code = 8;
        }
        if (code == 0) continue;
        // A tool may have drawn its own screen over the canvas.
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
