/*
 * Lays a text out on the field of display cells while counting the game's own columns beside them,
 * and maps between bytes and cells. layouttyping walks the bytes from a recorded line start, and
 * its Walker places cells, breaks lines and updates the line tables that let the next pass begin
 * in mid-text. The same pass fills bytelines and bytecols, which stringplacecell and cellbyte
 * read, so a pass must have run on the current text before either gives a true answer.
 * drawtypingfield runs that pass and draws its result; drawtypingcursor relies on it afterwards.
 */
#include "textedit/typinglayout.h"

#include <algorithm>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"
#include "text/codec.h"

namespace qv {

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed; the code comparisons and table
// lookups need 0..255.
int byteat(const std::string& text, size_t i) { return static_cast<unsigned char>(text[i]); }

bool breakcode(int b) { return b == 0x0A || b == 0x0D || b == 0x14 || b == 0x15 || b == 0x3B; }
// These codes take display cells in the editor but no game column.
bool silentcode(int b) {
    return b == 0x00 || b == 0x02 || b == 0x04 || b == 0x0C || b == 0x11 || b == 0x12 || b == 0x13 ||
           b == 0x16 || b == 0x1A || b == 0x3D;
}
// The game width of these codes comes from charwidth and can differ from the number of bytes they
// occupy.
bool widecode(int b) {
    return b == 0x19 || (b >= 0x23 && b <= 0x34) || b == 0x36 || b == 0x38 || b == 0x39 || b == 0x3A ||
           b == 0x3C;
}
bool breakingcall(int op1) { return op1 == 5 || op1 == 6 || op1 == 8; }

// A line that only holds the rest of an element begun on the line above has
// no byte of its own: its linebyte entry is -1 and a pass or a mapping that
// would start there starts at the nearest line above that has one.
int recordedline(const TypingLayout& s, int line) {
    while (line > 0 && s.linebyte[size_t(line)] < 0) --line;
    return line;
}

// The walker of one pass: the position on the field and the output.
struct Walker {
    TypingLayout& s;
    TypingPass& out;
    // line counts display lines from the start of the text, row is the same line relative to
    // anchorline. dcol and gcol drift apart because control codes fill cells without moving the
    // game's column.
    int line = 0, row = 0, dcol = 0, gcol = 0;
    bool newline = true;
    int element = -1;   // first byte of the element being placed, -1 for a block

    static bool visible(int r) { return r >= 0 && r < typingrows; }

    void startline() {
        ++line;
        ++row;
        dcol = 0;
        gcol = 0;
        newline = true;
        marknew();
    }
    // The line a break starts. When the break itself filled the display line,
    // that line is already new: no empty row follows, but the game's column
    // still starts again at 0.
    void breakline() {
        if (newline)
            gcol = 0;
        else
            startline();
    }
    // A new display line has no entry until a byte is placed on it.
    void marknew() {
        if (size_t(line) >= s.linebyte.size()) {
            s.linebyte.resize(size_t(line) + 1, -1);
            s.linecol.resize(size_t(line) + 1, 0);
            s.linegamecol.resize(size_t(line) + 1, 0);
        }
        // Wipes the entry an earlier pass may have left; otherwise recordedline could start a pass
        // at an outdated byte.
        s.linebyte[size_t(line)] = -1;
    }
    // Stores the byte together with both columns, which is all a later pass needs to resume at
    // this line.
    void record(int i) {
        if (size_t(line) >= s.linebyte.size()) marknew();
        s.linebyte[size_t(line)] = i;
        s.linecol[size_t(line)] = dcol;
        s.linegamecol[size_t(line)] = gcol;
        newline = false;
    }

