// The entity-list editor, headless on the room image: the lists it hands
// back in edit mode (insert, delete, swap, Max, the END row, the space
// question), the NPC IDs of select mode, the marked NPC of view mode, and
// what the page shows with and without preview flags.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/entlisteditor.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/rooms.h"
#include "tests/fixtures/screen.h"
#include "tests/rooms/roomimagescreen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

constexpr int room = 6;   // has an entity list, picture set 6

// Max 3: normal (present for every flag value), clone, treasure, normal (flag
// 1, present for 3..4, a shop), END, then two bytes that are not the list's.
const std::string r0 = bytes({0x00, 0x0F, 0x01, 0x02, 0x00, 0x10, 0x21});
// A clone at 03 04: 0x44 holds Y 4 in its low six bits and facing 1 above them.
const std::string r1 = bytes({0x80, 0x03, 0x44});
const std::string r2 = bytes({0xFF, 0x07, 0x04, 0x05, 0x03, 0x09, 0xCF});
const std::string r3 = bytes({0x01, 0x35, 0x06, 0x07, 0x04, 0x03, 0x12});
const std::string end = bytes({0x81});
// 28 bytes in all, of which the list proper takes 26. Saving gives back the 26, while cancelling
// leaves the 28 untouched, so the two outcomes differ even when no record was changed.
const std::string stored = bytes({0x03}) + r0 + r1 + r2 + r3 + end + bytes({0x55, 0x66});
const std::string max3 = bytes({0x03});

// The record that an insertion must add. It is built on each call so that g is read while a test
// runs.
std::string newrec() { return bytes({0x00, 0x0F, 0x00, 0x00, g.stextfirst >> 8, g.stextfirst & 0xFF, 0x00}); }

// n normal records present under any flags (each at X = its index), then END.
std::string normals(int n) {
    // Max stays 5 however many records follow. The count of records does not depend on it, so n
    // can go well past it.
    std::string s = bytes({0x05});
    for (int i = 0; i < n; ++i) s += bytes({0x00, 0x0F, i, 0x01, 0x00, 0x10, 0x00});
    return s + end;
}

// run plays a script against one call of the editor and collects everything the call can change.
// shot is for tests that look at the page and drops those results.
class EntListEditorScreen : public qvtest::RoomImageScreen {
protected:
    // list, entity and flags go in as the caller's values and hold whatever the editor left in
    // them afterwards. The starting result of -1 is neither of the editor's two outcomes, 0 for
    // handed back and 1 for cancelled.
    struct Run {
        int result = -1;
        std::string list;
        int entity = -1;
        PreviewFlags flags;
    };
    // start is the NPC ID to mark in view mode, and entity the one the cursor opens on in select
    // mode; -1 means none. With the default total of 100 and space of 200, small edits do not
    // raise the space question.
    Run run(const std::string& list, int mode, const std::string& input, PreviewFlags flags = {}, int entity = -1,
            int start = -1, int total = 100, int space = 200) {
        Run r;
        r.list = list;
        r.entity = entity;
        r.flags = flags;
        // The editor can write another room number back through this argument, so the constant
        // cannot be passed directly.
        int roomid = room;
        TextTable texts;
        r.result = runscreen(input, [&] {
            // The size of the stored list is passed because total already includes it: the editor
            // takes it off before adding the size of the working list.
            return editentlist(r.list, mode, r.entity, int(list.size()), total, space, roomid, r.flags, start, rooms,
                               texts);
        });
        return r;
    }
    platform::GridData shot(const std::string& list, int mode, const std::string& input, PreviewFlags flags = {},
                            int entity = -1, int start = -1) {
        // Closing the window ends the run whatever is open at that moment, so callers need not
        // close notices or pickers themselves.
        run(list, mode, input + "shot " + dir.file("l.bmp") + "\nclose\n", flags, entity, start);
        return qvtest::readshot(dir.file("l.bmp"));
    }
};

