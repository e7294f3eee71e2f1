// The chest list: gathering the treasure records of the manager's lists and
// their order by chest id (on bytes), and the screen V opens in the manager's
// entity-list mode: its rows, the "?" marks, the entity letters, an edit of
// the holding list, and the totals it hands to the list editor.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/chestlist.h"
#include "rooms/datalists.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "tests/rooms/managerimage.h"

namespace {

using namespace qv;
using qvtest::bytesof;
using qvtest::diffs;
using qvtest::wordat;

std::string treasure(int id, int item) { return bytesof({0xFF, id, 0x04, 0x05, 0x03, item, 0xCF}); }
std::string clone(int x) { return bytesof({0x80, x, 0x02}); }
std::string normal(int x) { return bytesof({0x00, 0x0F, x, 0x01, 0x00, 0x10, 0x00}); }
const std::string end = "\x81";

DataBlock block(const std::string& contents) {
    DataBlock b;
    b.contents = contents;
    return b;
}

// The three lists of the screen tests: LA and LB in region A, LC (its chest
// the 27th record) in region B.
const std::string la = bytesof({2}) + treasure(0x05, 3) + clone(1) + treasure(0xFF, 4) + end;
const std::string lb = bytesof({1}) + treasure(0x05, 6) + treasure(0x00, 7) + end;
std::string lc() {
    std::string s = bytesof({1});
    for (int k = 0; k < 26; ++k) s += clone(k);
    return s + treasure(0x02, 8) + end;
}

struct Chest {
    int id, list, entity;
    bool operator==(const Chest&) const = default;
};

std::vector<Chest> sorted(const DataLists& d) {
    std::vector<ChestRow> rows = gatherchests(d);
    std::vector<Chest> out;
    for (int k : sortchests(rows)) out.push_back({rows[size_t(k)].chestid, rows[size_t(k)].list, rows[size_t(k)].entity});
    return out;
}

TEST(ChestRows, GatheredAndSortedByChestId) {
    struct Case {
        const char* what;
        std::vector<DataBlock> blocks;
        std::vector<Chest> want;
    };
    DataBlock vacant = block(""), deleted = block("");
    vacant.vacant = true;
    deleted.vacant = deleted.deleted = true;
    DataBlock added = block(bytesof({1}) + treasure(0x09, 1) + end);
    added.isnew = true;
    const Case cases[] = {
        // Selection sort: 00 swaps to the front, 02 next; the two 05s then stay
        // as the swaps left them, list 1's before list 0's.
        {"ties as the selection sort leaves them", {block(la), block(lb), block(lc())},
         {{0x00, 1, 1}, {0x02, 2, 26}, {0x05, 1, 0}, {0x05, 0, 0}, {0xFF, 0, 2}}},
        {"every record counts, clones and normal ones too",
         {block(bytesof({3}) + normal(1) + clone(2) + normal(3) + treasure(0x10, 1) + end)},
         {{0x10, 0, 3}}},
        {"a treasure cut short ends the walk",
         {block(bytesof({1}) + treasure(0x20, 1) + treasure(0x21, 1).substr(0, 6)), block(lb)},
         {{0x00, 1, 1}, {0x05, 1, 0}, {0x20, 0, 0}}},
        {"nothing after END", {block(bytesof({1}) + end + treasure(0x30, 1))}, {}},
        {"vacant and deleted entries give nothing, new ones do", {vacant, added, deleted}, {{0x09, 1, 0}}},
        {"no treasure", {block(bytesof({1}) + normal(0) + clone(1) + end)}, {}},
    };
    for (const Case& c : cases) {
        DataLists d;
        d.kind = entlistblocks;
        d.blocks = c.blocks;
        EXPECT_EQ(sorted(d), c.want) << c.what;
    }
}

class ChestListScreen : public qvtest::ScreenTest {
protected:
    // LA and LB fill region A exactly, LC region B; rooms 0 and 3 use LA,
    // 1 LB and 2 LC.
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::smallformat(3, 0xC00F);
        g.npc1end = g.npc1start + int(la.size() + lb.size()) - 1;
        g.npc2end = g.npc2start + int(lc().size()) - 1;
        m.chain(g.mapstart, {qvtest::managerblocks::m0});
        m.chain(g.npc1start, {la, lb});
        m.chain(g.npc2start, {lc()});
        const int map = wordat(g.mapstart);
        m.rooms({qvtest::roomrec(map, wordat(g.npc1start)), qvtest::roomrec(map, wordat(g.npc1start + long(la.size()))),
                 qvtest::roomrec(map, wordat(g.npc2start)), qvtest::roomrec(map, wordat(g.npc1start))});
        loadimage(m.img);
    }
    int run(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return editdatalists(1);
    }
    std::string shot(const std::string& name) const { return "shot " + dir.file(name) + "\n"; }
    platform::GridData seen(const std::string& name) const { return qvtest::readshot(dir.file(name)); }

