// Graphics sequences: reading them with their types strings, listing their
// tile cells, and packing the table back into its designated space.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/sequences.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/graphics.h"
#include "tests/fixtures/sequences.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;
using qvtest::TestImage;

// A table of elements 0..count whose element n holds bytes[n - 1].
SeqTable tableof(const std::vector<std::string>& seqs) {
    SeqTable t(1);
    t.insert(t.end(), seqs.begin(), seqs.end());
    return t;
}

// A sequence of len bytes, each telling its sequence and place apart.
std::string filler(int len, int n) {
    std::string s;
    for (int i = 0; i < len; ++i) s += char(0x80 + ((n * 37 + i) & 0x7F));
    return s;
}

// Each byte string read as an image from its offset 0.
TEST(SequenceFormat, ReadsActsWithTheirTypes) {
    struct Case {
        const char* what;
        std::string image, bytes, types;
    };
    const Case cases[] = {
        {"two loops of a tile scene and a screen scene", bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x03, 0x00}),
         bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x03, 0x00}), bytes({1, 3, 4, 5, 6, 2, 0})},
        {"a lone END", bytes({0x00, 0x10, 0x01}), bytes({0x00}), bytes({0})},
        {"a tile scene with no pairs", bytes({0x10, 0x48, 0x00, 0x00}), bytes({0x10, 0x48, 0x00, 0x00}),
         bytes({1, 3, 4, 0})},
        {"two acts", bytes({0x10, 0x01, 0x11, 0xC5, 0x00, 0x02, 0x00, 0x33}),
         bytes({0x10, 0x01, 0x11, 0xC5, 0x00, 0x02, 0x00}), bytes({1, 2, 1, 3, 4, 2, 0})},
        // The second pair and the second scene lie past the end: they read as 0
        // and the reader stops after the act, without an END byte.
        {"an act cut off by the end of the image", bytes({0x21, 0x48, 0x02, 0x05}),
         bytes({0x21, 0x48, 0x02, 0x05, 0x00, 0x00, 0x00, 0x00}), bytes({1, 3, 4, 5, 6, 5, 6, 2})},
        {"an act that ends with the image", bytes({0x10, 0x01}), bytes({0x10, 0x01}), bytes({1, 2})},
    };
    for (const Case& c : cases) {
        std::string b = "stale", t = "stale";
        readseqbytes(c.image, 0, b, t);
        EXPECT_EQ(hexof(b), hexof(c.bytes)) << c.what;
        EXPECT_EQ(hexof(t), hexof(c.types)) << c.what;
    }
}

TEST(SequenceFormat, TileCellsAreTheBytesTypedAsCells) {
    struct Case {
        std::string bytes, types, tiles;
    };
    const Case cases[] = {
        {bytes({0x10, 0x48, 0x01, 0x00, 0x2A, 0x00}), bytes({1, 3, 4, 5, 6, 0}), bytes({0x2A})},
        // Types past the end of the bytes add nothing.
        {bytes({0x10, 0x48, 0x02, 0x00, 0x2A, 0x01}), bytes({1, 3, 4, 5, 6, 5, 6, 0}), bytes({0x2A})},
        {bytes({0x21, 0x48, 0x01, 0x05, 0x43, 0x03, 0x00}), bytes({1, 3, 4, 5, 6, 2, 0}), bytes({0x43})},
        {bytes({0x00}), bytes({0}), ""},
    };
    for (const Case& c : cases) {
        std::string tiles = "stale";
        seqtileids(tiles, c.bytes, c.types);
        EXPECT_EQ(hexof(tiles), hexof(c.tiles)) << hexof(c.bytes);
    }
}

TEST(SequenceFormat, KindAndTypeNames) {
    EXPECT_EQ(seqkindname(0x03), "Scr.");
    EXPECT_EQ(seqkindname(0x48), "Rel.");
    EXPECT_EQ(seqkindname(0x88), "Rnd.");
    EXPECT_EQ(seqkindname(0xFF), "Abs.");
    EXPECT_EQ(seqtypename(seqtscenea), "tscenea");
    EXPECT_EQ(seqtypename(seqtsceneb), "tsceneb");
    EXPECT_EQ(seqtypename(seqpos), "pos");
    EXPECT_EQ(seqtypename(seqqtile), "qtile");
}

