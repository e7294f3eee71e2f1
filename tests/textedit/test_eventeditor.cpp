// The event editor's list screen driven headless: its rows, the keys and
// clicks that insert and delete, the Newlines and Room fields, scrolling,
// view mode, the text view and leaving, with the text's bytes checked after
// every run and the working copy left as it was.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/texttables.h"
#include "rooms/responses.h"
#include "text/responses.h"
#include "textedit/eventeditor.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;
using qvtest::showsdialog;
using qvtest::showsglyph;
using qvtest::showstext;

const char* const editpopuptext = " Insert ";

class EventEditor : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::RoomImage r = qvtest::makeroomimage();
        img = r.image;
        qvtest::putglyphs(img);
        loadimage(img);
        rooms = r.records;
        for (int i = 0; i < 8; ++i) texts.push_back(bytes({0x80 + i, 0x00}));
    }
    void TearDown() override {
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    // Runs the editor on text with the input; the text as it came back.
    std::string run(std::string text, const std::string& input, int editflag = 1, int roomid = -1,
                    int fromview = 0) {
        runscreen(input, [&] {
            editevent(text, 1, editflag, texts, roomid, rooms, std::string(), fromview);
            return 0;
        });
        EXPECT_EQ(g.quitflag, 0) << input;
        return text;
    }
    static int rowy(int row) { return 72 + 16 * row; }
    // Row r shows a control element: its bytes in hex and its summary.
    static bool controlrow(const platform::GridData& s, int r, const std::string& hex, const std::string& summary) {
        return showstext(s, hex, 20, rowy(r), g.listtextcolour) && showstext(s, summary, 96, rowy(r), g.infotextcolour);
    }
    static bool plainrow(const platform::GridData& s, int r) {
        return showstext(s, "(plain)", 20, rowy(r), g.listtextcolour);
    }
    // Row r shows nothing: the list and info columns' own colours only (right
    // of the hand).
    bool emptyrow(const platform::GridData& s, int r) const {
        for (int y = rowy(r) - 8; y < rowy(r) + 8; ++y)
            for (int x = 20; x <= 271; ++x)
                if (s.at(x, y) != colour(x < 88 ? g.listcolour : x == 88 ? g.panelcolour : g.infocolour)) return false;
        return true;
    }

    qvtest::TestImage img;
    std::vector<std::string> rooms;
    TextTable texts;
};

// Inserting and deleting by key, click and popup: what the text becomes.
TEST_F(EventEditor, InsertAndDelete) {
    const std::string end = bytes({0x00}), blank = bytes({0x01, 0x0F, 0x02});
    const std::string run2 = bytes({0x80, 0x81});
    struct Case {
        const char* what;
        std::string text, input, want;
    };
    const Case cases[] = {
        {"a click on a lone END, Yes", end, "click 30 72\nkey Z\nkey Esc\n", blank + end},
        {"a click on a lone END, No", end, "click 30 72\nkey Right\nkey Z\nkey Esc\n", end},
        {"Z on the closing END", end, "key Z\nkey Esc\n", end},
        {"Delete on the closing END", end, "key Delete\nkey Esc\n", end},
        {"Delete on the inserted control", blank + end, "key Delete\nkey Esc\n", end},
        {"Insert by key before a run, no question", run2 + end, "key Insert\nkey Esc\n", blank + run2 + end},
        {"Insert by key on the closing END", run2 + end, "key Down\nkey Insert\nkey Esc\n", run2 + blank + end},
        {"a click on a run asks: Yes", run2 + end, "click 150 72\nkey Z\nkey Esc\n", blank + run2 + end},
        {"a click on a run asks: Esc", run2 + end, "click 150 72\nkey Esc\nkey Esc\n", run2 + end},
        {"popup Delete", blank + end, "click 30 72\nclick 100 90\nkey Esc\n", end},
        {"popup Insert", blank + end, "click 30 72\nclick 100 82\nkey Esc\n", blank + blank + end},
        {"popup Cancel", blank + end, "click 30 72\nclick 100 98\nkey Esc\n", blank + end},
        {"popup Esc", blank + end, "click 30 72\nkey Esc\nkey Esc\n", blank + end},
        {"an END in the middle is deleted", run2 + end + run2 + end, "key Down\nkey Delete\nkey Esc\n",
         run2 + run2 + end},
        {"Delete on a run", run2 + end, "key Delete\nkey Esc\n", run2 + end},
        {"Delete on the last element that is no END", blank + run2, "key Down\nkey Delete\nkey Esc\n", blank + run2},
        {"a click on the last element, no END, asks", blank + run2, "click 30 88\nkey Z\nkey Esc\n",
         blank + blank + run2},
        {"Insert and Delete on an empty row", end, "key Down 2\nkey Insert\nkey Delete\nkey Z\nkey Esc\n", end},
        {"a click on an empty row", end, "click 30 104\nkey Esc\n", end},
        {"a click under the last row", bytes({0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13}),
         "click 30 244\nkey Esc\n", bytes({0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x13})},
        {"Insert with the config focus", run2 + end, "key Tab\nkey Insert\nkey Esc\n", blank + run2 + end},
    };
    for (const Case& c : cases) EXPECT_EQ(hexof(run(c.text, c.input)), hexof(c.want)) << c.what;
}