    qvtest::ManagerImage m;
};

TEST_F(ChestListScreen, RowsMarksAndLetters) {
    EXPECT_EQ(run("key V\n" + shot("rows.bmp") + "key Esc\nkey Esc\n"), 1);
    const platform::GridData s = seen("rows.bmp");
    const int p = g.paneltextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Chest", 80, 56, p) && qvtest::showstext(s, "List", 128, 56, p) &&
                qvtest::showstext(s, "ID", 168, 56, p) && qvtest::showstext(s, "Item", 196, 56, p));
    struct Row {
        const char* id;
        bool mark;
        const char* list;
        int letter;
    };
    const Row rows[] = {
        {"00", true, "   1", 'b'}, {"02", false, "   2", g.dotsglyph}, {"05", false, "   1", 'a'},
        {"05", false, "   0", 'a'}, {"FF", true, "   0", 'c'},
    };
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int y = 80 + 16 * k;
        const Row& r = rows[k];
        EXPECT_TRUE(qvtest::showstext(s, "  " + std::to_string(k), 40, y, g.indextextcolour));
        EXPECT_TRUE(qvtest::showstext(s, r.id, 96, y, g.listtextcolour));
        EXPECT_EQ(qvtest::showsglyph(s, '?', 112, y, g.warningcolour), r.mark);
        EXPECT_TRUE(qvtest::showstext(s, r.list, 128, y, p));
        EXPECT_TRUE(qvtest::showsglyph(s, r.letter, 176, y, p));
    }
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    // Five rows: no scroll buttons; the row after the last stays empty.
    EXPECT_NE(s.at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_NE(s.at(40, 66), palettecolour(g.scrollcolour));
    EXPECT_FALSE(qvtest::showstext(s, "  5", 40, 160, g.indextextcolour));
    EXPECT_EQ(diffs(workingcopy(), m.img.bytes), "");
}

