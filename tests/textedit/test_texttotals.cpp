// The sums over a text table in memory: the used total, the designated space
// and the fight-text overlap test.
#include <gtest/gtest.h>

#include <string>

#include "frame/values.h"
#include "tests/harness.h"
#include "textedit/texttotals.h"

namespace {

using namespace qv;

// The format values are set per test, so each runs on a fresh program state.
class TextTotals : public qvtest::ScreenTest {};

TEST_F(TextTotals, UsedTotalOverIds) {
    const TextTable texts = {"zz", "", std::string("ab\0", 3), std::string("\x01\x00\x05\x00", 4), std::string(1, '\0')};
    struct Case {
        const char* what;
        int first, last, total;
    };
    const Case cases[] = {
        {"every id", 0, 4, 2 + 0 + 3 + 4 + 1},
        {"from first on, entries below first ignored", 2, 4, 3 + 4 + 1},
        {"an empty entry counts 0", 1, 1, 0},
        {"ids past the array's end count 0", 3, 10, 4 + 1},
        {"a range wholly past the end", 7, 9, 0},
        {"a negative first is taken from 0", -3, 1, 2},
        {"last below first", 3, 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(usedtotal(texts, c.first, c.last), c.total) << c.what;
}

TEST_F(TextTotals, SpaceAndOverlapFollowTheFormatValues) {
    g.ftextfirst = 1;
    g.ftextlast = 3;
    g.ftextstart = 0x100;
    g.ftextend = 0x108;  // 9 bytes
    EXPECT_EQ(textspace(fighttexts), 9);
    struct Case {
        const char* what;
        TextTable texts;
        int total;
        bool overlap;
    };
    const Case cases[] = {
        {"below the space", {"xxxxxxxxxx", "ab", "cd", "e"}, 5, false},
        {"exactly the space", {"", "abc", "def", "ghi"}, 9, false},
        {"one byte more", {"", "abc", "def", "ghij"}, 10, true},
        {"a short array counts what it holds", {"", "abcdefghij"}, 10, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usedtotal(c.texts, fighttexts), c.total) << c.what;
        EXPECT_EQ(textsoverlap(c.texts, fighttexts), c.overlap) << c.what;
    }
    EXPECT_EQ(textspace(7), 0);
}

}  // namespace
