// The rules of the meat tables over a test image: the labels of flavours and
// outcome lists, where a cell lies, the flavour of a picture and the picture
// that carries a flavour.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/values.h"
#include "tables/meattables.h"
#include "tests/fixtures/lookups.h"
#include "tests/fixtures/meat.h"

using namespace qvtest;

namespace {

using MeatLabelTest = LookupTest;

// Flavours 0 to 24 are capital letters, and 25 to 28 go on as the digits 1 to 4. Outcome lists
// have small letters up to 24; 0xFF shows as a dash, but 0xFE and -1 give the question mark.
TEST_F(MeatLabelTest, FlavourAndOutcomeLabelsUnderTheBuiltInValues) {
    auto flavour = [](int f) { return std::string(1, qv::flavourchar(f)); };
    auto outcome = [](int l) { return std::string(1, qv::outcomechar(l)); };
    checklookups({
        {flavour, "flavourchar", 0, "A"},     {flavour, "flavourchar", 1, "B"},
        {flavour, "flavourchar", 24, "Y"},    {flavour, "flavourchar", 25, "1"},
        {flavour, "flavourchar", 28, "4"},    {flavour, "flavourchar", 29, "?"},
        {flavour, "flavourchar", -1, "?"},    {flavour, "flavourchar", 0x81, "?"},
        {outcome, "outcomechar", 0xFF, "-"},  {outcome, "outcomechar", 0, "a"},
        {outcome, "outcomechar", 1, "b"},     {outcome, "outcomechar", 24, "y"},
        {outcome, "outcomechar", 25, "?"},    {outcome, "outcomechar", -1, "?"},
        {outcome, "outcomechar", 0xFE, "?"},
    });
}

// A flavour above flavourmax is unknown, one up to eatermax is a letter and the rest are digits.
// The flavourmax limit has to win, or 31 would still get a character here.
TEST_F(MeatLabelTest, AFlavourPastTheLastIsUnknownWhateverTheEaterRange) {
    qv::g.eatermax = 40;   // a format whose eater range runs past flavourmax
    qv::g.flavourmax = 30;
    EXPECT_EQ(qv::flavourchar(30), 'A' + 30);
    EXPECT_EQ(qv::flavourchar(31), '?');
    qv::g.eatermax = 3;
    EXPECT_EQ(qv::flavourchar(3), 'D');
    // Digits count from eatermax and do not stop at 9: 4 - 3 gives '1', and 30 - 3 gives '0' + 27.
    EXPECT_EQ(qv::flavourchar(4), '1');
    EXPECT_EQ(qv::flavourchar(30), '0' + 27);
}

// A cell lies row * (flavourmax + 1) + column bytes into the table. With 29 columns (2, 5) is byte
// 63, and 0xAFD3 + 63 = 0xB012.
TEST_F(MeatLabelTest, CellsListsAndTheBankEnd) {
    EXPECT_EQ(qv::meatcelloffset(2, 5), 0xB012);
    EXPECT_EQ(qv::meatcelloffset(0, 0), 0xAFD3);
    EXPECT_EQ(qv::meatcelloffset(24, 28) + 1, qv::g.meatlists);   // list 0 follows the table at once
    EXPECT_EQ(qv::meattablesize(), 725);
    EXPECT_EQ(qv::outcomeoffset(24, 15) + 1, qv::g.spidmlpos);
    EXPECT_EQ(qv::meatbankend(), 0xBFFF);
    // The bank end follows meatlists with its low 14 bits filled: 0x1A123 becomes 0x1BFFF.
    qv::g.meatlists = 0x1A123;
    EXPECT_EQ(qv::meatbankend(), 0x1BFFF);
    qv::g.flavourmax = 9;   // a narrower table: rows are 10 bytes
    EXPECT_EQ(qv::meatcellindex(2, 5), 25);
}

// A large-picture table whose classes hold the given counts of 4-tile
// pictures (a size of 0 holds none, whatever room follows it).
LpicLayout countlayout(const std::array<int, 5>& counts, const std::array<int, 5>& sizes = {4, 4, 4, 4, 4}) {
    LpicLayout l = lpiclayout();
    int addr = 0x4000;
    for (int c = 0; c < 5; ++c) {
        l.classes[size_t(c)] = {2, 2, addr, 0, sizes[size_t(c)]};
        // A picture takes 4 tiles of 16 bytes, so a count of 9 puts the next class 576 bytes
        // further on. A count of 0 still leaves room for 3.
        addr += 16 * 4 * (counts[size_t(c)] > 0 ? counts[size_t(c)] : 3);
    }
    // Class 4 runs up to cnamepos: its count is whatever room is left.
    return l;
}

// The offsets belong to classes 0 to 3, while counts and sizes cover all five. An lpicid is class
// * 16 + index, or -1 where no picture carries the flavour.
struct FlavourPicCase {
    const char* what;
    std::array<int, 4> offsets;
    std::array<int, 5> counts;
    std::array<int, 5> sizes;
    int flavour;
    int lpicid;
};

class FlavourPicTest : public MeatScreenTest {};

// The index is the flavour less the class's offset, and must be below both the class's count and
// 16. Flavour 21 with offset 18 is index 3, so 4 pictures give 0x23 and 3 give none. Where several
// classes fit, the highest wins: flavour 6 is index 2 of class 1 as well as index 6 of class 0,
// and the result is 0x12.
TEST_F(FlavourPicTest, ThePictureThatCarriesAFlavour) {
    const FlavourPicCase cases[] = {
        {"class 2 index 3", {0, 9, 18, 25}, {9, 9, 4, 4, 4}, {4, 4, 4, 4, 4}, 21, 0x23},
        {"class 2 holds only 3", {0, 9, 18, 25}, {9, 9, 3, 4, 4}, {4, 4, 4, 4, 4}, 21, -1},
        {"class 1 overrides class 0", {0, 4, 40, 60}, {7, 3, 4, 4, 4}, {4, 4, 4, 4, 4}, 6, 0x12},
        {"class 0 alone", {0, 4, 40, 60}, {7, 2, 4, 4, 4}, {4, 4, 4, 4, 4}, 6, 0x06},
        {"index above 15", {0, 0, 0, 0}, {20, 20, 20, 20, 20}, {4, 4, 4, 4, 4}, 16, -1},
        {"index 15", {0, 0, 0, 0}, {20, 20, 20, 20, 20}, {4, 4, 4, 4, 4}, 15, 0x3F},
        {"below every offset", {10, 20, 30, 40}, {9, 9, 9, 9, 9}, {4, 4, 4, 4, 4}, 9, -1},
        {"class 4 never searched", {50, 50, 50, 50}, {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}, 3, -1},
        {"0 tiles a picture in class 2", {0, 9, 18, 25}, {9, 9, 4, 4, 4}, {4, 4, 0, 4, 4}, 20, -1},
        {"0 tiles a picture in class 2, class 3 still found", {0, 9, 18, 25}, {9, 9, 4, 4, 4}, {4, 4, 0, 4, 4}, 26, 0x31},
        {"0 tiles a picture in every class", {0, 0, 0, 0}, {4, 4, 4, 4, 4}, {0, 0, 0, 0, 0}, 1, -1},
    };
    for (const FlavourPicCase& c : cases) {
        TestImage t = img;
        putlpicspecs(t, countlayout(c.counts, c.sizes));
        putflavouroffsets(t, c.offsets);
        loadimage(t);
        // No case expects 99, so a lookup that left lpicid unset would fail. The return value is 0
        // even when nothing is found; only lpicid tells.
        int lpicid = 99;
        EXPECT_EQ(qv::flavourpic(c.flavour, lpicid), 0) << c.what;
        EXPECT_EQ(lpicid, c.lpicid) << c.what;
    }
}

// Classes 1 and 3 have room for 6 and 8 pictures, yet must count 0 because their size is 0.
TEST_F(FlavourPicTest, PictureCountsOfAClassOfNoTilesAreZero) {
    putlpicspecs(img, countlayout({5, 6, 7, 8, 9}, {4, 0, 4, 0, 4}));
    loadimage(img);
    std::array<int, 5> counts = qv::lpiccounts();
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 7);
    EXPECT_EQ(counts[3], 0);
    EXPECT_GT(counts[4], 0);
}

