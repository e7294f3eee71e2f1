// The creator fight's sites on byte arrays: which bytes make each site
// recognised, what each write changes (and when it changes nothing), the
// flare's slot, the thresholds and where a move list lies.
#include <string>
#include <vector>

#include "frame/textformat.h"
#include "misc/creatorsites.h"
#include "tests/fixtures/maps.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::hexbytes;

// Spells bytes as two-digit hex with single spaces, so a failed comparison prints something
// readable. The loop variable is unsigned because a plain char can be negative from 80 up, and F0
// has to reach hexdigits as 240.
std::string hex(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += (out.empty() ? "" : " ") + hexdigits(c, 2);
    return out;
}

// An image in memory that counts every read and write.
class Watched : public ArrayBytes {
public:
    using ArrayBytes::ArrayBytes;
    // Mutable because read is const in the base class and still has to count.
    mutable int reads = 0;
    int writes = 0;
    std::string read(long offset, int length) const override {
        ++reads;
        return ArrayBytes::read(offset, length);
    }
    // Counts first, then lets ArrayBytes do the work. The tests compare the counters only with 0,
    // so it makes no difference whether one request counts once or more often.
    void writebyte(long offset, int value) override {
        ++writes;
        ArrayBytes::writebyte(offset, value);
    }
    void writestring(long offset, const std::string& b) override {
        ++writes;
        ArrayBytes::writestring(offset, b);
    }
};

// The three sites side by side: the encounter at key 4 (bytes 2..7), the
// rounds at key 11 (10..14), the flare at key 16 (16..17).
const char* const sites = "55 66 F0 BD FE 93 20 0A 77 88 7E FE 07 38 05 99 3E 10 AA";
// A key points at the opcode before the operand, not at the start of its site: byte 4 is the FE
// before 93, byte 11 the FE before 07, byte 16 the 3E before 10. The value therefore lies at key +
// 1 in all three, while the encounter site begins two bytes before its key and the rounds site one
// byte before.
constexpr long enckey = 4, roundskey = 11, flarekey = 16;

