// The raw and LF text picture files as bytes: what the writers give, what
// the LF text reader takes, and how read shades become tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/picturefiles.h"

namespace {

using namespace qv;

// A picture of n tiles with a byte of its own at every place.
std::vector<int> varied(int n) {
    std::vector<int> v(size_t(16 * n));
    for (size_t i = 0; i < v.size(); ++i) v[i] = int((i * 73 + 19) % 256);
    return v;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// The shade character the writer uses for pixel (x, y) of a picture.
char shadechar(const std::vector<int>& pic, int cols, int x, int y) { return "./X#"[pictureshade(pic, cols, x, y)]; }

TEST(PictureFiles, RawIsThePictureBytesAndNothingElse) {
    std::vector<int> pic = varied(5);
    std::string raw = rawpicturebytes(pic);
    ASSERT_EQ(raw.size(), 80u);
    for (size_t i = 0; i < raw.size(); ++i) EXPECT_EQ(uint8_t(raw[i]), pic[i]) << i;
}

TEST(PictureFiles, LfTextLinesAndPadding) {
    struct Case {
        int rows, cols;
        const char* width;
        const char* height;
        size_t linelength;
        bool padded;
    };
    const Case cases[] = {
        {1, 1, "1", "1", 16, true},
        {4, 4, "2", "4", 32, false},
        {2, 3, "2", "2", 32, true},
        {16, 2, "1", "10", 16, false},   // the height needs two digits
        {1, 32, "10", "1", 256, false},
        {1, 22, "B", "1", 176, false},   // upper-case digits
    };
    for (const Case& c : cases) {
        std::vector<int> pic = varied(c.rows * c.cols);
        std::vector<std::string> got = lines(lftextbytes(pic, c.rows, c.cols));
        ASSERT_EQ(got.size(), size_t(3 + 8 * c.rows)) << c.rows << "x" << c.cols;
        EXPECT_EQ(got[0], "./X#");
        EXPECT_EQ(got[1], c.width);
        EXPECT_EQ(got[2], c.height);
        for (int r = 0; r < c.rows; ++r)
            for (int y = 0; y < 8; ++y) {
                const std::string& line = got[size_t(3 + 8 * r + y)];
                ASSERT_EQ(line.size(), c.linelength) << r << " " << y;
                for (int x = 0; x < 8 * c.cols; ++x)
                    ASSERT_EQ(line[size_t(x)], shadechar(pic, c.cols, x, 8 * r + y)) << r << " " << y << " " << x;
                if (c.padded) {
                    EXPECT_EQ(line.substr(line.size() - 8), "........");
                }
            }
    }
}

TEST(PictureFiles, LfTextOfAShortArrayLeavesOutTheMissingTiles) {
    // Two tile columns, but the second tile's last row pair is cut off.
    std::vector<int> pic = varied(2);
    pic.resize(30);
    std::vector<std::string> got = lines(lftextbytes(pic, 1, 2));
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[3 + 6].size(), 16u);
    EXPECT_EQ(got[3 + 7].size(), 8u);
}

TEST(PictureFiles, TheExportReadsBack) {
    for (int cols : {1, 2, 3, 4}) {
        std::vector<int> pic = varied(3 * cols);
        ShadeGrid src;
        ASSERT_TRUE(readlftext(lftextbytes(pic, 3, cols), src));
        EXPECT_EQ(src.width, 16 * ((cols + 1) / 2));
        EXPECT_EQ(src.height, 24);
        std::vector<int> back(pic.size(), 0);
        shadestotiles(back, 3, cols, src, 0, 0);
        EXPECT_EQ(back, pic) << cols;
    }
}

TEST(PictureFiles, LineEndsDoNotMatter) {
    std::vector<int> pic = varied(4);
    std::string crlf = lftextbytes(pic, 2, 2), lf, none;
    for (char ch : crlf) {
        if (ch != '\r') lf.push_back(ch);
        if (ch != '\r' && ch != '\n') none.push_back(ch);
    }
    ShadeGrid a, b, c;
    ASSERT_TRUE(readlftext(crlf, a));
    ASSERT_TRUE(readlftext(lf, b));
    ASSERT_TRUE(readlftext("\t\r\n" + none, c)) << "control characters before the header are passed over";
    EXPECT_EQ(b.shades, a.shades);
    EXPECT_EQ(c.shades, a.shades);
}

TEST(PictureFiles, ShadeCharactersComeFromTheFirstLine) {
    ShadeGrid src;
    ASSERT_TRUE(readlftext("abcd\n1\n1\ndcba xyz ab\n", src));
    ASSERT_EQ(src.width, 16);
    const std::vector<int> first = {3, 2, 1, 0, 0, 1};
    for (size_t x = 0; x < first.size(); ++x) EXPECT_EQ(src.shades[x], first[x]) << x;
    // Everything after the end of the file is 0.
    for (size_t i = first.size(); i < src.shades.size(); ++i) ASSERT_EQ(src.shades[i], 0) << i;
    // A repeated character stands for its highest shade.
    ASSERT_TRUE(readlftext("abab11a", src));
    EXPECT_EQ(src.shades[0], 2);
}

TEST(PictureFiles, SizeCharacters) {
    struct Case {
        const char* text;
        bool read;
        int width, height;
    };
    const Case cases[] = {
        {"./X#\r\n1\r\n1\r\n", true, 16, 8},
        {"./X#\r\nF\r\nf\r\n", true, 240, 120},   // either case
        {"./X#\r\na\r\nB\r\n", true, 160, 88},
        {"./X#\r\n0\r\n1\r\n", false, 0, 0},
        {"./X#\r\n1\r\n0\r\n", false, 0, 0},
        {"./X#\r\ng\r\n1\r\n", false, 0, 0},      // not a hex digit: 0
        {"./X#\r\n1\r\n \r\n", false, 0, 0},
        {"./X#\r\n10\r\n1\r\n", false, 0, 0},     // 32 tile columns: width "1", height "0"
        {"./X#\r\n1\r\n10\r\n", true, 16, 8},     // 16 tile rows: one row, the "0" passed over
        {"./X#", false, 0, 0},                    // cut short: the sizes are code 0
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        ShadeGrid src;
        EXPECT_EQ(readlftext(c.text, src), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(src.width, c.width) << c.text;
            EXPECT_EQ(src.height, c.height) << c.text;
        }
    }
    EXPECT_EQ(lfsizedigit('9'), 9);
    EXPECT_EQ(lfsizedigit('G'), 0);
}

TEST(PictureFiles, ShadesBecomeTilesInTheirPlaces) {
    // Pixel (9, 3) of a 2 x 2 tile picture is tile 1 (top right), row 3, bit 6.
    ShadeGrid src{16, 16, std::vector<int>(256, 0)};
    src.shades[3 * 16 + 9] = 3;
    std::vector<int> pic(64, 0);
    shadestotiles(pic, 2, 2, src, 0, 0);
    std::vector<int> want(64, 0);
    want[16 + 6] = want[16 + 7] = 0x40;
    EXPECT_EQ(pic, want);
}

TEST(PictureFiles, TilesFromOutsideTheSourceStayAsTheyWere) {
    // A 2 x 2 tile source whose tile (r, c) holds shade r * 2 + c, with the
    // box one tile left of and above it over a 2 x 2 picture.
    ShadeGrid src{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) src.shades.push_back((y / 8) * 2 + x / 8);
    std::vector<int> pic = varied(4), before = pic;
    shadestotiles(pic, 2, 2, src, -1, -1);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 16; ++i) ASSERT_EQ(pic[size_t(16 * t + i)], before[size_t(16 * t + i)]) << t;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pic[size_t(48 + i)], 0) << "source tile (0, 0) is shade 0";
    // Elements past a short array's end are not written.
    std::vector<int> shortpic(20, 7);
    shadestotiles(shortpic, 2, 2, src, 0, 0);
    EXPECT_EQ(shortpic.size(), 20u);
    EXPECT_EQ(shortpic[16], 0xFF) << "tile 1's first row: shade 1 in every pixel";
    EXPECT_EQ(shortpic[17], 0);
}

}  // namespace
