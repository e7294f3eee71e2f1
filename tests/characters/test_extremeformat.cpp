// Extreme format values through the real screens: a format file read as at
// start-up, then the edit menu's Characters, the picker, the editor and its
// move list (simple editor and arranger), and the hex editor at the image's
// end. Values past the largest cartridge are refused with a warning; the
// largest and smallest values that pass must open every screen without a
// fault (this runs under the sanitizers) and without a write.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/editmenu.h"
#include "frame/hexeditor.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/characters.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class ExtremeFormat : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        wirescreens();
        // The image is laid out by the built-in values; the format file then
        // moves the tables, possibly past the image's end.
        qvtest::putcharacterswithpictures(img);
    }
    // Reads the format file as start-up does; the console lines it printed.
    std::vector<std::string> configure(const std::string& format) {
        qvtest::writefile(dir.file("fconfig.txt"), "formatfile = f.txt\n");
        qvtest::writefile(dir.file("f.txt"), format);
        platform::clearConsoleLines();
        EXPECT_EQ(readconfig(), 0);
        std::vector<std::string> warnings;
        for (const std::string& l : platform::consoleLines())
            if (l.rfind("warning: ", 0) == 0) warnings.push_back(l);
        return warnings;
    }
    void run(const std::string& input, void (*screen)()) {
        loadimage(img);
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        screen();
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
    }
};

void editmenuscreen() { EXPECT_EQ(editmenu(), 0); }

struct Extreme {
    const char* what;
    const char* format;
    std::vector<std::string> warnings;
};

TEST_F(ExtremeFormat, CharacterScreensAndHexEditorOpenWithExtremeValues) {
    const Extreme cases[] = {
        {"past every limit: refused",
         "charmax = 0x7FFFFFFF\nfilesize = -2147483648\ncdatapos = 0x7FFFFFFF\nhpvalues = 0x7FFFFFFF\n"
         "movesstart = -0x80000000\nabilmax = 0x80000000\ncnamepos = 0xFFFFFFFF\n",
         {"warning: charmax out of range, kept 199", "warning: filesize out of range, kept 131072",
          "warning: cdatapos out of range, kept 109288", "warning: hpvalues out of range, kept 111188",
          "warning: movesstart out of range, kept 111393", "warning: abilmax out of range, kept 255",
          "warning: cnamepos out of range, kept 81920"}},
        {"the largest values that pass, past the image's end",
         "charmax = 0xFF\nabilmax = 0xFF\nfilesize = 0x800000\ncdatapos = 0x7FFFFF\nhpvalues = 0x7FFFFF\n"
         "goldvalues = 0x7FFFFF\nsilvvalues = 0x7FFFFF\nmovesstart = 0x7FFFFF\nmovesend = 0x7FFFFF\n"
         "cnamepos = 0x7FFFFF\nanamepos = 0x7FFFFF\nspidmlpos = 0x7FFFFF\nlpidpos = 0x7FFFFF\n"
         "crtypepos = 0x7FFFFF\nlspecpos = 0x7FFFFF\nspicpos = 0x7FFFFF\nlpicpos = 0x7FFFFF\n",
         {}},
        {"the smallest values that pass",
         "charmax = 0\nabilmax = 0\nfilesize = 1\ncdatapos = 0\nhpvalues = 0\nmovesstart = 0\nmovesend = 0\n"
         "cnamepos = 0\nanamepos = 0\n",
         {}},
    };
    for (const Extreme& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(configure(c.format), c.warnings);
        const std::string last = hexdigits(g.charmax, 2);
        for (int arranger : {0, 1}) {
            g.aalists = arranger;
            // Characters, the picker's jump to the last id, the editor, its move
            // list, and Esc out of each.
            run("key Down\nkey Z\nkey Tab\ntype " + last + "\nkey Enter\nkey Z\nkey Down 9\nkey Z\nkey Esc\n"
                "key Up 9\nkey Right 2\nkey Esc\nkey Esc\nkey Esc\n",
                editmenuscreen);
            EXPECT_EQ(workingcopy(), img.bytes) << "arranger " << arranger;
            // The picker paged to its end and back to id 0, and the editor stepped before it.
            run("key Down\nkey Z\nkey Down 300\nkey Up 300\nkey Z\nkey Left 2\nkey Esc\nkey Esc\nkey Esc\n",
                editmenuscreen);
            EXPECT_EQ(workingcopy(), img.bytes) << "arranger " << arranger;
        }
        // The hex editor: a jump to the last offset of filesize and the moves there.
        run("key Tab\ntype " + hexdigits(g.filesize - 1, 5) + "\nkey Enter\nkey Down 20\nkey Up 20\nkey Esc\n",
            hexeditor);
        EXPECT_EQ(workingcopy(), img.bytes);
    }
}

}  // namespace
