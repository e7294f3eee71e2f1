// The music and sound-effect data edited end to end: from the edit menu
// through "  Sound   " and the Sound menu into the data editor, on an image
// whose every other byte holds the pattern. Each run ends back in the Sound
// menu and compares the whole working copy, which Save copies as it is.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/sound.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using Writes = std::vector<std::pair<long, int>>;

std::string jumpto(long p) { return "key Tab\ntype " + hexdigits(int(p), 5) + "\nkey Enter\n"; }

// The two pointer bytes a put-down of (id, j) on p writes.
Writes pointer(int mode, int id, int j, long p) {
    long at = qvtest::soundplace(mode, id, j);
    return {{at, int(p & 0xFF)}, {at + 1, int(((p >> 8) & 0x3F) | 0x40)}};
}

struct SoundRun {
    const char* what;
    int mode;
    std::string keys;   // inside the editor, ending with its leaving
    Writes writes;
};

class SoundThroughMenus : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
    }
    // Edit menu, "  Sound   ", the item of mode, then keys; a shot of the
    // Sound menu, then out of both menus.
    void run(const SoundRun& r) {
        std::remove(shot().c_str());
        runscreen("key Down\nkey Right\nkey Down 3\nkey Z\n" + std::string(r.mode ? "key Down\n" : "") + "key Z\n" +
                      r.keys + "shot " + shot() + "\nkey Esc\nkey Esc\n",
                  [] { return editmenu(); });
    }
    std::string shot() const { return dir.file("menu.bmp"); }
    void check(const qvtest::TestImage& img, const SoundRun& r) {
        qvtest::TestImage want = img;
        for (const auto& [at, b] : r.writes) want.put(at, b);
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.writes.empty() ? 0 : 1) << r.what;
        platform::GridData s = qvtest::readshot(shot());
        EXPECT_TRUE(qvtest::showstext(s, "   Music    ", 100, 132, g.buttontextcolour) &&
                    qvtest::showstext(s, "  Sound FX  ", 96, 156, g.buttontextcolour))
            << r.what;
    }
    void runall(const qvtest::TestImage& img, const std::vector<SoundRun>& runs) {
        for (const SoundRun& r : runs) {
            loadimage(img);
            g.editedflag = 0;
            run(r);
            check(img, r);
        }
    }
};

