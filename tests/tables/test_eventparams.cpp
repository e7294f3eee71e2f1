// The special code chooser and the party member editor: what they hand
// back, their rows and click areas; neither touches the working copy.
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/eventparams.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/responses.h"

namespace {

using namespace qv;
using qvtest::readshot;
using qvtest::showsbox;
using qvtest::showstext;
using qvtest::TestImage;

// Both editors take their value by reference and return 0 when it was chosen or saved and 1 when
// the user left. The tests therefore check the result and the variable together.
class EventParams : public qvtest::ScreenTest {
protected:
    // Stays as loaded, which makes it the reference when a test compares the working copy at its
    // end.
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        loadimage(img);
    }
    std::string shot(const char* name) const { return dir.file(name); }
};

// The hand starts on the row of the code, or on row 0 when the code is not one of 0 to 6, as with
// 9 and -3. Moves stop at both ends: from 4, five steps down end on 6. Leaving by Esc or by
// closing the window keeps the old code, even an invalid one.
TEST_F(EventParams, PickSpecialStartsOnTheCodeOrRowZero) {
    struct Case {
        int code;
        std::string input;
        int result, out;
    };
    const Case cases[] = {
        {9, "key Esc\n", 1, 9},           {9, "key Z\n", 0, 0},
        {-3, "key Z\n", 0, 0},            {4, "key Z\n", 0, 4},
        {6, "key Enter\n", 0, 6},         {4, "key Down 5\nkey Z\n", 0, 6},
        {2, "key Up 4\nkey Z\n", 0, 0},   {3, "key Down\nkey Up 2\nkey Z\n", 0, 2},
        {7, "close\n", 1, 7},             {1, "key Down\nkey Esc\n", 1, 1},
        {5, "key A\nkey X\nkey Z\n", 0, 5},
    };
    for (const Case& c : cases) {
        int code = c.code;
        EXPECT_EQ(runscreen(c.input, [&] { return pickspecial(code); }), c.result) << c.code << " " << c.input;
        EXPECT_EQ(code, c.out) << c.code << " " << c.input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(EventParams, PickSpecialRowsAndClicks) {
    // 9 is not a row, so finding it unchanged later means that nothing was chosen.
    int code = 9;
    runscreen("shot " + shot("list.bmp") + "\nkey Esc\n", [&] { return pickspecial(code); });
    platform::GridData s = readshot(shot("list.bmp"));
    EXPECT_TRUE(showstext(s, "   Cancel   ", 96, 64, g.buttontextcolour));
    // Rows are 16 pixels high from y 96, and their text starts 4 pixels lower, at y 100 for row 0.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(showstext(s, hexdigits(i, 2), 76, 100 + 16 * i, g.indextextcolour)) << i;
        EXPECT_TRUE(showstext(s, specialname(i), 108, 100 + 16 * i, g.listtextcolour)) << i;
    }
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));

    struct Case {
        int x, y;
        int result, out;   // out 9: nothing chosen (the Esc that follows cancels)
    };
    // The rows cover x 68 to 219 and y 96 to 207. A click at y 112 gives (112 - 96) / 16 = row 1,
    // and y 207 is the last pixel of row 6. Points one pixel outside must choose nothing.
    const Case cases[] = {
        {68, 96, 0, 0},    {219, 111, 0, 0},  {100, 112, 0, 1},  {150, 207, 0, 6},
        {150, 95, 1, 9},   {150, 92, 1, 9},   {150, 208, 1, 9},  {150, 211, 1, 9},
        {67, 150, 1, 9},   {220, 150, 1, 9},  {96, 60, 1, 9},    {191, 75, 1, 9},
    };
    for (const Case& c : cases) {
        // A case that chooses a row changes the variable, so it goes back to 9 for the next one.
        code = 9;
        // A click that chooses nothing leaves the following Esc to cancel; the
        // Cancel button leaves by itself.
        bool button = c.x >= 96 && c.x < 192 && c.y >= 60 && c.y < 76;
        std::string input = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        if (c.out == 9 && !button) input += "key Esc\n";
        EXPECT_EQ(runscreen(input, [&] { return pickspecial(code); }), c.result) << c.x << "," << c.y;
        EXPECT_EQ(code, c.out) << c.x << "," << c.y;
    }
}

