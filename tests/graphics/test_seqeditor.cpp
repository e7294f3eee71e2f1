// The sequence editor: which operation each row, field, key and click
// starts, with the questions, entries and choosers they open; the rows past
// the last byte, Save over the space, and what the rows show.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/seqeditor.h"
#include "graphics/sequences.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// 21 48 01 05 43 03 00: an act of 2 loops and 2 scenes, a Rel. tile scene of
// duration 8 with the pair (5, 0x43), the screen scene 3 ("flash"), END.
const std::string seqb = bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x03, 0x00});
// One type per byte of seqb, in step with it: 1 an act, 3 a tile scene header, 4 its pair count, 5
// and 6 the position and tile cell of a pair, 2 a screen scene, 0 END.
const std::string seqt = bytes({1, 3, 4, 5, 6, 2, 0});

// Runs the editor on the two strings and keeps them as members, so that a test can inspect what
// the editor left behind after it has closed.
class SeqEditor : public qvtest::AnimationsScreenTest {
protected:
    // The bytes and types that the last run worked on. Each run overwrites both, so a test has to
    // check them before it starts another.
    std::string b, t;
    // Plays input into the editor and returns its result, 0 after a save and 1 after a cancel. The
    // default figures, 100 of 852, leave enough room that the few bytes a case adds never bring up
    // the question about the space.
    int run(const std::string& bytes0, const std::string& types0, const std::string& input, int used = 100,
            int total = 852) {
        b = bytes0;
        t = types0;
        // The third argument is the size before editing. The used figure already contains it, so
        // only growth counts: 7 bytes grown to 12 with 852 used shows as 857.
        return runscreen(input, [&] { return editseq(b, t, int(b.size()), used, total); });
    }
    // The top of a row on the screen, rows being 16 high: y(0) is 68 and y(4) is 132. A click at
    // 86 therefore falls in row 1, which begins at 84.
    static int y(int row) { return 68 + 16 * row; }
};

