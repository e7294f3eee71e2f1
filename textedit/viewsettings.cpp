#include "textedit/viewsettings.h"

#include <string>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

namespace {

// A setting's name at (144, y), its field box from x1 and its value at (vx, y).
void drawsettingfield(int y, const char* name, int x1, int vx, const std::string& value) {
    const int c = g.canvasgrid;
    drawtext(c, name, 144, y, g.paneltextcolour);
    fillbox(c, x1, y - 3, 223, y + 10, g.fieldcolour);
    drawtext(c, value, vx, y, g.fieldtextcolour);
}

}  // namespace

void drawviewsettings(int y, int width, int wrap, int inset) {
    drawsettingfield(y, "Width", 192, 200, rightjustified(width, 2));
    drawsettingfield(y + 16, "Wrap", 184, 192, wrap ? " on" : "off");
    drawsettingfield(y + 32, "Inset", 192, 200, rightjustified(inset, 2));
}

void entersetting(int& setting, int lo, int hi, int y1, int y2, int helplines) {
    int v = 0;
    if (askvalue(v, 1, 2, helplines, 192, 223, y1, y2, 8, 3) == 0 && v >= lo && v <= hi) setting = v;
}

}  // namespace qv
