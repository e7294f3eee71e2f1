// The graphics-effect dialog of an ability over an image holding the fifteen
// screen-effect definitions and the fifteen sequences: what each number
// shows, its two choosers and the expand note, and the byte handed back.
#include <string>

#include "characters/abilgraphics.h"
#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "graphics/sequences.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/sequences.h"
#include "tests/harness.h"
#include "text/gametext.h"

namespace {

using namespace qv;

// Cases drive the dialog with scripted input through run, then check the return value, the byte
// passed by reference and the screen left behind. showscell and cells supply the expected tile
// pictures from the fixture's sequences.
class AbilGraphics : public qvtest::AnimationsScreenTest {
protected:
    void SetUp() override {
        AnimationsScreenTest::SetUp();
        // The tests call the dialog directly, without the screens that would have filled the glyph
        // cache on the way to it.
        predrawfont();
    }
    // byte6 is both the dialog's input and its result; the return value is 0 for a save and 1 for
    // a cancel. Leftover input fails the case, so a dialog that closes too early is noticed even
    // if its byte is right.
    int run(int& byte6, const std::string& input) {
        // A case that closes the window leaves the quit flag set, and the next dialog would then
        // be cancelled at once.
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        int result = editabilgfx(byte6, 3);
        EXPECT_EQ(platform::pendingInputs(), 0u) << input;
        // The dialog hands the byte back and leaves storing it to its caller, so the image must be
        // unchanged even after a save.
        EXPECT_EQ(workingcopy(), img.bytes) << input;
        return result;
    }
    // Whether the display shows attack tile cell at (x, y) over the colour
    // the cell is drawn on.
    static bool showscell(int cell, int x, int y, int under) {
        // The canvas may hold earlier drawing, so the block gets its ground colour first; the
        // expected cell is then drawn at the same coordinates as on the display.
        fillbox(g.canvasgrid, x, y, x + 7, y + 7, under);
        drawatktile(g.canvasgrid, cell, x, y);
        return qvtest::sameblock(g.displaygrid, x, y, g.canvasgrid, x, y);
    }
    // The tile cells of test sequence n.
    static std::string cells(int n) {
        // t receives one character per tile cell. Its users cast to unsigned char, since a plain
        // char may be negative for cells from 0x80 up.
        std::string t;
        seqtileids(t, qvtest::testseqbytes()[size_t(n)], qvtest::testseqtypes()[size_t(n)]);
        return t;
    }
};

TEST(ScreenDefinitionNames, NoneOneEffectOrCompound) {
    // Lengths are given explicitly because a zero byte would end a plain literal early. A
    // definition is a run of effect numbers closed by 0x00: one number gives that effect's name,
    // two or more give "compound".
    const std::pair<std::string, const char*> cases[] = {
        {"", "none    "},          {std::string(1, '\0'), "none    "}, {std::string("\x01\0", 2), "fade"},
        {std::string("\x08\0", 2), "vibrate"}, {std::string("\x0B\0", 2), "invalid"},
        {std::string("\x02\x06\0", 3), "compound"}, {std::string("\x01\x02\x03\0", 4), "compound"},
    };
    for (const auto& [def, name] : cases) EXPECT_EQ(screendefname(def), name) << def.size();
}

TEST_F(AbilGraphics, EachNumberShowsWhatItStandsFor) {
    // definitions: 1 {fade}, 2 {quake, deform}, 4 {fade, quake, flash}, 12 none;
    // sequence 2 a lone END
    struct Case {
        int byte6;
        const char* screen;
        const char* tile;   // nullptr: the sequence's tile cells
    };
    // The high digit is the screen number, the low digit the tile number. 0x12 shows that a tile
    // number other than 0 can still read "none", because sequence 2 has no cells; 0xC1 does the
    // same for the screen.
    const Case cases[] = {
        {0x00, "none    ", "none    "}, {0x12, "fade", "none    "}, {0x21, "compound", nullptr},
        {0x4F, "compound", nullptr},    {0xC1, "none    ", nullptr},    {0x80, "vibrate", "none    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte6);
        int byte6 = c.byte6;
        EXPECT_EQ(run(byte6, "key Enter\n"), 0);
        EXPECT_EQ(byte6, c.byte6);
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(c.byte6 >> 4, 1), 112, 152, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(c.byte6 & 15, 1), 112, 176, g.fieldtextcolour));
        EXPECT_TRUE(qvtest::showstext(s, c.screen, 152, 152, g.infotextcolour));
        if (c.tile) {
            EXPECT_TRUE(qvtest::showstext(s, c.tile, 152, 176, g.infotextcolour));
            continue;
        }
        // the first six cells, 11 pixels apart; sequence 15 has more
        std::string t = cells(c.byte6 & 15);
        // Without this an empty string would let the loop below pass with nothing compared.
        ASSERT_FALSE(t.empty());
        // Cells are 8 pixels wide at a pitch of 11: cell 0 starts at x 152, cell 5 at 207, and a
        // seventh would start at 218, where the ground colour has to remain.
        for (size_t i = 0; i < t.size() && i < 6; ++i)
            EXPECT_TRUE(showscell(static_cast<unsigned char>(t[i]), 152 + 11 * int(i), 176, g.infocolour)) << i;
        if (t.size() > 6) {
            EXPECT_EQ(pixel(152 + 66, 176), colour(g.infocolour));
        }
    }
    // If sequence 15 had six cells or fewer, the check for a missing seventh would be skipped
    // silently.
    EXPECT_GT(cells(15).size(), 6u);
}

