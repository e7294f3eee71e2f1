// The text marker editor run directly: the choice popup (its place, its
// scrolling by keys and strips, its clicks), the rows near the end of the
// image, the page's buttons and strips, and the window closed inside it.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/markers.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "textedit/textmarkers.h"

namespace {

using namespace qv;
using qvtest::showstext;
using qvtest::TestImage;

int texty(int row) { return 56 + 16 * row; }

class TextMarkersTest : public qvtest::ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readtextconfig(dir, std::string(qvtest::speechformat) + qvtest::markersformat), 0);
        img = qvtest::markersimage();
    }
    // Points fight texts 0..count - 1 all at one offset.
    void stack(int count, int offset) {
        for (int id = 0; id < count; ++id) {
            img.put(g.ftextaddr + 2 * id, offset & 0xFF);
            img.put(g.ftextaddr + 2 * id + 1, ((offset >> 8) & 0x3F) | 0x40);
        }
    }
    // Advanced over the whole image, after the image is loaded and the glyph
    // cache filled as the text menu leaves it.
    int advanced(const std::string& keys) {
        loadimage(img);
        predrawfont();
        return runscreen(keys, [] { return edittextmarkers(0, g.filesize - 1, 0); });
    }
    bool showsnames(const platform::GridData& s, int y, const std::vector<std::string>& names) const {
        for (size_t k = 0; k < names.size(); ++k)
            if (!showstext(s, names[k], 104, y + 24 + 16 * int(k), g.fieldtextcolour)) return false;
        return true;
    }
    bool hasstrip(const platform::GridData& s, int y) const { return s.at(106, y) == colour(g.scrollcolour); }
    bool showsaddress(const platform::GridData& s, int row, int offset) const {
        return showstext(s, hexdigits(offset, 5), 24, texty(row), g.indextextcolour);
    }
};