TEST_F(ChestListScreen, AnEditSetsTheChangedMarkAndReachesTheImageOnSave) {
    // Row 3 is LA's chest 05: its list loses that record (C deletes it).
    const std::string input = "key V\nkey Down 3\nkey Z\nkey C\nkey Enter\n" + shot("again.bmp") + "key Esc\nkey Esc\n" +
                              shot("ask.bmp") + "key Right\nkey Enter\nkey Enter\n";
    EXPECT_EQ(run(input), 0);
    // Gathered again: LA's chest FF is now its record b.
    EXPECT_TRUE(qvtest::showstext(seen("again.bmp"), "FF", 96, 128, g.listtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(seen("again.bmp"), 'b', 176, 128, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsdialog(seen("ask.bmp"), "Abandon edits ", " to NPC data? ", 92, 88));
    // Saved: LA without its first record, LB packed after it and room 1 re-pointed.
    const std::string la2 = bytesof({2}) + clone(1) + treasure(0xFF, 4) + end;
    qvtest::ManagerImage want = m;
    want.chain(g.npc1start, {la2, lb});
    const long recs = g.roomstart;
    const int w = wordat(g.npc1start + long(la2.size()));
    const long room1 = recs + long(qvtest::roomrec(0, 0).size());
    want.img.put(room1 + 9, w & 0xFF);
    want.img.put(room1 + 10, w >> 8);
    EXPECT_EQ(diffs(workingcopy(), want.img.bytes), "");
}

TEST_F(ChestListScreen, TheEditorGetsTheTotalsOfTheManagersLastDrawing) {
    // Row 0 (LB) gets a new record, over region A's space (Yes); the next edit,
    // of LA in the same region, is still given A's total as the manager drew it.
    const std::string input = "key V\nkey Z\nkey X\nkey Enter\nkey Enter\nkey Down 3\nkey Z\n" + shot("second.bmp") +
                              "key Esc\nkey Esc\n" + shot("manager.bmp") + "key Esc\nkey Enter\n";
    EXPECT_EQ(run(input), 1);
    const platform::GridData s = seen("second.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "current:", 160, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  19", 232, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  35", 232, 32, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  35", 240, 40, g.paneltextcolour));
    // Back in the manager the totals are drawn afresh.
    EXPECT_TRUE(qvtest::showstext(seen("manager.bmp"), "  42", 88, 16, g.warningcolour));
    EXPECT_EQ(diffs(workingcopy(), m.img.bytes), "");
}

TEST_F(ChestListScreen, NoTreasureNoRowsAndZDoesNothing) {
    qvtest::ManagerImage none;
    qvtest::layentimage(none);
    loadimage(none.img);
    EXPECT_EQ(run("key V\nkey Z\nclick 40 80\n" + shot("empty.bmp") + "key Esc\nkey Esc\n"), 1);
    const platform::GridData s = seen("empty.bmp");
    EXPECT_TRUE(qvtest::showstext(s, "Chest", 80, 56, g.paneltextcolour));
    EXPECT_FALSE(qvtest::showstext(s, "  0", 40, 80, g.indextextcolour));
    EXPECT_NE(s.at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_EQ(diffs(workingcopy(), none.img.bytes), "");
}

TEST_F(ChestListScreen, ScrollsOverMoreThanTenRows) {
    // Twelve chests in one list of region B, ids 0x0B down to 0x00.
    qvtest::ManagerImage many;
    qvtest::smallformat(0, 0xC00F);
    std::string l = bytesof({1});
    for (int k = 11; k >= 0; --k) l += treasure(k, 1);
    l += end;
    g.npc1end = g.npc1start + 1;
    g.npc2end = g.npc2start + int(l.size()) - 1;
    many.chain(g.mapstart, {qvtest::managerblocks::m0});
    many.chain(g.npc1start, {qvtest::managerblocks::lfill});
    many.chain(g.npc2start, {l});
    many.rooms({qvtest::roomrec(wordat(g.mapstart), wordat(g.npc2start))});
    loadimage(many.img);
    EXPECT_EQ(run("key V\n" + shot("top.bmp") + "key Down 9\nkey Down\nkey Down\n" + shot("end.bmp") +
                  "key Down\n" + shot("stays.bmp") + "key Esc\nkey Esc\n"),
              1);
    EXPECT_TRUE(qvtest::showstext(seen("top.bmp"), "00", 96, 80, g.listtextcolour));
    EXPECT_EQ(seen("top.bmp").at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_TRUE(qvtest::showsglyph(seen("top.bmp"), g.downglyph, 52, 240, g.scrollarrowcolour));
    EXPECT_NE(seen("top.bmp").at(40, 66), palettecolour(g.scrollcolour));
    // Two rows down: rows 2..11 shown, the last chest (0B, record a) at the foot.
    const platform::GridData e = seen("end.bmp");
    EXPECT_TRUE(qvtest::showstext(e, "  2", 40, 80, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(e, "0B", 96, 224, g.listtextcolour));
    EXPECT_TRUE(qvtest::showsglyph(e, 'a', 176, 224, g.paneltextcolour));
    EXPECT_EQ(e.at(40, 66), palettecolour(g.scrollcolour));
    EXPECT_TRUE(qvtest::showsglyph(e, g.upglyph, 52, 64, g.scrollarrowcolour));
    EXPECT_NE(e.at(40, 244), palettecolour(g.scrollcolour));
    EXPECT_TRUE(qvtest::showstext(seen("stays.bmp"), "  2", 40, 80, g.indextextcolour));
}

}  // namespace

namespace {

TEST_F(ChestListScreen, AClickEditsItsRowAndTheHandStays) {
    // A click on row 3 opens LA (19 bytes); Esc there changes nothing. Z then
    // acts on the hand's row 0 again: LB (16 bytes).
    EXPECT_EQ(run("key V\nclick 40 124\n" + shot("clicked.bmp") + "key Esc\nkey Z\n" + shot("keyed.bmp") +
                  "key Esc\nkey Esc\nkey Esc\n"),
              1);
    EXPECT_TRUE(qvtest::showstext(seen("clicked.bmp"), "  19", 232, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(seen("keyed.bmp"), "  16", 232, 16, g.paneltextcolour));
    EXPECT_EQ(diffs(workingcopy(), m.img.bytes), "");
}

}  // namespace
