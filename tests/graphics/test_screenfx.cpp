// The screen-effect table on bytes: names, reading all fifteen definitions,
// packing them back, refusing a table that does not fit and a working copy
// that cannot be opened.
#include <string>
#include <vector>

#include "frame/optionchooser.h"
#include "frame/packer.h"
#include "frame/values.h"
#include "graphics/screenfx.h"
#include "tests/fixtures/animations.h"
#include "tests/fixtures/bytes.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::bytes;

class ScreenFxTable : public qvtest::AnimationsScreenTest {};

TEST(ScreenFxNames, EveryTypeAndTheOptionChooserKind) {
    const char* const names[] = {"invalid", "fade",   "quake",   "flash",    "stripes", "ripple",
                                 "shake",   "deform", "vibrate", "? (fade)", "invalid"};
    for (int type = 0; type <= 10; ++type) EXPECT_EQ(screenfxname(type), names[type]) << type;
    EXPECT_EQ(screenfxname(0xFF), "invalid");
    EXPECT_EQ(screenfxname(-1), "invalid");

    wirescreens();
    EXPECT_EQ(optionhighest(3), 7);
    for (int v = 0; v <= 7; ++v) EXPECT_EQ(optionname(3, v), names[v + 1]) << v;
}

TEST_F(ScreenFxTable, FifteenDefinitionsReadAndRepackedUnchanged) {
    EXPECT_EQ(screenfxtotal(), 34);
    std::vector<std::string> defs;
    ASSERT_EQ(readscreendefs(defs), screenfxdone);
    ASSERT_EQ(defs.size(), 16u);
    std::vector<std::string> want = qvtest::screenfxdefs();
    for (size_t n = 0; n < 16; ++n) EXPECT_EQ(qvtest::hexof(defs[n]), qvtest::hexof(want[n])) << n;
    EXPECT_EQ(screenfxused(defs), 33);

    EXPECT_EQ(writescreendefs(defs), screenfxdone);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

// Definitions of lengths 3, 1 and 2: the pointers follow one another, the
// bytes after the third and the pointers of the missing twelve stay as they were.
TEST_F(ScreenFxTable, PackingWritesPointersAndBytesInOrder) {
    std::vector<std::string> defs = {bytes({0}), bytes({1, 2, 0}), bytes({0}), bytes({3, 0})};
    ASSERT_EQ(writescreendefs(defs), screenfxdone);
    std::vector<uint8_t> want = img.bytes;
    const std::string ptrs = bytes({0xBE, 0x7B, 0xC1, 0x7B, 0xC2, 0x7B});
    const std::string data = bytes({1, 2, 0, 0, 3, 0});
    for (size_t i = 0; i < ptrs.size(); ++i) want[size_t(g.scrdefaddr) + i] = uint8_t(ptrs[i]);
    for (size_t i = 0; i < data.size(); ++i) want[size_t(g.scrstart) + i] = uint8_t(data[i]);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want), "");
}

// Where the table must fit: the space, the bank of its start and the image.
TEST_F(ScreenFxTable, ATableThatDoesNotFitIsRefusedUntouched) {
    struct Case {
        int start, end;
        size_t bytes;
        int result;
    } cases[] = {
        {0x1FBBE, 0x1FBDF, 34, packwritten},   // exactly full
        {0x1FBBE, 0x1FBDF, 35, packrefused},   // one over the space
        {0x1BFF0, 0x1C010, 17, packrefused},   // across the end of the start's bank
        {0x1BFF0, 0x1C010, 16, packwritten},
        {0x1FFF0, 0x2000F, 17, packrefused},   // past the image's end
        {0x1FFF0, 0x2000F, 16, packwritten},
    };
    for (const Case& c : cases) {
        g.scrdefaddr = 0x1FBA0;
        g.scrstart = c.start;
        g.scrend = c.end;
        std::vector<std::string> defs(16, bytes({0}));
        defs[1] = std::string(c.bytes - 14, '\x05');
        defs[1].back() = '\0';
        std::string image(0x20000, '\x77');
        const std::string before = image;
        Packing p = packscreendefs(image, defs);
        EXPECT_EQ(p.result, c.result) << std::hex << c.start << " " << std::dec << c.bytes;
        if (c.result == packrefused) EXPECT_EQ(image, before);
        else EXPECT_EQ(image[size_t(c.start)], '\x05');
    }
}

TEST_F(ScreenFxTable, AnOverFullTableWritesNothingAndFlagsNoEdit) {
    std::vector<std::string> defs = qvtest::screenfxdefs();
    defs[4] = bytes({1, 2, 3, 4, 5, 0});   // two bytes more: 35 of 34
    EXPECT_EQ(writescreendefs(defs), screenfxrefused);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_TRUE(consolehas("nothing written"));
}

TEST_F(ScreenFxTable, AWorkingCopyThatCannotBeOpened) {
    g.tempfile = dir.file("gone.tmp");
    std::vector<std::string> defs = qvtest::screenfxdefs();
    EXPECT_EQ(readscreendefs(defs), screenfxnofile);
    ASSERT_EQ(defs.size(), 16u);
    EXPECT_EQ(defs[0], bytes({0}));
    for (size_t n = 1; n < 16; ++n) EXPECT_EQ(defs[n], "") << n;

    EXPECT_EQ(writescreendefs(qvtest::screenfxdefs()), screenfxnofile);
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

// A pointer into the last bytes of the image: the definition ends with the
// file, without a closing 0x00.
TEST_F(ScreenFxTable, ADefinitionCutOffByTheImageEnd) {
    img.bytes[size_t(g.scrdefaddr)] = 0xFE;
    img.bytes[size_t(g.scrdefaddr) + 1] = 0x7F;
    img.bytes[0x1FFFE] = 3;
    img.bytes[0x1FFFF] = 4;
    loadimage(img);
    std::vector<std::string> defs;
    ASSERT_EQ(readscreendefs(defs), screenfxdone);
    EXPECT_EQ(defs[1], bytes({3, 4}));
    EXPECT_EQ(defs[2], bytes({2, 6, 0}));
}

}  // namespace