TEST_F(SoundThroughMenus, EachRunWritesExactlyItsBytes) {
    qvtest::TestImage img;
    qvtest::putsound(img);
    const long m = g.musicstart, me = g.musicend, s = g.sfxstart;
    // Keys that would write 55 into the byte under the hand if an edit opened.
    const std::string tryedit = "key Z\ntype 55\nkey Enter\n";
    const std::vector<SoundRun> runs = {
        // Music 0a (row 1) onto the free byte of row 0: exactly its two bytes.
        {"put down on a free byte", 0, "key Right\nkey Down\nkey Z\nkey Up\nkey Z\nkey Esc\n", pointer(0, 0, 0, m)},
        // Music 0a was stored with a high byte of C6: put down where it was, it
        // is written again as 46.
        {"put down on its own place", 0, "key Right\nkey Down\nkey Z\nkey Z\nkey Esc\n", pointer(0, 0, 0, m + 1)},
        {"put down by Enter", 0, "key Right\nkey Down 2\nkey Enter\nkey Down 3\nkey Enter\nkey Esc\n",
         pointer(0, 0, 1, m + 5)},
        {"byte edit", 0, "key Down 3\nkey Z\ntype 7E\nkey Enter\nkey Esc\n", {{m + 3, 0x7E}}},
        {"byte edit on a marked byte by Enter", 1, "key Down 4\nkey Enter\ntype 9\nkey Enter\nkey Esc\n",
         {{s + 4, 0x09}}},
        {"byte edit cancelled", 0, "key Z\ntype 4\nkey Esc\nkey Esc\n", {}},
        {"move cancelled", 0, "key Right\nkey Down\nkey Z\nkey Down 2\nkey Esc\nkey Esc\n", {}},
        {"move cancelled, then a byte edit on the first row", 0,
         "key Right\nkey Down 3\nkey Z\nkey Esc\nkey Left\nkey Z\ntype 21\nkey Enter\nkey Esc\n", {{m + 3, 0x21}}},
        {"edit past the region's end", 0, jumpto(me) + "key Down\n" + tryedit + "key Esc\n", {}},
        {"edit at the region's end", 0, jumpto(me) + "key Z\ntype A0\nkey Enter\nkey Esc\n", {{me, 0xA0}}},
        {"jump outside the region", 0, jumpto(m - 1) + jumpto(me + 1) + "key Z\ntype 11\nkey Enter\nkey Esc\n",
         {{m, 0x11}}},
        {"jump cancelled", 0, "key Down 2\nkey Tab\ntype 1E\nkey Esc\nkey Z\ntype 12\nkey Enter\nkey Esc\n",
         {{m + 2, 0x12}}},
        // Refused past the end, the move goes on and lands on the end.
        {"put down past the region", 0,
         "key Right\nkey Down\nkey Z\n" + jumpto(me) + "key Down\nkey Z\nkey Up\nkey Z\nkey Esc\n",
         pointer(0, 0, 0, me)},
        // The chooser on sound 5b / 6a: Down, Z picks 6a.
        {"chooser", 1, jumpto(s + 15) + "key Right\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Esc\n",
         pointer(1, 6, 0, s + 16)},
        {"chooser, Z on an empty row", 1,
         jumpto(s + 15) + "key Right\nkey Z\nkey Down 2\nkey Z\nkey Up 2\nkey Z\nkey Down\nkey Z\nkey Esc\n",
         pointer(1, 5, 1, s + 16)},
        // Left: no move, so the byte edit goes to the byte itself.
        {"chooser left", 1,
         jumpto(s + 15) + "key Right\nkey Z\nkey Esc\nkey Left\nkey Z\ntype 22\nkey Enter\nkey Esc\n",
         {{s + 15, 0x22}}},
        // The six markers of one byte: the chooser scrolled to its end gives music 11c.
        {"chooser scrolled", 0,
         jumpto(m + 0x100) + "key Right\nkey Z\nkey Down 6\nkey Z\nkey Down\nkey Z\nkey Esc\n",
         pointer(0, 11, 2, m + 0x101)},
        // Clicks: the marker column picks, the value column puts down.
        {"clicks", 0, "click 200 72\nclick 80 56\nkey Esc\n", pointer(0, 0, 0, m)},
        {"a click in the marker column takes the place of the moved marker", 0,
         "click 200 72\nclick 271 88\nclick 103 51\nclick 72 52\nkey Esc\n", pointer(0, 0, 1, m)},
        {"a click on a row without markers keeps the moved one", 0,
         "key Right\nkey Down\nkey Z\nclick 200 56\nclick 80 120\nkey Esc\n", pointer(0, 0, 0, m + 4)},
        // The last row's band reaches below the list, to y 243, in the marker column.
        {"a click low on the last row's marker", 0, jumpto(me - 11) + "click 230 243\nclick 80 212\nkey Esc\n",
         pointer(0, 17, 2, me - 1)},
        {"a click on the byte edits it", 0, "click 90 88\ntype 3C\nkey Enter\nclick 20 20\n", {{m + 2, 0x3C}}},
        // Below the list and left of it nothing; the scroll-down bar, then the
        // second row gives music 10c.
        {"the chooser by clicks", 0,
         jumpto(m + 0x100) +
             "click 200 60\nclick 130 144\nclick 130 136\nclick 119 99\nclick 183 99\nclick 100 72\nclick 16 16\n",
         pointer(0, 10, 2, m + 0x101)},
        {"scroll bars", 0, "click 80 240\nclick 100 247\nclick 72 40\nkey Z\ntype 5\nkey Enter\nkey Esc\n",
         {{m + 1, 0x05}}},
        {"scroll up stops at the start", 0, "click 80 40\nkey Up\nkey Z\ntype 6\nkey Enter\nkey Esc\n", {{m, 0x06}}},
    };
    runall(img, runs);
}

// A format whose sound-effect region runs past the bank of its start: a
// put-down there is refused and the move goes on; a byte edit there writes.
TEST_F(SoundThroughMenus, PutDownsPastTheBankAreRefused) {
    g.sfxstart = 0x1BFF8;
    g.sfxend = 0x1C00F;
    g.sfxlast = 3;
    qvtest::TestImage img;
    qvtest::putsound(img);
    const long s = g.sfxstart;
    const std::vector<SoundRun> runs = {
        {"past the bank, then before it", 1, "key Right\nkey Z\nkey Down 8\nkey Z\nkey Up\nkey Z\nkey Esc\n",
         pointer(1, 1, 0, s + 7)},
        {"the last byte of the region", 1,
         "key Right\nkey Down\nkey Z\n" + jumpto(0x1C00F) + "key Z\nkey Esc\nkey Esc\n",
         {}},
        {"a byte edit past the bank", 1, "key Down 8\nkey Z\ntype 99\nkey Enter\nkey Esc\n", {{0x1C000, 0x99}}},
    };
    runall(img, runs);
}

// A pointer that resolves past the region's end marks a row that shows no
// field and is not picked up, by key or by click: Z that follows lands on the
// byte as an edit, not as a put-down.
TEST_F(SoundThroughMenus, PickUpsPastTheRegionsEndDoNothing) {
    qvtest::TestImage img;
    qvtest::putsound(img);
    const long me = g.musicend;
    qvtest::putsoundpointer(img, 0, 4, 0, me + 1);
    const std::string editend = "key Left\nkey Up\nkey Z\ntype 44\nkey Enter\nkey Esc\n";
    const std::vector<SoundRun> runs = {
        {"by key", 0, jumpto(me) + "key Right\nkey Down\nkey Z\n" + editend, {{me, 0x44}}},
        {"by click", 0, jumpto(me) + "click 200 72\nkey Down\n" + editend, {{me, 0x44}}},
    };
    runall(img, runs);
}

}  // namespace
