// The text marker editor end to end: from the main menu through " Edit ROM "
// and "   Text   " into "  Advanced   ", " Item texts  " or, by Yes to
// "Texts overlap!", " Fight texts "; out again and " Save ROM " to a new
// file, checked whole against the image with only the bytes each action
// must write changed.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/markers.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/textedit/handshot.h"
#include "tests/textedit/throughmenus.h"
#include "text/texttables.h"

namespace {

using namespace qv;
using qvtest::showstext;
using qvtest::TestImage;

// The text menu's keys to its entries (the cursor starts on Speech).
const char* const advanced = "key Right\nkey Down 3\nkey Z\n";
const char* const itemtexts = "key Right\nkey Z\n";
const char* const fighttexts = "key Down\nkey Z\n";

int texty(int row) { return 56 + 16 * row; }

class MarkersThroughMenus : public qvtest::ThroughMenusTest {
protected:
    TestImage img;
    void setup(const std::string& format = "") {
        configure(std::string(qvtest::speechformat) + qvtest::markersformat + format);
        img = qvtest::markersimage();
    }
    // The entry, the editor's keys (which leave it), and the saved image.
    std::vector<uint8_t> visit(const std::string& entry, const std::string& keys) {
        start(img);
        run(entry, keys, "");
        return saved();
    }
    // A row as the editor shows it: its address and, when given, its marker's name.
    bool showsrow(const platform::GridData& s, int row, int offset, const std::string& marker) const {
        if (!showstext(s, hexdigits(offset, 5), 24, texty(row), g.indextextcolour)) return false;
        return marker.empty() || showstext(s, marker, 192, texty(row), g.fieldtextcolour);
    }
    bool showsmarker(const platform::GridData& s, int row) const {
        return s.at(184, texty(row) - 2) == colour(g.fieldcolour);
    }
};

// Advanced over the whole image: fight 01 at B501 is moved to B500 (its
// pointer at B862 becomes 00 75); a place in the menu area is refused and
// the move goes on; Esc gives the move up, back on the page it started from;
// Z on a byte writes the code the picker gives, and a cancelled picker
// writes nothing.
TEST_F(MarkersThroughMenus, AdvancedMovesMarkersAndEditsBytes) {
    setup();
    struct Case {
        const char* what;
        std::string keys;
        std::vector<std::pair<long, int>> writes;
    };
    // In the picker, the cell of code 0xA5.
    const std::string pick = "click " + std::to_string(16 + 16 * 5 + 4) + " " + std::to_string(8 + 16 * 10 + 4) + "\n";
    const Case cases[] = {
        {"fight 01 to B500", "key Tab\ntype B501\nkey Enter\nkey Right\nkey Z\nkey Up\nkey Z\nkey Esc\n",
         {{0xB862, 0x00}, {0xB863, 0x75}}},
        {"fight 01 to EC00, refused, Esc", "key Tab\ntype B501\nkey Enter\nkey Right\nkey Z\nkey Tab\ntype EC00\nkey Enter\nkey Z\n" +
             shot("refused.bmp") + "key Z\n" + shot("moving.bmp") + "key Esc\n" + shot("cancelled.bmp") + "key Esc\n",
         {}},
        {"a byte picked", "key Tab\ntype B502\nkey Enter\nkey Z\n" + pick + shot("picked.bmp") + "key Esc\n",
         {{0xB502, 0xA5}}},
        {"a byte clicked and picked", "key Tab\ntype B500\nkey Enter\nclick 120 " + std::to_string(texty(3)) + "\n" + pick +
             "key Esc\n",
         {{0xB503, 0xA5}}},
        {"the picker cancelled", "key Tab\ntype B502\nkey Enter\nkey Z\nkey Esc\nkey Esc\n", {}},
    };
    for (const Case& c : cases) {
        TestImage want = img;
        for (auto [at, b] : c.writes) want.put(at, b);
        EXPECT_EQ(qvtest::diffs(visit(advanced, c.keys), want.bytes), "") << c.what;
    }

    platform::GridData s = shotof("refused.bmp");
    EXPECT_TRUE(qvtest::showsdialog(s, "Outside range ", "for text type ", 92, 92));
    s = shotof("moving.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0xEC00, "menu 00"));
    EXPECT_TRUE(showstext(s, " select new position", 0, 264, g.helplinetextcolour));
    s = shotof("cancelled.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0xB501, "fight 01"));
    EXPECT_TRUE(showstext(s, " select text marker", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  LMB:select  Z:move", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showshandin(s, 176, texty(0)));
    EXPECT_FALSE(qvtest::showshandin(shotof("moving.bmp"), 176, texty(0)));
    EXPECT_TRUE(qvtest::showshandin(shotof("moving.bmp"), 96, texty(0)));
    // After the pick the editor shows the page again with the new byte.
    s = shotof("picked.bmp");
    EXPECT_TRUE(showstext(s, "A5", 80, texty(0), g.fieldtextcolour));
}

// Item texts over the chest area 3000..30FF: item A moved to 3010 gets the
// plain pointer 10 30 at 0701 (a banked one would be 10 70).
TEST_F(MarkersThroughMenus, ItemTextsWritePlainPointers) {
    setup();
    TestImage want = img;
    want.put(qvtest::chestA, 0x10);
    const std::vector<uint8_t> got = visit(itemtexts, shot("items.bmp") +
                                                          "key Right\nkey Z\nkey Tab\ntype 3010\nkey Enter\nkey Z\n" +
                                                          shot("placed.bmp") + "key Esc\n");
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
    platform::GridData s = shotof("items.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0x3000, "item A"));
    EXPECT_FALSE(showsmarker(s, 1));
    s = shotof("placed.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0x3010, "item A"));
    EXPECT_TRUE(showstext(s, " select byte", 0, 264, g.helplinetextcolour));
}

// With a chest area reaching past 0x8000, item A moves to 7FFF (FF 7F) but
// not to 8000 or above, where its plain pointer would not be the file offset.
TEST_F(MarkersThroughMenus, ItemPlacesAt0x8000AndAboveAreRefused) {
    setup("cheststart=0x7F00\nchestend=0x80FF\n");
    img.put(qvtest::chestA + 1, 0x7F);   // item A at 7F00
    struct Case {
        const char* place;
        std::vector<std::pair<long, int>> writes;
    };
    const Case cases[] = {
        {"7FFF", {{qvtest::chestA, 0xFF}}},
        {"8000", {}},
        {"80FF", {}},
    };
    for (const Case& c : cases) {
        const std::string refused = c.writes.empty() ? shot("refused.bmp") + "key Z\nkey Esc\n" : "";
        TestImage want = img;
        for (auto [at, b] : c.writes) want.put(at, b);
        const std::vector<uint8_t> got =
            visit(itemtexts, "key Right\nkey Z\nkey Tab\ntype " + std::string(c.place) + "\nkey Enter\nkey Z\n" + refused + "key Esc\n");
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "") << c.place;
        if (!c.writes.empty()) continue;
        EXPECT_TRUE(qvtest::showsdialog(shotof("refused.bmp"), "Outside range ", "for text type ", 92, 92)) << c.place;
    }
}

// With the item keys at 0 there are no item markers, although offsets
// 0000..0001 hold a pointer into the chest area; a visit to Advanced that
// moves a fight marker leaves them as they were.
TEST_F(MarkersThroughMenus, ItemKeysOfZeroGiveNoItems) {
    setup("ctAaddrpos=0\nctBaddrpos=0\nctCaddrpos=0\n");
    img.put(0, 0x00);
    img.put(1, 0x30);
    TestImage want = img;
    const std::vector<uint8_t> items = visit(itemtexts, shot("items.bmp") + "key Right\n" + shot("focus.bmp") +
                                                            "key Z\nkey Tab\ntype 3010\nkey Enter\nkey Z\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(items, want.bytes), "");
    platform::GridData s = shotof("items.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0x3000, ""));
    for (int row = 0; row < 12; ++row) EXPECT_FALSE(showsmarker(s, row)) << row;
    EXPECT_TRUE(showstext(shotof("focus.bmp"), " esc:exit  LMB:select  ", 0, 280, g.helplinetextcolour));
    EXPECT_FALSE(showstext(shotof("focus.bmp"), " esc:exit  LMB:select  Z:move", 0, 280, g.helplinetextcolour));

    want.put(0xB862, 0x00);
    const std::vector<uint8_t> moved =
        visit(advanced, "key Tab\ntype B501\nkey Enter\nkey Right\nkey Z\nkey Up\nkey Z\n"
                        "key Tab\ntype 0\nkey Enter\n" + shot("start.bmp") + "key Esc\n");
    EXPECT_EQ(qvtest::diffs(moved, want.bytes), "");
    EXPECT_EQ(moved[0], 0x00);
    EXPECT_EQ(moved[1], 0x30);
    s = shotof("start.bmp");
    EXPECT_TRUE(showsrow(s, 0, 0x0000, ""));
    EXPECT_FALSE(showsmarker(s, 0));
}

// Fight texts that share bytes: Yes to "Texts overlap!" opens the markers over
// the fight area, where fight 01, which starts inside fight 00, has its own
// marker. Moved onto fight 00's byte, the two show the dots, and Z there
// offers both names; fight 01 chosen, it moves on to B508. A jump outside the
// area and Up on its first row change nothing.
TEST_F(MarkersThroughMenus, TextsOverlapOpensTheFightArea) {
    setup();
    img = TestImage();
    qvtest::puttexts(img, menutexts, qvtest::tabletexts(menutexts));
    qvtest::puttexts(img, speechtexts, qvtest::tabletexts(speechtexts));
    qvtest::putsharedfighttexts(img);
    qvtest::putmarkers(img);
    TestImage want = img;
    want.put(0xB862, 0x08);
    want.put(0xB863, 0x75);
    const std::vector<uint8_t> got = visit(
        fighttexts, "key Z\n" + shot("opened.bmp") + "key Up\nkey Tab\ntype EC00\nkey Enter\n" + shot("still.bmp") +
                        "key Down 4\nkey Right\nkey Z\nkey Up 4\nkey Z\n" + shot("dots.bmp") +
                        "key Right\nkey Z\n" + shot("popup.bmp") + "key Down\nkey Z\nkey Down 8\nkey Z\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(got, want.bytes), "");

    for (const char* name : {"opened.bmp", "still.bmp"}) {
        platform::GridData s = shotof(name);
        EXPECT_TRUE(showsrow(s, 0, 0xB500, "fight 00")) << name;
        EXPECT_TRUE(showsrow(s, 4, 0xB504, "fight 01")) << name;
        EXPECT_FALSE(showsmarker(s, 1)) << name;
        // No scroll-up button at the area's start; the scroll-down one shows.
        EXPECT_EQ(s.at(110, g.hexscrollupy), colour(g.panelcolour)) << name;
        EXPECT_EQ(s.at(110, g.hexscrolldowny), colour(g.scrollcolour)) << name;
    }
    platform::GridData s = shotof("dots.bmp");
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 192, texty(0), g.fieldtextcolour));
    EXPECT_FALSE(showsmarker(s, 4));
    s = shotof("popup.bmp");
    const int y = texty(0) - 8;
    EXPECT_TRUE(showstext(s, "fight 00", 104, y + 24, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, "fight 01", 104, y + 40, g.fieldtextcolour));
    EXPECT_EQ(s.at(100, y), colour(g.popupcolour));
    EXPECT_EQ(s.at(100, y + 95), colour(g.popupcolour));
    EXPECT_EQ(s.at(104, y + 16 + 63), colour(g.fieldcolour));
    EXPECT_EQ(s.at(2, 266), colour(g.helplinecolour));
}

}  // namespace