// A row damages at most one byte and then reads all three sites from the same array, so it shows
// what happens to the damaged site and also that its neighbours do not notice.
TEST(CreatorSites, EachSiteIsRecognisedByItsOpcodes) {
    const struct {
        const char* what;
        int changed;   // the byte changed to 00, -1 none
        bool enc, rounds, flare;
    } cases[] = {
        {"all three", -1, true, true, true},
        {"LDH's opcode", 2, false, true, true},
        {"LDH's operand BD", 3, false, true, true},
        {"the encounter's CP", 4, false, true, true},
        {"the encounter value itself", 5, true, true, true},
        {"JR NZ", 6, false, true, true},
        {"JR NZ's distance is not compared", 7, true, true, true},
        {"LD A,(HL)", 10, true, false, true},
        {"the rounds' CP", 11, true, false, true},
        {"JR C", 13, true, false, true},
        {"JR C's distance is not compared", 14, true, true, true},
        {"LD A,n", 16, true, true, false},
        {"the flare's n", 17, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArrayBytes b(hexbytes(sites));
        // The array is built anew for each row, so damage does not add up.
        if (c.changed >= 0) b.bytes[size_t(c.changed)] = 0;
        SiteValue e = readcreatorenc(b, enckey), r = readflarerounds(b, roundskey), f = readflareaddr(b, flarekey);
        EXPECT_EQ(e.recognised, c.enc);
        EXPECT_EQ(r.recognised, c.rounds);
        EXPECT_EQ(f.recognised, c.flare);
        // An unrecognised site reads as 0, but so does a recognised one whose operand is 00, as in
        // the row that clears byte 5. The value cannot tell the two apart, which is why recognised
        // is checked separately.
        EXPECT_EQ(e.value, !c.enc ? 0 : c.changed == 5 ? 0 : 0x93);
        EXPECT_EQ(r.value, c.rounds ? 7 : 0);
        EXPECT_EQ(f.value, !c.flare ? 0 : c.changed == 17 ? 0 : 0x10);
    }
}

// The refusal has to come from the key and the array's size alone. With key 2 the encounter needs
// bytes 0 to 5, and F0 BD FE 07 20 ends at byte 4.
TEST(CreatorSites, KeyZeroAndSitesOutsideAreNeverRead) {
    // Each site's pattern at the place where a key of 0 or a key near the
    // edges would put it.
    const struct {
        const char* what;
        const char* bytes;
        int site;   // 0 encounter, 1 rounds, 2 flare
        long key;
    } cases[] = {
        {"flare key 0 over a 3E", "3E 10 00", 2, 0},
        {"rounds key 0", "FE 07 38 05 00", 1, 0},
        {"encounter key 0", "FE 07 20 05 00", 0, 0},
        {"encounter beginning before offset 0", "BD FE 07 20 05 00", 0, 1},
        {"encounter ending one past the end", "F0 BD FE 07 20", 0, 2},
        {"rounds ending one past the end", "7E FE 07 38", 1, 1},
        {"flare ending one past the end", "00 3E", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watched b(hexbytes(c.bytes));
        const std::string before = b.bytes;
        auto read = [&] {
            return c.site == 0 ? readcreatorenc(b, c.key) : c.site == 1 ? readflarerounds(b, c.key) : readflareaddr(b, c.key);
        };
        SiteValue v = read();
        EXPECT_FALSE(v.recognised);
        EXPECT_EQ(v.value, 0);
        // 0x11 is in range for all three writers, even the flare's, which takes 0E to 15. A
        // refusal here is therefore due to the place and not to the value.
        bool wrote = c.site == 0 ? writecreatorenc(b, c.key, 0x11)
                     : c.site == 1 ? writeflarerounds(b, c.key, 0x11)
                                   : writeflareaddr(b, c.key, 0x11);
        EXPECT_FALSE(wrote);
        // The counters cover the read and the write attempt together, so a writer that looked at
        // the bytes before checking the bounds would fail here.
        EXPECT_EQ(b.reads, 0);
        EXPECT_EQ(b.writes, 0);
        EXPECT_EQ(hex(b.bytes), hex(before));
    }
    // The encounter one step further in is read.
    ArrayBytes inside(hexbytes("F0 BD FE 07 20 05"));
    EXPECT_TRUE(readcreatorenc(inside, 2).recognised);
}

TEST(CreatorSites, WritesChangeOnlyTheOperand) {
    const struct {
        const char* what;
        int site;
        // Wider than a byte, so that 256 and -1 can be passed in. They must be refused, not cut
        // down to 00 and FF.
        int value;
        int changed;   // the byte set to 00 before the write, -1 none
        const char* want;
    } cases[] = {
        {"an encounter of Form B", 0, 0xA5, -1, "55 66 F0 BD FE A5 20 0A 77 88 7E FE 07 38 05 99 3E 10 AA"},
        {"encounter 00", 0, 0x00, -1, "55 66 F0 BD FE 00 20 0A 77 88 7E FE 07 38 05 99 3E 10 AA"},
        {"an encounter of 256", 0, 0x100, -1, sites},
        {"the CP gone", 0, 0x05, 4, "55 66 F0 BD 00 93 20 0A 77 88 7E FE 07 38 05 99 3E 10 AA"},
        {"rounds 255", 1, 255, -1, "55 66 F0 BD FE 93 20 0A 77 88 7E FE FF 38 05 99 3E 10 AA"},
        {"rounds 0", 1, 0, -1, "55 66 F0 BD FE 93 20 0A 77 88 7E FE 00 38 05 99 3E 10 AA"},
        {"rounds 256", 1, 256, -1, sites},
        {"rounds -1", 1, -1, -1, sites},
        {"the rounds' CP gone", 1, 12, 11, "55 66 F0 BD FE 93 20 0A 77 88 7E 00 07 38 05 99 3E 10 AA"},
        {"flare 0E", 2, 0x0E, -1, "55 66 F0 BD FE 93 20 0A 77 88 7E FE 07 38 05 99 3E 0E AA"},
        {"flare 15", 2, 0x15, -1, "55 66 F0 BD FE 93 20 0A 77 88 7E FE 07 38 05 99 3E 15 AA"},
        {"flare 0D", 2, 0x0D, -1, sites},
        {"flare 16", 2, 0x16, -1, sites},
        {"the LD gone", 2, 0x12, 16, "55 66 F0 BD FE 93 20 0A 77 88 7E FE 07 38 05 99 00 10 AA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArrayBytes b(hexbytes(sites));
        // The damage goes in before the write, so in these rows want holds the 00 and still the
        // old operand.
        if (c.changed >= 0) b.bytes[size_t(c.changed)] = 0;
        bool wrote = c.site == 0 ? writecreatorenc(b, enckey, c.value)
                     : c.site == 1 ? writeflarerounds(b, roundskey, c.value)
                                   : writeflareaddr(b, flarekey, c.value);
        EXPECT_EQ(hex(b.bytes), hex(hexbytes(c.want)));
        // Written exactly when the bytes changed: nothing is written otherwise.
        EXPECT_EQ(wrote, c.changed < 0 && std::string(c.want) != sites);
    }
}

// The slot is n - 0x0E and must be below the number of moves. 0x10 gives slot 2, which exists
// among 3 moves but not among 2, where the answer is -1. An unrecognised site gives -1 whatever n
// is.
TEST(CreatorSites, FlareSlot) {
    const struct {
        bool recognised;
        int n, moves, slot;
    } cases[] = {
        {true, 0x0E, 8, 0}, {true, 0x15, 8, 7}, {true, 0x16, 8, -1}, {true, 0x0D, 8, -1}, {true, 0x00, 8, -1},
        {true, 0xFF, 8, -1}, {true, 0x10, 3, 2},  {true, 0x10, 2, -1},  {true, 0x0E, 1, 0},  {false, 0x0E, 8, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flareslot({c.recognised, c.n}, c.moves), c.slot) << std::hex << c.n << " " << c.moves;
}

TEST(CreatorSites, Thresholds) {
    // The table at 2, then one byte after it.
    std::string table = hexbytes("AA BB A0 0F 8A 0C 00 00 FF FF 01 00 00 01 2C 01 00 00 CC");
    // The array has 19 bytes and the table takes 16, so 3 is the last offset that fits: 3 + 16 =
    // 19.
    ArrayBytes b(table);
    EXPECT_TRUE(thresholdsinside(b, 2));
    EXPECT_TRUE(thresholdsinside(b, 3));   // ends exactly at the end
    EXPECT_FALSE(thresholdsinside(b, 4));
    EXPECT_FALSE(thresholdsinside(b, -1));
    // Eight words, low byte first: A0 0F is 0x0FA0 = 4000 and 2C 01 is 0x012C = 300. The entries 1
    // and 256 would change places if the bytes were swapped.
    std::array<int, 8> want = {4000, 3210, 0, 65535, 1, 256, 300, 0};
    EXPECT_EQ(readthresholds(b, 2), want);
    // A table that does not fit reads as eight zeros, just like a table of real zeros;
    // thresholdsinside tells them apart.
    EXPECT_EQ(readthresholds(b, 4), (std::array<int, 8>{}));

    const struct {
        int i, value;
        // Null marks a write that must be refused and leave the table as it was.
        const char* bytes;   // the whole array afterwards
    } cases[] = {
        {0, 65535, "AA BB FF FF 8A 0C 00 00 FF FF 01 00 00 01 2C 01 00 00 CC"},
        {7, 0x1234, "AA BB A0 0F 8A 0C 00 00 FF FF 01 00 00 01 2C 01 34 12 CC"},
        {3, 0, "AA BB A0 0F 8A 0C 00 00 00 00 01 00 00 01 2C 01 00 00 CC"},
        {1, 65536, nullptr},
        {1, -1, nullptr},
        {8, 5, nullptr},
        {-1, 5, nullptr},
    };
    for (const auto& c : cases) {
        ArrayBytes w(table);
        EXPECT_EQ(writethreshold(w, 2, c.i, c.value), c.bytes != nullptr) << c.i << " " << c.value;
        EXPECT_EQ(hex(w.bytes), hex(c.bytes ? hexbytes(c.bytes) : table)) << c.i << " " << c.value;
    }
    // A table reaching past the end is never written.
    Watched past(table);
    // Entry 0 would fit by itself at bytes 4 and 5. The write is refused because the whole table
    // must fit, and its last byte would be at 19.
    EXPECT_FALSE(writethreshold(past, 4, 0, 1));
    EXPECT_EQ(past.writes, 0);
}

// The count is bits 3 to 5 of byte 0, plus one: 0x28 gives 5 + 1 = 6, and the other bits of 0xC7
// add nothing. Bytes 7 and 8 are a pointer, low byte first, whose low 14 bits are placed in the
// 0x4000-byte bank that holds movesstart: 0x7321 with 0x1B321 gives 0x18000 + 0x3321. The last row
// shows that the pointer's top two bits do not matter.
TEST(CreatorSites, MoveListPlace) {
    const struct {
        std::vector<int> record;
        int movesstart, offset, count;
    } cases[] = {
        {{0x00, 0, 0, 0, 0, 0, 0, 0x21, 0x73}, 0x1B321, 0x1B321, 1},
        {{0xF8, 0, 0, 0, 0, 0, 0, 0x00, 0x40}, 0x1B321, 0x18000, 8},
        {{0xC7, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F}, 0x1B321, 0x1BFFF, 1},
        {{0x28, 0, 0, 0, 0, 0, 0, 0x10, 0x45}, 0x4000, 0x4510, 6},
        {{0x18, 0, 0, 0, 0, 0, 0, 0x10, 0x05}, 0x4000, 0x4510, 4},
    };
    for (const auto& c : cases) {
        MoveListPlace p = movelistplace(c.record, c.movesstart);
        EXPECT_EQ(p.offset, c.offset) << std::hex << c.record[0];
        EXPECT_EQ(p.count, c.count) << std::hex << c.record[0];
    }
}

}  // namespace
