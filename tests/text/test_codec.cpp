// The game text codec: operand counts, cell widths, dual-tile pairs, marked
// characters' bases, the two column walkers and dual-tile compression.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/draw.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"
#include "text/codec.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Characters of width 1 with the built-in kinds.
const int A = 0x8A, B = 0x8B, C = 0x8C;

// The built-in values, no window and no working copy.
class TextCodec : public ::testing::Test {
protected:
    void SetUp() override {
        zerovalues();
        setbuiltins();
    }
};

TEST_F(TextCodec, OperandCountsBelongToByteValues) {
    struct Case {
        int code, args;
    };
    const Case cases[] = {
        {0x01, 2}, {0x02, 2}, {0x11, 2}, {0x12, 2}, {0x21, 2}, {0x35, 2},
        {0x16, 1}, {0x19, 1}, {0x20, 1}, {0x2C, 1}, {0x32, 1}, {0x3C, 1}, {0x3D, 1},
        {0x00, 0}, {0x03, 0}, {0x0A, 0}, {0x24, 0}, {0x3B, 0}, {0x3E, 0}, {0x80, 0}, {0xFF, 0},
        {0x100, 0}, {0x101, 0}, {-1, 0},
    };
    for (const Case& c : cases)
        for (int textkind : {0, 1, 2})
            EXPECT_EQ(ctrlargs(c.code, textkind), c.args) << std::hex << c.code << " kind " << textkind;

    // Whatever a format file makes of a value's kind, its operands stay.
    g.fontmatrix[0x16] = uint8_t(g.kindnormal);
    EXPECT_EQ(ctrlargs(0x16, 0), 1);
    // Only values 0x01..0x3D ever have operands.
    for (int code = 0x3E; code <= 0xFF; ++code) EXPECT_EQ(ctrlargs(code, 0), 0) << std::hex << code;
}

TEST_F(TextCodec, CellWidthsByKindAndControlCode) {
    struct Case {
        int code, cells;
    };
    // Built-in kinds: control codes by their table, everything else one cell.
    const Case builtin[] = {
        {0x01, 3}, {0x02, 3}, {0x11, 3}, {0x12, 3}, {0x16, 2}, {0x3D, 2},
        {0x20, 1}, {0x21, 1}, {0x32, 1}, {0x35, 1},   // operands, yet one cell
        {0x22, 2}, {0x37, 2}, {0x2A, 3}, {0x34, 3}, {0x19, 4}, {0x39, 4},
        {0x36, 6}, {0x28, 7}, {0x30, 7}, {0x26, 8}, {0x38, 8},
        {0x00, 1}, {0x0A, 1}, {0x3B, 1}, {0x3F, 1},
        {0x40, 1}, {0x4E, 1}, {0x7F, 1}, {0x80, 1}, {0xF6, 1}, {0xF7, 1}, {0xFF, 1},
        {0x100, 0}, {0x1FF, 0}, {-1, 0},
    };
    for (const Case& c : builtin)
        for (int textkind : {0, 1, 2})
            EXPECT_EQ(charwidth(c.code, textkind), c.cells) << std::hex << c.code << " kind " << textkind;

    // Kinds a format file gives: the kind decides, not the value.
    g.fontmatrix[0x50] = uint8_t(g.kinddte1);
    g.fontmatrix[0xC0] = uint8_t(g.kinddte2);
    g.fontmatrix[0x4E] = uint8_t(g.kinddakuon);
    g.fontmatrix[0x76] = uint8_t(g.kindhandakuon);
    g.fontmatrix[0x90] = uint8_t(g.kindcontrol);   // no operands: 1 cell
    g.fontmatrix[0x19] = uint8_t(g.kindnormal);    // a character now: 1 cell
    g.fontmatrix[0x91] = 9;                        // no such kind
    const Case custom[] = {{0x50, 2}, {0xC0, 2}, {0x4E, 1}, {0x76, 1}, {0x90, 1}, {0x19, 1}, {0x91, 0}};
    for (const Case& c : custom) EXPECT_EQ(charwidth(c.code, 0), c.cells) << std::hex << c.code;
}