// The question and the popup as they show.
TEST_F(EventEditor, TheQuestionAndThePopup) {
    run(bytes({0x00}), "click 30 72\n" + shotline("ask.bmp") + "key Esc\nkey Esc\n");
    EXPECT_TRUE(showsdialog(shot("ask.bmp"), "  Insert new  ", "control here? ", 88, 92));
    run(bytes({0x01, 0x0F, 0x02, 0x00}), "click 30 72\n" + shotline("pop.bmp") + "key Esc\nkey Esc\n");
    platform::GridData p = shot("pop.bmp");
    EXPECT_TRUE(showstext(p, " Edit   ", 88, 72, g.popuptextcolour));
    EXPECT_TRUE(showstext(p, editpopuptext, 88, 80, g.popuptextcolour));
    EXPECT_TRUE(showstext(p, " Delete ", 88, 88, g.popuptextcolour));
}

// The rows of a text: a run, the controls with their bytes and summary, the
// END; the buttons, fields and help lines of edit mode.
TEST_F(EventEditor, RowsAndPanel) {
    const std::string text = bytes({0x80, 0x81, 0x01, 0x0F, 0x02, 0x16, 0x20, 0x00});
    EXPECT_EQ(run(text, "key Esc\n"), text);
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(plainrow(s, 0));
    EXPECT_TRUE(controlrow(s, 1, "01 0F 02 ", "special 02"));
    EXPECT_TRUE(controlrow(s, 2, "16 20 ", "pause"));
    EXPECT_TRUE(controlrow(s, 3, "00 ", "END"));
    EXPECT_TRUE(emptyrow(s, 4));
    EXPECT_TRUE(showstext(s, "   Back   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " TextView ", 112, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "Room", 16, 40, g.paneltextcolour));
    EXPECT_TRUE(showstext(s, "??", 64, 40, g.fieldtextcolour));
    EXPECT_EQ(s.at(57, 39), colour(g.fieldcolour));
    EXPECT_TRUE(showstext(s, "N", 208, 40, g.fieldtextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:back  tab:config  insert/delete", 0, 280, g.helplinetextcolour));
    // No scroll bars with four elements.
    EXPECT_EQ(s.at(17, 57), colour(g.panelcolour));
    EXPECT_EQ(s.at(17, 249), colour(g.panelcolour));
    // The run's two characters from x 96 in the game's shades, on shade 0.
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 96, 72, g.glyphcachegrid, 0, 8 * 8));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 104, 72, g.glyphcachegrid, 8, 8 * 8));
    EXPECT_EQ(s.at(112, 72), colour(gameshade(0)));
    // The config focus: the hand moves there and the help changes.
    run(text, "key Tab\nkey Right\n" + shotline("cfg.bmp") + "key Esc\n");
    EXPECT_TRUE(showstext(shot("cfg.bmp"), " esc:back  tab:list  K:text view", 0, 280, g.helplinetextcolour));
}