// A save returns 0 and the rejoined list, without the two bytes after END. A cancel by Esc, button
// or window returns 1 and leaves the caller's list exactly as stored, whatever was edited before.
TEST_F(EntListEditorScreen, EditModeHandsBackTheChangedList) {
    struct Case {
        const char* what;
        std::string input;
        int result;
        std::string list;
    };
    // Row i of the page lies at y 100 + 16i, so a click at y 164 hits row 4, the END row. The
    // popup moves down with the row clicked, so the same point 120, 122 is Cancel for row 0 and
    // Insert for row 1. Editing a record takes its own Enter before the one that saves the list,
    // and Max above sixteen takes one more for its notice, while the refused 256 brings none.
    const Case cases[] = {
        {"Enter with no change gives the parsed list", "key Enter\n", 0, max3 + r0 + r1 + r2 + r3 + end},
        {"the Save button", "click 20 20\n", 0, max3 + r0 + r1 + r2 + r3 + end},
        {"X inserts before the cursor record", "key X\nkey Enter\n", 0, max3 + newrec() + r0 + r1 + r2 + r3 + end},
        {"a click on the END row inserts at once", "click 50 164\nkey Enter\n", 0,
         max3 + r0 + r1 + r2 + r3 + newrec() + end},
        {"X on the END row inserts", "key Down 4\nkey X\nkey Enter\n", 0, max3 + r0 + r1 + r2 + r3 + newrec() + end},
        {"C deletes", "key Down\nkey C\nkey Enter\n", 0, max3 + r0 + r2 + r3 + end},
        {"V swaps the first record with the second", "key V\nkey Enter\n", 0, max3 + r1 + r0 + r2 + r3 + end},
        {"V on the record above END does nothing", "key Down 3\nkey V\nkey Enter\n", 0, max3 + r0 + r1 + r2 + r3 + end},
        {"the END row is never edited, deleted or swapped", "key Down 4\nkey Z\nkey C\nkey V\nkey Enter\n", 0,
         max3 + r0 + r1 + r2 + r3 + end},
        {"the cursor row is shared with the configuration view", "key Tab\nkey Down\nkey Tab\nkey V\nkey Enter\n", 0,
         max3 + r0 + r2 + r1 + r3 + end},
        {"the popup's Delete", "click 50 100\nclick 120 114\nkey Enter\n", 0, max3 + r1 + r2 + r3 + end},
        {"the popup's Insert", "click 50 116\nclick 120 122\nkey Enter\n", 0, max3 + r0 + newrec() + r1 + r2 + r3 + end},
        {"the popup's Cancel", "click 50 100\nclick 120 122\nkey Enter\n", 0, max3 + r0 + r1 + r2 + r3 + end},
        {"the popup's Edit opens the record", "click 50 100\nclick 120 98\nkey Down 8\nkey Z\nkey Enter\nkey Enter\n", 0,
         max3 + bytes({0x00, 0x0F, 0x01, 0x02, 0x00, 0x10, 0x29}) + r1 + r2 + r3 + end},
        {"Z edits the record, Save puts it back", "key Down 2\nkey Z\nkey Down\nkey Z\ntype 4\nkey Enter\nkey Enter\nkey Enter\n",
         0, max3 + r0 + r1 + bytes({0xFF, 0x04, 0x04, 0x05, 0x03, 0x09, 0xCF}) + r3 + end},
        {"a cancelled record edit changes nothing", "key Z\nkey Down 8\nkey Z\nkey Esc\nkey Enter\n", 0,
         max3 + r0 + r1 + r2 + r3 + end},
        {"Max 17 is kept with its notice", "key M\ntype 17\nkey Enter\nkey Enter\nkey Enter\n", 0,
         bytes({17}) + r0 + r1 + r2 + r3 + end},
        {"Max by a click on its field", "click 80 74\ntype 255\nkey Enter\nkey Enter\nkey Enter\n", 0,
         bytes({255}) + r0 + r1 + r2 + r3 + end},
        {"Max 256 is refused without a message", "key M\ntype 256\nkey Enter\nkey Enter\n", 0,
         max3 + r0 + r1 + r2 + r3 + end},
        {"Max 0", "key M\ntype 0\nkey Enter\nkey Enter\n", 0, bytes({0}) + r0 + r1 + r2 + r3 + end},
        {"a cancelled Max entry", "key M\ntype 9\nkey Esc\nkey Enter\n", 0, max3 + r0 + r1 + r2 + r3 + end},
        {"Esc drops every edit", "key X\nkey C\nkey Esc\n", 1, stored},
        {"the Cancel button", "key X\nclick 100 20\n", 1, stored},
        {"a closed window", "key X\nclose\n", 1, stored},
    };
    for (const Case& c : cases) {
        Run r = run(stored, entlistedit, c.input);
        EXPECT_EQ(r.result, c.result) << c.what;
        EXPECT_EQ(hexof(r.list), hexof(c.list)) << c.what;
    }
}

