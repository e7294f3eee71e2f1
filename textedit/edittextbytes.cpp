/*
 * Shows a text as a scrolling grid of bytes and changes it byte by byte. The editor object holds
 * the working text in the same view structure the drawing function takes, so what is edited is
 * what is drawn. Each pass waits for a click or key, applies it, then rebuilds the operand marks
 * and redraws, since one changed byte can alter the role of those after it. Clicks act on the cell
 * under the pointer, keys on the cell under the hand. The caller's string is written once, on
 * leaving, and there is no way out that drops the edits.
 */
#include "textedit/edittextbytes.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/roomrecords.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "textedit/eventeditor.h"
#include "textedit/pickchar.h"
#include "textedit/textpreview.h"
#include "textedit/typetext.h"

namespace qv {

namespace {

// The page holds 55 bytes. Scrolling moves by one row of 11, which keeps the first byte shown a
// multiple of 11.
constexpr int rows = 5, columns = 11, shown = rows * columns;

int cellx(int column) { return 16 + 24 * column; }
int celly(int row) { return 80 + 32 * row; }

void drawbutton(int c, int x1, int y1, const char* caption, int tx) {
    fillbox(c, x1, y1, x1 + 79, y1 + 15, g.buttoncolour);
    drawtext(c, caption, tx, y1 + 4, g.buttontextcolour);
}

class ByteEditor {
public:
    ByteEditor(std::string& text, int kind, int baselength, int used, int space, TextTable& texts)
        : text_(text), texts_(texts) {
        v_.text = text;
        v_.drawingkind = kind;
        v_.baselength = baselength;
        v_.used = used;
        v_.space = space;
        // drawtextbytes does not work out the marks itself, so they must be ready before the first
        // draw in run.
        v_.marks = operandmarks(v_.text, kind);
    }

    int run() {
        // The picture takes its glyphs from the cache, which therefore has to be filled before the
        // first draw.
        if (!g.glyphcachevalid) predrawfont();
        drawtextbytes(v_);
        for (;;) {
            canvastodisplay();
            // 24 * column_ is 16 left of cellx, so the hand points at the cell without covering
            // it.
            drawhand(g.displaygrid, 24 * column_, celly(row_));
            presentscreen();
            waitinput(1);
            if (g.quitflag) return leave();
            if (g.clickgrid != 0) {
                if (click()) return leave();
            } else if (key()) {
                return leave();
            }
            v_.marks = operandmarks(v_.text, v_.drawingkind);
            drawtextbytes(v_);
        }
    }

private:
    int length() const { return int(v_.text.size()); }
    // The hand may stand on an empty cell past the end of the text, so each method given this
    // position checks it against the length first.
    int handpos() const { return v_.top + columns * row_ + column_; }

    int leave() {
        // Quitting comes through here too, so the edits reach the caller in that case as well.
        text_ = v_.text;
        return 0;
    }

    // True when the click leaves the screen.
    bool click() {
        const int x = g.clickx, y = g.clicky;
        // Buttons are 80 wide on a pitch of 88, which makes three places: x 16 to 95 is Exit, x
        // 192 to 271 is Preview, and the middle place has no button and is ignored.
        if (y >= 40 && y <= 55 && x >= 16 && (x - 16) % 88 < 80) {
            const int b = (x - 16) / 88;
            if (b == 0) return true;
            if (b == 2) preview();
            return false;
        }
        if (clickin(16, 64, 55, 71)) {
            scrollup();
            return false;
        }
        if (clickin(232, 228, 271, 235)) {
            scrolldown();
            return false;
        }
        if (x < 16 || y < 72) return false;
        // The hit area starts 8 above the glyph and is 16 wide and 27 high in a cell of 24 by 32.
        // A click at x 70, y 110 gives column 2, row 1, so byte 13 when top is 0; the remainders 6
        // and 6 lie inside it.
        const int c = (x - 16) / 24, r = (y - 72) / 32;
        if ((x - 16) % 24 >= 16 || c > 10 || (y - 72) % 32 >= 27 || r > 4) return false;
        const int pos = v_.top + columns * r + c;
        if (pos >= length()) return false;
        // Up to column 7 the popup's x is 16 right of the cell's, from column 8 on 64 left of it:
        // 200 for column 7, 144 for column 8. This keeps it from running off the right side.
        const int px = c <= 7 ? 24 * c + 32 : 24 * c - 48;
        switch (editpopup(px, celly(r), 3)) {
        case 2: edit(pos, c, r); break;
        case 3: insert(pos); break;
        case 4: remove(pos); break;
        default: break;
        }
        return false;
    }

