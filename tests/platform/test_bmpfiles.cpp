// Bitmap files through SDL2: every common layout reads to the same colour
// words, our own bitmaps are 24-bit, and writes replace a file whole or not
// at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "tests/fixtures/bitmaps.h"
#include "tests/fixtures/writefail.h"
#include "tests/harness.h"

namespace {

using platform::Colour;

// Twelve colours in a 7 x 5 picture (odd width: the rows need padding).
platform::GridData sample() {
    return qvtest::pixelgrid(7, 5, [](int x, int y) {
        // x + 3 * y runs from 0 to 18 here, so every k from 0 to 11 occurs. Red tops out at 231
        // and green never drops below 68; only blue needs the mask, as k = 3 gives 291, stored as
        // 35.
        int k = (x + 3 * y) % 12;
        return platform::rgb(k * 21, 255 - k * 17, (k * 97) & 0xFF);
    });
}

TEST(BitmapFiles, EveryLayoutReadsToTheSameColours) {
    qvtest::TempDir dir;
    platform::GridData want = sample();
    // Twelve colours fit the 256 palette entries of an 8-bit bitmap, so even that depth must give
    // back the exact colour words.
    for (int bits : {8, 24, 32}) {
        std::string name = std::to_string(bits);
        std::string path = dir.file(name.append(".bmp"));
        ASSERT_TRUE(qvtest::savebitmap(want, path, bits)) << bits;
        platform::GridData got;
        ASSERT_TRUE(platform::loadBmp(path, got)) << bits;
        EXPECT_EQ(got.width, 7) << bits;
        EXPECT_EQ(got.height, 5) << bits;
        EXPECT_EQ(got.pixels, want.pixels) << bits;
    }
}

TEST(BitmapFiles, OurBitmapsAre24BitAndReadBack) {
    qvtest::TempDir dir;
    platform::GridData want = sample();
    ASSERT_TRUE(platform::saveBmp(want, dir.file("a.bmp")));
    std::string bytes = qvtest::readfile(dir.file("a.bmp"));
    // Stops here if the 14-byte file header and the 40-byte info header are not all there, since
    // fixed offsets are read below.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes[28], 24);
    // Two of the size field's four little-endian bytes are enough: 54 + 5 rows of 24 bytes is 174.
    // The casts matter because 174 does not fit a signed char and would turn negative.
    EXPECT_EQ(uint8_t(bytes[2]) | uint8_t(bytes[3]) << 8, int(bytes.size())) << "the header's size is the file's";
    platform::GridData got;
    ASSERT_TRUE(platform::loadBmp(dir.file("a.bmp"), got));
    EXPECT_EQ(got.pixels, want.pixels);
}

TEST(BitmapFiles, WhatIsNotABitmapIsRefused) {
    qvtest::TempDir dir;
    std::string good = platform::bmpBytes(sample());
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last two keep a valid start: one breaks off among the pixel rows, the other has both
    // headers and no pixels.
    const Case cases[] = {
        {"empty", ""},
        {"text", "./X#\r\n1\r\n1\r\n"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 54)},
    };
    for (const Case& c : cases) {
        qvtest::writefile(dir.file("x.bmp"), c.bytes);
        platform::GridData got;
        EXPECT_FALSE(platform::loadBmp(dir.file("x.bmp"), got)) << c.what;
    }
    platform::GridData got;
    EXPECT_FALSE(platform::loadBmp(dir.file("missing.bmp"), got));
    EXPECT_FALSE(platform::loadBmp(dir.path(), got)) << "a folder";
}

TEST(BitmapFiles, AFailedWriteLeavesTheFileAsItWas) {
    qvtest::TempDir dir;
    // Ten bytes, well under the 64-byte limit used below, so a partly written target would differ
    // in length as well as content.
    const std::string old(10, 'o');
    qvtest::writefile(dir.file("t.bmp"), old);
    qvtest::writefile(dir.file("t.dat"), old);
    // The file system takes only the first 64 bytes of any write.
    bool bmp = qvtest::withfilesizelimit(64, [&] { return platform::saveBmp(sample(), dir.file("t.bmp")); });
    // 100 bytes cannot fit under the limit, so the write must fail midway rather than at opening.
    bool dat = qvtest::withfilesizelimit(64, [&] { return platform::writeFileSafely(dir.file("t.dat"), std::string(100, 'n')); });
    EXPECT_FALSE(bmp);
    EXPECT_FALSE(dat);
    EXPECT_EQ(qvtest::readfile(dir.file("t.bmp")), old);
    EXPECT_EQ(qvtest::readfile(dir.file("t.dat")), old);
    // The two are t.bmp and t.dat; a leftover would make three.
    EXPECT_EQ(platform::listDirectory(dir.path()).size(), 2u) << "no temporary file is left behind";
    // A folder that is not there, and a file standing where a folder should be.
    EXPECT_FALSE(platform::saveBmp(sample(), dir.file("nofolder/x.bmp")));
    // t.dat is a regular file, so no path can lead through it.
    EXPECT_FALSE(platform::writeFileSafely(dir.file("t.dat/x"), "n"));
    EXPECT_FALSE(platform::writeFileSafely(dir.path(), "n")) << "a folder as the target";
}

TEST(BitmapFiles, WritingOverALinkWritesItsTarget) {
    qvtest::TempDir dir;
    qvtest::writefile(dir.file("real"), std::string("old"));
    std::filesystem::create_symlink(dir.file("real"), dir.file("link"));
    ASSERT_TRUE(platform::writeFileSafely(dir.file("link"), "new bytes"));
    // is_symlink looks at the link itself. Renaming a finished temporary file onto the link's own
    // name would leave a regular file here and "old" in the target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link")));
    EXPECT_EQ(qvtest::readfile(dir.file("real")), "new bytes");
}

}  // namespace
