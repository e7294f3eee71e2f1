// The attack positions: the conversions between position bytes and points
// of the battle area, which sequences use a position, and the position
// editor, standalone through the real menus and as the sequence editor's
// chooser.
#include <filesystem>
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/atkposeditor.h"
#include "graphics/atkpositions.h"
#include "graphics/sequences.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;
using qvtest::bytes;

TEST(AttackPositions, ScreenPointsOfPositionBytes) {
    struct Case {
        int X, Y, mode, quadrant, sx, sy;
    } cases[] = {
        {0x10, 0xF8, posrel, 0, 80, 16},   // Y read signed: -8
        {0x10, 0xF8, posabs, 0, 16, 248},
        {0x00, 0x00, posrnd, 0, 56, 8},
        {0x00, 0x00, posrnd, 1, 88, 8},
        {0x00, 0x00, posrnd, 2, 56, 40},
        {0x00, 0x00, posrnd, 3, 88, 40},
        {0x80, 0x7F, posrnd, 3, 56 - 128 + 32, 8 + 127 + 32},
        {0xC0, 0xE8, posrel, 0, 0, 0},
        {0xFF, 0x80, 5, 0, -1, -128},      // any other mode: the signed bytes as they are
    };
    for (const Case& c : cases) {
        int sx = -999, sy = -999;
        atkposxy(c.X, c.Y, c.mode, c.quadrant, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.X << "," << c.Y << " mode " << c.mode << " q " << c.quadrant;
        EXPECT_EQ(sy, c.sy) << c.X << "," << c.Y << " mode " << c.mode << " q " << c.quadrant;
    }
}

TEST(AttackPositions, PositionBytesOfScreenPoints) {
    struct Case {
        int sx, sy, mode, X, Y;   // -1: X and Y stay as they were (0x55, 0x66)
    } cases[] = {
        {0, 0, posrel, 0xC0, 0xE8},   // the battle area's top-left cell
        {64, 16, posrel, 0x00, 0xF8},
        {152, 56, posrel, 0x58, 0x20},
        {0, 0, posrnd, 0xC8, 0xF8},
        {56, 8, posrnd, 0x00, 0x00},
        {152, 56, posabs, 152, 56},
        {-8, 0, posabs, -1, -1},      // outside 0..255 in Abs.: unchanged
        {0, 256, posabs, -1, -1},
        {-8, -16, 7, 0xF8, 0xF0},     // other modes wrap like Rel. with no offsets
    };
    for (const Case& c : cases) {
        int X = 0x55, Y = 0x66;
        atkxyfromscreen(c.sx, c.sy, c.mode, X, Y);
        EXPECT_EQ(X, c.X < 0 ? 0x55 : c.X) << c.sx << "," << c.sy << " mode " << c.mode;
        EXPECT_EQ(Y, c.Y < 0 ? 0x66 : c.Y) << c.sx << "," << c.sy << " mode " << c.mode;
    }
}

// Only a byte typed as a position number counts: in sequence 2 the byte 3 is
// a tile cell, in sequence 3 a pair count, and sequence 4's types string is
// longer than its bytes.
TEST(AttackPositions, WhichSequencesUseAPosition) {
    SeqTable b = {"", bytes({0x10, 0x48, 0x01, 0x03, 0x07, 0x00}), bytes({0x10, 0x48, 0x01, 0x07, 0x03, 0x00}),
                  bytes({0x10, 0x48, 0x03, 0x00}), bytes({0x10, 0x48, 0x01})};
    SeqTable t = {"", bytes({1, 3, 4, 5, 6, 0}), bytes({1, 3, 4, 5, 6, 0}), bytes({1, 3, 4, 0}), bytes({1, 3, 4, 5, 6})};
    struct Case {
        int seq, pos, used;
    } cases[] = {
        {1, 3, 1}, {1, 7, 0}, {2, 3, 0}, {2, 7, 1}, {3, 3, 0}, {4, 3, 0}, {4, 1, 0},
        {0, 0, 0}, {-1, 3, 0}, {5, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(atkposused(b, t, c.seq, c.pos), c.used) << c.seq << " " << c.pos;
    SeqTable shorttypes(t.begin(), t.begin() + 2);
    EXPECT_EQ(atkposused(b, shorttypes, 2, 7), 0);
}

class PositionEditor : public qvtest::AnimationsMenuTest {
protected:
    long at(int n) const { return g.atkxypos + 2L * n; }
    void setpos(int n, int Y, int X) {
        img.bytes[size_t(at(n))] = uint8_t(Y);
        img.bytes[size_t(at(n)) + 1] = uint8_t(X);
        want = img.bytes;
        loadimage(img);
    }
};

// Position 2 edited with the arrows: Y goes to atkxypos + 4, X after it.
TEST_F(PositionEditor, YIsWrittenBeforeX) {
    runmenu(Positions, "key Down 2\nkey Z\nkey Right 3\nkey Up\nkey Z\nkey Esc\n", true);
    want[size_t(at(2))] = uint8_t(qvtest::atkposbyte(2, 0) - 1);
    want[size_t(at(2)) + 1] = uint8_t(qvtest::atkposbyte(2, 1) + 3);
    expectwritten();
}

TEST_F(PositionEditor, XAndYWrapAndEscapeWritesNothing) {
    setpos(5, 0x00, 0xFF);
    // Position 5 lies below the first page: Down 5 scrolls to 1..5.
    runmenu(Positions, "key Down 5\nkey Z\nkey Right\nkey Up\nkey Enter\n"
                       "key Z\nkey Down 4\nkey Esc\nkey Esc\n",
        true);
    want[size_t(at(5))] = 0xFF;
    want[size_t(at(5)) + 1] = 0x00;
    expectwritten();
}

// The top-left cell in the mode Rel. gives X = 0xC0, Y = 0xE8; the cell
// (8, 2) the point (64, 16), X = 0, Y = 0xF8; the arrow buttons and OK work
// as the keys do. A click on the row of position 1 edits it but leaves the
// hand on position 0, which Z edits next.
TEST_F(PositionEditor, ClicksOnTheBattleAreaInTheModeRel) {
    runmenu(Positions, "click 80 81\nclick 100 201\nclick 250 220\nclick 210 240\n"
                       "key Z\nclick 35 186\nkey Z\nkey Esc\n",
        true);
    want[size_t(at(0))] = 0xE8;
    want[size_t(at(0)) + 1] = 0xC0;
    want[size_t(at(1))] = 0xF8;
    want[size_t(at(1)) + 1] = 0x01;
    expectwritten();
}

// Exit while editing leaves at once without writing; Tab to the mode Abs.
// and back makes a click in Abs. the plain point.
TEST_F(PositionEditor, ModesAndLeavingWhileEditing) {
    runmenu(Positions, "key Tab 2\nkey Z\nclick 100 201\nkey Z\nkey Down\nkey Z\nkey Left\nclick 60 30\n", true);
    want[size_t(at(0))] = 16;
    want[size_t(at(0)) + 1] = 64;
    expectwritten();
}

// Sequence 1 places a tile at position 3, sequence 2 has the byte 3 as a
// tile cell and places one at 7.
TEST_F(PositionEditor, UsedInCountsOnlyBytesTypedAsPositions) {
    SeqTable seqs(16, bytes({0}));
    seqs[0] = "";
    seqs[1] = bytes({0x10, 0x48, 0x01, 0x03, 0x07, 0x00});
    seqs[2] = bytes({0x10, 0x48, 0x01, 0x07, 0x03, 0x00});
    std::string image(img.bytes.begin(), img.bytes.end());
    ASSERT_EQ(packseqs(image, seqs), seqswritten);
    img.bytes.assign(image.begin(), image.end());
    loadimage(img);
    runmenu(Positions, "shot " + shot("a.bmp") + "\nkey Down 7\nshot " + shot("b.bmp") + "\nkey Esc\n", false);
    platform::GridData a = qvtest::readshot(shot("a.bmp")), b = qvtest::readshot(shot("b.bmp"));
    ASSERT_EQ(a.width, 288);
    EXPECT_TRUE(qvtest::showstext(a, "Used in", 128, 48, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "1 ", 136, 112, g.paneltextcolour)) << "row of position 3";
    EXPECT_TRUE(qvtest::showstext(a, "  ", 136, 64, g.paneltextcolour)) << "row of position 0";
    // Positions 3..7 after scrolling.
    EXPECT_TRUE(qvtest::showstext(b, "07", 36, 128, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(b, " 2", 136, 128, g.paneltextcolour)) << "row of position 7";
    EXPECT_TRUE(qvtest::showstext(b, "1 ", 136, 64, g.paneltextcolour)) << "row of position 3";
}

// Without a working copy the editor still opens, on empty sequences: the
// "Used in" column stays blank and nothing is written.
TEST_F(PositionEditor, OpensOnEmptySequencesWhenTheyCannotBeRead) {
    g.tempfile = dir.file("gone.tmp");
    runmenu(Positions, "shot " + shot("a.bmp") + "\nkey Esc\n", false);
    platform::GridData a = qvtest::readshot(shot("a.bmp"));
    ASSERT_EQ(a.width, 288);
    EXPECT_TRUE(qvtest::showstext(a, "Used in", 128, 48, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(a, "01", 36, 80, g.indextextcolour));
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(qvtest::showstext(a, "               ", 136, 64 + 16 * row, g.paneltextcolour)) << row;
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_EQ(g.editedflag, 0);
}

// Four filled 9 x 9 markers in the mode Rnd. for the position (0, 0), the
// first in the cursor colour; the point (16, 248) of Abs. lies outside and gets none.
TEST_F(PositionEditor, MarkersOfTheModes) {
    setpos(0, 0x00, 0x00);
    setpos(1, 0xF8, 0x10);
    runmenu(Positions, "key Tab\nshot " + shot("rnd.bmp") + "\nkey Down\nkey Tab\nshot " + shot("abs.bmp") +
                           "\nkey Esc\n",
        false);
    platform::GridData rnd = qvtest::readshot(shot("rnd.bmp")), abs = qvtest::readshot(shot("abs.bmp"));
    ASSERT_EQ(rnd.width, 288);
    EXPECT_TRUE(qvtest::showstext(rnd, "Rnd.", 80, 164, g.paneltextcolour));
    struct Mark {
        int sx, sy, colour;
    } marks[] = {{56, 8, g.cursorcolour}, {88, 8, g.altcursorcolour}, {56, 40, g.altcursorcolour},
                 {88, 40, g.altcursorcolour}};
    for (const Mark& m : marks) {
        EXPECT_EQ(rnd.at(32 + m.sx, 184 + m.sy), palettecolour(m.colour)) << m.sx << "," << m.sy;
        EXPECT_EQ(rnd.at(36 + m.sx, 188 + m.sy), palettecolour(m.colour)) << m.sx << "," << m.sy;
        EXPECT_EQ(rnd.at(40 + m.sx, 192 + m.sy), palettecolour(m.colour)) << m.sx << "," << m.sy;
        EXPECT_NE(rnd.at(41 + m.sx, 192 + m.sy), palettecolour(m.colour)) << m.sx << "," << m.sy;
    }
    EXPECT_TRUE(qvtest::showstext(abs, "Abs.", 80, 164, g.paneltextcolour));
    for (int y = 184; y < 248; ++y)
        for (int x = 32; x < 192; ++x) {
            ASSERT_NE(abs.at(x, y), palettecolour(g.cursorcolour)) << x << "," << y;
            ASSERT_NE(abs.at(x, y), palettecolour(g.altcursorcolour)) << x << "," << y;
        }
}

// As the sequence editor's chooser: the list opens at pos & 0xFC with the
// hand on pos; the mode cannot be changed; rows past 70 choose nothing.
TEST_F(PositionEditor, AsAChooser) {
    struct Case {
        int pos;
        const char* input;
        int result, chosen;
    } cases[] = {
        {7, "key Z\n", 0, 7},
        {7, "key Down 2\nkey Z\n", 0, 9},
        {7, "click 80 65\n", 0, 4},
        {7, "key Up 4\nkey Z\n", 0, 3},
        {7, "key Esc\n", 1, 7},
        {7, "key Tab\nclick 150 165\nclick 40 30\n", 1, 7},
        {70, "key Down\nkey Z\nclick 80 125\nkey Esc\n", 1, 70},   // 68..70 shown: 71 and 72 are empty
        {70, "key Up\nkey Z\n", 0, 69},
    };
    for (const Case& c : cases) {
        platform::clearInput();
        g.quitflag = 0;
        script(std::string(c.input) + "shot " + shot("c.bmp") + "\n");
        int pos = c.pos;
        EXPECT_EQ(editatkpos(pos, 1, posrel), c.result) << c.input;
        EXPECT_EQ(pos, c.chosen) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 1u) << c.input;
    }
    platform::clearInput();
    script("shot " + shot("c.bmp") + "\nkey Esc\n");
    int pos = 7;
    editatkpos(pos, 1, posabs);
    platform::GridData s = qvtest::readshot(shot("c.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 32, 28, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "04", 36, 64, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "08", 36, 128, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Change ", 128, 164, g.disabledtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_FALSE(qvtest::showstext(s, "Used in", 128, 48, g.paneltextcolour));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

}  // namespace