// A plain run longer than 19 cells ends in the two-dot mark; 19 fit. A code
// inside a run shows its operands as ovals.
TEST_F(EventEditor, LongRunsAndOperandsInRuns) {
    struct Case {
        int length;
        bool dots;
    };
    for (const Case& c : {Case{19, false}, Case{20, true}, Case{40, true}}) {
        std::string text;
        for (int i = 0; i < c.length; ++i) text += char(0x80 + i);
        run(text + bytes({0x00}), "key Esc\n");
        EXPECT_EQ(showsglyph(qvtest::shown(), g.dotsglyph, 256, 72, g.infotextcolour), c.dots) << c.length;
    }
    // With the format making 0x16 a character, it stays in the run and the
    // operand byte it takes is drawn as an oval.
    g.fontmatrix[0x16] = uint8_t(g.kindnormal);
    run(bytes({0x80, 0x16, 0x85, 0x81, 0x00}), "key Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(plainrow(s, 0));
    EXPECT_TRUE(showsglyph(s, g.ovalglyph, 112, 72, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 120, 72, g.glyphcachegrid, 8, 8 * 8));
    EXPECT_TRUE(controlrow(s, 1, "00 ", "END"));
}

// Newlines by D, by the field and by Z on it: the rows change, the bytes do not.
TEST_F(EventEditor, NewlinesChangeTheRowsOnly) {
    const std::string text = bytes({0x80, 0x0D, 0x81, 0x00});
    for (const char* input : {"key D\n", "click 210 44\n", "key Tab\nkey Right\nkey Z\n"}) {
        EXPECT_EQ(hexof(run(text, std::string(input) + "key Esc\n")), hexof(text)) << input;
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(showstext(s, "Y", 208, 40, g.fieldtextcolour)) << input;
        EXPECT_TRUE(plainrow(s, 0)) << input;
        EXPECT_TRUE(controlrow(s, 1, "0D ", "newline")) << input;
        EXPECT_TRUE(plainrow(s, 2)) << input;
        EXPECT_TRUE(controlrow(s, 3, "00 ", "END")) << input;
    }
    EXPECT_EQ(hexof(run(text, "key D\nkey D\nkey Esc\n")), hexof(text));
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "N", 208, 40, g.fieldtextcolour));
    EXPECT_TRUE(controlrow(s, 1, "00 ", "END"));
    // Inside the run the line code shows as its label, one cell between the two characters.
    EXPECT_TRUE(showsglyph(s, 0x80 + 0x0D, 104, 72, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 112, 72, g.glyphcachegrid, 8, 8 * 8));
    // The setting starts from ctrllines: Y when it is on.
    g.ctrllines = 1;
    run(text, "key Esc\n");
    EXPECT_TRUE(controlrow(qvtest::shown(), 1, "0D ", "newline"));
    // With Y the line code can be deleted like any control.
    EXPECT_EQ(hexof(run(text, "key Down\nkey Delete\nkey Esc\n")), hexof(bytes({0x80, 0x81, 0x00})));
}

