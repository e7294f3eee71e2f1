#include "graphics/seqpreview.h"

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/packer.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/atkpositions.h"
#include "graphics/attacktiles.h"
#include "graphics/sequences.h"
#include "platform/platform.h"

namespace qv {

namespace {

// The battle area: its whole box, and the inner box of the target.
constexpr int areax1 = 64, areay1 = 84, areax2 = 223, areay2 = 147;

void drawbattlearea(int grid) {
    fillbox(grid, areax1, areay1, areax2, areay2, g.gamecolours[0]);
    fillbox(grid, 120, 92, 167, 139, g.gamecolours[2]);
}

void drawpreview(int last) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 48, 68, 239, 203, g.panelcolour);
    drawbattlearea(grid);
    fillbox(grid, 64, 156, 71, 163, g.buttoncolour);
    fillbox(grid, 88, 156, 95, 163, g.buttoncolour);
    drawglyph(grid, g.leftglyph, 64, 156, g.buttontextcolour);
    drawglyph(grid, g.rightglyph, 88, 156, g.buttontextcolour);
    drawtext(grid, "Byte", 112, 156, g.paneltextcolour);
    drawglyph(grid, '/', 176, 156, g.paneltextcolour);
    drawtext(grid, rightjustified(last, 3), 184, 156, g.paneltextcolour);
    fillbox(grid, 64, 172, 135, 187, g.buttoncolour);
    drawtext(grid, "  Play   ", 68, 176, g.buttontextcolour);
    fillbox(grid, 152, 172, 223, 187, g.buttoncolour);
    drawtext(grid, "  Exit   ", 156, 176, g.buttontextcolour);
    drawhelpline(grid, " arrows:step  esc:quit  LMB:select", 1);
    drawhelpline(grid, " Z:play", 0);
}

// The idle picture on the display with the Play button turned into Stop.
void showstopface() {
    canvastodisplay();
    fillbox(g.displaygrid, 64, 172, 135, 187, g.buttoncolour);
    drawtext(g.displaygrid, "  Stop   ", 68, 176, g.buttontextcolour);
    drawhelpline(g.displaygrid, " esc:stop", 1);
    drawhelpline(g.displaygrid, "", 0);
}

// Draws the tile scene whose header is at p on grid for pass q (the
// quadrant of Rnd. positions), moving p past what it drew; nothing (and p
// stays) when p > last or the byte at p is not a tile scene header. Pairs cut
// off by last are not drawn.
void drawpreviewscene(int grid, const std::string& bytes, const std::string& types, int last, int& p, int q) {
    if (p < 0 || p > last || imagebyte(types, p) != seqtscenea) return;
    int scene = imagebyte(bytes, p), count = imagebyte(bytes, p + 1);
    p += 2;
    int mode = scene >> 6;
    for (int n = 0; n < count && p + 1 <= last; ++n) {
        int pos = imagebyte(bytes, p), cell = imagebyte(bytes, p + 1);
        p += 2;
        int x = 0, y = 0, sx = 0, sy = 0;
        getatkxy(pos, x, y);
        atkposxy(x, y, mode - 1, q, sx, sy);
        drawatktile(grid, cell, areax1 + sx, areay1 + sy);
    }
}

void sleepframes(int frames) { platform::sleepMs(g.framedelay * frames); }

// While playing, input is looked at once a scene: Esc, a click on Stop or
// the window's close stop it after the current scene.
bool stopasked() {
    waitinput(0);
    return g.quitflag || keycode() == VK_ESCAPE || clickin(64, 172, 135, 187);
}

void playseq(const std::string& bytes, const std::string& types, int last) {
    showstopface();
    presentscreen();
    sleepframes(g.playstartframes);
    int i = 0;
    while (i < last) {
        int a = i, header = imagebyte(bytes, a);
        if (header == 0) break;
        int loops = header >> 4;
        if (loops == 0) {
            platform::consoleLine("preview sequence: act with 0 loops");
            loops = 1;
        }
        for (int q = 0; q < loops; ++q) {
            i = a + 1;
            for (int s = 0; s <= (header & 15) && i < last; ++s) {
                showstopface();
                int scene = imagebyte(bytes, i);
                if (scene >> 6 == 0) {
                    fillbox(g.displaygrid, areax1, areay1, areax2, areay2, g.gamecolours[1]);
                    presentscreen();
                    sleepframes(g.playclearframes);
                    ++i;
                } else {
                    drawpreviewscene(g.displaygrid, bytes, types, last, i, q);
                    presentscreen();
                    sleepframes(scene & 0x3F);
                }
                if (stopasked()) return;
            }
        }
    }
    showstopface();
    presentscreen();
    sleepframes(g.playendframes);
}

}  // namespace

