// The descriptions of menu and fight texts: their ends, a few by id, and the
// kinds and ids that have none.
#include <gtest/gtest.h>

#include <string>

#include "textedit/textdesc.h"

namespace {

using qv::textdesc;

TEST(TextDesc, ByIdAndKind) {
    struct Case {
        int id, kind;
        std::string desc;
    };
    const Case cases[] = {
        {0x00, 0, "guild menu"},
        {0x0B, 0, "?not used?"},
        {0x1A, 0, "need money (shop)"},
        {0x25, 0, "need money (house)"},
        {0x32, 0, "can't-use text"},
        {0x33, 0, ""},
        {0x00, 2, "unused? (newlines)"},
        {0x2D, 2, "unused? (anticip.)"},
        {0x34, 2, "status 0 inflicted"},
        {0x3B, 2, "status 7 inflicted"},
        {0x48, 2, "status 2 relieved"},
        {0x4F, 2, "runs"},
        {0x50, 2, ""},
        {-1, 0, ""},
        {-1, 2, ""},
        {0x00, 1, ""},   // speech texts have none
        {0x05, 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(textdesc(c.id, c.kind), c.desc) << c.id << " " << c.kind;
}

TEST(TextDesc, EveryListedIdHasOne) {
    for (int id = 0; id <= 0x32; ++id) EXPECT_FALSE(textdesc(id, 0).empty()) << id;
    for (int id = 0; id <= 0x4F; ++id) EXPECT_FALSE(textdesc(id, 2).empty()) << id;
}

}  // namespace
