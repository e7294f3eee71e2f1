// The pic flavours editor, reached through the edit menu's "   Meat   " and
// the Meat menu's " Pic flavours ": each offset set is one byte written at
// once at lflavpos + k; each run compares the whole working copy.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tables/meattables.h"
#include "tables/picflavours.h"
#include "tests/fixtures/meat.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::readshot;
using qvtest::showstext;
using qvtest::TestImage;

// Edit menu: Down to "Characters", Right to "   Meat   ", Z; Down 3 to " Pic flavours ", Z.
const std::string picflavours = "key Down\nkey Right\nkey Z\nkey Down 3\nkey Z\n";

// Classes of 2 x 2 tiles holding the given counts of pictures (a class of 0
// tiles a picture holds none, whatever room follows it); class 4 runs up to
// cnamepos.
qvtest::LpicLayout countlayout(const std::array<int, 4>& counts, const std::array<int, 5>& sizes) {
    qvtest::LpicLayout l = qvtest::lpiclayout();
    int addr = 0x4000;
    for (int c = 0; c < 5; ++c) {
        l.classes[size_t(c)] = {2, 2, addr, 0, sizes[size_t(c)]};
        if (c < 4) addr += 16 * 4 * counts[size_t(c)];
    }
    return l;
}

// Offsets 0, 9, 18, 25; classes of 16, 9, 7 and 4 pictures.
constexpr std::array<int, 4> offsets = {0, 9, 18, 25};
constexpr std::array<int, 4> counts = {16, 9, 7, 4};

class PicFlavours : public qvtest::MeatScreenTest {
protected:
    void change(TestImage& i) override {
        layout = countlayout(counts, sizes());
        qvtest::putlargepics(i, layout);
        qvtest::putflavouroffsets(i, offsets);
    }
    virtual std::array<int, 5> sizes() const { return {4, 4, 4, 4, 4}; }
    void SetUp() override {
        MeatScreenTest::SetUp();
        wirescreens();
    }
    std::string file(const char* name) const { return dir.file(name); }
    // From the edit menu into the editor, then keys (SHOT takes a shot); a
    // shot of the Meat menu afterwards, then out of both menus.
    void run(const std::string& keys) {
        std::string input = keys;
        size_t at = input.find("SHOT");
        if (at != std::string::npos) input.replace(at, 4, "shot " + file("shot.bmp"));
        std::remove(file("shot.bmp").c_str());
        std::remove(file("menu.bmp").c_str());
        runscreen(picflavours + input + "shot " + file("menu.bmp") + "\nkey Esc\nkey Esc\n", [] { return editmenu(); });
    }
    bool inmeatmenu() const {
        return showstext(readshot(file("menu.bmp")), " Pic flavours ", 88, 172, g.buttontextcolour);
    }
    platform::GridData shot() const { return readshot(file("shot.bmp")); }
    // Whether the 16 x 8 cell at (x, y) holds only colour: no text drawn there.
    static bool empty(const platform::GridData& s, int x, int y, int colour) {
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 16; ++i)
                if (s.at(x + i, y + j) != qv::palettecolour(colour)) return false;
        return true;
    }
};

struct SetRun {
    const char* what;
    const char* keys;
    int offset;   // the offset written, -1 for none
    int value;
};