// Twenty controls: the hand walks down, the list scrolls at the last row, the
// bars show where there is more, and a Delete acts on the element under the hand.
TEST_F(EventEditor, Scrolling) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += bytes({0x16, i});
    text += bytes({0x00});
    run(text, shotline("top.bmp") + "key Down 12\n" + shotline("down.bmp") + "key Esc\n");
    platform::GridData t = shot("top.bmp"), d = shot("down.bmp");
    EXPECT_TRUE(controlrow(t, 0, "16 00 ", "pause"));
    EXPECT_TRUE(showsglyph(t, g.downglyph, 48, 248, g.scrollarrowcolour));
    EXPECT_EQ(t.at(17, 57), colour(g.panelcolour));
    EXPECT_TRUE(controlrow(d, 0, "16 02 ", "pause"));
    EXPECT_TRUE(showsglyph(d, g.upglyph, 48, 56, g.scrollarrowcolour));
    // The bars by click; Delete at row 10 of top 2 removes element 12.
    std::string want = text;
    want.erase(2 * 12, 2);
    EXPECT_EQ(hexof(run(text, "click 40 250\nclick 40 250\nclick 40 250\nclick 40 58\nkey Down 10\nkey Delete\n"
                              "key Esc\n")),
              hexof(want));
    // At the end: top + 11 reaches past the last element, so no further scroll.
    run(text, "key Down 30\n" + shotline("end.bmp") + "key Up 11\n" + shotline("up.bmp") + "key Esc\n");
    platform::GridData e = shot("end.bmp"), u = shot("up.bmp");
    EXPECT_TRUE(controlrow(e, 0, "16 0A ", "pause"));
    EXPECT_TRUE(controlrow(e, 10, "00 ", "END"));
    EXPECT_EQ(e.at(17, 249), colour(g.panelcolour));
    EXPECT_TRUE(controlrow(u, 0, "16 09 ", "pause"));
}

// View mode: the Exit button and help, Insert, Delete and the clicks on rows
// change nothing.
TEST_F(EventEditor, ViewModeChangesNothing) {
    const std::string text = bytes({0x80, 0x01, 0x0F, 0x02, 0x00});
    EXPECT_EQ(hexof(run(text, "key Insert\nkey Down\nkey Delete\nclick 30 72\nclick 30 104\nkey Esc\n", 0)),
              hexof(text));
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit  tab:config  K:text view", 0, 280, g.helplinetextcolour));
    // Leaving by the Exit button.
    EXPECT_EQ(hexof(run(text, "click 20 20\n", 0)), hexof(text));
}

// A control row opens the element box over the list, in the editor's mode:
// in view mode its OK button and no change; in edit mode a field written in
// the box shows in the list once the box closes.
TEST_F(EventEditor, ControlRowsOpenTheElementBox) {
    const std::string text = bytes({0x80, 0x16, 0x05, 0x00});
    for (const char* input : {"click 30 88\n", "key Down\nkey Z\n"}) {
        EXPECT_EQ(hexof(run(text, std::string(input) + shotline("box.bmp") + "key Esc\nkey Esc\n", 0)), hexof(text))
            << input;
        platform::GridData b = shot("box.bmp");
        EXPECT_TRUE(showstext(b, "    OK    ", 56, 80 + 28, g.buttontextcolour)) << input;
        EXPECT_TRUE(showstext(b, "pause", 64, 80 + 8, g.notetextcolour)) << input;
        EXPECT_TRUE(plainrow(b, 0)) << input;
    }
    // Edit mode: Z on the pause, its Time field, 200.
    EXPECT_EQ(hexof(run(text, "key Down\nkey Z\nkey Down\nkey Z\ntype 200\nkey Enter\nkey Esc\nkey Esc\n")),
              hexof(bytes({0x80, 0x16, 0xC8, 0x00})));
    EXPECT_TRUE(controlrow(qvtest::shown(), 1, "16 C8 ", "pause"));
    // An END in the middle of the text opens like any control; only the
    // closing one does not.
    const std::string midend = bytes({0x80, 0x00, 0x81, 0x00});
    EXPECT_EQ(hexof(run(midend, "key Down\nkey Z\n" + shotline("mid.bmp") + "key Esc\nkey Esc\n")), hexof(midend));
    EXPECT_TRUE(showstext(shot("mid.bmp"), "end of text", 64, 80 + 8, g.notetextcolour));
    // A box low in the list keeps its top at 192.
    std::string many;
    for (int i = 0; i < 12; ++i) many += bytes({0x16, i});
    run(many + bytes({0x00}), "key Down 10\nkey Z\n" + shotline("low.bmp") + "key Esc\nkey Esc\n", 0);
    EXPECT_TRUE(showstext(shot("low.bmp"), "    OK    ", 56, 192 + 28, g.buttontextcolour));
}

