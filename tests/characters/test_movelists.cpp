// Move lists: reading every character's list, packing them all back into the
// designated space, and the simple editor of one list.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/movelisteditor.h"
#include "characters/movelists.h"
#include "frame/values.h"
#include "tests/fixtures/characters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Compares the move list code with an image built in memory, both for reading lists out of the
// working copy and for packing them back. A typical test shapes img, puts it in place with load(),
// calls the code and checks bytes, totals or the screen. Editor tests queue their keys and clicks
// first, because the editor takes them while it runs. After a successful pack the working copy
// must equal packed(); after a refused one it must still equal img. Row r of the editor has its
// text at the y given here, so row 3 is at 168, which the click positions rely on.
int rowy(int r) { return 120 + 16 * r; }

// The mask matters because ids arrive as char, which may be signed: 0xBD can come in as -67, and
// only its low 8 bits print as BD.
std::string hex2(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X", unsigned(v & 0xFF));
    return buf;
}

class MoveLists : public qvtest::ScreenTest {
protected:
    // Changes to img reach the code under test only through load(), so a test has to finish
    // shaping it before that call.
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putcharacters(img);
    }
    // Input left over from an earlier pass is dropped first, so that it cannot be taken for part
    // of the next script.
    void load() {
        platform::clearInput();
        loadimage(img);
    }

    // The image as the packing must leave it: lists from movesstart in id
    // order, each record pointing at its own and holding its length, the
    // race and meat bits and every other byte as they were.
    std::vector<uint8_t> packed(const std::vector<std::string>& lists) const {
        // Starting from a copy of img means that bytes after the end of a shorter pack are
        // expected to keep their old values, not to be cleared.
        TestImage want = img;
        int pos = g.movesstart;
        for (int id = 0; id <= g.charmax; ++id) {
            long r = qvtest::recordpos(id);
            const std::string& list = lists[size_t(id)];
            // Bits 3 to 5 hold the length minus one, so 1 to 8 ids fit: a list of 5 gives 4 << 3 =
            // 0x20. The mask 0xC7 keeps the other five bits.
            want.bytes[size_t(r)] = uint8_t((img.bytes[size_t(r)] & 0xC7) | (int(list.size()) - 1) << 3);
            want.bytes[size_t(r + 7)] = uint8_t(pos & 0xFF);
            // The pointer is stored low byte first, as an address in the Game Boy's switchable
            // bank window at 0x4000 to 0x7FFF: the low 14 bits of the position with 0x4000 set.
            want.bytes[size_t(r + 8)] = uint8_t(0x40 | ((pos >> 8) & 0x3F));
            for (char c : list) want.bytes[size_t(pos++)] = uint8_t(c);
        }
        return want.bytes;
    }
    // Runs the simple editor on character id's list as the characters editor does.
    int edit(int id, std::string& list, int total = -1) {
        // The caller's list is overwritten with the fixture's, so on return it holds either that
        // list or the edited one. The result is 0 when the edit was confirmed and 1 when it was
        // cancelled.
        std::vector<std::string> all = qvtest::movelists();
        list = all[size_t(id)];
        return editmovelists(list, int(list.size()), total < 0 ? 900 : total, movespace(), id);
    }
};

TEST_F(MoveLists, ReadFindsEveryListAndTheirTotal) {
    load();
    // The qv:: is needed because inside these tests the plain name MoveLists means the fixture
    // class.
    qv::MoveLists lists;
    int total = 0;
    readmovelists(lists, total);
    EXPECT_EQ(lists, qvtest::movelists());
    EXPECT_EQ(total, 900);
}

