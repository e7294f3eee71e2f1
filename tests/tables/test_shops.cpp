// Shop ids, the shop and guild readers, the previews and the shop chooser.
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/shopchooser.h"
#include "tables/shoppreview.h"
#include "tables/shops.h"
#include "text/gametext.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shops.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::readshot;
using qvtest::showstext;
using qvtest::TestImage;

// Each test runs against the fixture image the base class provides. The tests call the readers
// directly, or hand runscreen a script of keys, clicks and shots together with the screen to open.
// They then read the shots back and compare text, colours or pixels at fixed positions. Tests that
// change an id range do so through g before opening a screen, because kinds and lists follow those
// values. Several end by comparing the working copy with img, which proves that reading,
// previewing and choosing wrote nothing.
class Shops : public qvtest::ShopScreenTest {
protected:
    // The hex id and label of a chooser row.
    static bool showsrow(const platform::GridData& s, int row, int id, const std::string& label) {
        // Rows are 16 pixels apart with the text of row 0 at y 68, so row 10, the last one shown,
        // has its text at y 228.
        int y = 68 + 16 * row;
        return showstext(s, hexdigits(id, 2), 96, y, g.indextextcolour) && showstext(s, label, 128, y, g.listtextcolour);
    }
    // Built from iterators so that zero bytes are kept and the length stays ten, as in the string
    // readshop fills.
    static std::string bytes(const std::array<uint8_t, 10>& r) { return std::string(r.begin(), r.end()); }
};

TEST_F(Shops, WhatAnIdNames) {
    struct Case {
        int id;
        ShopKind kind;
    };
    // The ids sit on both sides of each range's ends: 02 and 03, 18 and 19, EF and F0, F7 and F8.
    // A bound that is off by one fails here.
    const Case cases[] = {
        {0x02, ShopKind::none},  {0x03, ShopKind::shop},  {0x05, ShopKind::shop},  {0x18, ShopKind::shop},
        {0x19, ShopKind::none},  {0xEF, ShopKind::none},  {0xF0, ShopKind::inn},   {0xF1, ShopKind::life},
        {0xF2, ShopKind::guild}, {0xF7, ShopKind::guild}, {0xF8, ShopKind::none},  {0xFF, ShopKind::none},
        {-1, ShopKind::none},
    };
    for (const Case& c : cases) EXPECT_EQ(shopkind(c.id), c.kind) << c.id;
    // The shop range is tested first, then the guilds, then the inn and life.
    g.shoplast = 0xF3;
    EXPECT_EQ(shopkind(0xF0), ShopKind::shop);
    EXPECT_EQ(shopkind(0xF2), ShopKind::shop);
    EXPECT_EQ(shopkind(0xF4), ShopKind::guild);
    // Both values must change: with shoplast still at F3 the shop test would claim F0 and F1
    // before the guild range was reached.
    g.guildfirst = 0xF0;
    g.shoplast = 0x18;
    EXPECT_EQ(shopkind(0xF0), ShopKind::guild);
    EXPECT_EQ(shopkind(0xF1), ShopKind::guild);
}

