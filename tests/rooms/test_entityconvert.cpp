// The single-entity edits on a record's bytes: type conversions, ids, flag
// conditions, place, response, picture and toggles, and the texts and marks
// the editor's fields take from them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/values.h"
#include "rooms/entityconvert.h"
#include "tests/fixtures/bytes.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// The record that a conversion to normal must give: flag 0, condition byte 0x0F, the given place,
// a response whose two bytes are the high and low halves of g.stextfirst, and picture byte 0.
// Reading g here keeps the expectation in step with whatever the first speech text is.
std::string normaldefault(int x, int y) {
    return bytes({0x00, 0x0F, x, y, g.stextfirst >> 8, g.stextfirst & 0xFF, 0x00});
}

// Each row applies one edit and compares the whole record, so a byte that the edit should have
// left alone fails the row too. Rows that expect their own input back pin down edits that must do
// nothing for that kind, such as an include value on a treasure or a place on an unnamed record.
TEST(EntityConvert, FieldEditsOnTheBytes) {
    using Edit = std::function<std::string(const std::string&)>;
    // k is captured by value because the returned lambda is run long after this call has ended.
    auto to = [](EntityKind k) { return [k](const std::string& r) { return converttype(r, k); }; };
    const std::string normal = bytes({0x03, 0x21, 0x05, 0x06, 0x00, 0x10, 0x25});
    const std::string treasure = bytes({0xFF, 0x00, 0x05, 0x06, 0x03, 0x00, 0xCF});
    // The first byte 0x20 belongs to none of the editable kinds. The bytes where a normal record
    // has its place are 0x09 and 0x0A, so the conversions below that expect place 0, 0 show that
    // they are not carried over.
    const std::string unnamed = bytes({0x20, 0x33, 0x09, 0x0A, 0x01, 0x02, 0x03});
    struct Case {
        const char* what;
        std::string rec;
        Edit edit;
        std::string expected;
    };
    // A clone's third byte holds Y in its low six bits and the facing in the top two: placing 0x8C
    // at Y 0x3F gives 0x80 | 0x3F = 0xBF. A full record's picture byte holds the picture in bits 0
    // to 2, the facing in bits 4 and 5, and the toggles in 0x08, 0x40 and 0x80: picture 4 with
    // facing 2 on 0xC8 gives 0xC8 | 0x04 | 0x20 = 0xEC.
    const Case cases[] = {
        {"normal to treasure", normal, to(EntityKind::treasure), treasure},
        {"treasure back to normal", treasure, to(EntityKind::normal), normaldefault(5, 6)},
        {"normal to clone", normal, to(EntityKind::clone), bytes({0x80, 0x05, 0x06})},
        {"clone to normal", bytes({0x80, 0x0A, 0x4C}), to(EntityKind::normal), normaldefault(0x0A, 0x0C)},
        {"clone to treasure", bytes({0x85, 0x0A, 0x4C}), to(EntityKind::treasure),
         bytes({0xFF, 0x00, 0x0A, 0x0C, 0x03, 0x00, 0xCF})},
        {"long-form clone to clone", bytes({0x85, 0x0A, 0x4C}), to(EntityKind::clone), bytes({0x80, 0x0A, 0x0C})},
        {"clone to clone", bytes({0x80, 0x0A, 0x4C}), to(EntityKind::clone), bytes({0x80, 0x0A, 0x4C})},
        {"normal to normal", normal, to(EntityKind::normal), normal},
        {"treasure to treasure", bytes({0xFF, 0x07, 0x01, 0x02, 0x03, 0x09, 0x11}), to(EntityKind::treasure),
         bytes({0xFF, 0x07, 0x01, 0x02, 0x03, 0x09, 0x11})},
        {"unnamed to normal", unnamed, to(EntityKind::normal), normaldefault(0, 0)},
        {"unnamed to clone", unnamed, to(EntityKind::clone), bytes({0x80, 0x00, 0x00})},
        {"flag id", normal, [](const std::string& r) { return setflagid(r, 0xA); },
         bytes({0x0A, 0x21, 0x05, 0x06, 0x00, 0x10, 0x25})},
        {"chest id", treasure, [](const std::string& r) { return setflagid(r, 0x4E); },
         bytes({0xFF, 0x4E, 0x05, 0x06, 0x03, 0x00, 0xCF})},
        {"flag id of a clone", bytes({0x80, 1, 2}), [](const std::string& r) { return setflagid(r, 5); },
         bytes({0x80, 1, 2})},
        {"include 3 on 2F", bytes({0x00, 0x2F, 0, 0, 0, 0x10, 0}), [](const std::string& r) { return setinclude(r, 3); },
         bytes({0x00, 0x3F, 0, 0, 0, 0x10, 0})},
        {"exclude 5 on 2F", bytes({0x00, 0x2F, 0, 0, 0, 0x10, 0}), [](const std::string& r) { return setexclude(r, 5); },
         bytes({0x00, 0x25, 0, 0, 0, 0x10, 0})},
        {"include on a treasure", treasure, [](const std::string& r) { return setinclude(r, 3); }, treasure},
        {"place of a normal", normal, [](const std::string& r) { return setplace(r, 0x30, 0x31); },
         bytes({0x03, 0x21, 0x30, 0x31, 0x00, 0x10, 0x25})},
        {"place of a clone keeps the facing", bytes({0x80, 0x0A, 0x8C}),
         [](const std::string& r) { return setplace(r, 0x12, 0x3F); }, bytes({0x80, 0x12, 0xBF})},
        {"place of an unnamed", unnamed, [](const std::string& r) { return setplace(r, 1, 1); }, unnamed},
        {"response", normal, [](const std::string& r) { return setresponse(r, 0x07, 0x85); },
         bytes({0x03, 0x21, 0x05, 0x06, 0x07, 0x85, 0x25})},
        {"picture keeps the toggles", bytes({0x00, 0x0F, 0, 0, 0, 0x10, 0xC8}),
         [](const std::string& r) { return setpicture(r, 4, 2); }, bytes({0x00, 0x0F, 0, 0, 0, 0x10, 0xEC})},
        {"a clone's picture keeps only the facing", bytes({0x80, 0x0A, 0x0C}),
         [](const std::string& r) { return setpicture(r, 4, 2); }, bytes({0x80, 0x0A, 0x8C})},
        {"no anim.", normal, [](const std::string& r) { return togglepicturebits(r, 0x08); },
         bytes({0x03, 0x21, 0x05, 0x06, 0x00, 0x10, 0x2D})},
        {"static", treasure, [](const std::string& r) { return togglepicturebits(r, 0x80); },
         bytes({0xFF, 0x00, 0x05, 0x06, 0x03, 0x00, 0x4F})},
        {"touchy", treasure, [](const std::string& r) { return togglepicturebits(r, 0x40); },
         bytes({0xFF, 0x00, 0x05, 0x06, 0x03, 0x00, 0x8F})},
        {"toggle of a clone", bytes({0x80, 0x0A, 0x0C}), [](const std::string& r) { return togglepicturebits(r, 0x80); },
         bytes({0x80, 0x0A, 0x0C})},
    };
    for (const Case& c : cases) EXPECT_EQ(hexof(c.edit(c.rec)), hexof(c.expected)) << c.what;
}