    // Places an element of c cells and game width gw; show(k) gives cell k
    // (1-based) as (show, code).
    template <class Show>
    void place(int c, int gw, bool frameswitch, Show show, bool bar = false) {
        bool frame = c >= 2 && frameswitch;
        if (frame && visible(row)) out.corners.push_back({dcol, row, true});
        int lastcol = 0, lastrow = -1;
        for (int k = 1; k <= c; ++k) {
            // The row just below the field is still walked, though not shown, so that a cursor
            // moving onto it has a position; anything further down is dropped.
            if (row > typingrows) return;
            int cellrow = row, cellcol = dcol, began = gcol;
            if (visible(row)) {
                LayoutCell cell;
                auto [how, code] = show(k);
                cell.show = how;
                cell.code = code;
                cell.col = dcol;
                cell.row = row;
                cell.gamecol = gcol;
                cell.byte = element;
                cell.bar = bar;
                out.cells.push_back(cell);
            }
            ++dcol;
            // Only the first gw cells move the game's column: an element of 3 cells and game width
            // 1 advances dcol by 3 and gcol by 1.
            if (k <= gw) ++gcol;
            // With wrap a full line starts a new one. Without it the text runs on, and the mark
            // goes on the cell that begins exactly at the width: at width 20 the cell from 19 to
            // 20 is unmarked, the next one is marked, and the one from 21 is not.
            if (gcol >= s.width) {
                if (s.wrap) {
                    startline();
                } else if (began == s.width && gw > 0 && visible(cellrow)) {
                    out.cells.back().overflow = true;
                }
            }
            // The field is full but the game's line is not over, so gcol carries on across this
            // display break, unlike in startline.
            if (dcol >= typingcols) {
                ++line;
                ++row;
                dcol = 0;
                newline = true;
                marknew();
            }
            lastcol = cellcol;
            lastrow = cellrow;
        }
        if (frame && visible(lastrow)) out.corners.push_back({lastcol, lastrow, false});
    }

    void placeblock(int c) {
        // Block cells stand for space that no byte of this text owns.
        element = -1;
        place(c, c, false, [](int) { return std::pair{CellShow::Block, 0}; });
    }

    // The game column at which called text nn ends, and whether it stays on
    // one line; only a speech text calls another that is measured.
    int measurecall(int nn, const TextTable& texts, bool& single) const {
        int col = gcol;
        single = false;
        // A call that is not measured keeps the current column with single false, so layouttyping
        // breaks the line and fills the new one up to that column.
        if (s.drawkind != 1 || nn >= int(texts.size()) || nn == s.id) return col;
        single = true;
        const std::string& t = texts[size_t(nn)];
        size_t j = 0;
        while (j < t.size()) {
            int c = byteat(t, j);
            int op1 = j + 1 < t.size() ? byteat(t, j + 1) : c;
            j += 1 + size_t(ctrlargs(c, s.drawkind));
            if (c == 0x00 || c == 0x04) break;
            if ((c == 0x01 && (op1 == 9 || breakingcall(op1))) || breakcode(c)) {
                col = 0;
                // Silent codes and nested calls add no width; a nested text is not followed.
                single = false;
            } else if (c == 0x01 || (silentcode(c) && c != 0x00 && c != 0x04)) {
            } else {
                col += charwidth(c, s.drawkind);
            }
            // The excess carries over to the next line: at width 18, column 17 plus a character 2
            // wide gives 19, which becomes 1.
            if (s.wrap && col >= s.width) {
                single = false;
                col -= s.width;
            }
        }
        return col;
    }
};

}  // namespace

void typingwidth(int kind, int id, int& width, int& wrap) {
    if (kind == 0) {
        width = 20;
        wrap = 0;
    } else if (kind == 1) {
        width = 18;
        wrap = 1;
        // The range test comes first so that neither byte is read outside the ROM.
        if (g.mcnewstext != 0 && rominside(g.mcnewstext, 2) && rombyte(g.mcnewstext) == 0x1E &&
            rombyte(g.mcnewstext + 1) == id) {
            width = 20;
            wrap = 0;
        }
    } else {
        width = 18;
        wrap = 0;
    }
}

void starttypinglayout(TypingLayout& s, const std::string& text, int id, int kind) {
    s = TypingLayout{};
    s.text = text.empty() ? std::string(1, '\0') : text;
    s.id = id;
    s.kind = kind;
    s.drawkind = kind == 1 ? 1 : 0;
    typingwidth(kind, id, s.width, s.wrap);
}

