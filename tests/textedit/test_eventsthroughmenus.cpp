// The event editor end to end: from the main menu through " Edit ROM ",
// "   Text   " and the menu texts into the single-text editor's Control, then
// back out saving the text and the table, and " Save ROM " to a new file. The
// saved image is checked whole against the fixture's packing of the edited
// table, on an image whose other bytes hold the pattern.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/texttables.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

class EventsThroughMenus : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readtextconfig(dir, ""), 0);
        g.standalone = 1;
        g.dontcheck = 1;   // Save goes straight to the file selector
        wirescreens();
    }
    // img with the fixture's menu texts laid over it, the first replaced by first.
    static qvtest::TestImage relaid(const std::string& first, qvtest::TestImage img) {
        std::vector<std::string> texts = qvtest::tabletexts(menutexts);
        texts[size_t(textkeys(menutexts).first)] = first;
        qvtest::puttexts(img, menutexts, texts);
        return img;
    }
    // The fixture's tables with the first menu text replaced by first.
    static qvtest::TestImage image(const std::string& first) {
        qvtest::TestImage img;
        qvtest::puttexttables(img);
        return relaid(first, img);
    }
    // Main menu, Edit ROM, Text, Menu texts, the first text, Control; the
    // event editor's input, then Esc out of it, Enter to save the text and
    // the table, back to the main menu, Save ROM as saved.gb, Quit. The
    // saved file's bytes.
    std::vector<uint8_t> run(const qvtest::TestImage& img, const std::string& inevent) {
        img.save(dir.file("game.gb"));
        loadimage(img);
        g.currentfile = dir.file("game.gb");
        std::remove(dir.file("saved.gb").c_str());
        runscreen("key Down\nkey Z\n"                  // Edit ROM
                  "key Down 4\nkey Z\n"                // Text
                  "key Down 2\nkey Z\n"                // Menu texts
                  "key Tab\ntype " + hexdigits(textkeys(menutexts).first, 3) + "\nkey Enter\nkey Z\n"
                  "key Z\n" +                          // Control
                      inevent +
                      "key Esc\nkey Enter\nkey Enter\n"   // the event editor, the text, the table
                      "key Esc\nkey Esc\n"                // text menu, edit menu
                      "key Down\nkey Z\nkey X\ntype saved.gb\nkey Enter\n"   // Save ROM
                      "click 150 180\n",                  // Quit
                  [] {
                      mainmenu();
                      return 0;
                  });
        EXPECT_TRUE(console("quitting main menu"));
        return qvtest::readbytes(dir.file("saved.gb"));
    }
};

TEST_F(EventsThroughMenus, ControlEditsSavedWhole) {
    const std::string end = bytes({0x00}), blank = bytes({0x01, 0x0F, 0x02, 0x00});
    struct Case {
        const char* what;
        std::string first, input, want;
    };
    const Case cases[] = {
        {"a click on the lone END, Yes", end, "click 30 72\nkey Z\n", blank},
        {"a click on the lone END, No", end, "click 30 72\nkey Right\nkey Z\n", end},
        {"inserted, then deleted", end, "click 30 72\nkey Z\nkey Delete\n", end},
        {"Delete on the control", blank, "key Delete\n", end},
        {"Delete and Z on the closing END", end, "key Delete\nkey Z\n", end},
        {"Delete and Z on the closing END after a control", blank, "key Down\nkey Delete\nkey Z\n", blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qvtest::TestImage img = image(c.first);
        const std::vector<uint8_t> got = run(img, c.input);
        ASSERT_EQ(got.size(), img.bytes.size());
        // The whole image is the fixture's packing of the table with the
        // first text as edited: every later pointer moved by the change, a
        // freed tail keeping the bytes it held.
        const qvtest::TestImage want = relaid(c.want, img);
        EXPECT_EQ(qvtest::diffs(got, want.bytes), "");
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
    }
}

}  // namespace
