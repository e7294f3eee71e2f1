// The menu cursor editor: the three cursor x positions at smcurspecs + 3..5,
// each shown on a preview of menu text 13 with the cursor sprite where the
// game puts it. Each entered value is written at once.
#include "misc/menucursor.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/smallpics.h"
#include "text/gametext.h"
#include "text/texttables.h"

namespace qv {

namespace {

constexpr int cursorpicture = 0x1F;
constexpr int cursorframe = 3;

int rowy(int row) { return 116 + 32 * row; }
long positionoffset(int row) { return g.smcurspecs + 3 + row; }

// Up to 15 columns of the text from x 112; the walk stops at a line end or
// where an operand would lie past the end of the text.
void drawpreviewtext(int c, const std::string& text, int y) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t i = 0;
    int column = 0;
    while (column <= 14 && i < text.size()) {
        int b = at(i);
        if (b == 0x00 || b == 0x0A || b == 0x0D || b == 0x3B) break;
        int x = 112 + 8 * column;
        if (b == 0x20 || b == 0x21) {
            size_t operand = i + (b == 0x20 ? 1 : 2);
            if (operand >= text.size()) break;
            copymode(c, at(operand) ^ 0x80, x, y, 1);
            ++column;
            i = operand + 1;
            continue;
        }
        column += drawgamechar(c, b, x, y, 1, 0);
        ++i;
    }
}

void drawmenucursor(const std::string& text) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 24, 60, 263, 211, g.panelcolour);
    fillbox(c, 40, 76, 119, 91, g.buttoncolour);
    drawtext(c, "   Exit   ", 40, 80, g.buttontextcolour);
    for (int r = 0; r < 3; ++r) {
        int y = rowy(r);
        int value = rombyte(int(positionoffset(r)));
        fillbox(c, 40, y - 2, 71, y + 9, g.fieldcolour);
        drawtext(c, hexdigits(value, 2), 48, y, g.fieldtextcolour);
        fillbox(c, 88, y - 8, 247, y + 15, gameshade(1));
        fillbox(c, 96, y - 8, 239, y + 15, gameshade(0));
        fillbox(c, 96, y - 8, 103, y + 15, gameshade(2));
        fillbox(c, 232, y - 8, 239, y + 15, gameshade(2));
        drawpreviewtext(c, text, y);
        // The frame's left edge is screen x 0, where a sprite at x 8 begins.
        if (80 + value <= 247) drawspic(c, cursorpicture, cursorframe, 80 + value, y, 0);
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

void editrow(int row) {
    int y = rowy(row), v = 0;
    if (askvalue(v, 0, 2, 2, 40, 71, y - 2, y + 9, 8, 2) == 0) writerombyte(int(positionoffset(row)), v);
}

}  // namespace

int editmenucursor() {
    // A key of 0 gives no place; bytes past the end of the image would read
    // as zeros and could not be written.
    if (g.smcurspecs == 0 || !rominside(g.smcurspecs + 3, 3)) {
        showok(" Cursor data  ", "not recognised", 92, 88, 2);
        return 1;
    }
    std::string text;
    {
        TextTable texts;
        readtexts(texts, menutexts);
        if (texts.size() > 13) text = texts[13];
    }
    predrawfont();
    int row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawmenucursor(text);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 32, rowy(row));
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(40, 76, 119, 91)) return 0;
            if (x >= 40 && x <= 71 && y >= 108) {
                int r = (y - 108) / 32, rest = (y - 108) % 32;
                if (r <= 2 && rest >= 6 && rest <= 17) {
                    editrow(r);
                    redraw = true;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_UP:
                if (row > 0) --row;
                break;
            case VK_DOWN:
                if (row < 2) ++row;
                break;
            case 'Z':
            case VK_RETURN:
                editrow(row);
                redraw = true;
                break;
            default: break;
            }
        }
        if (g.quitflag) return 0;
    }
}

}  // namespace qv
