// The speech and event responses on their way to the text editors: with the
// hooks empty the preview only checks the text id and the edit changes
// nothing; with stand-ins wired, what each hook is handed and what comes
// back into a and b.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/responses.h"
#include "rooms/textresponses.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;

// The whole console line is kept in one place because the tests count its occurrences; the
// characters after textid are part of the matched text.
const char* const outside = "warning: response preview: bytes indicate textid outside stexts$[]";

class ResponseTexts : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::RoomImage room = qvtest::makeroomimage();
        img = room.image;
        loadimage(img);
        rooms = room.records;
        // Ids 0 to 0x17F exist, and each text carries its own number in decimal, so a recorded
        // call shows which entry was used: entry 0x22 reads "text 34".
        for (int i = 0; i < 0x180; ++i) texts.push_back("text " + std::to_string(i));
    }
    void TearDown() override {
        texteditors() = TextEditors{};
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
        ScreenTest::TearDown();
    }
    // Stand-ins that note what they were handed; tabletexts chooses `choose`.
    void wire(int choose, int result) {
        // The lambdas run after wire has returned, so choose and result are captured by value.
        // Calling wire again replaces all three hooks.
        TextEditors& e = texteditors();
        e.tabletexts = [this, choose, result](TextTable& t, int kind, int editmode, int& current) {
            calls.push_back("tabletexts " + std::to_string(t.size()) + " " + std::to_string(kind) + " " +
                            std::to_string(editmode) + " " + std::to_string(current));
            // Mimics a chooser: the id is written when the result is 0 and left alone on a cancel.
            if (result == 0) current = choose;
            return result;
        };
        // The table's address is compared, not its contents, so a copy of the table would be
        // recorded as "other".
        e.previewtext = [this](const std::string& text, int kind, TextTable& t, int fromevent) {
            calls.push_back("previewtext " + text + " " + std::to_string(kind) + " " + std::to_string(fromevent) +
                            (&t == &texts ? " texts" : " other"));
        };
        e.editevent = [this](std::string& text, int kind, int editflag, TextTable& t, int roomid,
                             std::vector<std::string>& r, const std::string& entlist, int fromview) {
            calls.push_back("editevent " + text + " " + std::to_string(kind) + " " + std::to_string(editflag) + " " +
                            std::to_string(roomid) + " " + entlist + " " + std::to_string(fromview) +
                            (&t == &texts && &r == &rooms ? " texts rooms" : " other"));
            text = "changed";   // a copy: the table keeps its text
        };
    }
    // Room 5 and two help lines are fixed here, which is why the recorded editevent call shows
    // room 5. The empty script fits previews that open no screen of their own.
    void preview(int kind, int a, int b, const std::string& entlist = "") {
        runscreen("", [&] {
            previewresponse(kind, a, b, 2, 5, rooms, entlist, texts);
            return 0;
        });
    }

    qvtest::TestImage img;
    std::vector<std::string> rooms;
    TextTable texts;
    // One line per hook call, in the order made; tests that wire several times clear it
    // themselves.
    std::vector<std::string> calls;
};

TEST_F(ResponseTexts, UnwiredPreviewChecksTheTextIdOnly) {
    struct Case {
        int kind, a, b;
        bool warned;
    };
    // For speech, bit 0 of a is bit 8 of the id: 0x01 and 0x7F give 0x17F, the last entry. For an
    // event b alone counts; if a's low bit were used too, 0x89 and 0xFF would give 0x1FF and a
    // warning.
    const Case cases[] = {
        {responsespeech, 0x01, 0x7F, false},
        {responsespeech, 0x01, 0x80, true},   // 0x180: one past the table
        {responseevent, 0x89, 0xFF, false},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        preview(c.kind, c.a, c.b);
        EXPECT_EQ(countconsole(outside), c.warned ? 1 : 0) << std::hex << c.a << " " << c.b;
    }
    // An event id reaches at most 0xFF and always fits the full table, so the table is cut to 0x40
    // entries to make id 0x40 the first one outside.
    texts.resize(0x40);
    platform::clearConsoleLines();
    preview(responseevent, 0x09, 0x40);
    EXPECT_EQ(countconsole(outside), 1);
}

TEST_F(ResponseTexts, WiredPreviewHandsTheTextOn) {
    // Both arguments concern tabletexts alone, and no preview here calls it.
    wire(0, 0);
    preview(responsespeech, 0x81, 0x05);
    // The hook is called even though the id is outside; the two spaces in the expected line stand
    // around the empty text.
    preview(responsespeech, 0x01, 0x90);   // 0x190, past the table: an empty text
    preview(responseevent, 0x89, 0x22, "ENT");
    const std::vector<std::string> want = {"previewtext text 261 1 0 texts", "previewtext  1 0 texts",
                                           "editevent text 34 1 0 5 ENT 0 texts rooms"};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(texts[0x22], "text 34");
    // Just the 0x190 preview warns; the other two ids lie inside the table.
    EXPECT_EQ(countconsole(outside), 1);
}

TEST_F(ResponseTexts, WiredEditChoosesAText) {
    // editresponseid takes no text table, so the chooser gets one of g.stextlast + 1 entries from
    // elsewhere, not this fixture's. Each case appends the current id in decimal.
    const std::string table = "tabletexts " + std::to_string(g.stextlast + 1) + " 1 0 ";
    struct Case {
        int kind, a, b, choose, chooserresult;
        std::string call;
        int result, wanta, wantb;
        bool refused;
    };
    // Speech 0x81 with 0x33 opens on 0x133 = 307, and choosing 0x0FE clears bit 0 of a, giving
    // 0x80 and 0xFE. An event has just b for its id, so 0x105 does not fit and is refused; the
    // same id from a cancelled chooser brings no notice.
    const Case cases[] = {
        {responsespeech, 0x20, 0x33, 0x105, 0, table + "51", 0, 0x21, 0x05, false},
        {responsespeech, 0x81, 0x33, 0x0FE, 0, table + "307", 0, 0x80, 0xFE, false},
        {responsespeech, 0x81, 0x33, 0x0FE, 1, table + "307", 1, 0x81, 0x33, false},
        {responseevent, 0x89, 0x33, 0x0FE, 0, table + "51", 0, 0x89, 0xFE, false},
        {responseevent, 0x89, 0x33, 0x105, 0, table + "51", 1, 0x89, 0x33, true},
        {responseevent, 0x89, 0x33, 0x105, 1, table + "51", 1, 0x89, 0x33, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        wire(c.choose, c.chooserresult);
        int a = c.a, b = c.b;
        // Only a refusal waits for a key, so the other cases get an empty script.
        const std::string input = c.refused ? "shot " + dir.file("r.bmp") + "\nkey Enter\n" : "";
        EXPECT_EQ(runscreen(input, [&] { return editresponseid(c.kind, a, b, 5, rooms, 2); }), c.result) << c.call;
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
        EXPECT_EQ(a, c.wanta) << c.call;
        EXPECT_EQ(b, c.wantb) << c.call;
        if (c.refused) {
            EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("r.bmp")), "  Cannot use  ", "  this event  ",
                                            88, 88));
        }
    }
}

}  // namespace