// The last entry acts as the END row whatever its kind, so a list without END protects its last
// record from editing, deletion and swapping. With no entries at all there is no row to insert
// before, and X and a click change nothing.
TEST_F(EntListEditorScreen, ListsWithoutEndOrRecords) {
    struct Case {
        const char* what;
        std::string list, input, expected;
    };
    // The closing clone is a real record, which makes it visible if the editor drops it, changes
    // it or adds an END byte on saving.
    const std::string noend = max3 + r0 + r1;
    const Case cases[] = {
        {"a list without END comes back without END", noend, "key Enter\n", noend},
        {"its last record is the END row", noend, "key Down\nkey Z\nkey C\nkey V\nkey Enter\n", noend},
        {"insertion before it works", noend, "key Down\nkey X\nkey Enter\n", max3 + r0 + newrec() + r1},
        {"a record cut short at the end is gone", max3 + r0 + bytes({0xFF, 0x01}), "key Enter\n", max3 + r0},
        {"Max alone: nothing to insert", max3, "key X\nclick 50 100\nkey Enter\n", max3},
    };
    for (const Case& c : cases) {
        Run r = run(c.list, entlistedit, c.input);
        EXPECT_EQ(r.result, 0) << c.what;
        EXPECT_EQ(hexof(r.list), hexof(c.expected)) << c.what;
    }
}

TEST_F(EntListEditorScreen, SpaceQuestionOnSave) {
    // total 100 of 100 with this list: one more record goes over.
    const int total = 100, space = 100;
    // One inserted record makes the total 100 - 28 + 33 = 105, over the space of 100. Right moves
    // to the refusing answer, which returns to the editor instead of leaving it, so the Esc at the
    // end is what gives result 1.
    Run r = run(stored, entlistedit, "key X\nkey Enter\nkey Right\nkey Enter\nkey Esc\n", {}, -1, -1, total, space);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.list, stored);
    r = run(stored, entlistedit, "key X\nkey Enter\nshot " + dir.file("q.bmp") + "\nkey Enter\n", {}, -1, -1, total, space);
    // Enter alone accepts the question, and the list is handed back although it is over the space.
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(hexof(r.list), hexof(max3 + newrec() + r0 + r1 + r2 + r3 + end));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("q.bmp")), " Total space  ", "exceeded - OK?", 92, 88));
    // Within the space no question comes.
    r = run(stored, entlistedit, "key C\nkey Enter\n", {}, -1, -1, total, space);
    // Deleting a 7-byte record leaves 19 bytes, so the total is 100 - 28 + 19 = 91.
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(hexof(r.list), hexof(max3 + r1 + r2 + r3 + end));
}

// The record inserted by X is row 0, and each stored record is therefore shown one row lower than
// in the stored list.
TEST_F(EntListEditorScreen, EditModePage) {
    platform::GridData s = shot(stored, entlistedit, "key X\n");
    const int p = g.paneltextcolour, l = g.listtextcolour, it = g.indextextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "  Save  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 88, 20, g.buttontextcolour));
    // current: 26 bytes + 7 inserted; total: 100 - 28 + 33 of 200.
    EXPECT_TRUE(qvtest::showstext(s, "current:", 160, 16, p) && qvtest::showstext(s, "  33", 232, 16, p));
    EXPECT_TRUE(qvtest::showstext(s, "total:", 160, 32, p) && qvtest::showstext(s, " 105", 232, 32, p));
    EXPECT_TRUE(qvtest::showsglyph(s, '/', 232, 40, p) && qvtest::showstext(s, " 200", 240, 40, p));
    EXPECT_TRUE(qvtest::showstext(s, "Room", 16, 40, p) && qvtest::showstext(s, "06", 72, 40, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "n/a", 72, 56, g.fieldtextcolour));
    // Max is shown right-aligned in three characters, wide enough for its largest value, 255.
    EXPECT_TRUE(qvtest::showstext(s, "  3", 72, 72, g.fieldtextcolour));
    // Without preview flags the flags field has the colour of a field that does not apply,
    // matching its n/a.
    EXPECT_EQ(s.at(100, 60), qv::palettecolour(g.nafieldcolour));
    // Without flags every row shows its letter.
    const char* letters = "abcdef";
    // The rows are lettered by position, since NPC IDs depend on flags and none were given here.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(qvtest::showsglyph(s, letters[i], 24, 100 + 16 * i, it)) << i;
    EXPECT_TRUE(qvtest::showstext(s, "00 0F", 48, 100, l) && qvtest::showstext(s, "00 00", 120, 100, l));
    EXPECT_TRUE(qvtest::showstext(s, "00 0F", 48, 116, l) && qvtest::showstext(s, "01 02", 120, 116, l));
    EXPECT_TRUE(qvtest::showstext(s, "speech 010", 176, 116, g.infotextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "clone", 48, 132, l) && qvtest::showstext(s, "03 04", 120, 132, l));
    EXPECT_TRUE(qvtest::showstext(s, "FF 07", 48, 148, l) && qvtest::showstext(s, "treasure 09", 176, 148, g.infotextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "shop 03", 176, 164, g.infotextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "END", 48, 180, l));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  LMB:select  M:edit max", 0, 264, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel  tab:config", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:edit  X:insert  C:delete  V:swap", 0, 280, g.helplinetextcolour));

    // Tab switches to the configuration view, and the help lines must follow, as Z selects a
    // setting there instead of editing a record.
    s = shot(stored, entlistedit, "key Tab\n");
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel  tab:list", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:select", 0, 280, g.helplinetextcolour));
}

