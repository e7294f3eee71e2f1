// Name entry: codes from the grid and typed keys through the key table, the
// padding with the space byte, and what the screen shows in each mode.
#include <string>
#include <vector>

#include "characters/nameentry.h"
#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

std::string pad(const std::string& s, size_t n, char space = '\xFF') { return s + std::string(n - s.size(), space); }

class NameEntry : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putglyphs(img);
        qvtest::putnames(img);
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        // A keys file that maps a few keys; every other entry stays 0.
        g.keytable['A'] = 0x8A;
        g.keytable['B'] = 0x8B;
        g.keytable['z'] = 0x9A;
        g.keytable[' '] = 0xB0;
    }
    // Runs the entry on a fresh working copy; on a confirm the result is
    // written as the characters editor writes a name, at character id's name.
    int run(std::string& name, int maxlen, const std::string& input, int id = 3) {
        g.quitflag = 0;
        g.glyphcachevalid = 0;
        platform::clearInput();
        img.save(g.tempfile);
        script(input);
        int result = entername(name, maxlen, 0);
        if (result == 0) putromstring(g.cnamepos + 8 * id, name);
        return result;
    }
    // The working copy is the image with these name bytes (none: unchanged).
    void expectname(int id, const std::string& bytes, const std::string& what) {
        TestImage want = img;
        qvtest::putcharactername(want, id, bytes);
        std::vector<uint8_t> got = qvtest::readbytes(g.tempfile);
        ASSERT_EQ(got.size(), want.bytes.size()) << what;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want.bytes[i]) {
                ADD_FAILURE() << what << ": byte " << hexdigits(int(i), 5) << " is " << hexdigits(got[i], 2)
                              << ", wanted " << hexdigits(want.bytes[i], 2);
                break;
            }
    }
    // Pixels of the hand's outline colour in the 16 x 16 square at (x, y).
    int outline(int x, int y) const {
        int n = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx) n += pixel(x + dx, y + dy) == colour(g.handcolours[3]);
        return n;
    }
};

