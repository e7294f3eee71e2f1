// The preview flags editor: entries by keys and clicks land in their own
// flag's byte, cancelling hands nothing back, and a short string becomes
// sixteen zeros with a warning.
#include <string>

#include "frame/values.h"
#include "rooms/previewflags.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Adds nothing to the screen fixture; the name groups the tests.
class PreviewFlagsEditor : public qvtest::ScreenTest {};

// Flag i holds i + 1 and the last one 0, so no two flags share a value and an entry that lands in
// the wrong byte shows.
const std::string start = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0});

// Takes the string by value, so start itself is never changed. The index must be inside the
// string.
std::string with(std::string s, int i, int v) {
    s[size_t(i)] = static_cast<char>(v);
    return s;
}

TEST_F(PreviewFlagsEditor, EntriesChangeOnlyTheirFlag) {
    struct Case {
        const char* what;
        std::string input;
        int result;
        std::string flags;
    };
    // Flags 0 to 7 stand in the left column and 8 to F in the right, so Right and Down 2 reach
    // flag 10. Down 9 stops at row 7, and Right from there is flag 15. In the key cases the first
    // Enter ends the entry and the second saves.
    const Case cases[] = {
        {"flag A by keys", "key Right\nkey Down 2\nkey Z\ntype 3\nkey Enter\nkey Enter\n", 0, with(start, 10, 3)},
        {"flag F by keys, saved by the button", "key Down 9\nkey Right\nkey Z\ntype c\nkey Enter\nclick 56 64\n", 0,
         with(start, 15, 0xC)},
        {"left column again", "key Right\nkey Left\nkey Down\nkey Z\ntype 0\nkey Enter\nkey Enter\n", 0,
         with(start, 1, 0)},
        {"a click at x 20 edits flag 1", "click 20 104\ntype 9\nkey Enter\nkey Enter\n", 0, with(start, 1, 9)},
        {"a click on the right column", "click 200 211\ntype 7\nkey Enter\nclick 135 79\n", 0, with(start, 15, 7)},
        {"a click at x 250 does nothing", "click 250 104\nkey Enter\n", 0, start},
        {"a cancelled entry keeps the value", "key Z\ntype 5\nkey Esc\nkey Enter\n", 0, start},
        {"an empty entry keeps the value", "key Z\nkey Enter\nkey Enter\n", 0, start},
        {"Esc after an edit", "key Z\ntype 5\nkey Enter\nkey Esc\n", 1, start},
        {"the Cancel button", "key Z\ntype 5\nkey Enter\nclick 231 64\n", 1, start},
        {"a closed window", "key Z\ntype 5\nkey Enter\nclose\n", 1, start},
    };
    for (const Case& c : cases) {
        PreviewFlags flags = start;
        // On cancel the edits must not reach this string, so it has to equal start again.
        EXPECT_EQ(runscreen(c.input, [&] { return editflags(flags); }), c.result) << c.what;
        EXPECT_EQ(hexof(flags), hexof(c.flags)) << c.what;
    }
}

TEST_F(PreviewFlagsEditor, ShowsTheValuesInTwoColumns) {
    // Flag 3 is in row 3, so its two digits are looked for at y 88 + 16 * 3 = 136.
    PreviewFlags flags = with(start, 3, 0x1C);   // kept in two digits until edited
    runscreen("shot " + dir.file("flags.bmp") + "\nkey Esc\n", [&] { return editflags(flags); });
    platform::GridData s = qvtest::readshot(dir.file("flags.bmp"));
    EXPECT_TRUE(qvtest::showstext(s, "   Save   ", 56, 68, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "  Cancel  ", 152, 68, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "flag 0", 56, 88, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "flag A", 152, 120, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "1", 120, 88, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "1C", 120, 136, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "B", 216, 120, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "0", 216, 200, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " enter:save  esc:cancel", 0, 280, g.helplinetextcolour));
    EXPECT_EQ(hexof(flags), hexof(with(start, 3, 0x1C)));
}

// Each short string is tried twice: saving hands back sixteen zeros, while cancelling leaves the
// short string itself. The zeros thus belong to the editor's own copy until it is saved.
TEST_F(PreviewFlagsEditor, ShortStringGivesSixteenZeros) {
    for (const std::string& given : {std::string(), bytes({5, 5, 5})}) {
        PreviewFlags flags = given;
        EXPECT_EQ(runscreen("shot " + dir.file("zero.bmp") + "\nkey Enter\n", [&] { return editflags(flags); }), 0);
        EXPECT_TRUE(console("warning: editflags called with undersize string"));
        EXPECT_EQ(hexof(flags), hexof(std::string(16, '\0')));
        platform::GridData s = qvtest::readshot(dir.file("zero.bmp"));
        // i / 8 picks the column and i % 8 the row: flag 10 is at x 216, y 120.
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(qvtest::showstext(s, "0", 120 + 96 * (i / 8), 88 + 16 * (i % 8), g.fieldtextcolour)) << i;
        flags = given;
        EXPECT_EQ(runscreen("key Esc\n", [&] { return editflags(flags); }), 1);
        EXPECT_EQ(flags, given);
    }
}

}  // namespace