// ---- the column walkers

struct ColumnCase {
    const char* what;
    std::string text;
    int pos;
    int column;
};

TEST_F(TextCodec, TextColumnCountsCellsBeforePos) {
    std::vector<std::string> speech(8);
    speech[5] = bytes({A, B, 0x00});
    speech[6] = bytes({A, 0x01, 0x09, 0x07, B, 0x00});   // cites again: not followed
    speech[7] = bytes({C, C, C, C, C, 0x00});
    const ColumnCase cases[] = {
        {"start", bytes({A, B, C, 0x00}), 0, 0},
        {"two characters", bytes({A, B, C, 0x00}), 2, 2},
        {"on the closing byte", bytes({A, B, C, 0x00}), 3, 3},
        {"past the closing byte", bytes({A, 0x00, B, C}), 2, 0},
        {"past 0x04", bytes({A, 0x04, B, C}), 3, 0},
        {"end of a text without 0x00", bytes({A, B}), 2, 2},
        {"beyond the text", bytes({A, B}), 5, 0},
        {"negative pos", bytes({A, B}), -1, 0},
        {"empty text", "", 0, 0},
        {"empty text, pos 1", "", 1, 0},
        {"newline restarts", bytes({A, B, 0x0A, C, A, 0x00}), 4, 1},
        {"on the newline", bytes({A, B, 0x0A, C, 0x00}), 2, 2},
        {"0x3B restarts", bytes({A, B, 0x3B, C, 0x00}), 3, 0},
        {"0x01 05 restarts, operand 0x00 does not end", bytes({A, 0x01, 0x05, 0x00, B, 0x00}), 5, 1},
        {"0x01 08 restarts", bytes({A, 0x01, 0x08, 0x33, B, 0x00}), 4, 0},
        {"0x01 03 takes no cells", bytes({A, 0x01, 0x03, 0x00, B, 0x00}), 5, 2},
        {"pos on the first operand", bytes({A, 0x01, 0x07, 0x07, B, 0x00}), 2, 0},
        {"pos on the second operand", bytes({A, 0x01, 0x07, 0x07, B, 0x00}), 3, 0},
        {"0x02 takes no cells", bytes({A, 0x02, 0x09, 0x05, B, 0x00}), 5, 2},
        {"0x12 takes no cells", bytes({A, 0x12, 0x00, 0x00, B, 0x00}), 5, 2},
        {"0x16 takes no cells", bytes({A, 0x16, 0x03, B, 0x00}), 4, 2},
        {"0x19 takes four", bytes({A, 0x19, 0x00, B, 0x00}), 3, 5},
        {"0x36 takes six", bytes({0x36, 0x01, B, 0x00}), 2, 6},
        {"0x20 takes one", bytes({0x20, 0x01, B, 0x00}), 2, 1},
        {"cited speech text", bytes({0x01, 0x09, 0x05, A, 0x00}), 3, 2},
        {"after the cited text", bytes({0x01, 0x09, 0x05, A, 0x00}), 4, 3},
        {"citation in a cited text is not followed", bytes({0x01, 0x09, 0x06, 0x00}), 3, 2},
        {"citation outside the table is empty", bytes({A, 0x01, 0x09, 0xF0, B, 0x00}), 4, 1},
        {"empty cited text", bytes({A, 0x01, 0x09, 0x00, B, 0x00}), 4, 1},
        {"cited cells fold in", bytes({A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, 0x01, 0x09, 0x07, B}), 18, 0},
        {"cut short: 0x19 at the end", bytes({A, 0x19}), 2, 0},
        {"cut short: 0x01 09 reads its own value", bytes({A, 0x01, 0x09}), 3, 0},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(textcolumn(c.text, c.pos, 1, speech), c.column) << c.what;
}

TEST_F(TextCodec, TextColumnFoldsLongLinesIntoInsets) {
    // A line of 21 characters: byte 19 has 19 cells before it, which is the
    // last inset the typing editor takes; byte 20 starts again at 0.
    std::string line(21, char(A));
    const std::vector<std::string> none;
    EXPECT_EQ(textcolumn(line, 18, 1, none), 18);
    EXPECT_EQ(textcolumn(line, 19, 1, none), 19);
    EXPECT_EQ(textcolumn(line, 20, 1, none), 0);
    EXPECT_EQ(textcolumn(line, 21, 1, none), 1);
    // Every position of a long text, with wide control codes among its
    // characters, gives an inset of 0..19.
    std::string text;
    for (int i = 0; i < 30; ++i) text += bytes({A, 0x19, 0x00, B, 0x36, 0x05, 0x28, 0x01});
    for (int pos = 0; pos <= int(text.size()); ++pos) {
        int column = textcolumn(text, pos, 1, none);
        EXPECT_GE(column, 0) << pos;
        EXPECT_LE(column, 19) << pos;
    }
}

struct AnchorCase {
    const char* what;
    int anchor, textid;
    int width, wrap;
    int column;
};

TEST_F(TextCodec, AnchorColumnFindsReferencesToText) {
    std::vector<std::string> texts(12);
    texts[0] = bytes({A, B, 0x01, 0x01, 0x05, C, 0x00});
    texts[1] = bytes({A, 0x02, 0x09, 0x07, B, 0x00});
    texts[2] = bytes({A, B, C, 0x00, A});
    texts[3] = bytes({A, 0x01, 0x09, 0x04, B, 0x00});
    texts[4] = bytes({C, C, 0x12, 0x00, 0x33, C, 0x00});
    texts[5] = bytes({A, 0x02, 0x01, 0x05, 0x02, 0x09, 0x04, B, 0x00});
    texts[6] = bytes({A, 0x01, 0x02, 0x05, B, 0x0A, C, 0x00});
    texts[7] = bytes({A, A, A, A, A, A, 0x00});
    texts[8] = bytes({A, A, 0x19, 0x00, 0x00});
    texts[9] = bytes({A, 0x12, 0x00, 0x00, B, 0x01, 0x05, 0x00, C, 0x00});
    texts[10] = bytes({A, 0x01, 0x01});   // cut short: op2 reads as 0x01
    texts[11] = bytes({A, B, 0x01, 0x09});   // cut short: cites text 1
    const AnchorCase cases[] = {
        {"speech reference 0x01 01 05", 0x105, 0, 20, 0, 2},
        {"citation 0x02 09 07", 7, 1, 20, 0, 1},
        {"not found: end column", 0x999, 0, 20, 0, 3},
        {"ends at the first 0x00", 0x999, 2, 20, 0, 3},
        {"found inside the cited text", 0x33, 3, 20, 0, 3},
        {"cited text counted when not found", 0x999, 3, 20, 0, 5},
        {"the citation itself", 4, 3, 20, 0, 1},
        {"0x02 01 05", 0x105, 5, 20, 0, 1},
        {"0x02 09 nn does not nest", 0x999, 5, 20, 0, 2},
        {"0x01 02 05 is no reference", 0x205, 6, 20, 0, 1},
        {"no wrap", 0x999, 7, 4, 0, 6},
        {"wrap at width", 0x999, 7, 4, 1, 2},
        {"wide code wraps cell by cell", 0x999, 8, 3, 1, 0},
        {"wide code without wrap", 0x999, 8, 3, 0, 6},
        {"0x12 with operands 0x00 is reference 0", 0, 9, 20, 0, 1},
        {"operand 0x00 does not end; 0x01 05 restarts", 0x999, 9, 20, 0, 1},
        {"cut short: 0x01 01 reads 0x101", 0x101, 10, 20, 0, 1},
        {"cut short: cites text 1, its cells count", 0x999, 11, 20, 0, 4},
        {"textid beyond the table", 0x105, 12, 20, 0, 0},
        {"negative textid", 0x105, -1, 20, 0, 0},
    };
    for (const AnchorCase& c : cases)
        for (int textkind : {0, 1, 2})
            EXPECT_EQ(anchorcolumn(c.anchor, c.textid, textkind, texts, c.width, c.wrap), c.column)
                << c.what << ", text kind " << textkind;
}

TEST_F(TextCodec, WalkersDifferOnPurpose) {
    std::vector<std::string> texts(6);
    texts[5] = bytes({A, B, 0x00});
    const std::vector<std::string> speech = {"", "", "", "", "", bytes({C, C, C, C, 0x00})};
    // Citations: textcolumn takes them from the speech table it is given,
    // anchorcolumn from the table it walks.
    texts[0] = bytes({0x01, 0x09, 0x05, A, 0x00});
    EXPECT_EQ(textcolumn(texts[0], 4, 1, speech), 5);
    EXPECT_EQ(anchorcolumn(0x999, 0, 1, texts, 20, 0), 3);
    // A reference to text 5: anchorcolumn stops there, textcolumn only counts
    // positions and goes on; past the end textcolumn gives 0, anchorcolumn the
    // end column.
    texts[1] = bytes({A, 0x02, 0x00, 0x05, B, B, 0x00});
    EXPECT_EQ(anchorcolumn(5, 1, 1, texts, 20, 0), 1);
    EXPECT_EQ(textcolumn(texts[1], 6, 1, speech), 3);
    EXPECT_EQ(textcolumn(texts[1], 7, 1, speech), 0);
    EXPECT_EQ(anchorcolumn(0x999, 1, 1, texts, 20, 0), 3);
    // Long lines: textcolumn folds at 20, anchorcolumn wraps at its width or
    // not at all.
    texts[2] = std::string(25, char(A));
    EXPECT_EQ(textcolumn(texts[2], 25, 1, speech), 5);
    EXPECT_EQ(anchorcolumn(0x999, 2, 1, texts, 18, 1), 7);
    EXPECT_EQ(anchorcolumn(0x999, 2, 1, texts, 18, 0), 25);
}

// ---- a format with dual-tile and marked kinds, read from a format file

using qvtest::dte1pos;
using qvtest::dte2pos;
using qvtest::dbclspos;
using qvtest::dbclmpos;
using qvtest::hbclspos;
using qvtest::hbclmpos;

class TextCodecFormat : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
    }
    void setpair(int code, int tile1, int tile2) { qvtest::setdualpair(img, code, tile1, tile2); }
    void save() { img.save(g.tempfile); }

    qvtest::TestImage img;
};

