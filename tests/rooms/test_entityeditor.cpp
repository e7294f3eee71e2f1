// The single-entity editor, headless on the room image: each field's edit
// by keys and clicks, checked by the record's bytes after Save; what a clone
// inherits; and Cancel.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/entityeditor.h"
#include "rooms/npcpics.h"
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

// Runs the editor on the middle entry of a three-entry list from a script of keys and clicks. edit
// returns the record's bytes afterwards, and shot goes through edit as well but returns the
// picture of the screen taken on the way.
class EntityEditor : public qvtest::RoomImageScreen {
protected:
    // Edits record 1 (after a normal record with picture byte 0x6B) of a list
    // ending in END; the record as it comes back.
    std::string edit(const std::string& rec, const std::string& input) {
        // The record under test must not be the last one, since the last entry serves as the END
        // row. The normal record before it is what a clone inherits its picture from.
        EntityWorkList list = splitentitylist(bytes({0x02, 0x00, 0x0F, 0x01, 0x01, 0x00, 0x10, 0x6B}) + rec + bytes({0x81}));
        // Fails when rec is not exactly one whole record, because the split would then find
        // another number of entries and index 1 would not be the record meant.
        EXPECT_EQ(list.records.size(), 3u);
        runscreen(input, [&] {
            editentity(list, 1, inheritedpicture(list, 1), room, rooms, room);
            return 0;
        });
        // The kind is stored beside the bytes, so a type change has to update both; a stale kind
        // would make later list operations treat the record as its old type.
        EXPECT_EQ(list.kinds[1], entitykind(static_cast<unsigned char>(list.records[1][0])));
        return list.records[1];
    }
    // The screen after input; leave are the keys that then close what is open.
    platform::GridData shot(const std::string& rec, const std::string& input, const std::string& leave = "key Esc\n") {
        // The picture is taken before the leave keys run. The default single Esc closes the editor
        // itself; a script that leaves a notice or an entry open needs one more Esc for each.
        // Every call writes the same file, so a second shot in a test replaces the first.
        edit(rec, input + "shot " + dir.file("e.bmp") + "\n" + leave);
        return qvtest::readshot(dir.file("e.bmp"));
    }
};

const std::string normal = bytes({0x03, 0x21, 0x05, 0x06, 0x00, 0x10, 0x25});
const std::string treasure = bytes({0xFF, 0x00, 0x05, 0x06, 0x03, 0x00, 0xCF});
const std::string clone = bytes({0x80, 0x0A, 0x4C});

// A function rather than a constant like the records above, so g.stextfirst is read when a test
// runs and not while this file's constants are being initialised.
std::string speechdefault(int x, int y) {
    return bytes({0x00, 0x0F, x, y, g.stextfirst >> 8, g.stextfirst & 0xFF, 0x00});
}

