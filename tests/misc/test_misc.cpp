// The misc menu (two pages of tools) and the checksum screen.
#include "frame/input.h"
#include "frame/textformat.h"
#include "frame/workingcopy.h"
#include "misc/miscmenu.h"
#include "misc/misctools.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::showsdialog;
using qvtest::showsglyph;
using qvtest::showstext;
using qvtest::TestImage;
using Names = std::vector<std::string>;

// The tools stand in as recorders; the hex editor and the checksum screen
// are the real ones, on a working copy.
class MiscMenu : public ScreenTest {
protected:
    MiscTools saved;
    Names opened;
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
        img.fixchecksum();
        img.save(g.tempfile);
        saved = misctools();
        MiscTools& t = misctools();
        auto note = [this](const char* name) { return [this, name] { opened.push_back(name); }; };
        t.storyconfig = note("storyconfig");
        t.fighttweaks = note("fighttweaks");
        t.editmenucursor = note("editmenucursor");
        t.creatorconfig = note("creatorconfig");
        t.editwalkanim = note("editwalkanim");
        t.bossfights = note("bossfights");
        t.silvervalues = note("silvervalues");
    }
    void TearDown() override {
        misctools() = saved;
        ScreenTest::TearDown();
    }
    Names run(const std::string& input) {
        opened.clear();
        g.quitflag = 0;
        platform::clearInput();
        platform::clearConsoleLines();
        script(input);
        EXPECT_EQ(miscmenu(), 0);
        if (console("reserved button")) opened.push_back("reserved");
        return opened;
    }
};

TEST_F(MiscMenu, MovesAndPages) {
    struct Case {
        const char* input;
        Names opened;
    };
    // Each input is followed by Esc, which ends the menu.
    const Case cases[] = {
        {"key Z\n", {"storyconfig"}},
        {"key Down\nkey Enter\n", {"fighttweaks"}},
        {"key Down 2\nkey Z\n", {"editmenucursor"}},
        {"key Down 3\nkey Z\n", {"creatorconfig"}},
        {"key Down 4\nkey Z\n", {"editwalkanim"}},
        {"key Down 5\nkey Z\n", {"bossfights"}},
        {"key Down 9\nkey Up\nkey Z\n", {"bossfights"}},          // the cursor stops at row 6
        {"key Up\nkey Z\n", {"storyconfig"}},                     // and at row 0
        {"key Right\nkey Down 2\nkey Z\n", {"silvervalues"}},
        {"key Left\nkey Z\n", {"storyconfig"}},                   // Left on the first page: nothing to see
        {"key Right\nkey Right\nkey Down 2\nkey Z\n", {"silvervalues"}},   // Right on the second
        {"key Right\nkey Left\nkey Z\n", {"storyconfig"}},
        {"key Down 2\nkey Right\nkey Z\n", {"silvervalues"}},     // the row stays when the page changes
        {"key Down 6\nkey Z\nkey Up 4\nkey Z\n", {"silvervalues"}},   // More, then on page 2
        {"key Down 6\nkey Z\nkey Z\nkey Up\nkey Z\n", {"bossfights"}},   // More, Back
        {"key Right\nkey Down 3\nkey Z\n", {"reserved"}},
        {"key Right\nkey Down 5\nkey Enter\n", {"reserved"}},
        {"key A\nkey Z\n", {"storyconfig"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string(c.input) + "key Esc\n"), c.opened) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
    // Esc, the Exit button and a close end it at once.
    for (const char* input : {"key Esc\nkey Z\n", "click 80 40\nkey Z\n", "click 207 55\nkey Z\n", "close\nkey Z\n"}) {
        EXPECT_EQ(run(input), Names{}) << input;
        EXPECT_EQ(platform::pendingInputs(), 1u) << input;
    }
}

TEST_F(MiscMenu, ClickAreas) {
    struct Case {
        int page, x, y;
        Names opened;
    };
    const Case cases[] = {
        {0, 80, 72, {"storyconfig"}},
        {0, 207, 87, {"storyconfig"}},
        {0, 100, 88, {}},                  // remainder 16: between buttons
        {0, 100, 95, {}},
        {0, 100, 96, {"fighttweaks"}},
        {0, 79, 80, {}},
        {0, 208, 80, {}},
        {0, 100, 231, {"silvervalues"}},   // row 6: More, then Z on row 0 of page 2 ... see below
        {0, 100, 232, {}},
        {0, 100, 246, {}},
        {0, 100, 60, {}},                  // between Exit and the first button
        {1, 100, 120, {"silvervalues"}},
        {1, 100, 144, {"reserved"}},
        {1, 100, 216, {"storyconfig"}},    // Back, then Z on row 0 of page 1
    };
    for (const Case& c : cases) {
        std::string input = c.page ? "key Right\n" : "";
        input += "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        // After More or Back, Z opens row 0 of the page shown.
        bool pagebutton = c.y >= 216 && c.y <= 231 && c.x >= 80 && c.x <= 207;
        if (pagebutton) input += c.page ? "key Z\n" : "key Down 2\nkey Z\n";
        EXPECT_EQ(run(input + "key Esc\n"), c.opened) << c.page << " " << c.x << "," << c.y;
        EXPECT_EQ(platform::pendingInputs(), 0u);
    }
    // A click does not move the cursor.
    EXPECT_EQ(run("key Right\nclick 100 120\nkey Left\nkey Z\nkey Esc\n"), (Names{"silvervalues", "storyconfig"}));
}

TEST_F(MiscMenu, ThePages) {
    run("close\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "      Exit      ", 80, 44, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Story config  ", 80, 76, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Menu cursor   ", 84, 124, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Boss fights   ", 84, 196, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "      More      ", 80, 220, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    run("key Right\nclose\n");
    s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "    Edit hex    ", 80, 76, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "    Checksum    ", 80, 100, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "\"Silver\" values", 84, 120, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "   (not used)   ", 80, 128, g.buttontextcolour));
    for (int r = 3; r <= 5; ++r) {
        EXPECT_TRUE(showstext(s, "    reserved    ", 80, 76 + 24 * r, g.disabledtextcolour)) << r;
        EXPECT_EQ(s.at(81, 73 + 24 * r), colour(g.disabledcolour)) << r;
    }
    EXPECT_TRUE(showstext(s, "      Back      ", 80, 220, g.buttontextcolour));
}

