// The hex editor: its page, moves, clicks and popup, and the ends of the image.
#include "frame/hexeditor.h"
#include "frame/textformat.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::showstext;
using qvtest::TestImage;

class HexEditor : public ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        img.save(g.tempfile);
    }
    void run(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        hexeditor();
    }
    int b(int offset) const { return img.bytes[size_t(offset)]; }
    // Whether row i shows offset o and its byte.
    bool showsrow(const platform::GridData& s, int i, int o, int value) const {
        int y = 56 + 16 * i;
        return showstext(s, hexdigits(o, 5), 24, y, g.indextextcolour) &&
               showstext(s, hexdigits(value, 2), 80, y, g.fieldtextcolour);
    }
    bool rowempty(const platform::GridData& s, int i) const {
        int y = 56 + 16 * i;
        for (int yy = y; yy < y + 8; ++yy)
            for (int x = 16; x <= 103; ++x)
                if (s.at(x, yy) != colour(x <= 71 ? g.indexcolour : g.fieldcolour)) return false;
        return true;
    }
    bool scrollbar(const platform::GridData& s, int y) const { return s.at(100, y + 1) == colour(g.scrollcolour); }
};

TEST_F(HexEditor, ThePage) {
    run("close\n");
    platform::GridData s = qvtest::shown();
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(showsrow(s, i, i, b(i))) << i;
    EXPECT_TRUE(showstext(s, "    Exit    ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "    Jump    ", 120, 20, g.buttontextcolour));
    EXPECT_FALSE(scrollbar(s, 40));
    EXPECT_TRUE(scrollbar(s, 240));
    EXPECT_TRUE(showstext(s, " arrows:move  esc:exit  tab:jump", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " X:copy next  C:copy prev", 0, 280, g.helplinetextcolour));

    // The popup of a row, and the entry of a value.
    run("click 80 136\n" + std::string("shot ") + dir.file("p.bmp") + "\nkey Esc\nkey Z\ntype 1\nshot " +
        dir.file("e.bmp") + "\nkey Esc\n");
    s = qvtest::readshot(dir.file("p.bmp"));
    EXPECT_TRUE(showstext(s, " Edit", 104, 136, g.popuptextcolour));
    EXPECT_TRUE(showstext(s, " Copy Next", 104, 144, g.popuptextcolour));
    EXPECT_TRUE(showstext(s, " Copy Prev", 104, 152, g.popuptextcolour));
    EXPECT_TRUE(showstext(s, " Cancel", 104, 160, g.popuptextcolour));
    s = qvtest::readshot(dir.file("e.bmp"));
    EXPECT_EQ(s.at(111, 53), colour(g.entrycolour));
    EXPECT_EQ(s.at(143, 66), colour(g.entrycolour));
    EXPECT_TRUE(showstext(s, "1", 119, 56, g.entrytextcolour));
    EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes);
}

TEST_F(HexEditor, DrawHexListStopsAtTheEndAndAtTheArray) {
    std::vector<int> bytes(12);
    for (int i = 0; i < 12; ++i) bytes[size_t(i)] = 0x10 + i;
    drawhexlist(0x1FFFA, bytes, 0);
    canvastodisplay();
    platform::GridData s = qvtest::shown();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(showsrow(s, i, 0x1FFFA + i, 0x10 + i)) << i;
    for (int i = 6; i < 12; ++i) EXPECT_TRUE(rowempty(s, i)) << i;
    // Offsets without an element in the array show no value.
    std::vector<int> three = {1, 2, 3};
    drawhexlist(0, three, 0);
    canvastodisplay();
    s = qvtest::shown();
    EXPECT_TRUE(showsrow(s, 2, 2, 3));
    EXPECT_TRUE(showstext(s, "00003", 24, 104, g.indextextcolour));
    for (int y = 104; y < 112; ++y)
        for (int x = 72; x <= 103; ++x) ASSERT_EQ(s.at(x, y), colour(g.fieldcolour));
}

TEST_F(HexEditor, DownHeldScrollsToTheLastRow) {
    // A small image keeps the walk short; the ends behave as at 0x20000.
    g.filesize = 0x40;
    TestImage small(0x40);
    small.save(g.tempfile);
    struct Case {
        int downs, top;
        bool downbar;
    };
    // Row 11 after 11 Downs; every Down after that scrolls one row, up to top 0x34.
    for (Case c : {Case{11, 0, true}, Case{12, 1, true}, Case{62, 0x33, true}, Case{63, 0x34, false},
                   Case{70, 0x34, false}}) {
        run("key Down " + std::to_string(c.downs) + "\nkey Z\ntype 5A\nkey Enter\n");
        platform::GridData s = qvtest::shown();
        std::vector<uint8_t> want = small.bytes;
        want[size_t(c.top + 11)] = 0x5A;
        EXPECT_EQ(qvtest::readbytes(g.tempfile), want) << c.downs;
        EXPECT_TRUE(showsrow(s, 0, c.top, small.bytes[size_t(c.top)])) << c.downs;
        EXPECT_TRUE(showsrow(s, 11, c.top + 11, 0x5A)) << c.downs;
        EXPECT_EQ(scrollbar(s, 240), c.downbar) << c.downs;
        EXPECT_EQ(scrollbar(s, 40), c.top > 0) << c.downs;
        small.save(g.tempfile);
    }
}

TEST_F(HexEditor, JumpToTheLastByteShowsOneRow) {
    run("key Tab\ntype 1FFFF\nkey Enter\nclose\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showsrow(s, 0, 0x1FFFF, b(0x1FFFF)));
    for (int i = 1; i < 12; ++i) EXPECT_TRUE(rowempty(s, i)) << i;
    EXPECT_FALSE(scrollbar(s, 240));
    EXPECT_TRUE(scrollbar(s, 40));
}

TEST_F(HexEditor, KeysAndClicks) {
    struct Case {
        std::string input;
        std::vector<std::pair<int, int>> writes;   // offset, value
        size_t left = 0;                           // inputs not taken (the editor was left)
    };
    const Case cases[] = {
        {"key Z\ntype 1F\nkey Enter\n", {{0, 0x1F}}},
        {"key Enter\ntype 1f\nkey Enter\n", {{0, 0x1F}}},
        {"key Z\ntype 123\nkey Enter\n", {{0, 0x12}}},           // two digits at most
        {"key Z\ntype 1\nkey Esc\n", {}},                        // cancelled
        {"key Z\nkey Enter\n", {}},                              // nothing typed
        {"key C\n", {}},                                         // copy previous on offset 0
        {"key X\n", {{0, -1}}},                                  // -1: the next byte
        {"key Down\nkey C\n", {{1, -2}}},                        // -2: the byte before
        {"key Down 3\nkey Z\ntype ab\nkey Enter\n", {{3, 0xAB}}},
        {"key Up\nkey Z\ntype 01\nkey Enter\n", {{0, 0x01}}},    // Up at the top: nothing
        {"key Down 12\nkey Z\ntype 02\nkey Enter\n", {{12, 0x02}}},
        {"key Down 12\nkey Up 12\nkey Z\ntype 03\nkey Enter\n", {{0, 0x03}}},
        {"key Tab\ntype 1FFFF\nkey Enter\nkey C\n", {{0x1FFFF, -2}}},
        {"key Tab\ntype 1FFFF\nkey Enter\nkey X\n", {}},         // no byte after the last
        {"key Tab\ntype 1FFFF\nkey Enter\nkey Down\nkey Z\ntype 55\nkey Enter\nkey X\nkey C\n", {}},   // empty rows
        {"key Tab\ntype 20000\nkey Enter\nkey Z\ntype 77\nkey Enter\n", {{0, 0x77}}},   // past the end: ignored
        {"key Tab\ntype 40\nkey Esc\nkey Z\ntype 77\nkey Enter\n", {{0, 0x77}}},        // cancelled
        {"key Tab\ntype 40\nkey Enter\nkey Down\nkey Z\ntype 77\nkey Enter\n", {{0x41, 0x77}}},
        // The popup of a row: the selected row stays where it was.
        {"click 80 136\nkey Z\nkey Z\ntype 1F\nkey Enter\nkey X\n", {{5, 0x1F}, {0, -1}}},
        {"click 80 136\nclick 110 136\ntype 1F\nkey Enter\n", {{5, 0x1F}}},
        {"click 80 136\nclick 110 144\n", {{5, -1}}},
        {"click 80 136\nclick 191 159\n", {{5, -2}}},
        {"click 80 136\nclick 110 160\n", {}},
        {"click 80 136\nclick 100 100\nkey Esc\n", {}},         // outside the popup: nothing
        {"click 80 136\nkey Down\nkey Down\nkey Z\n", {{5, -1}}},   // the first key only shows the hand
        {"click 80 136\nkey Up\nkey Up\nkey Z\n", {}},          // Up wraps to Cancel
        {"click 80 136\nkey Esc\n", {}},
        {"click 80 50\nkey X\n", {{0, -1}}},                     // y 48..51: no row
        {"click 80 52\nkey Z\nkey Z\ntype 09\nkey Enter\n", {{0, 0x09}}},
        {"click 80 239\nkey Z\nkey Z\ntype 09\nkey Enter\n", {{11, 0x09}}},
        {"click 72 244\nkey Z\ntype 09\nkey Enter\n", {{1, 0x09}}},   // the scroll-down bar
        {"click 103 40\nkey Z\ntype 09\nkey Enter\n", {{0, 0x09}}},   // scroll up at the top
        {"click 104 136\nkey X\n", {{0, -1}}},                   // right of the values
        // The buttons.
        {"click 16 16\nkey X\n", {}, 1},
        {"click 111 31\nkey X\n", {}, 1},
        {"click 112 20\nkey X\n", {{0, -1}}},
        {"click 120 16\ntype 40\nkey Enter\nkey X\n", {{0x40, -1}}},
        {"click 215 31\ntype 40\nkey Enter\nkey X\n", {{0x40, -1}}},
        {"click 216 20\nkey X\n", {{0, -1}}},
        {"click 50 32\nkey X\n", {{0, -1}}},
        {"key Esc\nkey X\n", {}, 1},
    };
    for (const Case& c : cases) {
        img.save(g.tempfile);
        g.editedflag = 0;
        platform::clearConsoleLines();
        run(c.input);
        std::vector<uint8_t> want = img.bytes;
        for (auto [o, v] : c.writes) want[size_t(o)] = uint8_t(v == -1 ? b(o + 1) : v == -2 ? b(o - 1) : v);
        EXPECT_EQ(qvtest::readbytes(g.tempfile), want) << c.input;
        EXPECT_EQ(g.editedflag, c.writes.empty() ? 0 : 1) << c.input;
        EXPECT_EQ(platform::pendingInputs(), c.left) << c.input;
        EXPECT_FALSE(consolehas("warning: ")) << c.input;
    }
}

TEST_F(HexEditor, AShortImageNeverGrows) {
    TestImage small(0x100);
    small.save(g.tempfile);
    run("key Tab\ntype FC\nkey Enter\nclose\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showsrow(s, 3, 0xFF, small.bytes[0xFF]));
    EXPECT_TRUE(showsrow(s, 4, 0x100, 0x00)) << "past the file: 00";
    // Edit, copy next and copy previous at 0x100: dropped, each with a warning.
    run("key Tab\ntype 100\nkey Enter\nkey Z\ntype AA\nkey Enter\nkey X\nkey C\nkey Up\nkey X\n");
    std::vector<uint8_t> want = small.bytes;
    want[0xFF] = 0;   // copy next on 0xFF takes the 0 read past the end
    EXPECT_EQ(qvtest::readbytes(g.tempfile), want);
    EXPECT_EQ(countconsole("warning: writerombyte past the end of the image at 0x100"), 3);
}

}  // namespace

namespace {

// The button row lies at y 16..31; Exit at x 16..111, Jump at 120..215.
TEST_F(HexEditor, ButtonRowTellsExitJumpTheGapAndOffTheRow) {
    struct Case {
        int x, y, want;
    } cases[] = {
        {16, 16, 0},  {111, 31, 0},  {112, 20, 2}, {119, 20, 2}, {120, 20, 1}, {215, 31, 1},
        {216, 20, 2}, {400, 20, 2},  {15, 20, -1}, {50, 15, -1}, {50, 32, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::hexbuttonat(c.x, c.y), c.want) << c.x << "," << c.y;
}

// Row r's band runs from y 48 + 16r (8 above its text) for 16 pixels, down to the list's end at 239.
TEST_F(HexEditor, RowAtTellsTheBandOfEachRow) {
    const int cases[][2] = {{47, -1}, {48, 0}, {63, 0}, {64, 1}, {223, 10}, {224, 11}, {239, 11}, {240, -1}};
    for (const auto& c : cases) EXPECT_EQ(qv::hexrowat(c[0]), c[1]) << c[0];
}

// The up bar covers y 40..47, the down bar 240..247.
TEST_F(HexEditor, ScrollAtTellsTheUpAndDownBars) {
    const int cases[][2] = {{39, 0}, {40, -1}, {47, -1}, {48, 0}, {239, 0}, {240, 1}, {247, 1}, {248, 0}};
    for (const auto& c : cases) EXPECT_EQ(qv::hexscrollat(c[0]), c[1]) << c[0];
}

}  // namespace