TEST_F(AbilGraphics, KeysClicksAndBothChoosers) {
    struct Case {
        const char* what;
        int byte6;
        const char* input;
        int result, after;
    };
    // The choosers have two columns of eight, so Right adds 8 and Down adds 1. In "both choosers"
    // Down 4 picks screen 4, then Right and Down 3 pick tile 8 + 3 = B, giving 0x4B. From 0x0F the
    // hand is already in row 7; Down 3 leaves it there and Left goes from F to 7.
    const Case cases[] = {
        {"Enter saves unchanged", 0x5A, "key Enter\n", 0, 0x5A},
        {"Esc", 0x5A, "key Z\nkey Down\nkey Z\nkey Esc\n", 1, 0x5A},
        {"closing the window", 0x5A, "key Z\nkey Down\nkey Z\nclose\n", 1, 0x5A},
        {"Save button", 0x00, "key Z\nkey Down\nkey Z\nclick 40 125\n", 0, 0x10},
        {"Cancel button", 0x00, "key Z\nkey Down\nkey Z\nclick 175 135\n", 1, 0x00},
        {"between the buttons: nothing", 0x00, "click 100 125\nkey Enter\n", 0, 0x00},
        // the screen chooser, then the tile chooser: byte 6 through both
        {"both choosers", 0x00, "key Z\nkey Down 4\nkey Z\nkey Down\nkey Z\nkey Right\nkey Down 3\nkey Enter\nkey Enter\n", 0,
         0x4B},
        {"a chooser starts on the current number", 0x9E, "key Z\nkey Up\nkey Z\nkey Down\nkey Z\nkey Down\nkey Z\nkey Enter\n", 0,
         0x8F},
        {"Down stops at row 7, Left goes to column 0", 0x0F, "key Down\nkey Z\nkey Down 3\nkey Left\nkey Z\nkey Enter\n", 0, 0x07},
        {"chooser Esc keeps the number", 0x31, "key Z\nkey Down 2\nkey Esc\nkey Enter\n", 0, 0x31},
        {"chooser Cancel button", 0x31, "key Z\nkey Down 2\nclick 95 75\nkey Enter\n", 0, 0x31},
        {"a click opens a row's chooser", 0x00, "click 222 176\nclick 160 122\nclick 104 150\nclick 32 101\nkey Enter\n", 0, 0x0A},
        {"a click below a row's box opens nothing", 0x00, "click 150 162\nkey Enter\n", 0, 0x00},
        {"a click in a chooser's gap chooses nothing", 0x00, "key Z\nclick 136 92\nclick 60 102\nclick 60 106\nkey Enter\n", 0,
         0x10},
        // the quit flag inside a chooser ends the editor, cancelled
        {"closing the window in a chooser", 0x00, "key Z\nkey Down\nkey Z\nkey Z\nclose\n", 1, 0x00},
        {"closing the window on the expand note", 0x20, "key Z\nkey Tab\nclose\n", 1, 0x20},
        {"the note closes on Esc", 0x20, "key Z\nkey Tab\nkey Esc\nkey Z\nkey Enter\n", 0, 0x20},
        {"the note closes on its button", 0x20, "key Z\nkey Tab\nclick 160 105\nkey Down\nkey Z\nkey Enter\n", 0, 0x30},
        {"other input leaves the note open", 0x20, "key Z\nkey Tab\nkey Down\nclick 10 10\nkey Z\nkey Z\nkey Enter\n", 0, 0x20},
        // Tab with T at 0 does nothing, the tile chooser's Tab on entry 0 neither
        {"Tab with T at 0", 0x30, "key Tab\nkey Enter\n", 0, 0x30},
        {"Tab on tile entry 0", 0x30, "key Down\nkey Z\nkey Tab\nkey Z\nkey Enter\n", 0, 0x30},
        {"the Preview button with T at 0", 0x30, "click 200 125\nkey Enter\n", 0, 0x30},
        // the preview takes the Esc that leaves it
        {"Tab previews the tile effect", 0x31, "key Tab\nkey Esc\nkey Enter\n", 0, 0x31},
        {"the Preview button", 0x31, "click 255 135\nkey Esc\nkey Enter\n", 0, 0x31},
        {"Tab in the tile chooser previews", 0x03, "key Down\nkey Z\nkey Tab\nkey Esc\nkey Up\nkey Z\nkey Enter\n", 0, 0x02},
        {"closing the window in the preview", 0x03, "key Tab\nclose\n", 1, 0x03},
    };
    for (const Case& c : cases) {
        int byte6 = c.byte6;
        // Input that must do nothing is proved by what follows it: had the click between the
        // buttons closed the dialog, run would find the Enter still pending.
        EXPECT_EQ(run(byte6, c.input), c.result) << c.what;
        EXPECT_EQ(byte6, c.after) << c.what;
    }
}

