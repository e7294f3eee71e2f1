/*
 * Runs a one-column menu by painting it on the canvas, copying that to the display with the hand
 * on top, and turning the last input into a button index, an exit or nothing. runbuttonmenu()
 * repeats these steps and owns the selection, which the arrow keys change through a reference. The
 * hand is drawn on the display alone, so the canvas never holds it.
 */
#include "frame/buttonmenu.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

int menubuttontop(const ButtonMenu& m, int i) { return m.top + 24 * i; }

void drawbuttonmenu(const ButtonMenu& m, const std::string& exitcaption, int exitx, const std::string& escapehelp) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, m.x1 - 16, m.top - 48, m.x2 + 16, menubuttontop(m, m.count) + 7, g.panelcolour);
    fillbox(c, m.x1, m.top - 32, m.x2, m.top - 17, g.buttoncolour);
    drawtext(c, exitcaption, exitx, m.top - 28, g.buttontextcolour);
    for (int i = 0; i < m.count; ++i) fillbox(c, m.x1, menubuttontop(m, i), m.x2, menubuttontop(m, i) + 15, g.buttoncolour);
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, escapehelp, 0);
}

void showbuttonmenu(const ButtonMenu& m, int sel) {
    canvastodisplay();
    drawhand(g.displaygrid, m.handx, menubuttontop(m, sel) + 4);
    presentscreen();
}

int buttonmenuchoice(const ButtonMenu& m, int& sel) {
    if (g.quitflag) return menuexit;
    if (g.clickgrid) {
        if (clickin(m.x1, m.top - 32, m.x2, m.top - 17)) return menuexit;
        int y = g.clicky - m.top;
        // The test for y below 0 is needed because division rounds toward zero: -5 / 24 is 0 and
        // would pass as the first button.
        if (g.clickx < m.x1 || g.clickx > m.x2 || y < 0 || y / 24 >= m.count) return menunothing;
        // At y = 42 the button is 1 and the row within its step is 18, past the last button row
        // 15, so it opens only with gapsopen.
        return m.gapsopen || y % 24 <= 15 ? y / 24 : menunothing;
    }
    switch (keycode()) {
    case VK_UP:
        if (sel > 0) --sel;
        break;
    case VK_DOWN:
        if (sel < m.count - 1) ++sel;
        break;
    case VK_RETURN:
        if (m.returnselects) return sel;
        break;
    case 'Z': return sel;
    case VK_ESCAPE: return menuexit;
    default: break;
    }
    return menunothing;
}

void runbuttonmenu(const ButtonMenu& m, const std::function<void()>& draw, const std::function<void(int)>& open) {
    int sel = 0;
    for (;;) {
        draw();
        showbuttonmenu(m, sel);
        waitinput();
        int choice = buttonmenuchoice(m, sel);
        if (choice == menuexit) return;
        if (choice >= 0) {
            open(choice);
            // The window may have been closed while open() ran, so this leaves before another draw
            // and wait.
            if (g.quitflag) return;
        }
    }
}

}  // namespace qv
