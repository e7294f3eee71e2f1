// The drawing kit under every screen: palette, UI font text, glyphs, pixels,
// two-bit tiles through colour maps, the hand cursor and presenting.
#pragma once

#include <string>

#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

platform::Colour palettecolour(int index);
void presentscreen();
void plotpixel(int grid, int x, int y, int colour);
void drawglyph(int grid, int glyph, int x, int y, int colour);
void drawtext(int grid, const std::string& text, int x, int y, int colour);
// lo and hi: eight row values each. qcols may be repaired to four entries.
void drawqtile(int grid, const int* lo, const int* hi, int x, int y, ColourMap& qcols);
void drawhand(int grid, int x, int y);

// Small shared helpers of the screens.
void fillbox(int grid, int x1, int y1, int x2, int y2, int colour);
void drawline(int grid, int x1, int y1, int x2, int y2, int colour);
void clearcanvas();                    // canvasgrid to backgroundcolour
void canvastodisplay();                // copy canvasgrid onto displaygrid
// The help line(s) at the bottom: line 0 at y 280, line 1 at y 272.
void drawhelpline(int grid, const std::string& text, int line = 0);
// An 8 x 8 toggle box at x, y with its on or off mark.
void drawtoggle(int grid, int x, int y, bool on);
// An 8 x 8 step box at x, y with its arrow glyph, in the button colours or,
// when it cannot step, the disabled ones.
void drawstepbox(int grid, int x, int y, bool enabled, int glyph);
// A scroll bar: the box x1, y1 .. x2, y2 in the scroll colour with its arrow
// glyph at glyphx, y1.
void drawscrollbar(int grid, int x1, int y1, int x2, int y2, int glyph, int glyphx);
// Shade n of gamecolours, the colours game text and tiles are drawn in; 0
// when the map holds fewer shades.
int gameshade(int n);

}  // namespace qv
