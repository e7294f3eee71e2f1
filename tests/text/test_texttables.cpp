// The text tables: the reading rule, reading whole tables from the working
// copy and packing them back.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "text/texttables.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::TestImage;

TEST(TextTables, ReadingRule) {
    struct Case {
        const char* what;
        std::string image;
        long offset;
        int result;
        std::string text;
    };
    const std::string keep = "keep";
    const Case cases[] = {
        {"an operand 0x00 of 01", bytes({0x01, 0x00, 0x05, 0x00, 0x80, 0x00}), 0, 0, bytes({0x01, 0x00, 0x05, 0x00})},
        {"two operands 0x00 of 12", bytes({0x12, 0x00, 0x00, 0x80, 0x00, 0x81, 0x00}), 0, 0,
         bytes({0x12, 0x00, 0x00, 0x80, 0x00})},
        {"one operand 0x00 of 22", bytes({0x22, 0x00, 0x00, 0x81}), 0, 0, bytes({0x22, 0x00, 0x00})},
        {"characters up to the 0x00", bytes({0x80, 0x81, 0x00, 0x82, 0x00}), 0, 0, bytes({0x80, 0x81, 0x00})},
        {"from an offset inside", bytes({0x81, 0x00, 0x82, 0x00}), 2, 0, bytes({0x82, 0x00})},
        {"the end byte alone", bytes({0x00, 0x80}), 0, 0, bytes({0x00})},
        {"cut off on an operand", bytes({0x81, 0x01, 0x00}), 0, 0, bytes({0x81, 0x01, 0x00})},
        {"cut off on a character", bytes({0x55, 0x81, 0x82}), 1, 0, bytes({0x81, 0x82})},
        {"at the end of the image", bytes({0x81}), 1, 1, keep},
        {"before the image", bytes({0x81}), -1, 1, keep},
    };
    for (const Case& c : cases) {
        std::string text = keep;
        EXPECT_EQ(readtext(c.image, c.offset, 0, text), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

class TextTablesImage : public qvtest::ScreenTest {
protected:
    TestImage img;

    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::writefile(dir.file("fconfig.txt"), std::string("formatfile=texts.txt\n"));
        qvtest::writefile(dir.file("texts.txt"), std::string(qvtest::speechformat));
        ASSERT_EQ(readconfig(), 0);
        ASSERT_EQ(g.stextstart, 0x18200);
        qvtest::puttexttables(img);
    }
    void load() { loadimage(img); }
    // The image with texts[first..] of kind packed from the start key by the
    // builder: what a write of texts must leave.
    std::vector<uint8_t> packedimage(int kind, const std::vector<std::string>& texts) const {
        TestImage out = img;
        qvtest::puttexts(out, kind, texts);
        return out.bytes;
    }
    int pointerat(int kind, int id) const {
        TextKeys k = textkeys(kind);
        size_t at = size_t(k.addr + 2 * (id - k.first));
        return bankaddr(k.start, img.bytes[at + 1], img.bytes[at]);
    }
};

TEST_F(TextTablesImage, TablesReadAsTheyWerePacked) {
    load();
    for (int kind = 0; kind < 3; ++kind) {
        TextTable texts;
        readtexts(texts, kind);
        EXPECT_EQ(texts, qvtest::tabletexts(kind)) << kind;
    }
    EXPECT_EQ(workingcopy(), img.bytes);
    EXPECT_EQ(g.editedflag, 0);
}

TEST_F(TextTablesImage, SpeechArrayKeepsTheEntriesBelowFirst) {
    load();
    TextTable texts(0x20);
    for (int i = 0; i < 0x20; ++i) texts[size_t(i)] = "keep" + std::to_string(i);
    readtexts(texts, speechtexts);
    ASSERT_EQ(texts.size(), 0x10Fu);
    for (int i = 0; i < 0x10; ++i) EXPECT_EQ(texts[size_t(i)], "keep" + std::to_string(i));
    for (int i = 0x10; i <= 0x10E; ++i) EXPECT_EQ(texts[size_t(i)], qvtest::tabletext(1, i)) << i;
}

TEST_F(TextTablesImage, UnchangedTablesRepackByteIdentical) {
    load();
    for (int kind = 0; kind < 3; ++kind) {
        TextTable texts;
        readtexts(texts, kind);
        g.editedflag = 0;
        g.checksumgood = 1;
        EXPECT_EQ(writetexts(texts, kind), textswritten) << kind;
        EXPECT_EQ(workingcopy(), img.bytes) << kind;
        EXPECT_EQ(g.editedflag, 1);
        EXPECT_EQ(g.checksumgood, 0);
    }
    EXPECT_FALSE(consolehas("warning"));
}

// Tables read from an image whose texts are not laid out as a pack would lay
// them, or changed after reading, come out packed from the start key.
TEST_F(TextTablesImage, ChangedTablesArePackedAgain) {
    const int kind = menutexts;
    const TextKeys k = textkeys(kind);
    const std::vector<std::string> plain = qvtest::tabletexts(kind);
    struct Case {
        const char* what;
        std::vector<std::string> placed;   // texts as the image holds them
        int gapafter;                      // a gap of 5 bytes after this id, or -1
        int shared;                        // this id points at the text before it, or -1
        int longer, empty;                 // ids changed after reading, or -1
    };
    const Case cases[] = {
        {"a gap", plain, 3, -1, -1, -1},
        {"two pointers sharing a text", plain, -1, 5, -1, -1},
        {"a text in the middle made longer", plain, -1, -1, 20, -1},
        {"an empty entry", plain, -1, -1, -1, 10},
    };
    for (const Case& c : cases) {
        TestImage before = qvtest::TestImage();
        qvtest::puttexttables(before);
        if (c.gapafter >= 0) {
            std::vector<std::string> upto(c.placed.begin(), c.placed.begin() + c.gapafter + 1);
            long end = qvtest::puttexts(before, kind, upto);
            // The texts after the gap, and their pointers, 5 bytes further on.
            int next = c.gapafter + 1;
            before.putpacked(k.addr + 2L * (next - k.first), end + 5,
                             std::span<const std::string>(c.placed).subspan(size_t(next), size_t(k.last + 1 - next)));
        }
        if (c.shared >= 0) {
            size_t ptr = size_t(k.addr + 2 * (c.shared - k.first));
            before.bytes[ptr] = before.bytes[ptr - 2];
            before.bytes[ptr + 1] = before.bytes[ptr - 1];
        }
        img = before;
        load();
        TextTable texts;
        readtexts(texts, kind);
        if (c.shared >= 0) {
            EXPECT_EQ(texts[size_t(c.shared)], texts[size_t(c.shared - 1)]) << c.what;
        }
        if (c.longer >= 0) texts[size_t(c.longer)].insert(0, bytes({0xA0, 0x01, 0x00, 0x00, 0xA1, 0xA2}));
        if (c.empty >= 0) texts[size_t(c.empty)].clear();
        EXPECT_EQ(writetexts(texts, kind), textswritten) << c.what;

        std::vector<uint8_t> now = workingcopy();
        // Pointers and texts as a pack from the start key gives them; every
        // other byte, those after the new end included, as it was.
        EXPECT_EQ(now, packedimage(kind, texts)) << c.what;
        std::string all;
        for (int id = k.first; id <= k.last; ++id) all += texts[size_t(id)];
        EXPECT_EQ(std::string(now.begin() + k.start, now.begin() + k.start + long(all.size())), all) << c.what;
        img.bytes = now;
        if (c.empty >= 0) {
            EXPECT_EQ(pointerat(kind, c.empty), pointerat(kind, c.empty + 1)) << c.what;
        }
        int pos = k.start;
        for (int id = k.first; id <= k.last; ++id) {
            EXPECT_EQ(pointerat(kind, id), pos) << c.what << " id " << id;
            pos += int(texts[size_t(id)].size());
        }
        // The bytes after the new end are those the image held before.
        for (long i = pos; i <= k.end; ++i) ASSERT_EQ(now[size_t(i)], before.bytes[size_t(i)]) << c.what << " " << i;
        // Read again, the table is what was written; an empty entry reads as
        // the text that shares its pointer.
        TextTable again, expected = texts;
        if (c.empty >= 0) expected[size_t(c.empty)] = texts[size_t(c.empty + 1)];
        readtexts(again, kind);
        EXPECT_EQ(again, expected) << c.what;
    }
}

// Menu texts of 3, 0 and 2 bytes in an array of three: those three pointers
// and texts are written, the other pointers stay as they were.
TEST_F(TextTablesImage, ShortArrayWritesOnlyItsEntries) {
    load();
    TextTable texts = {bytes({0x81, 0x82, 0x00}), "", bytes({0x83, 0x00})};
    EXPECT_EQ(writetexts(texts, menutexts), textswritten);
    std::vector<uint8_t> expected = img.bytes;
    const uint8_t pointers[] = {0x00, 0x6C, 0x03, 0x6C, 0x03, 0x6C};
    for (int i = 0; i < 6; ++i) expected[size_t(0xF080 + i)] = pointers[i];
    const uint8_t packed[] = {0x81, 0x82, 0x00, 0x83, 0x00};
    for (int i = 0; i < 5; ++i) expected[size_t(0xEC00 + i)] = packed[i];
    EXPECT_EQ(workingcopy(), expected);
}

// A table that fills its space exactly is written without a warning; so is
// one whose last entry is empty, but that entry's pointer addresses the byte
// after the space, which a warning names.
TEST_F(TextTablesImage, TableThatFillsItsSpaceExactlyIsWritten) {
    struct Case {
        const char* what;
        bool lastempty;
        const char* line;   // the one console line, or nullptr for none
    };
    const Case cases[] = {
        {"the last text ends the space", false, nullptr},
        {"an empty last entry after the space", true, "warning: writing text outside designated space; 0x0F080"},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        load();
        TextTable texts = qvtest::tabletexts(menutexts);
        if (c.lastempty) texts[size_t(g.mtextlast)].clear();
        long total = 0;
        for (const std::string& t : texts) total += long(t.size());
        const long space = g.mtextend - g.mtextstart + 1;
        texts[25].insert(0, std::string(size_t(space - total), char(0x90)));
        EXPECT_EQ(writetexts(texts, menutexts), textswritten) << c.what;
        std::vector<uint8_t> now = workingcopy();
        EXPECT_EQ(now, packedimage(menutexts, texts)) << c.what;
        EXPECT_EQ(now[size_t(g.mtextend)], 0x00) << c.what;
        EXPECT_EQ(now[size_t(g.mtextaddr)], 0x00) << c.what;
        EXPECT_EQ(now[size_t(g.mtextaddr + 1)], 0x6C) << c.what;
        if (c.line) {
            EXPECT_EQ(platform::consoleLines(), std::vector<std::string>{c.line}) << c.what;
            const size_t last = size_t(g.mtextaddr + 2 * (g.mtextlast - g.mtextfirst));
            EXPECT_EQ(now[last], 0x80) << c.what;
            EXPECT_EQ(now[last + 1], 0x70) << c.what;
        } else {
            EXPECT_FALSE(consolehas("warning")) << c.what;
        }
    }
}

// A table that would pass its space, the bank of its start key or the end of
// the image is refused whole; so is one whose working copy cannot be opened.
TEST_F(TextTablesImage, TablesThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        int kind;
        int start, end;    // the space given for the case, or start -1 for the format's
        long extra;        // bytes added to a text beyond an exact fit, or -1 to leave the table as it is
        size_t imagesize;
        int addr;          // the menu pointer table's offset
        const char* line;
    };
    const Case cases[] = {
        {"a byte over the menu space", menutexts, -1, 0, 1, 0x20000, 0xF080,
         "warning: menu texts need 1153 bytes, 1152 fit from 0x0EC00 on; nothing written"},
        {"fight texts over their pointer table", fighttexts, -1, 0, 40, 0x20000, 0xF080,
         "warning: fight texts need 904 bytes, 864 fit from 0x0B500 on; nothing written"},
        {"past the bank of the start key", menutexts, 0xFF00, 0x100FF, -1, 0x20000, 0xF080, nullptr},
        {"past the end of the image", speechtexts, 0x1C000, 0x1FFFF, -1, 0x1C100, 0xF080, nullptr},
        {"a pointer table past the end of the image", menutexts, -1, 0, -1, 0x20000, 0x1FFF0,
         "warning: menu texts not written; the pointer table at 0x1FFF0 lies outside the image or under the texts"},
    };
    for (const Case& c : cases) {
        platform::clearConsoleLines();
        g.mtextstart = 0xEC00, g.mtextend = 0xF07F, g.mtextaddr = 0xF080;
        g.stextstart = 0x18200, g.stextend = 0x1BFFF;
        img = TestImage(c.imagesize);
        qvtest::puttexttables(img);
        load();
        if (c.start >= 0) {
            (c.kind == menutexts ? g.mtextstart : g.stextstart) = c.start;
            (c.kind == menutexts ? g.mtextend : g.stextend) = c.end;
        }
        g.mtextaddr = c.addr;
        const TextKeys k = textkeys(c.kind);
        TextTable texts = qvtest::tabletexts(c.kind);
        long total = 0;
        for (const std::string& t : texts) total += long(t.size());
        if (c.extra >= 0)
            texts[size_t(k.first + 1)].insert(0, std::string(size_t(k.end - k.start + 1 - total + c.extra), char(0x91)));
        g.editedflag = 0;
        g.checksumgood = 1;
        EXPECT_EQ(writetexts(texts, c.kind), textsrefused) << c.what;
        EXPECT_EQ(workingcopy(), img.bytes) << c.what;
        EXPECT_EQ(g.editedflag, 0) << c.what;
        EXPECT_EQ(g.checksumgood, 1) << c.what;
        ASSERT_EQ(platform::consoleLines().size(), 1u) << c.what;
        if (c.line) {
            EXPECT_EQ(platform::consoleLines()[0], c.line) << c.what;
        } else {
            std::string line = "warning: " + texttablename(c.kind) + " need " + std::to_string(total) + " bytes, 256 fit from 0x" +
                               (c.kind == menutexts ? "0FF00" : "1C000") + " on; nothing written";
            EXPECT_EQ(platform::consoleLines()[0], line) << c.what;
        }
    }
}

TEST_F(TextTablesImage, FailedOpenIsRefused) {
    load();
    g.tempfile = dir.file("gone.tmp");
    g.editedflag = 0;
    g.checksumgood = 1;
    EXPECT_EQ(writetexts(qvtest::tabletexts(menutexts), menutexts), textsrefused);
    EXPECT_EQ(g.editedflag, 1);
    EXPECT_EQ(g.checksumgood, 0);
    EXPECT_FALSE(std::filesystem::exists(g.tempfile));
    EXPECT_TRUE(console("warning: menu texts not written; the working copy cannot be opened"));
}

}  // namespace
