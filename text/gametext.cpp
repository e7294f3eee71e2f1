/*
 * Turns bytes of game text into 8-pixel glyph cells on a grid. A whole text goes byte by byte
 * through drawgamechar, which picks the tiles by the byte's kind and hands them to copymode; that
 * copies a tile from the glyph cache or decodes it from the working copy. The name routines read
 * fixed-size entries and join the same path. Whole texts and names ask for the cache, so
 * predrawfont has to run before them; otherwise copymode logs a warning and decodes tile by tile.
 */
#include "text/gametext.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "graphics/tiles.h"
#include "platform/platform.h"
#include "text/codec.h"

namespace qv {

namespace {
// Draws a text tile straight from the working copy.
int drawdirect(int grid, int tile, int x, int y) {
    // In the upper half a tile is drawn only when the code of the same number is a normal or
    // border character. Lower-half tiles are not tested.
    if (tile >= 0x80) {
        int kind = runekind(tile);
        if (kind != g.kindnormal && kind != g.kindborder) return 0;
    }
    // The tile source gives a glyph as a tile whose two planes are equal, so
    // its set bits show shade 3 and its clear bits shade 0.
    std::vector<int> bytes(16);
    int addr = 0;
    if (getrunefcb(tile, addr, bytes) != 0) {
        drawglyph(grid, g.checkerglyph, x, y, g.gamecolours.size() > 2 ? g.gamecolours[2] : 0);
        return 1;
    }
    // The two planes are interleaved by row: row 3 takes bytes 6 and 7.
    int lo[8], hi[8];
    for (int r = 0; r < 8; ++r) {
        lo[r] = bytes[size_t(2 * r)];
        hi[r] = bytes[size_t(2 * r + 1)];
    }
    drawqtile(grid, lo, hi, x, y, g.gamecolours);
    return 1;
}
}  // namespace

int copymode(int grid, int tile, int x, int y, int usecache) {
    // Only the 256 text tiles exist, whether drawn from the cache or directly.
    if (tile < 0 || tile > 255) return 0;
    if (usecache) {
        if (g.glyphcachevalid) {
            // The cache is 16 tiles wide, so tile 0x8A lies in column 10 of row 8, at pixel (80,
            // 64).
            int sx = 8 * (tile % 16), sy = 8 * (tile / 16);
            platform::copyRect(grid, x, y, g.glyphcachegrid, sx, sy, sx + 7, sy + 7);
            return 1;
        }
        platform::consoleLine("warning: copymode invoked without predrawing");
    }
    return drawdirect(grid, tile, x, y);
}

int drawgamechar(int grid, int code, int x, int y, int usecache, int textkind) {
    if (code < 0 || code > 255) return 0;
    int kind = runekind(code);
    if (kind == g.kindnone) {
        drawglyph(grid, g.checkerglyph, x, y, g.fieldtextcolour);
    } else if (kind == g.kindnormal || kind == g.kindborder) {
        copymode(grid, code, x, y, usecache);
    } else if (kind == g.kindheart) {
        if (textkind == 1) {
            drawglyph(grid, g.checkerglyph, x, y, g.fieldtextcolour);
        } else if (g.useshvt) {
            // A code below the table's base key has no entry in it.
            if (code < g.heartbase)
                drawglyph(grid, g.checkerglyph, x, y, g.fieldtextcolour);
            else
                copymode(grid, rombyte(g.heartvtpos + (code - g.heartbase)), x, y, usecache);
        } else {
            // Without the table the tile is a fixed 0x30 above the code. A sum past 255 draws
            // nothing but still counts as one cell.
            copymode(grid, code + 0x30, x, y, usecache);
        }
    } else if (kind == g.kindcontrol) {
        drawglyph(grid, 0x80 + code, x, y, g.fieldtextcolour);
    } else if (kind == g.kinddte1 || kind == g.kinddte2) {
        // The result of dtepair is not needed: on failure both tiles are 0xFF, and the code still
        // advances two cells.
        int tile1 = 0xFF, tile2 = 0xFF;
        dtepair(code, tile1, tile2);
        copymode(grid, tile1, x, y, usecache);
        copymode(grid, tile2, x + 8, y, usecache);
        return 2;
    } else if (kind == g.kinddakuon || kind == g.kindhandakuon) {
        // When no base is found this stays 0xFF. Speech then draws nothing, not even the mark, and
        // still uses one cell, while menu text goes on with tile 0xFF.
        int base = 0xFF;
        superbase(code, textkind, base);
        int tile = base;
        if (textkind == 1) {
            // Speech lists hold codes of the lower half; the tile is in the upper.
            if (base > 0x7F) return 1;
            tile = base + 0x80;
        }
        copymode(grid, tile, x, y, usecache);
        // The mark goes into the cell above, so the 8 pixels over y have to be free for it.
        copymode(grid, kind == g.kinddakuon ? g.dakuten : g.handakuten, x, y - 8, usecache);
    }
    return 1;
}

void predrawfont() {
    if (g.glyphcachevalid) return;
    // The notice overwrites the canvas, so a screen has to be drawn after this call, not before
    // it.
    showworking();
    platform::clearGrid(g.glyphcachegrid, palettecolour(g.panelcolour));
    // usecache must be 0 here: the cache is not valid yet, and asking for it would log a warning
    // for each tile.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) copymode(g.glyphcachegrid, 16 * r + c, 8 * c, 8 * r, 0);
    g.glyphcachevalid = 1;
}

int drawgametext(int grid, const std::string& text, int x, int y) {
    int total = 0;
    for (unsigned char b : text) {
        int cells = drawgamechar(grid, b, x, y, 1, 0);
        x += 8 * cells;
        total += cells;
    }
    return total;
}

void drawcharactername(int grid, int id, int x, int y, int flag) {
    std::string name(8, '\0');
    readromstring(g.cnamepos + 8 * id, name);
    drawgametext(grid, name, x, y);
}

void drawabilityname(int grid, int id, int x, int y, int flag, int withuses) {
    std::string name(7, '\0');
    // Entries lie 8 bytes apart but only 7 hold the name; the last one is the uses byte that
    // abilityuses reads.
    readromstring(g.anamepos + 8 * id, name);
    if (withuses) {
        int uses = 0;
        abilityuses(id, uses);
        name += usestext(uses);
    }
    drawgametext(grid, name, x, y);
}

void readcharacter(int id, std::vector<int>& record) { readrombytes(g.cdatapos + 9 * id, record); }

void abilityuses(int id, int& uses) {
    int b = rombyte(g.anamepos + 8 * id + 7);
    // 0xFF becomes -1 and 0xFE becomes -2, the two values usestext shows without a digit.
    uses = b > 127 ? b - 256 : b;
}

std::string usestext(int uses) {
    auto ch = [](int v) { return char(v & 0xFF); };
    if (uses == -1) return {ch(g.space), ch(g.space)};
    if (uses == -2) return {ch(g.space), ch(g.usedash)};
    if (uses >= 0 && uses <= 9) return {ch(g.space), ch(g.numbase + uses)};
    // The digit codes run on from numbase, so 42 gives numbase + 4 and numbase + 2.
    if (uses >= 10 && uses <= 99) return {ch(g.numbase + uses / 10), ch(g.numbase + uses % 10)};
    // What is left, 100 and up or below -2, shows as 99.
    return {ch(g.numbase + 9), ch(g.numbase + 9)};
}

}  // namespace qv
