// The status-name editor through the text menu's "   Status    ": the rows,
// their labels from the format file (cut to 8 characters) and the game's
// names, the click ranges at their edges, and the 8 bytes a confirmed name
// writes, padded with the space byte, in reverse status order; a cancelled
// entry writes nothing. The image's other bytes hold the pattern.
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/nametables.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/textedit/handshot.h"
#include "tests/textedit/namethroughmenus.h"
#include "text/gametext.h"

namespace {

using namespace qv;
using qvtest::showstext;

// The text menu's keys to "   Status    " (column 1, row 1).
const std::string statusentry = "key Right\nkey Down\nkey Z\n";

// The name entry's keys for a typed name, and the 8 bytes it gives.
std::string typed(const std::string& text) { return "key Tab\ntype " + text + "\nkey Enter\n"; }
std::string namebytes(const std::string& text) {
    std::string b;
    for (char ch : text) b += char(qvtest::keyedcode(ch));
    return b + std::string(8 - text.size(), char(g.space));
}

class StatusNames : public qvtest::NameThroughMenus {
protected:
    // The screen's keys and clicks after opening it from the text menu; the
    // screen itself is left by the keys given, the text menu by Esc unless
    // the window closed.
    void edit(const std::string& keys, bool closed = false) {
        open(statusentry, keys, closed, {{"SHOT", "status.bmp"}, {"AFTER", "after.bmp"}});
    }
    platform::GridData statusshot() const { return qvtest::readshot(dir.file("status.bmp")); }
    platform::GridData aftershot() const { return qvtest::readshot(dir.file("after.bmp")); }
    // The image with the name of status i replaced.
    std::vector<uint8_t> with(int status, const std::string& name) const {
        qvtest::TestImage want = img;
        for (size_t k = 0; k < name.size(); ++k) want.put(qvtest::statusnamepos(status) + long(k), uint8_t(name[k]));
        return want.bytes;
    }
};

// The game's name as the screen draws it, in a name box, compared with the
// shot's box of row i.
bool showsname(const platform::GridData& s, const std::string& name, int row) {
    int box = platform::createGrid(80, 18);
    platform::clearGrid(box, palettecolour(gameshade(0)));
    drawgametext(box, name, 8, 8);
    bool same = true;
    for (int y = 0; y < 18 && same; ++y)
        for (int x = 0; x < 80 && same; ++x) same = s.at(144 + x, 56 + 24 * row + y) == platform::getPoint(box, x, y);
    platform::destroyGrid(box);
    return same;
}

// Each row's name lies at statuspos + 8 (7 - row): the first status's at the
// end of the table, the last one's at its start. A name shorter than 8 is
// padded with the space byte; the rows are reached by the keys, which stop at
// the ends, and by clicks at any x on the height of a name box.
TEST_F(StatusNames, ConfirmedNameWritesItsEightBytes) {
    struct Case {
        const char* what;
        std::string keys;
        int status;
        std::string name;
    };
    const Case cases[] = {
        {"row 0 by Z", "key Z\n" + typed("Rock"), 0, namebytes("Rock")},
        {"row 7 by Down held", "key Down 9\nkey Enter\n" + typed("Stunned!"), 7, namebytes("Stunned!")},
        {"Up at row 0 stays", "key Up\nkey Z\n" + typed("A"), 0, namebytes("A")},
        {"a grid pick", "key Down 2\nkey Up\nkey Z\nkey Z\nkey Right\nkey Z\nkey Enter\n", 1,
         std::string("\x80\x81\xFF\xFF\xFF\xFF\xFF\xFF", 8)},
        {"row 3 clicked at x 10, its box's top", "click 10 128\n" + typed("Blnd"), 3, namebytes("Blnd")},
        {"row 3 clicked at its box's bottom", "click 280 145\n" + typed("Dark"), 3, namebytes("Dark")},
        {"row 7 clicked at its box's bottom", "click 150 241\n" + typed("Zz"), 7, namebytes("Zz")},
        {"a blank name, confirmed", "key Down 5\nkey Z\nkey Enter\nkey Z\n", 5, std::string(8, char(0xFF))},
    };
    for (const Case& c : cases) {
        edit(c.keys + "key Esc\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), with(c.status, c.name)), "") << c.what;
        EXPECT_EQ(g.editedflag, 1) << c.what;
    }
    EXPECT_EQ(g.statuspos, 0x17FC0);
    EXPECT_EQ(qvtest::statusnamepos(0), 0x17FF8);
    EXPECT_EQ(qvtest::statusnamepos(7), 0x17FC0);
}

// The padding is the format's space byte, whatever it is.
TEST_F(StatusNames, ShortNameIsPaddedWithTheSpaceByte) {
    configure(std::string(qvtest::nametablesformat) + "space=0x7F\n");
    edit("key Z\n" + typed("Ash") + "key Esc\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), with(0, namebytes("Ash"))), "");
    EXPECT_EQ(std::string(namebytes("Ash"), 3), std::string(5, '\x7F'));
}

// A cancelled entry, a blank name not confirmed, clicks between the boxes,
// above the first and below the last, and the Exit button's corners write
// nothing; so does closing the window, which leaves every screen.
TEST_F(StatusNames, NothingConfirmedWritesNothing) {
    struct Case {
        const char* what;
        std::string keys;
        bool closed = false;
    };
    const Case cases[] = {
        {"Esc in the name entry", "key Z\ntype Abc\nkey Esc\nkey Esc\n"},
        {"Quit in the name entry", "key Down 4\nkey Z\nclick 170 25\nkey Esc\n"},
        {"No to a blank name, then Esc", "key Z\nkey Enter\nkey Right\nkey Z\nkey Esc\nkey Esc\n"},
        {"the gaps between boxes", "click 150 146\nclick 150 151\nclick 10 122\nkey Esc\n"},
        {"above the first and below the last box", "click 150 55\nclick 150 242\nclick 150 247\nclick 150 248\nkey Esc\n"},
        {"the Exit button's top-left corner", "click 104 32\n"},
        {"the Exit button's bottom-right corner", "click 183 47\n"},
        {"the window closed in the name entry", "key Z\ntype Abc\nclose\n", true},
        {"the window closed on the names", "key Down 3\nclose\n", true},
    };
    for (const Case& c : cases) {
        edit(c.keys, c.closed);
        EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "") << c.what;
        EXPECT_EQ(g.editedflag, 0) << c.what;
    }
}

// The picture: each row's label and game name, the hand 16 pixels left of
// the name (over the box of its own row), and after an edit the new name read
// back from the image. A label longer than 8 characters shows its first 8.
TEST_F(StatusNames, RowsShowLabelsAndNames) {
    configure(std::string(qvtest::nametablesformat) + "status2=Petrified\nstatus6=Paralysed\n");
    edit("key Down 9\nSHOT\nkey Up 2\nkey Z\n" + typed("New") + "key Down\nAFTER\nkey Esc\n");
    platform::GridData s = statusshot();
    ASSERT_EQ(s.width, 288);
    const char* const labels[8] = {"Death", "Stone", "Petrifie", "Blind", "Poison", "Conf", "Paralyse", "Sleep"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(showstext(s, labels[i], 64, 64 + 24 * i, g.paneltextcolour)) << i;
        if (i < 7) {
            EXPECT_TRUE(showsname(s, qvtest::statusnamebytes(i), i)) << i;
        }
    }
    EXPECT_FALSE(showstext(s, "d", 128, 112, g.paneltextcolour));
    EXPECT_FALSE(showstext(s, "d", 128, 208, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showshandin(s, 136, 64 + 24 * 7));
    EXPECT_TRUE(showstext(s, "   Exit   ", 104, 36, g.buttontextcolour));
    EXPECT_TRUE(showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    platform::GridData after = aftershot();
    EXPECT_TRUE(showsname(after, namebytes("New"), 5));
    EXPECT_TRUE(showsname(after, qvtest::statusnamebytes(7), 7));
    EXPECT_TRUE(qvtest::showshandin(after, 136, 64 + 24 * 6));
    EXPECT_EQ(qvtest::diffs(workingcopy(), with(5, namebytes("New"))), "");
}

// A table that runs past the end of the image: a name inside it is written,
// one that would be cut by the end gives the notice and opens no entry, and
// nothing is written beyond the image.
TEST_F(StatusNames, NamesPastTheImageAreNotEdited) {
    const long end = long(img.bytes.size());
    configure(std::string(qvtest::nametablesformat) + "statuspos=0x" + hexdigits(int(end - 60), 5) + "\n");
    img = qvtest::nametablesimage();
    edit("key Down\nkey Z\n" + typed("Ok") +     // status 1 at end - 12 .. end - 5
         "key Up\nkey Z\nSHOT\nkey Z\nkey Esc\n");   // status 0 at end - 4, cut
    EXPECT_EQ(qvtest::diffs(workingcopy(), with(1, namebytes("Ok"))), "");
    EXPECT_TRUE(qvtest::showsdialog(statusshot(), "This name lies", "past the image", 88, 88));
}

// The whole route from the main menu: the name is in the saved image, which
// differs from the loaded one by those 8 bytes alone.
TEST_F(StatusNames, SavedImageHoldsTheName) {
    start(img);
    run(statusentry, "key Down 7\nkey Z\n" + typed("Sleepy") + "key Esc\n", "");
    EXPECT_EQ(qvtest::diffs(saved(), with(7, namebytes("Sleepy"))), "");
}

}  // namespace
