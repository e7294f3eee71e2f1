// The Boss fights screen: the seven picture comparisons with the fight type
// each leads to, the values fight types 1 and 2 load, and the three music
// bytes. The code is checked once, at entry; nothing else writes to it while
// the screen is open, so the writes do not check it again.
#include "misc/bossfights.h"

#include <array>
#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/largepics.h"
#include "misc/bosscode.h"
#include "misc/codescreen.h"

namespace qv {

namespace {

using Types = std::array<int, bosscomparisons>;

// Column 1: rows 0 and 1 are the values of types 1 and 2, rows 5..7 the music.
constexpr int firstmusicrow = 5;

int typecolour(int type) {
    switch (type) {
    case 0: return 5;     // blue
    case 1: return 180;   // red
    default: return 30;   // green
    }
}

void drawtype(int c, int type, int x, int y) {
    if (type == nofighttype)
        drawglyph(c, '?', x, y, g.paneltextcolour);
    else
        drawglyph(c, g.dotglyph, x, y, typecolour(type));
}

void drawfield(int c, int y, int value) {
    fillbox(c, 192, y - 2, 223, y + 9, g.fieldcolour);
    drawtext(c, hexdigits(value, 2), 200, y, g.fieldtextcolour);
}

// A type's loaded value, marked when it names no music byte.
void drawvalue(int c, int type, int y, long offset) {
    drawtype(c, type, 160, y);
    drawtext(c, "=", 176, y, g.paneltextcolour);
    int v = rombyte(int(offset));
    drawfield(c, y, v);
    if (v > 2) drawglyph(c, '?', 216, y, g.warningcolour);
}

// The music byte of value v, when the image holds it.
bool musicinside(int v) { return rominside(g.fightmusic + v, 1); }

void drawbossfights(long k, const Types& types) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 16, 40, 271, 231, g.panelcolour);
    fillbox(c, 32, 56, 111, 71, g.buttoncolour);
    drawtext(c, "   Exit   ", 32, 60, g.buttontextcolour);
    drawline(c, 144, 80, 144, 219, g.dividercolour);
    drawline(c, 144, 147, 255, 147, g.dividercolour);
    drawtext(c, "LPics", 32, 80, g.paneltextcolour);
    drawtext(c, "Fight types", 160, 80, g.paneltextcolour);
    drawtext(c, "Fight music", 160, 160, g.paneltextcolour);
    for (int i = 0; i < bosscomparisons; ++i) {
        int y = 96 + 16 * i;
        fillbox(c, 32, y - 2, 63, y + 9, g.fieldcolour);
        drawtext(c, hexdigits(rombyte(int(bosspicture(k, i))), 2), 40, y, g.fieldtextcolour);
        drawtext(c, "=", 72, y, g.paneltextcolour);
        drawtype(c, types[size_t(i)], 88, y);
    }
    drawtext(c, "Else", 32, 208, g.paneltextcolour);
    drawtext(c, "=", 72, 208, g.paneltextcolour);
    drawtype(c, 0, 88, 208);
    drawvalue(c, 1, 96, bosstype1value(k));
    drawvalue(c, 2, 112, bosstype2value(k));
    drawtype(c, 0, 160, 128);
    drawtext(c, "=", 176, 128, g.paneltextcolour);
    drawtext(c, "00", 200, 128, g.paneltextcolour);
    for (int v = 0; v < 3; ++v) {
        int y = 176 + 16 * v;
        drawtext(c, std::to_string(v), 160, y, g.paneltextcolour);
        drawtext(c, "=", 176, y, g.paneltextcolour);
        if (musicinside(v)) {
            drawfield(c, y, rombyte(g.fightmusic + v));
        } else {
            // Past the end of the image: nothing to show or edit.
            fillbox(c, 192, y - 2, 223, y + 9, g.nafieldcolour);
            drawtext(c, "??", 200, y, g.fieldtextcolour);
        }
    }
    drawhelpline(c, " arrows:move  Z:edit  LMB:select", 1);
    drawhelpline(c, " esc:exit", 0);
}

// A hex byte entered over the field of row y and written at offset.
void entervalue(long offset, int y) {
    int v = 0;
    if (askvalue(v, 0, 2, 2, 192, 223, y - 2, y + 9, 8, 2) == 0) writerombyte(int(offset), v);
}

void editcell(long k, int column, int row) {
    if (column == 0) {
        if (row >= bosscomparisons) return;   // the Else row
        int id = rombyte(int(bosspicture(k, row)));
        if (picklpic(id, 0) == 0 && !g.quitflag) writerombyte(int(bosspicture(k, row)), id);
        return;
    }
    if (row == 0) {
        entervalue(bosstype1value(k), 96);
    } else if (row == 1) {
        entervalue(bosstype2value(k), 112);
    } else if (row >= firstmusicrow && row <= firstmusicrow + 2) {
        int v = row - firstmusicrow;
        if (musicinside(v)) entervalue(g.fightmusic + v, 176 + 16 * v);
    }
}

}  // namespace

int bossfights() {
    long k = g.mcfgttypes;
    RomBytes bytes;
    BossCode code = readbosscode(bytes, k);
    if (!code.recognised) {
        showunrecognisedcode();
        return 1;
    }
    int column = 0, row = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            drawbossfights(k, code.types);
            redraw = false;
        }
        canvastodisplay();
        drawhand(g.displaygrid, 24 + 160 * column, 96 + 16 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 0;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (clickin(32, 56, 111, 71)) return 0;
            if (x >= 32 && x <= 271 && y >= 92 && y <= 231) {
                int r = (y - 92) / 16, c = (x - 32) / 160;
                if ((y - 92) % 16 >= 2 && (y - 92) % 16 <= 13 && (x - 32) % 160 <= 31 && r <= 7 && c <= 1) {
                    editcell(k, c, r);
                    redraw = true;
                }
            }
        } else {
            switch (keycode()) {
            case VK_ESCAPE: return 0;
            case VK_UP:
                if (row > 0) row = column == 1 && row == firstmusicrow ? 1 : row - 1;
                break;
            case VK_DOWN:
                if (column == 1 && row == 1)
                    row = firstmusicrow;
                else if (row < (column == 0 ? 6 : 7))
                    ++row;
                break;
            case VK_LEFT:
                column = 0;
                if (row == 7) row = 6;
                break;
            case VK_RIGHT:
                if (column == 0) {
                    column = 1;
                    if (row == 2 || row == 3) row = 1;
                    else if (row == 4) row = firstmusicrow;
                }
                break;
            case 'Z': editcell(k, column, row); break;
            default: continue;
            }
            redraw = true;
        }
        if (g.quitflag) return 0;
    }
}

}  // namespace qv
