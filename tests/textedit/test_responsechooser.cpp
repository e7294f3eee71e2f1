// The response editor's speech and event texts chosen through the real text
// table editor, wired as the program wires it: where it opens, what a choice
// stores in A and B, and an event's refusal of a text above 0xFF.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/responses.h"
#include "rooms/textresponses.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

// Each case works on the bytes A and B alone. The image is only read, and the check at the end of
// each test holds it to the bytes loaded.
class ResponseChooser : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::speechformat), 0);
        qvtest::puttexttables(img);
        loadimage(img);
        wirescreens();
    }
    void TearDown() override {
        // The editors hooked up by wirescreens() are global, so they are put back to their
        // defaults for the tests that follow.
        texteditors() = TextEditors{};
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    std::string shotfile() const { return dir.file("chooser.bmp"); }

    qvtest::TestImage img;
    std::vector<std::string> rooms;
};

// A speech id is A's low nibble above B: 0x21 and 0x05 open at 0x105, and choosing 0x4F from 0x31
// and 0x05 clears the nibble, giving 0x30 and 0x4F. An event id is B alone, so A stays 0x89 or
// 0x99 throughout. The chooser's top row is the id rounded down to a multiple of 8, as 0x33 shows
// 030 and 0xFF shows 0F8.
TEST_F(ResponseChooser, SpeechAndEventTexts) {
    struct Case {
        const char* what;
        int kind, a, b;
        const char* input;
        int result, wanta, wantb;
        const char* firstid;   // row 0 of the chooser at the shot
        // The refused case takes its shot after Z, while the notice is up; the Enter that follows
        // dismisses it, and the result is 1 as for a cancel.
        bool refused;
    };
    const Case cases[] = {
        {"speech 0x10A: A's low nibble 1, B 0x0A", responsespeech, 0x80, 0x33,
         "SHOT\nkey J\ntype 10A\nkey Enter\nkey Z\n", 0, 0x81, 0x0A, "030", false},
        {"speech opens at its id above 0xFF", responsespeech, 0x21, 0x05, "SHOT\nkey Up\nkey Z\n", 0, 0x21, 0x04,
         "100", false},
        {"speech back below 0x100", responsespeech, 0x31, 0x05, "SHOT\nkey J\ntype 4F\nkey Enter\nkey Z\n", 0, 0x30,
         0x4F, "100", false},
        {"speech cancelled", responsespeech, 0x81, 0x05, "SHOT\nkey Down\nkey Esc\n", 1, 0x81, 0x05, "100", false},
        {"event 0xFF", responseevent, 0x89, 0x33, "key J\ntype FF\nkey Enter\nSHOT\nkey Z\n", 0, 0x89, 0xFF, "0F8",
         false},
        {"event above 0xFF refused", responseevent, 0x89, 0x33, "key J\ntype 10A\nkey Enter\nkey Z\nSHOT\nkey Enter\n",
         1, 0x89, 0x33, nullptr, true},
        {"event opens at its id", responseevent, 0x99, 0x47, "SHOT\nclick 30 68\n", 0, 0x99, 0x40, "040", false},
        {"event cancelled", responseevent, 0x89, 0x33, "SHOT\nclose\n", 1, 0x89, 0x33, "030", false},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, because editresponseid changes them in place; a cancel or
        // refusal must leave both as they were.
        int a = c.a, b = c.b;
        std::string input = c.input;
        qvtest::placeshot(input, "SHOT", shotfile());
        EXPECT_EQ(runscreen(input, [&] { return editresponseid(c.kind, a, b, 0, rooms, 2); }), c.result) << c.what;
        EXPECT_EQ(a, c.wanta) << c.what;
        EXPECT_EQ(b, c.wantb) << c.what;
        platform::GridData s = qvtest::readshot(shotfile());
        // Compared in both directions, so a notice showing in an accepted or cancelled case fails
        // too.
        EXPECT_EQ(qvtest::showsdialog(s, "  Cannot use  ", "  this event  ", 88, 88), c.refused) << c.what;
        if (c.firstid) {
            EXPECT_TRUE(qvtest::showstext(s, c.firstid, 24, 72, g.listtextcolour)) << c.what;
        }
    }
}

}  // namespace