TEST_F(TextCodecFormat, FormatFileGivesTheKinds) {
    struct Case {
        int code, kind;
    };
    const Case cases[] = {
        {0x00, 3}, {0x3F, 3}, {0x40, 2}, {0x4B, 2}, {0x4C, 5}, {0x4D, 7}, {0x4E, 7}, {0x4F, 7},
        {0x50, 5}, {0x6F, 5}, {0x70, 1}, {0x74, 1}, {0x75, 8}, {0x76, 8}, {0x7F, 8}, {0x80, 1},
        {0xBE, 1}, {0xBF, 6}, {0xC0, 6}, {0xEF, 6}, {0xF0, 1}, {0xF6, 1}, {0xF7, 4}, {0xFF, 4},
        {0x100, -1}, {-1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(runekind(c.code), c.kind) << std::hex << c.code;
}

TEST_F(TextCodecFormat, DualTilePairsComeFromTheirSet) {
    setpair(0x50, 0x81, 0x82);
    setpair(0x6F, 0x83, 0x84);
    setpair(0xC0, 0x85, 0x86);
    setpair(0xEF, 0x87, 0x88);
    // What codes below the base keys would read before the tables.
    setpair(0x4C, 0x89, 0x8A);
    setpair(0xBF, 0x8B, 0x8C);
    save();
    struct Case {
        int code, result, tile1, tile2;
    };
    const Case cases[] = {
        {0x50, 0, 0x81, 0x82}, {0x6F, 0, 0x83, 0x84}, {0xC0, 0, 0x85, 0x86}, {0xEF, 0, 0x87, 0x88},
        {0x4C, 1, 0xFF, 0xFF},   // set 1 kind below dte1base: no pair
        {0xBF, 1, 0xFF, 0xFF},   // set 2 kind below dte2base: no pair
        {0x80, 1, 0xFF, 0xFF}, {0x01, 1, 0xFF, 0xFF}, {0x4E, 1, 0xFF, 0xFF},
        {0x100, 1, 0xFF, 0xFF}, {-1, 1, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        int t1 = 0x12, t2 = 0x34;
        EXPECT_EQ(dtepair(c.code, t1, t2), c.result) << std::hex << c.code;
        EXPECT_EQ(t1, c.tile1) << std::hex << c.code;
        EXPECT_EQ(t2, c.tile2) << std::hex << c.code;
    }
    // Without dual-tile codes even a set 1 code has no pair.
    g.usesdte = 0;
    int t1 = 0, t2 = 0;
    EXPECT_EQ(dtepair(0x50, t1, t2), 1);
    EXPECT_EQ(t1, 0xFF);
    EXPECT_EQ(t2, 0xFF);
}

TEST_F(TextCodecFormat, MarkedCharactersBasesByTextKind) {
    img.bytes[dbclspos] = 0x11;
    img.bytes[dbclspos + 1] = 0x12;
    img.bytes[dbclmpos] = 0x21;
    img.bytes[dbclmpos + 1] = 0x22;
    img.bytes[hbclspos] = 0x31;
    img.bytes[hbclspos + 9] = 0x3A;
    img.bytes[hbclmpos] = 0x41;
    img.bytes[hbclmpos + 9] = 0x4A;
    // What codes below the base keys would read before the lists.
    img.bytes[dbclspos - 1] = 0x19;
    img.bytes[dbclmpos - 1] = 0x29;
    img.bytes[hbclspos - 1] = 0x39;
    img.bytes[hbclmpos - 1] = 0x49;
    save();
    struct Case {
        int code, textkind, result, base;
    };
    const Case cases[] = {
        {0x4E, 1, 0, 0x11}, {0x4F, 1, 0, 0x12},   // speech list
        {0x4E, 0, 0, 0x21}, {0x4F, 0, 0, 0x22},   // menu list
        {0x4E, 2, 0, 0x21}, {0x4E, 5, 0, 0x21},   // fight and other kinds read the menu list
        {0x76, 1, 0, 0x31}, {0x7F, 1, 0, 0x3A},
        {0x76, 0, 0, 0x41}, {0x7F, 2, 0, 0x4A},
        {0x4D, 1, 1, 0xFF}, {0x4D, 0, 1, 0xFF},   // kind d below dakuonbase: no base
        {0x75, 1, 1, 0xFF}, {0x75, 2, 1, 0xFF},   // kind h below handakuonbase: no base
        {0x80, 1, 1, 0xFF}, {0x50, 0, 1, 0xFF}, {0x100, 1, 1, 0xFF}, {-1, 1, 1, 0xFF},
    };
    for (const Case& c : cases) {
        int base = 0x55;
        EXPECT_EQ(superbase(c.code, c.textkind, base), c.result) << std::hex << c.code << " kind " << c.textkind;
        EXPECT_EQ(base, c.base) << std::hex << c.code << " kind " << c.textkind;
    }
    g.usessuper = 0;
    int base = 0;
    EXPECT_EQ(superbase(0x4E, 1, base), 1);
    EXPECT_EQ(base, 0xFF);
}

TEST_F(TextCodecFormat, ApplyDteCompressesGreedilyByLowestCode) {
    const int X = 0x81, Y = 0x82, Z = 0x83, W = 0x85;
    // No pair but those set here matches typed text.
    for (int code = 0x50; code <= 0x6F; ++code) setpair(code, 0x00, 0x00);
    for (int code = 0xC0; code <= 0xEF; ++code) setpair(code, 0x00, 0x00);
    setpair(0x50, X, Y);
    setpair(0x60, X, Y);      // same pair, higher code
    setpair(0xC5, X, Y);
    setpair(0x61, Y, X);
    setpair(0xC1, Z, Z);
    setpair(0x62, X, 0x01);   // a control code as a tile: never used
    setpair(0x4C, W, W);      // below dte1base: not a pair
    save();
    struct Case {
        const char* what;
        std::string in, out;
    };
    const Case cases[] = {
        {"pair and closing byte", bytes({X, Y, 0x00}), bytes({0x50, 0x00})},
        {"pair without closing byte", bytes({X, Y}), bytes({0x50})},
        {"one byte", bytes({X}), bytes({X})},
        {"empty", "", ""},
        {"last byte copied", bytes({X, Y, X}), bytes({0x50, X})},
        {"greedy from the left", bytes({X, Y, X, 0x00}), bytes({0x50, X, 0x00})},
        {"second tile not tried again", bytes({Y, X, Y, 0x00}), bytes({0x61, Y, 0x00})},
        {"set 2 pair", bytes({Z, Z, Z, Z, Z, 0x00}), bytes({0xC1, 0xC1, Z, 0x00})},
        {"retry after no match", bytes({W, X, Y, 0x00}), bytes({W, 0x50, 0x00})},
        {"operands stay", bytes({0x01, X, Y, X, Y, 0x00}), bytes({0x01, X, Y, 0x50, 0x00})},
        {"operand 0x00s stay", bytes({0x12, 0x00, 0x00, X, Y, 0x00}), bytes({0x12, 0x00, 0x00, 0x50, 0x00})},
        {"one-operand code", bytes({0x16, X, Y, 0x00}), bytes({0x16, X, Y, 0x00})},
        {"control code not a tile", bytes({X, 0x01, X, Y, 0x00}), bytes({X, 0x01, X, Y, 0x00})},
        {"cut-short code at the end", bytes({X, Y, 0x01, X}), bytes({0x50, 0x01, X})},
        {"no pair below the base key", bytes({W, W, 0x00}), bytes({W, W, 0x00})},
        {"operands of kind c are operands", bytes({0x01, 0x16, 0x01, X, Y, 0x00}),
         bytes({0x01, 0x16, 0x01, 0x50, 0x00})},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        applydte(text);
        EXPECT_EQ(hexof(text), hexof(c.out)) << c.what;
    }
    // Operands are taken only after a byte of kind c: a value that has
    // operands but another kind is a character like any other, and the bytes
    // after it are paired.
    struct KindCase {
        const char* what;
        int code, kind;
        std::string in, out;
    };
    const KindCase kinds[] = {
        {"0x01 of kind n", 0x01, 1, bytes({0x01, X, Y, X, Y, 0x00}), bytes({0x01, 0x50, 0x50, 0x00})},
        {"0x16 of kind f", 0x16, 2, bytes({0x16, X, Y, 0x00}), bytes({0x16, 0x50, 0x00})},
        {"0x12 of kind b", 0x12, 4, bytes({0x12, 0x00, X, Y, 0x00}), bytes({0x12, 0x00, 0x50, 0x00})},
        {"0x35 of kind d", 0x35, 7, bytes({X, Y, 0x35, X, Y}), bytes({0x50, 0x35, 0x50})},
    };
    for (const KindCase& k : kinds) {
        const auto matrix = g.fontmatrix;
        g.fontmatrix[size_t(k.code)] = uint8_t(k.kind);
        std::string text = k.in;
        applydte(text);
        EXPECT_EQ(hexof(text), hexof(k.out)) << k.what;
        g.fontmatrix = matrix;
    }
    // The pair table is read under the "Working" notice.
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 90, 134), colour(g.panelcolour));
}

TEST_F(TextCodecFormat, ApplyDteOffLeavesTextAndCanvasAlone) {
    setpair(0x50, 0x81, 0x82);
    save();
    g.usesdte = 0;
    clearcanvas();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    for (const std::string& in : {bytes({0x81, 0x82, 0x00}), bytes({0x81, 0x82}), bytes({0x01, 0x81, 0x82, 0x81, 0x82})}) {
        std::string text = in;
        applydte(text);
        EXPECT_EQ(hexof(text), hexof(in));
    }
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 90, 134), colour(12));
}

}  // namespace
