/*
 * Shows a menu of five items and runs the one chosen. The tile, sequence and screen effect items
 * share one path: read the data from the working copy, hand it to an editor, and write it back
 * only when the editor returns 0. Positions and Waveform go straight to their own editors. For
 * sequences and screen effects a failed read ends the item before its editor opens, and a refused
 * write is reported in a dialog.
 */
#include "graphics/animmenu.h"

#include <string>
#include <vector>

#include "frame/buttonmenu.h"
#include "frame/dialogs.h"
#include "frame/draw.h"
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
    // tile and count live outside the loop, so the chooser reopens at the tile picked last;
    // leaving the pixel editor, saved or not, comes back here.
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

const ButtonMenu menu{96, 191, 96, 5, 84, true, true};

void drawanimmenu() {
    drawbuttonmenu(menu, "    Exit    ", 96, " esc:cancel");
    for (int i = 0; i < 5; ++i) drawtext(g.canvasgrid, items[i], 100, menubuttontop(menu, i) + 4, g.buttontextcolour);
}

// The case numbers are indexes into items, so the array, the loop in drawanimmenu and this switch
// have to change together.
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

void animgraphicsmenu() { runbuttonmenu(menu, drawanimmenu, openitem); }

}  // namespace qv