TEST_F(NameEntry, CodesAndKeysMakeThePaddedName) {
    struct Case {
        int typenames, typefirst, maxlen;
        const char* input;
        int result;
        std::string name;   // the name handed back (on a cancel: as given)
    };
    const std::string given = "\x01\x02\x03\x04\x05\x06\x07\x08";
    const Case cases[] = {
        // The grid: the hand starts on code 0x80 and stays within rows 4..15, columns 0..15.
        {0, 0, 8, "key Z\nkey Enter\n", 0, pad("\x80", 8)},
        {0, 0, 8, "key Right\nkey Z\nkey Down\nkey Z\nkey Enter\n", 0, pad("\x81\x91", 8)},
        {0, 0, 8, "key Up 10\nkey Left 3\nkey Z\nkey Down 20\nkey Right 20\nkey Z\nkey Enter\n", 0, pad("\x40\xFF", 8)},
        {0, 0, 8, "key Z 9\nkey Enter\n", 0, std::string(8, '\x80')},   // the ninth code is ignored
        {0, 0, 8, "key Z 9\nkey Backspace\nkey Right\nkey Z\nkey Enter\n", 0, std::string(7, '\x80') + "\x81"},
        {0, 0, 8, "key Backspace\nkey Z\nkey Enter\n", 0, pad("\x80", 8)},
        {0, 0, 7, "key Z\nkey Right\nkey Z\nkey Enter\n", 0, pad("\x80\x81", 7)},   // an ability name
        // A click adds its cell's code and leaves the hand where it was.
        {0, 0, 8, "click 69 81\nkey Z\nkey Enter\n", 0, pad("\x63\x80", 8)},
        {0, 0, 8, "click 16 44\nclick 271 235\nclick 15 100\nclick 100 236\nkey Enter\n", 0, pad("\x40\xFF", 8)},
        // With typenames off, Tab and the Type button only rebuild; letters add nothing.
        {0, 0, 8, "key Tab\ntype A\nkey Z\nkey Enter\n", 0, pad("\x80", 8)},
        {0, 1, 8, "click 224 20\ntype A\nkey Z\nkey Enter\n", 0, pad("\x80", 8)},
        // Blank names need a Yes; No goes back to the entry.
        {0, 0, 8, "key Enter\nkey Z\n", 0, std::string(8, '\xFF')},
        {0, 0, 8, "key Enter\nkey Right\nkey Enter\nkey Z\nkey Enter\n", 0, pad("\x80", 8)},
        {0, 0, 8, "click 112 20\nkey Enter\n", 0, std::string(8, '\xFF')},
        {0, 0, 8, "key Z\nclick 159 35\n", 0, pad("\x80", 8)},
        {0, 0, 8, "key Enter\nclose\n", 1, given},
        // Leaving keeps the name given.
        {0, 0, 8, "key Z\nkey Esc\n", 1, given},
        {0, 0, 8, "key Z\nclick 168 20\n", 1, given},
        {0, 0, 8, "key Z\nclose\n", 1, given},
        // Typing: each key through the key table; arrows do nothing, clicks still add.
        {1, 1, 8, "type AB\nkey Enter\n", 0, pad("\x8A\x8B", 8)},
        {1, 1, 8, "type A\nkey Down\nkey Left\nkey Enter\n", 0, pad("\x8A", 8)},
        {1, 1, 8, "key Z\nkey Space\nkey Enter\n", 0, pad("\x9A\xB0", 8)},
        {1, 1, 8, "click 69 81\ntype A\nkey Enter\n", 0, pad("\x63\x8A", 8)},
        {1, 1, 8, "type AB\nkey Backspace\nkey Enter\n", 0, pad("\x8A", 8)},
        // A key the key table leaves at 0 adds nothing.
        {1, 1, 8, "type QA?q\nkey Enter\n", 0, pad("\x8A", 8)},
        {1, 1, 8, "type A\nkey Tab\nkey Z\nkey Tab\ntype B\nkey Enter\n", 0, pad("\x8A\x80\x8B", 8)},
        {1, 1, 8, "type AAAAAAAAA\nkey Enter\n", 0, std::string(8, '\x8A')},
        // typefirst off: the grid first, then Tab to typing.
        {1, 0, 8, "type A\nkey Z\nkey Tab\ntype A\nkey Enter\n", 0, pad("\x80\x8A", 8)},
        {1, 0, 8, "key Z\nclick 224 20\ntype B\nclick 224 35\nkey Z\nkey Enter\n", 0, pad("\x80\x8B\x80", 8)},
    };
    for (const Case& c : cases) {
        g.typenames = c.typenames;
        g.typefirst = c.typefirst;
        std::string name = given, input = c.input;
        std::string what = std::to_string(c.typenames) + std::to_string(c.typefirst) + ": " + input;
        EXPECT_EQ(run(name, c.maxlen, input), c.result) << what;
        EXPECT_EQ(name, c.name) << what;
        EXPECT_EQ(platform::pendingInputs(), 0u) << what;
        EXPECT_EQ(g.quitflag != 0, input.find("close") != std::string::npos) << what;
        // The name lands as its maxlen bytes and nothing else changes.
        std::string stored = qvtest::charactername(3);
        if (c.result == 0) stored = c.name + stored.substr(size_t(c.maxlen));
        expectname(3, stored, what);
    }
}

TEST_F(NameEntry, PadsWithTheSpaceByteInEffect) {
    g.space = 0x7F;
    std::string name;
    EXPECT_EQ(run(name, 8, "key Z\nkey Enter\n", 5), 0);
    EXPECT_EQ(name, pad("\x80", 8, '\x7F'));
    expectname(5, name, "space 7F");
    EXPECT_EQ(run(name, 7, "key Enter\nkey Enter\n", 5), 0);
    EXPECT_EQ(name, std::string(7, '\x7F'));
}

