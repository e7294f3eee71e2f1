// The sequence list: through the real menus, an edit made in the sequence
// editor and saved in both screens reaches the working copy as the packed
// table; the abandon question; and the list itself: its rows and thumbnails,
// scrolling, clicks, the refusal of a table over its space, and closing.
#include <span>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/seqlist.h"
#include "graphics/sequences.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/sequences.h"

namespace {

using namespace qv;
using qvtest::bytes;

class SeqListMenu : public qvtest::AnimationsMenuTest {};

// Sequence 1 (21 48 01 05 43 03 00): its pair count 1 made 3 (two new pairs
// after the first), then a new act before the first one.
TEST_F(SeqListMenu, AnEditSavedInBothScreensRepacksTheTable) {
    runmenu(Sequences,
        "key Z\n"                                    // sequence 1 in the editor
        "key Down 2\nkey Z\ntype 3\nkey Enter\n"     // the pair count
        "key Up 2\nkey X\n"                          // insert act
        "key Enter\nkey Enter\n",                    // save in the editor, then in the list
        true);
    const std::string first = bytes({0x10, 0x48, 0x01, 0x00, 0x00,                     // the new act
                                      0x21, 0x48, 0x03, 0x05, 0x43, 0, 0, 0, 0, 0x03, 0x00});
    const int grown = int(first.size()) - 7;
    SeqTable seqs = qvtest::testseqbytes();
    seqs[1] = first;
    // Every later sequence moves on by what the first grew.
    long pos = g.seqsstart + long(first.size());
    for (int n = 2; n <= seqcount; ++n) {
        EXPECT_EQ(pos, qvtest::testseqpos(n) + grown) << n;
        pos += long(seqs[size_t(n)].size());
    }
    qvtest::TestImage packed;
    packed.bytes = want;
    EXPECT_EQ(packed.putpacked(g.seqaddrpos, g.seqsstart, std::span<const std::string>(seqs).subspan(1, seqcount)), pos);
    want = packed.bytes;
    expectwritten();
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

TEST_F(SeqListMenu, EscAfterChangesAsksAndYesLeavesTheImageAsItWas) {
    runmenu(Sequences,
        "key Z\nkey Down 2\nkey Z\ntype 0\nkey Enter\nkey Z\nkey Enter\n"   // sequence 1: a pair count 0, saved
        "key Esc\nshot " + shot("ask.bmp") + "\nkey Right\nkey Z\n"                      // No: the list stays
        "key Esc\nkey Z\n",                                                              // Yes
        false);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(shot("ask.bmp")), "Abandon edits ", "to sequences? ", 92, 92));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

class SeqList : public qvtest::AnimationsScreenTest {
protected:
    SeqTable b = qvtest::testseqbytes(), t = qvtest::testseqtypes();
    int run(const std::string& input) {
        return runscreen(input, [&] { return editseqlist(b, t); });
    }
};

TEST_F(SeqList, RowsShowSizesAndThumbnailsOfTheFirstTenCells) {
    run("key Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "used:", 168, 20, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(qvtest::testseqsize()), 3), 216, 20, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "/852", 240, 20, g.paneltextcolour));
    int ref = platform::createGrid(8, 8);
    for (int id = 1; id <= 12; ++id) {
        int y = 56 + 16 * (id - 1);
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(id, 1), 32, y, g.listtextcolour)) << id;
        EXPECT_TRUE(qvtest::showstext(s, rightjustified(int(b[size_t(id)].size()), 3), 72, y, g.paneltextcolour)) << id;
        std::string cells;
        seqtileids(cells, b[size_t(id)], t[size_t(id)]);
        for (size_t k = 0; k < 10; ++k) {
            platform::clearGrid(ref, palettecolour(g.panelcolour));
            if (k < cells.size()) drawatktile(ref, static_cast<unsigned char>(cells[k]), 0, 0);
            EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 112 + 16 * int(k), y, ref, 0, 0)) << id << " cell " << k;
        }
    }
    platform::destroyGrid(ref);
    // Sequence 15 holds more than ten cells: the first ten are shown.
    run("key Down 14\nkey Esc\n");
    std::string cells;
    seqtileids(cells, b[15], t[15]);
    ASSERT_GT(cells.size(), 10u);
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "F", 32, 56 + 16 * 11, g.listtextcolour));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 112 + 16 * 10, 56 + 16 * 11, g.displaygrid, 112 + 16 * 10, 40));
}

