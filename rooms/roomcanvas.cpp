/*
 * Makes and frees the off-screen room canvas and draws metatiles, either directly from their four
 * tiles or by way of a strip. The strip must be drawn by drawmetatilestrip before copymetatile
 * takes pictures from it, and drawn again when tiles or palette rows change.
 */
#include "rooms/roomcanvas.h"

#include "frame/draw.h"
#include "frame/tiledrawer.h"
#include "platform/platform.h"

namespace qv {

void makeroomcanvas(int& grid) {
    grid = platform::createGrid(roomcanvaswidth, roomcanvasheight);
}

// Setting the handle to 0 makes a second call harmless.
void freeroomcanvas(int& grid) {
    if (grid) platform::destroyGrid(grid);
    grid = 0;
}

void drawmetatile(int grid, const DecodedTileset& tiles, int m, int x, int y, ColourMap& pal) {
    if (m < 0 || m >= metatilecount) return;
    const auto& t = tiles[size_t(m)];
    // The four numbers run top left, top right, bottom left, bottom right. A map tile takes 16
    // bytes, so number 5 is read from maptilepos + 0x50.
    drawromtile(grid, g.maptilepos + 16 * t[0], x, y, pal);
    drawromtile(grid, g.maptilepos + 16 * t[1], x + 8, y, pal);
    drawromtile(grid, g.maptilepos + 16 * t[2], x, y + 8, pal);
    drawromtile(grid, g.maptilepos + 16 * t[3], x + 8, y + 8, pal);
}

void drawmetatilestrip(int strip, const DecodedTileset& tiles, const MetatileClasses& classes) {
    ColourMap pal;
    for (int m = 0; m < metatilecount; ++m) {
        schemepalette(classes.row[m], pal);
        drawmetatile(strip, tiles, m, canvascell * m, 0, pal);
    }
}

void copymetatile(int grid, int strip, int m, int x, int y) {
    // Source corners are inclusive: metatile 3 is copied from x 48 to 63.
    int sx = canvascell * m;
    platform::copyRect(grid, x, y, strip, sx, 0, sx + canvascell - 1, canvascell - 1);
}

void fillroomcanvas(int canvas, int scheme, const DecodedTileset& tiles) {
    ColourMap pal;
    schemepalette(scheme == g.schemeclassic ? g.palclassic : g.palwhite, pal);
    // The filler is drawn once and then copied to all 73 * 70 cells, which spares decoding its
    // tiles 5110 times.
    int cell = platform::createGrid(canvascell, canvascell);
    // Without the scratch cell the canvas is left unfilled.
    if (!cell) return;
    platform::clearGrid(cell, palettecolour(g.backgroundcolour));
    drawmetatile(cell, tiles, fillmetatile, 0, 0, pal);
    for (int row = 0; row < canvasrows; ++row)
        for (int col = 0; col < canvascols; ++col)
            platform::copyRect(canvas, canvascell * col, canvascell * row, cell, 0, 0, canvascell - 1,
                               canvascell - 1);
    platform::destroyGrid(cell);
}

}  // namespace qv