TEST_F(MoveLists, CharacterCountDoesNotOverflow) {
    struct Case {
        int charmax, count;
    };
    // The count is charmax + 1, held at 0 for negative values and at INT_MAX where adding one
    // would overflow.
    for (const Case& c : {Case{-5, 0}, Case{-1, 0}, Case{0, 1}, Case{199, 200}, Case{INT_MAX, INT_MAX}}) {
        g.charmax = c.charmax;
        EXPECT_EQ(charactercount(), c.count) << c.charmax;
    }
    // No characters: nothing read, nothing packed.
    g.charmax = -1;
    load();
    // Both outputs start with stale contents, so the checks below fail if the reader returns early
    // without clearing them.
    qv::MoveLists lists{"x"};
    int total = 5;
    readmovelists(lists, total);
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(total, 0);
    EXPECT_EQ(writemovelists({"\x01"}), movesok);
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(MoveLists, ReadCountsSharedBytesForEveryOwner) {
    // Character 3 (2 ids) reads the first two ids of character 5's list.
    qvtest::putmovelist(img, 3, qvtest::liststartof(img, 5), qvtest::movelist(5).substr(0, 2));
    load();
    qv::MoveLists lists;
    int total = 0;
    readmovelists(lists, total);
    EXPECT_EQ(lists[3], qvtest::movelist(5).substr(0, 2));
    // The total adds up list lengths, not distinct bytes: the two shared ids count for both
    // characters, although the lists now occupy only 898 bytes.
    EXPECT_EQ(total, 900);
}

TEST_F(MoveLists, WritePacksEveryListAndRewritesEveryRecord) {
    struct Case {
        const char* what;
        int id;
        std::string list;
    } cases[] = {
        {"one id fewer in the middle", 100, qvtest::movelist(100).substr(1)},
        {"one id more in the middle", 100, qvtest::movelist(100) + "\x44"},
        {"one id changed in the middle", 100, "\x10\x20\x30\x40\x50"},
        {"the first list grows to 8", 0, std::string(8, '\x07')},
        {"the last list shrinks to 1", 199, "\x99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        std::vector<std::string> lists = qvtest::movelists();
        // A list that changes length moves all the lists after it, so their records need new
        // pointers too. With one id fewer at 100, lists 101 to 199 start one byte earlier.
        lists[size_t(c.id)] = c.list;
        EXPECT_EQ(writemovelists(lists), movesok);
        EXPECT_EQ(workingcopy(), packed(lists));
        EXPECT_EQ(g.editedflag, 1);
        qv::MoveLists back;
        int total = 0;
        readmovelists(back, total);
        EXPECT_EQ(back, lists);
    }
}

TEST_F(MoveLists, WriteGivesSharedListsTheirOwnCopies) {
    // Character 1 shares character 0's single id; the lists after it follow
    // one byte earlier than a full pack would put them.
    int pos = g.movesstart;
    for (int id = 0; id <= g.charmax; ++id) {
        std::string list = id == 1 ? qvtest::movelist(0) : qvtest::movelist(id);
        qvtest::putmovelist(img, id, id == 1 ? g.movesstart : pos, list);
        // Position does not advance for character 1, so list 2 starts at movesstart + 1 here and
        // at movesstart + 2 once packed.
        if (id != 1) pos += int(list.size());
    }
    load();
    qv::MoveLists lists;
    int total = 0;
    readmovelists(lists, total);
    ASSERT_EQ(lists[1], lists[0]);
    EXPECT_EQ(writemovelists(lists), movesok);
    EXPECT_EQ(workingcopy(), packed(lists));
}

TEST_F(MoveLists, WriteKeepsRaceAndMeatBits) {
    load();
    std::vector<std::string> lists = qvtest::movelists();
    // One id per list makes the length field 0, so any bit left over from the old length shows up
    // in the 0x38 check.
    for (std::string& l : lists) l = l.substr(0, 1);
    ASSERT_EQ(writemovelists(lists), movesok);
    std::vector<uint8_t> out = workingcopy();
    for (int id = 0; id <= g.charmax; ++id) {
        uint8_t b0 = out[size_t(qvtest::recordpos(id))];
        EXPECT_EQ(b0 & 0xC7, qvtest::characterrecord(id)[0] & 0xC7) << id;
        EXPECT_EQ(b0 & 0x38, 0) << id;
    }
}

TEST_F(MoveLists, WriteRefusesListsTheLengthBitsCannotHold) {
    // Nine ids would need 8 << 3 = 0x40, which spills out of the length field into bit 6.
    for (const std::string& bad : {std::string(), std::string(9, '\x01')}) {
        SCOPED_TRACE(bad.size());
        // Without this the message from the first pass would satisfy the check in the second.
        platform::clearConsoleLines();
        load();
        std::vector<std::string> lists = qvtest::movelists();
        lists[50] = bad;  // empty would read back as 8 ids, the next list's bytes
        EXPECT_EQ(writemovelists(lists), movesbadlist);
        EXPECT_EQ(workingcopy(), img.bytes);
        EXPECT_TRUE(consolehas("nothing written"));
        EXPECT_EQ(g.editedflag, 0);
    }
}

// Lists lengthened (each up to 8) by extra ids of value fill.
std::vector<std::string> grown(int extra, char fill) {
    std::vector<std::string> lists = qvtest::movelists();
    // Earlier lists are filled to 8 before later ones get anything; ids that no list has room for
    // are dropped silently.
    for (std::string& each : lists)
        while (extra > 0 && each.size() < 8) {
            each += fill;
            --extra;
        }
    return lists;
}

TEST_F(MoveLists, WriteRefusesAPackPastMovesendAndWritesNothing) {
    load();
    std::vector<std::string> lists = grown(92, '\x01');  // 992 bytes for a space of 991
    EXPECT_EQ(writemovelists(lists), movesexceeded);
    EXPECT_EQ(workingcopy(), img.bytes);  // the ability records at adatapos among them
    EXPECT_TRUE(consolehas("nothing written"));
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(MoveLists, WriteFillsTheSpaceExactlyAndNotTheAbilitiesAfterIt) {
    load();
    // This adds 91 ids to the 900, for 991 in all, one fewer than the refused pack above.
    std::vector<std::string> lists = grown(movespace() - 900, '\x02');
    ASSERT_EQ(packedsize(lists), movespace());
    EXPECT_EQ(writemovelists(lists), movesok);
    std::vector<uint8_t> out = workingcopy();
    EXPECT_EQ(out, packed(lists));
    // movesend is inclusive: the last id of the last list lies on it, so the space is movesend -
    // movesstart + 1 bytes.
    EXPECT_EQ(out[size_t(g.movesend)], uint8_t(lists.back().back()));
    EXPECT_EQ(out[size_t(g.adatapos)], img.bytes[size_t(g.adatapos)]);
}

TEST_F(MoveLists, SaveShowsTheNoticeWhenTheListsDoNotFit) {
    g.movesend = g.movesstart + 898;  // one byte short of the 900 the lists take
    load();
    script("shot " + dir.file("notice.bmp") + "\nkey Enter\n");
    EXPECT_EQ(savemovelists(qvtest::movelists(), 2), movesexceeded);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("notice.bmp")), "  Designated  ", "space exceeded", 88, 88));
    EXPECT_EQ(workingcopy(), img.bytes);
}

