// How the text preview is reached and left: the single-text editor's Preview
// on the working copy, a speech response's preview through the Rooms menu,
// and K, which leaves only a preview opened from the event editor.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/roomsmenu.h"
#include "rooms/textresponses.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/edittext.h"
#include "textedit/textpreview.h"
#include "wiring.h"

namespace {

using namespace qv;

class PreviewWiring : public qvtest::ScreenTest {
protected:
    void TearDown() override {
        texteditors() = TextEditors{};
        ScreenTest::TearDown();
    }
    // What the preview opened on text with drawing kind kind shows, as a picture.
    platform::GridData direct(const std::string& text, int kind, TextTable texts) {
        runscreen("key Esc\n", [&] {
            previewtext(text, kind, texts, 0);
            return 0;
        });
        return qvtest::shown();
    }
    // The display area (64,88)-(223,239) of both pictures holds the same pixels.
    static bool samearea(const platform::GridData& a, const platform::GridData& b) {
        if (a.width < 288 || b.width < 288) return false;
        for (int y = 88; y <= 239; ++y)
            for (int x = 64; x <= 223; ++x)
                if (a.at(x, y) != b.at(x, y)) return false;
        return true;
    }
    static bool previewhelp(const platform::GridData& s) {
        return qvtest::showstext(s, " arrows:scroll  esc:exit  LMB:select", 0, 272, g.helplinetextcolour) &&
               qvtest::showstext(s, " Z:width  X:wrap  C:inset  K:control", 0, 280, g.helplinetextcolour);
    }
};

TEST_F(PreviewWiring, TheSingleTextEditorPreviewsTheTypedWorkingCopy) {
    struct Case {
        const char* what;
        int kind;
        int drawkind;
        const char* wrap;
    };
    const Case cases[] = {
        {"menu text", menutexts, 0, "off"},
        {"speech text", speechtexts, 1, " on"},
        {"fight text", fighttexts, 0, "off"},
    };
    ASSERT_EQ(qvtest::readtextconfig(dir, std::string("usesdte=0\n") + qvtest::keysformat), 0);
    ASSERT_EQ(g.typenames, 1);
    qvtest::TestImage img;
    qvtest::putglyphs(img);
    loadimage(img);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextTable texts = qvtest::tabletexts(c.kind);
        const int id = textkeys(c.kind).first + 5;
        std::string text = texts[size_t(id)];
        const std::string before = text;
        // Typing: "Hi" before the first byte; Back; the hand down to Preview.
        const int rc = runscreen("key Z\ntype Hi\nkey Esc\nkey Down 3\nkey Z\n" + shotline("p.bmp") + "key Esc\nkey Enter\n",
                                 [&] { return edittext(text, id, c.kind, texts, int(text.size()), 100, 4000); });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(g.quitflag, 0);
        const std::string typed = std::string("\x87\xA2", 2) + before;
        EXPECT_EQ(text, typed);
        const platform::GridData p = shot("p.bmp");
        EXPECT_TRUE(previewhelp(p));
        EXPECT_TRUE(qvtest::showstext(p, c.wrap, 192, 48, g.fieldtextcolour));
        EXPECT_TRUE(samearea(p, direct(typed, c.drawkind, texts)));
        EXPECT_FALSE(samearea(p, direct(before, c.drawkind, texts)));
    }
}

// Rooms, " Structural ", set 15, its tile 26 (a speech response naming text
// 0x1F) in the tile editor, and its Preview: the text preview of that text.
TEST_F(PreviewWiring, ASpeechResponseOnATilePreviewsItsText) {
    ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::speechformat), 0);
    wirescreens();
    qvtest::RoomImage ri = qvtest::makeroomimage();
    ASSERT_EQ(qvtest::ssettile(15, 26), 0x201F);
    qvtest::puttexts(ri.image, speechtexts, qvtest::tabletexts(speechtexts));
    qvtest::putglyphs(ri.image);
    loadimage(ri.image);
    runscreen("key Down 2\nkey Z\nkey Down 15\nkey Z\nkey Down 26\nkey Z\nkey Tab\n" + shotline("p.bmp") +
                  "key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Esc\n",
              [] {
                  roomsmenu();
                  return 0;
              });
    EXPECT_EQ(g.quitflag, 0);
    const TextTable texts = qvtest::tabletexts(speechtexts);
    const platform::GridData p = shot("p.bmp");
    EXPECT_TRUE(previewhelp(p));
    EXPECT_TRUE(qvtest::showstext(p, " on", 192, 48, g.fieldtextcolour));
    EXPECT_TRUE(samearea(p, direct(texts[0x1F], 1, texts)));
    EXPECT_FALSE(samearea(p, direct("", 1, texts)));
    EXPECT_EQ(qvtest::diffs(workingcopy(), ri.image.bytes), "");
}

TEST_F(PreviewWiring, KLeavesOnlyAPreviewOpenedFromTheEventEditor) {
    qvtest::TestImage img;
    qvtest::putglyphs(img);
    loadimage(img);
    TextTable texts;
    const std::string text = "\x80\x81\x0D\x82";
    // Not from the event editor: K opens the event editor in view mode on
    // the text; its K comes back to the preview, drawn afresh.
    runscreen(shotline("a.bmp") + "key K\n" + shotline("e.bmp") + "key K\n" + shotline("b.bmp") + "key Esc\n", [&] {
        previewtext(text, 1, texts, 0);
        return 0;
    });
    EXPECT_EQ(g.quitflag, 0);
    const platform::GridData a = shot("a.bmp"), b = shot("b.bmp"), e = shot("e.bmp");
    ASSERT_EQ(a.width, 288);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_TRUE(previewhelp(b));
    EXPECT_TRUE(qvtest::showstext(e, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(e, "(plain)", 20, 72, g.listtextcolour));
    // From the event editor K alone leaves.
    runscreen("key K\n", [&] {
        previewtext(text, 1, texts, 1);
        return 0;
    });
    EXPECT_EQ(g.quitflag, 0);
}

}  // namespace
