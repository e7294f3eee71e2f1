// The typing editor's layout: the cells one pass places with the game columns
// it records, the line tables it keeps for scrolling, the two mappings between
// bytes and cells, the width chosen for a text, and the field drawn from a pass.
#include <sstream>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "textedit/typinglayout.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Plain characters of width 1 (kind "n" in the test format).
const int A = 0x8A, B = 0x8B, C = 0x8C, D = 0x8D, E = 0x8E, F = 0x8F;
const int editedid = 7;

// The strings appended one by one (a chain of + on literals makes GCC 12
// warn falsely in Release builds).
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string out;
    ((out += parts), ...);
    return out;
}

std::string hex2(int v) {
    const char* digits = "0123456789ABCDEF";
    return {digits[(v >> 4) & 15], digits[v & 15]};
}

// The visible cells, row by row (rows joined by " / ", empty rows at the end
// left out): a label as its byte and the game column it began at ("8A@3"),
// an oval "o", a block "#", a tile "t" and its number; "!" before a cell with
// the overflow mark, "^" after one with a bar; "[c]" marks a jump to column c.
std::string rowsof(const TypingPass& pass) {
    std::vector<std::string> rows(typingrows);
    std::vector<int> next(typingrows, 0);
    for (const LayoutCell& c : pass.cells) {
        std::string& r = rows[size_t(c.row)];
        if (!r.empty()) r += ' ';
        if (c.col != next[size_t(c.row)]) r += cat("[", std::to_string(c.col), "]");
        next[size_t(c.row)] = c.col + 1;
        if (c.overflow) r += '!';
        switch (c.show) {
        case CellShow::Label: r += cat(hex2(c.code), "@", std::to_string(c.gamecol)); break;
        case CellShow::Oval: r += 'o'; break;
        case CellShow::Block: r += '#'; break;
        case CellShow::Tile: r += cat("t", hex2(c.code)); break;
        }
        if (c.bar) r += '^';
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string out;
    for (size_t i = 0; i < rows.size(); ++i) out += cat(i ? " / " : "", rows[i]);
    return out;
}

std::string cornersof(const TypingPass& pass) {
    std::string out;
    for (const FrameCorner& c : pass.corners)
        out += cat(out.empty() ? "" : " ", c.first ? "<" : ">", std::to_string(c.col), ",", std::to_string(c.row));
    return out;
}

// count labels of code from game column from on: "8A@0 8A@1 ...".
std::string run(int code, int from, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += cat(k ? " " : "", hex2(code), "@", std::to_string(from + k));
    return out;
}
std::string blocks(int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += k ? " #" : "#";
    return out;
}
std::string times(int code, int count) { return std::string(size_t(count), char(code)); }

class TypingLayoutTest : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
        qvtest::setdualpair(img, 0x50, 0x91, 0x92);
        qvtest::setdualpair(img, 0xC0, 0x93, 0x94);
        loadimage(img);
        texts.assign(10, std::string(1, '\0'));
        texts[3] = bytes({A, B, C, D, E, 0x00});          // one line, 5 columns
        texts[4] = bytes({A, B, 0x00});                    // one line, 2 columns
        texts[5] = bytes({A, B, 0x0D, C, D, E, 0x00});     // a break, ends in column 3
        texts[editedid] = bytes({A, 0x00});
    }
    TypingPass lay(const std::string& text, int kind) {
        starttypinglayout(s, text, editedid, kind);
        return layouttyping(s, texts);
    }

    qvtest::TestImage img;
    TextTable texts;
    TypingLayout s;
};