TEST_F(AbilGraphics, TheExpandNoteListsEveryEffectOfADefinition) {
    // Definition 4 holds fade, quake and flash; definition 3 only flash.
    auto shot = [&](const char* n) { return dir.file(n); };
    int byte6 = 0x40;
    // Z opens the screen chooser on definition 4 and Tab its note. Enter closes the note, Up moves
    // to definition 3, and the two Esc leave the chooser and the dialog.
    run(byte6, std::string("key Z\nshot ") + shot("chooser.bmp") + "\nkey Tab\nshot " + shot("note.bmp") +
                   "\nkey Enter\nkey Up\nshot " + shot("one.bmp") + "\nkey Esc\nkey Esc\n");
    platform::GridData chooser = qvtest::readshot(shot("chooser.bmp"));
    EXPECT_TRUE(qvtest::showstext(chooser, " esc:cancel  tab:expand", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(chooser, "compound", 64, 92 + 64, g.fieldtextcolour));

    // Column 0, row 4: the note's left edge at 142, its top at 60 + 64.
    platform::GridData note = qvtest::readshot(shot("note.bmp"));
    const int x0 = 142, y0 = 124;
    EXPECT_TRUE(qvtest::showstext(note, "   OK   ", x0 + 16, y0 + 12, g.buttontextcolour));
    const char* names[3] = {"fade", "quake", "flash"};
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(qvtest::showstext(note, names[i - 1], x0 + 16, y0 + 24 + 8 * i, g.notetextcolour)) << i;
    EXPECT_EQ(note.at(x0 + 20, y0 + 24 + 8 * 4 + 2), qv::palettecolour(g.notecolour));   // nothing for the closing 0x00
    // With three effects the note's last row is y 124 + 39 + 32 = 195; the row below must already
    // have another colour.
    EXPECT_EQ(note.at(x0 + 95, y0 + 39 + 8 * 4), qv::palettecolour(g.notecolour));
    EXPECT_NE(note.at(x0 + 95, y0 + 40 + 8 * 4), qv::palettecolour(g.notecolour));
    EXPECT_EQ(note.at(138, y0 + 35), qv::palettecolour(g.dividercolour));
    EXPECT_TRUE(qvtest::showstext(note, " enter:OK", 0, 280, g.helplinetextcolour));

    platform::GridData one = qvtest::readshot(shot("one.bmp"));
    EXPECT_TRUE(qvtest::showstext(one, " esc:cancel", 0, 280, g.helplinetextcolour));
    // The check above would also match a longer line that begins the same way, so the Tab hint is
    // ruled out separately; a single effect has nothing to expand.
    EXPECT_FALSE(qvtest::showstext(one, " esc:cancel  tab:expand", 0, 280, g.helplinetextcolour));
}

TEST_F(AbilGraphics, ThePreviewPlaysTheSequenceOfTheTileNumber) {
    for (int n : {1, 15}) {
        int byte6 = n;
        // The screen digit is 0 and the tile digit n. Tab opens the preview, the first Esc leaves
        // it and the second leaves the dialog.
        run(byte6, "key Tab\nshot " + dir.file("preview.bmp") + "\nkey Esc\nkey Esc\n");
        platform::GridData s = qvtest::readshot(dir.file("preview.bmp"));
        EXPECT_TRUE(qvtest::showstext(s, "  Play   ", 68, 176, g.buttontextcolour)) << n;
        // The index of the sequence's last byte ties the picture to sequence n: one of 5 bytes
        // would show "  4".
        int last = int(qvtest::testseqbytes()[size_t(n)].size()) - 1;
        EXPECT_TRUE(qvtest::showstext(s, rightjustified(last, 3), 184, 156, g.paneltextcolour)) << n;
    }
}

TEST_F(AbilGraphics, TheTileChooserShowsEverySequencesCells) {
    int byte6 = 0x00;
    run(byte6, "key Down\nkey Z\nshot " + dir.file("tiles.bmp") + "\nkey Esc\nkey Esc\n");
    platform::GridData s = qvtest::readshot(dir.file("tiles.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel  tab:preview", 0, 280, g.helplinetextcolour));
    // Entry 0 stands for no sequence and entry 2 is the lone END, so both show the same word in
    // place of cells.
    for (int m : {0, 2}) {
        EXPECT_TRUE(qvtest::showstext(s, hexdigits(m, 1) + ":", 40, 92 + 16 * m, g.fieldtextcolour)) << m;
        EXPECT_TRUE(qvtest::showstext(s, "none    ", 64, 92 + 16 * m, g.fieldtextcolour)) << m;
    }
    // sequence 15's first cell beside its number
    std::string t = cells(15);
    // Entry 15 is column 1, row 7: y is 92 + 7 * 16 = 204, and the cell's x is 64 + 120 = 184.
    // showscell doesn't serve here, as it compares the live display and this picture comes from a
    // file.
    fillbox(g.canvasgrid, 184, 204, 191, 211, g.fieldcolour);
    drawatktile(g.canvasgrid, static_cast<unsigned char>(t[0]), 184, 204);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(s.at(184 + x, 204 + y), platform::getPoint(g.canvasgrid, 184 + x, 204 + y));
    EXPECT_TRUE(qvtest::showstext(s, "F:", 160, 204, g.fieldtextcolour));

}

}  // namespace