// There is one row for each byte, so Down n puts the cursor on byte n, and Right moves to the
// row's next field. In the first case Down 2 reaches the count 01, the entry makes it 03, two zero
// pairs follow (05, 43), and the last Enter saves. A click left of the fields opens a popup level
// with the row, with Edit at its top, Insert 8 lower and Cancel 24 lower.
TEST_F(SeqEditor, RowsFieldsAndKeysStartTheirOperations) {
    // The shortest sequence, END alone at byte 0. Row 1 already lies past the last byte, which is
    // what the cases of idle keys and clicks need.
    const std::string end = bytes({0x00}), endt = bytes({0});
    struct Case {
        const char* what;
        const std::string &b, &t;
        std::string input;
        int result;
        std::string wantb;
    } cases[] = {
        {"a pair count of 1 made 3", seqb, seqt, "key Down 2\nkey Z\ntype 3\nkey Enter\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x03, 0x05, 0x43, 0, 0, 0, 0, 0x03, 0x00})},
        {"on an act row Right then Z edits the scene count", seqb, seqt,
         "key Right\nkey Z\ntype 1\nkey Enter\nkey Z\nkey Enter\n", 0, bytes({0x20, 0x48, 0x01, 0x05, 0x43, 0x00})},
        {"Z on the act row edits the loops", seqb, seqt, "key Z\ntype 15\nkey Enter\nkey Enter\n", 0,
         bytes({0xF1, 0x48, 0x01, 0x05, 0x43, 0x03, 0x00})},
        {"an out-of-range entry changes nothing", seqb, seqt, "key Z\ntype 16\nkey Enter\nkey Enter\n", 0, seqb},
        {"on a pair count the field column returns to 0", seqb, seqt,
         "key Down 2\nkey Right\nkey Z\ntype 2\nkey Enter\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x02, 0x05, 0x43, 0, 0, 0x03, 0x00})},
        {"Right on the tile scene header edits the duration", seqb, seqt,
         "key Down\nkey Right\nkey Z\ntype 63\nkey Enter\nkey Enter\n", 0,
         bytes({0x21, 0x7F, 0x01, 0x05, 0x43, 0x03, 0x00})},
        {"X inserts an act before the act", seqb, seqt, "key X\nkey Enter\n", 0,
         bytes({0x10, 0x48, 0x01, 0x00, 0x00}) + seqb},
        {"X on END inserts an act before it", end, endt, "key X\nkey Enter\n", 0,
         bytes({0x10, 0x48, 0x01, 0x00, 0x00, 0x00})},
        {"X, C and Z past the last byte do nothing", end, endt, "key Down\nkey X\nkey C\nkey Z\nkey Right\nkey Z\nkey Enter\n",
         0, end},
        {"nor does a click on a row past it", end, endt, "click 20 86\nclick 150 86\nkey Enter\n", 0, end},
        {"C on a screen scene deletes it without a question", seqb, seqt, "key Down 5\nkey C\nkey Enter\n", 0,
         bytes({0x20, 0x48, 0x01, 0x05, 0x43, 0x00})},
        {"C on a tile scene asks; No keeps it", seqb, seqt, "key Down\nkey C\nkey Right\nkey Z\nkey Enter\n", 0, seqb},
        {"C on a pair deletes it", seqb, seqt, "key Down 4\nkey C\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x00, 0x03, 0x00})},
        {"the kind of the screen scene made Rel.", seqb, seqt, "key Down 5\nkey Z\nkey Down\nkey Z\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x48, 0x01, 0x00, 0x00, 0x00})},
        {"its effect made stripes", seqb, seqt, "key Down 5\nkey Right\nkey Z\nkey Down 3\nkey Z\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x04, 0x00})},
        {"the position through the position chooser", seqb, seqt, "key Down 3\nkey Z\nkey Down\nkey Z\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x01, 0x06, 0x43, 0x03, 0x00})},
        {"a click on the ID field opens the tile chooser", seqb, seqt, "click 180 " + std::to_string(y(4)) +
         "\nkey Right\nkey Z\nkey Enter\n", 0, bytes({0x21, 0x48, 0x01, 0x05, 0x83, 0x03, 0x00})},
        {"a cancelled chooser changes nothing", seqb, seqt, "key Down 4\nkey Z\nkey Esc\nkey Enter\n", 0, seqb},
        {"the popup's Insert on a pair", seqb, seqt,
         "click 20 " + std::to_string(y(3)) + "\nclick 50 " + std::to_string(y(3) + 8) + "\nkey Enter\n", 0,
         bytes({0x21, 0x48, 0x02, 0x00, 0x00, 0x05, 0x43, 0x03, 0x00})},
        {"the popup's Edit on an act edits the scene count", seqb, seqt,
         "click 20 " + std::to_string(y(0)) + "\nclick 50 " + std::to_string(y(0)) + "\ntype 3\nkey Enter\nkey Enter\n", 0,
         bytes({0x22, 0x48, 0x01, 0x05, 0x43, 0x03, 0x48, 0x01, 0x00, 0x00, 0x00})},
        {"the popup's Cancel", seqb, seqt,
         "click 20 " + std::to_string(y(0)) + "\nclick 50 " + std::to_string(y(0) + 24) + "\nkey Enter\n", 0, seqb},
        {"a click in the gap right of Save saves", seqb, seqt, "key X\nclick 100 40\n", 0,
         bytes({0x10, 0x48, 0x01, 0x00, 0x00}) + seqb},
        {"one at 104 cancels", seqb, seqt, "key X\nclick 104 40\n", 1, seqb},
        {"Esc after changes cancels at once", seqb, seqt, "key X\nkey Esc\n", 1, seqb},
        {"closing the window cancels", seqb, seqt, "key X\nclose\n", 1, seqb},
        {"Tab and the Preview button preview", seqb, seqt, "key Tab\nkey Esc\nclick 200 40\nkey Esc\nkey Enter\n", 0, seqb},
    };
    // The cases are independent: run copies the strings in afresh, so an edit in one case can't
    // leak into the next.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.b, c.t, c.input), c.result) << c.what;
        // For a cancelled case wantb is seqb itself, so this also proves that the act inserted by
        // X is taken back out when the editor is left by Esc, Cancel or closing the window.
        EXPECT_EQ(hexof(b), hexof(c.wantb)) << c.what;
        std::string reread, types;
        readseqbytes(b, 0, reread, types);   // the types still describe the bytes
        EXPECT_EQ(hexof(t), hexof(types)) << c.what;
    }
    // After every case, saved or not, the working copy is still the original image. The editor
    // changes only the strings it was given, and writing the table is left to its caller.
    EXPECT_EQ(workingcopy(), img.bytes);
}

// The space question comes at saving and not at the insertion. No returns to the editor with the
// edit kept, so the second Enter asks again and Yes, the choice already under the cursor, saves.
TEST_F(SeqEditor, SaveOverTheSpaceAsks) {
    // The table is full: one inserted act takes it over.
    EXPECT_EQ(run(seqb, seqt,
                  "key X\nkey Enter\nshot " + dir.file("over.bmp") + "\nkey Right\nkey Z\n"   // No stays
                  "key Enter\nkey Z\n",                                                      // Yes saves
                  852, 852),
        0);
    // The picture was taken while the question was open, because by now the screen has moved on.
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("over.bmp")), " Total space  ", "exceeded - OK?", 92, 88));
    EXPECT_EQ(hexof(b), hexof(bytes({0x10, 0x48, 0x01, 0x00, 0x00}) + seqb));
    // The total shows in the warning colour.
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "857", 184, 16, g.warningcolour));
}

