/*
 * Shows a sound data region as a scrolling hex list with the markers that point into it, and lets
 * the user change bytes or move markers. SoundEditor reads the pointers once and then loops:
 * drawpage builds the canvas, show adds the help lines and hand on the display, and key or click
 * handles one input. Moving a marker takes two steps, pickup and putdown, with moving_ set between
 * them; until the put-down nothing is written. pickmarker steps in when several markers share a
 * byte.
 */
#include "tables/soundeditor.h"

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
#include "tables/soundmarkers.h"

namespace qv {

namespace {

// The marker column: its field, the label inside and the hand before it.
constexpr int fieldx1 = 192, fieldx2 = 271, labelx = 200, markerhandx = 184;

// Up to four labels of a byte's markers in a small box over the page; 0 with
// the chosen marker, 1 when left (or the window closed).
int pickmarker(const SoundTable& t, const std::vector<SoundMarker>& markers, int py, SoundMarker& chosen) {
    // The last index, not the count, which is why the tests below use <= n.
    int n = int(markers.size()) - 1;
    // ptop is the first marker listed and prow the hand's row within the four visible ones.
    int ptop = 0, prow = 0;
    for (;;) {
        int d = g.displaygrid;
        canvastodisplay();
        fillbox(d, 0, g.logicalheight - 24, g.logicalwidth - 1, g.logicalheight - 1, g.helplinecolour);
        fillbox(d, 112, py, 191, py + 95, g.popupcolour);
        fillbox(d, 120, py + 16, 183, py + 79, g.fieldcolour);
        for (int i = 0; i < 4 && ptop + i <= n; ++i)
            drawtext(d, soundlabel(t, markers[size_t(ptop + i)]), 120, py + 24 + 16 * i, g.fieldtextcolour);
        if (ptop > 0) drawscrollbar(d, 120, py + 8, 183, py + 15, g.upglyph, 140);
        // With six markers n is 5, so the list scrolls until ptop is 2 and the rows show markers 2
        // to 5.
        if (ptop + 4 <= n) drawscrollbar(d, 120, py + 80, 183, py + 87, g.downglyph, 140);
        drawhand(d, 104, py + 24 + 16 * prow);
        presentscreen();
        waitinput();

        int pick = -1;
        if (g.quitflag) return 1;
        if (g.clickgrid) {
            int x = g.clickx, y = g.clicky;
            if (x < 120 || x >= 184) continue;
            if (y >= py + 8 && y < py + 16) {
                if (ptop > 0) --ptop;
            } else if (y >= py + 80 && y < py + 88) {
                if (ptop + 4 <= n) ++ptop;
            } else if (y >= py + 12 && y < py + 80) {
                pick = ptop + (y - py - 12) / 16;
            }
        } else {
            switch (keycode()) {
            case VK_UP:
                if (prow > 0) --prow;
                else if (ptop > 0) --ptop;
                break;
            case VK_DOWN:
                if (prow < 3) ++prow;
                else if (ptop + 4 <= n) ++ptop;
                break;
            case 'Z':
            case VK_RETURN: pick = ptop + prow; break;
            case VK_ESCAPE: return 1;
            default: break;
            }
        }
        // The hand can stand on a row with no marker: with two markers, ptop 0 and prow 3 give 3 >
        // 1, and the loop simply goes on.
        if (pick >= 0 && pick <= n) {
            chosen = markers[size_t(pick)];
            return 0;
        }
    }
}

class SoundEditor {
public:
    // Uses t_ to set top_, which works because t_ is declared first and members are initialised in
    // that order.
    explicit SoundEditor(int mode) : t_(soundtable(mode)), top_(t_.start) {
        showworking();
        ptrs_ = readsoundpointers(t_);
    }