TEST_F(PicFlavours, EachSettingWritesOneByte) {
    const SetRun runs[] = {
        {"offset 1 to flavour 0x0A by keys, scrolling once", "key Right\nkey Z\nkey Down 10\nkey Z\nkey Esc\n", 1, 0x0A},
        {"offset 2 by clicks on its box and a row", "click 184 60\nclick 40 132\nkey Esc\n", 2, 0x03},
        {"Enter chooses as Z does", "key Right 3\nkey Enter\nkey Down 2\nkey Enter\nkey Esc\n", 3, 0x02},
        {"Left and Right stop at the ends", "key Left\nkey Right 6\nkey Left\nkey Z\nkey Z\nkey Esc\n", 2, 0x00},
        {"the last flavour after scrolling to the end", "key Z\nkey Down 40\nkey Z\nkey Esc\n", 0, 0x1C},
        {"the scroll areas in both states", "click 40 242\nclick 40 242\nclick 40 74\nkey Z\nclick 40 84\nkey Esc\n", 0,
         0x01},
        {"Esc while choosing writes nothing", "key Right 2\nkey Z\nkey Down 3\nkey Esc\nkey Esc\n", -1, 0},
        {"a click on the offsets line while choosing stops", "key Z\nclick 20 54\nkey Esc\n", -1, 0},
        {"a click beside the boxes starts nothing", "click 136 60\nclick 103 65\nclick 264 60\nkey Esc\n", -1, 0},
        {"X shows the second view and writes nothing", "key Z\nkey Down 2\nkey X\nkey Esc\nkey Esc\nkey Esc\n", -1, 0},
        {"a row clicked while choosing an offset previews", "click 40 100\nclick 100 50\nkey Esc\n", -1, 0},
        {"the Exit button leaves", "click 111 47\n", -1, 0},
    };
    for (const SetRun& r : runs) {
        loadimage(img);
        run(r.keys);
        TestImage want = img;
        if (r.offset >= 0) want.put(qvtest::meatflavpos + r.offset, r.value);
        EXPECT_EQ(diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.offset >= 0 ? 1 : 0) << r.what;
        EXPECT_TRUE(inmeatmenu()) << r.what;
    }
}

// Under six flavours the rows past 5 are empty: choosing one writes nothing,
// and the list does not scroll.
TEST_F(PicFlavours, EmptyRowsDoNothing) {
    g.flavourmax = 5;
    for (const char* keys : {"key Z\nkey Down 7\nkey Z\nkey Down 5\nkey Z\nkey Esc\nkey Esc\n",
                             "key Z\nclick 40 200\nclick 40 242\nclick 40 239\nkey Esc\nkey Esc\n",
                             "click 40 180\nkey Esc\n"}) {
        loadimage(img);
        run(keys);
        EXPECT_EQ(diffs(workingcopy(), img.bytes), "") << keys;
        EXPECT_TRUE(inmeatmenu()) << keys;
    }
    loadimage(img);
    run("key Z\nkey Down 12\nSHOT\nkey Esc\nkey Esc\n");
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "05", 40, 164, g.indextextcolour));
    EXPECT_TRUE(empty(s, 40, 180, g.indexcolour));
    EXPECT_TRUE(showstext(s, "00", 40, 84, g.indextextcolour));
}

TEST_F(PicFlavours, WithoutTheOffsetsItCannotEdit) {
    g.lflavposgiven = 0;
    loadimage(img);
    run("SHOT\nkey Z\n");
    EXPECT_TRUE(qvtest::showsdialog(shot(), "Unable to edit", " pic flavours ", 88, 88));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_TRUE(inmeatmenu());
}

