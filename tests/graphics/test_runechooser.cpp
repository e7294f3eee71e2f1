// The rune chooser: where it opens, its moves and clicks, the places of the
// codes below 0x80 for each text kind, and the question of speech.
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/runechooser.h"
#include "graphics/tiles.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class RuneChooser : public qvtest::GraphicsScreenTest {
protected:
    int pick(int& code, int usecache, int textkind, const std::string& input) {
        return runscreen(input, [&] { return pickrune(code, usecache, textkind); });
    }
    // The tile of code as the image holds it.
    static std::vector<int> tileof(int code) {
        std::vector<int> tile(16);
        int addr = 0;
        getrunefcb(code, addr, tile);
        return tile;
    }
};

std::string at(int code) {
    return "click " + std::to_string(20 + 16 * (code & 15) + 3) + " " + std::to_string(72 + 16 * ((code >> 4) - 6) + 3) + "\n";
}

TEST_F(RuneChooser, WhereItOpensAndHowItMoves) {
    struct Case {
        const char* what;
        int code;
        std::string input;
        int result, chosen;
    };
    const Case cases[] = {
        {"a code below 0x60 opens on row 8", 0x41, "key Z\n", 0, 0x81},
        {"0x5F keeps its column", 0x5F, "key Enter\n", 0, 0x8F},
        {"a code of row 6 opens there", 0x65, "key Z\n", 0, 0x65},
        {"a code above 0xFF opens on row 8", 0x1A3, "key Z\n", 0, 0x83},
        {"up stops at row 6", 0x81, "key Up 5\nkey Z\n", 0, 0x61},
        {"down stops at row 15", 0xD2, "key Down 5\nkey Z\n", 0, 0xF2},
        {"left and right stop at the edges", 0x93, "key Left 5\nkey Z\n", 0, 0x90},
        {"right stops at column 15", 0x9C, "key Right 6\nkey Z\n", 0, 0x9F},
        {"esc", 0x90, "key Down\nkey Esc\n", 1, 0x90},
        {"close", 0x90, "close\n", 1, 0x90},
        {"the Exit button", 0x90, "click 20 50\n", 1, 0x90},
        {"a click on a code", 0x90, at(0xA3), 0, 0xA3},
        {"a click on row 6", 0x90, at(0x6E), 0, 0x6E},
        {"a click below the grid does nothing", 0x90, "click 30 235\nkey Z\n", 0, 0x90},
        {"a click left of the grid does nothing", 0x90, "click 18 100\nkey Z\n", 0, 0x90},
    };
    for (const Case& c : cases) {
        int code = c.code;
        EXPECT_EQ(pick(code, 0, 0, c.input), c.result) << c.what;
        EXPECT_EQ(code, c.chosen) << c.what;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
}

TEST_F(RuneChooser, TheCodesBelow0x80ShowForTextKind0Only) {
    platform::Colour panel = colour(g.panelcolour);
    for (int kind : {0, 1, 2}) {
        int code = 0x90;
        pick(code, 0, kind, "key Esc\n");
        for (int c : {0x60, 0x6F, 0x72, 0x7F}) {
            int x = 20 + 16 * (c & 15), y = 72 + 16 * ((c >> 4) - 6);
            bool drawn = qvtest::showstile(g.displaygrid, tileof(c), x, y, g.gamecolours, panel);
            bool blank = true;
            for (int py = 0; py < 8; ++py)
                for (int px = 0; px < 8; ++px) blank = blank && pixel(x + px, y + py) == panel;
            EXPECT_EQ(drawn, kind == 0) << kind << " " << c;
            EXPECT_EQ(blank, kind != 0) << kind << " " << c;
        }
        // Glyphs and border tiles show for every kind, read from the image.
        EXPECT_TRUE(qvtest::showstile(g.displaygrid, tileof(0x85), 20 + 16 * 5, 72 + 32, g.gamecolours, panel));
        EXPECT_TRUE(qvtest::showstile(g.displaygrid, tileof(0xF8), 20 + 16 * 8, 72 + 16 * 9, g.gamecolours, panel));
    }
}

TEST_F(RuneChooser, SpeechAsksBeforeACodeBelow0x80) {
    int code = 0x90;
    // Kind 1: the question, No back to the grid, then Yes.
    EXPECT_EQ(pick(code, 0, 1, at(0x65) + "shot " + dir.file("q.bmp") + "\nkey Right\nkey Z\nkey Up 3\nkey Z\nkey Z\n"), 0);
    EXPECT_EQ(code, 0x65);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("q.bmp")), "  Undefined   ", "  tile - OK?  ", 92, 88));
    // Esc at the question counts as No; closing the window there cancels.
    code = 0x90;
    EXPECT_EQ(pick(code, 0, 1, "key Up 2\nkey Z\nkey Esc\nkey Esc\n"), 1);
    EXPECT_EQ(code, 0x90);
    EXPECT_EQ(pick(code, 0, 1, "key Up 2\nkey Z\nclose\n"), 1);
    EXPECT_EQ(code, 0x90);
    // A code from 0x80 on is chosen without a question.
    EXPECT_EQ(pick(code, 0, 1, "key Down\nkey Z\n"), 0);
    EXPECT_EQ(code, 0xA0);
    // Kind 2 chooses the blank places without a question.
    EXPECT_EQ(pick(code, 0, 2, at(0x7C)), 0);
    EXPECT_EQ(code, 0x7C);
}

}  // namespace
