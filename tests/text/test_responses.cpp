// Responses: their kinds, labels and the names of special actions.
#include <gtest/gtest.h>

#include <string>

#include "text/responses.h"

namespace {

using namespace qv;

// Checks how the two bytes of a response give its kind and label. The low nibble of a selects the
// kind, so 0x29 reads as 0x09; for speech and exits a also supplies the ninth bit of the number,
// as in 0x01 0xFF for "speech 1FF". Exit 1FF is the exception and reads as "warp back".
TEST(Responses, KindAndLabel) {
    struct Case {
        int a, b, kind;
        const char* label;
    };
    const Case cases[] = {
        {0x00, 0x10, 1, "speech 010"},   {0x01, 0xFF, 1, "speech 1FF"},   {0x81, 0x20, 1, "speech 120"},
        {0x02, 0x44, 0, "???"},          {0xE2, 0x00, 0, "???"},          {0x03, 0x05, 2, "???"},
        {0x04, 0x0A, 3, "shop 0A"},      {0x05, 0xFF, 4, "exit 0FF"},     {0x05, 0x00, 4, "exit 000"},
        {0x06, 0xFE, 4, "exit 1FE"},     {0x06, 0xFF, 5, "warp back"},    {0x16, 0xFF, 5, "warp back"},
        {0x07, 0x3B, 6, "sound 3B"},     {0x08, 0xC4, 7, "fight C4"},     {0x09, 0x3C, 8, "event 03C"},
        {0x0A, 0x7E, 9, "get item 7E"},  {0x0B, 0x10, 0, "???"},          {0x0C, 0x45, 10, "vehicle"},
        {0x0D, 0x02, 11, "local 02"},    {0x0E, 0x10, 0, "???"},          {0x0F, 0x06, 12, "special 06"},
        {0xFF, 0xAB, 12, "special AB"},  {0x29, 0x01, 8, "event 001"},    {0x35, 0xFF, 4, "exit 0FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(responsekind(c.a, c.b), c.kind) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(responsename(c.a, c.b), c.label) << std::hex << c.a << " " << c.b;
    }
}

TEST(Responses, SpecialNames) {
    const char* const names[] = {"screen flash",  "screen quake",  "do nothing", "bend the bars",
                                 "enable rewarp", "set fast text", "end of game"};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(specialname(n), names[n]) << n;
    // Numbers outside 0 to 6 get the fallback. 0x106 shows that the number is not cut to a byte,
    // which would make it 6, "end of game".
    for (int n : {7, 255, -1, 0x106}) EXPECT_EQ(specialname(n), "? (unknown)") << n;
}

}  // namespace
