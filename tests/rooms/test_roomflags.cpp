// The room flags editor run headless: the rows it shows for a flags byte and
// what each row action, Save and Cancel hand back.
#include <string>

#include "frame/values.h"
#include "rooms/roomflags.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

class RoomFlags : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        img = qvtest::TestImage();
        loadimage(img);
    }
    int run(int& flags, const std::string& input) {
        return runscreen(input, [&] { return editroomflags(flags); });
    }
    qvtest::TestImage img;
};

TEST_F(RoomFlags, RowsShowTheByte) {
    int flags = 0x80 | 0x0C | 0x02;   // no entity list, every encounter slot, unnamed bits 3, Cloud
    EXPECT_EQ(run(flags, "shot " + dir.file("f.bmp") + "\nkey Esc\n"), 1);
    platform::GridData s = qvtest::readshot(dir.file("f.bmp"));
    const bool on[4] = {false, true, true, true};
    const char* const labels[4] = {"NPCs", "Encs1", "Encs2", "Encs3"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(qvtest::showstext(s, labels[r], 72, 104 + 16 * r, g.paneltextcolour)) << r;
        EXPECT_TRUE(qvtest::showsbox(s, on[r] ? g.onglyph : g.offglyph, 128, 104 + 16 * r, g.togglecolour,
                                     g.togglemarkcolour))
            << r;
    }
    EXPECT_TRUE(qvtest::showstext(s, "Flow", 72, 168, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Cloud", 128, 168, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Not  ", 72, 180, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " used", 72, 188, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "3", 128, 184, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Save  ", 72, 84, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 152, 84, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(flags, 0x8E);
}

TEST_F(RoomFlags, RowActionsSaveAndCancel) {
    struct Case {
        int flags;
        const char* input;
        int result, out;
    };
    const Case cases[] = {
        {0x80, "key Z\nkey Enter\n", 0, 0x00},
        {0x00, "key Down 3\nkey Z\nkey Up\nkey Z\nkey Enter\n", 0, 0x30},
        // River from the flows chooser.
        {0xF1, "key Down 4\nkey Z\nkey Down 3\nkey Z\nkey Enter\n", 0, 0xF3},
        {0xF1, "key Down 4\nkey Z\nkey Esc\nkey Enter\n", 0, 0xF1},
        // The unnamed bits: 0..3 taken, a digit above 3 changes nothing.
        {0x00, "key Down 5\nkey Z\ntype 2\nkey Enter\nkey Enter\n", 0, 0x08},
        {0x00, "key Down 5\nkey Z\ntype 7\nkey Enter\nkey Enter\n", 0, 0x00},
        {0xFF, "key Down 5\nkey Z\ntype 0\nkey Enter\nkey Enter\n", 0, 0xF3},
        {0x00, "key Down 9\nkey Z\nkey Esc\nkey Enter\n", 0, 0x00},   // the cursor stops on row 5
        // Clicks act on the row band under them, the cursor staying on row 0.
        {0x00, "click 120 116\nclick 198 131\nclick 72 80\n", 0, 0x00},
        {0x00, "click 120 131\nclick 72 80\n", 0, 0x40},
        {0x00, "click 160 100\nclick 135 95\n", 0, 0x80},
        {0x00, "click 199 100\nclick 119 100\nclick 120 99\nclick 72 80\n", 0, 0x00},
        {0x00, "click 150 180\ntype 1\nkey Enter\nkey Z\nclick 72 80\n", 0, 0x84},
        // Cancel drops every change without a question.
        {0x3C, "key Z\nkey Down\nkey Z\nkey Esc\n", 1, 0x3C},
        {0x3C, "key Z\nclick 152 80\n", 1, 0x3C},
        {0x3C, "key Z\nclick 215 95\n", 1, 0x3C},
        {0x3C, "key Z\nclose\n", 1, 0x3C},
    };
    for (const Case& c : cases) {
        int flags = c.flags;
        EXPECT_EQ(run(flags, c.input), c.result) << c.input;
        EXPECT_EQ(flags, c.out) << c.input;
    }
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
