// NPC picture sets: the framed set, the set chooser's paging and clicks, and
// the slot editor in its edit and select modes, driven headless.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/npcpicchooser.h"
#include "rooms/npcpiceditor.h"
#include "rooms/npcpics.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/pictures.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Set s holds the small pictures (s + 5k) & 31 for k = 0..5, but set 9 holds
// two ids above 31 (0x40 in its second and 0xFF in its sixth byte).
int storedid(int s, int k) {
    // By the formula below these two would be 14 and 2, both valid pictures, so the exceptions
    // have to come before it.
    if (s == 9 && k == 1) return 0x40;
    if (s == 9 && k == 5) return 0xFF;
    // The six ids of a set differ from one another, as the steps reach at most 25 before the wrap
    // at 32; a swapped slot therefore shows. Set 4 holds 4, 9, 14, 19, 24, 29, and set 7 wraps to
    // 0 in its sixth byte.
    return (s + 5 * k) & 31;
}

// Fixture with an image whose picture sets are known by formula. A test runs a chooser or editor
// on scripted input, then compares the screen or the working copy with what storedid and img
// predict.
class NpcPics : public qvtest::ScreenTest {
protected:
    // Stays as it was loaded, so it serves as the expected state: edits go to the working copy,
    // and a difference between the two is what the test changed.
    TestImage img;
    // The image must be filled before loadimage, or the loaded bytes would not match the ones the
    // tests expect.
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsmallpics(img);
        // piclistmax is the number of the last set, not a count, hence the inclusive bound.
        for (int s = 0; s <= g.piclistmax; ++s)
            for (int k = 0; k < 6; ++k) img.put(g.npcpics + 6 * s + k, storedid(s, k));
        loadimage(img);
    }
    // The image with set s's six bytes replaced.
    std::vector<uint8_t> withset(int s, const std::vector<int>& ids) const {
        // Works on a copy, so img remains the unedited reference.
        TestImage want = img;
        for (int k = 0; k < 6; ++k) want.put(g.npcpics + 6 * s + k, ids[size_t(k)]);
        return want.bytes;
    }
    std::vector<int> setids(int s) const {
        std::vector<int> ids;
        for (int k = 0; k < 6; ++k) ids.push_back(storedid(s, k));
        return ids;
    }
    // A small picture takes 256 bytes, 16 tiles of 16 bytes, and a frame is four tiles in a row:
    // frame 3 starts at tile 12. Picture 2, tile 12 is read at spicpos + 512 + 192. The bytes come
    // from img, so this checks the drawing against the source data.
    bool showstile(int pic, int t, int x, int y) const {
        return qvtest::showstile(g.displaygrid, qvtest::bytesat(img, g.spicpos + 256 * pic + 16 * t, 16), x, y,
                                 g.spritecolours, colour(g.spritebgcolour));
    }
    // Every pixel of the box in one colour.
    bool filled(int x1, int y1, int x2, int y2, int index) const {
        // Both corners belong to the box: a cell of 32 pixels from x is passed as x to x + 31.
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (pixel(x, y) != colour(index)) return false;
        return true;
    }
    // Empty when the working copy still equals the loaded image byte for byte.
    std::string unchanged() const { return qvtest::diffs(workingcopy(), img.bytes); }
};

// ---------------------------------------------------------------- the framed set

