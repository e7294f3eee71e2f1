// Leaving the text screens by Esc or by a button, told apart from the window
// close that the headless back end posts once the queued input runs out:
// after every way out here quitflag must still be 0, so the screen left on
// the input itself, and where no question may come, none was asked (Esc on a
// question answers No and the screen would stay until the close).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/responses.h"
#include "rooms/textresponses.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/edittext.h"
#include "textedit/pickchar.h"
#include "textedit/tabletexts.h"
#include "textedit/textmenu.h"
#include "textedit/texttotals.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;

class TextLeaving : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::puttexttables(img);
        loadimage(img);
    }
    void TearDown() override {
        texteditors() = TextEditors{};
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    std::string shotfile() const { return dir.file("leave.bmp"); }
    int run(std::string input, const std::function<int()>& screen) {
        std::remove(shotfile().c_str());
        qvtest::placeshot(input, "SHOT", shotfile());
        return runscreen(input, screen);
    }
    platform::GridData shot() const { return qvtest::readshot(shotfile()); }
    // Reads a configuration as at start-up, then lays and loads the image
    // again by its format values.
    void configure(const std::string& format) {
        ASSERT_EQ(qvtest::readtextconfig(dir, format), 0);
        img = qvtest::TestImage{};
        qvtest::puttexttables(img);
        loadimage(img);
    }

    qvtest::TestImage img;
};

// The single-text editor: Preview leaves the edited flag alone, so Esc and
// Cancel return at once after it; Control, Bytes and Typing set it.
TEST_F(TextLeaving, SingleTextEditorCancel) {
    configure(std::string("usesdte=0\n") + qvtest::keysformat);
    ASSERT_EQ(g.typenames, 1);
    struct Case {
        const char* what;
        const char* input;   // the hand starts on Typing
        bool asked;
    };
    const Case cases[] = {
        {"Esc at once", "key Esc\n", false},
        {"Cancel at once", "click 128 32\n", false},
        // Control and Bytes set the edited flag, so Cancel asks after them.
        {"after Control", "key Down\nkey Z\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Bytes", "key Down 2\nkey Z\nkey Esc\nclick 207 47\nSHOT\nkey Z\n", true},
        {"after Control by a click", "click 40 168\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Bytes by a click", "click 95 207\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after Preview", "key Down 3\nkey Z\nkey Esc\nkey Esc\n", false},
        {"after a typed change: Yes", "key Z\ntype AB\nkey Esc\nkey Esc\nSHOT\nkey Z\n", true},
        {"after a typed change, by the button: Yes", "key Z\ntype A\nkey Esc\nclick 128 32\nSHOT\nkey Z\n", true},
    };
    TextTable texts = qvtest::tabletexts(menutexts);
    for (const Case& c : cases) {
        std::string text = qvtest::tabletext(menutexts, 3);
        const std::string before = text;
        const int used = int(qvtest::tabletotal(menutexts));
        EXPECT_EQ(run(c.input, [&] { return edittext(text, 3, menutexts, texts, int(text.size()), used, 1152); }), 1)
            << c.what;
        EXPECT_EQ(g.quitflag, 0) << c.what;
        EXPECT_EQ(text, before) << c.what;
        if (c.asked) {
            EXPECT_TRUE(showsdialog(shot(), "Abandon edits ", "to this text? ", 92, 92)) << c.what;
        }
    }
}

// The character picker: Esc leaves with the code unchanged, in either mode
// and after the hand moved.
TEST_F(TextLeaving, PickCharEsc) {
    predrawfont();
    struct Case {
        const char* what;
        int typenames, typefirst;
        const char* input;
    };
    const Case cases[] = {
        {"grid mode at once", 0, 0, "key Esc\n"},
        {"grid mode after moves", 1, 0, "key Right 3\nkey Down 2\nkey Esc\n"},
        {"typing mode", 1, 1, "key Esc\n"},
    };
    for (const Case& c : cases) {
        g.typenames = c.typenames;
        g.typefirst = c.typefirst;
        int code = 0x5A;
        EXPECT_EQ(run(c.input, [&] { return pickchar(code, 0); }), 1) << c.what;
        EXPECT_EQ(g.quitflag, 0) << c.what;
        EXPECT_EQ(code, 0x5A) << c.what;
    }
}

