// Byte access to the working copy, banked pointers, the global checksum and
// the working copy's life: made by a load, removed at shut-down only when this
// run made it.
#include <sys/stat.h>

#include <functional>

#include "characters/movelists.h"
#include "frame/config.h"
#include "frame/program.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::TestImage;

class WorkingCopy : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        g.currentfile = "x.gb";
    }
    std::vector<uint8_t> copy() const { return qvtest::readbytes(g.tempfile); }
};

// Every byte of the working copy but those listed equals the image's.
::testing::AssertionResult changedonly(const std::vector<uint8_t>& now, const TestImage& was,
                                       const std::vector<std::pair<int, int>>& expected) {
    if (now.size() != was.bytes.size())
        return ::testing::AssertionFailure() << "length " << now.size() << " instead of " << was.bytes.size();
    std::vector<uint8_t> want = was.bytes;
    for (auto [offset, value] : expected) want[size_t(offset)] = uint8_t(value);
    for (size_t i = 0; i < want.size(); ++i)
        if (now[i] != want[i])
            return ::testing::AssertionFailure() << std::hex << "byte 0x" << i << " is 0x" << int(now[i])
                                                 << ", wanted 0x" << int(want[i]);
    return ::testing::AssertionSuccess();
}

TEST(WorkingCopyBank, BankedPointersGiveFileOffsets) {
    struct Case {
        int base, high, low, offset;
    };
    const Case cases[] = {
        {0x9A60, 0x58, 0xD0, 0x98D0},
        {0x9A60, 0x18, 0xD0, 0x98D0},    // bits 7 and 6 of the high byte are dropped
        {0x9A60, 0xD8, 0xD0, 0x98D0},
        {0x1FFFF, 0x7F, 0xFF, 0x1FFFF},
        {0x8000, 0x40, 0x00, 0x8000},    // the first byte of a bank
        {0x0000, 0x7F, 0xFF, 0x3FFF},    // bank 0
        {0x4123, 0x40, 0x05, 0x4005},    // the base only chooses the bank
        {0x8000, 0x40, 0x1FF, 0x81FF},   // the low byte is not masked
    };
    for (const Case& c : cases)
        EXPECT_EQ(bankaddr(c.base, c.high, c.low), c.offset) << std::hex << c.base << " " << c.high << " " << c.low;
}

TEST(WorkingCopyBank, StoredPointersComeBackAsTheirOffset) {
    // The program's pointer writer (the move-list packer's) stores an offset
    // as low = offset & 0xFF, high = ((offset >> 8) & 0x3F) | 0x40.
    EXPECT_EQ(listpointerlow(0x98D0), 0xD0);
    EXPECT_EQ(listpointerhigh(0x98D0), 0x58);
    EXPECT_EQ(listpointerhigh(0x1FFFF), 0x7F);
    EXPECT_EQ(listpointerhigh(0x1C000), 0x40);
    for (int o = 0; o < 0x20000; ++o) {
        int low = listpointerlow(o), high = listpointerhigh(o);
        ASSERT_TRUE(low >= 0 && low <= 0xFF && high >= 0x40 && high <= 0x7F) << std::hex << o;
        // Any base inside the offset's bank reads it back.
        for (int base : {o & 0x1C000, (o & 0x1C000) | 0x3FFF, o})
            ASSERT_EQ(bankaddr(base, high, low), o) << std::hex << o << " base " << base;
    }
}

