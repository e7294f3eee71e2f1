/*
 * Runs the typing screen: each pass redraws the whole picture from the state, waits for one input
 * and changes the run or a setting. The run ends in its closing 0x00 throughout; typing inserts
 * before that byte and backspace removes the one before it. The grid walk splits the run into
 * codes with their operands, turns each into cells and moves a column and row along as the game
 * text wraps or breaks. The caller's text is replaced only on save.
 */
#include "textedit/typetext.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listedit.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "text/codec.h"
#include "textedit/pickchar.h"
#include "textedit/typingcells.h"
#include "textedit/viewsettings.h"

namespace qv {

namespace {

constexpr int lastrow = 16;   // the grid holds rows 0..16 of 20 columns

// Lays the typed run out on the grid, one cell after another, with the
// cursor after the last byte before the closing one.
class TypeGrid {
public:
    // Centres the text width in the 20 columns, rounding down: width 18 gives margin 1, width 17
    // also 1, width 20 gives 0. The state is held by reference and the row starts at 0 only here,
    // so one object serves one draw.
    TypeGrid(const TypeTextState& s, int kind) : s_(s), kind_(kind), margin_((20 - s.width) / 2) {}

    void draw() {
        const int c = g.canvasgrid;
        col_ = margin_;
        // The inset advances the column itself instead of going through cell, so it does not wrap
        // at the text width. With margin 1, an inset of 19 ends at column 20, which place shows at
        // the start of the next row.
        for (int i = 0; i < s_.inset; ++i) {
            int x = 0, y = 0;
            if (place(x, y)) drawgamecell(c, CellShow::Block, 0, x, y, kind_);
            ++col_;
        }
        const std::string& run = s_.run;
        const size_t closing = run.empty() ? 0 : run.size() - 1;
        size_t pos = 0;
        for (;;) {
            if (row_ > lastrow) {
                // The dots go on row 17, just below the grid: 84 + 8 * 17 = 220.
                drawglyph(c, g.dotsglyph, 64 + 8 * margin_, 220, g.fieldtextcolour);
                return;
            }
            if (pos >= closing) {
                int x = 0, y = 0;
                if (place(x, y)) drawline(c, x, y + 9, x + 7, y + 9, g.entrycursorcolour);
                return;
            }
            const int code = static_cast<unsigned char>(run[pos]);
            // A control code at the end may still lack operands, and the closing byte must not be
            // taken for one. With a code that wants two, one typed and then the 0x00, closing is 2
            // and pos 0, so n is 1.
            const size_t n = std::min(size_t(ctrlargs(code, kind_)), closing - pos - 1);
            pos += 1 + n;
            element(code, int(n));
        }
    }

private:
    enum Class { LineBreak, Control, Boxes, DualTile, Glyph };

    Class classify(int code) const {
        // These fixed codes are settled before the rune kinds, which depend on loaded values, get
        // a say.
        switch (code) {
        case 0x0A: case 0x0D: case 0x14: case 0x3B: return LineBreak;
        case 0x01: return Control;
        case 0x19: return Boxes;
        default: break;
        }
        const int kind = runekind(code);
        if (kind == g.kinddte1 || kind == g.kinddte2) return DualTile;
        if (kind == g.kindcontrol) return Control;
        return Glyph;
    }

    void element(int code, int n) {
        const Class what = classify(code);
        const bool breaks = what == LineBreak;
        switch (what) {
        case LineBreak:
        case Control:
            cell(breaks, CellShow::Label, code);
            for (int i = 0; i < n; ++i) cell(breaks, CellShow::Oval, 0);
            break;
        case Boxes:
            cell(false, CellShow::Label, code);
            // Three blocks stand for each operand, so one operand makes four cells with the label.
            for (int i = 0; i < 3 * n; ++i) cell(false, CellShow::Block, 0);
            break;
        case DualTile: {
            int tile1 = 0xFF, tile2 = 0xFF;
            dtepair(code, tile1, tile2);
            // The halves are separate cells, so a wrap can fall between them.
            cell(false, CellShow::Tile, tile1);
            cell(false, CellShow::Tile, tile2);
            break;
        }
        case Glyph: cell(false, CellShow::Label, code); break;
        }
        if (breaks) {
            // A wrapped line also goes down 2 rows; 0x0A moves half of that and 0x3B twice. The
            // column returns to the margin, so the inset applies to the first line only.
            row_ += code == 0x0A ? 1 : code == 0x3B ? 4 : 2;
            col_ = margin_;
        }
    }