// The final Enter of a script saves the record, and any Enter before it answers an entry, a
// chooser or a notice. That is why the flag id row needs two, while the include row on a treasure
// needs one: nothing opens there.
TEST_F(EntityEditor, EditsEachFieldOnTheBytes) {
    struct Case {
        const char* what;
        std::string rec, input, expected;
    };
    // Fields lie 16 pixels apart from the type at y 68, so Down n and a click near y 68 + 16n
    // reach the same field: Down 9 and a click at y 212 are both the static toggle. Clicking
    // static and touchy turns 0xCF into 0xCF ^ 0x80 ^ 0x40 = 0x0F. A new response kind also resets
    // the id, here to g.shopfirst.
    const Case cases[] = {
        {"normal to treasure", normal, "key Z\nkey Down\nkey Z\nkey Enter\n", treasure},
        {"treasure back to normal", treasure, "key Z\nkey Enter\nkey Enter\n", speechdefault(5, 6)},
        {"a long-form clone to clone", bytes({0x85, 0x0A, 0x4C}), "key Z\nkey Down 2\nkey Enter\nkey Enter\n",
         bytes({0x80, 0x0A, 0x0C})},
        {"a clone to clone", clone, "key Z\nkey Down 2\nkey Z\nkey Enter\n", clone},
        {"an unnamed record to normal", bytes({0x20, 0x11, 0x07, 0x08, 0x01, 0x10, 0x00}), "click 130 66\nclick 140 92\nkey Enter\n",
         speechdefault(0, 0)},
        {"the type chooser's Cancel", normal, "key Z\nclick 130 70\nkey Enter\n", normal},
        {"the type chooser's Esc", normal, "key Z\nkey Down\nkey Esc\nkey Enter\n", normal},
        {"flag id", normal, "key Down\nkey Z\ntype a\nkey Enter\nkey Enter\n",
         bytes({0x0A, 0x21, 0x05, 0x06, 0x00, 0x10, 0x25})},
        {"chest id", treasure, "click 130 84\ntype 4e\nkey Enter\nkey Enter\n",
         bytes({0xFF, 0x4E, 0x05, 0x06, 0x03, 0x00, 0xCF})},
        {"include 3 on 2F", bytes({0x00, 0x2F, 1, 1, 0, 0x10, 0}), "key Down 2\nkey Z\ntype 3\nkey Enter\nkey Enter\n",
         bytes({0x00, 0x3F, 1, 1, 0, 0x10, 0})},
        {"exclude 5 on 2F", bytes({0x00, 0x2F, 1, 1, 0, 0x10, 0}), "key Down 3\nkey Z\ntype 5\nkey Enter\nkey Enter\n",
         bytes({0x00, 0x25, 1, 1, 0, 0x10, 0})},
        {"include of a treasure does nothing", treasure, "key Down 2\nkey Z\nkey Enter\n", treasure},
        {"location by the room view", normal, "key Down 4\nkey Z\nkey Right\nkey Down\nkey Z\nkey Enter\n",
         bytes({0x03, 0x21, 0x06, 0x07, 0x00, 0x10, 0x25})},
        {"a clone's location keeps its facing", clone, "key Down 4\nkey Z\nkey Left\nkey Z\nkey Enter\n",
         bytes({0x80, 0x09, 0x4C})},
        {"response kind shop", normal, "key Down 5\nkey Z\nkey Down 2\nkey Z\nkey Enter\n",
         bytes({0x03, 0x21, 0x05, 0x06, 0x04, g.shopfirst, 0x25})},
        {"a cancelled kind", normal, "key Down 5\nkey Z\nkey Esc\nkey Enter\n", normal},
        {"a normal's picture keeps the toggles", bytes({0x00, 0x0F, 1, 1, 0, 0x10, 0xC8}),
         "key Down 7\nkey Z\nclick 177 157\nkey Enter\n", bytes({0x00, 0x0F, 1, 1, 0, 0x10, 0xEC})},
        {"a clone's picture keeps only the facing", clone, "key Down 7\nkey Z\nclick 177 157\nkey Enter\n",
         bytes({0x80, 0x0A, 0x8C})},
        {"no anim.", normal, "key Down 8\nkey Z\nkey Enter\n", bytes({0x03, 0x21, 0x05, 0x06, 0x00, 0x10, 0x2D})},
        {"static and touchy by clicks", treasure, "click 130 212\nclick 130 228\nkey Enter\n",
         bytes({0xFF, 0x00, 0x05, 0x06, 0x03, 0x00, 0x0F})},
        {"a clone's toggle", clone, "key Down 9\nkey Z\nkey Enter\nkey Enter\n", clone},
        {"the Save button", normal, "key Down 8\nkey Z\nclick 60 40\n", bytes({0x03, 0x21, 0x05, 0x06, 0x00, 0x10, 0x2D})},
        {"Esc drops the edits", normal, "key Down 8\nkey Z\nkey Esc\n", normal},
        {"the Cancel button", normal, "key Down 8\nkey Z\nclick 150 40\n", normal},
        {"a closed window", normal, "key Down 8\nkey Z\nclose\n", normal},
    };
    // Every row gets a freshly built list, so the rows do not depend on their order.
    for (const Case& c : cases) EXPECT_EQ(hexof(edit(c.rec, c.input)), hexof(c.expected)) << c.what;
}

