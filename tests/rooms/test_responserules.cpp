// The rules of a response's two bytes: summaries, kind names, starting bytes
// and where each kind keeps its parameter, on bytes alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/responserules.h"

namespace {

using namespace qv;

// The built-in format values (stextfirst 0x10, shopfirst 3) under every case.
class ResponseRules : public ::testing::Test {
protected:
    // The order matters, as zeroing after setbuiltins would wipe the built-in values. It runs
    // before each test, so a test may change g without affecting the next.
    void SetUp() override {
        zerovalues();
        setbuiltins();
    }
};

TEST_F(ResponseRules, SummaryOfEachKind) {
    struct Case {
        int a, b;
        const char* text;
    };
    // The low nibble of a picks the kind and the high one is ignored: 0x80 is speech just as 0x01
    // is. Speech and exits take bit 8 of their id from a, so 0x05 gives 0xx and 0x06 gives 1xx,
    // but 0x06 with 0xFF is a warp back. With nibble F, b can also turn a special into "no
    // response".
    const Case cases[] = {
        {0x01, 0xA3, "speech 1A3"}, {0x80, 0x10, "speech 010"}, {0x23, 0x4C, "treasure 4C"},
        {0x24, 0x03, "shop 03"},    {0x06, 0x05, "exit 105"},   {0x85, 0x00, "exit 000"},
        {0x06, 0xFF, "warp back"},  {0x07, 0x81, "sound 81"},   {0x08, 0x7F, "fight 7F"},
        {0x09, 0x20, "event 020"},  {0x0A, 0x11, "get item 11"}, {0x4C, 0x40, "vehicle"},
        {0x8D, 0x03, "local 03"},   {0x0F, 0x05, "special 05"}, {0x8F, 0x02, "no response"},
        {0x02, 0x10, "???"},        {0x0B, 0x00, "???"},        {0xFE, 0x02, "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(responsesummary(c.a, c.b), c.text) << std::hex << c.a << " " << c.b;
}

TEST_F(ResponseRules, KindNames) {
    // Indexed by kind number, which is not the nibble stored in a: sound is 6 here but 7 in the
    // byte.
    const char* const names[] = {"???",   "speech", "treasure", "shop",     "exit",       "warp back", "sound",
                                 "fight", "event",  "get item", "vehicle", "local exit", "special",   "???"};
    for (int k = 0; k <= 13; ++k) EXPECT_EQ(responsetypename(k), names[k]) << k;
    EXPECT_EQ(responsetypename(-1), "???");
}

TEST_F(ResponseRules, StartingBytesKeepTheHighNibble) {
    struct Case {
        int kind, a, b;
    };
    // With the built-in stextfirst 0x10 and shopfirst 3.
    const Case cases[] = {
        {responsespeech, 0x40, 0x10},   {responsetreasure, 0x43, 0x00}, {responseshop, 0x44, 0x03},
        {responseexit, 0x45, 0x00},     {responsewarpback, 0x46, 0xFF}, {responsesound, 0x47, 0x00},
        {responsefight, 0x48, 0x00},    {responseevent, 0x49, 0x10},    {responsegetitem, 0x4A, 0x00},
        {responsevehicle, 0x4C, 0x40},  {responselocalexit, 0x4D, 0x00}, {responsespecial, 0x4F, 0x00},
        {99, 0x4D, 0x77},               {responsenone, 0x4D, 0x77},
    };
    for (const Case& c : cases) {
        // Each case starts from a local exit with high nibble 4. That nibble must survive, and an
        // unknown kind or responsenone must leave both bytes alone.
        int a = 0x4D, b = 0x77;
        defaultresponse(c.kind, a, b);
        EXPECT_EQ(a, c.a) << c.kind;
        EXPECT_EQ(b, c.b) << c.kind;
    }
    // A speech text above 0xFF as the first starts with its bit 8 in a.
    g.stextfirst = 0x123;
    int a = 0x80, b = 0;
    defaultresponse(responsespeech, a, b);
    EXPECT_EQ(a, 0x81);
    EXPECT_EQ(b, 0x23);
    // The event starts from the same first text but keeps just its low byte 0x23; its nibble 9
    // replaces the 1 that speech left in a.
    defaultresponse(responseevent, a, b);
    EXPECT_EQ(a, 0x89);
    EXPECT_EQ(b, 0x23);
}

TEST_F(ResponseRules, ExitIdsIntoTheBytes) {
    struct Case {
        int id, a, b;
    };
    // Bit 8 of the id chooses between nibble 5 and 6, and the low byte goes into b: 0x123 turns
    // 0x3A into 0x36 and b into 0x23. Reading the bytes back must return the same id.
    const Case cases[] = {{0x123, 0x36, 0x23}, {0x023, 0x35, 0x23}, {0x000, 0x35, 0x00}, {0x1FF, 0x36, 0xFF}};
    for (const Case& c : cases) {
        int a = 0x3A, b = 0x99;
        setresponseexit(c.id, a, b);
        EXPECT_EQ(a, c.a) << std::hex << c.id;
        EXPECT_EQ(b, c.b) << std::hex << c.id;
        EXPECT_EQ(responseexitid(a, b), c.id) << std::hex << c.id;
    }
}

TEST_F(ResponseRules, SpeechTextIds) {
    int a = 0x20, b = 0x99;
    setspeechtext(0x105, a, b);
    EXPECT_EQ(a, 0x21);
    EXPECT_EQ(b, 0x05);
    EXPECT_EQ(speechtextid(a, b), 0x105);
    // An id below 0x100 has to clear the bit that 0x105 set, so a goes back from 0x21 to 0x20.
    setspeechtext(0x0FE, a, b);
    EXPECT_EQ(a, 0x20);
    EXPECT_EQ(b, 0xFE);
    // The editor reads bit 8 from a & 1; the preview takes the whole low nibble.
    EXPECT_EQ(speechtextid(0x01, 0xA3), 0x1A3);
    EXPECT_EQ(previewtextid(responsespeech, 0x01, 0xA3), 0x1A3);
    // For an event the nibble 9 does not enter the id, which is b alone.
    EXPECT_EQ(previewtextid(responseevent, 0x09, 0xA3), 0xA3);
}

TEST_F(ResponseRules, LocalExitsRelativeToExit0) {
    // The explicit lengths keep the zero bytes in the record. Exit 0 is stored low byte first:
    // 0x50, 0x01 gives 0x150.
    std::vector<std::string> rooms = {std::string("\x50\x01\x00\x00", 4), std::string("\x30", 1), ""};
    EXPECT_EQ(roomexit0(rooms, 0), 0x150);
    EXPECT_EQ(roomexit0(rooms, 1), 0);    // a record shorter than two bytes
    EXPECT_EQ(roomexit0(rooms, 2), 0);
    EXPECT_EQ(roomexit0(rooms, 3), 0);    // past the array
    EXPECT_EQ(roomexit0(rooms, -1), 0);
    EXPECT_EQ(localexitid(0x150, 3), 0x153);
    struct Case {
        int exit0, exit, k;
    };
    // k must fit in one byte: 0x11F - 0x20 is 0xFF and still counts, one more gives -1, as does an
    // exit below exit 0.
    const Case cases[] = {{0x150, 0x153, 3}, {0x150, 0x150, 0}, {0x150, 0x14F, -1}, {0x20, 0x11F, 0xFF},
                          {0x20, 0x120, -1}};
    for (const Case& c : cases) EXPECT_EQ(localexitk(c.exit0, c.exit), c.k) << std::hex << c.exit0 << " " << c.exit;
}

// The top two bits and the low six are separate fields. 0xA5 is 10 100101, so they read 2 and
// 0x25; putting 1 in the top gives 01 100101, or 0x65, with the low six unchanged.
TEST_F(ResponseRules, TwoBitAndSixBitFieldsOfB) {
    EXPECT_EQ(responsehighbits(0xA5), 2);
    EXPECT_EQ(responselowbits(0xA5), 0x25);
    EXPECT_EQ(withhighbits(0xA5, 1), 0x65);
    EXPECT_EQ(withhighbits(0x3F, 3), 0xFF);
    EXPECT_EQ(withlowbits(0xA5, 0x3F), 0xBF);
    EXPECT_EQ(withlowbits(0xC0, 0), 0xC0);
}

}  // namespace
