/*
 * Shows a screen of ten editor buttons and a return button, and runs what is chosen until the user
 * leaves. Each pass copies the finished canvas to the display, puts the hand on top and waits for
 * one input. A click or key becomes an entry number: 0 nothing, 1 leave, 2 to 6 the left column, 7
 * to 11 the right. The screens opened are callbacks in one shared table, tested for being set
 * before they are called.
 */
#include "frame/editmenu.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/romfile.h"
#include "frame/values.h"

namespace qv {

EditMenuScreens& editmenuscreens() {
    static EditMenuScreens screens;
    return screens;
}

namespace {
// In entry order, left column first: label i belongs to entry i + 2. Blanks alone cannot centre a
// word of odd length in ten cells, so draweditmenu shifts four of these by half a cell.
const char* const gridlabels[10] = {"Characters", "Abilities ", " Graphics ", "   Text   ", "  Rooms   ",
                                    "   Meat   ", " Mutation ", "  Shops   ", "  Sound   ", "   Misc   "};

void draweditmenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 48, 271, 231, g.panelcolour);
    drawtext(c, "Editing:", 32, 56, g.paneltextcolour);
    drawpathtail(c, g.currentfile, 19, 104, 56, g.paneltextcolour);
    fillbox(c, 56, 72, 231, 87, g.buttoncolour);
    drawtext(c, "Return to main menu", 68, 76, g.buttontextcolour);
    for (int col = 0; col < 2; ++col)
        for (int r = 0; r < 5; ++r) {
            int i = 5 * col + r;
            fillbox(c, 40 + 112 * col, 104 + 24 * r, 135 + 112 * col, 119 + 24 * r, g.buttoncolour);
            // The labels with a leading blank of their own sit 4 pixels further right.
            bool nudge = i == 1 || i == 4 || i == 7 || i == 8;
            drawtext(c, gridlabels[i], 48 + 112 * col + (nudge ? 4 : 0), 108 + 24 * r, g.buttontextcolour);
        }
    drawhelpline(c, " arrows:move  Z:select  LMB:select");
}

void run(const std::function<void()>& screen) {
    if (screen) screen();
}

// Picker and editor in turn, the id carried between them, until the picker is left.
void pickandedit(const std::function<int(int&)>& pick, const std::function<void(int&)>& edit) {
    // The picker returns 0 for a choice. Its id starts at 0 and is kept across rounds, so the
    // picker reopens with the id last edited. Without an editor the loop simply picks again.
    if (!pick) return;
    int id = 0;
    while (pick(id) == 0) {
        if (edit) edit(id);
        if (g.quitflag) break;
    }
}
}  // namespace

int editmenu() {
    EditMenuScreens& s = editmenuscreens();
    bool onreturn = true;
    int col = 0, row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            draweditmenu();
            redraw = false;
        }
        canvastodisplay();
        // The hand goes on the display only, so moving it needs no redraw of the canvas.
        if (onreturn)
            drawhand(g.displaygrid, 48, 76);
        else
            drawhand(g.displaygrid, 32 + 112 * col, 108 + 24 * row);
        presentscreen();
        waitinput();

        int entry = 0;
        if (g.quitflag) {
            entry = 1;
        } else if (g.clickgrid) {
            int x = g.clickx, y = g.clicky - 104;
            if (clickin(56, 72, 231, 87)) {
                entry = 1;
            } else {
                int c = (x >= 40 && x <= 135) ? 0 : (x >= 152 && x <= 247) ? 1 : -1;
                if (c >= 0 && y >= 0) {
                    // Buttons are 16 pixels high and 24 apart, so a remainder above 15 is a gap. A
                    // click at 160, 136 gives c 1, y 32, r 1 and remainder 8: entry 8, the
                    // mutation menu.
                    int r = y / 24;
                    if (y - 24 * r <= 15 && r <= 4) entry = 2 + 5 * c + r;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                // The return button is reached only from row 0, and col is kept, so Down leads
                // back to the button just left.
                if (!onreturn) {
                    if (row > 0)
                        --row;
                    else
                        onreturn = true;
                }
                break;
            case VK_DOWN:
                if (onreturn)
                    onreturn = false;
                else if (row < 4)
                    ++row;
                break;
            case VK_LEFT:
                if (!onreturn) col = 0;
                break;
            case VK_RIGHT:
                if (!onreturn) col = 1;
                break;
            case 'Z':
            case VK_RETURN: entry = onreturn ? 1 : 2 + 5 * col + row; break;
            case VK_ESCAPE: entry = 1; break;
            default: break;
            }
        }

        switch (entry) {
        // This continues the outer loop and skips the redraw below: only the hand can have
        // changed.
        case 0: continue;
        case 1: return 0;
        case 2:
            pickandedit(s.pickcharacter ? std::function<int(int&)>([&](int& id) { return s.pickcharacter(id, 1, 0); })
                                        : std::function<int(int&)>(),
                        s.editchars);
            break;
        case 3:
            pickandedit(s.pickability ? std::function<int(int&)>([&](int& id) { return s.pickability(id, 1); })
                                      : std::function<int(int&)>(),
                        s.editabils);
            break;
        case 4: run(s.graphicsmenu); break;
        case 5:
            run(s.predrawfont);
            run(s.textmenu);
            break;
        case 6: run(s.roomsmenu); break;
        case 7: run(s.meatmenu); break;
        case 8: run(s.mutationmenu); break;
        case 9:
            if (s.pickshop) {
                int shop = 0;
                s.pickshop(shop, 1);
            }
            break;
        case 10: run(s.soundmenu); break;
        case 11: run(s.miscmenu); break;
        default: break;
        }
        // The opened screen may have drawn over the canvas. If it ended by a quit, waitinput
        // returns at once and the next pass leaves through entry 1.
        redraw = true;
    }
}

}  // namespace qv
