#include "frame/listedit.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"

namespace qv {

int editpopup(int x, int y, int helplines) {
    static const char* const rows[4] = {" Edit   ", " Insert ", " Delete ", " Cancel "};
    // Rows 0-2 choose edit, insert, delete (2..4); row 3 cancels (1).
    auto choose = [](int row) { return row == 3 ? 1 : row + 2; };
    int row = 0;
    bool shown = false;  // the hand appears with the first key
    for (;;) {
        canvastodisplay();
        blankhelplines(helplines);
        fillbox(g.displaygrid, x, y, x + 63, y + 31, g.popupcolour);
        for (int i = 0; i < 4; ++i) drawtext(g.displaygrid, rows[i], x, y + 8 * i, g.popuptextcolour);
        if (shown) drawhand(g.displaygrid, x - 8, y + 8 * row);
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            if (clickin(x, y, x + 63, y + 31)) return choose((g.clicky - y) / 8);
            continue;
        }
        int k = keycode();
        if (k == VK_ESCAPE) return 1;
        if (!shown) {
            shown = true;
            continue;
        }
        switch (k) {
        case 'Z':
        case VK_RETURN: return choose(row);
        case VK_UP: row = (row + 3) % 4; break;
        case VK_DOWN: row = (row + 1) % 4; break;
        default: break;
        }
    }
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