// The table editor in select mode: Esc and its Cancel button give 1 with the
// id unchanged.
TEST_F(TextLeaving, TableSelectModeEsc) {
    struct Case {
        const char* what;
        int kind;
        const char* input;
    };
    const Case cases[] = {
        {"speech, Esc at once", speechtexts, "key Esc\n"},
        {"speech, Esc after moves", speechtexts, "key Down 4\nkey Esc\n"},
        {"fight, Cancel", fighttexts, "key Down\nclick 16 32\n"},
        {"menu, Esc after a preview", menutexts, "key X\nkey Esc\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        TextTable texts = qvtest::tabletexts(c.kind);
        const TextTable before = texts;
        int current = textkeys(c.kind).first + 1;
        const int opened = current;
        EXPECT_EQ(run(c.input, [&] { return tabletexts(texts, c.kind, 0, current); }), 1) << c.what;
        EXPECT_EQ(g.quitflag, 0) << c.what;
        EXPECT_EQ(current, opened) << c.what;
        EXPECT_EQ(texts, before) << c.what;
    }
}

// The response editor's speech chooser left by Esc keeps A and B.
TEST_F(TextLeaving, ResponseSpeechChooserEsc) {
    configure(qvtest::speechformat);
    wirescreens();
    std::vector<std::string> rooms;
    int a = 0x81, b = 0x05;
    EXPECT_EQ(run("key Down\nkey Esc\n", [&] { return editresponseid(responsespeech, a, b, 0, rooms, 2); }), 1);
    EXPECT_EQ(g.quitflag, 0);
    EXPECT_EQ(a, 0x81);
    EXPECT_EQ(b, 0x05);
}

// The table editor in edit mode: with no accepted edit Esc and Cancel give 1
// at once, the table as it was.
TEST_F(TextLeaving, TableEditModeWithoutEdits) {
    g.typenames = 0;
    struct Case {
        const char* what;
        int kind;
        const char* input;
    };
    const Case cases[] = {
        {"Esc at once", menutexts, "key Esc\n"},
        {"Cancel at once", fighttexts, "click 104 32\n"},
        {"after a preview", fighttexts, "key Down\nkey X\nkey Esc\nkey Esc\n"},
        {"after a cancelled text edit", menutexts, "key Z\nkey Esc\nkey Esc\n"},
        {"after a text edit cancelled by its button", menutexts, "key Down 2\nkey Z\nclick 128 32\nclick 104 32\n"},
    };
    for (const Case& c : cases) {
        TextTable texts = qvtest::tabletexts(c.kind);
        const TextTable before = texts;
        int current = 0;
        EXPECT_EQ(run(c.input, [&] { return tabletexts(texts, c.kind, 1, current); }), 1) << c.what;
        EXPECT_EQ(g.quitflag, 0) << c.what;
        EXPECT_EQ(texts, before) << c.what;
    }
}

// The text menu leaves by Esc and by Exit, also after a table was left.
TEST_F(TextLeaving, TextMenuEscAndExit) {
    struct Case {
        const char* what;
        const char* input;
    };
    const Case cases[] = {
        {"Esc", "key Esc\n"},
        {"Exit", "click 96 64\n"},
        {"Exit at its far corner", "click 191 79\n"},
        {"Esc after the menu texts were left by Esc", "key Down 2\nkey Z\nkey Esc\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        run(c.input, [] {
            textmenu();
            return 0;
        });
        EXPECT_EQ(g.quitflag, 0) << c.what;
    }
}

// A text with no bytes (its pointer led past the image) shows its size as 0
// and nothing after it, and counts 0 in "used:".
TEST_F(TextLeaving, EmptyTextShowsAnEmptyRow) {
    g.ftextdescs = 0;
    struct Case {
        const char* what;
        int kind, editmode, id;
    };
    const Case cases[] = {
        {"fight, edit mode", fighttexts, 1, 0x02},
        {"speech, select mode", speechtexts, 0, 0x13},
    };
    for (const Case& c : cases) {
        TextTable texts = qvtest::tabletexts(c.kind);
        texts[size_t(c.id)].clear();
        int current = c.id;
        EXPECT_EQ(run("SHOT\nkey Esc\n", [&] { return tabletexts(texts, c.kind, c.editmode, current); }), 1)
            << c.what;
        EXPECT_EQ(g.quitflag, 0) << c.what;
        platform::GridData s = shot();
        const int y = 72 + 16 * (c.id & 7);
        EXPECT_TRUE(showstext(s, "   0", 72, y, g.paneltextcolour)) << c.what;
        const platform::Colour empty = colour(gameshade(0));
        bool plain = true;
        for (int r = 0; r < 8; ++r)
            for (int x = 120; x < 264; ++x) plain = plain && s.at(x, y + r) == empty;
        EXPECT_TRUE(plain) << c.what;
        if (c.editmode) {
            const int used = int(qvtest::tabletotal(c.kind)) - int(qvtest::tabletext(c.kind, c.id).size());
            const int shade = used > textspace(c.kind) ? g.warningcolour : g.paneltextcolour;
            EXPECT_EQ(usedtotal(texts, c.kind), used) << c.what;
            EXPECT_TRUE(showstext(s, rightjustified(used, 5), 64, 16, shade)) << c.what;
        }
    }
}

}  // namespace