// The simple editor, driven by keys and clicks.

TEST_F(MoveLists, EditorInsertDeleteAndEditArePackedBack) {
    // Expected lists containing a zero byte are built with an explicit length, since a plain
    // literal would end at the zero. In the click cases the menu opens below the clicked row:
    // Insert is hit 10 pixels under the row's y and Delete 18 under it.
    struct Case {
        const char* what;
        const char* input;
        std::string list;  // character 100's list afterwards; it starts BD DC FB 1A 39
    } cases[] = {
        {"X inserts ability 0 before the hand's row", "key Down 2\nkey X\nkey Enter\n", std::string("\xBD\xDC\x00\xFB\x1A\x39", 6)},
        {"C deletes the hand's row", "key Down\nkey C\nkey Enter\n", "\xBD\xFB\x1A\x39"},
        {"Z edits the row through the ability picker", "key Down\nkey Z\nkey Tab\ntype 3A\nkey Enter\nkey Z\nkey Enter\n",
         "\xBD\x3A\xFB\x1A\x39"},
        {"Z on the + row appends ability 0", "key Down 5\nkey Z\nkey Enter\n", std::string("\xBD\xDC\xFB\x1A\x39\x00", 6)},
        {"a click on + inserts there", "click 100 200\nkey Enter\n", std::string("\xBD\xDC\xFB\x1A\x39\x00", 6)},
        {"a click on a row and Delete removes it", "click 100 136\nclick 20 154\nkey Enter\n", "\xBD\xFB\x1A\x39"},
        {"a click and Insert puts ability 0 before it", "click 200 168\nclick 20 178\nclick 100 44\n",
         std::string("\xBD\xDC\xFB\x00\x1A\x39", 6)},
    };
    ASSERT_EQ(qvtest::movelist(100), std::string("\xBD\xDC\xFB\x1A\x39"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        script(c.input);
        std::string list;
        ASSERT_EQ(edit(100, list), 0);
        EXPECT_EQ(list, c.list);
        std::vector<std::string> lists = qvtest::movelists();
        lists[100] = list;
        ASSERT_EQ(writemovelists(lists), movesok);
        EXPECT_EQ(workingcopy(), packed(lists));
    }
}

TEST_F(MoveLists, EditorCancelLeavesTheList) {
    for (const char* input : {"key X\nkey C\nkey Esc\n", "key X\nclose\n", "key X\nclick 100 68\n"}) {
        SCOPED_TRACE(input);
        load();
        script(input);
        std::string list;
        EXPECT_EQ(edit(100, list), 1);
        EXPECT_EQ(list, qvtest::movelist(100));
        // Closing the window sets this flag, which would otherwise still be set in the next pass.
        g.quitflag = 0;
    }
}

TEST_F(MoveLists, EditorFullListHasNoPlusRowAndTakesNoMore) {
    load();
    ASSERT_EQ(qvtest::movelist(2).size(), 7u);
    // The first X brings the list from 7 ids to 8, seven Downs reach row 7, and the second X must
    // then do nothing.
    keys("X Down Down Down Down Down Down Down X Enter");
    std::string list;
    ASSERT_EQ(edit(2, list), 0);
    std::string want = qvtest::movelist(2);
    want.insert(want.begin(), '\0');   // ability 0 inserted before the first id
    EXPECT_EQ(list, want);
    platform::GridData s = qvtest::shown();
    EXPECT_FALSE(qvtest::showsglyph(s, '+', 80, rowy(7), g.indextextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, '8', 80, rowy(7), g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, hex2(list[7]), 104, rowy(7), g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:edit  X:insert  C:delete", 0, 280, g.helplinetextcolour));
}

TEST_F(MoveLists, EditorShowsUsedAgainstTheSpace) {
    load();
    keys("Down Enter");
    std::string list;
    ASSERT_EQ(edit(0, list), 0);  // one id, so the hand's second row is "+"
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "used: ", 72, 24, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " 900", 120, 24, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, '/', 152, 24, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " 991", 160, 24, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "00", 72, 96, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, '+', 80, rowy(1), g.indextextcolour));
    // Help follows the hand: the + row offers insert alone, while a row with an id also offers
    // edit and delete.
    EXPECT_TRUE(qvtest::showstext(s, " X:insert", 0, 280, g.helplinetextcolour));
}

TEST_F(MoveLists, EditorRefusesToSaveOverTheSpaceUntilItFits) {
    // The lists of the image share bytes: their lengths add up to 993 of 991.
    load();
    // Enter is refused at 993 and the notice dismissed; C leaves 992, which is refused again; the
    // second C leaves 991, which fits exactly and is accepted.
    script("key Enter\nshot " + dir.file("refused.bmp") +
           "\nkey Enter\nkey C\nkey Enter\nkey Enter\nkey C\nkey Enter\n");
    std::string list;
    ASSERT_EQ(edit(100, list, 993), 0);
    platform::GridData shot = qvtest::readshot(dir.file("refused.bmp"));
    EXPECT_TRUE(qvtest::showsdialog(shot, "  Designated  ", "space exceeded", 88, 88));
    EXPECT_TRUE(qvtest::showstext(shot, " 993", 120, 24, g.warningcolour));
    EXPECT_EQ(list, qvtest::movelist(100).substr(2));
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " 991", 120, 24, g.paneltextcolour));
}