TEST_F(TypingLayoutTest, PassPlacesCellsWithTheirGameColumns) {
    const int menu = 0, speech = 1;
    struct Case {
        const char* name;
        int kind;
        std::string text;
        std::string want;
        int inset = 0, dteframes = 0, controlframes = 0;
        std::string corners = "";
        std::string question = "";
    };
    const std::string call = bytes({A, B, 0x01, 0x09});
    const Case cases[] = {
        {"18 speech characters fill a game line", speech, times(A, 18) + bytes({0}),
         run(A, 0, 18) + " / 00@0"},
        {"the 19th starts the next line at game column 0", speech, times(A, 19) + bytes({0}),
         run(A, 0, 18) + " / 8A@0 00@1"},
        {"a break after a full speech line stands alone", speech, times(A, 18) + bytes({0x0D, B, 0}),
         run(A, 0, 18) + " / 0D@0 / 8B@0 00@1"},
        {"a menu line keeps 21 glyphs, the 21st marked", menu, times(A, 21) + bytes({0}),
         run(A, 0, 20) + " !8A@20 00@21"},
        {"past 27 cells the game column carries on, one mark only", menu, times(A, 30) + bytes({0}),
         run(A, 0, 20) + " !8A@20 " + run(A, 21, 6) + " / 8A@27 8A@28 8A@29 00@30"},
        {"a two-operand control at column 25 moves whole", menu, times(A, 25) + bytes({0x02, 3, 4, 0}),
         run(A, 0, 20) + " !8A@20 " + run(A, 21, 4) + " / 02@25 o o 00@25"},
        {"a two-operand control at column 24 stays", menu, times(A, 24) + bytes({0x02, 3, 4, 0}),
         run(A, 0, 20) + " !8A@20 " + run(A, 21, 3) + " 02@24 o o / 00@24"},
        {"a break in column 26 leaves no empty row", menu, times(A, 26) + bytes({0x0D, B, 0}),
         run(A, 0, 20) + " !8A@20 " + run(A, 21, 5) + " 0D@26 / 8B@0 00@1"},
        {"after a break in column 26 a wrapped line holds its whole width", speech,
         cat(times(A, 10), times(0x02, 1), bytes({3, 4, 0x02, 3, 4, 0x02, 3, 4, 0x02, 3, 4, 0x02, 3, 4, 0x04, 0x0D}),
             times(B, 18), bytes({0})),
         cat(run(A, 0, 10), " 02@10 o o 02@10 o o 02@10 o o 02@10 o o 02@10 o o 04@10 0D@10 / ", run(B, 0, 18),
             " / 00@0")},
        {"a call of a one-line text", speech, call + bytes({3, C, 0}), "8A@0 8B@1 01@2 o o # # 8C@7 00@8"},
        {"a call of a narrow text still takes three cells", speech, call + bytes({4, C, 0}),
         "8A@0 8B@1 01@2 o o 8C@4 00@5"},
        {"a call of a text with a break", speech, call + bytes({5, C, 0}),
         "8A@0 8B@1 01@2 o o / # # # 8C@3 00@4"},
        {"a call of a text the table does not hold", speech, call + bytes({20, C, 0}),
         "8A@0 8B@1 01@2 o o / # # 8C@2 00@3"},
        {"a call of the text's own id", speech, call + bytes({editedid, C, 0}),
         "8A@0 8B@1 01@2 o o / # # 8C@2 00@3"},
        {"a call inside a menu text", menu, call + bytes({3, C, 0}), "8A@0 8B@1 01@2 o o / # # 8C@2 00@3"},
        {"a call that fills the row: its blocks start the next at game column 0", menu,
         times(A, 24) + bytes({0x01, 0x09, 3, C, 0}),
         run(A, 0, 20) + " !8A@20 " + run(A, 21, 3) + " 01@24 o o / " + blocks(20) + " !# # # # 8C@24 00@25"},
        {"0x26: label, oval, six blocks, eight game columns", menu, bytes({A, 0x26, 5, B, 0}),
         "8A@0 26@1 o # # # # # # 8B@9 00@10"},
        {"a two-column control with its bars", menu, bytes({A, 0x22, 5, B, 0}), "8A@0 22@1^ o^ 8B@3 00@4"},
        {"a one-column control", menu, bytes({A, 0x20, 5, B, 0}), "8A@0 20@1 o 8B@2 00@3"},
        {"inset 5 with wrap", speech, times(A, 14) + bytes({0}), "# # # # # " + run(A, 5, 13) + " / 8A@0 00@1",
         5},
        {"dual tiles by letter, hearts and normal codes by number", menu, bytes({A, 0x40, 0xC0, 0x70, 0}),
         "8A@0 40@1 t93 t94 70@4 00@5"},
        {"DTE frames mark dual tiles only", menu, bytes({A, 0x50, 0x02, 3, 4, B, 0}),
         "8A@0 t91 t92 02@3 o o 8B@3 00@4", 0, 1, 0, "<1,0 >2,0"},
        {"Control frames mark controls of two cells or more", menu, bytes({A, 0x50, 0x02, 3, 4, 0x0D, B, 0}),
         "8A@0 t91 t92 02@3 o o 0D@3 / 8B@0 00@1", 0, 0, 1, "<3,0 >5,0"},
        {"no frames with both switches off", menu, bytes({0x50, 0x02, 3, 4, 0}), "t91 t92 02@2 o o 00@2"},
        {"a text without its closing byte", menu, bytes({A, B}), "8A@0 8B@1", 0, 0, 0, "", "?2,0"},
        {"a text whose end lies below the field", menu, [] {
             std::string t;
             for (int k = 0; k < 12; ++k) t += bytes({A, 0x0D});
             return t + bytes({B});
         }(),
         "8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / "
         "8A@0 0D@1"},
        {"an empty text opens as its closing byte", menu, "", "00@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starttypinglayout(s, c.text, editedid, c.kind);
        s.inset = c.inset;
        s.dteframes = c.dteframes;
        s.controlframes = c.controlframes;
        TypingPass pass = layouttyping(s, texts);
        EXPECT_EQ(rowsof(pass), c.want) << hexof(c.text);
        EXPECT_EQ(cornersof(pass), c.corners);
        std::string q = pass.questionrow < 0
                            ? ""
                            : cat("?", std::to_string(pass.questioncol), ",", std::to_string(pass.questionrow));
        EXPECT_EQ(q, c.question);
    }
}

TEST_F(TypingLayoutTest, LineTablesRecordEachLineStart) {
    // Three lines: a wrapped speech line, a call that starts a new line
    // (blocks up to column 3), and a break.
    lay(times(A, 20) + bytes({0x01, 0x09, 5, B, 0x0D, C, 0}), 1);
    EXPECT_EQ(s.linebyte, (std::vector<int>{0, 18, 23, 25}));
    EXPECT_EQ(s.linecol, (std::vector<int>{0, 0, 3, 0}));
    EXPECT_EQ(s.linegamecol, (std::vector<int>{0, 0, 3, 0}));
    EXPECT_EQ(s.bytelines, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                             2, 2, 3, 3}));
    EXPECT_EQ(s.bytecols[18], 0);
    EXPECT_EQ(s.bytecols[20], 2);   // the call's bytes: label and two operands
    EXPECT_EQ(s.bytecols[22], 4);
    EXPECT_EQ(s.bytecols[23], 3);   // after the blocks of the called text's last line
    EXPECT_TRUE(s.endvisible);
}

