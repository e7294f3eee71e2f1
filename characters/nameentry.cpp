/*
 * Runs a modal loop that collects text codes into an Entry until the user confirms or cancels. The
 * static screen is drawn on the canvas only at the start and after a mode change; each pass copies
 * it to the display, draws the entry and the hand on top, and waits for one input. A click or key
 * either changes the Entry directly or becomes an action that is handled at the end of the pass.
 * The caller's string is assigned only on confirmation.
 */
#include "characters/nameentry.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "text/gametext.h"

namespace qv {

namespace {

struct Entry {
    std::string text;   // the game text bytes entered so far
    int maxlen = 8;
    bool typing = false;   // Type mode (keys through the key table) or Grid mode
    int row = 8, col = 0;  // the grid cell under the hand, code 16 * row + col
    // A code that arrives when the entry is full is dropped silently; entername relies on this cap
    // when it pads the name.
    void add(int code) {
        if (int(text.size()) < maxlen) text += char(code & 0xFF);
    }
};


void drawbutton(int x, const char* caption, bool enabled) {
    int c = g.canvasgrid;
    fillbox(c, x, 20, x + 47, 35, enabled ? g.buttoncolour : g.disabledcolour);
    drawtext(c, caption, x, 24, enabled ? g.buttontextcolour : g.disabledtextcolour);
}

void drawnameentry(const Entry& e) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 12, 279, 243, g.panelcolour);
    drawbutton(112, "  OK  ", true);
    drawbutton(168, " Quit ", true);
    if (e.typing)
        drawbutton(224, " Grid ", true);
    else
        drawbutton(224, " Type ", g.typenames != 0);

    fillbox(c, 16, 44, 271, 235, g.gridcolour);
    drawline(c, 15, 44, 15, 235, g.gridlinecolour);
    for (int k = 0; k < 16; ++k) drawline(c, 31 + 16 * k, 44, 31 + 16 * k, 235, g.gridlinecolour);
    for (int k = 0; k < 12; ++k) drawline(c, 16, 44 + 16 * k, 271, 44 + 16 * k, g.gridlinecolour);
    drawline(c, 16, 236, 271, 236, g.gridlinecolour);
    // Rows 0..3 are left out, so the grid offers codes 0x40..0xFF. Code 0x51 (row 5, column 1) is
    // drawn at x 32, y 68, and a click at (40, 70) is turned back into (26 / 16 + 4) * 16 + 24 /
    // 16 = 0x51.
    for (int row = 4; row < 16; ++row)
        for (int col = 0; col < 16; ++col) drawgamechar(c, 16 * row + col, 16 + 16 * col, 52 + 16 * (row - 4), 1, 0);

    drawhelpline(c, e.typing ? " type text with keyboard" : " select text from grid", 3);
    drawhelpline(c, e.typing ? " keys:type  LMB:select" : " arrows:move  Z:select  LMB:select", 2);
    drawhelpline(c, " enter:confirm  esc:cancel", 1);
    std::string last = " backspace:backspace";
    if (g.typenames) last += e.typing ? "  tab:grid" : "  tab:type";
    drawhelpline(c, last, 0);
}

void drawentry(const Entry& e) {
    int d = g.displaygrid;
    fillbox(d, 16, 17, 95, 39, gameshade(0));
    int w = drawgametext(d, e.text, 24, 28);
    // The cursor underlines the cell after the text: with w = 3 it runs from x 48 to 55.
    drawline(d, 24 + 8 * w, 38, 31 + 8 * w, 38, g.entrycursorcolour);
    if (!e.typing) drawhand(d, 16 * e.col, 52 + 16 * (e.row - 4));
}

}  // namespace

int entername(std::string& name, int maxlen, int flag) {
    enum { none, confirm, quit, change };
    Entry e;
    // A negative limit becomes 0, so add() accepts nothing and the padding length cannot go below
    // zero.
    e.maxlen = maxlen > 0 ? maxlen : 0;
    e.typing = g.typenames && g.typefirst;
    predrawfont();   // the grid and the entry are drawn from the glyph cache
    bool rebuild = true;
    for (;;) {
        if (rebuild) {
            drawnameentry(e);
            rebuild = false;
        }
        canvastodisplay();
        drawentry(e);
        presentscreen();
        waitinput();

        int action = none;
        if (g.quitflag) {
            action = quit;
        } else if (g.clickgrid) {
            // A click on the grid adds its cell's code without moving the hand.
            if (clickin(112, 20, 159, 35)) action = confirm;
            else if (clickin(168, 20, 215, 35)) action = quit;
            else if (clickin(224, 20, 271, 35)) action = change;
            else if (clickin(16, 44, 271, 235)) e.add(((g.clicky - 44) / 16 + 4) * 16 + (g.clickx - 16) / 16);
        } else {
            int k = keycode();
            if (k == VK_RETURN) {
                action = confirm;
            } else if (k == VK_ESCAPE) {
                action = quit;
            } else if (k == VK_BACK) {
                if (!e.text.empty()) e.text.pop_back();
            } else if (k == VK_TAB) {
                action = change;
            } else if (e.typing) {
                // This branch comes before the grid keys, so in Type mode Z is text and the arrows
                // do not move the hand. Only a result of 0 adds a code.
                int code = 0;
                if (typedgamecode(typedchar(), code) == 0) e.add(code);
            } else {
                switch (k) {
                case VK_UP:
                    // Row 4 is the first one drawn; going higher would put the hand off the grid
                    // and add codes that are not shown.
                    if (e.row > 4) --e.row;
                    break;
                case VK_DOWN:
                    if (e.row < 15) ++e.row;
                    break;
                case VK_LEFT:
                    if (e.col > 0) --e.col;
                    break;
                case VK_RIGHT:
                    if (e.col < 15) ++e.col;
                    break;
                case 'Z': e.add(16 * e.row + e.col); break;
                default: break;
                }
            }
        }

        if (action == quit) return 1;
        if (action == change) {
            // Typing is offered only while the key table is in use.
            if (e.typing) e.typing = false;
            else if (g.typenames) e.typing = true;
            // The third button and the help lines depend on the mode, so the canvas has to be
            // drawn again.
            rebuild = true;
        }
        if (action == confirm) {
            // Only an entry without any bytes asks; one made of space bytes does not. Any answer
            // but 0 returns to the loop with the mode and hand unchanged.
            if (e.text.empty() && askyesno(" Really write ", " blank name?  ", 88, 92, 4) != 0) continue;
            // An entry of 5 bytes with maxlen 8 gets 3 space bytes.
            name = e.text + std::string(size_t(e.maxlen) - e.text.size(), char(g.space & 0xFF));
            return 0;
        }
    }
}

}  // namespace qv
