// The sound data editor: what its page, help lines, hand and marker chooser
// show, run directly on the sound fixture; the writes themselves are checked
// through the edit menu in test_soundthroughmenus.cpp.
#include "tables/soundeditor.h"

#include <cstdio>
#include <string>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/sound.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using platform::GridData;
using qvtest::diffs;
using qvtest::readshot;
using qvtest::showsglyph;
using qvtest::showstext;

int rowy(int r) { return 56 + 16 * r; }

class SoundEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsound(img);
        loadimage(img);
    }
    // Runs the editor on input, SHOT1 and SHOT2 taking shots there; the
    // shots are read afterwards.
    int run(int mode, std::string input) {
        for (int i = 0; i < 2; ++i) {
            std::string mark = "SHOT" + std::to_string(i + 1);
            std::remove(file(i).c_str());
            size_t at = input.find(mark);
            if (at != std::string::npos) input.replace(at, mark.size(), "shot " + file(i));
        }
        int result = runscreen(input, [mode] { return editsounddata(mode); });
        for (int i = 0; i < 2; ++i) shot[i] = readshot(file(i));
        return result;
    }
    std::string file(int i) const { return dir.file("shot" + std::to_string(i) + ".bmp"); }
    // The hand at (x, y): the pixels it always paints, whatever lies under it.
    static bool hand(const GridData& s, int x, int y) {
        int t = g.stripgrid;
        platform::clearGrid(t, palettecolour(0));
        drawhand(t, 0, 0);
        GridData a = *platform::gridData(t);
        platform::clearGrid(t, palettecolour(215));
        drawhand(t, 0, 0);
        GridData b = *platform::gridData(t);
        int painted = 0;
        for (int yy = 0; yy < 16; ++yy)
            for (int xx = 0; xx < 16; ++xx)
                if (a.at(xx, yy) == b.at(xx, yy)) {
                    ++painted;
                    if (s.at(x + xx, y + yy) != a.at(xx, yy)) return false;
                }
        return painted > 0;
    }
    // Row r's position and byte, and its marker field holding label ("" for
    // no field, ".." for the two-dot glyph).
    static std::string row(const GridData& s, int r, long p, const std::string& label) {
        int y = rowy(r);
        std::string bad;
        if (!showstext(s, hexdigits(int(p), 5), 24, y, g.indextextcolour)) bad += "position ";
        if (!showstext(s, hexdigits(qvtest::sounddatabyte(p), 2), 80, y, g.fieldtextcolour)) bad += "byte ";
        platform::Colour field = s.at(192, y - 2), line = s.at(150, y + 3);
        if (label.empty()) {
            if (field != palettecolour(g.panelcolour) || line != palettecolour(g.panelcolour)) bad += "field ";
        } else {
            platform::Colour fc = palettecolour(g.fieldcolour), dc = palettecolour(g.dividercolour);
            if (field != fc || s.at(271, y + 9) != fc) bad += "field ";
            if (line != dc || s.at(104, y + 3) != dc) bad += "line ";
            bool text = label == ".." ? showsglyph(s, g.dotsglyph, 200, y, g.fieldtextcolour)
                                      : showstext(s, label, 200, y, g.fieldtextcolour);
            if (!text) bad += "label ";
        }
        return bad;
    }
    static bool help(const GridData& s, const char* l1, const char* l2, const char* l3) {
        return showstext(s, l1, 0, 264, g.helplinetextcolour) && showstext(s, l2, 0, 272, g.helplinetextcolour) &&
               showstext(s, l3, 0, 280, g.helplinetextcolour);
    }
    static bool bar(const GridData& s, int y) { return s.at(100, y) == palettecolour(g.scrollcolour); }
    qvtest::TestImage img;
    GridData shot[2];
};