TEST_F(TypingLayoutTest, WidthOfEachKind) {
    const int site = 0x1234;
    img.put(0, 0x1E);   // what a site key of 0 would read
    img.put(1, editedid);
    img.put(site, 0x1E);
    img.put(site + 1, editedid);
    loadimage(img);
    struct Case {
        int kind, mcnewstext, id, width, wrap;
    };
    const Case cases[] = {
        {1, site, editedid, 20, 0},       // the new game's speech text
        {1, site, editedid + 1, 18, 1},   // another speech text
        {1, 0, editedid, 18, 1},          // no site: never read
        {1, 0x7FFFF, editedid, 18, 1},    // a site past the image's end
        {0, site, editedid, 20, 0},
        {2, site, editedid, 18, 0},
    };
    for (const Case& c : cases) {
        g.mcnewstext = c.mcnewstext;
        int width = -1, wrap = -1;
        typingwidth(c.kind, c.id, width, wrap);
        EXPECT_EQ(width, c.width) << c.kind << " " << c.mcnewstext << " " << c.id;
        EXPECT_EQ(wrap, c.wrap) << c.kind << " " << c.mcnewstext << " " << c.id;
    }
    img.put(site, 0x3E);
    loadimage(img);
    g.mcnewstext = site;
    int width = 0, wrap = 0;
    typingwidth(1, editedid, width, wrap);
    EXPECT_EQ(width, 18);
    EXPECT_EQ(wrap, 1);
}

// 40 lines of "A, break", then the closing byte on line 40.
std::string fortylines() {
    std::string t;
    for (int k = 0; k < 40; ++k) t += bytes({A, 0x0D});
    return t + bytes({0});
}