TEST_F(Shops, ReadersGiveZeroBytesOutsideTheirRanges) {
    // The leftover text shows that a failed read replaces the string instead of leaving it alone.
    // Later the first guild read finds ten bytes in it and has to cut them to eight.
    std::string rec = "left over";
    for (int id : {-1, 0, 2, 0x19, 0xF0, 0xF2, 0x100}) {
        EXPECT_EQ(readshop(id, rec), 0);
        EXPECT_EQ(rec, std::string(10, '\0')) << id;
    }
    for (int id : {-1, 3, 0xF0, 0xF1, 0xF8, 0xFF}) {
        EXPECT_EQ(readguild(id, rec), 0);
        EXPECT_EQ(rec, std::string(8, '\0')) << id;
    }
    for (int id : {0x03, 0x05, 0x18}) {
        readshop(id, rec);
        EXPECT_EQ(rec, bytes(qvtest::shoprecord(id))) << id;
    }
    for (int id : {0xF2, 0xF4, 0xF7}) {
        readguild(id, rec);
        // A named copy lets begin and end come from the same array.
        std::array<uint8_t, 8> r = qvtest::guildrecord(id);
        EXPECT_EQ(rec, std::string(r.begin(), r.end())) << id;
    }
    // Shop 5 lies 20 bytes after shopdata, guild F4 16 after guilddata.
    EXPECT_EQ(shopoffset(5), g.shopdata + 20);
    // F4 is two past F2 and a guild record has eight bytes, giving 16; shop 5 is two past 3 with
    // ten bytes each, giving 20.
    EXPECT_EQ(guildoffset(0xF4), g.guilddata + 16);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(Shops, ShopPreviewShowsTheRecordAndAnswersClicks) {
    // Slot 3 empty, slot 4 an ability at 0x80 or above.
    std::array<uint8_t, 10> r = qvtest::shoprecord(5);
    r[3] = 0xFF;
    r[4] = 0x80;
    qvtest::putshoprecord(img, 5, r);
    // The load must follow the change to img. Otherwise the working copy would hold the old
    // record, and the final comparison would report slots 3 and 4.
    loadimage(img);
    predrawfont();
    // The click at y 120 falls on slot 2, whose text is at 88 + 2 * 16. The first Z only answers
    // the notice, as the shot after it shows; the last Z leaves the preview.
    runscreen("shot " + shot("shop.bmp") + "\nclick 150 120\nshot " + shot("notice.bmp") + "\nkey Z\nshot " +
                  shot("again.bmp") + "\nclick 30 30\nkey A\nkey Z\n",
              [] {
                  previewshopid(5);
                  return 0;
              });
    platform::GridData s = readshot(shot("shop.bmp"));
    EXPECT_TRUE(showstext(s, "shop id: 05", 84, 64, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "   Exit   ", 104, 44, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  Z:exit  LMB:select", 0, 280, g.helplinetextcolour));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(showstext(s, hexdigits(r[size_t(i)], 2), 92, 88 + 16 * i, g.fieldtextcolour)) << i;
    // The names as the game text drawer draws them; none for the empty slot.
    clearcanvas();
    // The shot is already held in s, so the canvas is free to take the expected picture. Slot 3
    // gets no name, so its row has to match plain background.
    fillbox(g.canvasgrid, 116, 80, 203, 241, g.gamecolours[0]);
    for (int i = 0; i < 10; ++i) {
        int y = 88 + 16 * i;
        if (r[size_t(i)] != 0xFF) drawabilityname(g.canvasgrid, r[size_t(i)], 124, y, 0, 1);
    }
    platform::GridData* c = platform::gridData(g.canvasgrid);
    // The box holds 88 by 162 pixels; ASSERT stops at the first difference instead of reporting
    // thousands.
    for (int y = 80; y < 242; ++y)
        for (int x = 116; x < 204; ++x) ASSERT_EQ(s.at(x, y), c->at(x, y)) << x << "," << y;
    EXPECT_TRUE(qvtest::showsdialog(readshot(shot("notice.bmp")), " Preview mode ", " Cannot edit  ", 88, 92));
    platform::GridData a = readshot(shot("again.bmp"));
    EXPECT_TRUE(showstext(a, "shop id: 05", 84, 64, g.paneltextcolour));
    // Equal pixels over the whole screen mean the notice left no trace behind.
    EXPECT_EQ(a.pixels, s.pixels);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(Shops, GuildAndWordPreviews) {
    predrawfont();
    runscreen("shot " + shot("guild.bmp") + "\nclick 100 100\nshot " + shot("notice.bmp") + "\nkey Enter\n"
              "click 200 100\nclick 104 56\n",
              [] {
                  previewshopid(0xF4);
                  return 0;
              });
    platform::GridData s = readshot(shot("guild.bmp"));
    EXPECT_TRUE(showstext(s, "shop id: F4", 88, 80, g.paneltextcolour));
    std::array<uint8_t, 8> r = qvtest::guildrecord(0xF4);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(showstext(s, hexdigits(r[size_t(i)], 2), 96, 104 + 16 * i, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showsdialog(readshot(shot("notice.bmp")), " Preview mode ", " Cannot edit  ", 88, 92));

    struct Word {
        int id;
        const char* title;
        const char* word;
    };
    const Word words[] = {{0xF0, "shop id: F0", "Inn"},
                          {0xF1, "shop id: F1", "House of Life"},
                          {0x02, "shop id: 02", "???"},
                          {0xF8, "shop id: F8", "???"}};
    // The button keeps its distance from the title. The shop preview has its title at y 64 and the
    // button's lower right corner at 183,55; here the title is 76 lower, so that corner is at
    // 183,131.
    for (const Word& w : words) {
        // Clicks on the word do nothing; the button ends the view.
        runscreen("click 100 156\nshot " + shot("word.bmp") + "\nclick 183 131\n", [&] {
            previewshopid(w.id);
            return 0;
        });
        platform::GridData v = readshot(shot("word.bmp"));
        EXPECT_TRUE(showstext(v, w.title, 92, 140, g.paneltextcolour)) << w.word;
        EXPECT_TRUE(showstext(v, w.word, 92, 156, g.paneltextcolour)) << w.word;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(Shops, PreviewsDrawWithoutFillingTheGlyphCache) {
    // Were the cache already valid, the check after the preview would prove nothing, so the test
    // stops here in that case.
    ASSERT_EQ(g.glyphcachevalid, 0);
    runscreen("key Esc\n", [] {
        previewshopid(3);
        return 0;
    });
    EXPECT_EQ(g.glyphcachevalid, 0);
    EXPECT_TRUE(consolehas("copymode invoked without predrawing"));
    EXPECT_FALSE(consolehas("Working"));
}

TEST_F(Shops, EntriesAndLabels) {
    std::vector<ShopEntry> sel = shopentries(0), edit = shopentries(1);
    // ASSERT guards the indexing below. 22 shops, inn, life and 6 guilds make 30; edit mode drops
    // inn and life, leaving 28 and moving the guilds from index 24 to 22.
    ASSERT_EQ(sel.size(), 30u);
    ASSERT_EQ(edit.size(), 28u);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(sel[size_t(i)].id, 3 + i);
        // Labels count in decimal from 0 while ids start at 3, so id 18 hex, which is 24, reads
        // "shop  21".
        EXPECT_EQ(shoplabel(sel[size_t(i)]), "shop  " + std::to_string(i));
        EXPECT_EQ(edit[size_t(i)].id, 3 + i);
    }
    EXPECT_EQ(sel[22].id, 0xF0);
    EXPECT_EQ(shoplabel(sel[22]), "inn");
    EXPECT_EQ(sel[23].id, 0xF1);
    EXPECT_EQ(shoplabel(sel[23]), "life");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sel[size_t(24 + i)].id, 0xF2 + i);
        EXPECT_EQ(shoplabel(sel[size_t(24 + i)]), "guild " + std::to_string(i));
        EXPECT_EQ(edit[size_t(22 + i)].id, 0xF2 + i);
        EXPECT_EQ(edit[size_t(22 + i)].kind, ShopKind::guild);
    }
}

TEST_F(Shops, SelectModeListHoldsInnAndLife) {
    // Opened on F5 the list shows its top with the hand on the first shop.
    int id = 0xF5;
    // pickshop returns 0 for a choice and writes it to id; leaving without one returns 1.
    EXPECT_EQ(runscreen("shot " + shot("top.bmp") + "\nkey Z\n", [&] { return pickshop(id, 0); }), 0);
    EXPECT_EQ(id, 0x03);
    platform::GridData top = readshot(shot("top.bmp"));
    EXPECT_TRUE(showstext(top, "  Cancel  ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(top, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(top, " esc:cancel  X:preview", 0, 280, g.helplinetextcolour));
    for (int r = 0; r < 11; ++r) EXPECT_TRUE(showsrow(top, r, 3 + r, "shop  " + std::to_string(r))) << r;

    // Down 22 brings the inn onto row 10, life and the guilds below it.
    id = 0;
    EXPECT_EQ(runscreen("key Down 22\nshot " + shot("inn.bmp") + "\nkey X\nshot " + shot("word.bmp") +
                            "\nkey Esc\nkey Z\n",
                        [&] { return pickshop(id, 0); }),
              0);
    EXPECT_EQ(id, 0xF0);
    platform::GridData inn = readshot(shot("inn.bmp"));
    // Entry 22 on row 10 puts entry 12 at the top, so row 9 holds entry 21, the last shop.
    EXPECT_TRUE(showsrow(inn, 9, 0x18, "shop  21"));
    EXPECT_TRUE(showsrow(inn, 10, 0xF0, "inn"));
    EXPECT_TRUE(showstext(readshot(shot("word.bmp")), "Inn", 92, 156, g.paneltextcolour));

    // Scrolled to the end: life and the six guilds.
    id = 0;
    // Forty steps are more than the 29 available, so the hand stops on the last entry. The top is
    // then entry 30 - 11 = 19, which puts life, entry 23, on row 4.
    EXPECT_EQ(runscreen("key Down 40\nshot " + shot("end.bmp") + "\nkey Z\n", [&] { return pickshop(id, 0); }), 0);
    EXPECT_EQ(id, 0xF7);
    platform::GridData end = readshot(shot("end.bmp"));
    EXPECT_TRUE(showsrow(end, 4, 0xF1, "life"));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(showsrow(end, 5 + i, 0xF2 + i, "guild " + std::to_string(i))) << i;

    // Clicks: a row chooses it, the scroll areas scroll, the button leaves.
    struct Case {
        std::string input;
        int result, id;
    };
    // Row 0 takes clicks from y 64, so y 239 is row 10 and id 0D. A click at 240 scrolls down one
    // entry and one at 56 scrolls back, while 248 is past the scroll area. After Down 12 the top
    // is entry 2 and the hand is on row 10; ten Ups reach row 0 and the eleventh scrolls to entry
    // 1, id 04.
    const Case cases[] = {
        {"click 88 64\n", 0, 0x03},           {"click 199 239\n", 0, 0x0D},
        {"click 150 100\n", 0, 0x05},         {"click 150 248\nkey Esc\n", 1, 0x77},
        {"click 150 240\nclick 150 64\n", 0, 0x04},
        {"click 150 240\nclick 150 56\nclick 150 64\n", 0, 0x03},
        {"click 104 32\n", 1, 0x77},          {"click 183 47\n", 1, 0x77},
        {"key Esc\n", 1, 0x77},               {"close\n", 1, 0x77},
        {"key Down 3\nkey Enter\n", 0, 0x06},
        // Up on row 0 scrolls back one entry.
        {"key Down 12\nkey Up 11\nkey Z\n", 0, 0x04},
        // The preview of a shop row ends on Esc, Z, Enter, its button or a
        // close; other keys and clicks leave it open.
        {"key X\nkey Esc\nkey Down\nkey Z\n", 0, 0x04},
        {"key Tab\nkey Z\nkey Down\nkey Z\n", 0, 0x04},
        {"key X\nkey Enter\nkey Down\nkey Z\n", 0, 0x04},
        {"key X\nclick 104 40\nkey Down\nkey Z\n", 0, 0x04},
        {"key X\nclick 183 55\nkey Down\nkey Z\n", 0, 0x04},
        {"key X\nclick 184 40\nclick 104 56\nkey A\nkey Esc\nkey Down\nkey Z\n", 0, 0x04},
        {"key X\nclose\n", 1, 0x77},
    };
    // In the preview cases Down and Z must still reach the chooser and give 04, which shows that
    // only the preview ended. Clicks at 184,40 and 104,56 are one pixel outside its button; had
    // either closed it, the Esc would have left the chooser with 1.
    for (const Case& c : cases) {
        // 77 is not an id in the list, so finding it afterwards proves that leaving did not touch
        // id.
        id = 0x77;
        EXPECT_EQ(runscreen(c.input, [&] { return pickshop(id, 0); }), c.result) << c.input;
        EXPECT_EQ(id, c.id) << c.input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(Shops, ShortListsLeaveEmptyRowsThatDoNothing) {
    g.shoplast = 4;
    g.guildlast = 0xF2;
    int id = 0x77;
    // Five entries: 03, 04, inn, life, F2. Rows past them hold the hand only.
    EXPECT_EQ(runscreen("key Down 8\nkey Z\nkey X\nclick 150 200\nshot " + shot("short.bmp") + "\nkey Up 4\nkey Z\n",
                        [&] { return pickshop(id, 0); }),
              0);
    // Down 8 and the click at y 200 both concern row 8, which is empty, so Z, X and the click
    // choose nothing. Up 4 then brings the hand to row 4, the only guild.
    EXPECT_EQ(id, 0xF2);
    platform::GridData s = readshot(shot("short.bmp"));
    EXPECT_TRUE(showsrow(s, 4, 0xF2, "guild 0"));
    EXPECT_FALSE(showsrow(s, 5, 0xF3, "guild 1"));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

}  // namespace