TypingPass layouttyping(TypingLayout& s, const TextTable& texts) {
    TypingPass out;
    if (s.anchorline < 0 || size_t(s.anchorline) >= s.linebyte.size()) {
        platform::consoleLine("warning: linebyte not prepared for anchorline, resetting");
        out.reset = true;
        s.anchorline = 0;
    }
    Walker w{s, out};
    // Starting one line above the view gives the bytes on row -1 a position, which moving the
    // cursor up needs. recordedline may go back further, so the row can begin below -1.
    w.line = recordedline(s, std::max(s.anchorline - 1, 0));
    w.row = w.line - s.anchorline;
    w.dcol = s.linecol[size_t(w.line)];
    w.gcol = s.linegamecol[size_t(w.line)];
    size_t i = size_t(s.linebyte[size_t(w.line)]);
    s.endvisible = 0;
    if (w.line == 0) {
        w.dcol = w.gcol = 0;
        w.placeblock(s.inset);
        w.dcol = w.gcol = s.inset;
    }
    const std::string& t = s.text;
    // Bytes the pass does not reach keep row 0, column 0; cellbyte has to tell them from the byte
    // that really stands there.
    s.bytelines.assign(t.size(), 0);
    s.bytecols.assign(t.size(), 0);
    bool lastzero = false, atend = false;
    for (;;) {
        if (i >= t.size()) {
            if (w.row <= typingrows - 1) s.endvisible = 1;
            atend = true;
            break;
        }
        w.row = w.line - s.anchorline;
        if (w.row > typingrows) break;
        int b = byteat(t, i);
        int n = ctrlargs(b, s.drawkind);
        // A missing argument reads as the code itself, so a 0x01 at the very end has op1 1 and is
        // placed as a plain silent code.
        int op1 = i + 1 < t.size() ? byteat(t, i + 1) : b;
        int op2 = i + 2 < t.size() ? byteat(t, i + 2) : b;
        // The bytes of an element stay together on one display line: at column 25 a code with 2
        // arguments would need 28 columns and moves down. gcol is kept, as the game breaks nothing
        // here.
        if (w.dcol + 1 + n > typingcols) {
            w.dcol = 0;
            ++w.line;
            ++w.row;
            w.newline = true;
            w.marknew();
        }
        for (int k = 0; k <= n && i + size_t(k) < t.size(); ++k) {
            s.bytelines[i + size_t(k)] = w.row;
            s.bytecols[i + size_t(k)] = w.dcol + k;
        }
        // Must come before place, which can itself move on to new lines; only the first element on
        // a line is recorded.
        if (w.newline) w.record(int(i));
        w.element = int(i);
        i += 1 + size_t(n);
        lastzero = b == 0x00;

        auto labelovals = [b](int k) { return std::pair{k == 1 ? CellShow::Label : CellShow::Oval, k == 1 ? b : 0}; };
        bool cf = s.controlframes != 0;
        int kind = runekind(b);
        if (b == 0x01 && op1 == 9) {
            bool single = false;
            int col = w.measurecall(op2, texts, single);
            int delta = col - w.gcol;
            // A called text that stays on this line is shown by its width. From column 4 to 10,
            // delta 6 gives a label, two ovals and three blocks; a delta of 1 still takes 3 cells
            // but moves the game's column by 1.
            if (single && w.dcol + delta <= typingcols) {
                w.place(std::max(delta, 3), delta, cf, [b](int k) {
                    return std::pair{k == 1 ? CellShow::Label : k <= 3 ? CellShow::Oval : CellShow::Block, k == 1 ? b : 0};
                });
            } else {
                w.place(1 + n, 0, cf, labelovals);
                w.breakline();
                w.placeblock(col);
            }
        } else if (breakcode(b) || (b == 0x01 && breakingcall(op1))) {
            w.place(1 + n, 0, cf, labelovals);
            w.breakline();
        } else if (silentcode(b) || b == 0x01) {
            w.place(1 + n, 0, cf, labelovals);
        } else if (widecode(b)) {
            int cw = charwidth(b, s.drawkind);
            // Enough cells for the larger of game width and byte count: width 4 with one argument
            // shows a label, an oval and two blocks.
            w.place(std::max(cw, 1 + n), cw, cf, [b, n](int k) {
                return std::pair{k == 1 ? CellShow::Label : k <= 1 + n ? CellShow::Oval : CellShow::Block, k == 1 ? b : 0};
            });
        } else if (b == 0x20 || b == 0x21 || b == 0x35) {
            w.place(1 + n, 1, cf, labelovals);
        } else if (b == 0x22 || b == 0x37) {
            w.place(2, 2, cf, labelovals, true);
        } else if (kind == g.kinddte1 || kind == g.kinddte2) {
            int t1 = 0xFF, t2 = 0xFF;
            dtepair(b, t1, t2);
            w.place(2, 2, s.dteframes != 0, [t1, t2](int k) { return std::pair{CellShow::Tile, k == 1 ? t1 : t2}; });
        } else {
            w.place(1, 1, false, [b](int) { return std::pair{CellShow::Label, b}; });
        }
    }
    // dcol is now the free cell after the last element, where the missing closing byte would
    // stand.
    if (atend && w.row >= 0 && w.row < typingrows && !lastzero) {
        out.questioncol = w.dcol;
        out.questionrow = w.row;
    }
    out.scrollup = s.anchorline > 0;
    out.scrolldown = !s.endvisible;
    return out;
}