TEST_F(NpcPics, FramedSetHasFixedFirstAndLastSlots) {
    std::string slots = npcpicspec(4);
    // Stops the test here if the size is wrong, since the lines below index up to slot 7.
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[0], '\0');
    // Slot k + 1 holds stored byte k. The cast keeps a byte above 0x7F from turning negative where
    // char is signed.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(static_cast<unsigned char>(slots[size_t(1 + k)]), storedid(4, k)) << k;
    EXPECT_EQ(slots[7], '\x1F');
    EXPECT_EQ(npcsetoffset(4), g.npcpics + 24);
    EXPECT_EQ(storednpcset(slots), slots.substr(1, 6));
    // Two stored bytes are padded with zeros to six before the last slot is added. The expected
    // text needs its explicit length 8, because it starts with a zero byte that would otherwise
    // end it at once.
    EXPECT_EQ(framenpcset("\x05\x06"), std::string("\x00\x05\x06\x00\x00\x00\x00\x1F", 8));
    // Runs one past both ends, so -1 and 8 must be refused as well as the fixed slots 0 and 7.
    for (int slot = -1; slot <= 8; ++slot) EXPECT_EQ(editablenpcslot(slot), slot >= 1 && slot <= 6) << slot;
}

TEST_F(NpcPics, FramedSetPastTheEndOfTheImageReadsZeros) {
    // Only the first three bytes of set 0 exist.
    TestImage shortimg(size_t(g.npcpics + 3));
    loadimage(shortimg);
    // Starts as eight zeros, so the slots for the three bytes beyond the image need no further
    // step; the fixed last slot is still 0x1F.
    std::string want(8, '\0');
    for (int k = 0; k < 3; ++k) want[size_t(1 + k)] = static_cast<char>(shortimg.at(g.npcpics + k));
    want[7] = '\x1F';
    EXPECT_EQ(npcpicspec(0), want);
}

// ---------------------------------------------------------------- picknpcpic

TEST_F(NpcPics, ChooserKeysPagesAndClicks) {
    // result is 0 when a set was chosen and 1 when the chooser was left; chosen is the value of
    // set afterwards, which on leaving is still the one passed in.
    struct Case {
        const char* what;
        int set;
        const char* input;
        int result, chosen;
    };
    // The page opens at the multiple of four at or below the set: 0x13 gives top 0x10 and row 3,
    // so the first Down reaches row 4 and the second scrolls to 0x15. The clicks fit rows of 40
    // pixels from y 44: 243 is row 4, 84 is row 1, 244 is past the last. In the scroll bar case
    // top goes 8, 7, 6, 7, and the last click takes row 0.
    const Case cases[] = {
        {"set 5 opens on 4..8 with the cursor on the second row", 5, "key Z\n", 0, 5},
        {"Enter chooses too", 5, "key Up\nkey Enter\n", 0, 4},
        {"Up on the first row scrolls while top > 0", 4, "key Up\nkey Z\n", 0, 3},
        {"Up on the first row of the first page stays", 1, "key Up\nkey Up\nkey Z\n", 0, 0},
        {"Down on the last row scrolls while a set follows", 0x13, "key Down\nkey Down\nkey Z\n", 0, 0x15},
        {"the last page: Down stops at the empty fifth row, Z there does nothing", 0x17,
         "key Down\nkey Down\nkey Z\nkey Enter\nkey Up\nkey Z\n", 0, 0x17},
        {"Esc leaves", 6, "key Down\nkey Esc\n", 1, 6},
        {"the button leaves", 6, "click 20 20\n", 1, 6},
        {"a click on a picture does nothing", 6, "click 60 60\nclick 250 140\nclick 48 140\nkey Esc\n", 1, 6},
        {"a click on the id column chooses its row", 6, "click 30 130\n", 0, 6},
        {"row bands: y 243 is still row 4", 8, "click 16 243\n", 0, 12},
        {"y 84 is row 1", 8, "click 47 84\n", 0, 9},
        {"y 244..247 is no row", 8, "click 30 244\nclick 30 247\nclick 30 48\n", 0, 8},
        {"the scroll bars", 8, "click 30 40\nclick 30 47\nclick 30 250\nclick 30 50\n", 0, 7},
        {"a click on the empty row does nothing", 0x16, "click 30 220\nkey Esc\n", 1, 0x16},
        {"closing the window leaves", 6, "key Down\nclose\n", 1, 6},
    };
    for (const Case& c : cases) {
        // The chooser writes its choice through the reference, so each case gets its own copy of
        // the opening set.
        int set = c.set;
        EXPECT_EQ(runscreen(c.input, [&] { return picknpcpic(set, 1); }), c.result) << c.what;
        EXPECT_EQ(set, c.chosen) << c.what;
    }
    // One check after the loop covers all the cases, as a change made by one of them would still
    // be there.
    EXPECT_EQ(unchanged(), "");
}