TEST_F(MiscMenu, EditHexAndChecksumAreOpened) {
    // Edit hex: one byte; then the checksum screen sees it and fixes it.
    run("key Right\nkey Z\nkey Z\ntype 00\nkey Enter\nkey Esc\nkey Down\nkey Z\nkey Enter\nkey Esc\n");
    std::vector<uint8_t> want = img.bytes;
    want[0] = 0x00;
    uint32_t sum = 0;
    for (size_t i = 0; i < want.size(); ++i)
        if (i != 0x14E && i != 0x14F) sum += want[i];
    want[0x14E] = uint8_t(sum >> 8);
    want[0x14F] = uint8_t(sum);
    ASSERT_NE(img.bytes[0], 0x00);
    EXPECT_EQ(qvtest::readbytes(g.tempfile), want);
    EXPECT_EQ(g.checksumgood, 1);
    EXPECT_EQ(platform::pendingInputs(), 0u);
}

TEST_F(MiscMenu, ClosingTheWindowInAToolEndsTheMenu) {
    int calls = 0;
    misctools().storyconfig = [&] {
        ++calls;
        waitinput();
    };
    run("key Z\nclose\nkey Z\n");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

// ---------------------------------------------------------------- checksum screen

class ChecksumScreen : public ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
    }
    int run(const std::string& input) {
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        return checksumscreen();
    }
    uint32_t sum() const {
        uint32_t s = 0;
        for (size_t i = 0; i < img.bytes.size(); ++i)
            if (i != 0x14E && i != 0x14F) s += img.bytes[i];
        return s;
    }
};

