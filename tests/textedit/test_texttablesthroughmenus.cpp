// The three text tables end to end: from the main menu through Edit ROM and
// Text into a table, out again and through " Save ROM " (No to the checksum
// question) into a new file, on an image whose bytes outside the text tables
// hold the pattern and whose spaces keep an unused tail. None of these runs
// changes a text, so the saved file must equal the image byte for byte:
// whatever the screens refuse, cancel or repack unchanged.
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/texttables.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::showsdialog;
using qvtest::showstext;
using qvtest::TestImage;

// The keys of the text menu that open a table.
std::string entry(int kind) {
    switch (kind) {
    case speechtexts: return "key Z\n";
    case fighttexts: return "key Down\nkey Z\n";
    default: return "key Down 2\nkey Z\n";
    }
}

// A shot the run takes where its input holds the mark.
struct Shot {
    const char* mark;
    std::string line1, line2;   // the dialog it shows, or empty for none
    int x1 = 88, x2 = 88;
};

const Shot designated(const char* mark) { return {mark, "  Designated  ", "space exceeded"}; }
const Shot overlap(const char* mark) { return {mark, "Texts overlap!", "Advanced edit?", 92, 88}; }
const Shot abandon(const char* mark) { return {mark, "Abandon edits ", "  to texts?   ", 92, 92}; }
const Shot totalspace(const char* mark) { return {mark, " Total space  ", "exceeded - OK?", 92, 88}; }
const Shot nodialog(const char* mark) { return {mark, "", ""}; }

class TextTablesThroughMenus : public qvtest::ScreenTest {
protected:
    TestImage img;

    // Reads the format (the speech space of the fixture and the lines),
    // builds the image with the plain tables (or another builder's).
    void setup(const std::string& format, TestImage& (*build)(TestImage&) = qvtest::puttexttables) {
        ASSERT_EQ(qvtest::readtextconfig(dir, std::string(qvtest::speechformat) + format), 0);
        wirescreens();
        img = TestImage();
        build(img);
        img.breakchecksum();
    }
    std::string shotfile(const char* mark) const { return dir.file(std::string(mark) + ".bmp"); }
    // Edit ROM, Text, the text menu's input, out of the text and edit menus,
    // Save ROM with No to the checksum question, a new file, Quit. The saved
    // file's bytes.
    std::vector<uint8_t> run(std::string textmenu, const std::vector<Shot>& shots) {
        loadimage(img);
        g.currentfile = dir.file("game.gb");
        img.save(g.currentfile);
        for (const Shot& s : shots) qvtest::placeshot(textmenu, s.mark, shotfile(s.mark));
        std::remove(dir.file("saved.gb").c_str());
        runscreen("key Down\nkey Z\nkey Down 4\nkey Z\n" + textmenu +
                      "key Esc\nkey Esc\n"
                      "key Down\nkey Z\nkey Right\nkey Z\nkey X\ntype saved.gb\nkey Enter\n"
                      "click 150 180\n",
                  [] {
                      mainmenu();
                      return 0;
                  });
        EXPECT_TRUE(console("quitting main menu"));
        return qvtest::readbytes(dir.file("saved.gb"));
    }
    platform::GridData shot(const char* mark) const { return qvtest::readshot(shotfile(mark)); }
    // Every shot shows its dialog (or none of those above).
    void checkshots(const std::vector<Shot>& shots, const std::string& what) {
        for (const Shot& s : shots) {
            platform::GridData p = shot(s.mark);
            ASSERT_EQ(p.width, 288) << what << " " << s.mark << " not taken";
            if (!s.line1.empty()) {
                EXPECT_TRUE(showsdialog(p, s.line1, s.line2, s.x1, s.x2)) << what << " " << s.mark;
            } else {
                for (const Shot& d : {designated(""), overlap(""), abandon(""), totalspace("")})
                    EXPECT_FALSE(showsdialog(p, d.line1, d.line2, d.x1, d.x2)) << what << " " << s.mark;
            }
        }
    }
    // The table editor's "used:" figure as a shot shows it.
    bool showsused(const char* mark, long used, int colour) const {
        platform::GridData p = shot(mark);
        return showstext(p, "used:", 16, 16, g.paneltextcolour) && showstext(p, rightjustified(int(used), 5), 64, 16, colour);
    }
    // The text menu (and not a table) as a shot shows it.
    bool showsmenu(const char* mark) const {
        return showstext(shot(mark), "   Speech    ", 36, 100, g.buttontextcolour);
    }
};