// Set 5 puts 4 to 8 on the page. Reading the screen after the run works because the last picture
// drawn stays in the display grid.
TEST_F(NpcPics, ChooserShowsFiveSetsOfSixPictures) {
    int set = 5;
    runscreen("key Esc\n", [&] { return picknpcpic(set, 1); });
    auto s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    for (int r = 0; r < 5; ++r) {
        // The ids here are 4 to 8, so a "0" and one decimal digit make the two-digit label.
        int id = 4 + r;
        EXPECT_TRUE(qvtest::showstext(s, std::string("0") + char('0' + id), 24, 56 + 40 * r, g.listtextcolour)) << r;
        for (int k = 0; k < 6; ++k) {
            // Pictures are 32 pixels wide on a pitch of 36, and rows are 40 apart: the third
            // picture of row 1 lies at 128, 88.
            int pic = storedid(id, k), x = 56 + 36 * k, y = 48 + 40 * r;
            // Frame 0 top left, frame 3 bottom right: their first tiles.
            EXPECT_TRUE(showstile(pic, 0, x, y)) << r << " " << k;
            EXPECT_TRUE(showstile(pic, 12, x + 16, y + 16)) << r << " " << k;
        }
    }
    EXPECT_EQ(pixel(20, 44), colour(g.scrollcolour));   // top 4: the up bar
    EXPECT_EQ(pixel(20, 252), colour(g.scrollcolour));  // 9 follows: the down bar
}

// The hand is found by comparing with the bare canvas: the block left of row 2, at y 56 + 40 * 2,
// must differ from it, and the one beside row 1 must not.
TEST_F(NpcPics, ChooserHandBesideTheCursorRow) {
    int set = 6;   // row 2
    runscreen("key Esc\n", [&] { return picknpcpic(set, 1); });
    EXPECT_FALSE(qvtest::sameblock(g.displaygrid, 8, 136, g.canvasgrid, 8, 136));
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 8, 96, g.canvasgrid, 8, 96));
}

TEST_F(NpcPics, ChooserOfAFewSetsKeepsToThem) {
    // Leaves sets 0 to 2, so rows 3 and 4 of the page are empty.
    g.piclistmax = 2;
    int set = 0;
    // Down 4 reaches the empty last row and the fifth Down must not scroll. Z and the click there
    // do nothing; Up 2 then goes from row 4 to row 2, and Z takes set 2.
    EXPECT_EQ(runscreen("key Down 4\nkey Down\nkey Z\nclick 30 220\nkey Up 2\nkey Z\n",
                        [&] { return picknpcpic(set, 1); }),
              0);
    EXPECT_EQ(set, 2);
    EXPECT_EQ(pixel(20, 252), colour(g.panelcolour));   // no down bar
}

// The second argument 0 swaps the Exit label for Cancel. Set 0x17 opens the page at 0x14, which
// leaves four sets for five rows.
TEST_F(NpcPics, ChooserLastPageAndLabelsOfChoosing) {
    int set = 0x17;
    runscreen("key Esc\n", [&] { return picknpcpic(set, 0); });
    auto s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "14", 24, 56, g.listtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "17", 24, 176, g.listtextcolour));
    // The fifth row is empty: no id, no pictures; no down bar.
    EXPECT_TRUE(filled(16, 208, 47, 247, g.listcolour));
    EXPECT_TRUE(filled(56, 208, 271, 239, g.panelcolour));
    EXPECT_TRUE(filled(16, 248, 47, 255, g.panelcolour));
}

