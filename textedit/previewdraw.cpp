/*
 * Lays out one game text in cells of 8 pixels and paints the part that falls in the display area.
 * drawpreviewtext clears the area and lets a PreviewWalk read the bytes; element turns a code into
 * line moves or cells, and cell draws one and advances the column. Row and column live in the
 * walk, so the rows above the scroll position are walked too, though not drawn. The walk stops at
 * the text's end or below the last row shown, and which of the two it was decides whether the down
 * arrow appears.
 */
#include "textedit/previewdraw.h"

#include <algorithm>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/codec.h"
#include "textedit/typingcells.h"

namespace qv {

namespace {

// The area is 160 pixels wide, 20 columns, and 152 high, 19 rows. Cells start at y 96, so the 18
// rows shown fill 96 to 239 and one row stays free above the first.
constexpr int areax = 64, areatop = 88, areabottom = 239, arearight = 223;
constexpr int rowsshown = 18;

// The walk over the text and at most one nested text, with the row and
// column of the next cell.
class PreviewWalk {
public:
    PreviewWalk(int grid, int kind, const PreviewLayout& view)
        : grid_(grid), kind_(kind), view_(view), margin_(previewmargin(view.width)) {
        column_ = margin_ + view.inset;
    }

    bool visible() const { return row_ - view_.scroll < rowsshown; }

    // Walks text (and the texts it cites) until it ends or leaves the rows shown.
    bool walk(const std::string& outer, const TextTable& texts) {
        const std::string* text = &outer;
        size_t pos = 0, resume = 0;
        bool nested = false;
        while (visible()) {
            if (pos >= text->size() || text->at(pos) == '\0' || text->at(pos) == '\x04') {
                if (!nested) return true;
                text = &outer;
                pos = resume;
                nested = false;
                continue;
            }
            const int b = static_cast<unsigned char>((*text)[pos]);
            const int n = ctrlargs(b, kind_);
            // An operand cut off by the text's end keeps the value of b: a lone 0x01 there has
            // op[0] 1, which neither the test for 9 nor element acts on.
            int op[2] = {b, b};
            for (int i = 0; i < n && i < 2; ++i)
                if (pos + 1 + size_t(i) < text->size()) op[i] = static_cast<unsigned char>((*text)[pos + 1 + size_t(i)]);
            pos += 1 + size_t(n);
            if (b == 0x01 && op[0] == 9) {
                // Only the outer text may pull in another. A citation inside a nested text becomes
                // a label such as 010905, so texts that cite each other cannot keep the walk going
                // for ever.
                if (!nested && op[1] < int(texts.size())) {
                    resume = pos;
                    text = &texts[size_t(op[1])];
                    pos = 0;
                    nested = true;
                } else {
                    label(hexdigits(1, 2) + hexdigits(9, 2) + hexdigits(op[1], 2));
                }
                continue;
            }
            element(b, op);
        }
        return false;
    }

private:
    enum CellKind { Glyph, Tile, Square, Block, Label, Empty };

    void element(int b, const int* op) {
        switch (b) {
        case 0x01:
            if (op[0] == 5 || op[0] == 6 || op[0] == 8) windowbreak();
            return;
        case 0x14: windowbreak(); return;
        case 0x02: case 0x0C: case 0x11: case 0x12: case 0x13: case 0x15: case 0x16: case 0x1A: return;
        case 0x0A: newline(1); return;
        case 0x0D: newline(2); return;
        case 0x3B: newline(4); return;
        case 0x19: label(hexdigits(0x19, 2) + hexdigits(op[0], 2)); return;
        case 0x20: cell(Tile, op[0] ^ 0x80); return;
        case 0x21: cell(Tile, op[1] ^ 0x80); return;
        case 0x22: case 0x37:
            cell(Block, 0);
            cell(Empty, 0);
            return;
        case 0x23: case 0x24: case 0x26: case 0x27: case 0x28: case 0x29: case 0x2A: case 0x2B: case 0x2C:
        case 0x33: case 0x34: case 0x36: case 0x3C:
            for (int i = charwidth(b, kind_); i > 0; --i) cell(Square, 0);
            return;
        case 0x25: case 0x2D: case 0x2E: case 0x2F: case 0x30: case 0x31: case 0x38: case 0x39: case 0x3A:
            cell(Glyph, b);
            for (int i = charwidth(b, kind_) - 1; i > 0; --i) cell(Square, 0);
            return;
        default: break;
        }
        // Reached only by codes the switch does not name, so a case above wins over the code's
        // kind.
        const int rk = runekind(b);
        if (rk == g.kinddte1 || rk == g.kinddte2) {
            int tile1 = 0xFF, tile2 = 0xFF;
            dtepair(b, tile1, tile2);
            cell(Tile, tile1);
            cell(Tile, tile2);
            return;
        }
        cell(Glyph, b);
    }

