/*
 * Shows a range of the image as a hex list with a character column and the text markers beside it,
 * and lets the user edit bytes and move markers. The loop in run draws the static picture, lays
 * the help band and hand over it, waits for one input and passes it to click or key. Both work on
 * the same page state: picking a marker switches it to moving, and the next accepted choice of a
 * byte writes the pointer and ends the move. Bytes and pointers are written as soon as they are
 * chosen, so leaving has nothing to save.
 */
#include "textedit/textmarkers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/hexeditor.h"
#include "frame/hexrows.h"
#include "frame/input.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/gametext.h"
#include "textedit/markerpopup.h"
#include "textedit/pickchar.h"

namespace qv {

// Guards both drawing and changes. The end is inclusive but the size is not, so a range that
// reaches past the image is cut at its last byte.
bool markeroffsetshown(const MarkerPage& p, long offset) {
    return offset >= p.start && offset <= p.end && offset >= 0 && offset < p.size;
}

void drawtextmarkers(const MarkerPage& p) {
    const int c = g.canvasgrid, rows = std::max(g.hexrows, 0);
    // Only the bytes the image holds: rows past its end show no byte.
    const long inside = std::clamp<long>(p.size - p.top, 0, rows);
    // With 16 rows, a size of 0x100 and a top of 0xF8, 8 bytes are read. A top past the size gives
    // 0 through the clamp, never a negative length.
    std::vector<int> bytes(static_cast<size_t>(inside));
    readrombytes(p.top, bytes);
    drawhexlist(p.top, bytes, 0);
    // Nor an address, where the image is shorter than the format's size.
    if (inside < rows && p.top + inside <= g.filesize - 1)
        fillbox(c, 16, hexrowtexty(int(inside)), 71, g.hexlistbottom, g.indexcolour);
    if (p.start < p.top)
        drawscrollbar(c, 104, g.hexscrollupy, 135, g.hexscrollupy + g.hexscrollheight - 1, g.upglyph, 116);
    // The first offset below the page must still be in the range, the same test scrolldown makes.
    // With 16 rows from 0, an end of 15 shows no bar and an end of 16 does.
    if (p.top + g.hexrows <= p.end)
        drawscrollbar(c, 104, g.hexscrolldowny, 135, g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, 116);
    fillbox(c, 104, g.hexlisttop, 135, g.hexlistbottom, g.infocolour);
    drawline(c, 104, g.hexlisttop, 104, g.hexlistbottom, g.gridlinecolour);
    for (int i = 0; i < inside; ++i) {
        const long offset = p.top + i;
        // A jump close to the end leaves rows past the range on the page. Their bytes stay in the
        // hex list, but they get no character and no marker.
        if (!markeroffsetshown(p, offset)) continue;
        const int y = hexrowtexty(i);
        drawgamechar(c, bytes[size_t(i)], 112, y, 1, p.item);
        if (!p.tables) continue;
        const std::vector<Marker> here = markersat(*p.tables, int(offset));
        if (here.empty()) continue;
        fillbox(c, 184, y - 2, 271, y + 9, g.fieldcolour);
        // Several texts can begin at one byte. The box has room for one name, so dots stand for
        // the rest until pickmarker lists them.
        if (here.size() == 1) drawtext(c, markername(here[0]), 192, y, g.fieldtextcolour);
        else drawglyph(c, g.dotsglyph, 192, y, g.fieldtextcolour);
        drawline(c, 136, y + 3, 183, y + 3, g.dividercolour);
    }
}

void showmarkerpass(const MarkerPage& p) {
    // The canvas must be copied first, since the help band and the hand are drawn on the display
    // over it and so leave the static picture untouched.
    const int d = g.displaygrid, y = hexrowtexty(p.row);
    canvastodisplay();
    fillbox(d, 0, 264, 287, 287, g.helplinecolour);
    std::string lines[3];
    if (p.moving) {
        lines[0] = " select new position";
        lines[1] = " up/down:move  esc:cancel  tab:jump";
        lines[2] = " Z:select  LMB:select";
    } else if (p.onmarkers) {
        const long offset = p.top + p.row;
        lines[0] = " select text marker";
        lines[1] = " up/down:move  left:bytes  tab:jump";
        lines[2] = " esc:exit  LMB:select";
        // The move key is offered only where pickmarker would find something to pick up.
        if (markeroffsetshown(p, offset) && p.tables && !markersat(*p.tables, int(offset)).empty())
            lines[2] += "  Z:move";
    } else {
        lines[0] = " select byte";
        lines[1] = " up/down:move  right:texts  tab:jump";
        lines[2] = " esc:exit  LMB:select  Z:edit";
    }
    for (int k = 0; k < 3; ++k) drawtext(d, lines[k], 0, 264 + 8 * k, g.helplinetextcolour);
    drawhand(d, p.onmarkers ? 176 : 96, y);
    presentscreen();
}

namespace {

class MarkerEditor {
public:
    MarkerEditor(int start, int end, int item) {
        p_.start = start;
        p_.end = end;
        p_.item = item;
        p_.top = start;
    }

