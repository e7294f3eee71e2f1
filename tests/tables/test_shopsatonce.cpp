// The shop and guild editors write each change to the working copy while
// they are still open (read at the wait that takes the key leaving them), and
// the shop editor's price note as reached from the edit menu.
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tables/guildeditor.h"
#include "tables/shopeditor.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shops.h"
#include "tests/fixtures/waithook.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::TestImage;

// slot counts bytes from the start of the shop's or guild's record, so {6, 0x7E} expects 7E at
// that start + 6.
struct Change {
    int slot, value;
};

// An empty changes list is an expectation too: the working copy must then equal the loaded image
// byte for byte. input has to end in a newline, since the closing Esc is appended to it as a
// further line.
struct Case {
    const char* what;
    int id;
    std::string input;   // up to the change; the editor is then left by Esc
    std::vector<Change> changes;
};

class ShopsAtOnce : public qvtest::ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        qvtest::putshops(img);
        // Later cases lean on these bytes of shop 3: slot 1 is already empty (FF), slots 0 and 3
        // hold items 05 and 11, priced below, and slot 2 holds 90, an item past the prices.
        qvtest::putshoprecord(img, 3, {0x05, 0xFF, 0x90, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17});
        qvtest::putprice(img, 5, 0x00, 0x01, 0x50);
        qvtest::putprice(img, 0x11, 0x12, 0x34, 0x56);
    }
    // Runs the editor on the case and gives the working copy as it was at the
    // wait that took the closing Esc, while the editor was still open.
    template <class F>
    std::vector<uint8_t> whileopen(const Case& c, F editor) {
        loadimage(img);
        std::vector<uint8_t> seen;
        bool taken = false;
        qvtest::WaitHook hook([&](size_t pending) {
            // The Esc is the last line of input, so nothing is pending at the wait that takes it.
            // taken keeps the first such copy, so a further wait can't replace it with a later
            // state.
            if (pending == 0 && !taken) {
                seen = workingcopy();
                taken = true;
            }
        });
        EXPECT_EQ(runscreen(c.input + "key Esc\n", [&] { return editor(c.id); }), 0) << c.what;
        EXPECT_TRUE(taken) << c.what;
        return seen;
    }
};

TEST_F(ShopsAtOnce, ShopChoicesAndDeletionsAreInTheWorkingCopyBeforeLeaving) {
    // Inside the picker: jump to item 2A, then Z takes it. The cancelled case ends in Esc instead
    // of that Z and expects no change.
    const std::string choose2A = "key Tab\ntype 2A\nkey Enter\nkey Z\n";
    // After Down 2 and a click on slot 6 whose picker is cancelled, X still empties slot 2: the
    // click does not move the hand.
    const Case cases[] = {
        {"Z on slot 0 takes the chosen item", 3, "key Z\n" + choose2A, {{0, 0x2A}}},
        {"a click on slot 6 takes the chosen item", 5, "click 150 172\nkey Tab\ntype 7E\nkey Enter\nkey Z\n",
         {{6, 0x7E}}},
        {"Enter on the last slot of the last shop, an item past the prices", 0x18,
         "key Down 9\nkey Enter\nkey Tab\ntype C1\nkey Enter\nkey Z\n", {{9, 0xC1}}},
        {"X on slot 2 empties it", 4, "key Down 2\nkey X\n", {{2, 0xFF}}},
        {"X after a click empties the hand's slot", 3, "key Down 2\nclick 150 172\nkey Esc\nkey X\n", {{2, 0xFF}}},
        {"a choice then a deletion on another slot", 3, "key Z\n" + choose2A + "key Down 4\nkey X\n",
         {{0, 0x2A}, {4, 0xFF}}},
        {"the picker cancelled", 3, "key Z\nkey Tab\ntype 2A\nkey Enter\nkey Esc\n", {}},
        {"X on an empty slot writes the same record", 3, "key Down\nkey X\n", {}},
    };
    for (const Case& c : cases) {
        TestImage want = img;
        for (Change ch : c.changes) want.put(qvtest::shoppos(c.id) + ch.slot, ch.value);
        EXPECT_EQ(diffs(whileopen(c, [](int id) { return editshop(id); }), want.bytes), "") << c.what;
        // Checked again once the editor has returned: leaving must neither undo the changes nor
        // write anything more.
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << c.what;
    }
}