// Max above 16 is allowed but announced once, and then marked for as long as it stays.
TEST_F(EntListEditorScreen, MaxAboveSixteenAndOverTheSpace) {
    platform::GridData s = shot(stored, entlistedit, "key M\ntype 17\nkey Enter\n");
    EXPECT_TRUE(qvtest::showsdialog(s, " Only sixteen ", " will appear  ", 88, 92));
    s = shot(stored, entlistedit, "key M\ntype 17\nkey Enter\nkey Enter\n");
    EXPECT_TRUE(qvtest::showstext(s, " 17", 72, 72, g.fieldtextcolour));
    // The mark comes straight after the three digits: 72 + 3 * 8 = 96.
    EXPECT_TRUE(qvtest::showsglyph(s, '?', 96, 72, g.warningcolour));
    // Going back to 16 removes the mark and brings no notice of its own, so the script needs no
    // extra Enter at the end.
    s = shot(stored, entlistedit, "key M\ntype 17\nkey Enter\nkey Enter\nkey M\ntype 16\nkey Enter\n");
    EXPECT_TRUE(qvtest::showstext(s, " 16", 72, 72, g.fieldtextcolour));
    EXPECT_FALSE(qvtest::showsglyph(s, '?', 96, 72, g.warningcolour));
    // Over the space the total turns to the warning colour.
    run(stored, entlistedit, "key X\nshot " + dir.file("t.bmp") + "\nclose\n", {}, -1, -1, 100, 100);
    EXPECT_TRUE(qvtest::showstext(qvtest::readshot(dir.file("t.bmp")), " 105", 232, 32, g.warningcolour));
}

// Flag 0 is 0: record 1 (byte 1 0x12) is absent. present, absent, clone,
// treasure, END: NPC IDs 0, none, 1, 2.
const std::string absent = bytes({0x00, 0x12, 0x02, 0x02, 0x00, 0x10, 0x00});
const std::string selectlist = max3 + r0 + absent + r1 + r2 + end;