    // True when the key leaves the screen.
    bool key() {
        const int pos = handpos();
        switch (keycode()) {
        case VK_RETURN:
        case VK_ESCAPE: return true;
        case VK_TAB: preview(); break;
        case 'Z': edit(pos, column_, row_); break;
        case 'X':
        case VK_INSERT: insert(pos); break;
        case 'C':
        case VK_DELETE: remove(pos); break;
        case 'V': type(pos); break;
        case 'K': events(); break;
        case VK_BACK: backdelete(pos); break;
        case VK_UP:
            // At the top or bottom row the hand stays put and the page scrolls under it.
            if (row_ > 0) --row_;
            else scrollup();
            break;
        case VK_DOWN:
            if (row_ < rows - 1) ++row_;
            else scrolldown();
            break;
        case VK_LEFT: column_ = std::max(column_ - 1, 0); break;
        case VK_RIGHT: column_ = std::min(column_ + 1, columns - 1); break;
        default: break;
        }
        return false;
    }

    void scrollup() {
        if (v_.top > 0) v_.top = std::max(v_.top - columns, 0);
    }
    void scrolldown() {
        // Stops once the last byte is on the page: with 60 bytes, top goes from 0 to 11 and no
        // further, as 11 + 55 is past 60.
        if (v_.top + shown < length()) v_.top += columns;
    }

    void preview() {
        std::string copy = v_.text;
        previewtext(copy, v_.drawingkind, texts_, 0);
    }

    // The closing byte cannot be edited: a character through the picker, an
    // operand byte as two hex digits over its own digits.
    void edit(int pos, int column, int row) {
        if (pos < 0 || pos >= length() - 1) return;
        // A control code has mark 0 itself, so it goes through the picker like a character.
        // Replacing it can turn the bytes after it into operands or back, which the next pass of
        // run shows.
        std::vector<int> marks = operandmarks(v_.text, v_.drawingkind);
        if (marks[size_t(pos)] == 0) {
            int b = (unsigned char)v_.text[size_t(pos)];
            if (pickchar(b, v_.drawingkind) == 0) v_.text[size_t(pos)] = char(b & 0xFF);
        } else {
            // 92 is the first row's y of 80 plus the 12 by which drawtextbytes sets the digits
            // below the glyph.
            const int x = cellx(column), y = 92 + 32 * row;
            int value = 0;
            if (askvalue(value, 0, 2, 3, x - 8, x + 23, y - 2, y + 10, 8, 2) == 0)
                v_.text[size_t(pos)] = char(value & 0xFF);
        }
    }

    void insert(int pos) {
        // The closing byte's position is accepted here, though edit and remove refuse it;
        // otherwise nothing could be added at the end of the text.
        if (pos >= 0 && pos < length()) insertbyte(v_.text, 0x80, pos);
    }

    void remove(int pos) {
        if (pos >= 0 && pos < length() - 1) deletebyte(v_.text, pos);
    }

    // A run typed through the key table goes in before the hand's byte,
    // compressed to dual tiles, without a question.
    void type(int pos) {
        if (pos >= length() || g.typenames == 0) return;
        std::string copy = v_.text;
        const int inset = textcolumn(copy, pos, v_.drawingkind, texts_);
        std::string run;
        if (typetext(run, inset, v_.drawingkind) != 0) return;
        // The run's last byte is left out of the splice. The test is needed because pop_back on an
        // empty string is undefined.
        if (!run.empty()) run.pop_back();
        applydte(run);
        // At position 3 of a 10-byte text, bytes 0 to 2 stay in front and 3 to 9 follow the run.
        // As the position is below the length, the closing byte is always in the second part and
        // stays last.
        v_.text = v_.text.substr(0, size_t(pos)) + run + v_.text.substr(size_t(pos));
    }