    void label(const std::string& s) {
        for (char c : s) cell(Label, static_cast<unsigned char>(c));
    }

    void newline(int rows) {
        row_ += rows;
        column_ = margin_;
    }

    void windowbreak() {
        row_ += 2;
        // visible() tests only the lower end of the rows shown, hence the separate test against
        // scroll.
        if (row_ >= view_.scroll && visible()) {
            const int x0 = areax + 8 * margin_, y = 96 + 8 * (row_ - view_.scroll);
            fillbox(grid_, x0 + 2, y + 3, x0 + 8 * view_.width - 3, y + 4, gameshade(2));
        }
        row_ += 2;
        column_ = margin_;
    }

    // Places one cell at the walk's row and column: past the area's right
    // edge it goes on in the row just below; it is drawn only within the rows
    // shown and at most one row below its line.
    void cell(CellKind what, int code) {
        // Column 22 on row 5 lands in column 2 of row 6.
        int r = row_, c = column_;
        if (c >= 20) {
            r = row_ + 1 + (c - 20) / 20;
            c = (c - 20) % 20;
        }
        // The upper test takes the line's own row, so the overflow of a line above the scroll
        // position stays undrawn even where its row is shown. Cells from column 40 on are counted
        // but not drawn.
        if (row_ >= view_.scroll && r - view_.scroll < rowsshown && column_ <= 39) {
            const int x = areax + 8 * c, y = 96 + 8 * (r - view_.scroll);
            switch (what) {
            case Glyph: drawgamecell(grid_, CellShow::Label, code, x, y, kind_); break;
            case Tile: drawgamecell(grid_, CellShow::Tile, code, x, y, kind_); break;
            case Square: drawgamecell(grid_, CellShow::Block, 0, x, y, kind_); break;
            // Reaches 7 pixels into the row above. In column 19 x is 216, so the right edge is cut
            // from 231 to 223.
            case Block: fillbox(grid_, x + 1, y - 7, std::min(x + 15, arearight), y + 7, gameshade(2)); break;
            case Label: drawglyph(grid_, code, x, y, g.fieldtextcolour); break;
            case Empty: break;
            }
        }
        ++column_;
        // With width 18 the margin is 1: after the cell in column 18 the column is 19 and the line
        // breaks. An inset uses up part of the first line's width.
        if (view_.wrap && column_ - margin_ >= view_.width) newline(2);
    }

    int grid_, kind_;
    const PreviewLayout& view_;
    int margin_;
    int row_ = 0, column_ = 0;
};

}  // namespace

bool drawpreviewtext(int grid, const std::string& text, int kind, const TextTable& texts, const PreviewLayout& view) {
    const int margin = previewmargin(view.width);
    fillbox(grid, areax, areatop, arearight, areabottom, gameshade(1));
    fillbox(grid, areax + 8 * margin, areatop, areax + 8 * margin + 8 * view.width - 1, areabottom, gameshade(0));
    PreviewWalk walk(grid, kind, view);
    const bool ended = walk.walk(text, texts);
    // Painted on every call, after the walk, so that an arrow from an earlier draw disappears once
    // there is nothing more to scroll to.
    fillbox(grid, areax, 80, arearight, 87, g.panelcolour);
    fillbox(grid, areax, 240, arearight, 247, g.panelcolour);
    if (view.scroll > 0) drawscrollbar(grid, areax, 80, arearight, 87, g.upglyph, 140);
    if (!ended) drawscrollbar(grid, areax, 240, arearight, 247, g.downglyph, 140);
    return ended;
}

}  // namespace qv
