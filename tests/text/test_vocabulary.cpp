// The control-code vocabulary: the type of an element, its descriptions and
// its summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/fixtures/bytes.h"
#include "text/vocabulary.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// Checks how an element's bytes become a type number, a summary and a description. The first byte
// of an element is its control code and the bytes after it are arguments. controltype() and
// eventsummdesc() work from those bytes, while controltypedesc() is given only the type number, so
// its wording stays general where a summary can quote arguments. One table drives all three
// routines, and later tests cover type numbers passed without an element and elements that are too
// short. Warnings collect in the platform's console lines, which the tests share, so each check of
// them depends on clearing them beforehand.
TEST(Vocabulary, TypesSummariesAndDescriptions) {
    struct Case {
        // Raw bytes in a std::string, because an element may hold 0x00 anywhere, as in 01 00 20,
        // and its length still has to count that byte.
        std::string elem;
        // 0 stands for an unknown code. 3, 18 and 37 stand for a known first byte (01, 02, 11)
        // whose second byte selects nothing known. The rows cover 0 to 78 except 1, the plain text
        // type, which no row produces.
        int type;
        // Built from the argument bytes. After 01, a second byte of 05 puts the exit in the range
        // 0xx and 06 in 1xx, so 01 05 FF gives 0FF and 01 06 FE gives 1FE.
        const char* summary;
        // The wording expected when controltypedesc() is passed 1 as its second argument; the
        // event wording is the one for 0. Types 3, 18 and 37 say "see more" here and "unknown"
        // there.
        const char* generic;
        const char* event;   // nullptr: the same as generic
    };
    // Also the summary of types 3, 18 and 37, so a summary alone cannot tell an unknown code from
    // an unknown second byte; the type column does.
    const char* const unknown = "? (unknown)";
    // Several rows sit on either side of a boundary, so keep them in pairs. 01 06 FE is a warp to
    // exit 1FE, but 01 06 FF is "warp back", while 01 05 FF is still an ordinary exit. For party
    // hp the last byte is signed: 7F gives +127, 80 gives -128, and 85 is 133 - 256 = -123.
    const std::vector<Case> cases = {
        {bytes({0x80}), 0, unknown, unknown, nullptr},
        {bytes({0xFF}), 0, unknown, unknown, nullptr},
        {bytes({0x3D, 0x00}), 0, unknown, unknown, nullptr},
        {bytes({0x03}), 0, unknown, unknown, nullptr},
        {bytes({0x05}), 0, unknown, unknown, nullptr},
        {bytes({0x09}), 0, unknown, unknown, nullptr},
        {bytes({0x0B}), 0, unknown, unknown, nullptr},
        {bytes({0x0E}), 0, unknown, unknown, nullptr},
        {bytes({0x10}), 0, unknown, unknown, nullptr},
        {bytes({0x17}), 0, unknown, unknown, nullptr},
        {bytes({0x18}), 0, unknown, unknown, nullptr},
        {bytes({0x1B}), 0, unknown, unknown, nullptr},
        {bytes({0x1F}), 0, unknown, unknown, nullptr},
        {bytes({0x00}), 2, "END", "end of text", nullptr},
        {bytes({0x01, 0x02, 0x10}), 3, unknown, "01-type (see more)", "01-type (unknown)"},
        {bytes({0x01, 0x03, 0x10}), 3, unknown, "01-type (see more)", "01-type (unknown)"},
        {bytes({0x01, 0x00, 0x20}), 4, "start text 020", "start text xxx", "start new text"},
        {bytes({0x01, 0x81, 0x20}), 4, "start text 120", "start text xxx", "start new text"},
        {bytes({0x01, 0x04, 0x0A}), 5, "shop 0A", "open shop (ends text)", nullptr},
        {bytes({0x01, 0x05, 0xFF}), 6, "warp to exit 0FF", "warp to exit location", nullptr},
        {bytes({0x01, 0x06, 0xFE}), 6, "warp to exit 1FE", "warp to exit location", nullptr},
        {bytes({0x01, 0x06, 0xFF}), 7, "warp back", "warp to last entrance", nullptr},
        {bytes({0x01, 0x16, 0xFF}), 7, "warp back", "warp to last entrance", nullptr},
        {bytes({0x01, 0x07, 0x3B}), 8, "play sound 3B", "play sound/music", nullptr},
        {bytes({0x01, 0x08, 0xC4}), 9, "fight C4", "start fight", nullptr},
        {bytes({0x01, 0x09, 0x3C}), 10, "cite text 03C", "cite text 0xx", "cite another text"},
        {bytes({0x01, 0x0A, 0x7E}), 11, "get item 7E", "acquire item", nullptr},
        {bytes({0x01, 0x4B, 0x40}), 12, "move vehicle", "move vehicle", nullptr},
        {bytes({0x01, 0x0C, 0x40}), 13, "get vehicle", "get vehicle", nullptr},
        {bytes({0x01, 0x0D, 0x02}), 14, "warp to local exit 02", "warp to local exit", nullptr},
        {bytes({0x01, 0x7E, 0x10}), 15, "move npc 7", "move npc n", "move npc"},
        {bytes({0x01, 0xFE, 0x10}), 16, "move pc", "move pc", nullptr},
        {bytes({0x01, 0x0F, 0x06}), 17, "special 06", "special action", nullptr},
        {bytes({0x02, 0x02, 0x00}), 18, unknown, "02-type (see more)", "02-type (unknown)"},
        {bytes({0x02, 0x01, 0x0E}), 19, "start text 10E", "start text xxx", "start new text"},
        {bytes({0x02, 0x04, 0x03}), 20, "shop 03", "open shop AND END", nullptr},
        {bytes({0x02, 0x05, 0x12}), 21, "warp to 012 AND END", "warp to exit AND END", nullptr},
        {bytes({0x02, 0x06, 0x34}), 21, "warp to 134 AND END", "warp to exit AND END", nullptr},
        {bytes({0x02, 0x06, 0xFF}), 22, "warp back AND END", "warp back AND END", nullptr},
        {bytes({0x02, 0x07, 0x01}), 23, "play sound 01 AND END", "play sound AND END", nullptr},
        {bytes({0x02, 0x08, 0x02}), 24, "fight 02 AND END", "start fight AND END", nullptr},
        {bytes({0x02, 0x09, 0x10}), 25, "cite text 010 AND END", "cite text 0xx", "cite another text"},
        {bytes({0x02, 0x0A, 0x05}), 26, "get item 05 AND END", "acquire item AND END", nullptr},
        {bytes({0x02, 0x0B, 0x40}), 27, "move vehicle AND END", "move vehicle AND END", nullptr},
        {bytes({0x02, 0x0C, 0x40}), 28, "get vehicle AND END", "get vehicle AND END", nullptr},
        {bytes({0x02, 0x0D, 0x03}), 29, "local exit 03 AND END", "local exit AND END", nullptr},
        {bytes({0x02, 0x3E, 0x05}), 30, "move npc 3 AND END", "move npc AND END", nullptr},
        {bytes({0x02, 0xFE, 0x05}), 31, "move pc AND END", "move pc AND END", nullptr},
        {bytes({0x02, 0x0F, 0x01}), 32, "special 01 AND END", "special AND END", nullptr},
        {bytes({0x04}), 33, "end citation", "end citation", nullptr},
        {bytes({0x0A}), 34, "single newline", "single newline", nullptr},
        {bytes({0x0C}), 35, "begin citation", "begin citation", nullptr},
        {bytes({0x0D}), 36, "newline", "newline", nullptr},
        {bytes({0x11, 0x24, 0x05}), 37, unknown, "11-type (see more)", "11-type (unknown)"},
        {bytes({0x11, 0x3F, 0x00}), 37, unknown, "11-type (see more)", "11-type (unknown)"},
        {bytes({0x11, 0x0A, 0x37}), 38, "IF flag A is 3~7 THEN", "IF flag n is x~y THEN", "IF (flag test) THEN"},
        {bytes({0x11, 0x1A, 0x85}), 39, "party hp -123", "heal/hurt", nullptr},
        {bytes({0x11, 0x1F, 0x05}), 39, "party hp +5", "heal/hurt", nullptr},
        {bytes({0x11, 0x10, 0x00}), 39, "party hp +0", "heal/hurt", nullptr},
        {bytes({0x11, 0x1F, 0x7F}), 39, "party hp +127", "heal/hurt", nullptr},
        {bytes({0x11, 0x1F, 0x80}), 39, "party hp -128", "heal/hurt", nullptr},
        {bytes({0x11, 0x1F, 0xFF}), 39, "party hp -1", "heal/hurt", nullptr},
        {bytes({0x11, 0x23, 0x05}), 40, "IF have item 05 THEN", "IF have item xx THEN", "IF (item test) THEN"},
        {bytes({0x11, 0x30, 0x4C}), 41, "set flag 4 to C", "set flag to new value", nullptr},
        {bytes({0x11, 0x31, 0x21}), 42, "inc flag 2 by 1", "increment flag", nullptr},
        {bytes({0x12, 0x01, 0x0E}), 43, "flow to text 10E", "THEN flow to text xxx", "THEN flow to new text"},
        {bytes({0x13}), 44, "wait for button press", "wait for button press", nullptr},
        {bytes({0x14}), 45, "show text area", "show text area", nullptr},
        {bytes({0x15}), 46, "hide text area", "hide text area", nullptr},
        {bytes({0x16, 0x20}), 47, "pause", "pause", nullptr},
        {bytes({0x19, 0x02}), 48, "party name 02", "party name (speech)", nullptr},
        {bytes({0x1A}), 49, "rescan npcs", "rescan npcs", nullptr},
        {bytes({0x20, 0xF0}), 50, "vram tile F0", "vram tile", nullptr},
        {bytes({0x21, 0x03, 0xF0}), 51, "vram tile F0", "vram tile (party)", nullptr},
        {bytes({0x22, 0x01}), 52, "spic (layout-id 01)", "spic (list)", nullptr},
        {bytes({0x23, 0x02}), 53, "party name 02", "party name (list)", nullptr},
        {bytes({0x24}), 54, "party name", "party name (one)", nullptr},
        {bytes({0x25, 0x03}), 55, "infight party name 03", "infight party name", nullptr},
        {bytes({0x26, 0x04}), 56, "generic name 04", "generic name", nullptr},
        {bytes({0x27, 0x05}), 57, "grid gname/status 05", "grid gname/status", nullptr},
        {bytes({0x28, 0x06}), 58, "ability name 06", "ability name (list)", nullptr},
        {bytes({0x29, 0x07}), 59, "floor number/uses 07", "floor number/uses", nullptr},
        {bytes({0x2A, 0x08}), 60, "current hp 08", "current hp (list)", nullptr},
        {bytes({0x2B, 0x09}), 61, "max hp 09", "max hp (list)", nullptr},
        {bytes({0x2C, 0x0A}), 62, "max hp/status 0A", "max hp/status (list)", nullptr},
        {bytes({0x2D}), 63, "active char name", "active char name", nullptr},
        {bytes({0x2E}), 64, "passive char name", "passive char name", nullptr},
        {bytes({0x2F}), 65, "active abil name", "active abil name", nullptr},
        {bytes({0x30}), 66, "passive abil name", "passive abil name", nullptr},
        {bytes({0x31}), 67, "infight number", "infight number", nullptr},
        {bytes({0x32, 0x0B}), 68, "enemy count 0B", "enemy count", nullptr},
        {bytes({0x33}), 69, "max hp/status", "max hp/status (one)", nullptr},
        {bytes({0x34}), 70, "current hp", "current hp (one)", nullptr},
        {bytes({0x35, 0x02, 0xE0}), 71, "crystal 2 subtile", "crystal n subtile ", "crystal subtile"},
        {bytes({0x36, 0x0C}), 72, "money value 0C", "money value", nullptr},
        {bytes({0x37}), 73, "spic", "spic (one)", nullptr},
        {bytes({0x38, 0x00}), 74, "meat monster gname", "meat monster gname", nullptr},
        {bytes({0x39}), 75, "meat eater name", "meat eater name", nullptr},
        {bytes({0x3A, 0x00}), 76, "infight money value", "infight money value", nullptr},
        {bytes({0x3B}), 77, "double newline", "double newline", nullptr},
        {bytes({0x3C, 0x0D}), 78, "number (layout-id 0D)", "number (list)", nullptr},
    };
    // Lines left by an earlier test would make the emptiness check after the loop fail. Clearing
    // once is enough, since that check covers every call made for the table.
    platform::clearConsoleLines();
    for (const Case& c : cases) {
        // The type and summary must not depend on the text kind, so each of the three kinds is
        // held to the same expected values. The kind is the last digit of a failure message.
        for (int textkind = 0; textkind < 3; ++textkind) {
            EXPECT_EQ(controltype(c.elem, textkind), c.type) << hexof(c.elem) << textkind;
            EXPECT_EQ(eventsummdesc(c.elem, textkind), c.summary) << hexof(c.elem) << textkind;
        }
        // Rows that share a type must agree on the description, since only the number is passed:
        // all six rows of type 39 expect "heal/hurt", whatever their hp value.
        EXPECT_EQ(controltypedesc(c.type, 1), c.generic) << hexof(c.elem);
        EXPECT_EQ(controltypedesc(c.type, 0), c.event ? c.event : c.generic) << hexof(c.elem);
    }
    // A complete element never warns, even when its code is unknown: 80 gives type 0 silently.
    // Only this separates it from a short element, which also gives 0 but with a warning.
    EXPECT_TRUE(platform::consoleLines().empty());
    // Every code 0x20..0x3C has its own type, code + 18, described in the table.
    for (int code = 0x20; code <= 0x3C; ++code) {
        // Starts afresh for each code, so a code without a matching row is reported by its own
        // number.
        bool found = false;
        // This looks at the table and not at the routines, so that removing a row is noticed. Code
        // 20 is 32 in decimal and needs type 50; code 3C is 60 and needs type 78. The cast makes
        // bytes from 0x80 up compare as positive numbers where char is signed.
        for (const Case& c : cases) found = found || (uint8_t(c.elem[0]) == code && c.type == code + 18);
        EXPECT_TRUE(found) << std::hex << code;
    }
}

