// The shop and guild editors, reached through the edit menu's Shops entry:
// each choice writes the whole record at once, and nothing else changes.
#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/guildeditor.h"
#include "tables/shopchooser.h"
#include "tables/shopeditor.h"
#include "text/gametext.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shops.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::readshot;
using qvtest::showstext;
using qvtest::TestImage;

// The edit menu's Shops entry opens the chooser in edit mode.
const std::string shopsentry = "key Down\nkey Right\nkey Down 2\nkey Z\n";

class ShopEditor : public qvtest::ShopScreenTest {
protected:
    void change(TestImage& i) override {
        // Shop 3: item 5 priced 00 01 50, an empty slot, an item past the prices.
        qvtest::putshoprecord(i, 3, {0x05, 0xFF, 0x90, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17});
        qvtest::putprice(i, 5, 0x00, 0x01, 0x50);
    }
    void SetUp() override {
        ShopScreenTest::SetUp();
        wirescreens();
    }
    static uint8_t& shopbyte(TestImage& w, int id, int slot) { return w.bytes[size_t(qvtest::shoppos(id) + slot)]; }
    static uint8_t& guildbyte(TestImage& w, int id, int slot) {
        return w.bytes[size_t(qvtest::guildpos(id) + slot)];
    }
    // Through the edit menu: the input in the chooser, then Esc out of the
    // chooser and the menu.
    void viamenu(const std::string& input) {
        loadimage(img);
        EXPECT_EQ(runscreen(shopsentry + input + "key Esc\nkey Esc\n", [] { return editmenu(); }), 0);
    }
};

