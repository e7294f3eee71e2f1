// The Edit / Insert / Delete / Cancel popup and the byte insert and delete.
#include "frame/draw.h"
#include "frame/listedit.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

class ListEdit : public ScreenTest {};

TEST_F(ListEdit, PopupChoices) {
    // The popup at 100, 60: rows at y 60, 68, 76, 84; x 100..163.
    struct Case {
        const char* input;
        int result;
    };
    const Case cases[] = {
        {"key Down\nkey Down\nkey Z\n", 3},     // the first Down only shows the hand
        {"key Down\nkey Up\nkey Z\n", 1},       // Up from Edit wraps to Cancel
        {"key Z\nkey Z\n", 2},                  // a first Z does not choose
        {"key A\nkey Enter\n", 2},
        {"key Enter\nkey Down 5\nkey Enter\n", 3},  // Down wraps past Cancel
        {"key Down\nkey Up\nkey Up\nkey Enter\n", 4},
        {"key Esc\n", 1},
        {"key Down\nkey Down\nkey Esc\n", 1},
        {"close\n", 1},
        {"click 100 76\n", 4},                  // Delete before any key
        {"click 163 75\n", 3},
        {"click 130 91\n", 1},                  // Cancel row
        {"click 164 76\nkey Esc\n", 1},         // one pixel right of the popup: nothing
        {"click 130 59\nkey Z\nkey Z\n", 2},    // one pixel above: nothing
    };
    for (const Case& c : cases) {
        g.quitflag = 0;
        platform::clearInput();
        script(c.input);
        EXPECT_EQ(editpopup(100, 60, 3), c.result) << c.input;
        EXPECT_EQ(platform::pendingInputs(), 0u) << c.input;
    }
}

TEST_F(ListEdit, PopupDrawsOverTheCanvasAndBlanksHelpLines) {
    clearcanvas();
    fillbox(g.canvasgrid, 0, 0, 287, 287, 12);
    keys("Esc");
    editpopup(100, 60, 3);
    EXPECT_EQ(pixel(100, 60), colour(g.popupcolour));
    EXPECT_EQ(pixel(163, 91), colour(g.popupcolour));
    EXPECT_EQ(pixel(164, 91), colour(12));
    EXPECT_EQ(pixel(0, 264), colour(g.helplinecolour));
    EXPECT_EQ(pixel(0, 263), colour(12));
    EXPECT_EQ(platform::getPoint(g.canvasgrid, 100, 60), colour(12));
}

TEST_F(ListEdit, InsertAndDeleteByte) {
    const std::string s12("\x01\x02", 2), s123("\x01\x02\x03", 3);
    struct Insert {
        std::string s;
        int byte, pos;
        std::string result;
    };
    const Insert inserts[] = {
        {s12, 0xAA, 1, std::string("\x01\xAA\x02", 3)},
        {s12, 0xAA, 2, std::string("\x01\x02\xAA", 3)},
        {s12, 0xAA, 9, std::string("\x01\x02\xAA", 3)},
        {s12, 0xAA, 0, std::string("\xAA\x01\x02", 3)},
        {s12, 0xAA, -1, std::string("\xAA\x01\x02", 3)},
        {"", 0x00, 0, std::string("\x00", 1)},
        {s12, 0x1FF, 1, std::string("\x01\xFF\x02", 3)},   // the low 8 bits
    };
    for (const Insert& c : inserts) {
        std::string s = c.s;
        insertbyte(s, c.byte, c.pos);
        EXPECT_EQ(s, c.result) << "insert at " << c.pos;
    }
    struct Delete {
        std::string s;
        int pos;
        std::string result;
    };
    const Delete deletes[] = {
        {s123, 0, std::string("\x02\x03", 2)},
        {s123, 2, s12},
        {s123, 3, s123},
        {s123, -1, s123},
        {"", 0, ""},
    };
    for (const Delete& c : deletes) {
        std::string s = c.s;
        deletebyte(s, c.pos);
        EXPECT_EQ(s, c.result) << "delete at " << c.pos;
    }
}

}  // namespace