// Row k toggles bit k, and the bits above the low four pass through: 0x1A0 with rows 3 and 2
// toggled gives 0x1A0 + 8 + 4 = 0x1AC. Cancelling or closing leaves the caller's mask as it was,
// whatever was toggled.
TEST_F(EventParams, EditTargetsTogglesTheFourLowBits) {
    struct Case {
        int mask;
        std::string input;
        int result, out;
    };
    // Moves stop at rows 0 and 3, so nine steps down and nine up toggle bits 3 and 0, giving 0x09.
    // Clicks count within x 96 to 206 and y 136 to 199: rows 0, 1 and 3 give 1 + 2 + 8 = 0x0B.
    const Case cases[] = {
        {0x0F, "key Z\nkey Enter\n", 0, 0x0E},
        {0xF5, "key Down\nkey Z\nkey Enter\n", 0, 0xF7},
        {0x1A0, "key Down 3\nkey Z\nkey Up\nkey Z\nkey Enter\n", 0, 0x1AC},
        {0x35, "key Z\nkey Z\nkey Enter\n", 0, 0x35},
        {0x35, "key Z\nkey Down\nkey Z\nkey Esc\n", 1, 0x35},
        {0x03, "key Z\nclose\n", 1, 0x03},
        {0x00, "key Down 9\nkey Z\nkey Up 9\nkey Z\nkey Enter\n", 0, 0x09},
        {0x00, "click 96 136\nclick 206 152\nclick 150 199\nclick 104 76\n", 0, 0x0B},
        {0x00, "click 95 140\nclick 207 140\nclick 150 135\nclick 150 200\nclick 150 124\nclick 183 91\n", 0, 0x00},
        {0x00, "click 96 136\nclick 183 115\n", 1, 0x00},
        {0x00, "click 96 136\nclick 104 100\n", 1, 0x00},
        // A click on a row toggles it; the hand stays on row 0 for Z.
        {0x00, "click 150 170\nkey Z\nkey Enter\n", 0, 0x05},
    };
    for (const Case& c : cases) {
        int mask = c.mask;
        EXPECT_EQ(runscreen(c.input, [&] { return edittargets(mask); }), c.result) << c.mask << " " << c.input;
        EXPECT_EQ(mask, c.out) << c.mask << " " << c.input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
}

TEST_F(EventParams, EditTargetsShowsTheMembers) {
    // With all four bits set, the first shot shows four marked boxes, and a single Z must clear
    // just one.
    int mask = 0x0F;
    // One run takes both shots, before and after Z on row 0, so they differ by that toggle alone.
    runscreen("shot " + shot("all.bmp") + "\nkey Z\nshot " + shot("toggled.bmp") + "\nkey Esc\n",
              [&] { return edittargets(mask); });
    platform::GridData all = readshot(shot("all.bmp")), t = readshot(shot("toggled.bmp"));
    EXPECT_TRUE(showstext(all, "   Save   ", 104, 80, g.buttontextcolour));
    EXPECT_TRUE(showstext(all, "  Cancel  ", 104, 104, g.buttontextcolour));
    EXPECT_TRUE(showstext(all, "Targets:", 96, 124, g.paneltextcolour));
    const char* letters[] = {"A (leader)", "B", "C", "D"};
    for (int k = 0; k < 4; ++k) {
        int y = 140 + 16 * k;
        EXPECT_TRUE(showstext(all, letters[k], 112, y, g.paneltextcolour)) << k;
        EXPECT_TRUE(showsbox(all, g.onglyph, 96, y, g.togglecolour, g.togglemarkcolour)) << k;
        EXPECT_TRUE(showsbox(t, k == 0 ? g.offglyph : g.onglyph, 96, y, g.togglecolour, g.togglemarkcolour)) << k;
    }
    EXPECT_TRUE(showstext(all, " arrows:move  Z:toggle  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(all, " enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    // Esc followed the toggle, so the caller's mask keeps bit 0.
    EXPECT_EQ(mask, 0x0F);
}

}  // namespace