TEST_F(ShopEditor, ChoicesAndDeletionsWriteTheRecord) {
    TestImage want = img;
    shopbyte(want, 5, 6) = 0x7E;    // a click on slot 6: the picker's choice
    shopbyte(want, 5, 0) = 0xFF;    // X after it: the hand stayed on slot 0
    shopbyte(want, 5, 2) = 0x2A;    // Z on the hand's slot
    shopbyte(want, 5, 9) = 0xC1;    // Enter on the last slot, an item past the prices
    viamenu("key Down 2\nkey Z\n"
            "click 150 172\nkey Tab\ntype 7E\nkey Enter\nkey Z\n"
            "key X\n"
            "key Down 2\nkey Z\nkey Tab\ntype 2A\nkey Enter\nkey Z\n"
            "key Down 9\nkey Enter\nkey Tab\ntype C1\nkey Enter\nkey Z\n"
            "key Esc\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    // A cancelled picker and clicks beside the items change nothing.
    want = img;
    viamenu("key Z\nkey Z\nkey Esc\nclick 204 100\nclick 150 236\nclick 83 100\nclick 150 75\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
}

TEST_F(ShopEditor, EveryChangeIsWrittenAtOnce) {
    // The window closes right after X: the slot is in the working copy already,
    // and the editor showed it from there.
    TestImage want = img;
    shopbyte(want, 4, 3) = 0xFF;
    EXPECT_EQ(runscreen("key Down 3\nkey X\nshot " + shot("deleted.bmp") + "\nclose\n", [] { return editshop(4); }),
              0);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    platform::GridData s = readshot(shot("deleted.bmp"));
    EXPECT_TRUE(showstext(s, "FF", 92, 84 + 16 * 3, g.fieldtextcolour));
    for (int y = 84 + 48; y < 92 + 48; ++y)
        for (int x = 116; x < 204; ++x) ASSERT_EQ(s.at(x, y), colour(g.gamecolours[0])) << x << "," << y;
    EXPECT_TRUE(showstext(s, "shop id: 04", 84, 60, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "   Exit   ", 104, 40, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  X:delete", 0, 280, g.helplinetextcolour));
    // The Exit button leaves.
    EXPECT_EQ(runscreen("click 183 51\n", [] { return editshop(4); }), 0);
    EXPECT_EQ(runscreen("click 104 36\n", [] { return editshop(4); }), 0);
}

TEST_F(ShopEditor, PriceNote) {
    predrawfont();
    runscreen("shot " + shot("before.bmp") + "\nkey C\nshot " + shot("note.bmp") + "\nkey Down\nkey Z\nkey X\nshot " +
                  shot("still.bmp") + "\nkey Esc\nshot " + shot("after.bmp") +
                  "\nkey Down\nkey C\nshot " + shot("empty.bmp") + "\nclick 10 10\nkey Down\nkey C\nshot " +
                  shot("high.bmp") + "\nclose\n",
              [] { return editshop(3); });
    platform::GridData note = readshot(shot("note.bmp"));
    EXPECT_TRUE(showstext(note, "   150", 211, 84, g.notetextcolour));
    EXPECT_EQ(note.at(204, 82), colour(g.notecolour));
    EXPECT_EQ(note.at(267, 93), colour(g.notecolour));
    EXPECT_TRUE(showstext(note, " esc:back to edit", 0, 272, g.helplinetextcolour));
    for (int x = 0; x < 288; ++x) ASSERT_EQ(note.at(x, 284), colour(g.helplinecolour)) << x;
    // Other keys do nothing while the note is shown; Esc gives back the editor as it was.
    EXPECT_EQ(readshot(shot("still.bmp")).pixels, note.pixels);
    EXPECT_EQ(readshot(shot("after.bmp")).pixels, readshot(shot("before.bmp")).pixels);
    EXPECT_TRUE(showstext(readshot(shot("empty.bmp")), "     0", 211, 100, g.notetextcolour));
    EXPECT_TRUE(showstext(readshot(shot("high.bmp")), "     0", 211, 116, g.notetextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(shopitemprice(5), 150);
    EXPECT_EQ(shopitemprice(0xFF), 0);
    EXPECT_EQ(shopitemprice(0x80), 0);
    EXPECT_EQ(shopitemprice(0x7F), qvtest::itemprice(0x7F));
}

TEST_F(ShopEditor, EditModeListAndGuildEditor) {
    // The edit-mode list holds no inn or life: guild F2 follows shop 18.
    loadimage(img);
    int id = 0x33;
    EXPECT_EQ(runscreen("key Down 22\nshot " + shot("list.bmp") + "\nkey X\nkey Esc\nkey Z\nkey Esc\nshot " +
                            shot("back.bmp") + "\nkey Esc\n",
                        [&] { return pickshop(id, 1); }),
              1);
    EXPECT_EQ(id, 0x33);
    platform::GridData list = readshot(shot("list.bmp"));
    EXPECT_TRUE(showstext(list, "   Exit   ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(list, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(list, " esc:exit  X:preview", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(showstext(list, "18", 96, 68 + 16 * 9, g.indextextcolour));
    EXPECT_TRUE(showstext(list, "shop  21", 128, 68 + 16 * 9, g.listtextcolour));
    EXPECT_TRUE(showstext(list, "F2", 96, 68 + 16 * 10, g.indextextcolour));
    EXPECT_TRUE(showstext(list, "guild 0", 128, 68 + 16 * 10, g.listtextcolour));
    // Back from the guild editor the chooser shows the same page.
    EXPECT_EQ(readshot(shot("back.bmp")).pixels, list.pixels);

    // Through the edit menu: members chosen by key and by click; X and a
    // cancelled picker change nothing.
    TestImage want = img;
    guildbyte(want, 0xF3, 2) = 0x1F;
    guildbyte(want, 0xF3, 0) = 0xC7;
    guildbyte(want, 0xF3, 7) = 0x00;
    viamenu("key Down 23\nclick 150 239\n"
            "key Down 2\nkey Z\nkey Tab\ntype 1F\nkey Enter\nkey Z\n"
            "key X\nclick 150 175\nkey Esc\n"
            "click 150 92\nkey Tab\ntype C7\nkey Enter\nkey Z\n"
            "shot " + shot("guild.bmp") + "\nkey Down 9\nkey Enter\nkey Tab\ntype 00\nkey Enter\nkey Z\n"
            "click 150 220\nclick 87 100\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    platform::GridData s = readshot(shot("guild.bmp"));
    EXPECT_TRUE(showstext(s, "shop id: F3", 84, 76, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "C7", 96, 100, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, "1F", 96, 132, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    // The Exit button leaves.
    EXPECT_EQ(runscreen("click 104 52\n", [] { return editguild(0xF2); }), 0);
    EXPECT_EQ(runscreen("close\n", [] { return editguild(0xF2); }), 0);
}

}  // namespace
