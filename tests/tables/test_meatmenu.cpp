// The Meat menu, reached through the edit menu's "   Meat   ": its face, its
// hand, and the five screens it opens, each run compared with the whole image.
#include <cstdio>
#include <string>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tables/meatmenu.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::readshot;
using qvtest::showstext;
using qvtest::TestImage;

// Edit menu: Down to "Characters", Right to "   Meat   ", Z.
const std::string meatentry = "key Down\nkey Right\nkey Z\n";

class MeatMenu : public qvtest::MeatScreenTest {
protected:
    void SetUp() override {
        MeatScreenTest::SetUp();
        wirescreens();
    }
    std::string file(const char* name) const { return dir.file(name); }
    // Into the Meat menu from the edit menu, then keys (SHOT takes a shot
    // there); a shot of the menu after them, then out of both menus.
    void run(const std::string& keys) {
        std::string input = keys;
        size_t at = input.find("SHOT");
        if (at != std::string::npos) input.replace(at, 4, "shot " + file("shot.bmp"));
        std::remove(file("shot.bmp").c_str());
        std::remove(file("menu.bmp").c_str());
        EXPECT_EQ(runscreen(meatentry + input + "shot " + file("menu.bmp") + "\nkey Esc\nkey Esc\n",
                            [] { return editmenu(); }),
                  0);
    }
    platform::GridData menu() const { return readshot(file("menu.bmp")); }
    platform::GridData shot() const { return readshot(file("shot.bmp")); }
    // The hand beside item i (or the Exit button for -1): the hand's pixels differ from the panel.
    static bool handat(const platform::GridData& s, int i) {
        int y = 100 + 24 * i;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 12; ++dx)
                if (s.at(76 + dx, y + dy) != qv::palettecolour(g.panelcolour)) return true;
        return false;
    }
};

TEST_F(MeatMenu, Face) {
    loadimage(img);
    run("");
    platform::GridData s = menu();
    EXPECT_TRUE(showstext(s, "     Exit     ", 88, 68, g.buttontextcolour));
    const struct {
        const char* text;
        int x;
    } items[] = {{" Combinations ", 88}, {" Meat levels  ", 92}, {"Outcome lists ", 92}, {" Pic flavours ", 88},
                 {"  Calculator  ", 88}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(showstext(s, items[i].text, items[i].x, 100 + 24 * i, g.buttontextcolour)) << i;
        EXPECT_EQ(s.at(88, 96 + 24 * i), colour(g.buttoncolour)) << i;
        EXPECT_EQ(s.at(199, 111 + 24 * i), colour(g.buttoncolour)) << i;
    }
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(s.at(72, 48), colour(g.panelcolour));
    EXPECT_EQ(s.at(215, 223), colour(g.panelcolour));
    EXPECT_EQ(s.at(71, 48), colour(g.backgroundcolour));
    EXPECT_EQ(s.at(216, 224), colour(g.backgroundcolour));
    EXPECT_TRUE(handat(s, 0));
    EXPECT_FALSE(handat(s, 1));
}

// Up and Down stop at the ends; Enter and a click between buttons open nothing.
TEST_F(MeatMenu, Hand) {
    struct Case {
        const char* keys;
        int item;
    };
    for (Case c : {Case{"key Up\n", 0}, {"key Down\n", 1}, {"key Down 9\n", 4}, {"key Down 9\nkey Up\n", 3},
                   {"key Down 2\nkey Enter\n", 2}, {"click 150 115\nclick 87 100\nclick 200 100\n", 0}}) {
        loadimage(img);
        run(c.keys);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(handat(menu(), i), i == c.item) << c.keys << " " << i;
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << c.keys;
    }
    // The Exit button leaves the menu: the edit menu is next.
    loadimage(img);
    EXPECT_EQ(runscreen(meatentry + "click 199 79\nshot " + file("edit.bmp") + "\nkey Esc\n", [] { return editmenu(); }),
              0);
    EXPECT_TRUE(showstext(readshot(file("edit.bmp")), "Return to main menu", 68, 76, g.buttontextcolour));
}

// " Meat levels  " is the character picker in its meat mode: Z asks for the
// row's level and writes its low nibble at once, keeping the high one.
TEST_F(MeatMenu, MeatLevels) {
    struct Case {
        const char* what;
        const char* keys;
        int id;      // whose level is written, -1 for none
        int level;
        int hand;    // the menu's hand afterwards: a click does not move it
    };
    const Case cases[] = {
        {"Z on character 2", "key Down\nkey Z\nkey Down 2\nkey Z\ntype A\nkey Enter\nkey Esc\n", 2, 0xA, 1},
        {"a click on the button, then Z on character 0", "click 199 135\nkey Z\ntype 0\nkey Enter\nkey Esc\n", 0, 0, 0},
        {"a cancelled entry", "key Down\nkey Z\nkey Z\nkey Esc\nkey Esc\n", -1, 0, 1},
    };
    for (const Case& c : cases) {
        loadimage(img);
        run(c.keys);
        TestImage want = img;
        if (c.id >= 0) want.put(g.spidmlpos + c.id, (qvtest::meatlevelbyte(c.id) & 0xF0) | c.level);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << c.what;
        EXPECT_TRUE(handat(menu(), c.hand)) << c.what;
    }
    // The picker shows the levels under "Meat level" with its Exit button.
    loadimage(img);
    run("key Down\nkey Z\nSHOT\nkey Esc\n");
    EXPECT_TRUE(showstext(shot(), "Meat level", 144, 40, g.paneltextcolour));
    EXPECT_TRUE(showstext(shot(), "    Exit    ", 24, 20, g.buttontextcolour));
}

// "Outcome lists " opens the outcome lists in edit mode on list 0: a
// character chosen for entry 0 is written at once.
TEST_F(MeatMenu, OutcomeLists) {
    loadimage(img);
    run("key Down 2\nkey Z\nSHOT\nkey Z\nkey Tab\ntype 33\nkey Enter\nkey Z\nkey Esc\n");
    TestImage want = img;
    want.put(g.meatlists, 0x33);
    EXPECT_EQ(diffs(workingcopy(), want.bytes), "");
    EXPECT_TRUE(showstext(shot(), "   Exit   ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showsglyph(shot(), 'a', 176, 56, g.paneltextcolour));
    EXPECT_TRUE(handat(menu(), 2));
}

// "  Calculator  " opens the calculator in calculator mode, which writes nothing.
TEST_F(MeatMenu, Calculator) {
    loadimage(img);
    run("key Down 4\nkey Z\nSHOT\nkey Down\nkey Z\nkey Tab\ntype 21\nkey Enter\nkey Z\nkey Esc\n");
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_TRUE(showstext(shot(), "   Exit   ", 48, 28, g.buttontextcolour));
    EXPECT_TRUE(showstext(shot(), "eats", 48, 112, g.paneltextcolour));
    EXPECT_TRUE(handat(menu(), 4));
}

}  // namespace