// Read, then packed back unchanged by the table's Enter: the same image,
// the unused tail of every space keeping its pattern.
TEST_F(TextTablesThroughMenus, UnchangedTablesRepackIdentically) {
    setup("");
    for (int kind : {speechtexts, fighttexts, menutexts}) {
        const std::vector<Shot> shots = {nodialog("TABLE")};
        std::vector<uint8_t> saved = run(entry(kind) + "TABLE\nkey Enter\n", shots);
        EXPECT_EQ(qvtest::diffs(saved, img.bytes), "") << kind;
        checkshots(shots, std::to_string(kind));
        EXPECT_TRUE(showsused("TABLE", qvtest::tabletotal(kind), g.paneltextcolour)) << kind;
    }
}

// Leaving without saving writes nothing: Esc in a table, Cancel in the
// single-text editor, and Yes to the question that Esc asks once a text
// came back saved from the single-text editor. No to that question stays
// in the table, whose Enter then packs the same texts again.
TEST_F(TextTablesThroughMenus, CancelledEditsWriteNothing) {
    setup("");
    struct Case {
        const char* what;
        int kind;
        std::string keys;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {"Esc in the table", menutexts, "key Esc\n", {}},
        {"Cancel in the single-text editor", speechtexts, "key Down 3\nkey Z\nkey Esc\nkey Esc\n", {}},
        {"Cancel by its button", fighttexts, "click 30 90\nclick 128 32\nkey Esc\n", {}},
        {"a text saved, then Esc and Yes", menutexts, "key Z\nkey Enter\nkey Esc\nASK\nkey Z\n", {abandon("ASK")}},
        {"a text saved, then Esc, No and Enter", speechtexts,
         "key Down\nkey Z\nkey Enter\nkey Esc\nASK\nkey Right\nkey Z\nkey Enter\n", {abandon("ASK")}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> saved = run(entry(c.kind) + c.keys, c.shots);
        EXPECT_EQ(qvtest::diffs(saved, img.bytes), "") << c.what;
        checkshots(c.shots, c.what);
    }
}

// A format whose space is a byte smaller than the texts: the table shows its
// total in the warning colour and refuses Enter, and the single-text editor
// asks before it saves a text. A space that the texts fill exactly saves, in
// every table, and a text saved there asks nothing.
TEST_F(TextTablesThroughMenus, OverFullAndExactlyFullSpaces) {
    struct Case {
        const char* what;
        int kind;
        long less;   // the space is the texts' total less this
        std::string keys;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {"menu texts a byte over", menutexts, 1, "TABLE\nkey Enter\nREFUSED\nkey Z\nAFTER\nkey Esc\n",
         {nodialog("TABLE"), designated("REFUSED"), nodialog("AFTER")}},
        {"speech texts a byte over", speechtexts, 1, "TABLE\nkey Enter\nREFUSED\nkey Z\nAFTER\nkey Esc\n",
         {nodialog("TABLE"), designated("REFUSED"), nodialog("AFTER")}},
        // In the single-text editor of an over-full table Save asks at once;
        // Yes hands the text back, so leaving the table asks too.
        {"menu texts a byte over, a text saved", menutexts, 1,
         "TABLE\nkey Down\nkey Z\nkey Enter\nASK\nkey Z\nAFTER\nkey Esc\nkey Z\n",
         {nodialog("TABLE"), totalspace("ASK"), nodialog("AFTER")}},
        {"menu texts filling the space", menutexts, 0, "TABLE\nkey Enter\n", {nodialog("TABLE")}},
        {"menu texts filling the space, a text saved", menutexts, 0, "TABLE\nkey Z\nkey Enter\nkey Enter\n",
         {nodialog("TABLE")}},
        {"speech texts filling the space", speechtexts, 0, "TABLE\nkey Enter\n", {nodialog("TABLE")}},
        {"fight texts filling the space", fighttexts, 0, "TABLE\nkey Enter\n", {nodialog("TABLE")}},
    };
    for (const Case& c : cases) {
        const long total = qvtest::tabletotal(c.kind);
        setup(qvtest::spaceformat(c.kind, total - c.less));
        std::vector<uint8_t> saved = run(entry(c.kind) + c.keys, c.shots);
        EXPECT_EQ(qvtest::diffs(saved, img.bytes), "") << c.what;
        checkshots(c.shots, c.what);
        EXPECT_TRUE(showsused("TABLE", total, c.less ? g.warningcolour : g.paneltextcolour)) << c.what;
        if (c.less) {
            // Still in the table after the notice.
            EXPECT_TRUE(showsused("AFTER", total, g.warningcolour)) << c.what;
        }
        EXPECT_FALSE(consolehas("nothing written")) << c.what;
    }
}

// A menu space that the texts fit, but that passes the bank of its start
// key: the table saves, the writer refuses the pack, and the text menu says
// so; nothing is written.
TEST_F(TextTablesThroughMenus, APackPastTheBankIsRefusedAndSaid) {
    setup(qvtest::bankcrossformat, qvtest::putbankcrosstables);
    const std::vector<Shot> shots = {nodialog("TABLE"), designated("REFUSED"), nodialog("MENU")};
    std::vector<uint8_t> saved = run(entry(menutexts) + "TABLE\nkey Enter\nREFUSED\nkey Z\nMENU\n", shots);
    EXPECT_EQ(qvtest::diffs(saved, img.bytes), "");
    checkshots(shots, "bank");
    EXPECT_TRUE(showsused("TABLE", qvtest::tabletotal(menutexts), g.paneltextcolour));
    EXPECT_TRUE(showsmenu("MENU"));
    EXPECT_TRUE(consolehas("warning: menu texts need 357 bytes"));
}

// Fight texts that share bytes add up to more than their space: the menu
// asks first. Yes drops them unwritten (the marker editor it stands for is
// not part of the program yet); No opens the table, which refuses to save
// them. Texts that fill the space exactly ask nothing.
TEST_F(TextTablesThroughMenus, FightTextsThatOverlap) {
    struct Case {
        const char* what;
        bool shared;
        std::string keys;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {"Yes", true, "ASK\nkey Z\nkey Esc\nMENU\n", {overlap("ASK"), nodialog("MENU")}},
        {"No, then Enter in the table", true, "ASK\nkey Right\nkey Z\nTABLE\nkey Enter\nREFUSED\nkey Z\nkey Esc\n",
         {overlap("ASK"), nodialog("TABLE"), designated("REFUSED")}},
        {"the window closed at the question", true, "ASK\nclose\n", {overlap("ASK")}},
        {"a sum equal to the space", false, "TABLE\nkey Enter\n", {nodialog("TABLE")}},
    };
    for (const Case& c : cases) {
        if (c.shared) {
            setup("", [](TestImage& i) -> TestImage& { return qvtest::putsharedfighttexts(qvtest::puttexttables(i)); });
        } else {
            setup(qvtest::spaceformat(fighttexts, qvtest::tabletotal(fighttexts)));
        }
        std::string keys = entry(fighttexts) + c.keys;
        std::vector<uint8_t> saved;
        if (std::string(c.what).find("closed") != std::string::npos) {
            // The close unwinds every screen up to the main menu, which
            // ends at once on an unedited image.
            loadimage(img);
            for (const Shot& s : c.shots) qvtest::placeshot(keys, s.mark, shotfile(s.mark));
            runscreen("key Down\nkey Z\nkey Down 4\nkey Z\n" + keys, [] {
                mainmenu();
                return 0;
            });
            EXPECT_EQ(workingcopy(), img.bytes) << c.what;
            EXPECT_EQ(g.editedflag, 0) << c.what;
        } else {
            saved = run(keys, c.shots);
            EXPECT_EQ(qvtest::diffs(saved, img.bytes), "") << c.what;
        }
        checkshots(c.shots, c.what);
        if (std::string(c.what) == "Yes") {
            EXPECT_TRUE(showsmenu("MENU")) << c.what;
        }
        if (c.shared && std::string(c.what).find("No") == 0) {
            EXPECT_TRUE(showsused("TABLE", qvtest::tabletotal(fighttexts, qvtest::sharedfighttexts()), g.warningcolour))
                << c.what;
        }
    }
}

}  // namespace