TEST_F(SoundEditor, OpensAtTheRegionsStartWithItsMarkers) {
    const long m = g.musicstart, s = g.sfxstart;
    EXPECT_EQ(run(0, "SHOT1\nkey Esc\n"), 0);
    const GridData& a = shot[0];
    EXPECT_EQ(row(a, 0, m, ""), "");
    EXPECT_EQ(row(a, 1, m + 1, "music 0a"), "");
    EXPECT_EQ(row(a, 3, m + 3, "music 0c"), "");
    EXPECT_EQ(row(a, 4, m + 4, ""), "");
    EXPECT_EQ(row(a, 10, m + 10, "music 2b"), "");
    EXPECT_TRUE(hand(a, 64, rowy(0)));
    EXPECT_TRUE(help(a, " select byte", " up/down:move  right:sounds  Z:edit", " esc:exit  LMB:select  tab:jump"));
    EXPECT_FALSE(bar(a, 40));
    EXPECT_TRUE(bar(a, 240));
    EXPECT_TRUE(showstext(a, "    Exit    ", 16, 20, g.buttontextcolour));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");

    run(1, "SHOT1\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 0, s, "sound 1a"), "");
    EXPECT_EQ(row(shot[0], 2, s + 2, ""), "");
    EXPECT_EQ(row(shot[0], 4, s + 4, "sound 2b"), "");
}

// Bytes with several markers show the two-dot glyph; the chooser lists them
// in id order, four at a time, and scrolls within them.
TEST_F(SoundEditor, SharedBytesAndTheMarkerChooser) {
    const long m = g.musicstart;
    run(0,
        "key Tab\ntype " + hexdigits(int(m + 12), 5) + "\nkey Enter\nSHOT1\n"
        "key Down 2\nkey Right\nkey Tab\ntype " + hexdigits(int(m + 0x100), 5) + "\nkey Enter\nkey Z\nSHOT2\n"
        "key Esc\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 0, m + 12, ""), "");
    EXPECT_EQ(row(shot[0], 1, m + 13, ".."), "");
    EXPECT_EQ(row(shot[0], 2, m + 14, "music 3b"), "");
    EXPECT_TRUE(bar(shot[0], 40));
    // Six markers on the first row: the chooser at py 56.
    const GridData& c = shot[1];
    for (int i = 0; i < 4; ++i) {
        const char* labels[] = {"music10a", "music10b", "music10c", "music11a"};
        EXPECT_TRUE(showstext(c, labels[i], 120, 80 + 16 * i, g.fieldtextcolour)) << i;
    }
    EXPECT_TRUE(hand(c, 104, 80));
    EXPECT_EQ(c.at(112, 56), palettecolour(g.popupcolour));
    EXPECT_EQ(c.at(191, 151), palettecolour(g.popupcolour));
    EXPECT_NE(c.at(130, 64), palettecolour(g.scrollcolour));
    EXPECT_EQ(c.at(130, 136), palettecolour(g.scrollcolour));
    // The help strip holds no text.
    int strip = 0;
    for (int y = 264; y < 288; ++y)
        for (int x = 0; x < 288; ++x) strip += c.at(x, y) != palettecolour(g.helplinecolour);
    EXPECT_EQ(strip, 0);

    // Down five times: the hand stops on row 3 and the list scrolls to its end.
    run(0, "key Tab\ntype " + hexdigits(int(m + 0x100), 5) + "\nkey Enter\nkey Right\nkey Z\nkey Down 5\nSHOT1\n"
           "key Esc\nkey Esc\n");
    for (int i = 0; i < 4; ++i) {
        const char* labels[] = {"music10c", "music11a", "music11b", "music11c"};
        EXPECT_TRUE(showstext(shot[0], labels[i], 120, 80 + 16 * i, g.fieldtextcolour)) << i;
    }
    EXPECT_TRUE(hand(shot[0], 104, 128));
    EXPECT_EQ(shot[0].at(130, 64), palettecolour(g.scrollcolour));
    EXPECT_NE(shot[0].at(130, 136), palettecolour(g.scrollcolour));
}

// The chooser of a byte low on the page stands at y 192 at most.
TEST_F(SoundEditor, ChooserOfALowRow) {
    const long m = g.musicstart;
    run(0, "key Tab\ntype " + hexdigits(int(m + 0x100 - 11), 5) + "\nkey Enter\nkey Right\nkey Down 11\nkey Z\nSHOT1\n"
           "key Esc\nkey Esc\n");
    EXPECT_TRUE(showstext(shot[0], "music10a", 120, 216, g.fieldtextcolour));
    EXPECT_EQ(shot[0].at(112, 192), palettecolour(g.popupcolour));
    EXPECT_TRUE(hand(shot[0], 104, 216));
}

TEST_F(SoundEditor, HelpLinesAndHandFollowTheState) {
    struct Case {
        const char* what;
        const char* keys;
        const char* l1;
        const char* l2;
        const char* l3;
        int handx, handrow;
    };
    const Case cases[] = {
        {"marker focus on a marker", "key Down\nkey Right\nSHOT1\nkey Esc\n", " select sound marker",
         " up/down:move  left:bytes  tab:jump", " esc:exit  LMB:select  Z:move", 184, 1},
        {"marker focus on none", "key Right\nSHOT1\nkey Esc\n", " select sound marker",
         " up/down:move  left:bytes  tab:jump", " esc:exit  LMB:select          ", 184, 0},
        {"back to the bytes", "key Right\nkey Left\nSHOT1\nkey Esc\n", " select byte",
         " up/down:move  right:sounds  Z:edit", " esc:exit  LMB:select  tab:jump", 64, 0},
        {"move mode", "key Down\nkey Right\nkey Z\nkey Right\nSHOT1\nkey Esc\nkey Esc\n", " select new position",
         " up/down:move  esc:cancel  tab:jump", " Z:select  LMB:select", 64, 1},
        {"up on row 0 at the start", "key Up\nSHOT1\nkey Esc\n", " select byte",
         " up/down:move  right:sounds  Z:edit", " esc:exit  LMB:select  tab:jump", 64, 0},
    };
    for (const Case& c : cases) {
        run(0, c.keys);
        EXPECT_TRUE(help(shot[0], c.l1, c.l2, c.l3)) << c.what;
        EXPECT_TRUE(hand(shot[0], c.handx, rowy(c.handrow))) << c.what;
        EXPECT_EQ(row(shot[0], 0, g.musicstart, ""), "") << c.what;
    }
}

// Esc during a move brings the untouched marker to the first row under the
// hand, in the marker column.
TEST_F(SoundEditor, EscDuringAMoveShowsTheMarkerOnTheFirstRow) {
    const long m = g.musicstart;
    run(0, "key Right\nkey Down 2\nkey Z\nkey Down 4\nkey Tab\ntype " + hexdigits(int(m + 0x400), 5) +
               "\nkey Enter\nkey Esc\nSHOT1\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 0, m + 2, "music 0b"), "");
    EXPECT_TRUE(hand(shot[0], 184, rowy(0)));
    EXPECT_TRUE(help(shot[0], " select sound marker", " up/down:move  left:bytes  tab:jump",
                     " esc:exit  LMB:select  Z:move"));
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

// A marker put down on a marked byte shares it; reopened, the editor reads the
// moved pointer from the table.
TEST_F(SoundEditor, PutDownOnAMarkedByteAndReopen) {
    const long m = g.musicstart;
    run(0, "key Right\nkey Down\nkey Z\nkey Down\nkey Z\nSHOT1\nkey Right\nkey Z\nSHOT2\nkey Esc\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 1, m + 1, ""), "");
    EXPECT_EQ(row(shot[0], 2, m + 2, ".."), "");
    EXPECT_TRUE(showstext(shot[1], "music 0a", 120, 88 + 24, g.fieldtextcolour));
    EXPECT_TRUE(showstext(shot[1], "music 0b", 120, 88 + 40, g.fieldtextcolour));
    run(0, "SHOT1\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 1, m + 1, ""), "");
    EXPECT_EQ(row(shot[0], 2, m + 2, ".."), "");
}

// Scrolling stops with the region's end on the last row; a jump to the end
// shows it first, with rows past it that carry no field.
TEST_F(SoundEditor, TheRegionsEnd) {
    const long e = g.musicend;
    run(0, "key Tab\ntype " + hexdigits(int(e - 11), 5) + "\nkey Enter\nkey Down 14\nSHOT1\n"
           "key Tab\ntype " + hexdigits(int(e), 5) + "\nkey Enter\nkey Right\nSHOT2\nkey Esc\n");
    EXPECT_EQ(row(shot[0], 0, e - 11, ""), "");
    EXPECT_EQ(row(shot[0], 11, e, "music17c"), "");
    EXPECT_TRUE(hand(shot[0], 64, rowy(11)));
    EXPECT_FALSE(bar(shot[0], 240));
    EXPECT_TRUE(bar(shot[0], 40));
    EXPECT_EQ(row(shot[1], 0, e, "music17c"), "");
    EXPECT_TRUE(showstext(shot[1], hexdigits(int(e + 1), 5), 24, rowy(1), g.indextextcolour));
    EXPECT_EQ(shot[1].at(230, rowy(1) - 2), palettecolour(g.panelcolour));
    EXPECT_EQ(shot[1].at(230, rowy(11) - 2), palettecolour(g.panelcolour));
}

// Closing the window in the chooser leaves the editor at once; so does the
// Exit button.
TEST_F(SoundEditor, LeavingByCloseAndByExit) {
    const long m = g.musicstart;
    EXPECT_EQ(run(0, "key Tab\ntype " + hexdigits(int(m + 0x100), 5) + "\nkey Enter\nkey Right\nkey Z\nclose\n"), 0);
    g.quitflag = 0;
    EXPECT_EQ(run(0, "key Right\nkey Down\nkey Z\nclick 60 20\n"), 0);
    EXPECT_EQ(diffs(workingcopy(), img.bytes), "");
}

}  // namespace