    void run() {
        bool redraw = true;
        for (;;) {
            if (redraw) drawpage();
            // Redrawing is the default; the handlers clear the flag when the canvas is still
            // right.
            redraw = true;
            show();
            waitinput();
            if (g.quitflag) return;
            if (g.clickgrid ? !click(redraw) : !key(redraw)) return;
        }
    }

private:
    // The canvas: the hex list, its scroll bars and the marker fields.
    void drawpage() {
        int c = g.canvasgrid;
        // The clamp keeps a negative row count from turning into a huge vector size.
        std::vector<int> bytes(size_t(std::max(g.hexrows, 0)));
        readrombytes(top_, bytes);
        drawhexlist(top_, bytes, 0);
        if (top_ > t_.start)
            drawscrollbar(c, g.hexvaluex1, g.hexscrollupy, g.hexvaluex2, g.hexscrollupy + g.hexscrollheight - 1,
                          g.upglyph, g.hexvaluex1 + 12);
        // True while the byte just below the page still belongs to the region, the same condition
        // under which scrolldown moves.
        if (top_ + g.hexrows <= t_.end)
            drawscrollbar(c, g.hexvaluex1, g.hexscrolldowny, g.hexvaluex2,
                          g.hexscrolldowny + g.hexscrollheight - 1, g.downglyph, g.hexvaluex1 + 12);
        // Kept as a member so that show can ask about the hand's row without searching the
        // pointers again. It matches the page only as long as each change of top_ or ptrs_ is
        // followed by a redraw.
        page_ = soundmarkerpage(t_, ptrs_, top_, int(bytes.size()));
        for (int r = 0; r < int(page_.size()); ++r) {
            const std::vector<SoundMarker>& m = page_[size_t(r)];
            // After a jump close to the end of the region, the lower rows lie past it and get no
            // field.
            if (m.empty() || !insoundregion(t_, top_ + r)) continue;
            int y = hexrowtexty(r);
            fillbox(c, fieldx1, y - 2, fieldx2, y + 9, g.fieldcolour);
            // Only one label fits the field, so several markers are shown as dots and told apart
            // in pickmarker.
            if (m.size() == 1)
                drawtext(c, soundlabel(t_, m[0]), labelx, y, g.fieldtextcolour);
            else
                drawglyph(c, g.dotsglyph, labelx, y, g.fieldtextcolour);
            drawline(c, g.hexvaluex2 + 1, y + 3, fieldx1 - 1, y + 3, g.dividercolour);
        }
    }

    bool rowhasmarker(int r) const {
        return r >= 0 && r < int(page_.size()) && !page_[size_t(r)].empty() && insoundregion(t_, top_ + r);
    }

    // The display: the canvas, the three help lines of the state and the hand.
    void show() {
        int d = g.displaygrid, h = g.logicalheight;
        canvastodisplay();
        fillbox(d, 0, h - 24, g.logicalwidth - 1, h - 1, g.helplinecolour);
        std::string l1, l2, l3;
        // A move in progress outranks the marker focus, here and in the place of the hand, because
        // the next choice is a byte.
        if (moving_) {
            l1 = " select new position";
            l2 = " up/down:move  esc:cancel  tab:jump";
            l3 = " Z:select  LMB:select";
        } else if (markerfocus_) {
            l1 = " select sound marker";
            l2 = " up/down:move  left:bytes  tab:jump";
            l3 = std::string(" esc:exit  LMB:select") + (rowhasmarker(row_) ? "  Z:move" : "");
        } else {
            l1 = " select byte";
            l2 = " up/down:move  right:sounds  Z:edit";
            l3 = " esc:exit  LMB:select  tab:jump";
        }
        drawtext(d, l1, 0, h - 24, g.helplinetextcolour);
        drawtext(d, l2, 0, h - 16, g.helplinetextcolour);
        drawtext(d, l3, 0, h - 8, g.helplinetextcolour);
        drawhand(d, markerfocus_ && !moving_ ? markerhandx : g.hexvaluex1 - 8, hexrowtexty(row_));
        presentscreen();
    }

    // false when the editor is to be left.
    bool key(bool& redraw) {
        switch (keycode()) {
        case VK_UP:
            // The hand is drawn on the display only, so moving it leaves the canvas valid. At the
            // edge the page scrolls instead, and the scroll function reports whether a redraw is
            // due.
            redraw = false;
            if (row_ > 0) --row_;
            else redraw = scrollup();
            break;
        case VK_DOWN:
            redraw = false;
            if (row_ < g.hexrows - 1) ++row_;
            else redraw = scrolldown();
            break;
        case VK_LEFT:
            markerfocus_ = false;
            redraw = false;
            break;
        case VK_RIGHT:
            // The marker column stays closed during a move, since the target has to be a byte.
            if (!moving_) markerfocus_ = true;
            redraw = false;
            break;
        case 'Z':
        case VK_RETURN:
            if (moving_) putdown(row_);
            else if (markerfocus_) pickup(row_);
            else editbyte(row_);
            break;
        case VK_TAB: jump(); break;
        case VK_ESCAPE:
            // During a move Esc gives up the move only; a second Esc leaves the editor.
            if (!moving_) return false;
            cancelmove();
            break;
        default: redraw = false; break;
        }
        // A dialog opened from here may have ended with the window closing, and then the editor
        // must end too.
        return !g.quitflag;
    }