// The high digit of p picks the offset and the low digit is added: 0x23 gives 18 + 3 = 21. The
// sums 0x81 and 0x8B must not turn negative.
TEST_F(FlavourPicTest, TheFlavourOfAPicture) {
    putflavouroffsets(img, {0, 9, 18, 0x7C});
    img.put(meatflavpos + 4, 0x40);   // read as class 4's offset
    loadimage(img);
    struct {
        int p, flavour;
    } cases[] = {{0x00, 0}, {0x05, 5}, {0x10, 9}, {0x23, 21}, {0x35, 0x81}, {0x3F, 0x8B}, {0x42, 0x42},
                 // Class 5 reads the byte after class 4's: the pattern of the image.
                 {0x51, patternbyte(meatflavpos + 5) + 1}};
    for (auto c : cases) EXPECT_EQ(qv::lpicflavour(c.p), c.flavour) << std::hex << c.p;
    for (int id : {0, 1, 7, 33}) EXPECT_EQ(qv::characterflavour(id), qv::lpicflavour(characterlpicid(id))) << id;
}

// The sum is 265; cut to a byte it would be 9 and pass for another flavour.
TEST_F(FlavourPicTest, AnUnsignedOffsetSumMayPassAByte) {
    putflavouroffsets(img, {0xFA, 0, 0, 0});
    loadimage(img);
    EXPECT_EQ(qv::lpicflavour(0x0F), 0xFA + 15);
}

// The return value 1 sets missing offsets apart from a search that found nothing, which returns 0.
TEST_F(FlavourPicTest, WithoutTheOffsetsNoPictureHasAFlavour) {
    qv::g.lflavposgiven = 0;
    int lpicid = 7;
    EXPECT_EQ(qv::flavourpic(3, lpicid), 1);
    EXPECT_EQ(lpicid, -1);
    EXPECT_EQ(qv::lpicflavour(0x12), -1);
    EXPECT_EQ(qv::readpicflavours(), (qv::PicFlavourOffsets{0, 0, 0, 0}));
}

TEST_F(FlavourPicTest, ReadersOfTheTables) {
    qv::MeatTable t = qv::readmeattable();
    ASSERT_EQ(t.size(), 725u);
    EXPECT_EQ(static_cast<unsigned char>(t[size_t(qv::meatcellindex(2, 5))]), meatcell(2, 5));
    EXPECT_EQ(static_cast<unsigned char>(t[724]), meatcell(24, 28));
    qv::OutcomeList l = qv::readoutcomelist(7);
    ASSERT_EQ(l.size(), 16u);
    for (int e = 0; e < 16; ++e) EXPECT_EQ(static_cast<unsigned char>(l[size_t(e)]), outcomeentry(7, e));
    EXPECT_EQ(qv::readpicflavours(), (qv::PicFlavourOffsets{0, 8, 16, 22}));
    for (int id : {0, 1, 13, 199}) {
        EXPECT_EQ(qv::meatlevel(id), meatlevelof(id)) << id;
        EXPECT_EQ(qv::characterlpic(id), characterlpicid(id)) << id;
    }
}

}  // namespace
