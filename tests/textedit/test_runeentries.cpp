// The codes the dual-tile, superscript and heart-tile screens list and the
// bytes each entry lies at, with a font matrix that marks a code of every
// kind below its table's base key: such a code has no entry.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/runetables.h"
#include "tests/harness.h"
#include "textedit/runeentries.h"

namespace {

using namespace qv;

// The built-in values and a program folder for the format file.
class RuneEntries : public qvtest::ScreenTest {};

TEST_F(RuneEntries, TheBuiltInMatrixListsOnlyHeartCodes) {
    EXPECT_TRUE(runecodes(dualtilemode).empty());
    EXPECT_TRUE(runecodes(superscriptmode).empty());
    EXPECT_EQ(heartcodes(), qvtest::heartcodelist());
    EXPECT_EQ(heartentry(0x40), 0xDA3);
    EXPECT_EQ(heartentry(0x4D), 0xDA3 + 13);
}

TEST_F(RuneEntries, CodesBelowTheirBaseAreLeftOut) {
    ASSERT_TRUE(qvtest::readruneformat(dir));
    EXPECT_EQ(runecodes(dualtilemode), qvtest::dualtilecodes());
    EXPECT_EQ(runecodes(superscriptmode), qvtest::superscriptcodes());
    EXPECT_EQ(heartcodes(), qvtest::heartcodelist());
    EXPECT_TRUE(runecodes(2).empty());
    EXPECT_TRUE(runecodes(-1).empty());
}

TEST_F(RuneEntries, EntryAddressesOfEachMode) {
    ASSERT_TRUE(qvtest::readruneformat(dir));
    struct Case {
        int mode, code;
        bool listed;
        int first, second;
    };
    const Case cases[] = {
        {dualtilemode, 0x50, true, 0x14E40, 0x14E41},
        {dualtilemode, 0x53, true, 0x14E46, 0x14E47},   // dte1base + 3: Tile2 at dte1pos + 7
        {dualtilemode, 0x6F, true, 0x14E7E, 0x14E7F},
        {dualtilemode, 0xC0, true, 0x14EA0, 0x14EA1},
        {dualtilemode, 0xEF, true, 0x14EFE, 0x14EFF},
        {dualtilemode, 0x4F, false, -1, -1},   // "1" below dte1base
        {dualtilemode, 0xBF, false, -1, -1},   // "2" below dte2base
        {dualtilemode, 0x80, false, -1, -1},   // a plain glyph
        {dualtilemode, 0x4E, false, -1, -1},   // dakuon belongs to the other mode
        {superscriptmode, 0x4E, true, 0xD71, 0xFE7},
        {superscriptmode, 0x76, true, 0xD99, 0x100F},
        {superscriptmode, 0x7F, true, 0xDA2, 0x1018},
        {superscriptmode, 0x3E, false, -1, -1},   // "d" below dakuonbase
        {superscriptmode, 0x75, false, -1, -1},   // "h" below handakuonbase
        {superscriptmode, 0x50, false, -1, -1},
        {2, 0x50, false, -1, -1},
    };
    for (const Case& c : cases) {
        RuneEntry at;
        EXPECT_EQ(runeentry(c.mode, c.code, at), c.listed) << c.mode << " " << std::hex << c.code;
        EXPECT_EQ(at.first, c.first) << c.mode << " " << std::hex << c.code;
        EXPECT_EQ(at.second, c.second) << c.mode << " " << std::hex << c.code;
    }
    struct HeartCase {
        int code, at;
    };
    const HeartCase hearts[] = {
        {0x40, 0xDA3}, {0x45, 0xDA8}, {0x4D, 0xDB0},
        {0x3F, -1},   // "f" below heartbase: its place would be the last handakuon menu byte
        {0x4E, -1}, {0x00, -1}, {0x100, -1}, {-1, -1},
    };
    for (const HeartCase& h : hearts) EXPECT_EQ(heartentry(h.code), h.at) << std::hex << h.code;
}

// Moved bases and tables move the listed codes and the entries with them;
// with every code of a kind below its base, nothing is listed.
TEST_F(RuneEntries, BasesAndPositionsComeFromTheFormat) {
    ASSERT_TRUE(qvtest::readruneformat(dir));
    g.dte1base = 0x60;
    g.dte2pos = 0x15000;
    g.handakuonbase = 0x7C;
    g.hbclspos = 0x2000;
    g.heartbase = 0x48;
    g.heartvtpos = 0x3000;
    std::vector<int> dual = runecodes(dualtilemode);
    ASSERT_FALSE(dual.empty());
    EXPECT_EQ(dual.front(), 0x60);
    EXPECT_EQ(dual.size(), 16u + 48u);
    RuneEntry at;
    ASSERT_TRUE(runeentry(dualtilemode, 0xC1, at));
    EXPECT_EQ(at.first, 0x15002);
    EXPECT_EQ(at.second, 0x15003);
    EXPECT_EQ(runecodes(superscriptmode), (std::vector<int>{0x4E, 0x7C, 0x7D, 0x7E, 0x7F}));
    ASSERT_TRUE(runeentry(superscriptmode, 0x7D, at));
    EXPECT_EQ(at.first, 0xD99 + 1);
    EXPECT_EQ(at.second, 0x2001);
    EXPECT_EQ(heartcodes().front(), 0x48);
    EXPECT_EQ(heartentry(0x49), 0x3001);

    g.heartbase = 0x4E;
    g.dakuonbase = 0x4F;
    g.handakuonbase = 0x80;
    EXPECT_TRUE(heartcodes().empty());
    EXPECT_TRUE(runecodes(superscriptmode).empty());
}

// The fixture's table bytes differ from the pattern, so a write of the
// pattern's byte could not go unseen there.
TEST_F(RuneEntries, FixtureEntriesHoldBytesOfTheirOwn) {
    ASSERT_TRUE(qvtest::readruneformat(dir));
    qvtest::TestImage img = qvtest::runetablesimage();
    for (int mode : {dualtilemode, superscriptmode})
        for (int code : runecodes(mode)) {
            RuneEntry at;
            ASSERT_TRUE(runeentry(mode, code, at));
            EXPECT_NE(img.at(at.first), qvtest::patternbyte(uint32_t(at.first))) << std::hex << code;
            EXPECT_NE(img.at(at.second), qvtest::patternbyte(uint32_t(at.second))) << std::hex << code;
        }
    for (int code : heartcodes())
        EXPECT_NE(img.at(heartentry(code)), qvtest::patternbyte(uint32_t(heartentry(code)))) << std::hex << code;
}

}  // namespace