// The response id of these kinds is one byte made in two steps: the chosen kind or ride type goes
// into the top two bits, the id or tile into the low six. Nothing is stored until the second step
// succeeds, so a cancelled or refused id also loses the new kind and the byte stays 0x05.
TEST_F(EntityEditor, SoundIdAndUnderTileSteps) {
    struct Case {
        const char* what;
        std::string rec, input, expected;
    };
    // The sound kinds and ride types come from pickoption, then the id or the
    // metatile under the vehicle.
    const std::string sound = bytes({0x00, 0x0F, 1, 1, 0x07, 0x05, 0x00});
    // 0x45 is ride type 1 over tile 5. Choosing type 2 and moving one tile down the picker gives
    // 0x80 | 0x06 = 0x86.
    const std::string vehicle = bytes({0x00, 0x0F, 1, 1, 0x0C, 0x45, 0x00});
    const Case cases[] = {
        {"sound id 3F with kind 2", sound, "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\ntype 3f\nkey Enter\nkey Enter\n",
         bytes({0x00, 0x0F, 1, 1, 0x07, 0xBF, 0x00})},
        {"a cancelled id drops the chosen kind", sound,
         "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\ntype 3\nkey Esc\nkey Enter\n", sound},
        {"id 40 is refused", sound, "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\ntype 40\nkey Enter\nkey Enter\n",
         sound},
        {"a cancelled sound kind", sound, "key Down 6\nkey Z\nkey Esc\nkey Enter\n", sound},
        {"the under-tile", vehicle, "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\nkey Down\nkey Z\nkey Enter\n",
         bytes({0x00, 0x0F, 1, 1, 0x0C, 0x86, 0x00})},
        {"a cancelled under-tile", vehicle, "key Down 6\nkey Z\nkey Down 2\nkey Z\nkey Enter\nkey Esc\nkey Enter\n", vehicle},
    };
    for (const Case& c : cases) EXPECT_EQ(hexof(edit(c.rec, c.input)), hexof(c.expected)) << c.what;
}

