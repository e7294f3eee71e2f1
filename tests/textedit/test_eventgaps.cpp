// Where the event editor, its element box and the byte editor hand on to one
// another: the element box in view mode, the byte editor's preview and typing
// screen, and the drawing kind a fight text is edited in.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "tests/textedit/handshot.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "text/texttables.h"
#include "textedit/edittext.h"
#include "textedit/edittextbytes.h"
#include "textedit/eventeditor.h"
#include "textedit/typetext.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;
using qvtest::showstext;

bool samepicture(const platform::GridData& a, const platform::GridData& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The w x 8 block at (x, y) of a shot shows code as drawgamechar draws it in
// the given kind over the ground colour.
bool showsgamechar(const platform::GridData& s, int x, int y, int w, int code, int kind, int ground) {
    int ref = platform::createGrid(w, 8);
    platform::clearGrid(ref, palettecolour(ground));
    drawgamechar(ref, code, 0, 0, 1, kind);
    bool same = true;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < w; ++c)
            if (s.at(x + c, y + r) != platform::getPoint(ref, c, r)) same = false;
    platform::destroyGrid(ref);
    return same;
}

class EventGaps : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::RoomImage r = qvtest::makeroomimage();
        img = r.image;
        qvtest::putglyphs(img);
        loadimage(img);
        predrawfont();
        rooms = r.records;
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }

    qvtest::TestImage img;
    std::vector<std::string> rooms;
    TextTable texts = qvtest::tabletexts(menutexts);
};

// In view mode the box's hand walks OK and Preview, a click on the value
// column and Z on OK open no editor, and Z on OK closes the box. The same
// click in edit mode opens the Time entry, so it lands on the field.
TEST_F(EventGaps, ElementBoxInViewMode) {
    const std::string text = bytes({0x80, 0x16, 0x05, 0x00});
    const int y = 80;  // the box of row 1
    std::string t = text;
    runscreen("key Down\nkey Z\n" + shotline("ok.bmp") + "key Down\n" + shotline("pv.bmp") + "key Up\n" +
                  "click 200 104\n" + shotline("click.bmp") + "type 200\nkey Z\n" + shotline("closed.bmp") +
                  "key Esc\n",
              [&] {
                  editevent(t, 1, 0, texts, -1, rooms, std::string(), 0);
                  return 0;
              });
    EXPECT_EQ(g.quitflag, 0);
    EXPECT_EQ(hexof(t), hexof(text));
    const platform::GridData ok = shot("ok.bmp"), pv = shot("pv.bmp");
    EXPECT_TRUE(qvtest::showshandin(ok, 48, y + 28));
    EXPECT_FALSE(qvtest::showshandin(ok, 48, y + 8));
    EXPECT_TRUE(qvtest::showshandin(pv, 48, y + 52));
    EXPECT_FALSE(qvtest::showshandin(pv, 48, y + 28));
    // The click drew nothing: the box as it was with the hand on OK.
    EXPECT_TRUE(samepicture(shot("click.bmp"), ok));
    // Z on OK closed the box; the list shows again under it.
    const platform::GridData closed = shot("closed.bmp");
    EXPECT_FALSE(showstext(closed, "    OK    ", 56, y + 28, g.buttontextcolour));
    EXPECT_TRUE(showstext(closed, "16 05 ", 20, 88, g.listtextcolour));

    t = text;
    runscreen("key Down\nkey Z\nclick 200 104\ntype 200\nkey Enter\nkey Esc\nkey Esc\n", [&] {
        editevent(t, 1, 1, texts, -1, rooms, std::string(), 0);
        return 0;
    });
    EXPECT_EQ(hexof(t), hexof(bytes({0x80, 0x16, 0xC8, 0x00})));
}

// Tab and the Preview button open the text preview itself (its own help
// lines), and Esc there comes back to the byte editor.
TEST_F(EventGaps, ByteEditorPreviewIsTheTextPreview) {
    for (const char* open : {"key Tab\n", "click 192 40\n"}) {
        SCOPED_TRACE(open);
        std::string text = bytes({0x81, 0x82, 0x00});
        EXPECT_EQ(runscreen(std::string(open) + shotline("pv.bmp") + "key Esc\n" + shotline("back.bmp") + "key Esc\n",
                            [&] { return edittextbytes(text, 0, 3, 100, 200, texts); }),
                  0);
        const platform::GridData pv = shot("pv.bmp"), back = shot("back.bmp");
        EXPECT_TRUE(showstext(pv, " arrows:scroll  esc:exit  LMB:select", 0, 272, g.helplinetextcolour));
        EXPECT_TRUE(showstext(pv, " Z:width  X:wrap  C:inset  K:control", 0, 280, g.helplinetextcolour));
        EXPECT_TRUE(showstext(back, "current:", 16, 24, g.paneltextcolour));
        EXPECT_TRUE(showstext(back, " esc:exit  tab:preview", 0, 272, g.helplinetextcolour));
    }
}

// V opens the typing screen with the column the hand's byte starts at as its
// inset: the same picture as typetext opened directly with that inset.
TEST_F(EventGaps, ByteEditorTypesAtTheBytesColumn) {
    g.typenames = 1;
    const std::string start = bytes({0x81, 0x82, 0x83, 0x00});
    const int inset = textcolumn(start, 2, 0, texts);
    ASSERT_GT(inset, 0);
    std::string text = start;
    EXPECT_EQ(runscreen("key Right 2\nkey V\n" + shotline("v.bmp") + "key Esc\nkey Esc\n",
                        [&] { return edittextbytes(text, 0, 4, 100, 200, texts); }),
              0);
    EXPECT_EQ(hexof(text), hexof(start));
    std::string typed;
    runscreen(shotline("direct.bmp") + "key Esc\n", [&] { return typetext(typed, inset, 0); });
    const platform::GridData v = shot("v.bmp");
    EXPECT_TRUE(showstext(v, rightjustified(inset, 2), 200, 60, g.fieldtextcolour));
    EXPECT_TRUE(samepicture(v, shot("direct.bmp")));
}

// A fight text is edited in drawing kind 0: a heart code shows its tile, not
// the speech checker, in the byte editor's grid and in the event editor's run.
TEST_F(EventGaps, FightTextsDrawAsKindZero) {
    const int heart = 0x41;
    ASSERT_EQ(runekind(heart), g.kindheart);
    TextTable fights = qvtest::tabletexts(fighttexts);
    g.typenames = 1;
    struct Case {
        const char* what;
        const char* mode;  // keys from Typing to the mode and into it
        int x, y, w, ground;
    };
    const Case cases[] = {
        {"Bytes", "key Down 2\nkey Z\n", 16, 80, 16, g.fieldcolour},
        {"Control", "key Down\nkey Z\n", 96, 72, 8, gameshade(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = bytes({heart, 0x81, 0x00});
        const std::string before = text;
        runscreen(std::string(c.mode) + shotline("mode.bmp") + "key Esc\nkey Esc\nkey Z\n", [&] {
            return edittext(text, 0x10, fighttexts, fights, int(text.size()), 560, 864);
        });
        EXPECT_EQ(hexof(text), hexof(before));
        const platform::GridData s = shot("mode.bmp");
        EXPECT_TRUE(showsgamechar(s, c.x, c.y, c.w, heart, 0, c.ground));
        EXPECT_FALSE(showsgamechar(s, c.x, c.y, c.w, heart, 1, c.ground));
    }
}

}  // namespace