void stringplacecell(TypingLayout& s, int& col, int& row) {
    int last = int(s.bytelines.size()) - 1;
    if (last < 0) {
        col = row = 0;
        return;
    }
    // Corrects stringplace itself, not just the answer, so callers continue with a valid index.
    if (s.stringplace > last) {
        platform::consoleLine("warning: stringplace exceeds bytelines[]");
        s.stringplace = last;
    }
    if (s.stringplace < 0) s.stringplace = 0;
    col = s.bytecols[size_t(s.stringplace)];
    row = s.bytelines[size_t(s.stringplace)];
}

int cellbyte(const TypingLayout& s, int r, int c) {
    int lastline = int(s.linebyte.size()) - 1;
    int line = recordedline(s, std::clamp(s.anchorline + r, 0, lastline));
    int first = s.linebyte[size_t(recordedline(s, std::clamp(s.anchorline, 0, lastline)))];
    int result = s.linebyte[size_t(line)];
    for (size_t j = size_t(std::max(result, 0)); j < s.bytelines.size(); ++j) {
        int rj = s.bytelines[j], cj = s.bytecols[j];
        // Row 0, column 0 is real only for the byte that starts the top row; any other byte with
        // that position was not reached by the pass.
        bool counts = rj != 0 || cj != 0 || int(j) == first;
        // Happens when the wanted line has no byte of its own and the search began above it; the
        // last byte before the row is then the best answer.
        if (rj < r) {
            if (counts) result = int(j);
        } else if (rj == r) {
            // With bytes at columns 0, 1 and 4, asking for column 3 takes the byte at 1, and the
            // one at 4 ends the search.
            if (cj <= c && counts) result = int(j);
            if (c <= cj) break;
        } else {
            break;
        }
    }
    return result;
}

void drawtypingfield(int grid, TypingLayout& s, const TextTable& texts) {
    TypingPass pass = layouttyping(s, texts);
    if (pass.reset) showok("  Pagination  ", "    error     ", 88, 92, 2);
    fillbox(grid, 32, 72, 255, 217, g.fieldcolour);
    CellField field = typingfield();
    drawcells(grid, field, pass.cells, s.drawkind);
    drawcorners(grid, field, pass.corners);
    if (pass.questionrow >= 0)
        drawglyph(grid, 0x3F, field.x(pass.questioncol), field.y(pass.questionrow), g.warningcolour);
    if (pass.scrollup) drawscrollbar(grid, 32, 64, 255, 71, g.upglyph, 140);
    if (pass.scrolldown) drawscrollbar(grid, 32, 218, 255, 225, g.downglyph, 140);
}

void drawtypingcursor(int grid, TypingLayout& s) {
    int col = 0, row = 0;
    stringplacecell(s, col, row);
    CellField field = typingfield();
    int x = field.x(col), y = field.y(row);
    // For column 3, row 2 the cell starts at (60, 112), so the line runs from x 60 to 67 at y 121,
    // inside the 16 pixels of that row.
    drawline(grid, x, y + 9, x + 7, y + 9, g.entrycursorcolour);
}

}  // namespace qv