// The NPC ID counts the records that are present, so it differs from the row once a record is
// absent: the treasure is on row 3 but has ID 2. A refused choice returns no ID, and cancelling
// leaves entity at its entry value.
TEST_F(EntListEditorScreen, SelectModeHandsBackTheNpcId) {
    PreviewFlags flags(16, '\0');
    // None of the normal records here tests flag 9, so its value shows that the flags come back
    // whole and not just where they matter.
    flags[9] = 4;
    struct Case {
        const char* what;
        std::string input;
        int entity;   // on entry
        int result, chosen;
    };
    // Entering with ID 2 puts the cursor on row 3, past the absent record, and one Up from there
    // chooses ID 1. For an absent record or END the script closes a notice with Enter before Esc
    // leaves the editor.
    const Case cases[] = {
        {"Z on the first record", "key Z\n", -1, 0, 0},
        {"a click on the clone", "click 50 132\n", -1, 0, 1},
        {"the treasure after the absent record", "key Down 3\nkey Z\n", -1, 0, 2},
        {"the cursor opens on the NPC named", "key Z\n", 2, 0, 2},
        {"the cursor opens on the NPC named, then moves", "key Up\nkey Z\n", 2, 0, 1},
        {"an absent NPC cannot be chosen", "key Down\nkey Z\nkey Enter\nkey Esc\n", -1, 1, -1},
        {"END cannot be chosen", "key Down 4\nkey Z\nkey Enter\nkey Esc\n", -1, 1, -1},
        {"the Cancel button", "click 20 20\n", 0, 1, 0},
        {"Enter hands the list back", "key Enter\n", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Run r = run(selectlist, entlistselect, c.input, flags, c.entity);
        EXPECT_EQ(r.result, c.result) << c.what;
        EXPECT_EQ(r.entity, c.chosen) << c.what;
        EXPECT_EQ(hexof(r.flags), hexof(flags)) << c.what;
        EXPECT_EQ(r.list, selectlist) << c.what;
    }
    // The flags come back as the editor changed them.
    Run r = run(selectlist, entlistselect, "key Tab\nkey Down\nkey Z\nkey Z\ntype 7\nkey Enter\nkey Enter\nkey Up\nkey Tab\nkey Z\n",
                flags);
    // The Up before the second Tab is needed because both views share the cursor row: going down
    // to the flags setting also moved the list to row 1, where the absent record cannot be chosen.
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.entity, 0);
    PreviewFlags changed = flags;
    // Record 1 needs flag 0 to be at least 1 and below 2, so the value 7 leaves it absent, and
    // record 0 keeps ID 0.
    changed[0] = 7;
    EXPECT_EQ(hexof(r.flags), hexof(changed));
    // Without flags every normal record counts, and the selection hands back
    // sixteen zero flags.
    r = run(selectlist, entlistselect, "key Down\nkey Z\n");
    EXPECT_EQ(r.result, 0);
    // With flags given, this same row had no ID. Without them it counts and gets ID 1.
    EXPECT_EQ(r.entity, 1);
    EXPECT_EQ(hexof(r.flags), hexof(PreviewFlags(16, '\0')));
    EXPECT_EQ(r.list, selectlist);
}

// Two refusals with different texts: a record without an NPC ID, and one whose ID is shown but
// cannot be chosen.
TEST_F(EntListEditorScreen, SelectModeNotices) {
    PreviewFlags flags(16, '\0');
    platform::GridData s = shot(selectlist, entlistselect, "key Down\nkey Z\n", flags);
    EXPECT_TRUE(qvtest::showsdialog(s, "  No NPC ID   ", "  to select   ", 92, 92));
    // Sixteen counted records: NPC ID 15 is record 15, on the second page.
    s = shot(normals(17), entlistselect, "key Z\n", flags, 15);
    EXPECT_TRUE(qvtest::showsdialog(s, "Cannot select ", " this NPC ID  ", 92, 92));
    // After the notice the editor is still open on row 15, so one Up reaches row 14, whose ID is
    // accepted.
    Run r = run(normals(17), entlistselect, "key Z\nkey Enter\nkey Up\nkey Z\n", flags, 15);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.entity, 14);
    // The record after it has NPC ID 16: no ID to select.
    s = shot(normals(17), entlistselect, "key Down\nkey Z\n", flags, 15);
    EXPECT_TRUE(qvtest::showsdialog(s, "  No NPC ID   ", "  to select   ", 92, 92));
}

// Records that are present show their ID digit and the valid colour, and absent ones a blank and
// the invalid colour.
TEST_F(EntListEditorScreen, PageWithPreviewFlags) {
    PreviewFlags flags(16, '\0');
    // Byte 1 of that record is 0x35: present from 3 up to but not including 5. Value 3 is the
    // lowest that lets it appear.
    flags[1] = 3;   // record 4 (flag 1, 3..4) present
    const std::string list = max3 + r0 + absent + r1 + r2 + r3 + end;
    platform::GridData s = shot(list, entlistselect, "", flags);
    const int v = g.validtextcolour, iv = g.invalidtextcolour, it = g.indextextcolour;
    EXPECT_TRUE(qvtest::showstext(s, " Cancel ", 16, 20, g.buttontextcolour));
    // One hexadecimal digit for each of the sixteen flags, starting with flag 0, so flag 1 is the
    // second digit.
    EXPECT_TRUE(qvtest::showstext(s, "0300000000000000", 72, 56, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "0", 24, 100, it) && qvtest::showstext(s, "00 0F", 48, 100, v));
    // The absent record: no digit, the invalid colour; the IDs after it skip it.
    EXPECT_TRUE(qvtest::showsglyph(s, ' ', 24, 116, it));
    EXPECT_TRUE(qvtest::showstext(s, "00 12", 48, 116, iv));
    EXPECT_TRUE(qvtest::showstext(s, "1", 24, 132, it) && qvtest::showstext(s, "clone", 48, 132, v));
    // The clone shows the response of the last full record that is shown.
    EXPECT_TRUE(qvtest::showstext(s, "speech 010", 176, 132, g.infotextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "2", 24, 148, it) && qvtest::showstext(s, "3", 24, 164, it));
    // END is neither present nor absent and keeps the plain list colour.
    EXPECT_TRUE(qvtest::showstext(s, "END", 48, 180, g.listtextcolour));
    // A point in the picture cell of rows 0 and 1. Behind a present record lies the game's colour
    // 0, and behind an absent one the plain sprite background.
    EXPECT_EQ(s.at(97, 97), qv::palettecolour(g.gamecolours[0]));
    EXPECT_EQ(s.at(97, 113), qv::palettecolour(g.spritebgcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel  tab:config", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:select  X:preview  C:see map", 0, 280, g.helplinetextcolour));
}

