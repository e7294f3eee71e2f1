// The room canvas: an off-screen grid that holds a whole room map (62 rows of
// 63 cells of 16 x 16 pixels) inside a frame of filler cells, 5 columns left
// and right and 4 rows above and below. Map cell (Y, X) lies at
// ((X + 5) * 16, (Y + 4) * 16).
#pragma once

#include "frame/values.h"
#include "rooms/gsets.h"
#include "rooms/schemes.h"

namespace qv {

constexpr int canvascell = 16;
constexpr int canvasframecols = 5;
constexpr int canvasframerows = 4;
constexpr int canvascols = 73;   // 5 + 63 + 5
constexpr int canvasrows = 70;   // 4 + 62 + 4
constexpr int roomcanvaswidth = canvascols * canvascell;    // 1168
constexpr int roomcanvasheight = canvasrows * canvascell;   // 1120

// Creates the canvas and hands its handle back (0 when it cannot be made);
// the caller destroys it with freeroomcanvas.
void makeroomcanvas(int& grid);
// Destroys a canvas made by makeroomcanvas and sets the handle to 0.
void freeroomcanvas(int& grid);

// Paints metatile 30 of tiles into every cell of the canvas, in the classic
// colours under the classic scheme and in the white scheme's colours under
// every other.
void fillroomcanvas(int canvas, int scheme, const DecodedTileset& tiles);

// Draws metatile m (0..31) of tiles with its top-left at (x, y): its four map
// tiles, each read from maptilepos + 16 * number, through pal.
void drawmetatile(int grid, const DecodedTileset& tiles, int m, int x, int y, ColourMap& pal);
// Draws the 32 metatiles side by side into a 512 x 16 strip (metatile m at
// x 16 m), each in the palette row its structural tile gives.
void drawmetatilestrip(int strip, const DecodedTileset& tiles, const MetatileClasses& classes);
// Copies the 16 x 16 picture of metatile m from the strip to (x, y) of grid.
void copymetatile(int grid, int strip, int m, int x, int y);

}  // namespace qv