    int run() {
        showworking();
        p_.size = romsize();
        tables_ = loadmarkertables();
        // The page points into this object, so the editor must not be copied or moved once run has
        // started.
        p_.tables = &tables_;
        for (;;) {
            drawtextmarkers(p_);
            showmarkerpass(p_);
            waitinput(1);
            if (g.quitflag) return 0;
            // The choices that open a popup or notice report a closed window through the same true
            // as a wanted exit.
            if (g.clickgrid ? click() : key()) return 0;
        }
    }

private:
    // Each gives true when the editor is to be left.
    bool click() {
        const int x = g.clickx, y = g.clicky;
        if (int b = hexbuttonat(x, y); b >= 0) {
            // The exit button leaves even during a move, where Escape only gives the move up. The
            // pointer is not yet written then, so the marker stays where it was.
            if (b == 0) return true;
            if (b == 1) jump();
            return false;
        }
        if (x >= 104 && x <= 135) {
            if (int s = hexscrollat(y); s != 0) {
                if (s < 0) scrollup();
                else scrolldown();
            } else if (int r = hexrowat(y); r >= 0) {
                // In a move the byte column chooses the destination. Otherwise the same click
                // edits the byte.
                if (p_.moving) return place(r);
                editbyte(r);
            }
            return false;
        }
        if (x >= 184 && x <= 271 && !p_.moving)
            if (int r = hexrowat(y); r >= 0) return pickmarker(r);
        return false;
    }

    bool key() {
        switch (keycode()) {
        case VK_UP:
            // The cursor walks within the page first and the page scrolls only once it is at the
            // edge.
            if (p_.row > 0) --p_.row;
            else scrollup();
            break;
        case VK_DOWN:
            if (p_.row < g.hexrows - 1) ++p_.row;
            else scrolldown();
            break;
        case VK_LEFT: p_.onmarkers = false; break;
        case VK_RIGHT:
            // The focus stays on the bytes during a move, so the hand keeps pointing at the
            // destination.
            if (!p_.moving) p_.onmarkers = true;
            break;
        case VK_ESCAPE:
            if (!p_.moving) return true;
            // The move is given up: back to the page where the marker was.
            p_.moving = false;
            p_.top = movedfrom_;
            p_.row = 0;
            p_.onmarkers = true;
            break;
        case VK_TAB: jump(); break;
        case 'Z':
        case VK_RETURN:
            if (p_.moving) return place(p_.row);
            if (p_.onmarkers) return pickmarker(p_.row);
            editbyte(p_.row);
            break;
        default: break;
        }
        return false;
    }

    void scrollup() {
        if (p_.top > p_.start) --p_.top;
    }
    void scrolldown() {
        if (p_.top + g.hexrows <= p_.end) ++p_.top;
    }

    void jump() {
        int address = 0;
        // An address outside the range is dropped without a notice and the page stays as it is.
        if (askhexaddress(address, 3) == 0 && address >= p_.start && address <= p_.end) {
            p_.top = address;
            p_.row = 0;
        }
    }

    void editbyte(int row) {
        const int offset = p_.top + row;
        if (!markeroffsetshown(p_, offset)) return;
        int code = rombyte(offset);
        if (pickchar(code, p_.item) == 0) writerombyte(offset, code);
    }

    // True when the window was closed in the choice.
    bool pickmarker(int row) {
        const int offset = p_.top + row;
        if (!markeroffsetshown(p_, offset)) return false;
        const std::vector<Marker> here = markersat(tables_, offset);
        if (here.empty()) return false;
        // A single marker needs no popup, so index 0 stands. With more, the names are built in the
        // order of the markers and the chosen index fits both lists.
        int chosen = 0;
        if (here.size() > 1) {
            std::vector<std::string> names;
            for (const Marker& m : here) names.push_back(markername(m));
            chosen = pickmarkername(names, markerpopuptop(hexrowtexty(row)));
            // Tested before the negative result, so that a closed window leaves the editor and is
            // not taken for a cancelled choice.
            if (g.quitflag) return true;
            if (chosen < 0) return false;
        }
        moved_ = here[size_t(chosen)];
        // Kept so that Escape can bring the marker's byte back to the first row.
        movedfrom_ = offset;
        p_.moving = true;
        p_.onmarkers = false;
        return false;
    }

    // True when the window was closed on the notice.
    bool place(int row) {
        const int offset = p_.top + row;
        if (!markeroffsetshown(p_, offset)) return false;
        // Only a written pointer ends the move. After the notice, or any other result, the marker
        // is still held and another row can be tried.
        switch (placecheck(tables_, moved_, offset)) {
        case placeoutside:
            showok("Outside range ", "for text type ", 92, 92, 3);
            return g.quitflag != 0;
        case placewritten:
            placemarker(tables_, [](long at, int value) { writerombyte(int(at), value); }, moved_, offset);
            p_.moving = false;
            return false;
        default: return false;
        }
    }

    MarkerPage p_;
    MarkerTables tables_;
    Marker moved_;
    int movedfrom_ = 0;
};

}  // namespace

// Each way out of run gives 0, so the result tells the caller nothing about changes.
int edittextmarkers(int start, int end, int item) { return MarkerEditor(start, end, item).run(); }

}  // namespace qv