TEST_F(MoveLists, EditorKeepsTheOnlyIdOfAList) {
    load();
    ASSERT_EQ(qvtest::movelist(0).size(), 1u);
    // Both ways of deleting are tried, the C key and then the row's menu. Each raises the notice,
    // which takes its own Enter, and the last Enter confirms the unchanged list.
    script("key C\nshot " + dir.file("only.bmp") + "\nkey Enter\nclick 100 120\nclick 20 138\nkey Enter\nkey Enter\n");
    std::string list;
    ASSERT_EQ(edit(0, list), 0);
    EXPECT_EQ(list, qvtest::movelist(0));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("only.bmp")), " Lists cannot ", "  be empty    ", 88, 88));
}

TEST_F(MoveLists, SharedImageIsRefusedUntilDeletesMakeItFitThenPackedApart) {
    // Character 3 (2 ids) shares the start of character 5's list (8 ids), and
    // the space holds exactly the bytes the image uses: 898 for a total of 900.
    int pos = g.movesstart;
    for (int id = 0; id <= g.charmax; ++id) {
        if (id == 3) continue;
        qvtest::putmovelist(img, id, pos, qvtest::movelist(id));
        pos += int(qvtest::movelist(id).size());
    }
    qvtest::putmovelist(img, 3, qvtest::liststartof(img, 5), qvtest::movelist(5).substr(0, 2));
    g.movesend = g.movesstart + 897;
    load();
    qv::MoveLists lists;
    int total = 0;
    readmovelists(lists, total);
    ASSERT_EQ(total, 900);
    // Shared bytes count twice in the total, so even the untouched image is over its own space.
    ASSERT_GT(total, movespace());
    std::string list = lists[5];
    // Two deletes bring the total from 900 to 898, the size of the space, with a refusal and its
    // notice before each.
    keys("Enter Enter C Enter Enter C Enter");
    ASSERT_EQ(editmovelists(list, int(list.size()), total, movespace(), 5), 0);
    ASSERT_EQ(list.size(), 6u);
    lists[5] = list;
    // The pack fits because list 5 gave up two ids, which makes room for character 3's own copy of
    // its two.
    ASSERT_EQ(writemovelists(lists), movesok);
    EXPECT_EQ(workingcopy(), packed(lists));
}

}  // namespace
