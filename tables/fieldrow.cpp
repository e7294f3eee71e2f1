/*
 * Draws the fields, labels and buttons that the table editors share and turns keys and click
 * heights into row numbers. It keeps no state: places and values come from the caller, colours and
 * the last click from g.
 */
#include "tables/fieldrow.h"

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

bool FieldBox::clicked() const { return g.clickgrid != 0 && holds(g.clickx, g.clicky); }

void drawfield(int grid, const FieldBox& f, const std::string& text) {
    fillbox(grid, f.x1, f.y1, f.x2, f.y2, g.fieldcolour);
    drawtext(grid, text, f.tx, f.ty, g.fieldtextcolour);
}

void drawhexfield(int grid, const FieldBox& f, int value, int digits) { drawfield(grid, f, hexdigits(value, digits)); }

void drawfieldlabel(int grid, const std::string& label, int x, int y) { drawtext(grid, label, x, y, g.paneltextcolour); }

void drawflagfield(int grid, int x, int y, bool on) { drawtoggle(grid, x, y, on); }

void drawbadmark(int grid, int x, int y) { drawglyph(grid, '?', x, y, g.warningcolour); }

void drawfieldbutton(int grid, const std::string& text, int x, int y) {
    // Each character is 8 pixels wide, so a 10-character text at x 56 fills 56..135. The callers'
    // click boxes repeat these numbers, so padding in a button text counts.
    fillbox(grid, x, y, x + 8 * int(text.size()) - 1, y + 15, g.buttoncolour);
    drawtext(grid, text, x, y + 4, g.buttontextcolour);
}

int askhexfield(const FieldBox& f, int& value, int digits) {
    // The text place is handed over relative to the box corner; a box from fieldonrow with dx 8
    // gives 8 and 2.
    return askvalue(value, 0, digits, 2, f.x1, f.x2, f.y1, f.y2, f.tx - f.x1, f.ty - f.y1);
}

bool stephand(int key, int& hand, int count) {
    if (key == VK_UP) {
        if (hand > 0) --hand;
        return true;
    }
    if (key == VK_DOWN) {
        if (hand < count - 1) ++hand;
        return true;
    }
    return false;
}

int bandrow(int y, int top, int step, int count) {
    // Division rounds toward zero, so without this test a y just above the band would count as row
    // 0.
    if (y < top || step <= 0) return -1;
    int r = (y - top) / step;
    return r < count ? r : -1;
}

}  // namespace qv
