// The open handles on the working copy: positions, the end of the file, and a
// writer that keeps the file's length.
#include "frame/romhandle.h"
#include "frame/values.h"
#include "tests/fixtures/image.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::TestImage;

// The handles take no path and open g.tempfile, so it must name the saved file before one is
// constructed. The image member stays in memory as the reference for what the file held.
class RomHandle : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g.tempfile = dir.file("work.tmp");
        image.save(g.tempfile);
    }
    TestImage image{0x100};
};

TEST_F(RomHandle, ReaderWalksToTheEndOfTheFile) {
    RomReader r;
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.size(), 0x100);
    r.seek(0xFE);
    int b = -1;
    ASSERT_TRUE(r.get(b));
    EXPECT_EQ(b, image.at(0xFE));
    ASSERT_TRUE(r.get(b));
    // The end is reported as soon as the last byte is read, without a failed read first; the
    // failed read below then leaves b and the position alone.
    EXPECT_TRUE(r.eof());
    b = 0x55;
    EXPECT_FALSE(r.get(b));
    EXPECT_EQ(b, 0x55);
    EXPECT_EQ(r.pos(), 0x100);
    EXPECT_EQ(r.peek(0x100), -1);
    EXPECT_EQ(r.peek(-1), -1);
    EXPECT_EQ(r.peek(3), image.at(3));
}

TEST_F(RomHandle, ReaderOfAMissingWorkingCopyIsNotOk) {
    g.tempfile = dir.file("none.tmp");
    RomReader r;
    EXPECT_FALSE(r.ok());
    int b = 7;
    EXPECT_FALSE(r.get(b));
    // Reporting the end here lets a loop that runs until eof stop at once.
    EXPECT_TRUE(r.eof());
}

TEST_F(RomHandle, WriterDropsBytesPastTheEndAndKeepsTheLength) {
    {
        RomWriter w;
        ASSERT_TRUE(w.ok());
        w.seek(0xFE);
        // Only 0xFE and 0xFF remain in the 0x100-byte file, so the first two values land and the
        // other two are dropped.
        for (int b : {0x11, 0x22, 0x33, 0x44}) w.put(b);
        EXPECT_EQ(w.dropped(), 2);
        EXPECT_FALSE(w.close());   // not every byte reached the file
    }
    TestImage want = image;
    want.put(0xFE, 0x11);
    want.put(0xFF, 0x22);
    EXPECT_EQ(qvtest::diffs(qvtest::readbytes(g.tempfile), want.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
}

TEST_F(RomHandle, WriterThatWritesInsideTheFileCloses) {
    g.editedflag = 0;
    RomWriter w;
    w.seek(0x10);
    // Only the low eight bits are stored: 0x1AB becomes 0xAB.
    w.put(0x1AB);
    w.seek(0x20);
    w.put(0xCD);
    EXPECT_TRUE(w.close());
    TestImage want = image;
    want.put(0x10, 0xAB);
    want.put(0x20, 0xCD);
    EXPECT_EQ(qvtest::diffs(qvtest::readbytes(g.tempfile), want.bytes), "");
}

}  // namespace
