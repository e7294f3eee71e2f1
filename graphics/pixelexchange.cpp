/*
 * Brings other pictures into the edited copy, sends it out, and recolours it. Load goes from a
 * chooser for the mode to bytes of the working copy, and loadpicture copies them over only when
 * loadformode reports success. Import builds a separate picture and swaps it in on success, so
 * backing out of either leaves the edit untouched. The colour dialog only fills a shade map, which
 * mapshades then applies to the picture's bytes.
 */
#include "graphics/pixelexchange.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/input.h"
#include "frame/workingcopy.h"
#include "graphics/attacktiles.h"
#include "graphics/bitmapimport.h"
#include "graphics/crystals.h"
#include "graphics/exportpic.h"
#include "graphics/grabpos.h"
#include "graphics/importbrowser.h"
#include "graphics/largepics.h"
#include "graphics/lfimport.h"
#include "graphics/maptilechooser.h"
#include "graphics/runechooser.h"
#include "graphics/smallpics.h"
#include "graphics/tiles.h"
#include "graphics/titletiles.h"
#include "platform/platform.h"

namespace qv {

namespace {
// count bytes of the working copy from offset.
std::vector<int> rombytes(int offset, int count) {
    // The size is set first because readrombytes is told the count only through the vector. A
    // negative count gives an empty one.
    std::vector<int> bytes(size_t(std::max(count, 0)));
    readrombytes(offset, bytes);
    return bytes;
}

// The large picture a chooser gives, placed through a grab window when its
// size is not the edited one's. false when nothing is to be loaded.
bool loadlargepicture(std::vector<int>& out, int rows, int cols) {
    int id = 0;
    // id carries the picture's kind above its low four bits and its number within them: 35 is kind
    // 2, picture 3. Kinds above 4 load nothing.
    if (picklpic(id, 0) != 0 || (id >> 4) > 4) return false;
    int rows2 = 0, cols2 = 0, addr = 0, tilesper = 0, top2 = 0;
    getlpicspec(id >> 4, rows2, cols2, addr, tilesper, top2);
    if (rows2 <= 0 || cols2 <= 0) return false;
    // tilesper is the distance in tiles from one picture of the kind to the next, while rows2 *
    // cols2 is how many are read.
    std::vector<int> chosen = rombytes(addr + 16 * tilesper * (id & 15), 16 * rows2 * cols2);
    int gx = 0, gy = 0;
    // Equal sizes skip the grab window, leaving gx and gy at 0, so the loop below copies tile for
    // tile.
    if (rows2 != rows || cols2 != cols) {
        clearcanvas();
        canvastodisplay();
        // drawlpic centres on x by whole tiles: this puts the left edge at 0
        // for odd widths too, where the grab box reads it.
        drawlpic(g.displaygrid, id, 8 * (cols2 / 2), 0);
        if (pickgrabpos(gx, gy, 0, 8 * top2, rows2, cols2, rows, cols) != 0) return false;
    }
    out.assign(size_t(16 * rows * cols), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // gx and gy are tile offsets into the chosen picture. Tiles outside it stay zero: with
            // gx = -1 the first column is blank and the second takes source column 0.
            int sr = r + gy, sc = c + gx;
            if (sr < 0 || sc < 0 || sr >= rows2 || sc >= cols2) continue;
            std::copy_n(chosen.begin() + 16 * (sr * cols2 + sc), 16, out.begin() + 16 * (r * cols + c));
        }
    return true;
}

// The picture of a small-picture part code, as mode 9 or 10 loads it.
bool loadsmallpart(std::vector<int>& out, int mode) {
    int pic = 0, code = 0, walk = 0;
    // Codes 0 to 15 name a frame, 16 to 31 a single tile, and higher ones the whole picture. Mode
    // 9 needs four tiles from any of them, mode 10 one.
    if (pickspic(pic, 2) != 0 || picksmallframe(code, pic, mode == 9 ? 0 : 1, walk) != 0) return false;
    int base = g.spicpos + 256 * pic;
    std::vector<int> frame(64);
    if (mode == 9) {
        // A single tile or the whole picture brings its frame, without the walk table.
        int f = code <= 15 ? code : code <= 31 ? (code - 16) / 4 : 0;
        if (spanglebytes(pic, f, frame, 0, code <= 15 ? walk : 0) != 0) return false;
        out = frame;
        return true;
    }
    if (code <= 15) {
        if (spanglebytes(pic, code, frame, 0, walk) != 0) return false;
        // Mode 10 keeps the first of the frame's four tiles.
        out.assign(frame.begin(), frame.begin() + 16);
    } else {
        // Code 22 reads from 16 * 6 = 96 bytes into the picture; a whole-picture code reads its
        // first tile.
        out = rombytes(base + (code <= 31 ? 16 * (code - 16) : 0), 16);
    }
    return true;
}

// What Load brings for the mode; false when nothing is loaded.
bool loadformode(std::vector<int>& out, int mode, int rows, int cols, size_t size) {
    // out counts only when true is returned; some cases have already written to it when they
    // return false.
    switch (mode) {
    case 1: {
        int n = 0;
        if (pickcrystal(n) != 0) return false;
        out = rombytes(g.crystalpos + 64 * n, 64);
        return true;
    }
    case 2: return loadlargepicture(out, rows, cols);
    case 3:
    case 4: {
        int code = 0, addr = 0;
        if (pickrune(code, 0, 0) != 0) return false;
        out.assign(16, 0);
        // A code without a tile source loads nothing.
        return getrunefcb(code, addr, out) == 0;
    }
    case 5:
    case 6:
    case 7:
    case 8: {
        int tile = 0, count = 1;
        if (pickmaptile(tile, count, 0, {}) != 0) return false;
        // Reads as many bytes as the edited picture holds, starting at the chosen tile: 64 for the
        // four tiles of mode 6.
        out = rombytes(g.maptilepos + 16 * tile, int(size));
        if (mode == 8) decastle(out);
        return true;
    }
    case 9:
    case 10: return loadsmallpart(out, mode);
    case 11: {
        int pic = 0;
        if (pickspic(pic, 2) != 0) return false;
        out = rombytes(g.spicpos + 256 * pic, 256);
        decastle(out);
        return true;
    }
    case 12: {
        int n = 0;
        if (picktitletile(n) != 0) return false;
        out = rombytes(g.titlepos + 16 * n, 16);
        return true;
    }
    case 13:
    case 14: {
        int n = 0, count = 1;
        if (pickatktile(n, count) != 0) return false;
        // Four tiles are read from n on and the last must not pass 63, so 60 is the highest start
        // and 61 loads nothing.
        if (mode == 14 && n + 3 > 63) return false;
        out = rombytes(atktileoffset(n), mode == 13 ? 16 : 64);
        return true;
    }
    default: platform::consoleLine("load for this mode not ready"); return false;
    }
}
}  // namespace

void loadpicture(std::vector<int>& edit, int mode, int rows, int cols) {
    std::vector<int> loaded;
    if (!loadformode(loaded, mode, rows, cols, edit.size())) return;
    // Copying the shorter length keeps the edited array's size fixed. Whatever a short load
    // doesn't reach keeps its old bytes.
    std::copy_n(loaded.begin(), std::min(loaded.size(), edit.size()), edit.begin());
}

void importpicture(std::vector<int>& edit, int mode, int rows, int cols, const ColourMap& display) {
    if (pickimportfile() != 0) return;
    // importgraph fills a blank picture and gets a copy of the colours, so a failed or cancelled
    // import has changed nothing of the caller's.
    std::vector<int> picture(edit.size(), 0);
    ColourMap colours = display;
    ImportCalls calls;
    // The loaders and the grab window are handed over as calls, so importgraph reaches them
    // through this struct.
    calls.loadbitmap = loadbitmap;
    calls.loadlftext = loadlftext;
    calls.pickgrabpos = pickgrabpos;
    if (importgraph(picture, mode, rows, cols, colours, calls) == 0) edit = picture;
}

void exportpicture(const std::vector<int>& edit, int rows, int cols, const ColourMap& display) {
    exportgraph(edit, rows, cols, display);
}

// Both bytes of a row are rebuilt from the old shades, so shades can be swapped in one pass. With
// map 0, 2, 1, 3 the pair F0, 00 (four pixels of shade 1) becomes 00, F0 (shade 2). A map shorter
// than 4 changes nothing, and an odd last byte is left alone.
void mapshades(std::vector<int>& picture, const std::vector<int>& map) {
    if (map.size() < 4) return;
    for (size_t b = 0; b + 1 < picture.size(); b += 2) {
        int lo = 0, hi = 0;
        for (int bit = 0; bit < 8; ++bit) {
            int s = ((picture[b] >> bit) & 1) | (((picture[b + 1] >> bit) & 1) << 1);
            int to = map[size_t(s)] & 3;
            lo |= (to & 1) << bit;
            hi |= (to >> 1) << bit;
        }
        picture[b] = lo;
        picture[b + 1] = hi;
    }
}

void replacepictureshades(std::vector<int>& edit, const ColourMap& display) {
    std::vector<int> map(4);
    // Both rows use the same colours, because the shades change and the palette does not.
    if (replacecolours(map, display, display, 104, 124, 3) == 0) mapshades(edit, map);
}

int replacecolours(std::vector<int>& map, const ColourMap& from, const ColourMap& to, int x, int y, int helplines) {
    if (helplines < 3) helplines = 3;
    // Arrays too short for four shades count as cancelled, before any of them is indexed.
    if (map.size() < 4 || from.size() < 4 || to.size() < 4) return 1;
    // Starting from the identity means that applying without a choice changes no shade.
    for (int s = 0; s < 4; ++s) map[size_t(s)] = s;
    // selection is a column of the map while picking is false, and the candidate new shade while
    // it is true.
    int selection = 0, picked = 0;
    bool picking = false;
    auto sx = [x](int s) { return x + 32 + 32 * s; };
    auto framed = [](int gx, int gy, int colour) {
        drawglyph(g.displaygrid, g.cutframeglyph, gx, gy, g.swatchframecolour);
        drawglyph(g.displaygrid, g.dotglyph, gx, gy, colour);
    };
    // Works in two steps: the first call remembers the column and moves to its present target, the
    // second stores the new shade and goes back to the column. Z on column 1, right, then Z sets
    // map[1] to 2.
    auto pick = [&](int s) {
        if (!picking) {
            picked = s;
            selection = map[size_t(s)];
            picking = true;
        } else {
            map[size_t(picked)] = s;
            picking = false;
            selection = picked;
        }
    };
    for (;;) {
        int d = g.displaygrid;
        // Recopying the canvas on each pass wipes the previous hand and picker row before the
        // dialog is redrawn.
        canvastodisplay();
        fillbox(d, x, y, x + 159, y + 111, g.notecolour);
        fillbox(d, x + 16, y + 16, x + 71, y + 31, g.buttoncolour);
        drawtext(d, "Apply", x + 24, y + 20, g.buttontextcolour);
        fillbox(d, x + 88, y + 16, x + 143, y + 31, g.buttoncolour);
        drawtext(d, "Cancel", x + 92, y + 20, g.buttontextcolour);
        if (picking) fillbox(d, x + 16, y + 80, x + 143, y + 95, g.fieldcolour);
        for (int s = 0; s < 4; ++s) {
            std::string digit(1, char('0' + s));
            drawtext(d, digit, sx(s) - 8, y + 40, g.notetextcolour);
            framed(sx(s), y + 40, from[size_t(s)]);
            drawglyph(d, g.downglyph, sx(s), y + 52, g.notetextcolour);
            drawtext(d, std::string(1, char('0' + map[size_t(s)])), sx(s) - 8, y + 64, g.notetextcolour);
            framed(sx(s), y + 64, to[size_t(map[size_t(s)])]);
            if (picking) {
                drawtext(d, digit, sx(s) - 8, y + 84, g.notetextcolour);
                framed(sx(s), y + 84, to[size_t(s)]);
            }
        }
        // The caller's help lines above these three are blanked.
        for (int k = 3; k < helplines; ++k) drawhelpline(d, "", k);
        drawhelpline(d, " specify replacement colours", 2);
        drawhelpline(d, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(d, " enter:save  esc:cancel", 0);
        // While a shade is being picked, the old target of that column is blanked and the hand
        // moves down to the row of candidates.
        if (picking) {
            int sp = sx(picked);
            fillbox(d, sp - 8, y + 64, sp + 7, y + 71, g.notecolour);
            drawhand(d, sx(selection) - 24, y + 84);
        } else {
            drawhand(d, sx(selection) - 24, y + 64);
        }
        presentscreen();
        waitinput(1);
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int cx = g.clickx, cy = g.clicky;
            if (cy >= y + 16 && cy <= y + 31 && cx >= x + 16 && cx <= x + 71) return 0;
            if (cy >= y + 16 && cy <= y + 31 && cx >= x + 88 && cx <= x + 143) return 1;
            // Clicks count in the candidate row while picking, otherwise in the band holding the
            // upper and lower rows.
            bool row = picking ? (cy >= y + 80 && cy <= y + 95) : (cy >= y + 40 && cy <= y + 75);
            // Columns are 32 apart and take clicks over 24 pixels: x + 55 gives rel 35, column 1,
            // while x + 45 gives 25, in the gap, and is ignored.
            int rel = cx - (x + 20);
            if (row && rel >= 0 && rel % 32 < 24 && rel / 32 < 4) pick(rel / 32);
            // A click ends the pass here, so the key switch is not reached for it.
            continue;
        }
        switch (keycode()) {
        // Adding 3 steps back by one without going negative: 0 becomes 3.
        case VK_LEFT: selection = (selection + 3) % 4; break;
        case VK_RIGHT: selection = (selection + 1) % 4; break;
        case 'Z': pick(selection); break;
        // Enter also applies during a pick. The unfinished choice is dropped and the map is
        // returned as it stands.
        case VK_RETURN: return 0;
        case VK_ESCAPE: return 1;
        default: break;
        }
    }
}

}  // namespace qv