TEST_F(SeqList, ScrollsFromTheLastRowUpToSequence15) {
    struct Case {
        const char* input;
        int top;
        bool upbar, downbar;
    } cases[] = {
        {"key Esc\n", 1, false, true},
        {"key Down 12\nkey Esc\n", 2, true, true},
        {"key Down 14\nkey Esc\n", 4, true, false},
        {"key Down 20\nkey Esc\n", 4, true, false},
        {"key Down 14\nkey Up 11\nkey Esc\n", 4, true, false},
        {"key Down 14\nkey Up 12\nkey Esc\n", 3, true, true},
        {"click 20 250\nclick 20 250\nkey Esc\n", 3, true, true},
        {"click 20 250\nclick 20 44\nkey Esc\n", 1, false, true},
    };
    for (const auto& c : cases) {
        run(c.input);
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(c.top, 1), 32, 56, g.listtextcolour)) << c.input;
        EXPECT_EQ(qvtest::showsglyph(s, g.upglyph, 28, 40, g.scrollarrowcolour), c.upbar) << c.input;
        EXPECT_EQ(qvtest::showsglyph(s, g.downglyph, 28, 248, g.scrollarrowcolour), c.downbar) << c.input;
    }
}

TEST_F(SeqList, ClicksKeysAndTheirResults) {
    struct Case {
        const char* what;
        std::string input;
        int result;
    } cases[] = {
        {"a click at y 50 chooses nothing", "click 20 50\nkey Enter\n", 0},
        {"one at y 52 opens row 0", "click 20 52\nkey Esc\nkey Esc\n", 1},
        {"the last row's band", "click 40 243\nkey Esc\nkey Enter\n", 0},
        {"the Save button", "click 20 20\n", 0},
        {"the Cancel button", "click 150 30\n", 1},
        {"right of Cancel is nothing", "click 155 20\nkey Esc\n", 1},
        {"X previews the cursor row", "key X\nkey Esc\nkey Esc\n", 1},
        {"so does Tab", "key Tab\nkey Esc\nkey Esc\n", 1},
        {"Z opens the editor", "key Z\nkey Esc\nkey Enter\n", 0},
        {"an unchanged list cancels without a question", "key Z\nkey Esc\nkey Esc\n", 1},
        {"closing after a save in the editor asks nothing", "key Z\nkey Enter\nclose\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.input), c.result) << c.what;
    EXPECT_EQ(b, qvtest::testseqbytes());
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(SeqList, ATableOverItsSpaceIsNotSaved) {
    g.seqsend = g.seqsstart + int(qvtest::testseqsize()) - 2;   // one byte short
    EXPECT_EQ(run("key Enter\nshot " + dir.file("full.bmp") + "\nkey Enter\nkey Esc\n"), 1);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("full.bmp")), "  Designated  ", "space exceeded", 88, 88));
    // The used figure shows in the warning colour.
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), rightjustified(int(qvtest::testseqsize()), 3), 216, 20, g.warningcolour));
    // Deleting a pair of sequence 1 in the editor brings it back within.
    EXPECT_EQ(run("key Z\nkey Down 3\nkey C\nkey Enter\nkey Enter\n"), 0);
    EXPECT_EQ(b[1], bytes({0x21, 0x48, 0x00, 0x03, 0x00}));
    EXPECT_EQ(t[1], bytes({1, 3, 4, 2, 0}));
}

}  // namespace
