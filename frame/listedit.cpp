/*
 * Draws the screen of a list of packed entries, reads its input, and edits single bytes of a
 * string. drawpackedlisthead clears the whole canvas, so it has to run before drawpackedlistids,
 * which paints only the list box and its scroll bars over that panel. packedlistinput then turns
 * the state the last input left in g into one result and changes nothing but row and chosen,
 * leaving scrolling, saving and editing to its caller. Its click areas repeat the coordinates of
 * the drawing as plain numbers, so the two must be changed together.
 */
#include "frame/listedit.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/input.h"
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

void drawpackedlistids(int top, int last) {
    int c = g.canvasgrid;
    // Entries count from 1 here. With last at 30 the lower bar shows up to top 18 (18 + 12 = 30);
    // at top 19 the page holds 19..30 and the bar goes.
    if (top > 1) drawscrollbar(c, 16, 40, 47, 47, g.upglyph, 28);
    if (top + packedlistrows <= last) drawscrollbar(c, 16, 248, 47, 255, g.downglyph, 28);
    fillbox(c, 16, 48, 47, 247, g.listcolour);
    for (int k = 0; k < packedlistrows; ++k) {
        int id = top + k;
        if (id >= 1 && id <= last) drawtext(c, hexdigits(id, 1), 32, 56 + 16 * k, g.listtextcolour);
    }
}

PackedListInput packedlistinput(int& row, int& chosen) {
    chosen = row;
    if (g.quitflag) return PackedListInput::Cancel;
    if (g.clickgrid) {
        int x = g.clickx, y = g.clicky;
        if (y >= 16 && y < 32) {
            if (x >= 16 && x < 80) return PackedListInput::Save;
            if (x >= 88 && x < 152) return PackedListInput::Cancel;
        } else if (x >= 16 && x <= 47) {
            if (y >= 40 && y < 48) return PackedListInput::Up;
            if (y >= 248 && y < 256) return PackedListInput::Down;
            // Rows are 16 high from y 52, 4 above their text. The box ends at 247, so y 244..247
            // divides to 12 and is refused. A row past the last entry still gives Select, as the
            // entry count is not known here.
            if (y >= 52 && y <= 247 && (y - 52) / 16 < packedlistrows) {
                chosen = (y - 52) / 16;
                return PackedListInput::Select;
            }
        }
        // A click ends here even when it hit nothing, so the key switch below is reached only
        // without one.
        return PackedListInput::None;
    }
    switch (keycode()) {
    case 0: return PackedListInput::None;
    case VK_ESCAPE: return PackedListInput::Cancel;
    case VK_RETURN: return PackedListInput::Save;
    case 'Z': return PackedListInput::Select;
    case VK_UP:
        // The cursor moves inside the page first; only on the edge row does the caller get Up and
        // have to decide whether top can change.
        if (row > 0) {
            --row;
            chosen = row;
            return PackedListInput::None;
        }
        return PackedListInput::Up;
    case VK_DOWN:
        if (row < packedlistrows - 1) {
            ++row;
            chosen = row;
            return PackedListInput::None;
        }
        return PackedListInput::Down;
    default: return PackedListInput::Key;
    }
}

int editpopup(int x, int y, int helplines) {
    // Rows 0-2 choose edit, insert, delete (2..4); Cancel, Esc and a close give 1.
    int row = popupmenu(x, y, 64, {" Edit   ", " Insert ", " Delete ", " Cancel "}, helplines);
    return (row < 0 || row == 3) ? 1 : row + 2;
}

void insertbyte(std::string& s, int byte, int pos) {
    // The sign is tested before the cast, since a negative pos would turn into a huge size_t and
    // append instead of prepend. For 3 bytes, pos 5 is cut to 3.
    size_t at = pos <= 0 ? 0 : std::min(size_t(pos), s.size());
    s.insert(s.begin() + std::ptrdiff_t(at), char(byte & 0xFF));
}

void deletebyte(std::string& s, int pos) {
    if (pos < 0 || size_t(pos) >= s.size()) return;
    s.erase(size_t(pos), 1);
}

}  // namespace qv