TEST_F(TypingLayoutTest, ScrollingOneLineAtATimeStartsFromTheLineTables) {
    starttypinglayout(s, fortylines(), editedid, 0);
    TypingPass pass = layouttyping(s, texts);
    EXPECT_FALSE(pass.scrollup);
    EXPECT_TRUE(pass.scrolldown);
    EXPECT_EQ(s.linebyte.size(), 11u);   // down to one row below the field
    while (!s.endvisible) {
        ++s.anchorline;
        pass = layouttyping(s, texts);
        ASSERT_FALSE(pass.reset) << s.anchorline;
        ASSERT_EQ(s.linebyte[size_t(s.anchorline)], 2 * s.anchorline);
        EXPECT_EQ(s.bytelines[size_t(2 * s.anchorline)], 0);
        EXPECT_EQ(s.bytelines[size_t(2 * s.anchorline - 2)], -1);   // the line above, laid out unseen
        ASSERT_LT(s.anchorline, 40);
    }
    EXPECT_EQ(s.anchorline, 32);
    EXPECT_TRUE(pass.scrollup);
    EXPECT_FALSE(pass.scrolldown);
    EXPECT_EQ(rowsof(pass), "8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / "
                            "8A@0 0D@1 / 8A@0 0D@1 / 00@0");
    // The pass began on line 31: the text's first bytes were not walked.
    EXPECT_EQ(s.bytelines[0], 0);
    EXPECT_EQ(s.bytecols[1], 0);
    // And back up to the top.
    while (s.anchorline > 0) {
        --s.anchorline;
        pass = layouttyping(s, texts);
        ASSERT_EQ(s.bytelines[size_t(2 * s.anchorline)], 0);
    }
    EXPECT_EQ(rowsof(pass), "8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1 / "
                            "8A@0 0D@1 / 8A@0 0D@1 / 8A@0 0D@1");
}

TEST_F(TypingLayoutTest, LineHoldingOnlyTheRestOfAnElementScrollsRight) {
    // Width 3 with wrap: 0x26 takes eight cells over three lines, the middle
    // one holding none of its own bytes; then three characters a line.
    starttypinglayout(s, bytes({0x26, 5, A, B, C, D, E, F, A, B, C, D, 0}), editedid, 1);
    s.width = 3;
    std::vector<std::string> views;
    for (int anchor = 0; anchor <= 3; ++anchor) {
        s.anchorline = anchor;
        TypingPass pass = layouttyping(s, texts);
        ASSERT_FALSE(pass.reset);
        views.push_back(rowsof(pass));
    }
    EXPECT_EQ(views[0], "26@0 o # / # # # / # # 8A@2 / 8B@0 8C@1 8D@2 / 8E@0 8F@1 8A@2 / 8B@0 8C@1 8D@2 / 00@0");
    EXPECT_EQ(views[2], "# # 8A@2 / 8B@0 8C@1 8D@2 / 8E@0 8F@1 8A@2 / 8B@0 8C@1 8D@2 / 00@0");
    EXPECT_EQ(views[3], "8B@0 8C@1 8D@2 / 8E@0 8F@1 8A@2 / 8B@0 8C@1 8D@2 / 00@0");
    EXPECT_EQ(s.bytelines[2], -1);   // A, on the line above the field
    EXPECT_EQ(cellbyte(s, -1, 26), 2);
    s.anchorline = 2;
    layouttyping(s, texts);
    EXPECT_EQ(cellbyte(s, 0, 0), 2);    // the blocks' row maps to the first byte placed on it
    EXPECT_EQ(cellbyte(s, -1, 0), 1);   // the middle line: the last byte before it, 0x26's operand
}

