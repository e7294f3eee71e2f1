#include "graphics/animmenu.h"

#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/atkpositions.h"
#include "graphics/atkposeditor.h"
#include "graphics/attacktiles.h"
#include "graphics/pixeleditor.h"
#include "graphics/screenfx.h"
#include "graphics/screenfxlist.h"
#include "graphics/waveform.h"

namespace qv {

AnimationScreens& animationscreens() {
    static AnimationScreens screens;
    return screens;
}

namespace {
void unabletoopen() { showok("  Unable to   ", "  open file   ", 92, 92, 2); }
}  // namespace

void animtiles() {
    int tile = 0, count = 1;
    while (!g.quitflag && pickatktile(tile, count) == 0) {
        bool block = count == 4;
        std::vector<int> bytes(block ? 64 : 16);
        readrombytes(atktileoffset(tile), bytes);
        if (editgraph(bytes, block ? 14 : 13, block ? 2 : 1, block ? 2 : 1, 3) == 0)
            writerombytes(atktileoffset(tile), bytes);
    }
}

void animsequences() {
    SeqTable bytes, types;
    if (sequsage(bytes, types) != seqsread) {
        // An editor on empty sequences, once saved, would pack them over the real table.
        unabletoopen();
        return;
    }
    const auto& edit = animationscreens().editseqlist;
    if (!edit || edit(bytes, types) != 0) return;
    int r = writeseqs(bytes);
    if (r == seqsunopened) unabletoopen();
    else if (r == seqsrefused) showok("  Designated  ", "space exceeded", 88, 88, 2);
}

void animscreenfx() {
    std::vector<std::string> defs;
    if (readscreendefs(defs) != screenfxdone) {
        unabletoopen();
        return;
    }
    if (editscreenfxlist(defs) != 0) return;
    int r = writescreendefs(defs);
    if (r == screenfxnofile) unabletoopen();
    else if (r == screenfxrefused) showok("  Designated  ", "space exceeded", 88, 88, 2);
}

namespace {
const char* const items[5] = {"   Tiles    ", " Sequences  ", " Positions  ", " Screen FX  ", "  Waveform  "};

void drawanimmenu() {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 80, 48, 207, 223, g.panelcolour);
    fillbox(c, 96, 64, 191, 79, g.buttoncolour);
    drawtext(c, "    Exit    ", 96, 68, g.buttontextcolour);
    for (int i = 0; i < 5; ++i) {
        int y = 96 + 24 * i;
        fillbox(c, 96, y, 191, y + 15, g.buttoncolour);
        drawtext(c, items[i], 100, y + 4, g.buttontextcolour);
    }
    drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
    drawhelpline(c, " esc:cancel", 0);
}

void openitem(int i) {
    switch (i) {
    case 0: animtiles(); break;
    case 1: animsequences(); break;
    case 2: {
        int pos = 0;
        editatkpos(pos, 0, posrel);
        break;
    }
    case 3: animscreenfx(); break;
    case 4: editwaveform(0); break;
    default: break;
    }
}
}  // namespace

void animgraphicsmenu() {
    int sel = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) drawanimmenu();
        redraw = false;
        canvastodisplay();
        drawhand(g.displaygrid, 84, 100 + 24 * sel);
        presentscreen();
        waitinput();
        if (g.quitflag) return;
        int open = -1;
        if (g.clickgrid) {
            if (clickin(96, 64, 191, 79)) return;
            if (g.clickx >= 96 && g.clickx <= 191 && g.clicky >= 96 && g.clicky <= 215) open = (g.clicky - 96) / 24;
        } else {
            switch (keycode()) {
            case VK_UP:
                if (sel > 0) {
                    --sel;
                    redraw = true;
                }
                break;
            case VK_DOWN:
                if (sel < 4) {
                    ++sel;
                    redraw = true;
                }
                break;
            case 'Z':
            case VK_RETURN: open = sel; break;
            case VK_ESCAPE: return;
            default: break;
            }
        }
        if (open >= 0) {
            openitem(open);
            redraw = true;
            if (g.quitflag) return;
        }
    }
}

}  // namespace qv