TEST_F(WorkingCopy, ChecksumExamples) {
    // All zero but one byte 0x01 at 0x1000, with 0x12 0x34 stored: sum 1, no match.
    TestImage img(0x20000);
    std::fill(img.bytes.begin(), img.bytes.end(), 0);
    img.bytes[0x1000] = 0x01;
    img.bytes[0x14E] = 0x12;
    img.bytes[0x14F] = 0x34;
    img.save(g.tempfile);
    int sum, high, low;
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(high, 0x12);
    EXPECT_EQ(low, 0x34);
    EXPECT_FALSE(checksummatches(sum, high, low));
    fixchecksum(sum);
    EXPECT_TRUE(changedonly(copy(), img, {{0x14E, 0x00}, {0x14F, 0x01}}));
    EXPECT_EQ(g.checksumgood, 1);
    EXPECT_EQ(g.editedflag, 1);
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_TRUE(checksummatches(sum, high, low));

    // A sum of 0x1B321 is stored as 0xB3, 0x21 (bits 31-16 are not stored).
    std::fill(img.bytes.begin(), img.bytes.end(), 0);
    for (int i = 0; i < 436; ++i) img.bytes[size_t(0x2000 + i)] = 0xFF;   // 436 x 255 = 0x1B24C
    img.bytes[0x3000] = 0xD5;
    img.save(g.tempfile);
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(sum, 0x1B321);
    fixchecksum(sum);
    std::vector<uint8_t> now = copy();
    EXPECT_EQ(now[0x14E], 0xB3);
    EXPECT_EQ(now[0x14F], 0x21);
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(sum, 0x1B321) << "the check bytes are not part of the sum";
    EXPECT_TRUE(checksummatches(sum, high, low));
}

TEST_F(WorkingCopy, ChecksumOfThePatternImageMatchesAnIndependentSum) {
    TestImage img;
    img.breakchecksum();
    img.save(g.tempfile);
    uint32_t expect = 0;
    for (size_t i = 0; i < img.bytes.size(); ++i)
        if (i != 0x14E && i != 0x14F) expect += img.bytes[i];
    int sum, high, low;
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(uint32_t(sum), expect);
    EXPECT_GT(expect, 0xFFFFu) << "the image sums past 16 bits";
    EXPECT_EQ(high, img.bytes[0x14E]);
    EXPECT_EQ(low, img.bytes[0x14F]);
    EXPECT_FALSE(checksummatches(sum, high, low));
    // Only bits 15-0 are compared.
    EXPECT_TRUE(checksummatches(0x7A1234, 0x12, 0x34));
    EXPECT_FALSE(checksummatches(0x1234, 0x12, 0x35));
    EXPECT_FALSE(checksummatches(0x1234, 0x13, 0x34));
}

TEST_F(WorkingCopy, ChecksumWithBothCheckBytesAtOneOffset) {
    TestImage img;
    img.save(g.tempfile);
    g.gcb1 = g.gcb2 = 0x200;
    uint32_t expect = 0;
    for (size_t i = 0; i < img.bytes.size(); ++i)
        if (i != 0x200) expect += img.bytes[i];
    int sum, high, low;
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(high, img.bytes[0x200]);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(uint32_t(sum), expect);
}

TEST_F(WorkingCopy, ChecksumOfAMissingOrShortWorkingCopy) {
    int sum = 5, high = 5, low = 5;
    EXPECT_FALSE(sumrom(sum, high, low));
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(low, 0);
    // A short image is summed to its own end.
    TestImage img(0x100);
    img.save(g.tempfile);
    uint32_t expect = 0;
    for (uint8_t b : img.bytes) expect += b;
    ASSERT_TRUE(sumrom(sum, high, low));
    EXPECT_EQ(uint32_t(sum), expect);
    EXPECT_EQ(high, 0);
}

