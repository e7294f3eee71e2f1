// The rules of the mutation tables on bytes: the shares of the thresholds,
// the halves of a gain byte and the ability list's signed uses.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tables/mutations.h"

namespace {

using namespace qv;

struct ShareCase {
    const char* what;
    std::array<int, 8> t;
    std::array<int, 8> share;
    std::array<bool, 8> marked;
    int leftover;
};

// Each share is the threshold less the highest one before it, starting from 0, and never below 0.
// A threshold under that maximum is marked and gets no share; an equal one gets none either but
// stays unmarked. In "a dip late" 0x10 is marked after 0x90, then 0x91 still earns 1. The leftover
// is 256 less the final maximum, here 256 - 0xA0 = 96.
TEST(MutationShares, FromTheRunningMaximum) {
    const bool o = false, X = true;
    const ShareCase cases[] = {
        {"steps of 0x10", {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}, {16, 16, 16, 16, 16, 16, 16, 16},
         {o, o, o, o, o, o, o, o}, 128},
        {"all 0", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {o, o, o, o, o, o, o, o}, 256},
        {"all FF", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {255, 0, 0, 0, 0, 0, 0, 0},
         {o, o, o, o, o, o, o, o}, 1},
        // The third share is measured from 0x40, not from the marked 0x20.
        {"40 20 60", {0x40, 0x20, 0x60, 0x60, 0x60, 0x60, 0x60, 0x60}, {64, 0, 32, 0, 0, 0, 0, 0},
         {o, X, o, o, o, o, o, o}, 160},
        {"a dip late", {0x00, 0x80, 0x90, 0x10, 0x91, 0x00, 0xA0, 0x9F}, {0, 128, 16, 0, 1, 0, 15, 0},
         {o, o, o, X, o, X, o, X}, 96},
        {"one effect takes all", {0, 0, 0, 0, 0, 0, 0, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 255}, {o, o, o, o, o, o, o, o}, 1},
    };
    for (const ShareCase& c : cases) {
        MutationThresholds th;
        th.t = c.t;
        MutationShares s = mutationshares(th);
        EXPECT_EQ(s.share, c.share) << c.what;
        EXPECT_EQ(s.marked, c.marked) << c.what;
        EXPECT_EQ(s.leftover, c.leftover) << c.what;
        // The shares add up to the final maximum, so with the leftover they must make 256 whatever
        // dips occur.
        int total = s.leftover;
        for (int v : s.share) total += v;
        EXPECT_EQ(total, 256) << c.what;
    }
}

// The two tables order the gains differently: after Gain H the effects go on with M, the gain
// values with S. An index into one must not be used for the other.
TEST(MutationShares, LabelsInTableOrder) {
    const char* const effects[] = {"Learn ability", "Gain H", "Gain M", "Gain A",
                                   "Gain S",        "Gain D", "Alter uses", "No effect"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(effectlabel(i), effects[i]);
    const char* const gains[] = {"Gain H", "Gain S", "Gain D", "Gain A", "Gain M"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(gainlabel(i), gains[i]);
}

struct GainCase {
    int byte;
    int min, max;
    bool marked;
    const char* maxtext;
};

// The high half is the minimum and the low half the maximum, so 0x5C is 5 to 12. A maximum below
// the minimum is marked and its text shows 256 more: 0x52 gives 258. Shorter texts are padded to
// two characters.
TEST(MutationGains, HalvesOfTheByte) {
    const GainCase cases[] = {
        {0x00, 0, 0, false, " 0"},  {0x37, 3, 7, false, " 7"},  {0x5C, 5, 12, false, "12"},
        {0x52, 5, 2, true, "258"},  {0xF0, 15, 0, true, "256"}, {0xFF, 15, 15, false, "15"},
    };
    for (const GainCase& c : cases) {
        EXPECT_EQ(gainmin(c.byte), c.min) << c.byte;
        EXPECT_EQ(gainmax(c.byte), c.max) << c.byte;
        EXPECT_EQ(gainmarked(c.byte), c.marked) << c.byte;
        EXPECT_EQ(gainmaxtext(c.byte), c.maxtext) << c.byte;
    }
}

struct SetCase {
    bool setmin;
    int before, value;
    bool fits;
    int after;
};

// A half holds 0 to 15. Any other value is refused with false, and the byte must then be
// unchanged, as with 16 on 0x37.
TEST(MutationGains, SettingAHalfKeepsTheOther) {
    const SetCase cases[] = {
        {true, 0x37, 0, true, 0x07},   {true, 0x37, 15, true, 0xF7},  {true, 0x37, 16, false, 0x37},
        {true, 0x37, 99, false, 0x37}, {false, 0x37, 12, true, 0x3C}, {false, 0x37, 0, true, 0x30},
        {false, 0x37, 16, false, 0x37}, {false, 0x37, -1, false, 0x37},
    };
    for (const SetCase& c : cases) {
        int b = c.before;
        EXPECT_EQ(c.setmin ? setgainmin(b, c.value) : setgainmax(b, c.value), c.fits) << c.value;
        EXPECT_EQ(b, c.after) << c.setmin << " " << c.value;
    }
}

// Each entry is an ability byte followed by a uses byte. Only the uses are signed: 0x80 reads as
// -128, while abilities from 0xA0 up stay positive. Encoding must give back the same 64 bytes.
TEST(MutationAbilityList, SignedUsesBothWays) {
    std::string bytes(64, '\0');
    const int uses[] = {0x00, 0x7F, 0x80, 0xFE, 0xFF, 0x63};
    for (int i = 0; i < 32; ++i) {
        bytes[size_t(2 * i)] = char(0xA0 + i);
        bytes[size_t(2 * i + 1)] = char(uses[i % 6]);
    }
    MutationAbilityList l = decodeabilitylist(bytes);
    const int want[] = {0, 127, -128, -2, -1, 99};
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(l.ability[size_t(i)], 0xA0 + i);
        EXPECT_EQ(l.uses[size_t(i)], want[i % 6]);
    }
    EXPECT_EQ(encodeabilitylist(l), bytes);
    // Values entered past a byte keep their low 8 bits.
    l.ability[0] = 0x1FF;
    // -9 is stored as 256 - 9 = 247, which is 0xF7.
    l.uses[0] = -9;
    std::string out = encodeabilitylist(l);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(out[1]), 0xF7);
    EXPECT_EQ(out.size(), 64u);
}

}  // namespace