// setsoundid replaces the low six bits and keeps the top two: 0xC5 with id 0x3F gives 0xC0 | 0x3F
// = 0xFF. A value outside 0 to 0x3F returns false and leaves the byte as it was.
TEST(EntityConvert, SoundIdStaysWithinSixBits) {
    struct Case {
        int b, value;
        bool taken;
        int after;
    };
    const Case cases[] = {{0x80, 0x00, true, 0x80}, {0xC5, 0x3F, true, 0xFF}, {0x45, 0x40, false, 0x45},
                          {0x45, -1, false, 0x45}};
    for (const Case& c : cases) {
        // setsoundid changes its argument in place, so it gets a copy and the row stays constant.
        int b = c.b;
        EXPECT_EQ(setsoundid(b, c.value), c.taken) << c.value;
        EXPECT_EQ(b, c.after) << c.value;
    }
}

// The text is three characters wide for every kind. Kinds 0, 5 and 9 put a 0 before the id byte,
// kinds 1 and 6 a 1, and the kinds with one-byte ids a space. Kinds 2 and 0x0B give n/a, and so
// does kind 6 when its id is 0xFF.
TEST(EntityConvert, ResponseIdTextByKind) {
    struct Case {
        int a, b;
        const char* text;
    };
    const Case cases[] = {
        {0x01, 0xA3, "1A3"}, {0x00, 0x10, "010"}, {0x06, 0x05, "105"}, {0x05, 0x23, "023"}, {0x09, 0x42, "042"},
        {0x03, 0x07, " 07"}, {0x04, 0x03, " 03"}, {0x07, 0xC1, " C1"}, {0x08, 0x11, " 11"},
        {0x0A, 0x05, " 05"}, {0x0C, 0x4A, " 4A"}, {0x0D, 0x02, " 02"}, {0x0F, 0x02, " 02"},
        {0x06, 0xFF, "n/a"}, {0x02, 0x10, "n/a"}, {0x0B, 0x10, "n/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(responseidtext(c.a, c.b), c.text) << c.a << " " << c.b;
}

// The two marks are independent. Chest ids 0x00 and 0xFF are wrong on a treasure, while a 0x00
// flag byte on a normal record is fine. A response mismatches when a treasure has a kind other
// than 3 or a normal record has kind 3; a clone has no response of its own and gets neither mark.
TEST(EntityConvert, MarksOfWrongChestsAndResponses) {
    struct Case {
        std::string rec;
        bool chest, response;
    };
    const Case cases[] = {
        {bytes({0xFF, 0x00, 1, 1, 0x03, 0x00, 0xCF}), true, false},
        {bytes({0xFF, 0xFF, 1, 1, 0x03, 0x00, 0xCF}), true, false},
        {bytes({0xFF, 0x01, 1, 1, 0x01, 0x10, 0xCF}), false, true},
        {bytes({0x00, 0x0F, 1, 1, 0x03, 0x05, 0x00}), false, true},
        {bytes({0x00, 0x00, 1, 1, 0x01, 0x10, 0x00}), false, false},
        {bytes({0x80, 0x00, 0x00}), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chestidwrong(c.rec), c.chest) << hexof(c.rec);
        EXPECT_EQ(responsemismatch(c.rec), c.response) << hexof(c.rec);
    }
}

}  // namespace