TEST_F(ChecksumScreen, AMismatch) {
    img.breakchecksum();
    struct Case {
        const char* input;
        int result;
        bool fixed;
    };
    const Case cases[] = {
        {"key Enter\n", 0, true},
        {"click 72 148\n", 0, true},
        {"click 135 163\n", 0, true},
        {"key Esc\n", 1, false},
        {"click 152 148\n", 1, false},
        {"click 215 163\n", 1, false},
        {"close\n", 1, false},
        {"key Z\nclick 140 150\nclick 100 100\nkey Esc\n", 1, false},   // other keys and clicks: nothing
    };
    for (const Case& c : cases) {
        img.save(g.tempfile);
        g.editedflag = 0;
        g.checksumgood = 0;
        EXPECT_EQ(run(c.input), c.result) << c.input;
        std::vector<uint8_t> now = qvtest::readbytes(g.tempfile);
        std::vector<uint8_t> want = img.bytes;
        if (c.fixed) {
            want[0x14E] = uint8_t(sum() >> 8);
            want[0x14F] = uint8_t(sum());
        }
        EXPECT_EQ(now, want) << c.input;
        EXPECT_EQ(g.editedflag, c.fixed ? 1 : 0) << c.input;
        EXPECT_EQ(g.checksumgood, c.fixed ? 1 : 0) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
    // What it shows: the low 16 bits of the sum behind the glyph, the stored bytes, Fix and Exit.
    img.save(g.tempfile);
    run("key Esc\n");
    platform::GridData s = qvtest::shown();
    ASSERT_GT(sum(), 0xFFFFu);
    EXPECT_TRUE(showstext(s, "Sum:", 72, 116, g.paneltextcolour));
    EXPECT_TRUE(showsglyph(s, g.dotsglyph, 176, 116, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, hexdigits(int(sum() & 0xFFFF), 4), 184, 116, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "Checkbytes:", 72, 132, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, hexdigits(img.bytes[0x14E], 2), 176, 132, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, hexdigits(img.bytes[0x14F], 2), 200, 132, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "  Fix   ", 76, 152, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "  Exit  ", 152, 152, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " enter:fix  esc:exit  LMB:select", 0, 280, g.helplinetextcolour));
}

TEST_F(ChecksumScreen, AMatch) {
    img.fixchecksum();
    for (const char* input : {"key Enter\n", "key Esc\n", "click 72 148\n", "click 160 150\nkey Esc\n"}) {
        img.save(g.tempfile);
        g.editedflag = 0;
        EXPECT_EQ(run(input), 0) << input;
        EXPECT_EQ(qvtest::readbytes(g.tempfile), img.bytes) << input;
        EXPECT_EQ(g.editedflag, 0) << input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "   OK   ", 72, 152, g.buttontextcolour));
    EXPECT_EQ(s.at(160, 150), colour(g.panelcolour)) << "no second button";
    EXPECT_TRUE(showstext(s, " enter:OK  esc:OK  LMB:select", 0, 280, g.helplinetextcolour));
    // Only the low 16 bits count: bits above them in the sum change nothing.
    EXPECT_GT(sum(), 0xFFFFu);
}

TEST_F(ChecksumScreen, AfterFixTheScreenShowsOK) {
    img.breakchecksum();
    img.save(g.tempfile);
    EXPECT_EQ(run("key Enter\n"), 0);
    EXPECT_EQ(run("close\n"), 1);
    EXPECT_TRUE(showstext(qvtest::shown(), "   OK   ", 72, 152, g.buttontextcolour));
    EXPECT_TRUE(showstext(qvtest::shown(), hexdigits(int(sum() >> 8) & 0xFF, 2), 176, 132, g.paneltextcolour));
}

TEST_F(ChecksumScreen, AWorkingCopyThatCannotBeReadIsNotCalledGood) {
    // No working copy: a notice instead of "0000 / 00 00, OK".
    EXPECT_EQ(run("shot " + dir.file("n.bmp") + "\nkey Z\n"), 1);
    EXPECT_TRUE(showsdialog(qvtest::readshot(dir.file("n.bmp")), "  Unable to   ", "  open file   ", 92, 92));
    EXPECT_EQ(platform::pendingInputs(), 0u);
    EXPECT_FALSE(platform::fileExists(g.tempfile));
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(ChecksumScreen, FixOnAnImageTooShortForTheCheckBytesIsRefused) {
    // The check bytes lie at or past the end: nothing is written, the notice
    // shows and the image state stays as it was, so the next Save still sums.
    struct Case {
        size_t size;
        int gcb1, gcb2;
        const char* input;
    };
    const Case cases[] = {
        {0x14F, 0x14E, 0x14F, "key Enter\n"},      // the second byte is past the end
        {0x100, 0x14E, 0x14F, "key Enter\n"},      // both are
        {0x100, 0x14E, 0x14F, "click 72 148\n"},
        {0x20000, 0x20000, 0x14F, "key Enter\n"},  // a format that puts the first one past the end
    };
    for (const Case& c : cases) {
        for (int good : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.size) + " " + c.input + " checksumgood " + std::to_string(good));
            TestImage shortimg(c.size);
            g.gcb1 = c.gcb1;
            g.gcb2 = c.gcb2;
            shortimg.save(g.tempfile);
            g.editedflag = 0;
            g.checksumgood = good;
            platform::clearConsoleLines();
            EXPECT_EQ(run(std::string(c.input) + "shot " + dir.file("n.bmp") + "\nkey Enter\n"), 1);
            EXPECT_TRUE(showsdialog(qvtest::readshot(dir.file("n.bmp")), "  Unable to   ", "  save file   ", 92, 92));
            EXPECT_EQ(qvtest::readbytes(g.tempfile), shortimg.bytes);
            EXPECT_EQ(g.checksumgood, good);
            EXPECT_EQ(g.editedflag, 0);
            EXPECT_FALSE(consolehas("warning: "));
            EXPECT_EQ(platform::pendingInputs(), 0u);
        }
    }
}

}  // namespace