TEST_F(NameEntry, TheGridModeScreen) {
    g.typenames = 0;
    std::string name;
    run(name, 8, "key Z\nkey Right\nkey Z\nkey Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "  OK  ", 112, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Quit ", 168, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Type ", 224, 24, g.disabledtextcolour));   // no typing without a key table
    EXPECT_EQ(s.at(224, 20), colour(g.disabledcolour));
    EXPECT_EQ(s.at(159, 35), colour(g.buttoncolour));
    EXPECT_TRUE(qvtest::showstext(s, " select text from grid", 0, 256, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:confirm  esc:cancel", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " backspace:backspace" + std::string(16, ' '), 0, 280, g.helplinetextcolour));
    // Grid lines and cells: code 0x80 is row 8, column 0; 0xFF the last cell.
    EXPECT_EQ(s.at(15, 100), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(271, 100), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(100, 60), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(100, 236), colour(g.gridlinecolour));
    EXPECT_EQ(s.at(17, 45), colour(g.gridcolour));
    auto samecell = [&](int code, int x, int y) {
        int sx = 8 * (code % 16), sy = 8 * (code / 16);
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx)
                if (s.at(x + dx, y + dy) != platform::getPoint(g.glyphcachegrid, sx + dx, sy + dy)) return false;
        return true;
    };
    EXPECT_TRUE(samecell(0x81, 32, 116));
    EXPECT_TRUE(samecell(0xFF, 256, 228));
    EXPECT_TRUE(samecell(0xA5, 96, 148));
    // The entry box with two codes, the text cursor after them, the hand on 0x81.
    EXPECT_EQ(s.at(16, 17), colour(g.gamecolours[0]));
    EXPECT_EQ(s.at(95, 39), colour(g.gamecolours[0]));
    EXPECT_EQ(s.at(40, 38), colour(g.entrycursorcolour));
    EXPECT_EQ(s.at(47, 38), colour(g.entrycursorcolour));
    EXPECT_EQ(s.at(39, 38), colour(g.gamecolours[0]));
    EXPECT_EQ(s.at(48, 38), colour(g.gamecolours[0]));
    EXPECT_GT(outline(16, 116), 0);
    EXPECT_FALSE(consolehas("warning: "));   // the glyph cache was filled before drawing
}

TEST_F(NameEntry, TheTypeModeScreen) {
    g.typenames = 1;
    g.typefirst = 1;
    std::string name;
    run(name, 8, "key Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, " Grid ", 224, 24, g.buttontextcolour));
    EXPECT_EQ(s.at(224, 20), colour(g.buttoncolour));
    EXPECT_TRUE(qvtest::showstext(s, " type text with keyboard", 0, 256, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " keys:type  LMB:select", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " backspace:backspace  tab:grid", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(outline(0, 116), 0);   // no hand on the grid
    EXPECT_EQ(s.at(24, 38), colour(g.entrycursorcolour));

    // Tab to the grid: the Type button is live while typing is offered.
    run(name, 8, "key Tab\nkey Esc\n");
    s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, " Type ", 224, 24, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " backspace:backspace  tab:type", 0, 280, g.helplinetextcolour));
    EXPECT_GT(outline(0, 116), 0);
}

TEST_F(NameEntry, TheBlankNameQuestion) {
    std::string shot = dir.file("q.bmp"), name;
    EXPECT_EQ(run(name, 8, "key Enter\nshot " + shot + "\nkey Z\n"), 0);
    platform::GridData s = qvtest::readshot(shot);
    EXPECT_TRUE(qvtest::showsdialog(s, " Really write ", " blank name?  ", 88, 92));
    // Four help lines are blanked under it.
    for (int y : {256, 264, 272, 280})
        EXPECT_TRUE(qvtest::showstext(s, std::string(36, ' '), 0, y, g.helplinetextcolour)) << y;
}

}  // namespace