// The text view: with fromview 1 T, K and the button leave at once; with 0
// they open the preview, whose own K comes back here.
TEST_F(EventEditor, TextView) {
    const std::string text = bytes({0x80, 0x81, 0x00});
    for (const char* input : {"key T\n", "key K\n", "click 150 24\n"}) {
        EXPECT_EQ(run(text, input, 1, -1, 1), text) << input;
        EXPECT_EQ(run(text, input, 0, -1, 1), text) << input;
    }
    for (const char* input : {"key T\n", "key K\n", "click 150 24\n"}) {
        run(text, std::string(input) + shotline("pv.bmp") + "key K\n" + shotline("back.bmp") + "key Esc\n");
        EXPECT_TRUE(showstext(shot("pv.bmp"), " Z:width  X:wrap  C:inset  K:control", 0, 280, g.helplinetextcolour))
            << input;
        EXPECT_TRUE(plainrow(shot("back.bmp"), 0)) << input;
    }
}

// The Room field: "??" and choosable with no room, the chosen room shown
// afterwards; a room given by the caller is shown and cannot be changed.
TEST_F(EventEditor, RoomField) {
    const std::string text = bytes({0x00});
    run(text, "key Tab\nkey Z\nkey Down 3\nkey Z\nkey Esc\n");
    platform::GridData s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "03", 64, 40, g.fieldtextcolour));
    run(text, "click 60 40\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(showstext(qvtest::shown(), "??", 64, 40, g.fieldtextcolour));
    // A caller's room: the field in the unavailable colour, Z and a click do nothing.
    run(text, "key Tab\nkey Z\nclick 60 40\nkey Esc\n", 1, 0x12);
    s = qvtest::shown();
    EXPECT_TRUE(showstext(s, "12", 64, 40, g.fieldtextcolour));
    EXPECT_EQ(s.at(57, 39), colour(g.nafieldcolour));
}

// An empty text: the console line, no rows, and every element action does
// nothing; the window's close leaves.
TEST_F(EventEditor, EmptyTextAndClosing) {
    platform::clearConsoleLines();
    EXPECT_EQ(run("", "key Insert\nkey Delete\nkey Z\nclick 30 72\nkey Esc\n"), "");
    EXPECT_EQ(countconsole("debug: editevent called with empty text"), 1);
    EXPECT_TRUE(emptyrow(qvtest::shown(), 0));
    platform::clearConsoleLines();
    std::string text = bytes({0x00});
    runscreen("key Insert\nclose\n", [&] {
        editevent(text, 1, 1, texts, -1, rooms, std::string(), 0);
        return 0;
    });
    EXPECT_EQ(hexof(text), hexof(bytes({0x01, 0x0F, 0x02, 0x00})));
    EXPECT_EQ(countconsole("debug: editevent called with empty text"), 0);
    g.quitflag = 0;
}

// An event response's preview, with the program wired, opens the event
// editor in view mode on a copy of its speech text, in the response's room.
TEST_F(EventEditor, AnEventResponsePreviewShowsTheTextInViewMode) {
    wirescreens();
    texts.resize(0x30);
    texts[0x22] = bytes({0x80, 0x16, 0x05, 0x00});
    const std::string before = texts[0x22];
    runscreen(shotline("ev.bmp") + "key Insert\nkey Delete\nkey Esc\n", [&] {
        previewresponse(responseevent, 0x89, 0x22, 2, 5, rooms, std::string(), texts);
        return 0;
    });
    EXPECT_EQ(texts[0x22], before);
    platform::GridData s = shot("ev.bmp");
    EXPECT_TRUE(showstext(s, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, "05", 64, 40, g.fieldtextcolour));
    EXPECT_EQ(s.at(57, 39), colour(g.nafieldcolour));
    EXPECT_TRUE(plainrow(s, 0));
    EXPECT_TRUE(controlrow(s, 1, "16 05 ", "pause"));
    EXPECT_TRUE(controlrow(s, 2, "00 ", "END"));
}

}  // namespace