    // The top-left of the cell at the current column and row; a column past
    // the grid's right edge goes on in the row below. false below the grid.
    bool place(int& x, int& y) const {
        int col = col_, row = row_;
        if (col >= 20) {
            // Column 20 becomes column 0 one row down, and column 41 becomes column 1 two rows
            // down. The stored column and row stay as they are.
            row += 1 + (col - 20) / 20;
            col = (col - 20) % 20;
        }
        x = 64 + 8 * col;
        y = 84 + 8 * row;
        return row <= lastrow;
    }

    // Draws one cell where it goes; a line break's own cells never wrap.
    void cell(bool linebreak, CellShow show, int code) {
        int x = 0, y = 0;
        if (!place(x, y)) return;
        drawgamecell(g.canvasgrid, show, code, x, y, kind_);
        ++col_;
        // Width 18 with margin 1 wraps once the column reaches 19, after 18 cells. A break's own
        // cells are left out because element moves the row for them, and a wrap as well would
        // count twice.
        if (s_.wrap && !linebreak && col_ - margin_ >= s_.width) {
            row_ += 2;
            col_ = margin_;
        }
    }

    const TypeTextState& s_;
    int kind_, margin_;
    int col_ = 0, row_ = 0;
};

}  // namespace

void drawtypetext(const TypeTextState& s, int drawingkind) {
    const int c = g.canvasgrid;
    clearcanvas();
    fillbox(c, 48, 12, 239, 243, g.panelcolour);
    fillbox(c, 64, 28, 127, 43, g.buttoncolour);
    drawtext(c, "  Save  ", 64, 32, g.buttontextcolour);
    fillbox(c, 64, 52, 127, 67, g.buttoncolour);
    drawtext(c, " Cancel ", 64, 56, g.buttontextcolour);
    drawviewsettings(28, s.width, s.wrap, s.inset);
    // Must be the same formula as the margin in TypeGrid, or the text would not sit on its lighter
    // strip. Width 18 gives a strip from x 72 to 215.
    const int m = (20 - s.width) / 2;
    fillbox(c, 64, 76, 223, 227, gameshade(1));
    fillbox(c, 64 + 8 * m, 76, 64 + 8 * m + 8 * s.width - 1, 227, gameshade(0));
    fillbox(c, 0, 256, 287, 287, g.helplinecolour);
    drawtext(c, " type text with keyboard", 0, 256, g.helplinetextcolour);
    drawtext(c, " insert:save  esc:cancel  LMB:select", 0, 264, g.helplinetextcolour);
    drawtext(c, " enter:newline  backspace:backspace", 0, 272, g.helplinetextcolour);
    drawtext(c, " ctrl:width  alt:wrap  tab:inset", 0, 280, g.helplinetextcolour);
    TypeGrid(s, drawingkind).draw();
}

int typetext(std::string& text, int inset, int drawingkind) {
    TypeTextState s;
    s.wrap = drawingkind ? 1 : 0;
    s.inset = std::clamp(inset, 0, 19);
    // The last code typed by key or picked, which the character choice starts from.
    int lastcode = 0;
    // The index is that of the closing 0x00, so the new byte goes in before it.
    auto type = [&](int code) { insertbyte(s.run, code, int(s.run.size()) - 1); };
    for (;;) {
        drawtypetext(s, drawingkind);
        canvastodisplay();
        presentscreen();
        waitinput();
        if (g.quitflag) return 1;
        const int k = g.clickgrid ? 0 : keycode();
        if (k == VK_INSERT || clickin(64, 28, 127, 43)) {
            text = s.run;
            return 0;
        }
        if (k == VK_ESCAPE || clickin(64, 52, 127, 67)) return 1;
        if (k == VK_CONTROL || clickin(192, 25, 223, 37)) {
            entersetting(s.width, 1, 20, 25, 38, 3);
        } else if (k == VK_MENU || clickin(184, 41, 223, 53)) {
            s.wrap = s.wrap ? 0 : 1;
        } else if (k == VK_TAB || clickin(192, 57, 223, 69)) {
            entersetting(s.inset, 0, 19, 57, 70, 3);
        } else if (k == VK_PAUSE) {
            if (pickchar(lastcode, drawingkind) == 0) type(lastcode);
        } else if (k == VK_BACK) {
            // Size 1 means only the closing byte is left. A code with operands goes away one byte
            // at a time.
            if (s.run.size() > 1) deletebyte(s.run, int(s.run.size()) - 2);
        } else if (k == VK_RETURN) {
            type(0x0D);
        } else if (!g.clickgrid) {
            // A key the key table leaves unmapped types nothing: a 0x00 in the
            // middle of the run would end the text there.
            int code = 0;
            if (typedgamecode(typedchar(), code) == 0) {
                lastcode = code;
                type(code);
            }
        }
    }
}

}  // namespace qv
