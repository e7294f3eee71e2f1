// The waveform editor through the real menus: each change is written at
// once, only to entries of the table, and the scale and the preview show
// the signed values.
#include <string>

#include "frame/values.h"
#include "graphics/waveform.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;

class WaveformEditor : public qvtest::AnimationsMenuTest {
protected:
    size_t at(int k) const { return size_t(g.tornado + k); }
    void setentry(int k, int b) {
        img.bytes[at(k)] = uint8_t(b);
        want = img.bytes;
        loadimage(img);
    }
    // The square of value v (-7..+7) on row r is on.
    static bool squareon(const platform::GridData& s, int r, int v) {
        return qvtest::showsglyph(s, g.onglyph, 208 + 8 * v, 56 + 16 * r, g.paneltextcolour);
    }
    static bool allsquaresoff(const platform::GridData& s, int r) {
        for (int v = -7; v <= 7; ++v)
            if (!qvtest::showsglyph(s, g.offglyph, 208 + 8 * v, 56 + 16 * r, g.paneltextcolour)) return false;
        return true;
    }
};

TEST_F(WaveformEditor, ShiftingWrapsWithinTheByte) {
    setentry(0, 0x00);
    setentry(1, 0x7F);
    setentry(2, 0x07);
    runmenu(Waveform, "key Left\nkey Down\nkey Right\nkey Down\nkey Right\nshot " + shot("s.bmp") + "\nkey Esc\n", true);
    want[at(0)] = 0xFF;
    want[at(1)] = 0x80;
    want[at(2)] = 0x08;
    expectwritten();
    platform::GridData s = qvtest::readshot(shot("s.bmp"));
    ASSERT_EQ(s.width, 288);
    EXPECT_TRUE(squareon(s, 0, -1));
    EXPECT_TRUE(allsquaresoff(s, 1)) << "0x80 is -128";
    EXPECT_TRUE(allsquaresoff(s, 2)) << "0x08 is beyond the scale";
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

// 0xFD is -3 (the square at x 184); a click at x 250 stores +5, at x 152
// -7; a click between the rows' squares does nothing; Z enters a hex byte.
TEST_F(WaveformEditor, ClicksOnTheSquaresAndTypedValues) {
    setentry(2, 0xFD);
    runmenu(Waveform, "shot " + shot("s.bmp") + "\nclick 250 90\nclick 152 106\nclick 200 100\n"
                      "key Down 4\nkey Z\ntype 3c\nkey Enter\nclick 80 140\ntype A\nkey Enter\nkey Esc\n",
        true);
    platform::GridData s = qvtest::readshot(shot("s.bmp"));
    EXPECT_TRUE(qvtest::showsglyph(s, g.onglyph, 184, 88, g.paneltextcolour));
    want[at(2)] = 0x05;
    want[at(3)] = 0xF9;
    want[at(4)] = 0x3C;
    want[at(5)] = 0x0A;
    expectwritten();
}

// Jump to tornado + 63: entry 63 in the top row, the rows after it show the
// bytes behind the table without a scale and change with nothing; a jump
// outside the table changes nothing.
TEST_F(WaveformEditor, JumpAndTheRowsPastTheTable) {
    runmenu(Waveform, "key Tab\ntype 1FB9F\nkey Enter\nshot " + shot("j.bmp") +
                          "\nkey Right\nkey Down\nkey Right\nkey Left\nkey Z\nclick 250 74\nclick 80 74\n"
                          "key Down\nkey Up 3\nkey Tab\ntype 1FBA0\nkey Enter\nkey Right\nkey Esc\n",
        true);
    platform::GridData s = qvtest::readshot(shot("j.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "1FB9F", 24, 56, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "1FBA0", 24, 72, g.indextextcolour));
    EXPECT_FALSE(qvtest::showsglyph(s, g.offglyph, 152, 72, g.paneltextcolour));
    // The second Jump was refused: Up 3 had scrolled to entry 62, which Right shifts.
    want[at(63)] = uint8_t(want[at(63)] + 1);
    want[at(62)] = uint8_t(want[at(62)] + 1);
    expectwritten();
}

// Scrolling stops with entry 63 in the last row; the preview plots entry
// 13 (0x1D) at x 144 + 29 and Esc comes back to the list.
TEST_F(WaveformEditor, ScrollingAndThePreview) {
    runmenu(Waveform, "key Down 80\nshot " + shot("d.bmp") + "\nkey Backspace\nshot " + shot("p.bmp") +
                          "\nkey Z\nkey Esc\nkey Right\nkey Esc\n",
        true);
    platform::GridData d = qvtest::readshot(shot("d.bmp")), p = qvtest::readshot(shot("p.bmp"));
    EXPECT_TRUE(qvtest::showstext(d, "1FB94", 24, 56, g.indextextcolour));
    EXPECT_EQ(p.at(144 + 29, 48 + 13), palettecolour(g.infotextcolour));
    EXPECT_EQ(p.at(144 + 28, 48 + 13), palettecolour(g.infocolour));
    EXPECT_TRUE(qvtest::showstext(p, "    Exit    ", 16, 20, g.buttontextcolour));
    want[at(63)] = uint8_t(want[at(63)] + 1);
    expectwritten();
}

TEST_F(WaveformEditor, OnlyTheTornadoTable) {
    EXPECT_EQ(editwaveform(1), 1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

}  // namespace