TEST_F(WorkingCopy, ReadsFillTheCallersSizeAndGiveZeroPastTheEnd) {
    TestImage img(0x1000);
    img.save(g.tempfile);
    struct Case {
        int offset;
        size_t count;
    };
    for (Case c : {Case{0, 12}, Case{0x10, 1}, Case{0xFF8, 12}, Case{0x1000, 4}, Case{0x5000, 3}, Case{-1, 2}, Case{7, 0}}) {
        std::vector<int> bytes(c.count, -1);
        readrombytes(c.offset, bytes);
        std::string text(c.count, '\x77');
        readromstring(c.offset, text);
        ASSERT_EQ(bytes.size(), c.count);
        ASSERT_EQ(text.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            long o = long(c.offset) + long(i);
            int want = (o >= 0 && o < 0x1000) ? img.bytes[size_t(o)] : 0;
            EXPECT_EQ(rombyte(int(o)), want) << std::hex << o;
            // A run that starts before the image reads as zeros.
            if (c.offset < 0) want = 0;
            EXPECT_EQ(bytes[i], want) << std::hex << o;
            EXPECT_EQ(uint8_t(text[i]), want) << std::hex << o;
        }
    }
    // Nothing to read from a working copy that is not there.
    g.tempfile = dir.file("missing.tmp");
    std::vector<int> bytes(4, -1);
    readrombytes(0, bytes);
    EXPECT_EQ(bytes, std::vector<int>(4, 0));
}

TEST_F(WorkingCopy, WritesChangeOnlyTheirBytesAndMarkTheImage) {
    TestImage img;
    img.save(g.tempfile);
    g.checksumgood = 1;
    writerombyte(0x1234, 0x1FF);   // the low 8 bits
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
    putromstring(0x8000, std::string("\x00\xFE\x41", 3));
    writerombytes(0x1FFFE, {0x101, 0x02});
    EXPECT_TRUE(changedonly(copy(), img,
                            {{0x1234, 0xFF}, {0x8000, 0x00}, {0x8001, 0xFE}, {0x8002, 0x41}, {0x1FFFE, 0x01}, {0x1FFFF, 0x02}}));
    EXPECT_FALSE(consolehas("warning: "));
    // Every write clears the good checksum again.
    for (int kind = 0; kind < 3; ++kind) {
        g.checksumgood = 1;
        if (kind == 0) writerombyte(0, 1);
        if (kind == 1) putromstring(0, "a");
        if (kind == 2) writerombytes(0, {1});
        EXPECT_EQ(g.checksumgood, 0) << kind;
    }
}

TEST_F(WorkingCopy, WritesPastTheEndAreDroppedWithAWarning) {
    TestImage img(0x100);
    img.save(g.tempfile);
    struct Case {
        const char* routine;
        int offset;
        std::vector<std::pair<int, int>> written;
    };
    const Case cases[] = {
        {"writerombyte", 0x100, {}},
        {"writerombyte", 0x7FFFFFFF, {}},
        {"writerombyte", -1, {}},
        {"putromstring", 0xFE, {{0xFE, 'a'}, {0xFF, 'b'}}},   // the part inside is written
        {"writerombytes", 0x100, {}},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        img.save(g.tempfile);
        g.editedflag = 0;
        std::string routine = c.routine;
        if (routine == "writerombyte") writerombyte(c.offset, 0xAA);
        if (routine == "putromstring") putromstring(c.offset, "abcd");
        if (routine == "writerombytes") writerombytes(c.offset, {1, 2, 3});
        EXPECT_TRUE(changedonly(copy(), img, c.written)) << c.routine << " " << c.offset;
        EXPECT_TRUE(consolehas("warning: " + routine)) << c.routine << " " << c.offset;
        EXPECT_EQ(g.editedflag, 1);
    }
}

TEST_F(WorkingCopy, WritesThatCannotOpenTheWorkingCopySayWhyAndMarkTheImage) {
    // The flags are set all the same: at worst Quit asks once too often.
    struct Case {
        const char* routine;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"writerombyte", [] { writerombyte(0x10, 1); return true; }},
        {"putromstring", [] { putromstring(0x10, "ab"); return true; }},
        {"writerombytes", [] { writerombytes(0x10, {1, 2}); return true; }},
        {"writerombyte", [] { return !fixchecksum(0x1234); }},
    };
    for (const std::string& name : {std::string("missing.tmp"), std::string("folder")}) {
        ::mkdir(dir.file("folder").c_str(), 0755);
        for (const Case& c : cases) {
            SCOPED_TRACE(name + " " + c.routine);
            g.tempfile = dir.file(name);
            g.editedflag = 0;
            g.checksumgood = 1;
            platform::clearConsoleLines();
            EXPECT_TRUE(c.write());
            EXPECT_TRUE(console(std::string("warning: ") + c.routine + " cannot open the working copy"));
            EXPECT_EQ(g.editedflag, 1);
            EXPECT_EQ(g.checksumgood, 0);
        }
    }
    EXPECT_FALSE(platform::fileExists(dir.file("missing.tmp")));
}