class Sequences : public qvtest::ScreenTest {
protected:
    TestImage img;
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsequences(img);
    }
    // The pointer of sequence n in an image.
    static std::string pointerof(const std::vector<uint8_t>& image, int n) {
        size_t at = size_t(g.seqaddrpos) + 2 * size_t(n - 1);
        return std::string{char(image[at]), char(image[at + 1])};
    }
};

TEST_F(Sequences, ReadingAndRepackingUnchangedKeepsTheImage) {
    loadimage(img);
    SeqTable b, t{"kept"};
    EXPECT_EQ(sequsage(b, t), seqsread);
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b, qvtest::testseqbytes());
    EXPECT_EQ(std::set<std::string>(b.begin() + 1, b.end()).size(), 15u);
    EXPECT_EQ(t[0], "kept");
    for (int n = 1; n <= seqcount; ++n) EXPECT_EQ(hexof(t[size_t(n)]), hexof(qvtest::testseqtypes()[size_t(n)])) << n;

    EXPECT_EQ(writeseqs(b), seqswritten);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

TEST_F(Sequences, ThumbnailsOfALongSequence) {
    std::string tiles;
    seqtileids(tiles, qvtest::testseqbytes()[15], qvtest::testseqtypes()[15]);
    EXPECT_EQ(tiles.size(), 12u);
}

// The pointer of sequence 15 names the last two bytes of the image.
TEST_F(Sequences, ReaderStopsAtTheEndOfTheWorkingCopy) {
    const size_t last = img.bytes.size() - 1;
    img.bytes[size_t(g.seqaddrpos) + 28] = uint8_t((last - 1) & 0xFF);
    img.bytes[size_t(g.seqaddrpos) + 29] = uint8_t(0x40 | (((last - 1) >> 8) & 0x3F));
    img.bytes[last - 1] = 0x21;
    img.bytes[last] = 0x48;
    loadimage(img);
    SeqTable b, t;
    sequsage(b, t);
    EXPECT_EQ(hexof(b[15]), hexof(bytes({0x21, 0x48, 0x00, 0x00})));
    EXPECT_EQ(hexof(t[15]), hexof(bytes({1, 3, 4, 2})));
}

TEST_F(Sequences, SharedBytesArePackedAsTwoCopies) {
    // Sequence 2 points at the bytes of sequence 1 and sequence 3 starts
    // after them: repacking gives sequence 1 twice.
    img.bytes[size_t(g.seqaddrpos) + 2] = img.bytes[size_t(g.seqaddrpos)];
    img.bytes[size_t(g.seqaddrpos) + 3] = img.bytes[size_t(g.seqaddrpos) + 1];
    loadimage(img);
    SeqTable b, t;
    sequsage(b, t);
    EXPECT_EQ(b[2], b[1]);
    ASSERT_EQ(writeseqs(b), seqswritten);

    std::vector<uint8_t> now = workingcopy();
    const std::string& one = qvtest::testseqbytes()[1];
    const long second = g.seqsstart + long(one.size());
    EXPECT_EQ(hexof(pointerof(now, 2)), hexof(bytes({int(second & 0xFF), int(0x40 | ((second >> 8) & 0x3F))})));
    EXPECT_EQ(std::string(now.begin() + second, now.begin() + second + long(one.size())), one);
    SeqTable again, types;
    sequsage(again, types);
    EXPECT_EQ(again, b);
}

// Three sequences of 4, 0 and 6 bytes: the empty one starts where the next
// one does; the pointers of 4..15 are left as they were.
TEST_F(Sequences, EmptySequenceSharesItsStartWithTheNext) {
    loadimage(img);
    SeqTable b = tableof({filler(4, 1), "", filler(6, 3)});
    ASSERT_EQ(writeseqs(b), seqswritten);
    TestImage want = img;
    const std::string pointers = bytes({0xAC, 0x7C, 0xB0, 0x7C, 0xB0, 0x7C});
    const std::string packed = filler(4, 1) + filler(6, 3);
    std::copy(pointers.begin(), pointers.end(), want.bytes.begin() + g.seqaddrpos);
    std::copy(packed.begin(), packed.end(), want.bytes.begin() + g.seqsstart);
    EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "");
}