    // Clicks act on the row under the pointer and leave row_ alone. As in key, false means leave;
    // button 0 does that and button 1 jumps.
    bool click(bool& redraw) {
        int x = g.clickx, y = g.clicky;
        if (int b = hexbuttonat(x, y); b >= 0) {
            if (b == 0) return false;
            if (b == 1) jump();
        } else if (x >= g.hexvaluex1 && x <= g.hexvaluex2) {
            // The sign gives the direction: negative for the upper scroll bar, positive for the
            // lower.
            if (hexscrollat(y) < 0) {
                redraw = scrollup();
            } else if (hexscrollat(y) > 0) {
                redraw = scrolldown();
            } else if (y >= g.hexlisttop && y <= g.hexlistbottom && hexclickrow(y) >= 0) {
                if (moving_) putdown(hexclickrow(y));
                else editbyte(hexclickrow(y));
            }
        } else if (x >= fieldx1 && x <= fieldx2 && hexclickrow(y) >= 0) {
            pickup(hexclickrow(y));
        }
        return !g.quitflag;
    }

    // Returns whether the page moved, which the callers use directly as the redraw flag.
    bool scrollup() {
        if (top_ <= t_.start) return false;
        --top_;
        return true;
    }
    bool scrolldown() {
        // With 16 rows and a region ending at 0x1FF, top_ stops at 0x1F0: 0x1F0 + 16 is 0x200,
        // beyond the end, and the last row shows 0x1FF.
        if (top_ + g.hexrows > t_.end) return false;
        ++top_;
        return true;
    }

    // The address becomes the first row even near the end of the region. moving_ is untouched, so
    // a picked-up marker can be carried to a distant byte this way.
    void jump() {
        int address = 0;
        if (askhexaddress(address, 3) == 0 && insoundregion(t_, address)) {
            top_ = address;
            row_ = 0;
        }
    }

    void editbyte(int r) {
        int p = top_ + r;
        // The page can reach past the region, and those bytes must not be edited.
        if (!insoundregion(t_, p)) return;
        int y = hexrowtexty(r), x2 = g.hexvaluex2;
        // Clears the strip beside the value, where a marker's connecting line may run, to make
        // room for the input. The redraw that follows restores it.
        fillbox(g.canvasgrid, x2 + 1, y, x2 + 47, y + 7, g.panelcolour);
        int v = 0;
        if (askvalue(v, 0, 2, 3, x2 + 9, x2 + 40, y - 2, y + 9, 8, 2) == 0) writerombyte(p, v & 0xFF);
    }

    // Starts a move by changing the editor's state only. An empty byte, a position outside the
    // region or a cancelled choice leaves that state as it was.
    void pickup(int r) {
        int p = top_ + r;
        if (!insoundregion(t_, p)) return;
        std::vector<SoundMarker> markers = soundmarkersat(t_, ptrs_, p);
        if (markers.empty()) return;
        SoundMarker m = markers[0];
        // The box is 96 high, so limiting its top to 192 keeps its bottom at 287 or above.
        if (markers.size() > 1 && pickmarker(t_, markers, std::min(hexrowtexty(r), 192), m) != 0) return;
        picked_ = m;
        oldpos_ = p;
        moving_ = true;
        markerfocus_ = false;
    }

    // A put-down the region or the bank refuses leaves the move going.
    void putdown(int r) {
        // On success ptrs_ already holds the new position, so the next drawpage shows the marker
        // there without rereading the table.
        if (putsoundmarker(t_, ptrs_, picked_, top_ + r)) moving_ = false;
    }

    // The untouched marker comes to the first row, under the hand.
    void cancelmove() {
        // There is nothing to undo in the working copy, because pickup wrote nothing. With the
        // focus back on the markers, Z can pick one up again at once.
        moving_ = false;
        top_ = oldpos_;
        row_ = 0;
        markerfocus_ = true;
    }

    SoundTable t_;
    SoundPointers ptrs_;
    int top_ = 0;
    // The hand's row on the page; the byte it stands for is top_ + row_.
    int row_ = 0;
    bool markerfocus_ = false;
    bool moving_ = false;
    SoundMarker picked_;
    // Where the marker was picked up, needed because the page may scroll or jump before the move
    // is cancelled.
    int oldpos_ = 0;
    std::vector<std::vector<SoundMarker>> page_;
};

}  // namespace

int editsounddata(int mode) {
    SoundEditor editor(mode);
    editor.run();
    return 0;
}

}  // namespace qv