void previewseq(const std::string& bytes, const std::string& types) {
    int last = int(bytes.size()) - 1;
    if (types.size() < bytes.size()) {
        platform::consoleLine("seq/type length mismatch!");
        last = int(types.size()) - 1;
    }
    int cursor = 0;
    drawpreview(last);
    for (;;) {
        canvastodisplay();
        drawtext(g.displaygrid, rightjustified(cursor, 3), 152, 156, g.paneltextcolour);
        if (cursor > 0 && cursor < last) {
            int p = cursor;
            drawpreviewscene(g.displaygrid, bytes, types, last, p, 0);
        }
        presentscreen();
        waitinput(1);

        if (g.quitflag || keycode() == VK_ESCAPE || clickin(152, 172, 223, 187)) return;
        if (keycode() == VK_LEFT || clickin(64, 156, 71, 163)) {
            while (cursor > 0) {
                --cursor;
                if (imagebyte(types, cursor) == seqtscenea) break;
            }
        } else if (keycode() == VK_RIGHT || clickin(88, 156, 95, 163)) {
            while (cursor < last) {
                ++cursor;
                if (imagebyte(types, cursor) == seqtscenea) break;
            }
        } else if (keycode() == 'Z' || keycode() == VK_RETURN || clickin(64, 172, 135, 187)) {
            playseq(bytes, types, last);
        }
    }
}

namespace {

void drawpickqtile(int first) {
    int grid = g.canvasgrid;
    clearcanvas();
    fillbox(grid, 16, 16, 271, 255, g.panelcolour);
    fillbox(grid, 32, 32, 127, 47, g.buttoncolour);
    drawtext(grid, "   Cancel   ", 32, 36, g.buttontextcolour);
    fillbox(grid, 32, 72, 255, 231, g.listcolour);
    if (first > 0) drawscrollbar(grid, 32, 64, 255, 71, g.upglyph, 140);
    if (first + 10 <= 63) drawscrollbar(grid, 32, 232, 255, 239, g.downglyph, 140);
    for (int k = 0; k < 10 && first + k <= 63; ++k) {
        int y = 76 + 16 * k;
        for (int m = 0; m < 4; ++m) {
            int cell = 64 * m + first + k;
            drawtext(grid, hexdigits(cell, 2), 40 + 56 * m, y, g.listtextcolour);
            drawatktile(grid, cell, 72 + 56 * m, y);
        }
    }
    drawhelpline(grid, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(grid, " esc:cancel", 0);
}

}  // namespace

int pickqtile(int& cell) {
    int column = (cell >> 6) & 3, first = cell & 0x38, row = cell & 7;
    drawpickqtile(first);
    for (;;) {
        canvastodisplay();
        drawhand(g.displaygrid, 56 + 56 * column, 76 + 16 * row);
        presentscreen();
        waitinput(1);

        if (g.quitflag || keycode() == VK_ESCAPE || clickin(32, 32, 127, 47)) return 1;
        int chosen = -1, scroll = 0;
        if (g.clickgrid) {
            if (g.clickx >= 32 && g.clickx <= 255) {
                if (g.clicky >= 64 && g.clicky < 72) scroll = -1;
                else if (g.clicky >= 232 && g.clicky < 240) scroll = 1;
                else if (g.clicky >= 72 && g.clicky <= 231) {
                    int m = (g.clickx - 32) / 56, k = (g.clicky - 72) / 16;
                    if (first + k <= 63) chosen = 64 * m + first + k;
                }
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else scroll = -1;
                break;
            case VK_DOWN:
                if (row < 9) ++row;
                else scroll = 1;
                break;
            case VK_LEFT:
                if (column > 0) --column;
                break;
            case VK_RIGHT:
                if (column < 3) ++column;
                break;
            case 'Z':
            case VK_RETURN:
                // The rows past tile 63 on the last page hold no cell.
                if (first + row <= 63) chosen = 64 * column + first + row;
                break;
            default: break;
            }
        }
        if (chosen >= 0 && chosen <= 255) {
            cell = chosen;
            return 0;
        }
        if (scroll < 0 && first > 0) {
            --first;
            drawpickqtile(first);
        } else if (scroll > 0 && first + 10 <= 63) {
            ++first;
            drawpickqtile(first);
        }
    }
}

}  // namespace qv