TEST_F(TypingLayoutTest, RowAndColumnMapToBytes) {
    // Row 0: A B C [02 03 04] D 0D; row 1: E F 00.
    lay(bytes({A, B, C, 0x02, 3, 4, D, 0x0D, E, F, 0}), 0);
    struct Case {
        int row, col, byte;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {0, 26, 7}, {1, 0, 8}, {1, 1, 9}, {1, 26, 10},
        {5, 3, 10},   // below the last line: the text's last byte
        {-1, 4, 0},   // above line 0
    };
    for (const Case& c : cases) EXPECT_EQ(cellbyte(s, c.row, c.col), c.byte) << c.row << "," << c.col;

    int col = -1, row = -1;
    s.stringplace = 5;
    stringplacecell(s, col, row);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 0);
    s.stringplace = 9;
    stringplacecell(s, col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);

    // Rows count from the shown line.
    starttypinglayout(s, fortylines(), editedid, 0);
    for (int a = 0; a <= 5; ++a) {
        s.anchorline = a;
        layouttyping(s, texts);
    }
    EXPECT_EQ(cellbyte(s, 0, 0), 10);
    EXPECT_EQ(cellbyte(s, 0, 26), 11);
    EXPECT_EQ(cellbyte(s, -1, 0), 8);
    EXPECT_EQ(cellbyte(s, 9, 1), 29);
}

TEST_F(TypingLayoutTest, FailuresResetTheViewAndTheCursor) {
    lay(bytes({A, B, 0}), 0);
    s.stringplace = 9;   // the text became shorter elsewhere
    int col = -1, row = -1;
    stringplacecell(s, col, row);
    EXPECT_EQ(s.stringplace, 2);
    EXPECT_EQ(col, 2);
    EXPECT_TRUE(console("warning: stringplace exceeds bytelines[]"));

    s.anchorline = 4;   // no line table entry
    TypingPass pass = layouttyping(s, texts);
    EXPECT_TRUE(pass.reset);
    EXPECT_EQ(s.anchorline, 0);
    EXPECT_EQ(rowsof(pass), "8A@0 8B@1 00@2");
    EXPECT_TRUE(console("warning: linebyte not prepared for anchorline, resetting"));

    // Drawn, the same failure asks for an OK first, then shows the text from its start.
    s.anchorline = 4;
    predrawfont();
    clearcanvas();
    runscreen("key Enter", [&] {
        drawtypingfield(g.canvasgrid, s, texts);
        return 0;
    });
    EXPECT_EQ(s.anchorline, 0);
    EXPECT_EQ(countconsole("warning: linebyte not prepared for anchorline, resetting"), 2);
}

TEST_F(TypingLayoutTest, FieldIsDrawnFromThePass) {
    predrawfont();
    clearcanvas();
    starttypinglayout(s, times(A, 21) + bytes({0x26, 5, 0x0D}), editedid, 0);
    for (int k = 0; k < 10; ++k) s.text += bytes({B, 0x0D});
    s.stringplace = 1;
    int d = g.displaygrid;
    drawtypingfield(d, s, texts);
    drawtypingcursor(d, s);
    auto cellx = [](int c) { return 36 + 8 * c; };
    auto celly = [](int r) { return 80 + 16 * r; };
    EXPECT_EQ(pixel(33, 73), colour(g.fieldcolour));
    EXPECT_EQ(pixel(cellx(20), celly(0) - 4), colour(g.warningcolour));      // the overflow mark
    EXPECT_EQ(pixel(cellx(20), celly(0) + 11), colour(g.warningcolour));
    EXPECT_NE(pixel(cellx(19), celly(0) - 4), colour(g.warningcolour));
    EXPECT_EQ(pixel(cellx(24) + 4, celly(0) + 4), colour(gameshade(2)));    // a block of 0x26
    EXPECT_EQ(pixel(cellx(24), celly(0)), colour(g.fieldcolour));           // blocks leave a border
    EXPECT_EQ(pixel(cellx(1) + 3, celly(0) + 9), colour(g.entrycursorcolour));
    EXPECT_EQ(pixel(40, 220), colour(g.scrollcolour));                      // more text below
    EXPECT_NE(pixel(40, 66), colour(g.scrollcolour));                       // none above

    // A text without its closing byte, its end on the field: a red "?" after it.
    starttypinglayout(s, bytes({A}), editedid, 0);
    clearcanvas();
    canvastodisplay();
    drawtypingfield(d, s, texts);
    int red = 0;
    for (int y = celly(0); y < celly(0) + 8; ++y)
        for (int x = cellx(1); x < cellx(1) + 8; ++x) red += pixel(x, y) == colour(g.warningcolour);
    EXPECT_GT(red, 0);
    EXPECT_NE(pixel(40, 220), colour(g.scrollcolour));
}

}  // namespace