TEST_F(PicFlavours, ListAndOffsets) {
    // Eleven clicks on the scroll-down area: flavours 0x0B..0x14 are listed.
    std::string clicks;
    for (int i = 0; i < 11; ++i) clicks += "click 40 242\n";
    loadimage(img);
    run(clicks + "SHOT\nkey Esc\n");
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "   Exit   ", 32, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "Offsets", 32, 56, g.paneltextcolour));
    const char* const shownoffsets[4] = {"00", "09", "12", "19"};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(showstext(s, shownoffsets[k], 112 + 40 * k, 56, g.fieldtextcolour)) << k;
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    // Both scroll bars show at top 0x0B.
    EXPECT_TRUE(qvtest::showsbox(s, g.upglyph, 52, 72, g.scrollcolour, g.scrollarrowcolour));
    EXPECT_TRUE(qvtest::showsbox(s, g.downglyph, 52, 240, g.scrollcolour, g.scrollarrowcolour));
    // Flavour 0x14 on the last row: "U", picture 22 under class 2 alone.
    EXPECT_TRUE(showstext(s, "14", 40, 228, g.indextextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, 'U', 72, 228, g.listtextcolour));
    EXPECT_TRUE(showstext(s, "22", 192, 228, g.paneltextcolour));
    for (int k : {0, 1, 3}) EXPECT_TRUE(empty(s, 112 + 40 * k, 228, g.panelcolour)) << k;
    // Flavour 0x0B: 0B under class 0 and 12 under class 1.
    EXPECT_TRUE(showstext(s, "0B", 112, 84, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "12", 152, 84, g.paneltextcolour));

    // Choosing a flavour: the box of the offset being changed is empty, the
    // help lines change; Esc gives the box back. Up at row 0 scrolls, and
    // Down at the end scrolls no further: top 0x13 shows 0x1C last.
    loadimage(img);
    run("key Right 2\nkey Z\nSHOT\nkey Esc\nkey Esc\n");
    s = shot();
    EXPECT_TRUE(empty(s, 192, 56, g.fieldcolour));
    EXPECT_TRUE(showstext(s, "09", 152, 56, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel  X:preview", 0, 280, g.helplinetextcolour));
    loadimage(img);
    run("key Z\nkey Down 40\nSHOT\nkey Esc\nkey Esc\n");
    s = shot();
    EXPECT_TRUE(showstext(s, "1C", 40, 228, g.indextextcolour));
    EXPECT_TRUE(showstext(s, "13", 40, 84, g.indextextcolour));
    EXPECT_FALSE(qvtest::showsbox(s, g.downglyph, 52, 240, g.scrollcolour, g.scrollarrowcolour));
    loadimage(img);
    run("key Z\nkey Down 40\nkey Up 12\nSHOT\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(showstext(shot(), "10", 40, 84, g.indextextcolour));   // nine rows up, then three flavours
}

// A set offset shows at once: its box holds the new value and the picture
// columns follow it; after Esc the box shows its old value again.
TEST_F(PicFlavours, OffsetsShowAtOnce) {
    loadimage(img);
    run("key Right\nkey Z\nkey Down 10\nkey Z\nSHOT\nkey Esc\n");
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "0A", 152, 56, g.fieldtextcolour));
    // Top 1: flavour 0x0A on the last row is class 1's picture 0, flavour 9 above it none of class 1.
    EXPECT_TRUE(showstext(s, "0A", 40, 228, g.indextextcolour));
    EXPECT_TRUE(showstext(s, "10", 152, 228, g.paneltextcolour));
    EXPECT_TRUE(empty(s, 152, 212, g.panelcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    loadimage(img);
    run("key Right 2\nkey Z\nkey Down 3\nkey Esc\nSHOT\nkey Esc\n");
    s = shot();
    EXPECT_TRUE(showstext(s, "12", 192, 56, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

TEST_F(PicFlavours, SecondView) {
    // Flavour 0x14 (row 9 at top 0x0B), clicked while choosing an offset.
    std::string clicks;
    for (int i = 0; i < 11; ++i) clicks += "click 40 242\n";
    loadimage(img);
    run(clicks + "click 40 228\nSHOT\nkey Z\nkey Down\nclick 143 59\nkey Esc\n");
    platform::GridData s = shot();
    EXPECT_TRUE(showstext(s, "   Exit   ", 64, 48, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "Flavour U applies to:", 64, 68, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    // Class 2 is the lower left cell: its id, its box and the picture's first tile.
    EXPECT_TRUE(showstext(s, "22", 64, 162, g.paneltextcolour));
    EXPECT_EQ(s.at(64, 172), colour(g.spritebgcolour));
    EXPECT_EQ(s.at(127, 235), colour(g.spritebgcolour));
    for (int x : {64, 144})
        for (int y : {84, 164})
            if (x != 64 || y != 164) {
                EXPECT_EQ(s.at(x + 10, y + 20), colour(g.panelcolour)) << x << "," << y;
            }
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
    EXPECT_TRUE(inmeatmenu());
}

// Whether a shot shows the 16 tile bytes with the top-left at (x, y) in gamecolours.
bool showstile(const platform::GridData& s, const std::vector<int>& bytes, int x, int y) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            int shade = ((bytes[size_t(2 * r)] >> (7 - c)) & 1) + 2 * ((bytes[size_t(2 * r + 1)] >> (7 - c)) & 1);
            if (s.at(x + c, y + r) != qv::palettecolour(g.gamecolours[size_t(shade)])) return false;
        }
    return true;
}

TEST_F(PicFlavours, PicturesOfTheSecondView) {
    loadimage(img);
    run("key Z\nkey Down 6\nkey X\nSHOT\nkey Esc\nkey Esc\nkey Esc\n");
    // Flavour 6: picture 06 (class 0, 2 x 2 tiles) in the upper left cell,
    // centred on x 96 with its top at 92; flavour 0x14's 22 in the lower left.
    for (int t = 0; t < 4; ++t) {
        std::vector<int> tile = qvtest::bytesat(img, qvtest::lpictileoffset(layout, 0, 6, t), 16);
        EXPECT_TRUE(showstile(shot(), tile, 88 + 8 * (t % 2), 92 + 8 * (t / 2))) << t;
    }
    std::string clicks;
    for (int i = 0; i < 11; ++i) clicks += "click 40 242\n";
    loadimage(img);
    run(clicks + "click 40 228\nSHOT\nkey Esc\nkey Esc\n");
    std::vector<int> tile = qvtest::bytesat(img, qvtest::lpictileoffset(layout, 2, 2, 0), 16);
    EXPECT_TRUE(showstile(shot(), tile, 88, 172));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

struct RowCase {
    const char* what;
    std::array<int, 4> offsets;
    std::array<int, 5> counts;
    int flavour;                  // shown on row 0 (top = flavour)
    std::array<const char*, 4> ids;   // under classes 0..3, nullptr for none
};

// The picture ids of one row under each class: index flavour - offset, 0..15
// and below the class's count.
TEST_F(PicFlavours, RowsShowEveryClassThatCarriesTheFlavour) {
    const RowCase cases[] = {
        {"the built-in case", {0, 9, 18, 25}, {16, 9, 7, 4, 4}, 0x14, {nullptr, nullptr, "22", nullptr}},
        {"two classes", {0, 4, 40, 40}, {7, 3, 4, 4, 4}, 6, {"06", "12", nullptr, nullptr}},
        {"index past the count", {0, 4, 40, 40}, {6, 2, 4, 4, 4}, 6, {nullptr, nullptr, nullptr, nullptr}},
        {"index 15 at most", {0, 0, 0, 0}, {16, 16, 16, 16, 4}, 15, {"0F", "1F", "2F", "3F"}},
        {"16 above every offset", {0, 0, 0, 0}, {16, 16, 16, 16, 4}, 16, {nullptr, nullptr, nullptr, nullptr}},
        {"a class of no pictures", {0, 0, 0, 0}, {16, 0, 16, 16, 4}, 3, {"03", nullptr, "23", "33"}},
        {"below an offset", {5, 5, 5, 5}, {16, 16, 16, 16, 4}, 4, {nullptr, nullptr, nullptr, nullptr}},
    };
    for (const RowCase& c : cases) {
        TestImage i = img;
        qvtest::putflavouroffsets(i, c.offsets);
        loadimage(i);
        PicFlavourView v;
        v.top = c.flavour;
        drawpicflavours(v, c.counts);
        platform::GridData s = *platform::gridData(g.canvasgrid);
        for (int k = 0; k < 4; ++k) {
            if (c.ids[size_t(k)])
                EXPECT_TRUE(showstext(s, c.ids[size_t(k)], 112 + 40 * k, 84, g.paneltextcolour)) << c.what << " " << k;
            else
                EXPECT_TRUE(empty(s, 112 + 40 * k, 84, g.panelcolour)) << c.what << " " << k;
        }
    }
}

// A class whose tiles-per-picture byte is 0 holds no pictures: nothing of
// it is listed or drawn, and nothing divides by zero.
class PicFlavoursSizeZero : public PicFlavours {
protected:
    std::array<int, 5> sizes() const override { return {4, 0, 4, 4, 4}; }
};

TEST_F(PicFlavoursSizeZero, ShowsNoPicturesOfTheClass) {
    EXPECT_EQ(lpiccounts()[1], 0);
    loadimage(img);
    run("SHOT\nclick 40 228\nshot " + file("view.bmp") + "\nkey Esc\nkey Esc\n");
    platform::GridData s = shot();
    // Flavour 9: 09 under class 0, nothing under class 1.
    EXPECT_TRUE(showstext(s, "09", 112, 228, g.paneltextcolour));
    EXPECT_TRUE(empty(s, 152, 228, g.panelcolour));
    platform::GridData view = readshot(file("view.bmp"));
    EXPECT_TRUE(showstext(view, "Flavour J applies to:", 64, 68, g.paneltextcolour));
    EXPECT_TRUE(showstext(view, "09", 64, 82, g.paneltextcolour));
    EXPECT_EQ(view.at(154, 104), colour(g.panelcolour));
    EXPECT_FALSE(consolehas("divide by zero"));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

}  // namespace