// Checks each kind of row against seqb. END on row 6 is labelled Act 2, since it carries the
// number that the next act would get.
TEST_F(SeqEditor, RowsShowEachRoleWithItsFields) {
    // 60 of 90 differs from the default figures and gives a total of two digits, which the check
    // of the padding below depends on. Esc ends the run with the rows still on the screen.
    run(seqb, seqt, "key Esc\n", 60, 90);
    platform::GridData s = qvtest::shown();
    struct Text {
        std::string text;
        int x, row, colour;
    } texts[] = {
        {"Act 1", 48, 0, g.notetextcolour},     {"Loops", 96, 0, g.paneltextcolour},
        {" 2", 152, 0, g.fieldtextcolour},      {"Scenes", 184, 0, g.paneltextcolour},
        {" 2", 248, 0, g.fieldtextcolour},      {"Scene 1", 56, 1, g.notetextcolour},
        {"Type", 120, 1, g.paneltextcolour},    {"Rel.", 160, 1, g.fieldtextcolour},
        {"Dur.", 200, 1, g.paneltextcolour},    {" 8", 248, 1, g.fieldtextcolour},
        {"Subtiles", 120, 2, g.paneltextcolour}, {"  1", 200, 2, g.fieldtextcolour},
        {"Subtile  1", 64, 3, g.notetextcolour}, {"Pos.", 152, 3, g.paneltextcolour},
        {"05", 200, 3, g.fieldtextcolour},      {"ID", 152, 4, g.paneltextcolour},
        {"43", 184, 4, g.fieldtextcolour},      {"Scene 2", 56, 5, g.notetextcolour},
        {"Scr.", 160, 5, g.fieldtextcolour},    {"flash", 200, 5, g.fieldtextcolour},
        {"Act 2", 48, 6, g.notetextcolour},     {"END", 96, 6, g.paneltextcolour},
        {"0", 28, 0, g.listtextcolour},         {"6", 28, 6, g.listtextcolour},
    };
    // A failure names the text and its row, since the table has over twenty entries and the line
    // alone would not tell them apart.
    for (const Text& x : texts)
        EXPECT_TRUE(qvtest::showstext(s, x.text, x.x, y(x.row), x.colour)) << x.text << " on row " << x.row;
    EXPECT_TRUE(qvtest::showstext(s, "current:", 16, 16, g.paneltextcolour));
    // The current size is padded to three places, so the 7 bytes of seqb appear as two blanks and
    // a 7.
    EXPECT_TRUE(qvtest::showstext(s, "  7", 88, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "total:", 128, 16, g.paneltextcolour));
    // Nothing was edited, so the total is still the 60 passed to run.
    EXPECT_TRUE(qvtest::showstext(s, " 60", 184, 16, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "/90", 208, 16, g.paneltextcolour)) << "the space is not padded";
    // The tile cell beside its ID field, as the drawer draws it.
    int ref = platform::createGrid(8, 8);
    // The reference starts in the panel colour, the background that the cell has in the editor.
    // Without it, pixels the tile drawing leaves alone would differ.
    platform::clearGrid(ref, palettecolour(g.panelcolour));
    drawatktile(ref, 0x43, 0, 0);
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 232, y(4), ref, 0, 0));
    platform::destroyGrid(ref);
}