// The argument start names an NPC ID and not a row, so the marked row has to be worked out from
// the flags and again whenever they change.
TEST_F(EntListEditorScreen, ViewModeOpensOnTheMarkedNpc) {
    PreviewFlags flags(16, '\0');
    // NPC ID 10 is record 10: the page from record 8, its digit marked.
    platform::GridData s = shot(normals(12), entlistview, "", flags, -1, 10);
    EXPECT_TRUE(qvtest::showstext(s, "8", 24, 100, g.indextextcolour));
    // IDs are shown as one hexadecimal digit, so ID 10 is A, two rows below record 8: 100 + 2 * 16
    // = 132.
    EXPECT_TRUE(qvtest::showstext(s, "A", 24, 132, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, "B", 24, 148, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Exit  ", 16, 20, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " Z:see map  X:preview  ", 0, 280, g.helplinetextcolour));
    // The mark follows NPC ID 3 once record 0 (flag 1 = 0 only) is absent.
    const std::string list = bytes({0x05, 0x01, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00}) + normals(5).substr(1);
    s = shot(list, entlistview, "", flags, -1, 3);
    // Flag 1 is still 0, so record 0 is present and ID 3 is record 3, at 100 + 3 * 16 = 148.
    EXPECT_TRUE(qvtest::showstext(s, "3", 24, 148, g.warningcolour));
    // The script opens the flags from the configuration view, goes down to flag 1 and sets it to
    // 1. Record 0 then drops out and the IDs move down one row.
    s = shot(list, entlistview, "key Tab\nkey Down\nkey Z\nkey Down\nkey Z\ntype 1\nkey Enter\nkey Enter\nkey Tab\n", flags,
             -1, 3);
    // Record 3 now has ID 2 and must lose the warning colour, which passes to record 4 with ID 3.
    EXPECT_TRUE(qvtest::showstext(s, "2", 24, 148, g.indextextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "3", 24, 164, g.warningcolour));
    // Enter in view mode hands the list back as parsed; Esc leaves.
    Run r = run(stored, entlistview, "key Enter\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(hexof(r.list), hexof(max3 + r0 + r1 + r2 + r3 + end));
    r = run(stored, entlistview, "key Esc\n");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.list, stored);
}

// Row labels are a single character. Letters run out after z, the record with index 25, and IDs
// after F; beyond these a dots glyph stands in.
TEST_F(EntListEditorScreen, LettersPastZAndIdsPastFifteen) {
    platform::GridData s = shot(normals(30), entlistedit, "key Down 30\n");
    // The page ends on END (record 30): rows for records 22..30.
    EXPECT_TRUE(qvtest::showsglyph(s, 'w', 24, 100, g.indextextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, 'z', 24, 148, g.indextextcolour));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 24, 164, g.indextextcolour));
    // With flags given the labels are NPC IDs, and record 22 has ID 22, too large for one digit.
    s = shot(normals(30), entlistview, "key Down 30\n", PreviewFlags(16, '\0'));
    EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 24, 100, g.indextextcolour));
}