// The notice appears between the two steps. The three Esc keys close the notice, then the entry or
// tile picker behind it, then the editor.
TEST_F(EntityEditor, SoundAndUnderTileNotices) {
    const std::string sound = bytes({0x00, 0x0F, 1, 1, 0x07, 0x05, 0x00});
    platform::GridData s = shot(sound, "key Down 6\nkey Z\nkey Z\n", "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(s, "    Enter     ", "   sound ID   ", 92, 88));
    s = shot(bytes({0x00, 0x0F, 1, 1, 0x0C, 0x45, 0x00}), "key Down 6\nkey Z\nkey Z\n", "key Esc\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(s, "    Select    ", "  under-tile  ", 88, 88));
}

// The condition byte 0x21 splits into include 2 and exclude 1, each shown in a field of its own.
TEST_F(EntityEditor, FieldsOfANormalRecord) {
    platform::GridData s = shot(bytes({0x03, 0x21, 0x05, 0x06, 0x03, 0x10, 0x25}), "");
    const int f = g.fieldtextcolour, p = g.paneltextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "   Save   ", 52, 40, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Type", 52, 68, p) && qvtest::showstext(s, "normal", 132, 68, f));
    EXPECT_TRUE(qvtest::showstext(s, "Flag ID", 52, 84, p) && qvtest::showstext(s, " 3", 132, 84, f));
    EXPECT_TRUE(qvtest::showstext(s, "Include", 52, 100, p) && qvtest::showstext(s, "2", 132, 100, f));
    EXPECT_TRUE(qvtest::showstext(s, "Exclude", 52, 116, p) && qvtest::showstext(s, "1", 132, 116, f));
    EXPECT_TRUE(qvtest::showstext(s, "05 06", 132, 132, f));
    // A treasure response on a normal record is marked.
    EXPECT_TRUE(qvtest::showstext(s, "treasure", 132, 148, f));
    EXPECT_TRUE(qvtest::showsglyph(s, '?', 211, 148, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, " 10", 132, 164, f));
    // 0x25 has 5 in its low three bits and 2 in bits 4 and 5, shown as picture/facing.
    EXPECT_TRUE(qvtest::showstext(s, "5/2", 132, 180, f));
    // From the top the boxes stand for bits 0x08, 0x80 and 0x40, which are all clear in 0x25.
    EXPECT_TRUE(qvtest::showsbox(s, g.offglyph, 132, 196, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(s, g.offglyph, 132, 212, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(s, g.offglyph, 132, 228, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
}

// Both marks appear at once here: chest id 0xFF is wrong, and a speech response does not suit a
// treasure.
TEST_F(EntityEditor, FieldsOfATreasureWithAWrongChest) {
    platform::GridData s = shot(bytes({0xFF, 0xFF, 0x05, 0x06, 0x01, 0x10, 0xCF}), "");
    const int f = g.fieldtextcolour;
    EXPECT_TRUE(qvtest::showstext(s, "Chest ID", 52, 84, g.paneltextcolour) && qvtest::showstext(s, "FF", 132, 84, f));
    // The mark follows the two characters of the id directly: 132 + 2 * 8 = 148.
    EXPECT_TRUE(qvtest::showsglyph(s, '?', 148, 84, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, "speech", 132, 148, f) && qvtest::showsglyph(s, '?', 211, 148, g.warningcolour));
    EXPECT_TRUE(qvtest::showstext(s, "110", 132, 164, f));
    EXPECT_TRUE(qvtest::showstext(s, "7/0", 132, 180, f));
    EXPECT_TRUE(qvtest::showsbox(s, g.onglyph, 132, 196, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(s, g.onglyph, 132, 212, g.togglecolour, g.togglemarkcolour));
    EXPECT_TRUE(qvtest::showsbox(s, g.onglyph, 132, 228, g.togglecolour, g.togglemarkcolour));
    EXPECT_EQ(s.at(130, 108), qv::palettecolour(g.nafieldcolour));   // no include for a treasure
}

// A clone stores a place and a facing, so the remaining fields show dashes, n/a or the value
// inherited from the record before it.
TEST_F(EntityEditor, CloneShowsWhatItInherits) {
    // The picture byte before it is 0x6B: slot 3, no animation and touchy on, static off.
    platform::GridData s = shot(clone, "");
    const int f = g.fieldtextcolour, u = g.toggleunknowncolour, m = g.togglemarkcolour;
    EXPECT_TRUE(qvtest::showstext(s, "clone", 132, 68, f));
    EXPECT_TRUE(qvtest::showstext(s, "--", 132, 84, f));
    EXPECT_TRUE(qvtest::showstext(s, "0A 0C", 132, 132, f));
    EXPECT_TRUE(qvtest::showstext(s, "n/a", 132, 148, f) && qvtest::showstext(s, "n/a", 132, 164, f));
    // The facing is the clone's own, 0x4C >> 6 = 1, and not the 2 held in the inherited 0x6B. The
    // picture slot belongs to the earlier record and is shown as a dash.
    EXPECT_TRUE(qvtest::showstext(s, "-/1", 132, 180, f));
    // Inherited toggles are drawn in the unknown colour, which sets them apart from toggles stored
    // in the record itself.
    EXPECT_TRUE(qvtest::showsbox(s, g.onglyph, 132, 196, u, m));
    EXPECT_TRUE(qvtest::showsbox(s, g.offglyph, 132, 212, u, m));
    EXPECT_TRUE(qvtest::showsbox(s, g.onglyph, 132, 228, u, m));

    // Pressing Z on an inherited toggle explains why it cannot change, so one Esc is for the
    // notice and one for the editor.
    s = shot(clone, "key Down 9\nkey Z\n", "key Esc\nkey Esc\n");
    EXPECT_TRUE(qvtest::showsdialog(s, "Inherited from", " previous NPC ", 88, 88));
}

}  // namespace