// Six markers at the byte of the last row: the popup's top is held at 192;
// Down runs to the fourth row and then scrolls while names remain; the sixth
// name chosen, that marker alone moves.
TEST_F(TextMarkersTest, PopupOnTheLastRowScrollsByKeys) {
    stack(6, 0xB500);
    EXPECT_EQ(advanced("key Tab\ntype B4F5\nkey Enter\nkey Right\nkey Down 11\nkey Z\n" + shotline("first.bmp") +
                       "key Down 5\n" + shotline("last.bmp") + "key Down\nkey Z\n"
                       "key Tab\ntype B510\nkey Enter\nkey Z\nkey Esc\n"),
              0);
    const int y = 192;
    platform::GridData s = shot("first.bmp");
    EXPECT_TRUE(showsnames(s, y, {"fight 00", "fight 01", "fight 02", "fight 03"}));
    EXPECT_FALSE(hasstrip(s, y + 8));
    EXPECT_TRUE(hasstrip(s, y + 80));
    EXPECT_EQ(s.at(100, y), colour(g.popupcolour));
    EXPECT_NE(s.at(100, y - 1), colour(g.popupcolour));
    s = shot("last.bmp");
    EXPECT_TRUE(showsnames(s, y, {"fight 02", "fight 03", "fight 04", "fight 05"}));
    EXPECT_TRUE(hasstrip(s, y + 8));
    EXPECT_FALSE(hasstrip(s, y + 80));
    TestImage want = img;
    want.put(g.ftextaddr + 10, 0x10);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

// On row 0 the popup stands 8 pixels above the row's text. Its strips scroll
// by clicks and a click on a name chooses it; clicks beside the names, Esc,
// and Z on a row without a name choose nothing.
TEST_F(TextMarkersTest, PopupClicksAndRowsWithoutNames) {
    stack(5, 0xB500);
    const int y = texty(0) - 8;
    auto click = [](int x, int cy) { return "click " + std::to_string(x) + " " + std::to_string(cy) + "\n"; };
    EXPECT_EQ(advanced("key Tab\ntype B500\nkey Enter\nkey Right\nkey Z\n" + click(120, y + 84) + shotline("down.bmp") +
                       click(190, y + 30) + click(120, y + 4) + click(120, y + 12) + shotline("up.bmp") +
                       "key Esc\n" + shotline("none.bmp") +
                       // Z on the fourth row after a scroll: fight 04
                       "key Z\nkey Down 4\nkey Z\nkey Tab\ntype B501\nkey Enter\nkey Z\n"
                       // then, of the four left at B500, the second by a click at the right edge
                       "key Tab\ntype B500\nkey Enter\nkey Right\nkey Z\n" + click(175, y + 16 + 16 + 15) +
                       "key Tab\ntype B502\nkey Enter\nkey Z\nkey Esc\n"),
              0);
    platform::GridData s = shot("down.bmp");
    EXPECT_TRUE(showsnames(s, y, {"fight 01", "fight 02", "fight 03", "fight 04"}));
    s = shot("up.bmp");
    EXPECT_TRUE(showsnames(s, y, {"fight 00", "fight 01", "fight 02", "fight 03"}));
    s = shot("none.bmp");
    EXPECT_TRUE(showstext(s, " select text marker", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 192, texty(0), g.fieldtextcolour));
    TestImage want = img;
    want.put(g.ftextaddr + 8, 0x01);   // fight 04 to B501
    want.put(g.ftextaddr + 2, 0x02);   // fight 01 to B502
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");

    // Two names: Down to the fourth row, where Z chooses nothing; Esc.
    img = qvtest::markersimage();
    stack(2, 0xB500);
    EXPECT_EQ(advanced("key Tab\ntype B500\nkey Enter\nkey Right\nkey Z\nkey Down 3\nkey Z\n" + shotline("empty.bmp") +
                       "key Esc\nkey Esc\n"),
              0);
    s = shot("empty.bmp");
    EXPECT_TRUE(showsnames(s, y, {"fight 00", "fight 01"}));
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

// The window closed in the popup leaves the whole editor, writing nothing.
TEST_F(TextMarkersTest, ClosingInThePopupLeaves) {
    stack(3, 0xB500);
    EXPECT_EQ(advanced("key Tab\ntype B500\nkey Enter\nkey Right\nkey Z\nclose\n"), 0);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

// Near the end of the image the rows past its last byte show no address, no
// byte and no character; an image shorter than the format's size ends
// where its bytes end.
TEST_F(TextMarkersTest, RowsPastTheLastByteShowNothing) {
    struct Case {
        size_t size;
        int top, shownrows;
    };
    const Case cases[] = {{0x20000, 0x1FFF8, 8}, {0x1FFF0, 0x1FFE8, 8}, {0x20000, 0x1FFF4, 12}};
    for (const Case& c : cases) {
        TestImage small(c.size);
        for (size_t i = 0; i < c.size && i < img.bytes.size(); ++i) small.bytes[i] = img.bytes[i];
        img = small;
        EXPECT_EQ(advanced("key Tab\ntype " + hexdigits(c.top, 5) + "\nkey Enter\n" + shotline("end.bmp") + "key Esc\n"), 0);
        platform::GridData s = shot("end.bmp");
        for (int row = 0; row < 12; ++row) {
            const int ty = texty(row);
            const bool shown = row < c.shownrows;
            EXPECT_EQ(showsaddress(s, row, c.top + row), shown) << c.size << " " << row;
            bool blank = true;
            for (int x = 16; x < 136; ++x)
                for (int yy = ty; yy < ty + 8; ++yy) {
                    int bg = x < 72 ? g.indexcolour : x < 104 ? g.fieldcolour : g.infocolour;
                    if (x == 104) bg = g.gridlinecolour;
                    if (s.at(x, yy) != colour(bg)) blank = false;
                }
            EXPECT_EQ(blank, !shown) << c.size << " " << row;
        }
        // The strip follows the range, which Advanced takes from the format's size.
        EXPECT_EQ(s.at(110, g.hexscrolldowny) == colour(g.scrollcolour), c.top + 12 <= g.filesize - 1) << c.size;
        EXPECT_EQ(s.at(110, g.hexscrollupy), colour(g.scrollcolour));
        img = qvtest::markersimage();
    }
}

// The page's buttons, strips and keys: Up on the first row at the range's
// start does nothing; the strips scroll the page; Jump by its button; a click
// on the marker column picks, but not while a marker moves; Exit leaves.
TEST_F(TextMarkersTest, ButtonsStripsAndTheMarkerColumn) {
    EXPECT_EQ(advanced("key Up\n" + shotline("start.bmp") + "click 110 244\nclick 110 244\nclick 110 44\n" +
                       shotline("scrolled.bmp") + "click 150 20\ntype B501\nkey Enter\n" +
                       "click 200 " + std::to_string(texty(0)) + "\n" + shotline("moving.bmp") +
                       "click 200 " + std::to_string(texty(0)) + "\nkey Down\nkey Down\nkey Z\n" + shotline("placed.bmp") +
                       "click 20 20\n"),
              0);
    platform::GridData s = shot("start.bmp");
    EXPECT_TRUE(showsaddress(s, 0, 0));
    EXPECT_TRUE(showstext(s, " select byte", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " up/down:move  right:texts  tab:jump", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  LMB:select  Z:edit", 0, 280, g.helplinetextcolour));
    EXPECT_NE(s.at(110, g.hexscrollupy), colour(g.scrollcolour));
    s = shot("scrolled.bmp");
    EXPECT_TRUE(showsaddress(s, 0, 1));
    s = shot("moving.bmp");
    EXPECT_TRUE(showstext(s, " select new position", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " up/down:move  esc:cancel  tab:jump", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " Z:select  LMB:select", 0, 280, g.helplinetextcolour));
    s = shot("placed.bmp");
    EXPECT_TRUE(showstext(s, "fight 01", 192, texty(2), g.fieldtextcolour));
    EXPECT_EQ(s.at(140, texty(2) + 3), colour(g.dividercolour));
    TestImage want = img;
    want.put(g.ftextaddr + 2, 0x03);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

}  // namespace
