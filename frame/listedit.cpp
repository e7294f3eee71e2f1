#include "frame/listedit.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/popup.h"
#include "frame/textformat.h"
#include "frame/values.h"

namespace qv {

void drawpackedlisthead(int used, int total) {
    int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 8, 8, 279, 263, g.panelcolour);
    fillbox(c, 16, 16, 79, 31, g.buttoncolour);
    fillbox(c, 88, 16, 151, 31, g.buttoncolour);
    drawtext(c, "  Save  ", 16, 20, g.buttontextcolour);
    drawtext(c, " Cancel ", 88, 20, g.buttontextcolour);
    drawtext(c, "used:", 168, 20, g.paneltextcolour);
    drawtext(c, rightjustified(used, 3), 216, 20, used > total ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, '/', 240, 20, g.paneltextcolour);
    drawtext(c, rightjustified(total, 3), 248, 20, g.paneltextcolour);
    drawtext(c, "Size", 64, 40, g.paneltextcolour);
}

int editpopup(int x, int y, int helplines) {
    // Rows 0-2 choose edit, insert, delete (2..4); Cancel, Esc and a close give 1.
    int row = popupmenu(x, y, 64, {" Edit   ", " Insert ", " Delete ", " Cancel "}, helplines);
    return (row < 0 || row == 3) ? 1 : row + 2;
}

void insertbyte(std::string& s, int byte, int pos) {
    size_t at = pos <= 0 ? 0 : std::min(size_t(pos), s.size());
    s.insert(s.begin() + std::ptrdiff_t(at), char(byte & 0xFF));
}

void deletebyte(std::string& s, int pos) {
    if (pos < 0 || size_t(pos) >= s.size()) return;
    s.erase(size_t(pos), 1);
}

}  // namespace qv
