/*
 * Runs the graphics menu and the editors behind it. Most items loop over a chooser and an edit
 * function until the chooser is left or the window is closed; animations and the title image go to
 * their own screens. The edit functions turn a picture, tile or code number into a ROM address and
 * a size, read the bytes, pass them to editgraph and write them back only when it returns 0. They
 * check their numbers first, so a bad one gives 1 before the ROM is written.
 */
#include "graphics/graphicsmenu.h"

#include <vector>

#include "frame/buttonmenu.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/animmenu.h"
#include "graphics/crystals.h"
#include "graphics/largepics.h"
#include "graphics/maptilechooser.h"
#include "graphics/pixeleditor.h"
#include "graphics/runechooser.h"
#include "graphics/smallpics.h"
#include "graphics/tiles.h"
#include "graphics/titleeditor.h"

namespace qv {

namespace {
// Reads count bytes at offset, edits them in mode and writes them back when saved.
void editbytes(int offset, int count, int mode, int rows, int cols, int top, bool castled) {
    std::vector<int> pic(static_cast<size_t>(count));
    readrombytes(offset, pic);
    // castle must stay paired with decastle: the editor works on the converted bytes, and they go
    // through castle again before they are written. A cancelled edit returns between the two and
    // drops the copy.
    if (castled) decastle(pic);
    if (editgraph(pic, mode, rows, cols, top) != 0) return;
    if (castled) castle(pic);
    writerombytes(offset, pic);
}
}  // namespace

// part selects what is edited: 0..15 a 2 x 2 frame, 16..31 a single tile, 32 the whole 4 x 4
// picture. Part 20 of picture 2 is the tile at spicpos + 512 + 64. With walk other than 1 only
// frames 0..3 exist, and 4..15 give 1.
int editsmallpicpart(int pic, int part, int walk) {
    if (part >= 0 && part <= 15 && (walk == 1 || part <= 3)) {
        std::vector<int> frame(64);
        if (spanglebytes(pic, part, frame, 0, walk) != 0) return 1;
        // The frame goes back through spanglebytes, as it came, not through a plain write.
        // Cancelling still returns 0, since 1 means the part could not be opened.
        if (editgraph(frame, 9, 2, 2, 3) == 0) spanglebytes(pic, part, frame, 1, walk);
        return 0;
    }
    int base = g.spicpos + 256 * pic;
    if (part >= 16 && part <= 31) {
        editbytes(base + 16 * (part - 16), 16, 10, 1, 1, 3, false);
        return 0;
    }
    if (part == 32) {
        editbytes(base, 256, 11, 4, 4, 2, true);
        return 0;
    }
    return 1;
}

// The low four bits of the id are the picture within its class and the bits above are the class:
// 0x23 is picture 3 of class 2.
int editlargepic(int lpicid) {
    // The size table describes classes 0..4 only.
    if (lpicid < 0 || (lpicid >> 4) > 4) return 1;
    int rows = 0, cols = 0, addr = 0, tilesper = 0, top = 0;
    getlpicspec(lpicid >> 4, rows, cols, addr, tilesper, top);
    // A class with no tiles has no picture to edit.
    if (rows <= 0 || cols <= 0) return 1;
    // Pictures are 16 * tilesper bytes apart, while the amount edited comes from rows and cols.
    // With tilesper 16, picture 3 starts 768 bytes after addr.
    editbytes(addr + 16 * tilesper * (lpicid & 15), 16 * rows * cols, 2, rows, cols, top, false);
    return 0;
}

int editmaptiles(int tile, int run) {
    struct Layout {
        int run, mode, rows, cols, top;
    };
    // The run must match a table entry exactly, so a run of 2 gives 1. A run of 4 may start at
    // tile 508, which ends at 512, but not at 509. Only the run of 16 goes through the castle
    // conversion.
    static const Layout layouts[4] = {{1, 5, 1, 1, 3}, {4, 6, 2, 2, 3}, {8, 7, 4, 2, 2}, {16, 8, 4, 4, 2}};
    for (const Layout& l : layouts)
        if (l.run == run) {
            // Runs reaching past the last map tile would edit the bytes behind them.
            if (tile < 0 || tile + run > 512) return 1;
            editbytes(g.maptilepos + 16 * tile, 16 * run, l.mode, l.rows, l.cols, l.top, run == 16);
            return 0;
        }
    return 1;
}

int edittextcode(int code) {
    if (code < 0x60 || code > 0xFF) return 1;
    // Glyph codes take 8 bytes in the ROM, one a row, and the other codes a full 16-byte tile.
    // This decides both the editor mode and the way back.
    bool glyph = code >= 0x80 && g.fontmatrix[size_t(code)] != g.kindborder;
    std::vector<int> tile(16);
    int addr = 0;
    if (getrunefcb(code, addr, tile) != 0) return 1;
    if (editgraph(tile, glyph ? 3 : 4, 1, 1, 3) != 0) return 0;
    if (glyph) {
        std::vector<int> rows(8);
        // Takes the first byte of each row's pair. Writing all 16 values would run over the 8
        // bytes behind the glyph.
        for (size_t r = 0; r < 8; ++r) rows[r] = tile[2 * r];
        writerombytes(addr, rows);
    } else {
        writerombytes(addr, tile);
    }
    return 0;
}

int editcrystal(int n) {
    if (n < 0 || n > 3) return 1;
    editbytes(g.crystalpos + 64 * n, 64, 1, 2, 2, 3, false);
    return 0;
}

namespace {
const char* const items[7] = {" Small pics  ", " Large pics  ", "  Map tiles  ", "    Text     ",
                              " Animations  ", " Title image ", "  Crystals   "};

const ButtonMenu menu{92, 195, 72, 7, 84, true, false};

void drawgraphicsmenu() {
    drawbuttonmenu(menu, "    Exit", 96, " esc:exit");
    for (int i = 0; i < 7; ++i)
        drawtext(g.canvasgrid, items[i], i == 2 || i == 5 ? 92 : 96, menubuttontop(menu, i) + 4, g.buttontextcolour);
}

void smallpics() {
    // These live outside the loop, so each chooser reopens on the last choice. Leaving the frame
    // chooser goes back to the picture chooser, not to the menu.
    int pic = 0, frame = 0, walk = 0;
    while (!g.quitflag && pickspic(pic, 2) == 0)
        if (picksmallframe(frame, pic, 0, walk) == 0) editsmallpicpart(pic, frame, walk);
}

void largepics() {
    int id = 0;
    while (!g.quitflag && picklpic(id, 1) == 0) editlargepic(id);
}

void maptiles() {
    int tile = 0;
    for (;;) {
        // The run starts again at 1 on each pass, while the tile is kept.
        int run = 1;
        if (g.quitflag || pickmaptile(tile, run, 0, {}) != 0) return;
        editmaptiles(tile, run);
    }
}

void texttiles() {
    // The editor changes text tiles behind the glyph cache.
    g.glyphcachevalid = 0;
    int code = 0x80;
    while (!g.quitflag && pickrune(code, 0, 0) == 0) edittextcode(code);
}

void crystals() {
    int n = 0;
    while (!g.quitflag && pickcrystal(n) == 0) editcrystal(n);
}

// The case numbers follow the order of items, so a new entry must be added at the same place in
// both.
void openitem(int i) {
    switch (i) {
    case 0: smallpics(); break;
    case 1: largepics(); break;
    case 2: maptiles(); break;
    case 3: texttiles(); break;
    case 4: animgraphicsmenu(); break;
    case 5: edittitle(); break;
    case 6: crystals(); break;
    default: break;
    }
}
}  // namespace

void graphicsmenu() { runbuttonmenu(menu, drawgraphicsmenu, openitem); }

}  // namespace qv