// The help line and the hand depend on the type of the byte under the cursor, and the hand also on
// the field. On the act row it stands at 136 for the loops and, after Right, at 232 for the scene
// count. The pair count has a single field, so there Right leaves it at 184.
TEST_F(SeqEditor, HelpLineAndHandFollowTheCursorByte) {
    struct Case {
        std::string keys;
        std::string help;
        int handx, row;
    } cases[] = {
        {"", " Z:edit  X:insert  C:delete  ", 136, 0},
        {"key Right\n", " Z:edit  X:insert  C:delete  ", 232, 0},
        {"key Down\n", " Z:edit  X:insert  C:delete  ", 144, 1},
        {"key Down\nkey Right\n", " Z:edit  X:insert  C:delete  ", 232, 1},
        {"key Down 2\nkey Right\n", " Z:edit  ", 184, 2},
        {"key Down 3\n", " Z:edit  X:insert  C:delete  ", 184, 3},
        {"key Down 4\n", " Z:edit  ", 168, 4},
        {"key Down 5\nkey Right\n", " Z:edit  X:insert  C:delete  ", 184, 5},
        {"key Down 6\n", " X:insert  ", 136, 6},
        {"key Down 9\n", " X:insert  ", -1, 9},   // past the last byte: the help of END, no hand there
    };
    // Esc is added to every case to end the run. Nothing is edited, so it closes at once and the
    // last screen remains to be examined.
    for (const Case& c : cases) {
        run(seqb, seqt, c.keys + "key Esc\n");
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, c.help, 0, g.logicalheight - 8, g.helplinetextcolour)) << c.keys;
        if (c.handx < 0) continue;
        // The hand is on the display but not on the canvas, so the two differ in the block where
        // it stands. Equal blocks would mean that no hand was drawn there.
        EXPECT_FALSE(qvtest::sameblock(g.displaygrid, c.handx, y(c.row), g.canvasgrid, c.handx, y(c.row))) << c.keys;
    }
}

// Eleven rows fit, so the list first scrolls when the cursor reaches byte 11. With the last index
// 103 the highest first row is 93, and Down 110 stops there as Down 103 does. Two clicks on the
// lower arrow and one on the upper leave the list at 1.
TEST_F(SeqEditor, ScrollsOverALongSequence) {
    // One tile scene of 50 pairs: 104 bytes.
    std::string lb = bytes({0x10, 0x48, 50}), lt = bytes({1, 3, 4});
    // Pair k is (k, k), so the bytes run from index 3 to 102 and END lands on 103.
    for (int k = 0; k < 50; ++k) {
        lb += bytes({k, k});
        lt += bytes({5, 6});
    }
    lb += bytes({0});
    lt += bytes({0});
    struct Case {
        std::string input;
        std::string firstindex;
        int x;
        bool up, down;
    } cases[] = {
        {"key Esc\n", "0", 28, false, true},
        {"key Down 11\nkey Esc\n", "1", 28, true, true},
        {"key Down 20\nkey Esc\n", "10", 20, true, true},
        {"key Down 103\nkey Esc\n", "93", 20, true, false},
        {"key Down 110\nkey Esc\n", "93", 20, true, false},
        {"key Down 100\nkey Esc\n", "90", 20, true, true},
        {"click 20 242\nclick 20 242\nclick 20 58\nkey Esc\n", "1", 28, true, true},
    };
    for (const Case& c : cases) {
        run(lb, lt, c.input);
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, c.firstindex, c.x, y(0), g.listtextcolour)) << c.input;
        // Each arrow is checked for absence as well as presence: the upper one is missing at first
        // index 0, the lower one once row 10 shows the last byte.
        EXPECT_EQ(qvtest::showsglyph(s, g.upglyph, 24, 56, g.scrollarrowcolour), c.up) << c.input;
        EXPECT_EQ(qvtest::showsglyph(s, g.downglyph, 24, 240, g.scrollarrowcolour), c.down) << c.input;
    }
    // The first row alone doesn't show where the list ends, so the bottom one is checked too: 93
    // plus 10 is 103, the index of END.
    run(lb, lt, "key Down 110\nkey Esc\n");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), "103", 16, y(10), g.listtextcolour));
}

}  // namespace