    void events() {
        std::vector<std::string> rooms;
        loadrooms(rooms);
        editevent(v_.text, v_.drawingkind, 1, texts_, -1, rooms, std::string(), 0);
    }

    void backdelete(int pos) {
        // The byte before the hand goes, so the hand may stand on the closing byte but not past
        // it, nor on byte 0.
        if (pos - 1 < 0 || pos - 1 >= length() - 1) return;
        deletebyte(v_.text, pos - 1);
        // The hand steps back with the deletion to stay on the same byte: from 14 (row 1, column
        // 3) to 13. In the page's first cell the page scrolls up a row and the hand goes to column
        // 10, again one position back.
        if (column_ > 0) {
            --column_;
        } else if (row_ > 0) {
            --row_;
            column_ = columns - 1;
        } else if (v_.top > 0) {
            v_.top -= columns;
            column_ = columns - 1;
        }
    }

    std::string& text_;
    TextTable& texts_;
    TextBytesView v_;
    int row_ = 0, column_ = 0;
};

}  // namespace

std::vector<int> operandmarks(const std::string& text, int drawingkind) {
    std::vector<int> marks(text.size(), 0);
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = size_t(ctrlargs((unsigned char)text[i], drawingkind));
        for (size_t k = 1; k <= n && i + k < text.size(); ++k) marks[i + k] = 1;
        // Jumping over the operands keeps an operand that happens to equal a control code from
        // being read as one. With two operands at byte 0, bytes 1 and 2 are marked and the walk
        // goes on at 3.
        i += 1 + n;
    }
    return marks;
}

void drawtextbytes(const TextBytesView& v) {
    const int c = g.canvasgrid, length = int(v.text.size());
    clearcanvas();
    fillbox(c, 8, 16, 279, 247, g.panelcolour);
    drawtext(c, "current:", 16, 24, g.paneltextcolour);
    drawtext(c, rightjustified(length, 4), 88, 24, g.paneltextcolour);
    const int total = v.used - v.baselength + length;
    drawtext(c, "total:", 128, 24, g.paneltextcolour);
    drawtext(c, rightjustified(total, 5), 184, 24, total > v.space ? g.warningcolour : g.paneltextcolour);
    drawglyph(c, 0x2F, 224, 24, g.paneltextcolour);
    drawtext(c, rightjustified(v.space, 5), 232, 24, g.paneltextcolour);
    drawbutton(c, 16, 40, "   Exit   ", 16);
    drawbutton(c, 192, 40, " Preview  ", 196);
    if (v.top > 0) drawscrollbar(c, 16, 64, 55, 71, g.upglyph, 32);
    // The same test as in scrolldown, so the bar is shown exactly when there is something to
    // scroll to; the bar above matches scrollup.
    if (v.top + shown < length) drawscrollbar(c, 232, 228, 271, 235, g.downglyph, 248);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col) {
            const int i = v.top + columns * r + col;
            if (i < 0 || i >= length) continue;
            // Without the cast, bytes from 0x80 up could come out negative and give wrong digits
            // and glyphs.
            const int b = (unsigned char)v.text[size_t(i)], x = cellx(col), y = celly(r);
            drawtext(c, hexdigits(b, 2), x, y + 12, g.paneltextcolour);
            fillbox(c, x, y, x + 15, y + 7, g.fieldcolour);
            // Marks shorter than the text are tolerated: a byte without one is drawn as a
            // character.
            if (size_t(i) < v.marks.size() && v.marks[size_t(i)] == 1)
                drawglyph(c, g.ovalglyph, x, y, g.fieldtextcolour);
            else
                drawgamechar(c, b, x, y, 1, v.drawingkind);
        }
    fillbox(c, 0, 264, 287, 287, g.helplinecolour);
    drawtext(c, " arrows:move  LMB:select", 0, 264, g.helplinetextcolour);
    drawtext(c, " esc:exit  tab:preview", 0, 272, g.helplinetextcolour);
    drawtext(c, " Z:edit  X:insert  C:delete", 0, 280, g.helplinetextcolour);
}

int edittextbytes(std::string& text, int drawingkind, int baselength, int used, int space, TextTable& texts) {
    return ByteEditor(text, drawingkind, baselength, used, space, texts).run();
}

}  // namespace qv