// What keeps a table from fitting: the end of the designated space, of the
// bank of its start and of the image. An exact fit is written.
TEST_F(Sequences, TableThatDoesNotFitIsRefused) {
    struct Case {
        const char* what;
        int start, end;
        size_t imagesize;
        std::vector<int> lengths;
        int result;
        std::string lastpointer;   // written: the pointer of the last sequence
        const char* outside;       // written: where the console line says a sequence starts past the space
    };
    const Case cases[] = {
        // The empty second sequence would start at 0x20000, past the bank and
        // the image, where its pointer 00 40 reads back as 0x1C000: refused.
        {"fills the space", 0x1FCAC, 0x1FFFF, 0x20000, {852, 0}, seqsrefused, "", ""},
        // Just past a space that ends inside the bank, the empty sequence's
        // pointer still says where it starts: written, with the console line.
        {"fills a shorter space", 0x1FCAC, 0x1FDFF, 0x20000, {340, 0}, seqswritten, bytes({0x00, 0x7E}), "0x1FE00"},
        // The second sequence would start at 0x20000, past the space and the image.
        {"one byte over the space", 0x1FCAC, 0x1FFFF, 0x20000, {852, 1}, seqsrefused, "", ""},
        {"over the space's end", 0x1FCAC, 0x1FDFF, 0x20000, {300, 41}, seqsrefused, "", ""},
        {"fills the bank", 0x1BF00, 0x1C0FF, 0x20000, {0x80, 0x80}, seqswritten, bytes({0x80, 0x7F}), ""},
        {"past the bank", 0x1BF00, 0x1C0FF, 0x20000, {0x80, 0x81}, seqsrefused, "", ""},
        {"fills the image", 0x1FCAC, 0x1FFFF, 0x1FD00, {0x20, 0x34}, seqswritten, bytes({0xCC, 0x7C}), ""},
        {"past the image", 0x1FCAC, 0x1FFFF, 0x1FD00, {0x20, 0x35}, seqsrefused, "", ""},
    };
    const std::string outside = "warning: writing gfx seq outside designated space; ";
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        g.seqsstart = c.start;
        g.seqsend = c.end;
        TestImage small(c.imagesize);
        loadimage(small);
        std::vector<std::string> seqs;
        for (size_t k = 0; k < c.lengths.size(); ++k) seqs.push_back(filler(c.lengths[k], int(k)));
        EXPECT_EQ(writeseqs(tableof(seqs)), c.result) << c.what;
        std::vector<uint8_t> now = workingcopy();
        EXPECT_EQ(now.size(), c.imagesize) << c.what;
        if (c.result == seqsrefused) {
            EXPECT_EQ(qvtest::diffs(now, small.bytes), "") << c.what;
            EXPECT_EQ(g.editedflag, 0) << c.what;
        } else {
            EXPECT_EQ(now[size_t(c.start)], uint8_t(seqs[0][0])) << c.what;
            EXPECT_EQ(hexof(pointerof(now, int(seqs.size()))), hexof(c.lastpointer)) << c.what;
            EXPECT_EQ(g.editedflag, 1) << c.what;
        }
        if (*c.outside)
            EXPECT_EQ(countconsole(outside + c.outside), 1) << c.what;
        else
            EXPECT_FALSE(consolehas(outside)) << c.what;
    }
}

TEST_F(Sequences, OverFullTableLeavesTheImageAlone) {
    loadimage(img);
    SeqTable b = qvtest::testseqbytes();
    b[7] += filler(int(g.seqsend - g.seqsstart + 1 - qvtest::testseqsize()) + 1, 7);
    EXPECT_EQ(writeseqs(b), seqsrefused);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
    EXPECT_TRUE(consolehas("nothing written"));
}

TEST_F(Sequences, WorkingCopyThatCannotBeOpened) {
    loadimage(img);
    g.tempfile = dir.file("missing.tmp");
    SeqTable b{"", "x"}, t;
    EXPECT_EQ(sequsage(b, t), seqsnotopened);
    ASSERT_EQ(b.size(), 16u);
    for (int n = 1; n <= seqcount; ++n) {
        EXPECT_EQ(b[size_t(n)], "") << n;
        EXPECT_EQ(t[size_t(n)], "") << n;
    }

    std::string kept = "kept", keptt = "kept";
    EXPECT_EQ(seqinfo(nullptr, 1, kept, keptt), 1);
    EXPECT_EQ(kept + keptt, "keptkept");

    EXPECT_EQ(writeseqs(qvtest::testseqbytes()), seqsunopened);
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
}

}  // namespace