TEST_F(ShopsAtOnce, GuildMembersChosenAreInTheWorkingCopyBeforeLeaving) {
    // Down 9 stops on the last member, 7. The clicks at y 172 and y 92 are 80 pixels apart, five
    // rows of 16, for members 5 and 0.
    const Case cases[] = {
        {"Z on member 0 of the first guild", 0xF2, "key Z\nkey Tab\ntype 1F\nkey Enter\nkey Z\n", {{0, 0x1F}}},
        {"a click on member 5", 0xF4, "click 150 172\nkey Tab\ntype C7\nkey Enter\nkey Z\n", {{5, 0xC7}}},
        {"Enter on member 7 of the last guild", 0xF7, "key Down 9\nkey Enter\nkey Tab\ntype 00\nkey Enter\nkey Z\n",
         {{7, 0x00}}},
        {"two members", 0xF3,
         "key Down 2\nkey Z\nkey Tab\ntype 1F\nkey Enter\nkey Z\nclick 150 92\nkey Tab\ntype 07\nkey Enter\nkey Z\n",
         {{2, 0x1F}, {0, 0x07}}},
        {"the picker cancelled; X empties nothing", 0xF2, "key Z\nkey Tab\ntype 1F\nkey Enter\nkey Esc\nkey X\n", {}},
    };
    for (const Case& c : cases) {
        TestImage want = img;
        for (Change ch : c.changes) want.put(qvtest::guildpos(c.id) + ch.slot, ch.value);
        EXPECT_EQ(diffs(whileopen(c, [](int id) { return editguild(id); }), want.bytes), "") << c.what;
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << c.what;
    }
}

TEST_F(ShopsAtOnce, PriceNoteFromTheEditMenu) {
    // The edit menu's Shops entry, then Z on the first shop (03).
    const std::string toeditor = "key Down\nkey Right\nkey Down 2\nkey Z\nkey Z\n";
    struct Note {
        const char* what;
        int slot;
        std::string text;
    };
    // The three price bytes hold two decimal digits each: 00 01 50 reads 000150, and its leading
    // zeros show as spaces in a field six wide. Slots without a price show 0.
    const Note notes[] = {
        {"item 05 priced 00 01 50", 0, "   150"},
        {"an empty slot", 1, "     0"},
        {"an item past the prices", 2, "     0"},
        {"item 11 priced 12 34 56", 3, "123456"},
    };
    for (const Note& n : notes) {
        loadimage(img);
        const std::string file = dir.file("note.bmp");
        std::string input = toeditor;
        if (n.slot > 0) input += "key Down " + std::to_string(n.slot) + "\n";
        // The shot has to come before the Escs, which close the note, the editor, the shop list
        // and the edit menu in turn.
        input += "key C\nshot " + file + "\nkey Esc\nkey Esc\nkey Esc\nkey Esc\n";
        EXPECT_EQ(runscreen(input, [] { return editmenu(); }), 0) << n.what;
        platform::GridData s = qvtest::readshot(file);
        const int y = 84 + 16 * n.slot;
        EXPECT_TRUE(qvtest::showstext(s, n.text, 211, y, g.notetextcolour)) << n.what;
        // Six glyphs of 8 pixels from x 211 end at 258, so 210 and 259 are the columns just
        // outside the text; the two rows lie above and below it.
        for (int x : {204, 210, 259, 267})
            for (int yy : {y - 2, y + 9}) EXPECT_EQ(s.at(x, yy), colour(g.notecolour)) << n.what << " " << x;
        EXPECT_TRUE(qvtest::showstext(s, " esc:back to edit", 0, 272, g.helplinetextcolour)) << n.what;
        EXPECT_EQ(s.at(200, 284), colour(g.helplinecolour)) << n.what;
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << n.what;
    }
}

}  // namespace