// The small pictures end at 31, so a larger id leaves its 32 by 32 cell in the sprite background
// colour. The cells beside it are still drawn, as the first and fifth pictures show.
TEST_F(NpcPics, ChooserShowsAnIdAbove31AsAnEmptyCell) {
    int set = 9;   // top 8, row 1
    runscreen("key Esc\n", [&] { return picknpcpic(set, 1); });
    int y = 48 + 40;
    EXPECT_TRUE(showstile(storedid(9, 0), 0, 56, y));
    EXPECT_TRUE(filled(56 + 36, y, 56 + 36 + 31, y + 31, g.spritebgcolour));       // 0x40
    EXPECT_TRUE(filled(56 + 36 * 5, y, 56 + 36 * 5 + 31, y + 31, g.spritebgcolour));  // 0xFF
    EXPECT_TRUE(showstile(storedid(9, 4), 12, 56 + 36 * 4 + 16, y + 16));
}

// ---------------------------------------------------------------- editnpcpics

TEST_F(NpcPics, SlotEditorSaveWritesExactlyTheSixBytesOfTheSet) {
    // Slot 3 of set 2 holds 12 (even): the chooser opens on it, Right takes 13.
    ASSERT_EQ(storedid(2, 2), 12);
    // Passed by reference; while editing a set the editor leaves both as they were, which is
    // checked below.
    int slot = 0, frame = 0;
    EXPECT_EQ(runscreen("key Down 3\nkey Z\nkey Right\nkey Z\nkey Enter\n",
                        [&] { return editnpcpics(2, 1, slot, frame); }),
              0);
    std::vector<int> ids = setids(2);
    // Slot 3 is the third stored byte, index 2, because slot 0 is not stored.
    ids[2] = 13;
    // Comparing whole images also catches a write outside the six bytes.
    EXPECT_EQ(qvtest::diffs(workingcopy(), withset(2, ids)), "");
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(NpcPics, SlotEditorClicksEditAnyRowAndSave) {
    // A click on row 6 far to the right edits it (the cursor stays on row 0);
    // row 6 holds storedid(7, 5) = 0 (even): Right takes 1. Then the Save button.
    int slot = 0, frame = 0;
    // The clicks fit slot rows of 24 pixels from y 56, so 207 falls in row 6.
    EXPECT_EQ(runscreen("click 230 207\nkey Right\nkey Z\nclick 64 28\n",
                        [&] { return editnpcpics(7, 1, slot, frame); }),
              0);
    std::vector<int> ids = setids(7);
    ASSERT_EQ(ids[5], (7 + 25) & 31);
    ids[5] = 1;
    EXPECT_EQ(qvtest::diffs(workingcopy(), withset(7, ids)), "");
}

TEST_F(NpcPics, SlotEditorDoesNotSaveASetRunningPastTheImage) {
    // Set 1's six bytes end one byte past the image: Save tells so, writes
    // nothing and stays; Esc then cancels.
    TestImage shortimg(size_t(g.npcpics + 11));
    loadimage(shortimg);
    int slot = 0, frame = 0;
    // The first Enter tries to save and raises the notice, which is shot and closed by the next
    // Enter. The click on Save raises it again, Z closes it, and Esc leaves the editor with 1.
    EXPECT_EQ(runscreen("key Down\nkey Z\nkey Right\nkey Z\nkey Enter\nshot " + dir.file("notice.bmp") +
                            "\nkey Enter\nclick 64 28\nkey Z\nkey Esc\n",
                        [&] { return editnpcpics(1, 1, slot, frame); }),
              1);
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("notice.bmp")), " This set lies", "past the image", 88, 88));
    // Compared with shortimg rather than img, since that is the image loaded here.
    EXPECT_EQ(qvtest::diffs(workingcopy(), shortimg.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    // Set 0 of that image fits and is saved.
    EXPECT_EQ(runscreen("key Enter\n", [&] { return editnpcpics(0, 1, slot, frame); }), 0);
    // Set 0 was saved without an edit, so a save by itself sets the flag.
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(NpcPics, SlotEditorFixedSlotsAndCancel) {
    struct Case {
        const char* what;
        const char* input;
    };
    // Were the small-picture chooser opened, it would take the next key and
    // the editor would wait for more input than there is.
    const Case cases[] = {
        {"Z on slot 0 and slot 7", "key Z\nkey Down 7\nkey Z\nkey Esc\n"},
        {"clicks on rows 0 and 7", "click 90 62\nclick 90 235\nkey Esc\n"},
        {"Down stops at slot 7", "key Down 9\nkey Z\nkey Esc\n"},
        {"an edit then Esc", "key Down 3\nkey Z\nkey Right\nkey Z\nkey Esc\n"},
        {"an edit then the Cancel button", "key Down 2\nkey Z\nkey Right\nkey Z\nclick 223 43\n"},
        {"a chooser cancelled, then Esc", "key Down\nkey Z\nkey Esc\nkey Esc\n"},
        {"clicks above the rows and between the buttons", "click 140 30\nclick 100 59\nkey Esc\n"},
        {"closing the window cancels", "key Down 3\nkey Z\nkey Right\nkey Z\nclose\n"},
    };
    // The cases can share one loaded image because none of them saves; a write by one would show
    // in the check right after it.
    for (const Case& c : cases) {
        int slot = 0, frame = 0;
        EXPECT_EQ(runscreen(c.input, [&] { return editnpcpics(3, 1, slot, frame); }), 1) << c.what;
        EXPECT_EQ(unchanged(), "") << c.what;
    }
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(NpcPics, SlotEditorZOnTheFixedSlotsKeepsItsScreen) {
    // Shots before and after Z on slot 0 and on slot 7: the small-picture
    // chooser would show another screen.
    auto shot = [&](const char* name) { return dir.file(name); };
    int slot = 0, frame = 0;
    // The closing Enter saves the set without an edit, so the result is 0 while the bytes stay the
    // same.
    EXPECT_EQ(runscreen("shot " + shot("s0.bmp") + "\nkey Z\nshot " + shot("z0.bmp") + "\nkey Down 7\nshot " +
                            shot("s7.bmp") + "\nkey Z\nshot " + shot("z7.bmp") + "\nkey Enter\n",
                        [&] { return editnpcpics(3, 1, slot, frame); }),
              0);
    platform::GridData s0 = qvtest::readshot(shot("s0.bmp")), s7 = qvtest::readshot(shot("s7.bmp"));
    // Makes sure both shots show the slot editor; two equal shots of some other screen would
    // otherwise pass the comparisons below.
    ASSERT_TRUE(qvtest::showstext(s0, "  Save   ", 68, 32, g.buttontextcolour));
    ASSERT_TRUE(qvtest::showstext(s7, "  Save   ", 68, 32, g.buttontextcolour));
    EXPECT_EQ(qvtest::readshot(shot("z0.bmp")).pixels, s0.pixels);
    EXPECT_EQ(qvtest::readshot(shot("z7.bmp")).pixels, s7.pixels);
    EXPECT_EQ(unchanged(), "");
}

// With the second argument 0 the editor selects instead of editing: Z or a click on a frame hands
// back slot and frame with result 0. A cancel gives 1 and leaves both at their opening values,
// even after the cursor has moved.
TEST_F(NpcPics, SlotChooserHandsBackSlotAndFrame) {
    struct Case {
        const char* what;
        int slot, frame;
        const char* input;
        int result, wantslot, wantframe;
    };
    // The clicks fit frame columns of 24 pixels from x 124: 199 is frame 3, while 123 and 220 lie
    // outside. In the same way y 247 is still slot 7 and 248 is below the slots.
    const Case cases[] = {
        {"Z on slot 7, frame 2", 0, 0, "key Down 7\nkey Right 2\nkey Z\n", 0, 7, 2},
        {"opens on slot and frame", 4, 1, "key Z\n", 0, 4, 1},
        {"slot 0 can be chosen", 3, 3, "key Up 5\nkey Right\nkey Z\n", 0, 0, 3},
        {"Left stops at frame 0", 2, 1, "key Left 3\nkey Z\n", 0, 2, 0},
        {"Enter does not choose", 2, 1, "key Enter\nkey Esc\n", 1, 2, 1},
        {"a click on slot 0, frame 3", 5, 0, "click 199 56\n", 0, 0, 3},
        {"a click on slot 7, frame 0", 5, 2, "click 124 247\n", 0, 7, 0},
        {"a click left of the frames or below the slots does nothing", 5, 2,
         "click 123 100\nclick 150 248\nclick 220 100\nkey Esc\n", 1, 5, 2},
        {"a click on slot 5's id field does not edit", 1, 1, "click 90 182\nkey Esc\n", 1, 1, 1},
        {"the one button cancels", 5, 2, "click 70 30\n", 1, 5, 2},
        {"no second button", 5, 2, "click 160 30\nkey Esc\n", 1, 5, 2},
        {"closing the window cancels", 5, 2, "key Down\nclose\n", 1, 5, 2},
    };
    for (const Case& c : cases) {
        int slot = c.slot, frame = c.frame;
        EXPECT_EQ(runscreen(c.input, [&] { return editnpcpics(6, 0, slot, frame); }), c.result) << c.what;
        EXPECT_EQ(slot, c.wantslot) << c.what;
        EXPECT_EQ(frame, c.wantframe) << c.what;
    }
    EXPECT_EQ(unchanged(), "");
}

TEST_F(NpcPics, SlotEditorShowsTheEightSlots) {
    int slot = 0, frame = 0;
    runscreen("key Esc\n", [&] { return editnpcpics(6, 1, slot, frame); });
    auto s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, "  Save   ", 68, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel  ", 156, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "--", 88, 60, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "1F", 88, 60 + 24 * 7, g.fieldtextcolour));
    // A point inside the field but clear of its text. The two fixed slots have the colour of a
    // field that can't be edited.
    EXPECT_EQ(pixel(81, 58), colour(g.nafieldcolour));
    EXPECT_EQ(pixel(81, 58 + 24 * 7), colour(g.nafieldcolour));
    for (int i = 1; i <= 6; ++i) {
        int y = 60 + 24 * i, pic = storedid(6, i - 1);
        EXPECT_EQ(pixel(81, y - 2), colour(g.fieldcolour)) << i;
        // Builds the id as two hex digits: slot 2 holds 11, shown as 0B. std::string(1, ...) is
        // needed because adding two chars would give a number.
        EXPECT_TRUE(qvtest::showstext(s, std::string(1, "0123456789ABCDEF"[pic >> 4]) + "0123456789ABCDEF"[pic & 15],
                                      88, y, g.fieldtextcolour))
            << i;
        EXPECT_TRUE(qvtest::showstext(s, std::string(1, char('0' + i)), 64, y, g.paneltextcolour)) << i;
        // Frame 2 of the slot's picture: its first tile is castle tile 8.
        EXPECT_TRUE(showstile(pic, 8, 128 + 48, y)) << i;
    }
    EXPECT_TRUE(showstile(0x1F, 12, 128 + 72, 60 + 24 * 7));
    EXPECT_TRUE(showstile(0x00, 0, 128, 60));

    runscreen("key Esc\n", [&] { return editnpcpics(6, 0, slot, frame); });
    s = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(s, " Cancel  ", 68, 32, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour));
    // When selecting, slot 0 can be chosen like the others, so its field has the normal colour.
    EXPECT_EQ(pixel(81, 58), colour(g.fieldcolour));
    // This point lies where the second button was when editing; panel colour means none is drawn.
    EXPECT_EQ(pixel(160, 35), colour(g.panelcolour));
}

}  // namespace