TEST_F(WorkingCopy, AFixThatLandsSetsTheChecksumGood) {
    TestImage img;
    img.save(g.tempfile);
    g.checksumgood = 0;
    EXPECT_TRUE(fixchecksum(0x1234));
    EXPECT_EQ(g.checksumgood, 1);
    EXPECT_TRUE(changedonly(copy(), img, {{0x14E, 0x12}, {0x14F, 0x34}}));
    EXPECT_TRUE(holdscheckbytes());
    // Check bytes past the end: the one inside is written, the sum is not good.
    g.gcb2 = 0x20000;
    EXPECT_FALSE(holdscheckbytes());
    EXPECT_FALSE(fixchecksum(0x5678));
    EXPECT_EQ(g.checksumgood, 0);
    EXPECT_TRUE(changedonly(copy(), img, {{0x14E, 0x56}, {0x14F, 0x34}}));
}

TEST_F(WorkingCopy, WritesToAMissingWorkingCopyCreateNothing) {
    g.tempfile = dir.file("missing.tmp");
    writerombyte(0, 1);
    putromstring(0, "ab");
    fixchecksum(0x1234);
    EXPECT_FALSE(platform::fileExists(g.tempfile));
    EXPECT_EQ(g.editedflag, 1);
}

// Shut-down and the working copy: removed only when this run made it.
class WorkingCopyLife : public ScreenTest {};

TEST_F(WorkingCopyLife, ShutDownRemovesOnlyAWorkingCopyThisRunMade) {
    struct Case {
        int tempcreated, keeptemp;
        bool stays;
    };
    for (Case c : {Case{1, 0, false}, Case{1, 1, true}, Case{0, 0, true}, Case{0, 1, true}}) {
        if (!g.mainwindow) {
            ASSERT_EQ(openwindow(), 0);
        }
        g.tempfile = dir.file("editrom.tmp");
        qvtest::writefile(g.tempfile, "kept");
        g.tempcreated = c.tempcreated;
        g.keeptemp = c.keeptemp;
        qv::shutdown();
        EXPECT_EQ(platform::fileExists(g.tempfile), c.stays) << c.tempcreated << " " << c.keeptemp;
        if (c.stays) {
            EXPECT_EQ(qvtest::readfile(g.tempfile), "kept");
        }
    }
    ASSERT_EQ(openwindow(), 0);
}

TEST_F(WorkingCopyLife, AFileOfTheWorkingCopysNameIsLeftAlone) {
    // Another run's working copy is there: start-up takes the first free other name.
    qvtest::writefile(dir.file("fconfig.txt"), "formatfile=format.txt\n");
    qvtest::writefile(dir.file("format.txt"), "\n");
    qvtest::writefile(dir.file("editrom.tmp"), "another run");
    qvtest::writefile(dir.file("temp0000.tmp"), "and another");
    ASSERT_EQ(readconfig(), 0);
    EXPECT_EQ(g.tempfile, dir.file("temp0001.tmp"));
    EXPECT_EQ(g.tempnamefree, 1);
    // Nothing loaded: shut-down removes nothing.
    qv::shutdown();
    EXPECT_EQ(qvtest::readfile(dir.file("editrom.tmp")), "another run");
    EXPECT_EQ(qvtest::readfile(dir.file("temp0000.tmp")), "and another");
    ASSERT_EQ(openwindow(), 0);
}

}  // namespace
