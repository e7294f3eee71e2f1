// The text-table images the text screens are tested on read as their
// builders say: the plain tables with an unused tail in each space, the
// fight texts that share bytes, the tables for a space crossing its bank,
// and the keys file.
#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/texttables.h"

namespace {

using namespace qv;
using qvtest::TestImage;

// Checks the text fixtures by reading them back through the program's own code. A test that needs
// other settings first reads a format, then a builder fills an image, loadimage takes it in, and
// readtexts must return the texts the fixtures declare. The space and key tests load no image,
// since they only look at the settings that reading a format leaves behind.
class TextFixtures : public qvtest::ScreenTest {};

TEST_F(TextFixtures, EachSpaceHasAnUnusedTailHoldingThePattern) {
    ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::speechformat), 0);
    TestImage img;
    qvtest::puttexttables(img);
    loadimage(img);
    for (int kind = 0; kind < 3; ++kind) {
        TextTable texts;
        readtexts(texts, kind);
        EXPECT_EQ(texts, qvtest::tabletexts(kind)) << kind;
        TextKeys k = textkeys(kind);
        long tail = k.start + qvtest::tabletotal(kind);
        // tail is the first offset after the table and k.end is itself part of the space, so
        // strictly less means at least two unused bytes.
        EXPECT_LT(tail, k.end) << kind;
        for (long i = tail; i <= k.end; ++i) ASSERT_EQ(img.bytes[size_t(i)], qvtest::patternbyte(uint32_t(i))) << kind;
    }
    // Fixed totals, because the space sizes in SpaceFormats are chosen against them: 357 and 1787
    // fit exactly, while 559 is one byte short of the fight texts' 560.
    EXPECT_EQ(qvtest::tabletotal(menutexts), 357);
    EXPECT_EQ(qvtest::tabletotal(speechtexts), 1787);
    EXPECT_EQ(qvtest::tabletotal(fighttexts), 560);
}

TEST_F(TextFixtures, SharedFightTextsAddUpToMoreThanTheirSpace) {
    TestImage img;
    qvtest::putsharedfighttexts(img);
    loadimage(img);
    TextTable texts;
    readtexts(texts, fighttexts);
    EXPECT_EQ(texts, qvtest::sharedfighttexts());
    const long space = g.ftextend - g.ftextstart + 1;
    // The total counts each text in full, so bytes that several texts share count more than once.
    EXPECT_GT(qvtest::tabletotal(fighttexts, texts), space);
    // What the image holds of them fits: the space's last bytes keep the pattern.
    EXPECT_EQ(img.bytes[size_t(g.ftextend)], qvtest::patternbyte(uint32_t(g.ftextend)));
}

TEST_F(TextFixtures, SpaceFormats) {
    struct Case {
        int kind;
        long space;
        int start, end;
    };
    // Ends are inclusive: 357 bytes from 0xEC00 end at 0xEC00 + 0x164 = 0xED64.
    const Case cases[] = {
        {menutexts, 357, 0xEC00, 0xED64},
        {speechtexts, 1787, 0x18200, 0x188FA},
        {fighttexts, 559, 0xB500, 0xB72E},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::spaceformat(c.kind, c.space)), 0);
        TextKeys k = textkeys(c.kind);
        EXPECT_EQ(k.start, c.start) << c.kind;
        EXPECT_EQ(k.end, c.end) << c.kind;
    }
}

TEST_F(TextFixtures, BankCrossingMenuSpaceReadsTheTexts) {
    ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::bankcrossformat), 0);
    ASSERT_EQ(g.mtextstart, 0xFF00);
    TestImage img;
    qvtest::putbankcrosstables(img);
    loadimage(img);
    TextTable texts;
    readtexts(texts, menutexts);
    EXPECT_EQ(texts, qvtest::tabletexts(menutexts));
    EXPECT_LE(qvtest::tabletotal(menutexts), g.mtextend - g.mtextstart + 1);
    // Only 0x100 bytes lie between 0xFF00 and 0x10000, so the 357 bytes of the menu table must run
    // 101 bytes past the boundary.
    EXPECT_GT(qvtest::tabletotal(menutexts), 0x10000 - g.mtextstart);
}

TEST_F(TextFixtures, KeysFile) {
    ASSERT_EQ(qvtest::readtextconfig(dir, qvtest::keysformat), 0);
    for (int ch = 0; ch < 128; ++ch) EXPECT_EQ(g.keytable[size_t(ch)], qvtest::keyedcode(ch)) << ch;
    // Literal values as well, since the loop alone would pass if keyedcode and the keys file
    // shared a mistake.
    EXPECT_EQ(g.keytable[size_t('A')], 0x80);
    EXPECT_EQ(g.keytable[size_t(' ')], 0xFF);
    EXPECT_EQ(g.keytable[size_t(qvtest::unmappedkey)], 0);
    // A key mapped to zero reads the same as an unmapped one.
    EXPECT_EQ(g.keytable[size_t(qvtest::zerokey)], 0);
}

}  // namespace