// Type numbers passed directly, without an element behind them. Type 1 reads the same in both
// wordings, while type 15 has one for each. 79 is one past the last type and -1 is below the
// first; both must give an empty description.
TEST(Vocabulary, DescriptionsOutsideTheElements) {
    EXPECT_EQ(controltypedesc(1, 1), "(plain text)");
    EXPECT_EQ(controltypedesc(1, 0), "(plain text)");
    EXPECT_EQ(controltypedesc(15, 1), "move npc n");
    EXPECT_EQ(controltypedesc(15, 0), "move npc");
    EXPECT_EQ(controltypedesc(79, 1), "");
    EXPECT_EQ(controltypedesc(-1, 0), "");
}

// Empty and short elements are typed 0 and summarised as nothing, each
// routine warning in turn.
TEST(Vocabulary, EmptyAndShortElementsWarn) {
    struct Case {
        std::string elem;
        // In the incomplete cases the two numbers match the argument bytes the code takes and
        // those present: 01 05 has one of two, so "2 1", and 16 has none of one, so "1 0". The
        // double space before them is part of the expected text.
        const char* tail;   // what follows "called with " in both warnings
    };
    const Case cases[] = {
        {"", "no elem string"},
        {bytes({0x01, 0x05}), "incomplete elem string; pb uelem  2 1"},
        {bytes({0x11}), "incomplete elem string; pb uelem  2 0"},
        {bytes({0x16}), "incomplete elem string; pb uelem  1 0"},
        {bytes({0x35, 0x00}), "incomplete elem string; pb uelem  2 1"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the comparisons below are with the whole list of lines
        // and not just the latest.
        platform::clearConsoleLines();
        EXPECT_EQ(controltype(c.elem, 1), 0) << hexof(c.elem);
        // Comparing against a one-entry list also proves that controltype() warns exactly once.
        std::vector<std::string> one = {std::string("warning: controltype() called with ") + c.tail};
        EXPECT_EQ(platform::consoleLines(), one) << hexof(c.elem);
        // Drops the warning just checked; otherwise the list for eventsummdesc() would start with
        // an extra line.
        platform::clearConsoleLines();
        // A short element gives an empty summary, not the "? (unknown)" that a complete element of
        // type 0 gets.
        EXPECT_EQ(eventsummdesc(c.elem, 1), "") << hexof(c.elem);
        // The order matters: the controltype() warning comes first and the one from
        // eventsummdesc() follows with the same tail. The "$" belongs to the message text.
        std::vector<std::string> two = {one[0], std::string("warning: eventsummdesc$() called with ") + c.tail};
        EXPECT_EQ(platform::consoleLines(), two) << hexof(c.elem);
    }
}

}  // namespace