// An empty list never opens the page: it writes two console lines, shows a notice and returns 1,
// the same result as a cancel. The single Enter closes the notice.
TEST_F(EntListEditorScreen, EmptyListGivesANotice) {
    Run r = run("", entlistedit, "shot " + dir.file("n.bmp") + "\nkey Enter\n");
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.list.empty());
    EXPECT_TRUE(console("debug: no-npc message"));
    EXPECT_TRUE(console("roomid 06"));
    EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(dir.file("n.bmp")), "Room contains ", "   no NPCs    ", 92, 92));
    // Without a room the line shows the byte of -1.
    std::string list;
    // Called directly and not through run, which passes the fixed room.
    int entity = -1, roomid = -1;
    PreviewFlags flags;
    TextTable texts;
    EXPECT_EQ(runscreen("key Enter\n", [&] {
                  return editentlist(list, entlistview, entity, 0, 0, 0, roomid, flags, -1, rooms, texts);
              }),
              1);
    EXPECT_TRUE(console("roomid FF"));
}

}  // namespace

namespace {

// A preview depends on the kind of response, so a clone, which has none of its own, and a treasure
// are refused with different notices.
TEST_F(EntListEditorScreen, PreviewsAndTheRoomView) {
    PreviewFlags flags(16, '\0');
    // X on a clone cannot preview; X on a treasure has no preview of its kind.
    platform::GridData s = shot(stored, entlistview, "key Down\nkey X\n");
    EXPECT_TRUE(qvtest::showsdialog(s, "Cannot preview", "clone response", 88, 88));
    s = shot(stored, entlistselect, "key Down 2\nkey X\n", flags);
    EXPECT_TRUE(qvtest::showsdialog(s, "No preview for", "  this type   ", 88, 92));
    // Z and C in view mode and C in select mode open the room view (Esc leaves
    // it, a second Esc the editor); X on END does nothing.
    struct Case {
        int mode;
        std::string input;
    };
    // The last script has a single Esc because neither X nor Z opens anything on END, while the
    // others need one Esc for the room view and one for the editor.
    const Case cases[] = {
        {entlistview, "key Z\nkey Esc\nkey Esc\n"},
        {entlistview, "key Down\nkey C\nkey Esc\nkey Esc\n"},
        {entlistview, "click 50 148\nkey Esc\nkey Esc\n"},
        {entlistselect, "key Down 3\nkey C\nkey Esc\nkey Esc\n"},
        {entlistview, "key Down 4\nkey X\nkey Z\nkey Esc\n"},
    };
    for (const Case& c : cases) {
        Run r = run(stored, c.mode, c.input, flags);
        EXPECT_EQ(r.result, 1) << c.input;
        EXPECT_EQ(r.list, stored) << c.input;
    }
}

// Whether the room can be changed depends on the mode and on the room given: edit mode allows it,
// and view mode allows it when called with -1, which then starts at room 0.
TEST_F(EntListEditorScreen, RoomFieldWhenChangeable) {
    struct Case {
        const char* what;
        int mode, roomid;
        std::string input;
        int after;
    };
    // The room list opens on the current room, so Down 2 from room 6 gives 8. Where the field is
    // fixed, the click opens nothing and one Esc is enough to leave.
    const Case cases[] = {
        {"edit mode: a click on the field", entlistedit, room, "click 70 40\nkey Down\nkey Z\nkey Esc\n", room + 1},
        {"configuration view, Z on row 0", entlistedit, room, "key Tab\nkey Z\nkey Down 2\nkey Z\nkey Esc\n", room + 2},
        {"a cancelled room list", entlistedit, room, "click 70 40\nkey Esc\nkey Esc\n", room},
        {"view mode with a room given: fixed", entlistview, room, "click 70 40\nkey Esc\n", room},
        {"view mode without a room: room 0, changeable", entlistview, -1, "click 70 40\nkey Down\nkey Z\nkey Esc\n", 1},
    };
    for (const Case& c : cases) {
        std::string list = stored;
        int entity = -1, roomid = c.roomid;
        PreviewFlags flags;
        TextTable texts;
        EXPECT_EQ(runscreen(c.input, [&] {
                      return editentlist(list, c.mode, entity, int(list.size()), 0, 0, roomid, flags, -1, rooms, texts);
                  }),
                  1)
            << c.what;
        // The new room is written back at once and survives the Esc that ends the editor with
        // result 1, unlike edits to the list, which are dropped.
        EXPECT_EQ(roomid, c.after) << c.what;
        EXPECT_EQ(list, stored) << c.what;
    }
}

// A round trip over the lists of the room image: splitting and rejoining without an edit must give
// the same bytes.
TEST_F(EntListEditorScreen, EveryListOfTheRoomImageComesBackAsStored) {
    qvtest::RoomImage img = qvtest::makeroomimage();
    int checked = 0;
    for (size_t i = 0; i < img.entlists.size(); ++i) {
        const std::string& list = img.entlists[i];
        // Lists that do not end with the END byte are passed over, since bytes after END and a
        // record cut short are dropped on saving and such a list could come back shorter.
        if (list.empty() || static_cast<unsigned char>(list.back()) != 0x81) continue;
        // The default total holds for a list of any length here: its size is taken off and the
        // same size added again, so no space question interrupts the script.
        Run r = run(list, entlistedit, "key Enter\n");
        EXPECT_EQ(r.result, 0) << i;
        EXPECT_EQ(hexof(r.list), hexof(list)) << i;
        ++checked;
    }
    // Without this the test would also pass if the filter above had skipped every list.
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

// Both rows use the same list, so the mark can come from the room number alone and not from the
// bytes being edited.
TEST_F(EntListEditorScreen, RoomWithoutAnEntityListIsMarked) {
    // Room 0's flags have bit 7 set; room 6's have it clear.
    struct Case {
        int roomid;
        bool marked;
    };
    const Case cases[] = {{0, true}, {room, false}};
    for (const Case& c : cases) {
        std::string list = stored;
        int entity = -1, roomid = c.roomid;
        PreviewFlags flags;
        TextTable texts;
        runscreen("shot " + dir.file("m.bmp") + "\nclose\n", [&] {
            return editentlist(list, entlistedit, entity, int(list.size()), 0, 0, roomid, flags, -1, rooms, texts);
        });
        platform::GridData s = qvtest::readshot(dir.file("m.bmp"));
        // The mark follows the two digits of the room number: 72 + 2 * 8 = 88.
        EXPECT_EQ(qvtest::showsglyph(s, '?', 88, 40, g.warningcolour), c.marked) << c.roomid;
    }
}

}  // namespace

namespace {

// The editor works on flags of its own and has two ways to give them back. The optional last
// argument receives them at every exit, while the flags argument takes them over when an NPC is
// chosen in select mode.
TEST_F(EntListEditorScreen, WorkingFlagsAreLeftForTheCallerHoweverItEnds) {
    // Flag 0 set to 7 in the configuration view, back in the list on row 0.
    const std::string setflag = "key Tab\nkey Down\nkey Z\nkey Z\ntype 7\nkey Enter\nkey Enter\nkey Up\nkey Tab\n";
    PreviewFlags given(16, '\0');
    // A flag that the script does not touch, to show that the rest of the flags come through with
    // the changed one.
    given[9] = 4;
    PreviewFlags changed = given;
    changed[0] = 7;
    struct Case {
        const char* what;
        std::string list;
        int mode;
        std::string input;
        int result;
        PreviewFlags left;      // in the caller's string for the next call
        PreviewFlags flags;     // the flags argument afterwards
    };
    // Saving in edit mode and Enter in view mode both return 0, yet leave the flags argument as
    // given, so the result alone does not tell whether it was updated.
    const Case cases[] = {
        {"view mode, Esc", stored, entlistview, setflag + "key Esc\n", 1, changed, given},
        {"view mode, Enter", stored, entlistview, setflag + "key Enter\n", 0, changed, given},
        {"view mode, the window closed", stored, entlistview, setflag + "close\n", 1, changed, given},
        {"view mode, nothing changed", stored, entlistview, "key Esc\n", 1, given, given},
        {"edit mode, Cancel", stored, entlistedit, setflag + "click 90 20\n", 1, changed, given},
        {"edit mode, Save", stored, entlistedit, setflag + "key Enter\n", 0, changed, given},
        {"select mode, Esc", selectlist, entlistselect, setflag + "key Esc\n", 1, changed, given},
        {"select mode, an NPC chosen", selectlist, entlistselect, setflag + "key Z\n", 0, changed, changed},
        {"an empty list", "", entlistview, "key Enter\n", 1, given, given},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string list = c.list;
        int entity = -1, roomid = room;
        // left starts empty, so the rows that expect the given flags prove that the editor writes
        // it even when nothing changed or the list is empty.
        PreviewFlags flags = given, left;
        TextTable texts;
        int result = runscreen(c.input, [&] {
            return editentlist(list, c.mode, entity, int(list.size()), 0, 10, roomid, flags, -1, rooms, texts, &left);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(hexof(left), hexof(c.left));
        EXPECT_EQ(hexof(flags), hexof(c.flags));
    }
}

}  // namespace
