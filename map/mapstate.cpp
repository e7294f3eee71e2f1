/*
 * Turns the editor's state into pictures. The tilesets are read and decoded first, the strips of
 * 32 metatiles are drawn from them, the cells are copied from the strips onto the room canvas, and
 * the visible window is copied from that canvas. Each stage uses what an earlier one left in the
 * state or on a grid, so a changed tileset needs the whole chain again.
 */
#include "map/mapstate.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/roomcanvas.h"
#include "rooms/structtiles.h"

namespace qv {

void clampmappos(int& x, int& y) {
    x = std::clamp(x, 0, mapcols - 1);
    y = std::clamp(y, 0, maprows - 1);
}

void mapposof(const std::string& instr, int& x, int& y) {
    x = 0;
    y = 0;
    if (instr.size() < 3) return;
    int b1 = static_cast<unsigned char>(instr[1]);
    int b2 = static_cast<unsigned char>(instr[2]);
    // The bytes 0x15 0x21 give row 5 and column 18. Six bits can hold 63, which is why both values
    // are clamped afterwards.
    y = b1 >> 2;
    x = ((b1 & 3) << 4) + (b2 >> 4);
    clampmappos(x, y);
}

void readmaptiles(MapEditorState& s) {
    readgset(s.gset, s.gsetbytes);
    decodegset(s.gsetbytes, s.tiles);
    readsset(s.sset, s.ssetbytes);
    s.classes = tileclasses(s.scheme, s.ssetbytes);
}

void drawmapstrip(const MapEditorState& s) {
    platform::clearGrid(g.stripgrid, palettecolour(0));
    drawmetatilestrip(g.stripgrid, s.tiles, s.classes);
}

void drawhighlightstrip(const MapEditorState& s) {
    // A zero handle means there is no highlight strip; drawmapcells makes the same test and then
    // copies from the normal strip.
    if (!s.highlight) return;
    platform::clearGrid(s.highlight, palettecolour(0));
    ColourMap pal;
    schemepalette(g.palhighlight, pal);
    for (int m = 0; m < metatilecount; ++m) drawmetatile(s.highlight, s.tiles, m, canvascell * m, 0, pal);
}

void drawmapcells(const MapEditorState& s, int highlightowner) {
    for (int y = 0; y < maprows; ++y)
        for (int x = 0; x < mapcols; ++x) {
            int px = 0, py = 0;
            mapcellxy(y, x, px, py);
            bool lit = s.highlight && s.ownergrid[size_t(y)][size_t(x)] == highlightowner;
            copymetatile(s.canvas, lit ? s.highlight : g.stripgrid, s.tilegrid[size_t(y)][size_t(x)] & 31, px, py);
        }
}

void drawmapwindow(const MapEditorState& s, int row, int col, int x, int y) {
    constexpr int w = 160, h = 144;
    const int c = g.canvasgrid;
    int px = 0, py = 0;
    mapcellxy(row, col, px, py);
    // The 16 pixel cell ends up centred in the view: 72 + 16 + 72 is 160 and 64 + 16 + 64 is 144.
    px -= 72;
    py -= 64;
    platform::copyRect(c, x, y, s.canvas, px, py, px + w - 1, py + h - 1);
    if (col > 0) {
        fillbox(c, x - 8, y, x - 1, y + h - 1, g.scrollcolour);
        drawglyph(c, g.leftglyph, x - 8, y + 68, g.scrollarrowcolour);
    }
    if (col < mapcols - 1) {
        fillbox(c, x + w, y, x + w + 7, y + h - 1, g.scrollcolour);
        drawglyph(c, g.rightglyph, x + w, y + 68, g.scrollarrowcolour);
    }
    if (row > 0) drawscrollbar(c, x, y - 8, x + w - 1, y - 1, g.upglyph, x + 76);
    if (row < maprows - 1) drawscrollbar(c, x, y + h, x + w - 1, y + h + 7, g.downglyph, x + 76);
}

}  // namespace qv
